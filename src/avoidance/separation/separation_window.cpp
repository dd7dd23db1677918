/*
 * Builds the separation window and connects its inputs, outputs and commands to the solver, the
 * case file and the hand-overs. The input rows write into Case; solve() forms Result from it, the
 * bound output labels read Result, and solve() itself sets the five formula texts. Rows and labels
 * hold pointers into these two members, so both are changed in place. The hand-overs solve Case
 * again and do not use Result.
 */
#include "avoidance/separation/separation_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "avoidance/separation/separation_file.h"
#include "avoidance/separation/separation_handover.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"

namespace molvane::msd {

namespace {

// The window's panels, Frame(i).
enum Panel { CommandPanel = 0, InputPanel = 1, OutputPanel = 2, FormulaPanel = 4 };
// The numbers run on from 1 to 5 and are the indexes Command_Click switches on. Inside the class
// the name Command means the button array, which hides this enum.
enum Command { FormulaeCommand = 1, OpenCommand, SaveCommand, TwoUnitCommand, AnimationCommand };
// Label3: the outputs of vehicle 2 (front) and vehicle 1 (rear), the fixed formulae
// and the formulae with the numbers put in; Label20(SeparationLabel) the separation.
enum Output {
    // An entry without a number follows the one before it, so Speed2Secondary is 5,
    // Speed1Secondary 12 and StopTime1Fixed 36. Inserting an entry in a run moves the labels after
    // it.
    Factor2Shown = 1,
    Rate2Primary,
    Rate2Secondary,
    Speed2Primary,
    Speed2Secondary,
    Factor1Shown = 8,
    Rate1Primary,
    Rate1Secondary,
    Speed1Primary,
    Speed1Secondary,
    SeparationFixed = 13,
    SeparationFormula = 14,
    ReactionTimeShown = 15,
    SafeDistanceShown = 16,
    StopDistance2Formula = 22,
    StopTime2Formula = 23,
    StopDistance1Formula = 29,
    StopTime1Formula = 30,
    StopDistance2Fixed = 33,
    StopTime2Fixed,
    StopDistance1Fixed,
    StopTime1Fixed,
};
constexpr int SeparationLabel = 1;
constexpr int FormulaTitle = 4;

bool IsFactor(int index) { return index == Factor1Input || index == Factor2Input; }

}  // namespace

frmTDMSD::frmTDMSD(QWidget* parent) : ManeuverWindow(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Collision Avoidance (MSD)"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmTDMSD::~frmTDMSD() = default;

void frmTDMSD::build() {
    // The left column takes the inputs and the outputs, the right one the formulae and the
    // commands.
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("CA - Separation Distance"), this)));
    // Adds one input row and files its caption and unit label under the given array indexes. The
    // binding keeps the address of a Case field, so Case has to stay where it is as long as the
    // window lives.
    const auto row = [&](int index, InputUnit unit, Quantity* value, ControlArray<QLabel>& captions, int captionIndex,
                         const char* caption, ControlArray<QLabel>& units, int unitIndex, const char* unitText) {
        const InputRow r = bindings().addInput(in, {index, unit, value}, QString::fromLatin1(caption));
        captions.add(captionIndex, r.caption);
        units.add(unitIndex, r.unit);
        // An empty unitText leaves the unit label as addInput made it, which is the case for the
        // speeds and the safe distance, whose unit depends on the settings.
        if (*unitText) r.unit->setText(QString::fromLatin1(unitText));
        // Only the two factor rows get a pick-up button, so Option4 has the indexes 1 and 6 and
        // nothing between.
        if (IsFactor(index)) addPickUp(in, Option4, index);
    };
    in.text(QStringLiteral("Input -Vehicle 1  (Rear)"));
    // Each caption and unit label keeps the index of its vehicle (the reaction time's
    // caption 6 and unit 0, the safe distance's caption 0).
    row(Factor1Input, InputUnit::None, &Case.F1, Label1, 1, "'g' Decel:", Label11, 1, "(factor)");
    row(Speed1Input, InputUnit::Speed, &Case.V1, Label7, 1, "Speed (Initial):", Label77, 1, "");
    row(ReactionTimeInput, InputUnit::None, &Case.Tr, Label9, 6, "Reaction Time:", Label88, 0, "sec");
    row(SafeDistanceInput, InputUnit::Length, &Case.Do, Label9, 0, "Distance (Safe):", Label21, 1, "");
    in.text(QStringLiteral("Input - Vehicle 2 (Front)"));
    row(Factor2Input, InputUnit::None, &Case.F2, Label1, 2, "'g' Decel:", Label11, 2, "(factor)");
    row(Speed2Input, InputUnit::Speed, &Case.V2, Label7, 2, "Speed (Initial):", Label77, 2, "");
    // The two vehicles' inputs share their captions: a reason names the vehicle too.
    bindings().nameInput(Factor1Input, QStringLiteral("V1 'g' Decel"));
    // Without these names a reason about either speed would read "Speed (Initial)", and the user
    // could not tell which vehicle it meant.
    bindings().nameInput(Speed1Input, QStringLiteral("V1 Speed (Initial)"));
    bindings().nameInput(Factor2Input, QStringLiteral("V2 'g' Decel"));
    bindings().nameInput(Speed2Input, QStringLiteral("V2 Speed (Initial)"));
    // A new window shows the speeds, the reaction time and the safe distance as 0 and
    // the factors empty.
    bindings().showInputsInUnits();
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    using R = SeparationResult;
    // Each entry ties a label index to a Result member and the function that formats it. One
    // factor feeds three labels: .7 at 32.2 ft/s² reads ".7000  g" and " 22.54  f/s/s", with the
    // secondary rate below.
    const struct {
        Output label;
        Quantity R::*result;
        ShowFormat format;
        const char* caption;  // a value without one stands under the one before
    } outputs[] = {
        {Factor1Shown, &R::F1, FactorInG, "V1 'g' Decel:"},
        {Rate1Primary, &R::F1, CutFactorRatePrimary, "Rate:"},
        {Rate1Secondary, &R::F1, CutFactorRateSecondary, " "},
        {Speed1Primary, &R::V1, shows::SpeedPrimary, "V1 Speed (Initial):"},
        {Speed1Secondary, &R::V1, shows::SpeedSecondary, " "},
        {ReactionTimeShown, &R::Tr, shows::Seconds, "Reaction Time:"},
        {SafeDistanceShown, &R::Do, shows::Length, "Distance (Safe):"},
        {Factor2Shown, &R::F2, FactorInG, "V2 'g' Decel:"},
        {Rate2Primary, &R::F2, CutFactorRatePrimary, "Rate:"},
        {Rate2Secondary, &R::F2, CutFactorRateSecondary, " "},
        {Speed2Primary, &R::V2, shows::SpeedPrimary, "V2 Speed (Initial):"},
        {Speed2Secondary, &R::V2, shows::SpeedSecondary, " "},
    };
    // The rows are added in table order, vehicle 1 first, though its labels 8 to 12 are numbered
    // after vehicle 2's 1 to 5. The pointers into Result stay good because solve() assigns to the
    // member and never replaces the object.
    for (const auto& o : outputs)
        bindings().addOutput(out, Label3, o.label, &(Result.*o.result), o.format, QString::fromLatin1(o.caption));
    // The separation reads "N/A" whenever it cannot be formed.
    out.output(Label20, SeparationLabel, QStringLiteral("Distance (MSD):"))->setText(NotAvailableText());
    // The binding needs the "N/A" text as well: the text set above covers only the time before the
    // first computation.
    bindings().bindOutput(Label20, SeparationLabel, &Result.MSD, shows::Length, NotAvailableText());
    // The echoes are sizes; the separation is not: a front vehicle that needs longer to
    // stop than the rear one leaves less than the safe distance to keep.
    bindings().declareMagnitudes(
        Label3, {Factor1Shown, Rate1Primary, Rate1Secondary, Speed1Primary, Speed1Secondary, ReactionTimeShown,
                 SafeDistanceShown, Factor2Shown, Rate2Primary, Rate2Secondary, Speed2Primary, Speed2Secondary});
    left->addWidget(Frame(OutputPanel));
    left->addStretch();

    GridBuilder f(Frame.add(FormulaPanel, new QGroupBox(QStringLiteral("Formulae"), this)));
    f.output(Label2, FormulaTitle)->setText(QStringLiteral("Minimum Separation Distance"));
    // Headings, then each fixed formula over its text with the numbers put in.
    const struct {
        const char *heading, *formula;
        Output fixed, interactive;
    } formulae[] = {
        {nullptr, "MSD =  Do + V1 *  Tr + (V1 ^ 2 / (2 * F1 * g) - V2 ^ 2 / (2 * F2 * g))", SeparationFixed,
         SeparationFormula},
        {"Vehicle 1  (Rear) - Data\nV1 - Distance V1 to Stop (Dss1):", "Dss1 = V1 ^ 2 / (2 * F1 * g)",
         StopDistance1Fixed, StopDistance1Formula},
        {"V1 - Time V1 to Stop (Tss1):", "Tss1 = Sqr(Dss1 / ( F1 * g / 2))", StopTime1Fixed, StopTime1Formula},
        {"Vehicle 2 (Front) - Data\nV2 - Distance V2 to Stop (Dss2):", "Dss2 = V2 ^ 2 / (2 * F2 * g)",
         StopDistance2Fixed, StopDistance2Formula},
        {"V2 - Time V2 to Stop (Tss2):", "Tss2 = Sqr(Dss2 / ( F2 * g / 2))", StopTime2Fixed, StopTime2Formula},
    };
    // The MSD entry has no heading, so its formula follows the panel title directly. A heading
    // with a line break becomes two text rows, first the vehicle and then the quantity.
    for (const auto& row : formulae) {
        if (row.heading)
            for (const QString& h : QString::fromLatin1(row.heading).split(QLatin1Char('\n'))) f.text(h);
        f.output(Label3, row.fixed)->setText(QString::fromLatin1(row.formula));
        // These labels are not bound to Result. solve() has to set each of them, and a formula
        // added to this table needs its own line there.
        f.output(Label3, row.interactive)->setText(InteractiveFormulaText());
    }
    // The panel starts closed; FormulaeCommand opens and closes it.
    Frame(FormulaPanel)->hide();
    right->addWidget(Frame(FormulaPanel));

    right->addWidget(addCommandFrame(CommandPanel, Command,
                                     {{FormulaeCommand, QStringLiteral("Formulae*")},
                                      {OpenCommand, QStringLiteral("Open .MSD File")},
                                      {SaveCommand, QStringLiteral("Save .MSD File")},
                                      {TwoUnitCommand, QStringLiteral("> TDMV")},
                                      {AnimationCommand, QStringLiteral("> Z-STRIDE")}}));
    right->addStretch();
    Command.onClick([this](int i) { Command_Click(i); });

    setInputViewFrames({Frame(InputPanel), Frame(OutputPanel), Frame(CommandPanel)});
}

