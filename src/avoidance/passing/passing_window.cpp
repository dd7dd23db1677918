#include "avoidance/passing/passing_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/passing/passing_diagram.h"
#include "avoidance/passing/passing_file.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"

namespace molvane::psm {

namespace {

struct InputText {
    int index;
    const char *caption, *tip;
    InputUnit unit;
};
const InputText Inputs[] = {
    {0, "*Pass Accel (V2)",
     "Passing Phase Acceleration factor (X-axis) - Required if V2 accelerating (+/-) during Pass", InputUnit::Factor},
    {1, "V1 Speed (I) ", "Speed at Start of Maneuver", InputUnit::Speed},
    {2, "V2 Speed (I)", "Speed at Start of Maneuver", InputUnit::Speed},
    {3, "V1 Length", "Required", InputUnit::Length},
    {4, "V2 Length", "Required", InputUnit::Length},
    {5, "Lane Centers (D)", "Required - Distance between Lane Centers for Pass", InputUnit::Length},
    {6, "Separation (I)",
     "Initial Separation Distance (X-Axis) between Vehicles after first Lateral Acceleration (lane change)",
     InputUnit::Length},
    {7, "*Accel (V1) - Initial", "Initial Acceleration factor (X-axis) if V1 Accelerating (+/-)", InputUnit::Factor},
    {8, "Lat. Accel (V1-1)", "Lateral (Y-axis) Acceleration Factor - Required", InputUnit::Factor},
    {9, "*Pass Accel (V1)", "Passing Phase Acceleration factor (X-axis) - Required if V1 accelerating (+/-)",
     InputUnit::Factor},
    {10, "Lat. Accel (V1-2)", "Return Lateral (Y-axis) Acceleration Factor - Required", InputUnit::Factor},
    {11, "*Accel (V1) - Final", "Final Acceleration  factor (X-axis) if V1 Accelerating (+/-)", InputUnit::Factor},
    {12, "Separation (F)",
     "Final Separation Distance (X-Axis) between Vehicles before second Lateral Acceleration (lane change)",
     InputUnit::Length},
};

const char* const OutputCaptions[23] = {
    "", "Speed (V1):",        "", "Speed (V2):",       "", "Speed (Closure):",   "", "Rate - V1 (+/-):",
    "", "Rate - V1 Lateral:", "", "Rate - V1p (+/-):", "", "Rate - V1 Lateral:", "", "Rate - V1 (+/-):",
    "", "Speed (V1 Final):",  "", "Rate - V2p (+/-):", "", "Speed (V2 Final):",  ""};

}  // namespace

frmTDPsm::frmTDPsm(QWidget* parent) : ManeuverWindow(parent) {
    setCaption(QStringLiteral("Pass/Lane Change Maneuvers*"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDPsm::~frmTDPsm() = default;

void frmTDPsm::build() {
    const auto [root, left, right] = TwoColumns(this);
    (void)root;

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Collision Avoidance - Pass/LCng         "), this)));
    for (const InputText& r : Inputs) {
        const InputRow row =
            addInput(in, {r.index, r.unit, &InputValues[size_t(r.index)]}, QString::fromLatin1(r.caption));
        row.caption->setToolTip(QString::fromLatin1(r.tip));
        LabelX.add(r.index, row.caption);
        LabelD.add(r.index, row.unit);
        if (r.unit == InputUnit::Factor) addPickUp(in, Option3, r.index);
    }
    in.options(Option1, {{0, QStringLiteral("L")}, {1, QStringLiteral("R")}});
    Option1(0)->setToolTip(QStringLiteral("V1 Passes Left of V2"));
    Option1(1)->setToolTip(QStringLiteral("V1 Passes Right of V2"));
    Option1(0)->setChecked(true);
    Option1.onClick([this](int i) { Option1_Click(i); });
    in.text(QStringLiteral("* Required only if V1/V2 accelerating (+/-)"))->setWordWrap(true);
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    out.options(Option2, {{0, QStringLiteral("Circle")}, {1, QStringLiteral("Parabola")}});
    Option2(0)->setToolTip(QStringLiteral("Computes using Circular Model Formulae"));
    Option2(1)->setToolTip(QStringLiteral("Computes using Parabolic Model Formulae"));
    Option2(0)->setChecked(true);
    Option2.onClick([this](int i) { Option2_Click(i); });
    for (int i = 1; i <= 22; ++i) {
        QLabel* v = out.output(Dataout, i, QString::fromLatin1(OutputCaptions[i]));
        const bool primary = i % 2 == 1;
        QString tip = primary ? QStringLiteral("Primary Output") : QStringLiteral("Secondary Output");
        if (i >= 21) tip += QStringLiteral(" - Speed after Passing Phase");
        v->setToolTip(tip);
        if (QLabel* c = LastRowCaption(out)) c->setToolTip(tip);
    }
    left->addWidget(Frame(2));

    auto* results = Frame.add(3, new QGroupBox(this));
    auto* rl = new QVBoxLayout(results);
    const char* const rows[] = {
        "Distance:", "Hypotenuse:", "Angle:", "Radius:", "Distance:", "Time:", "Speed (I):", "", "Speed (F):", ""};
    const char* const rowTips[] = {"X - Distance for Path", "", "", "", "Path Distance", "Path Time", "", "", "", ""};
    for (int f : {4, 5}) {
        GridBuilder p(Frame.add(
            f, new QGroupBox(f == 4 ? QStringLiteral("1st Lane Change Phase") : QStringLiteral("2nd Lane Change Phase"),
                             results)));
        const int base = f == 4 ? 21 : 31;
        for (int k = 0; k < 10; ++k) {
            if (k == 0) p.text(QStringLiteral("Combined Arcs"));
            if (k == 2)
                p.text(f == 4 ? QStringLiteral("Data -1st Lane Change") : QStringLiteral("Data - 2nd Lane Change"));
            QLabel* v = p.output(Labela, base + k, QString::fromLatin1(rows[k]));
            if (*rowTips[k]) v->setToolTip(QString::fromLatin1(rowTips[k]));
        }
        rl->addWidget(Frame(f));
    }
    const struct {
        int frame, value;
        const char *title, *caption;
    } totals[] = {{0, 0, "Passing Phase", "Distance:"},
                  {1, 1, "Passing Phase", "Time:"},
                  {2, 2, "Total Passing Maneuver", "Distance:"},
                  {3, 3, "Total Passing Maneuver", "Time:"}};
    for (const auto& t : totals) {
        GridBuilder p(Frame1.add(t.frame, new QGroupBox(QString::fromLatin1(t.title), results)));
        p.output(Labela, t.value, QString::fromLatin1(t.caption));
        rl->addWidget(Frame1(t.frame));
    }
    Frame2 = new QGroupBox(QStringLiteral("Output - Circular Turn Model"), results);
    GridBuilder lateral(Frame2);
    lateral.output(Labela, 9, QStringLiteral("Lateral Distance - Ctr-Ctr of Lanes:"));
    rl->addWidget(Frame2);
    right->addWidget(results);

    Frame3 = new QGroupBox(QStringLiteral("Error"), this);
    auto* el = new QVBoxLayout(Frame3);
    el->addWidget(new QLabel(QStringLiteral("No Solution"), Frame3));
    right->addWidget(Frame3);
    Frame3->hide();

    right->addWidget(addCommandFrame(6, Command,
                                     {{0, QStringLiteral("Diagram")},
                                      {1, QStringLiteral("Open .PSM File")},
                                      {2, QStringLiteral("Save .PSM File")}}));
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });

    setInputViewFrames({Frame(1), Frame(2), Frame(3), Frame(6)});
}

// ---- Computation ------------------------------------------------------------------------------

TurnModel frmTDPsm::model() const { return Option2(1)->isChecked() ? TurnModel::Parabola : TurnModel::Circle; }

void frmTDPsm::ApplyInputChange() { ComputePassManeuver(); }

void frmTDPsm::ComputePassManeuver() {
    solution = psm::ComputePassManeuver(InputValues, model(), PassSide, ctx().settings);
    const PassDisplay& d = solution.display;
    for (int i : Dataout.indices()) Dataout(i)->setText(d.Dataout[size_t(i)]);
    for (int i : Labela.indices()) Labela(i)->setText(d.Labela[size_t(i)]);
    if (!diagramShown()) showResultPanels();
}

void frmTDPsm::ShowInputView() {
    ManeuverWindow::ShowInputView();
    showResultPanels();
}

void frmTDPsm::showResultPanels() {
    const PassDisplay& d = solution.display;
    Frame(5)->setVisible(d.secondShown);
    for (int k : Frame1.indices()) Frame1(k)->setVisible(d.secondShown);
    Frame3->setVisible(d.errorShown);
}

void frmTDPsm::Option1_Click(int index) {
    if (index != LeftSide && index != RightSide) return;
    PassSide = index;
    ComputePassManeuver();
}

void frmTDPsm::showModelCaption() {
    Frame2->setTitle(model() == TurnModel::Parabola ? QStringLiteral("Output - Parabolic Turn Model")
                                                    : QStringLiteral("Output - Circular Turn Model"));
}

void frmTDPsm::Option2_Click(int) {
    showModelCaption();
    if (ctx().ComputeReady) ComputePassManeuver();
}

void frmTDPsm::drawDiagram(Surface& s, const GraphColours& palette) {
    DrawPassDiagram(s, solution.display.Label3, PassSide, palette);
}

// ---- Commands -----------------------------------------------------------------------------------

void frmTDPsm::Command_Click(int index) {
    ShowInputView();
    switch (index) {
        case 0:
            ShowDiagram();
            break;
        case 1:
            openCaseCommand();
            break;
        case 2:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDPsm::readCase(CaseReader& reader) {
    const PsmRead read = ReadPsmFile(reader);
    if (!read.values.started) return;
    takeCaseInputs(read.values, PsmFileOrder());
    if (QRadioButton* o = Option2(read.model == TurnModel::Parabola ? 1 : 0)) o->setChecked(true);
    showModelCaption();
}

void frmTDPsm::writeCase(CaseWriter& writer) { WritePsmFile(writer, caseInputs(PsmFileOrder()), model()); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDPsm::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(3);
    };
    const auto withCase = [this, start] {
        start();
        const char* const typed[13] = {"0", "88", "66", "16", "16", "12", "20", ".1", ".3", ".1", ".3", "0", "20"};
        for (int i = 0; i <= LastInput; ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(1);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("no solution"),
         [this, withCase] {
             withCase();
             enterInput(V2SpeedInput, QStringLiteral("100"));
         }},
        {QStringLiteral("diagram"),
         [this, withCase] {
             withCase();
             Command_Click(0);
         }},
    };
}

ModuleInfo frmTDPsm::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PSM");
    m.extensions = {QStringLiteral("psm")};
    m.title = QStringLiteral("Pass/Lane Change Maneuvers*");
    m.formName = QStringLiteral("frmTDPsm");
    m.menu = {QStringLiteral("mnuMOTimePSM"), QStringLiteral("Pass/Lane Change Maneuvers*"),
              QStringLiteral("mnuMOTDCAM"), QStringLiteral("PSM (%1) - Pass/Lane Change Maneuvers*")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Passing (*.psm) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.Psm) files|*.Psm");
    m.helpPdf = QStringLiteral("mopsm.pdf");
    m.helpAnchor = QStringLiteral("#Module12");
    return m;
}

}  // namespace molvane::psm
