#include "avoidance/braking/braking_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/braking/braking_diagram.h"
#include "avoidance/braking/braking_file.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"

namespace molvane::bta {

namespace {

struct InputText {
    int index;
    const char *caption, *tip, *captionTip, *unit;
    InputUnit kind;
};
// Inputs 1 to 9 top to bottom; the unit column holds Labeld(10 + index).
const InputText Inputs[] = {
    {1, "Mu ", "Deceleration Factor", "Required", " Surface", InputUnit::Factor},
    {2, "Grade", "Tangent of Angle", "Tangent of Angle", "      Test", InputUnit::None},
    {3, "Grade", "Tangent of Angle", "Tangent of Angle", "Scene", InputUnit::None},
    {4, "% Braking", "Greater than Zero (ie. 100)",
     "Optional:  Percent of Braking in Turning Maneuver - Must be less than 100", "%", InputUnit::None},
    {5, "Speed (Veh 1) ", "Initial Speed", "Initial Speed of Vehicle 1 (Primary)", "", InputUnit::Speed},
    {6, "Impact Distance", "Required", "Distance from End of Reaction to Point of Impact", "", InputUnit::Length},
    {7, "Reaction Time", "Seconds", "Reaction Time - Seconds (Actual or Imputed)", "sec", InputUnit::None},
    {8, "Speed (Veh 2)", "Required", "Speed of Vehicle 2 at Impact", "", InputUnit::Speed},
    {9, "Clear Distance", "Feet / Meters", "Distance Vehicle 2 must travel to avoid contact", "", InputUnit::Length},
};

struct OutputText {
    int caption, value;
    const char *text, *tip;
};
const OutputText Outputs[] = {
    {21, 1, "Mu (Surface):", "Surface Friction"},
    {22, 2, "Grade (Test):", "Test"},
    {23, 3, "f (Level):", "Intermediate Calculation"},
    {24, 4, "Grade (Scene):", "Actual"},
    {25, 5, "Braking (%):", "Percent of Braking in Turning Maneuver - Must be less than 100"},
    {26, 6, "f (Drag):", "Adjusted Drag Factor"},
    {27, 7, "Rate:", "Deceleration Rate"},
    {28, 8, "Rate:", "Deceleration Rate"},
    {29, 9, "Speed (Veh 1):", "Initial Speed of Vehicle 1 (Primary)"},
    {30, 10, "Speed (Veh 1):", "Initial Speed of Vehicle 1 (Secondary)"},
    {31, 11, "Impact Distance:", "Distance from End of Reaction to Point of Impact"},
    {32, 12, "Reaction Time:", "Reaction Time - Seconds (Actual or Imputed)"},
    {33, 13, "Speed (Veh 2):", "Speed of Vehicle 2 at Impact (Primary)"},
    {34, 14, "Speed (Veh 2):", "Speed of Vehicle 2 at Impact (Secondary)"},
    {35, 15, "Clear Distance:", "Distance Vehicle 2 must travel to avoid contact"},
    {0, 0, "Clear Time:", "Time Vehicle 2 must travel to avoid contact"},
};

struct PanelRow {
    int value;
    const char *caption, *tip;
};
const PanelRow TimeRows[] = {
    {0, "Time (Stop):", "Time to Decelerate to a Stop"},
    {1, "Time (React):", "Reaction Time"},
    {2, "Time (Decel):", "Time in Deceleration to Impact"},
    {3, "Time (Impact+):", "Total Time to Impact - Includes Reaction Time"},
    {4, "Time (Stop+):", "Total Time to Stop - Includes Reaction Time"},
    {5, "Impact Spd (T):", ""},
    {6, "Impact Spd (T):", ""},
};
const PanelRow DistanceRows[] = {
    {0, "Distance (Stop):", "Distance to Decelerate to Stop"},
    {1, "Distance (React):", "Reaction Distance"},
    {2, "Distance (Decel):", "Distance in Deceleration to Impact"},
    {3, "Distance (Impact+):", "Total Distance to Impact - Includes Reaction Distance"},
    {4, "Distance (Stop+):", "Total Distance to Stop - Includes Reaction Distance"},
    {5, "Impact Spd (D):", ""},
    {6, "Impact Spd (D):", ""},
};
const PanelRow StopRows[] = {
    {7, "Speed (Max):", "Maximum Speed to Stop before Impact"},
    {8, "Speed (Max):", "Maximum Speed to Stop before Impact"},
    {9, "Time (Stop):", "Time to Decelerate to a Stop"},
    {10, "Time (React):", "Reaction Time"},
    {11, "Time (Decel):", "Time in Deceleration Only"},
    {12, "Time (Impact+):", "Total Time - Stop without Impact plus Reaction Time"},
    {13, "Time (Stop+):", "Total Time - Stop without Impact plus Reaction Time"},
    {14, "Distance (Stop):", "Distance to Decelerate to Stop"},
    {15, "Distance (React):", "Reaction Distance"},
    {16, "Distance (Decel):", "Distance in Deceleration Only"},
    {17, "Distance (Impact+):", "Total Distance to Decelerate without - Includes Reaction Distance"},
    {18, "Distance (Stop+):", "Total Distance to Stop - Includes Reaction Distance"},
};
const PanelRow ClearRows[] = {
    {7, "Speed (Max):", "Maximum Speed to Clear"},
    {8, "Speed (Max):", "Maximum Speed to Clear"},
    {19, "Speed (Clear):", "Speed at Clear"},
    {20, "Speed (Clear):", "Speed at Clear"},
    {9, "Time (Stop):", "Time to Decelerate to a Stop"},
    {10, "Time (React):", "Reaction Time"},
    {11, "Time (Decel):", "Time in Deceleration Only"},
    {12, "Time (Clear+):", "Total Time - Deceleration plus Reaction Time"},
    {13, "Time  (Stop+):", "Total Time - Stop plus Reaction Time"},
    {14, "Distance (Stop):", "Distance to Decelerate to a Stop"},
    {15, "Distance (React):", "Reaction Distance"},
    {16, "Distance (Decel):", "Distance in Deceleration Only"},
    {17, "Distance (Clear+):", "Total Distance - Deceleration plus Reaction Distance"},
    {18, "Distance (Stop+):", "Total Distance - Stop plus Reaction Distance"},
};

// The caption label of the row just added on `g`.
void AddRows(GridBuilder& g, ControlArray<QLabel>& values, const PanelRow* rows, size_t n) {
    for (size_t k = 0; k < n; ++k) {
        QLabel* v = g.output(values, rows[k].value, QString::fromLatin1(rows[k].caption));
        if (!*rows[k].tip) continue;
        v->setToolTip(QString::fromLatin1(rows[k].tip));
        if (QLabel* c = ManeuverWindow::LastRowCaption(g)) c->setToolTip(QString::fromLatin1(rows[k].tip));
    }
}

}  // namespace

frmTDBta::frmTDBta(QWidget* parent) : ManeuverWindow(parent) {
    setCaption(QStringLiteral("Braking Maneuvers"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDBta::~frmTDBta() = default;

void frmTDBta::build() {
    const auto [root, left, right] = TwoColumns(this);
    (void)root;

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Collision Avoidance - Brake"), this)));
    for (const InputText& r : Inputs) {
        const InputRow row = addInput(in, {r.index, r.kind, &InputValues[size_t(r.index)]},
                                      QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        row.caption->setToolTip(QString::fromLatin1(r.captionTip));
        Labeld.add(r.index, row.caption);
        Labeld.add(10 + r.index, row.unit);
        if (*r.unit) row.unit->setText(QString::fromLatin1(r.unit));
        if (r.index == MuInput) addPickUp(in, Option4, MuInput);
    }
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    for (const OutputText& o : Outputs) {
        QLabel* v = out.output(Dataout, o.value, QString::fromLatin1(o.text));
        QLabel* c = LastRowCaption(out);
        Labeld.add(o.caption, c);
        c->setToolTip(QString::fromLatin1(o.tip));
        v->setToolTip(QString::fromLatin1(o.tip));
    }
    left->addWidget(Frame(2));

    auto* results = Frame.add(3, new QGroupBox(this));
    auto* rl = new QGridLayout(results);
    {
        GridBuilder t(Frame2.add(0, new QGroupBox(QStringLiteral("Time"), results)));
        AddRows(t, Labela, TimeRows, std::size(TimeRows));
        GridBuilder d(Frame2.add(1, new QGroupBox(QStringLiteral("Distance"), results)));
        AddRows(d, Labelb, DistanceRows, std::size(DistanceRows));
        GridBuilder s(Frame.add(4, new QGroupBox(QStringLiteral("Brake to Stop before Impact"), results)));
        AddRows(s, Labela, StopRows, std::size(StopRows));
        GridBuilder c(Frame.add(5, new QGroupBox(QStringLiteral("Brake to Clear  -  Vehicle 2"), results)));
        AddRows(c, Labelb, ClearRows, std::size(ClearRows));
        rl->addWidget(Frame2(0), 0, 0);
        rl->addWidget(Frame2(1), 0, 1);
        rl->addWidget(Frame(4), 1, 0, Qt::AlignTop);
        rl->addWidget(Frame(5), 1, 1, Qt::AlignTop);
    }
    right->addWidget(results);

    right->addWidget(addCommandFrame(6, Command,
                                     {{1, QStringLiteral("Diagram")},
                                      {2, QStringLiteral("Open .BTA File")},
                                      {3, QStringLiteral("Save .BTA File")}}));
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });

    setInputViewFrames({Frame(1), Frame(2), Frame(3), Frame(6)});
}

// ---- Computation ------------------------------------------------------------------------------

void frmTDBta::ApplyInputChange() { ComputeBrakingManeuver(); }

void frmTDBta::ComputeBrakingManeuver() {
    const BrakingSolution r = bta::ComputeBrakingManeuver(InputValues, ctx().settings);
    InputValues = r.values;
    ClearTime = r.ClearTime;
    StopDistance = r.StopDistance;
    StopTime = r.StopTime;
    shown = r.display;
    for (int i : Dataout.indices()) Dataout(i)->setText(shown.Dataout[size_t(i)]);
    for (int i : Labela.indices()) Labela(i)->setText(shown.Labela[size_t(i)]);
    for (int i : Labelb.indices()) Labelb(i)->setText(shown.Labelb[size_t(i)]);
    // An input whose value keeps results from being formed says why in its hint.
    for (const InputText& in : Inputs) {
        const QString& note = shown.inputNotes[size_t(in.index)];
        Label(in.index)->setToolTip(note.isEmpty() ? QString::fromLatin1(in.tip) : note);
    }
    Frame2(0)->setTitle(shown.timeCaption);
    Frame2(1)->setTitle(shown.distanceCaption);
    if (!diagramShown()) {
        Frame(3)->setVisible(shown.resultsShown);
        Frame(5)->setVisible(shown.clearShown);
    }
}

void frmTDBta::SetInputCaptions() {
    const Settings& s = ctx().settings;
    const bool rate = s.on(opt::AccelRate);
    Label(MuInput)->setToolTip(rate ? QStringLiteral("Baseline Deceleration Rate")
                                    : QStringLiteral("Deceleration Factor"));
    Labeld(1)->setText(rate ? QStringLiteral("Deceleration") : QStringLiteral("Mu"));
    Labeld(1)->setToolTip(!rate                 ? QStringLiteral("Required")
                          : s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                : QStringLiteral("meters/second/second"));
    Labeld(11)->setText(rate ? QStringLiteral("Rate") : QStringLiteral("Surface"));
    Labeld(21)->setText(rate ? QStringLiteral("G-Decel (Base):") : QStringLiteral("Mu (Surface):"));
    Labeld(25)->setText(rate ? QStringLiteral("Percent (%):") : QStringLiteral("Braking (%):"));
    Labeld(23)->setText(rate ? QStringLiteral("G-Decel (Level):") : QStringLiteral("f (Level):"));
    Labeld(26)->setText(rate ? QStringLiteral("G-Decel (Actual):") : QStringLiteral("f (Drag):"));
}

void frmTDBta::ShowInputView() {
    ManeuverWindow::ShowInputView();
    // The result panels stay hidden while the inputs cannot form them.
    Frame(3)->setVisible(shown.resultsShown);
    Frame(5)->setVisible(shown.clearShown);
}

void frmTDBta::drawDiagram(Surface& s, const GraphColours& palette) { DrawBrakingDiagram(s, shown.Label2, palette); }

// ---- Commands -----------------------------------------------------------------------------------

void frmTDBta::Command_Click(int index) {
    ShowInputView();
    switch (index) {
        case 1:
            ShowDiagram();
            break;
        case 2:
            openCaseCommand();
            break;
        case 3:
            saveCaseCommand();
            break;
        default:
            break;
    }
}

// ---- Case file -----------------------------------------------------------------------------------

void frmTDBta::readCase(CaseReader& reader) {
    const ManeuverRead read = ReadBtaFile(reader);
    if (!read.started) return;
    InputValues[0] = read.marker;
    takeCaseInputs(read, BtaFileOrder());
}

void frmTDBta::writeCase(CaseWriter& writer) { WriteBtaFile(writer, caseInputs(BtaFileOrder())); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDBta::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(0);
    };
    const auto withCase = [this, start] {
        start();
        const char* const typed[] = {"", ".7", "0", "0", "100", "88", "100", "1.5", "44", "12"};
        for (int i = 1; i <= LastInput; ++i) enterInput(i, QString::fromLatin1(typed[i]));
        Label_Click(1);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("diagram"),
         [this, withCase] {
             withCase();
             Command_Click(1);
         }},
    };
}

ModuleInfo frmTDBta::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("BTA");
    m.extensions = {QStringLiteral("bta")};
    m.title = QStringLiteral("Braking Maneuvers");
    m.formName = QStringLiteral("frmTDBta");
    m.menu = {QStringLiteral("mnuMOTimeBTA"), QStringLiteral("Braking Maneuvers"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("BTA (%1) - Braking Maneuvers")};
    m.openFilters = {QStringLiteral("Collision Avoidance-Brake (*.bta) files")};
    m.dialogTitle = QStringLiteral("Collision Avoidance (Brake) File");
    m.dialogFilter = QStringLiteral("Collision Avoidance (*.bta) files|*.bta");
    m.helpPdf = QStringLiteral("mobta.pdf");
    m.helpAnchor = QStringLiteral("#Module9");
    return m;
}

}  // namespace molvane::bta