// ---- Computation ------------------------------------------------------------------------------

void frmTDMSD::ApplyInputChange() { recompute(); }

SolveStatus frmTDMSD::solve() {
    Result = SolveSeparation(Case, currentSettings());
    // Each note points at the field of the case it was formed from, so the solver is given Case
    // itself: notes from a copy would match no input. They are passed on before the reset below,
    // which empties them.
    bindings().noteFields(Result.notes);
    // A case that forms an impossible number shows no formula with numbers either.
    const SolveStatus status = refuseImpossibleResults(Result.status);
    if (status != SolveStatus::Solved) {
        // A fresh result has blank values and "Interactive Formula" in each text, so no earlier
        // number stays on show. Its status starts as Solved, hence the next line puts the refused
        // status back.
        Result = SeparationResult{};
        Result.status = status;
    }
    // The texts are set after a refusal too; otherwise the labels would keep the formulae of the
    // previous case.
    Label3(SeparationFormula)->setText(Result.separationFormula);
    Label3(StopDistance1Formula)->setText(Result.stopDistance1Formula);
    Label3(StopTime1Formula)->setText(Result.stopTime1Formula);
    Label3(StopDistance2Formula)->setText(Result.stopDistance2Formula);
    Label3(StopTime2Formula)->setText(Result.stopTime2Formula);
    return status;
}

