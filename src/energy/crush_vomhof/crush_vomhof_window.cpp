/*
 * Builds the crush form and carries a case from the typed inputs to the shown results. The input
 * bindings fill Case, solve() computes Result from it, and the outputs are then filled in two
 * ways: the speeds for the typed factor are bound to Result.speed, while the default speeds, the
 * factor, the depth and the formula lines are set as texts by solve() itself. Case files read and
 * write the same Case.
 */
#include "energy/crush_vomhof/crush_vomhof_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/crush_vomhof/crush_vomhof_file.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"

namespace molvane::clt {

namespace {}  // namespace

frmCrushLT::frmCrushLT(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("CLT - Crush (Vomhof)"));
    setWalk({CrushFactor, Depth});
    // Open, Save and Formulae are handed to the base window here, which leaves Notes as the one
    // button that command() acts on.
    setCommands({OpenCommand, SaveCommand, FormulaeCommand, -1, {}});
    build();
}

// The bindings receive the addresses of members of Case and Result. Both must therefore stay
// members of the window and be changed in place, as solve() does when it assigns a new Result.
void frmCrushLT::build() {
    const auto [root, left, right] = TwoColumns(this);
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Crush (Vomhof)"), this)));
    // The factor is kept as it is shown, cut to the configured decimals.
    InputField factor{CrushFactor, InputUnit::None, &Case.crushFactor};
    // The settings are fetched at each call and not captured, so a factor typed later is cut to
    // the decimals in force then.
    factor.conversion.keptAs = [](double typed) { return KeptCrushFactor(typed, currentSettings()); };
    bindings().addInput(in, factor, QStringLiteral("Crush Factor (CF)"));
    bindings().addInput(in, {Depth, InputUnit::Depth, &Case.depth}, QStringLiteral("Max. Ind. Dpth."));
    in.text(QStringLiteral("Crush Factor Default Values"));
    in.text(QStringLiteral("CF = 21"));
    in.text(QStringLiteral(" KE Equivalent Speed (Front/Rear/Side)"));
    // The four default-speed outputs are plain labels without a binding; they show only what
    // solve() writes into them.
    in.output(Data, Speed21Output, QStringLiteral("Speed:"));
    in.output(Data, Speed21SecondaryOutput, QStringLiteral("Speed:"));
    in.text(QStringLiteral("CF = 27"));
    in.text(QStringLiteral("Bullet vehicle CLOSING SPEED Estimation based on TARGET vehicle damage ONLY"))
        ->setWordWrap(true);
    in.text(QStringLiteral("(Tested for Rear/Side Impact only)"));
    in.output(Data, Speed27Output, QStringLiteral("Speed:"));
    in.output(Data, Speed27SecondaryOutput, QStringLiteral("Speed:"));
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(ResultsPanel, new QGroupBox(QStringLiteral("Output"), this)));
    out.output(Data, CrushFactorOutput, QStringLiteral("Crush Factor:"));
    out.output(Data, DepthOutput, QStringLiteral("Max. Ind. Dpth.:"));
    // Both outputs follow the one Result.speed, in the primary and the secondary unit, and go
    // empty with it.
    bindings().addOutput(out, Data, SpeedOutput, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"));
    bindings().addOutput(out, Data, SpeedSecondaryOutput, &Result.speed, shows::SpeedSecondary,
                         QStringLiteral("Speed:"));
    bindings().declareMagnitudes(Data, {SpeedOutput, SpeedSecondaryOutput});
    left->addWidget(Frame(ResultsPanel));
    // The output keeps its room while hidden: the window opens with the room its
    // results take and grows for none of them.
    KeepRoomWhenHidden(Frame(ResultsPanel));
    // Hidden until a computation asks for OutputPanel::Show.
    Frame(ResultsPanel)->hide();
    left->addStretch();

    right->addWidget(addFormulaPanel());
    // The numbers 2, 2, 2 and 1 are the places where solve() looks these labels up, as
    // SecondFormula and FirstFormula; the two must be changed together.
    formulaLine(LabelF1, 2, QStringLiteral("Basic Formula"));
    formulaLine(LabelF2, 2);
    formulaLine(LabelF3, 2);
    formulaLine(LabelF4, 1, QStringLiteral("Basic Formula"));
    right->addWidget(addCommandFrame(CommandPanel, {{NotesCommand, QStringLiteral("Notes")},
                                                    {FormulaeCommand, QStringLiteral("Formulae*")},
                                                    {OpenCommand, QStringLiteral("Open .CLT File")},
                                                    {SaveCommand, QStringLiteral("Save .CLT File")}}));
    right->addStretch();
}

