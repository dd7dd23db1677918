#include "avoidance/separation/separation_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/separation/separation_file.h"
#include "avoidance/separation/separation_handover.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"

namespace molvane::msd {

namespace {

// The Label3 texts the computation writes (the others are fixed formulae).
constexpr int ComputedLabels[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 14, 15, 16, 22, 23, 29, 30};

bool IsFactor(int index) { return index == Factor1Input || index == Factor2Input; }

}  // namespace

frmTDMSD::frmTDMSD(QWidget* parent) : ManeuverWindow(parent) {
    setCaption(QStringLiteral("Collision Avoidance (MSD)"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDMSD::~frmTDMSD() = default;

void frmTDMSD::build() {
    const auto [root, left, right] = TwoColumns(this);
    (void)root;

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("CA - Separation Distance"), this)));
    const auto row = [&](int index, InputUnit unit, double* value, ControlArray<QLabel>& captions, int captionIndex,
                         const char* caption, ControlArray<QLabel>& units, int unitIndex, const char* unitText) {
        const InputRow r = addInput(in, {index, unit, value}, QString::fromLatin1(caption));
        captions.add(captionIndex, r.caption);
        units.add(unitIndex, r.unit);
        if (*unitText) r.unit->setText(QString::fromLatin1(unitText));
        if (IsFactor(index)) addPickUp(in, Option4, index);
    };
    in.text(QStringLiteral("Input -Vehicle 1  (Rear)"));
    row(Factor1Input, InputUnit::None, &DragFactor[1], Label1, 1, "'g' Decel:", Label11, 1, "(factor)");
    row(Speed1Input, InputUnit::Speed, &InitialSpeed[1], Label7, 1, "Speed (Initial):", Label77, 1, "");
    row(ReactionTimeInput, InputUnit::None, &ReactionTime[1], Label9, 6, "Reaction Time:", Label88, 0, "sec");
    row(SafeDistanceInput, InputUnit::Length, &SafeDistance[1], Label9, 0, "Distance (Safe):", Label21, 1, "");
    in.text(QStringLiteral("Input - Vehicle 2 (Front)"));
    row(Factor2Input, InputUnit::None, &DragFactor[2], Label1, 2, "'g' Decel:", Label11, 2, "(factor)");
    row(Speed2Input, InputUnit::Speed, &InitialSpeed[2], Label7, 2, "Speed (Initial):", Label77, 2, "");
    // A new window shows the speeds, the reaction time and the safe distance as 0 and
    // the factors empty.
    for (int i : {Speed1Input, ReactionTimeInput, SafeDistanceInput, Speed2Input})
        Label(i)->setCaption(QStringLiteral("0"));
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    const auto outputs = [&](const char* caption, std::initializer_list<int> values) {
        QString c = QString::fromLatin1(caption);
        for (int i : values) {
            out.output(Label3, i, c);
            c = QStringLiteral(" ");  // a second value stands under the first
        }
    };
    outputs("V1 'g' Decel:", {8});
    outputs("Rate:", {9, 10});
    outputs("V1 Speed (Initial):", {11, 12});
    outputs("Reaction Time:", {15});
    outputs("Distance (Safe):", {16});
    outputs("V2 'g' Decel:", {1});
    outputs("Rate:", {2, 3});
    outputs("V2 Speed (Initial):", {4, 5});
    out.output(Label20, 1, QStringLiteral("Distance (MSD):"))->setText(NotAvailableText());
    left->addWidget(Frame(2));
    left->addStretch();

    GridBuilder f(Frame.add(4, new QGroupBox(QStringLiteral("Formulae"), this)));
    f.output(Label2, 4)->setText(QStringLiteral("Minimum Separation Distance"));
    // Headings, then each fixed formula over its text with the numbers put in.
    const struct {
        const char *heading, *formula;
        int fixed, interactive;
    } formulae[] = {
        {nullptr, "MSD =  Do + V1 *  Tr + (V1 ^ 2 / (2 * F1 * g) - V2 ^ 2 / (2 * F2 * g))", 13, 14},
        {"Vehicle 1  (Rear) - Data\nV1 - Distance V1 to Stop (Dss1):", "Dss1 = V1 ^ 2 / (2 * F1 * g)", 35, 29},
        {"V1 - Time V1 to Stop (Tss1):", "Tss1 = Sqr(Dss1 / ( F1 * g / 2))", 36, 30},
        {"Vehicle 2 (Front) - Data\nV2 - Distance V2 to Stop (Dss2):", "Dss2 = V2 ^ 2 / (2 * F2 * g)", 33, 22},
        {"V2 - Time V2 to Stop (Tss2):", "Tss2 = Sqr(Dss2 / ( F2 * g / 2))", 34, 23},
    };
    for (const auto& row : formulae) {
        if (row.heading)
            for (const QString& h : QString::fromLatin1(row.heading).split(QLatin1Char('\n'))) f.text(h);
        f.output(Label3, row.fixed)->setText(QString::fromLatin1(row.formula));
        f.output(Label3, row.interactive)->setText(InteractiveFormulaText());
    }
    Frame(4)->hide();
    right->addWidget(Frame(4));

    right->addWidget(addCommandFrame(0, Command,
                                     {{1, QStringLiteral("Formulae*")},
                                      {2, QStringLiteral("Open .MSD File")},
                                      {3, QStringLiteral("Save .MSD File")},
                                      {4, QStringLiteral("> TDMV")},
                                      {5, QStringLiteral("> Z-STRIDE")}}));
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });

    setInputViewFrames({Frame(1), Frame(2), Frame(0)});
}