// ---- Commands ---------------------------------------------------------------------------------

void frmTDMSD::Command_Click(int index) {
    switch (index) {
        case FormulaeCommand:
            // isHidden() tells whether the panel itself was hidden, even while the whole window is
            // not on screen. isVisible() would be false then, and the toggle would go wrong.
            Frame(FormulaPanel)->setHidden(!Frame(FormulaPanel)->isHidden());
            break;
        case OpenCommand:
            openCaseCommand();
            break;
        case SaveCommand:
            saveCaseCommand();
            break;
        case TwoUnitCommand:
            // The returned bool can be dropped here, since a failed write has already been
            // reported to the user.
            WriteTwoUnitTransfer();
            break;
        case AnimationCommand:
            HandOverToAnimation();
            break;
        default:
            break;
    }
}

bool frmTDMSD::HandOverToAnimation() {
    // Solving again takes the case and the settings as they are now. After a refusal Result is
    // blank, while this result still holds whatever could be formed; what could not goes over as
    // 0.
    return HandOverSeparationToAnimation(Case, SolveSeparation(Case, currentSettings()));
}

bool frmTDMSD::WriteTwoUnitTransfer() {
    return HandOverSeparationToTwoUnit(Case, SolveSeparation(Case, currentSettings()));
}

// ---- Case file --------------------------------------------------------------------------------