SolveStatus frmCrushLT::solve() {
    const Settings& s = currentSettings();
    // Listed in the order of the FormulaLine enum, so that lines[k] takes formulae[k].
    QLabel* lines[FormulaLines] = {LabelF1(SecondFormula), LabelF2(SecondFormula), LabelF3(SecondFormula),
                                   LabelF4(FirstFormula)};
    // While an input holds a word the case is not the one typed: no speed of it shows,
    // the input's note says why. So while a number's exponent is still to be typed
    // ("12e", no value yet): the speeds and formula lines are the window's own texts,
    // which the form's refusal of results does not empty.
    if (bindings().holdsTextWithoutAValue()) {
        for (QLabel* line : lines) line->clear();
        // SpeedOutput and SpeedSecondaryOutput are not in this list because they are bound, not
        // written here.
        for (int k : {CrushFactorOutput, DepthOutput, Speed21Output, Speed21SecondaryOutput, Speed27Output,
                      Speed27SecondaryOutput})
            Data(k)->clear();
        Frame(ResultsPanel)->hide();
        return SolveStatus::NotEnoughInputs;
    }
    // Result is replaced as a whole, so no speed, note or line of an earlier case survives. Its
    // notes point into Case, a member, and so stay valid after this call.
    Result = ComputeCrushSpeed(Case, s);
    bindings().noteFields(Result.notes);
    // Empty texts are set as well, which clears the lines a case does not reach: with a blank
    // depth only Symbols holds text and the other three labels go empty.
    for (int k = 0; k < FormulaLines; ++k) lines[k]->setText(Result.formulae[size_t(k)]);
    // The factor and the depth as computed with stand while they are given.
    if (Result.crushFactor.given())
        Data(CrushFactorOutput)->setText(NumberText(Result.crushFactor.or0()));
    else
        Data(CrushFactorOutput)->clear();
    Data(DepthOutput)->setText(Result.depth.given() ? FmtFeetAsInches(Result.depth.or0(), s).text : QString());
    // Relies on each secondary output having the number after its primary one: 5 and 6 for factor
    // 21, 7 and 8 for factor 27.
    const auto speeds = [&](const Quantity& v, int primary) {
        Data(primary)->setText(v.given() ? FmtSpeedPrimary(v.or0(), s).text : QString());
        Data(primary + 1)->setText(v.given() ? FmtSpeedSecondary(v.or0(), s).text : QString());
    };
    speeds(Result.speed21, Speed21Output);
    speeds(Result.speed27, Speed27Output);
    // Keep comes from a given depth with no factor, or from a factor or depth of 0; the box then
    // stays as the previous case left it, open or hidden.
    if (Result.panel != OutputPanel::Keep) Frame(ResultsPanel)->setVisible(Result.panel == OutputPanel::Show);
    return Result.status;
}

void frmCrushLT::command(int index) {
    if (index == 1) ShowNotes();
}

void frmCrushLT::ShowNotes() {
    // Without a prompter there is nowhere to show the notes, and the click does nothing.
    if (!currentPrompter()) return;
    for (const QString& note : CrushNotes())
        currentPrompter()->message({programTitle(), note, MsgIcon::None, MsgButtons::Ok, 0});
}

// Only the factor and the depth in feet are stored. The results are not part of the file and have
// to be computed again after reading.
void frmCrushLT::readCase(CaseReader& reader) { ReadCltFile(reader, Case); }
void frmCrushLT::writeCase(CaseWriter& writer) { WriteCltFile(writer, Case); }

std::vector<FormView> frmCrushLT::layoutViews() {
    // The 12 is typed in the depth unit in force, so it is 1 ft only when that unit is the inch.
    const auto typed = [this] {
        refresh();
        enterInput(CrushFactor, QStringLiteral("21"));
        enterInput(Depth, QStringLiteral("12"));
        Label_Click(CrushFactor);
    };
    return {{QStringLiteral("inputs, empty"), [this] { refresh(); }},
            {QStringLiteral("inputs and results"), typed},
            {QStringLiteral("formulae"), [this, typed] {
                 // typed is captured by copy because the local is gone by the time the view runs.
                 // The button is clicked only while the formulae are hidden, so the view ends with
                 // them shown whatever the state before.
                 typed();
                 if (!formulaeShown()) Command_Click(FormulaeCommand);
             }}};
}

// Static because the constructor passes the result to its base class, before the window itself is
// built. The extension "clt" is also the name under which crush_vomhof_file.cpp declares the case
// layout.
ModuleInfo frmCrushLT::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("CLT");
    m.extensions = {QStringLiteral("clt")};
    m.title = QStringLiteral("Crush (Vomhof)");
    m.formName = QStringLiteral("frmCrushLT");
    m.menu = {QStringLiteral("mnuMOCrushLT"), QStringLiteral("Crush (Vomhof)"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("CLT (%1) - Crush (Vomhof)")};
    m.openFilters = {QStringLiteral("CrushLT (*.clt) files")};
    m.dialogTitle = QStringLiteral("Crush Lite File");
    m.dialogFilter = QStringLiteral("Crush Lite (*.clt) files|*.clt");
    m.helpPdf = QStringLiteral("moclt.pdf");
    m.helpAnchor = QStringLiteral("#Module30");
    return m;
}

}  // namespace molvane::clt

#include "moc_crush_vomhof_window.cpp"