// ---- Computation ------------------------------------------------------------------------------

SeparationInputs frmTDMSD::inputs() const {
    const ManeuverInputs v = caseInputs(MsdFileOrder());
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

void frmTDMSD::ApplyInputChange() { ComputeSeparation(); }

void frmTDMSD::ComputeSeparation() {
    result = msd::ComputeSeparation(inputs(), ctx().settings);
    for (int i : ComputedLabels) Label3(i)->setText(result.Label3[std::size_t(i)]);
    Label20(1)->setText(result.Label20);
}

// ---- Commands ---------------------------------------------------------------------------------

void frmTDMSD::Command_Click(int index) {
    switch (index) {
        case 1:
            Frame(4)->setHidden(!Frame(4)->isHidden());
            break;
        case 2:
            openCaseCommand();
            break;
        case 3:
            saveCaseCommand();
            break;
        case 4:
            WriteTwoUnitTransfer();
            break;
        case 5:
            HandOverToAnimation();
            break;
        default:
            break;
    }
}

bool frmTDMSD::HandOverToAnimation() {
    const SeparationInputs in = inputs();
    return HandOverSeparationToAnimation(in, msd::ComputeSeparation(in, ctx().settings));
}

bool frmTDMSD::WriteTwoUnitTransfer() {
    const SeparationInputs in = inputs();
    return HandOverSeparationToTwoUnit(in, msd::ComputeSeparation(in, ctx().settings));
}

// ---- Case file --------------------------------------------------------------------------------

void frmTDMSD::readCase(CaseReader& reader) {
    ManeuverRead read = ReadMsdFile(reader);
    if (!read.started) return;
    // A factor of 0 on disk is a blank factor.
    const std::vector<int>& order = MsdFileOrder();
    for (std::size_t k = 0; k < order.size(); ++k)
        if (IsFactor(order[k]) && read.values[k] == 0.0) read.values[k].reset();
    takeCaseInputs(read, order);
}

void frmTDMSD::writeCase(CaseWriter& writer) { WriteMsdFile(writer, caseInputs(MsdFileOrder())); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDMSD::layoutViews() {
    const auto start = [this] {
        refresh();
        Frame(4)->hide();
    };
    const auto withCase = [this, start] {
        start();
        const std::pair<int, const char*> typed[] = {{Factor1Input, ".7"},       {Speed1Input, "60"},
                                                     {ReactionTimeInput, "1.5"}, {SafeDistanceInput, "10"},
                                                     {Factor2Input, ".7"},       {Speed2Input, "60"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(Factor1Input);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("formulae"),
         [this, withCase] {
             withCase();
             Command_Click(1);
         }},
    };
}

ModuleInfo frmTDMSD::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MSD");
    m.extensions = {QStringLiteral("msd")};
    m.title = QStringLiteral("Separation Distance");
    m.formName = QStringLiteral("frmTDMSD");
    m.menu = {QStringLiteral("mnuMSDist"), QStringLiteral("Separation Distance"), QStringLiteral("mnuMOTDCAM"),
              QStringLiteral("MSD (%1) - Collision Avoidance (MSD)")};
    m.openFilters = {QStringLiteral("CA-Minimum Separation Distance (*.msd) files")};
    m.dialogTitle = QStringLiteral("CA Min. Separation Distance File");
    m.dialogFilter = QStringLiteral("CA Min. Separation Distance (*.msd) files|*.msd");
    m.helpPdf = QStringLiteral("momsd.pdf");
    m.helpAnchor = QStringLiteral("#Module59");
    return m;
}

}  // namespace molvane::msd
