/*
 * Runs the lean-angle form and keeps its outputs, formula panel and diagram in step with one
 * solve. build() ties the inputs to the fields of Case and the outputs to the fields of Result.
 * solve() runs the model on Case, replaces Result and then refreshes whatever depends on it. The
 * formula panel and the picture take turns in the right column: opening either one hides the
 * other. Case files carry Case alone, so the results come from solving again.
 */
#include "calculators/lean_angle/mla_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/common/calculator_views.h"
#include "calculators/lean_angle/mla_diagram.h"
#include "calculators/lean_angle/mla_file.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "platform/help.h"

namespace molvane::mla {

namespace {}  // namespace

frmMCleanA::frmMCleanA(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Motorcycle Lean Angle"));
    ApplyModuleInfo(*this, moduleInfo());
    // Filled before build(), which hands actions_ to the picture. Both actions draw the whole
    // diagram anew.
    actions_ = {[this] { DrawLeanDiagram(); }, [this] { DrawLeanDiagram(); }};
    build();
}

frmMCleanA::~frmMCleanA() = default;

// Creates the controls and binds them by address to Case and Result. The index given to each input
// (Speed to LeanAngle, 1 to 4) is also the one solve() uses to find the field being edited, so the
// two must stay in step.
void frmMCleanA::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Motorcycle Lean Angle"), this)));
    in.text(QStringLiteral("Enter 2 of 3 Variables"));
    bindings().addInput(in, {Speed, InputUnit::Speed, &Case.speed}, QStringLiteral("Speed"), QStringLiteral("Speed"));
    bindings().addInput(in, {TurnRadius, InputUnit::Length, &Case.radius}, QStringLiteral("Turn Radius"),
                        QStringLiteral("Turn Radius"));
    bindings().addInput(in, {Friction, InputUnit::None, &Case.friction}, QStringLiteral("Friction Factor"),
                        QStringLiteral("Friction Factor (Drag Factor)"));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor from the Drag Factor window"));
    // Qt does not let the checked button of an auto-exclusive group be unchecked, even when it is
    // the only one. With this off, "fa" can be switched off again.
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, Friction);
    in.text(QStringLiteral("or"));
    const InputRow angle = bindings().addInput(in, {LeanAngle, InputUnit::None, &Case.leanAngle},
                                               QStringLiteral("Lean Angle"), QStringLiteral("Lean Angle"));
    // The angle is bound with no unit, so its unit text is set here by hand; it stays in degrees
    // whatever units the settings choose.
    if (angle.unit) angle.unit->setText(QStringLiteral("degrees"));
    in.text(QStringLiteral("Drag Factor/Lean Angle - Counts as 1"));
    in.button(Command, ClearButton, QStringLiteral("Clear"));
    auto* note = new QLabel(Frame(InputPanel));
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    bindings()
        .addOutput(out, Dataout, SpeedPrimaryOutput, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Primary Speed"));
    bindings()
        .addOutput(out, Dataout, SpeedSecondaryOutput, &Result.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Secondary Speed"));
    bindings().addOutput(out, Dataout, RadiusOutput, &Result.radius, shows::Length, QStringLiteral("Turn Radius:"));
    bindings().addOutput(out, Dataout, FrictionOutput, &Result.friction, FrictionText,
                         QStringLiteral("Friction Factor (f):"));
    bindings().addOutput(out, Dataout, LeanAngleOutput, &Result.leanAngle, shows::DegreesText,
                         QStringLiteral("Lean Angle:"));
    bindings().declareMagnitudes(
        Dataout, {SpeedPrimaryOutput, SpeedSecondaryOutput, RadiusOutput, FrictionOutput, LeanAngleOutput});
    left->addWidget(Frame(OutputPanel));

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    cmd.button(Command, FormulaPanelButton, QStringLiteral("Formulae*"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .MLA File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .MLA File"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(CommandPanel));

    FrameF = new QGroupBox(QStringLiteral("Formula"), this);
    auto* fl = new QVBoxLayout(FrameF);
    // The blocks go into the panel in FormulaBlock order (radius, angle, friction, speed), the
    // order in which solve() fills them.
    for (ControlArray<QLabel>* lines : {&LabelF1, &LabelF2, &LabelF3, &LabelF4})
        for (int i = FirstFormulaLine; i <= LastFormulaLine; ++i) fl->addWidget(lines->add(i, new QLabel(FrameF)));
    right->addWidget(FrameF);
    FrameF->hide();

    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(330, 330);
    ConnectPictureActions(*Picture1, *this, actions_);
    right->addWidget(Picture1);
    Picture1->hide();
    // Takes up the spare height, so the buttons stay at the top while the panel and the picture
    // are hidden.
    right->addStretch();
}

// Writes the inputs again in the current units before solving. Case itself is in internal units,
// so a change of units needs new text but no new values.
void frmMCleanA::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Speed);
}

SolveStatus frmMCleanA::solve() {
    // Input indices start at 1, so slot 0 is only a filler.
    const Quantity* const fields[] = {nullptr, &Case.speed, &Case.radius, &Case.friction, &Case.leanAngle};
    const int edited = editLabelIndex();
    // The model compares this pointer with the addresses of the fields it was given, so it must
    // point into Case itself and not at a copy. With input 2 being edited it is &Case.radius; with
    // no input from 1 to 4 being edited it is null, and the model picks the field for the note.
    Result = SolveLeanAngle(Case, currentSettings(), edited >= Speed && edited <= LeanAngle ? fields[edited] : nullptr);
    // The notes are handed over before Result can be reset below, since a fresh MlaResult has
    // none.
    bindings().noteFields(Result.notes);
    // The formula lines and the diagram follow the results on show: none for a case
    // the form refuses (an input holding text that is no number, an impossible result).
    const SolveStatus status = refuseImpossibleResults(Result.status);
    if (status != SolveStatus::Solved) {
        Result = MlaResult{};
        // A fresh MlaResult says NotEnoughInputs, so the real status is put back.
        Result.status = status;
    }
    Frame(OutputPanel)->setEnabled(Result.solved());
    ControlArray<QLabel>* lines[] = {&LabelF1, &LabelF2, &LabelF3, &LabelF4};
    // Empty strings clear the labels, both for a refused case and for the blocks of values that
    // were given. Label lines count from 1 and the array from 0, hence the shift.
    for (int b = 0; b < 4; ++b)
        for (int i = FirstFormulaLine; i <= LastFormulaLine; ++i)
            (*lines[b])(i)->setText(Result.formula[size_t(b)][size_t(i - FirstFormulaLine)]);
    // Drawing also shows the picture, so without this test each solve would open the diagram.
    if (Picture1->isVisible()) DrawLeanDiagram();
    return status;
}

void frmMCleanA::DrawLeanDiagram() {
    const Settings& s = currentSettings();
    FrameF->hide();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->show();
    Picture1->raise();
    // A blank result gives an empty text, so its caption keeps only the name in front of the
    // colon.
    const auto text = [&s](const Quantity& q, ShowFormat format) { return q.given() ? format(q.or0(), s) : QString(); };
    QString friction;
    if (Result.friction.given()) friction = NumberText(CutDecimals(Result.friction.or0(), NumberFormat::From(s)));
    const QStringList captions = {"Lean Angle: " + text(Result.leanAngle, shows::DegreesText),
                                  "Turn Radius: " + text(Result.radius, shows::Length),
                                  "Speed(P): " + text(Result.speed, shows::SpeedPrimary), "Friction (Mu): " + friction};
    // Without the qualifier the name would find this member function. A blank lean angle goes in
    // as 0 and draws both radii upright.
    mla::DrawLeanDiagram(*Picture1, Result.leanAngle.or0(), captions, graphicsPalette().GraphPalette,
                         s.CfgOpt[opt::LineWidth]);
    Picture1->update();
}

bool frmMCleanA::Form_KeyPress(int ascii) {
    // Reported as handled here, so Enter does not reach the picture's keys.
    if (ascii == key::Enter) return true;  // Enter only walks the inputs
    return PictureKeyPress(Picture1, actions_, ascii);
}

void frmMCleanA::Command_Click(int index) {
    switch (index) {
        case ClearButton:
            ClearInputs(*this, Speed, LeanAngle);
            break;
        case FormulaeButton:
            OpenHelpPdf(QStringLiteral("mcycle.pdf"));
            break;
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        case FormulaPanelButton:
            Picture1->hide();
            // While the picture is on show the panel is hidden, so a click then opens the panel; a
            // second click closes it.
            FrameF->setVisible(!FrameF->isVisible());
            settleLayout();
            break;
        case GraphicsButton:
            if (Picture1->isVisible())
                Picture1->hide();
            else
                DrawLeanDiagram();
            settleLayout();
            break;
        default:
            break;
    }
}

std::vector<FormView> frmMCleanA::layoutViews() {
    // The two view commands are toggles, so every view has to start with panel and picture hidden;
    // otherwise a command could close what it is meant to open.
    const auto start = [this] {
        refresh();
        FrameF->hide();
        Picture1->hide();
    };
    return calc::CaseViews(*this, start, {{Speed, "44"}, {LeanAngle, "30"}},
                           {{QStringLiteral("formulae"), [this] { Command_Click(FormulaPanelButton); }},
                            {QStringLiteral("lean diagram"), [this] { Command_Click(GraphicsButton); }}});
}

// ReadMlaFile blanks Case before reading, so nothing of the former inputs is left behind.
void frmMCleanA::readCase(CaseReader& reader) { ReadMlaFile(reader, Case); }

void frmMCleanA::writeCase(CaseWriter& writer) { WriteMlaFile(writer, Case); }

// Static, so the record can be had without a window; the constructor applies the same record to
// each window it makes.
ModuleInfo frmMCleanA::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MLA");
    m.extensions = {QStringLiteral("mla")};
    m.title = QStringLiteral("Motorcycle Lean Angle");
    m.formName = QStringLiteral("frmMCleanA");
    m.menu = {QStringLiteral("mnuMOYCMC"), QStringLiteral("Motorcycle Lean Angle"), QStringLiteral("mnuMOYC"),
              QStringLiteral("MLA (%1) - Motorcycle Lean Angle")};
    m.openFilters = {QStringLiteral("Motorcycle Lean Angle (*.mla) files")};
    m.dialogTitle = QStringLiteral("Motorcycle Lean Angle File");
    m.dialogFilter = QStringLiteral("Motorcycle Lean Angle (*.mla) files|*.mla");
    m.helpPdf = QStringLiteral("momla.pdf");
    m.helpAnchor = QStringLiteral("#Module19");
    return m;
}

}  // namespace molvane::mla

#include "moc_mla_window.cpp"