void frmTDMSD::readCase(CaseReader& reader) { ReadMsdFile(reader, Case); }

// Only the six inputs are stored; nothing of Result goes into the file.
void frmTDMSD::writeCase(CaseWriter& writer) { WriteMsdFile(writer, Case); }

// ---- Views for the layout check ------------------------------------------------------------------

std::vector<FormView> frmTDMSD::layoutViews() {
    // The formula panel is hidden explicitly because the "formulae" view opens it with a toggle:
    // if an earlier view had left it open, the command would close it.
    const auto start = [this] {
        refresh();
        Frame(FormulaPanel)->hide();
    };
    const auto withCase = [this, start] {
        start();
        // With speeds in ft/s the equal stopping distances cancel and the separation is 10 + 60 *
        // 1.5 = 100 ft, so the outputs and formulae all have numbers to show.
        const std::pair<int, const char*> typed[] = {{Factor1Input, ".7"},       {Speed1Input, "60"},
                                                     {ReactionTimeInput, "1.5"}, {SafeDistanceInput, "10"},
                                                     {Factor2Input, ".7"},       {Speed2Input, "60"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(Factor1Input);
    };
    // The views run after this method has returned, so the lambdas are captured by value; a
    // reference to start or withCase would dangle.
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("formulae"),
         [this, withCase] {
             withCase();
             Command_Click(FormulaeCommand);
         }},
    };
}

// Static, so the window's description can be had without making a window; the constructor applies
// the same one.
ModuleInfo frmTDMSD::moduleInfo() {
    ModuleInfo m;
    // The hand-overs name this tag as their sender, so the two have to change together.
    m.tag = QStringLiteral("MSD");
    // The same extension is declared with the file reader in separation_file.cpp.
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

#include "moc_separation_window.cpp"
