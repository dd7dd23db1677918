/*
 * Binds input fields straight to the members of Case and output labels to the members of Result,
 * so a keystroke leads to solve(), which refills Result, the notes and the formula texts.
 * Option2_Click, Option1_Click and Option3_Click keep the menu's state (IterationVariable,
 * SolveFor, IterationColumn, FdResultChoice), which the callbacks in describeTables() read when a
 * table is built. Command_Click switches between the input panels, the menu, the formulae and the
 * graph, and passes the shared table commands on to the workflow held in tables. That workflow
 * comes into being last in the constructor, so no command or menu row may run before then. The
 * graph is computed from the same Case and Result, and its last layout is kept for the cursor
 * read-out.
 */
#include "timedistance/acceleration/acceleration_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/calculator_picture.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "timedistance/common/fd_table_page.h"
#include "timedistance/common/menu_cells.h"
#include "timedistance/common/solve_choices.h"
#include "timedistance/common/speed_curve_readout.h"

namespace molvane::tda {

// The commands that do here what they do in every time-distance window: menu, Clear
// Table, AutoFill, Iteration, FD, Open, Save, Formulae*.
constexpr TableMenuCommands SharedCommands{MenuCommand, ClearTableCommand, AutoFillCommand, IterationCommand,
                                           FdCommand,   OpenCommand,       SaveCommand,     FormulaeCommand};

frmTDAcc::frmTDAcc(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Time Distance Acceleration*"));
    ApplyModuleInfo(*this, moduleInfo());
    // A window that read no case shows 0 in its menu cells (MenuCells) and percentages.
    Case.rangePercent = Case.intervalPercent = 0.0;
    // The controls come before the table description, because describeTables() uses the table
    // panel and the Check1 box that build() creates.
    build();
    describeTables();
}

// Defined here rather than in the header because the unique_ptr members point to types the header
// only forward-declares, and deleting them needs the complete types.
frmTDAcc::~frmTDAcc() = default;

// Creates the controls and wires their handlers. The addresses of members of Case and Result are
// handed to the bindings here, so later code must assign into these two objects and never replace
// them with others.
void frmTDAcc::build() {
    const auto [root, left, right] = TwoColumns(this);

    // The binding table: each input, menu cell and output with its field, unit and
    // format; the control indices are written here and nowhere else.
    GridBuilder in(Frame.add(InputsFrame, new QGroupBox(QStringLiteral("Time Distance - Acceleration"), this)));
    Label0.add(InputsHead, in.text(QStringLiteral("Inputs:  (2 of 4)")))->setToolTip(QStringLiteral("Required"));
    // A null text means that addInput's own unit label or tip stays. The two speed rows leave all
    // three texts null, while the time row overrides the unit text and the caption tip but keeps
    // the unit tip.
    const struct {
        int i;
        Quantity* field;
        const char *caption, *tip;
        InputUnit unit;
        const char* unitText = nullptr;    // the unit label's own text
        const char* unitTip = nullptr;     // and its tip
        const char* captionTip = nullptr;  // what the row title says the input needs
    } rows[] = {
        {tda::Factor, &Case.factor, "Acceleration", "Acceleration Factor", InputUnit::Factor, " Factor", "Required",
         "Required "},
        {tda::Distance, &Case.distance, "Distance", "Feet / Meters", InputUnit::Length, nullptr, nullptr,
         "Feet / Meters"},
        {tda::Time, &Case.time, "Time", "Seconds", InputUnit::None, "seconds", nullptr, "Seconds"},
        {tda::SpeedInitial, &Case.speedInitial, "Speed (Initial) ", "Initial Speed", InputUnit::Speed},
        {tda::SpeedFinal, &Case.speedFinal, "Speed (Final)", "Final Speed", InputUnit::Speed},
    };
    for (const auto& r : rows) {
        const InputRow row =
            bindings().addInput(in, {r.i, r.unit, r.field}, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        if (r.unitText) row.unit->setText(QString::fromLatin1(r.unitText));
        if (r.unitTip) row.unit->setToolTip(QString::fromLatin1(r.unitTip));
        if (r.captionTip) row.caption->setToolTip(QString::fromLatin1(r.captionTip));
    }
    const InputField::Kind kept = InputField::Kind::Kept;
    std::vector<InputField> fields{{tda::RangePercent, InputUnit::None, &Case.rangePercent, kept},
                                   {tda::IntervalPercent, InputUnit::None, &Case.intervalPercent, kept}};
    // The menu cells of all five rows join the two percentages in one list, so that a single
    // addInputFields call registers them together.
    AppendMenuCellFields(fields, Case.cells, FactorRow, SpeedFinalRow, CellsFrom(RowCell), EventMenuRowUnit);
    bindings().addInputFields(fields);
    setNoteLine(
        Label0.add(CountNote, in.text({})));  // the count line also says which input keeps the case from solving
    Label0.add(SpeedNote, in.text({}));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Click to Compute"));
    // While auto-exclusion is on, Qt refuses to uncheck the checked button among sibling radio
    // buttons. CloseGraph() unchecks this one from code, so it has to stand outside that rule.
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, tda::Factor);
    left->addWidget(Frame(InputsFrame));

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    // This array, tips and outputs run in parallel and are indexed by AccelerationOutput, with an
    // unused entry at 0. For example, index 10 (FinalPrimaryOut) takes "Speed (Final):", the tip
    // "Final" and Result.speedFinal in the primary speed format. A new output needs an entry at
    // the same place in all three and in the enum.
    const char* titles[Outputs + 1] = {"",
                                       "Acceleration (fa):",
                                       "Rate:",
                                       "Rate:",
                                       "Distance (Event):",
                                       "Distance (0-->S2):",
                                       "Time (Event):",
                                       "Time (0-->S2):",
                                       "Speed (Initial):",
                                       "Speed (Initial):",
                                       "Speed (Final):",
                                       "Speed (Final):"};
    const char* tips[Outputs + 1] = {"",
                                     "Acceleration Factor",
                                     "Acceleration Rate",
                                     "Acceleration Rate",
                                     "Acceleration",
                                     "Acceleration from Stop",
                                     "Acceleration",
                                     "Acceleration from Stop",
                                     "Initial",
                                     "Initial",
                                     "Final",
                                     "Final"};
    // One solved quantity may feed several labels: Result.factor appears as a plain number and as
    // two rates, and each speed appears in two units. The conversion lies in the format, so Result
    // holds each value once.
    const struct {
        const Quantity* result;
        ShowFormat format;
    } outputs[Outputs + 1] = {{nullptr, nullptr},
                              {&Result.factor, shows::Number},
                              {&Result.factor, shows::AccelPrimary},
                              {&Result.factor, shows::AccelSecondary},
                              {&Result.distance, shows::Length},
                              {&Result.distanceFromRest, shows::Length},
                              {&Result.time, shows::Seconds},
                              {&Result.timeFromRest, shows::Seconds},
                              {&Result.speedInitial, shows::SpeedPrimary},
                              {&Result.speedInitial, shows::SpeedSecondary},
                              {&Result.speedFinal, shows::SpeedPrimary},
                              {&Result.speedFinal, shows::SpeedSecondary}};
    for (int i = FactorOut; i <= Outputs; ++i) {
        bindings().addOutput(out, Dataout, i, outputs[i].result, outputs[i].format, QString::fromLatin1(titles[i]));
        // addOutput has already moved the builder to the next row, so the title just added sits in
        // column 0 of row() - 1. Both the layout item and its widget may be null in Qt, hence the
        // two checks.
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(tips[i]));
    }
    // The times are sizes. A factor below 0 slows the vehicle, and the formulae of a
    // uniform motion then give the distance from rest, and may give the distance and
    // the final speed, below 0 (the stop passed); too short a distance for the time
    // gives an initial speed below 0: each is shown with its sign.
    bindings().declareMagnitudes(Dataout, {TimeOut, RestTimeOut});
    OptionCopy = new CopyOption(Dataout(FinalPrimaryOut), Frame(OutputFrame));
    out.span(OptionCopy->button());
    left->addWidget(Frame(OutputFrame));

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QStringLiteral("Tables and Graphics"), this)));
    cmd.button(Command, MenuCommand, QStringLiteral("Iteration / FDA Menu"));
    cmd.button(Command, GraphicsCommand, QStringLiteral("Graphics"));
    cmd.button(Command, HelpCommand, QStringLiteral("Formulae"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .TDA File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .TDA File"));
    cmd.button(Command, FormulaeCommand, QStringLiteral("Formulae*"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandFrame));

    // Iteration / FD menu.
    GridBuilder m(Frame.add(MenuFrame, new QGroupBox(QStringLiteral("Iteration/FD Menu"), this)));
    Label1.add(SolveForHead, m.text({}));
    menu = AddMenuCellsAt(m,
                          {QStringLiteral("fa/Rate"), QStringLiteral("Distance"), QStringLiteral("Time"),
                           QStringLiteral("Speed (I)"), QStringLiteral("Speed (F)")},
                          CellsFrom(RowCell), tda::RangePercent, tda::IntervalPercent, menuWindow());
    // Columns 0, 1 and 2 become Label1(1), Label1(2) and Label1(3). The last of these is
    // IntervalHead, so this loop has to run before the tip is set on it.
    for (int c = 0; c < 3; ++c) Label1.add(c + 1, menu->columnHead(c));
    Label1(IntervalHead)->setToolTip(QStringLiteral("Required For Iteration"));
    Label1.add(IVarHead, m.text(QStringLiteral("I - Var")))->setToolTip(QStringLiteral("Iteration Variable"));
    m.options(Option2, {{FactorRow, QStringLiteral("fa/Rate")},
                        {DistanceRow, QStringLiteral("Distance")},
                        {TimeRow, QStringLiteral("Time")},
                        {SpeedInitialRow, QStringLiteral("Speed (I)")},
                        {SpeedFinalRow, QStringLiteral("Speed (F)")}});
    Label1.add(FdHead, m.text(QStringLiteral("FD")))->setToolTip(QStringLiteral("Finite Difference Target Variable"));
    // The targets start at the distance and leave out fa/Rate, so these numbers run one behind the
    // menu rows. fdQualifies below makes up for that with k + 1.
    m.options(Option3, {{DistanceFd, QStringLiteral("Distance")},
                        {TimeFd, QStringLiteral("Time")},
                        {SpeedInitialFd, QStringLiteral("Speed (I)")},
                        {SpeedFinalFd, QStringLiteral("Speed (F)")}});
    // The three solve choices start without captions because their meaning depends on the menu
    // row. Option2_Click passes them to ShowSolveChoices each time a row is chosen.
    m.options(Option1, {{FirstSolveChoice, {}}, {IntervalSolveChoice, {}}, {SolveChoices, {}}});
    for (int k : Option2.indices()) Option2(k)->setToolTip(QStringLiteral("Iteration Variable"));
    for (int k : Option3.indices()) Option3(k)->setToolTip(QStringLiteral("Finite Difference Target Variable"));
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    m.button(Command, IterationCommand, QStringLiteral("Iteration Tables"));
    m.button(Command, FdCommand, QStringLiteral("Finite Differences"));
    m.button(Command, CancelMenuCommand, QStringLiteral("Cancel"));
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check1);
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(MenuFrame));
    Frame(MenuFrame)->hide();

    // Tables.
    table = AddTablesPage(*this, root, TablesFrame, QStringLiteral("Time Distance (Acceleration) Tables"),
                          AccelerationTableColumns);

    // Formulae.
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    // LabelF1 and LabelF2 are numbered from 1 and stacked in one column, the first group above the
    // second. Apart from the heading they stay blank until solve() has a solved case to write into
    // them.
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF1.add(i, new QLabel(i == 1 ? "Basic Formula" : "", FrameF)));
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF2.add(i, new QLabel(FrameF)));
    right->addWidget(FrameF);
    FrameF->hide();
    placeNumberPadBelow(right);

    // Graph.
    Picture1 = new PictureBox(this);
    // At 15 twips to the pixel, 11715 / 15 = 781 and 7515 / 15 = 501.
    Picture1->setMinimumSize(781, 501);  // 11715 x 7515 twips
    root->addWidget(Picture1);
    Picture1->hide();
    captionRows_ = std::make_unique<SpeedCurveCaptions>(Picture1);
    // Label26 and Label27 are copies of the pointers held by captionRows_. They name the same
    // labels, so a change through either is seen by both.
    Label26 = captionRows_->Label26;
    Label27 = captionRows_->Label27;
    readout = std::make_unique<CursorOverlay>(Picture1, 4);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

// Bundles this form, the shared command numbers and a callback into Command_Click. Commands raised
// by the menu or the table workflow thus take the same path as a button press, including the reset
// of fdShown.
TableMenuWindow frmTDAcc::menuWindow() {
    return MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); });
}

// Fills in what the shared workflow needs to know about this window. The callbacks capture this
// and read Case, Result and the menu state when they are called, so a table reflects the case as
// it stands then and not as it was at construction.
void frmTDAcc::describeTables() {
    TableDescription d;
    d.rows = MenuRows;
    d.firstCell = tda::FirstCell;
    d.rangeIndex = tda::RangePercent;
    d.intervalIndex = tda::IntervalPercent;
    // AutoFill keeps the percentages it settled on, so a saved case holds what shows.
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Case, Result, currentSettings()); };
    d.store = [this](int n, double v) { bindings().storeBound(n, v); };
    d.iterationOptions = MenuRows;
    // Reads through tables, which stays null until the last statement of this function, so this
    // callback can be run only after that assignment.
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    d.selectIteration = [this](int r) { Option2_Click(r); };
    // Gathers the current case, result and menu state into a request for one page.
    // IterationVariable, SolveFor and IterationColumn must therefore already match the chosen row,
    // which Option2_Click and Option1_Click see to.
    d.buildPage = [this](int page, bool allRows) {
        AccelerationTableRequest q;
        q.typed = Case;
        q.solved = Result;
        q.variable = IterationVariable;
        q.SolveFor = SolveFor;
        q.IterationColumn = IterationColumn;
        q.page = page;
        q.allRows = allRows;
        const AccelerationTable t = BuildAccelerationTable(q, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    // Output files go only with a table iterated over time. For the variables "F", "D" and "S"
    // this answers false.
    d.writesOutputFiles = [this] { return IterationVariable == u"T"; };
    d.outputFiles = [](const IterationPage& p, const QDateTime& when) {
        return AccelerationOutputFiles(p, when, currentSettings());
    };
    // The last target number serves as the count, since the targets are numbered 1 to 4 without a
    // gap.
    d.fdOptions = SpeedFinalFd;
    // Target k is the result of menu row k + 1; it qualifies while that row is not varied.
    d.fdQualifies = [this](int k) {
        // The two values are the Minimum and Maximum cells of the row. Target 1, the distance,
        // looks at menu row 2, and target 4, the final speed, at row 5.
        return NotVaried(bindings().valueOf(RowCell(k + 1)), bindings().valueOf(RowCell(k + 1) + 1));
    };
    d.selectFd = [this](int k) {
        // Button and handler are both set, because showFiniteDifference() takes the target from
        // the checked button while the workflow follows cycleFd, which Option3_Click stores.
        if (QRadioButton* o = Option3(k)) o->setChecked(true);
        Option3_Click(k);
    };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    TableMenuWindow m = menuWindow();
    m.menuPanel = MenuFrame;
    m.mainPanels = {InputsFrame, OutputFrame, CommandFrame};
    m.menuAfterRefusal = false;
    // "Return" opens the menu on its first row again.
    DescribeTablesPage(d, m, TablesFrame, table, [this] {
        Option2_Click(FactorRow);
        return tda::FirstCell;
    });
    // The description is moved from, so nothing may use d after this line.
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs -------------------------------------------------------------------------

void frmTDAcc::Form_Load() {
    // The finite-difference command may have been switched off while a table ran in
    // an earlier life of these controls; a window always opens with it available.
    Command(FdCommand)->setEnabled(true);
    // Puts SolveFor, the checked button and the visibility of the distance cells into agreement.
    // This path does not need tables.
    Option1_Click(FirstSolveChoice);
}

// Returns the window to its input panels and rebuilds what it shows: inputs in the current units
// first, then a fresh solve. An open table, graph or menu is closed on the way.
void frmTDAcc::Form_Resize() {
    ClearCopySelection();
    Frame(TablesFrame)->hide();
    Picture1->hide();
    ShowInputFrames();
    // With events suppressed only the panels are switched. The inputs are not rewritten, the menu
    // keeps its state and no solve runs.
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    Command(MenuCommand)->setEnabled(true);
    Frame(MenuFrame)->hide();
    recompute();
    endRedisplay(tda::Factor);
}

void frmTDAcc::inputChanged(int index, const QString&) {
    ClearCopySelection();
    // The comparison relies on the five case inputs having consecutive indices from Factor to
    // SpeedFinal. An index outside that range leaves the menu open, as is needed while its own
    // cells are being filled in.
    if (index >= tda::Factor && index <= tda::SpeedFinal) {
        // A changed case closes the menu; the form then runs the solve.
        Command(MenuCommand)->setEnabled(true);
        Frame(MenuFrame)->hide();
    }
}

// Solves Case into Result and writes the notes and formulae that go with it. The order matters:
// refuseImpossibleResults may change the status, and both the fallback note and the formulae
// depend on the status it leaves.
SolveStatus frmTDAcc::solve() {
    Result = SolveAcceleration(Case, currentSettings());
    // While a number is still being typed ("12e") the count is of a case nobody typed:
    // like every reason of the solve, it waits until the number is complete.
    Label0(CountNote)->setText(bindings().holdsNumberStillBeingTyped() ? QString() : Result.count.countMessage);
    Label0(SpeedNote)->setText(Result.count.speedMessage);
    bindings().noteFields(Result.notes);
    // A count that keeps the case from solving names its inputs on the message line.
    bindings().noteFields(Result.count.values.notes(2, editedField()));
    // A result the form will not show takes its formulae with it; inputs that admit no
    // acceleration say so at the input being typed.
    Result.status = refuseImpossibleResults(Result.status);
    // The general note is added only when the solver gave no reason of its own, so a specific note
    // is not covered by a vague one.
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty())
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
    // The formulae belong to a solved case: without one the panel shows its heading
    // alone, never the formulae of an earlier case beside cleared results.
    const bool solved = Result.solved();
    for (int i = 1; i <= 3; ++i) {
        // Labels count from 1 and the formula arrays from 0, so LabelF1(3) shows first[2].
        LabelF1(i)->setText(solved ? Result.formulae.first[size_t(i - 1)]
                                   : (i == 1 ? QStringLiteral("Basic Formula") : QString()));
        LabelF2(i)->setText(solved ? Result.formulae.second[size_t(i - 1)] : QString());
    }
    return Result.status;
}

void frmTDAcc::ShowInputFrames() {
    for (int f : {InputsFrame, OutputFrame, CommandFrame}) Frame(f)->show();
}

void frmTDAcc::ClearCopySelection() {
    // OptionCopy is null until build() has created it.
    if (OptionCopy) OptionCopy->reset();
}

// ---- Menu rules ---------------------------------------------------------------------

void frmTDAcc::Option2_Click(int index) {
    // Makes a menu row the iteration variable: it resets the solve choice, clears the cell
    // shading, shows the menu and moves the entry to the row's first usable cell. The workflow's
    // cycleIteration is set too, so that its own stepping continues from the chosen row.
    tables->cycleIteration = index;
    // Going back to the first choice also brings back the distance Minimum and Maximum cells,
    // which "as interval" may have hidden, whichever row was active before.
    Option1_Click(FirstSolveChoice);
    // Minimum and Maximum cells show the panel through them; only the time row, which
    // iterates on its Interval alone, fills them in (below).
    for (int r = FactorRow; r <= SpeedFinalRow; ++r) {
        Label(tda::RowCell(r))->setAutoFillBackground(false);
        Label(tda::RowCell(r) + 1)->setAutoFillBackground(false);
    }
    ShowInputFrames();
    Frame(MenuFrame)->show();
    ShowSolveChoices(Label1, Option1, index, false);
    if (QRadioButton* o = Option2(index)) {
        // Keeps the button's signals from calling back into a handler while the row is still being
        // set up. The block ends with this if.
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    switch (index) {
        case FactorRow:
            IterationVariable = QStringLiteral("F");
            Label_Click(RowCell(FactorRow));
            break;
        case DistanceRow:
            IterationVariable = QStringLiteral("D");
            Label_Click(RowCell(DistanceRow));
            break;
        case TimeRow:
            IterationVariable = QStringLiteral("T");
            // The time row starts at its Interval cell, two after Minimum, where the other rows
            // start at Minimum.
            Label(RowCell(TimeRow))->setAutoFillBackground(true);
            Label(RowCell(TimeRow) + 1)->setAutoFillBackground(true);
            Label_Click(RowCell(TimeRow) + 2);
            break;
        case SpeedInitialRow:
        case SpeedFinalRow:
            // Both speed rows share the variable "S", so this column tells them apart: 0 is the
            // initial speed and 1 the final speed. The other rows leave it unchanged.
            IterationColumn = index - SpeedInitialRow;
            IterationVariable = QStringLiteral("S");
            Label_Click(RowCell(index));
            break;
        default:
            break;
    }
}

void frmTDAcc::Option1_Click(int index) {
    // index: the solve choice (1 first, 2 "as interval" for the distance).
    SolveFor = index;
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    // Choice 2 means "as interval" for the distance row alone. With "D" it hides the distance
    // Minimum and Maximum cells, while with "F" it is merely the second solve choice and both
    // cells stay visible.
    const bool asInterval = index == IntervalSolveChoice && IterationVariable == u"D";
    Label(RowCell(DistanceRow))->setVisible(!asInterval);
    Label(RowCell(DistanceRow) + 1)->setVisible(!asInterval);
    // The entry must not stay in a cell that has just been hidden, so it moves from Minimum to
    // Interval. The next test takes it back when the cells return.
    if (asInterval && editLabelIndex() == RowCell(DistanceRow)) Label_Click(RowCell(DistanceRow) + 2);
    if (!asInterval && editLabelIndex() == RowCell(DistanceRow) + 2 && IterationVariable == u"D")
        Label_Click(RowCell(DistanceRow));
}

// The workflow and the window each hold the chosen target, and both are written here so that they
// agree.
void frmTDAcc::Option3_Click(int index) {
    tables->cycleFd = index;
    FdResultChoice = index;
}

// ---- Commands ------------------------------------------------------------------------

void frmTDAcc::Command_Click(int index) {
    // Each command starts from "no finite-difference table shown", even one that goes on to show
    // such a table.
    tables->fdShown = false;
    // With "F" all three solve choices are visible, with "D" the first two, and with "T" or "S"
    // none.
    for (int i = FirstSolveChoice; i <= SolveChoices; ++i)
        Option1(i)->setVisible(IterationVariable == u"F" || (i < SolveChoices && IterationVariable == u"D"));
    // When this call reports true, the command is finished: no panel is shown and the switch below
    // is not reached.
    if (CloseFormulaPanel(FrameF, SharedCommands, index)) return;
    ShowInputFrames();
    switch (index) {
        case CancelMenuCommand:
            Command(MenuCommand)->setEnabled(true);
            Frame(MenuFrame)->hide();
            Label_Click(tda::Factor);
            break;
        case MenuCommand:
            // Set before Option2_Click because that function first runs Option1_Click, which reads
            // the variable. A leftover "D" could make it click a distance cell on the way.
            IterationVariable = QStringLiteral("F");
            Label1(SolveForHead)->setText(QStringLiteral("Solve for:"));
            Option2_Click(FactorRow);
            // The button stays disabled while the menu is open. Cancel, a changed case input or a
            // redisplay enables it again, so code that closes the menu in another way must do the
            // same.
            Command(MenuCommand)->setEnabled(false);
            Frame(MenuFrame)->show();
            Label_Click(tda::FirstCell);
            break;
        case GraphicsCommand:
            // Covers frames 0 to 3. TablesFrame is 5 and lies outside this loop.
            for (int f = MenuFrame; f <= CommandFrame; ++f) Frame(f)->hide();
            DrawAccelerationGraph();
            break;
        case HelpCommand:
            OpenHelpPdf(QStringLiteral("tdist1a.pdf"));
            break;
        default:
            RunTableCommand(*this, *tables, FrameF, SharedCommands, index);
            break;
    }
}

// ---- Uncertainty grid --------------------------------------------------------------------

void frmTDAcc::showFiniteDifference(TablePanel& P) {
    // The checked button overrides the stored choice. If none is checked, FdResultChoice keeps its
    // earlier value.
    for (int k = DistanceFd; k <= SpeedFinalFd; ++k)
        if (Option3(k) && Option3(k)->isChecked()) FdResultChoice = k;
    // A cell number without a label yields an empty text instead of a null access.
    const auto cellText = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    ShowFdTablePage(P, BuildAccelerationFdTable(Case, Result, cellText, FdResultChoice, currentSettings()));
}

// ---- Graph -----------------------------------------------------------------------------

SpeedCurveCase frmTDAcc::graphCase() const {
    // Built anew from Case and Result on each call, for drawing and for the read-out alike, so
    // both work from the same numbers. The sign is turned for the curve routines: an fa of 0.35
    // goes in as -0.35.
    const EventValues e = EventOf(Case, Result);
    SpeedCurveCase gc;
    gc.time = e.T;
    gc.distance = e.D;
    gc.Vi = e.Vi;
    gc.Vf = e.Vf;
    gc.factor = -e.fa;  // speeding up: the negative of a drag
    gc.g = currentSettings().Gravity;
    gc.accelerating = true;
    return gc;
}

// The null test covers calls made before build(). In Qt a widget counts as visible only if its
// parents are shown too, so this is false while the whole window is hidden.
bool frmTDAcc::graphVisible() const { return Picture1 && Picture1->isVisible(); }

void frmTDAcc::DrawAccelerationGraph() {
    Settings& s = currentSettings();
    Picture1->show();
    settleLayout();  // the graph is drawn at the size the picture gets
    if (TextS) TextS->hide();
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // The read-out is hidden before drawing because it belongs to the previous picture. The layout
    // stored next is what Picture1_MouseMove uses to turn a cursor position into values, so it
    // must come from the latest drawing.
    readout->hide();
    layout_ = DrawFramedSpeedCurves(*Picture1, graphCase(), *captionRows_, QStringLiteral("TD - Acceleration"), s,
                                    graphicsPalette().GraphPalette);
}

void frmTDAcc::CloseGraph() {
    Picture1->hide();
    ShowInputFrames();
    // Unchecking Option4 from code should not act like a click on it, so its signals are blocked
    // until the function returns.
    const QSignalBlocker block(Option4);
    Option4->setChecked(false);
    Label_Click(tda::Factor);
}

// Button 1 only starts a mark, button 2 draws the graph again from a cleared picture, and any
// other button closes the graph. Form_KeyPress sends its key equivalents through here as well.
void frmTDAcc::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
    if (button == 2)
        DrawAccelerationGraph();
    else if (button != 1)
        CloseGraph();
}

void frmTDAcc::Picture1_MouseMove(int button, int, double x, double y) {
    if (FreehandMove(*Picture1, button, x, y)) return;  // marks, not a read-out
    // The read-out appears only when enhanced graphics are off and CursorMode is 0.
    if (graphicsPalette().EnhancedGraphics > 0 || CursorMode > 0) return;
    ShowFramedSpeedCurveReadout(*readout, *Picture1, x, y, graphCase(), layout_, currentSettings(),
                                graphicsPalette().GraphPalette[1]);
}

// ---- Keys --------------------------------------------------------------------------------

bool frmTDAcc::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) {
        // Flips between 0 and 1: |0 - 1| = 1 and |1 - 1| = 0. The base class does not see the
        // Control key, since the function returns first.
        CursorMode = std::abs(CursorMode - 1);
        return false;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

bool frmTDAcc::Form_KeyPress(int ascii) {
    // Keys stand for mouse buttons only while the graph is showing. Otherwise the result is 0 and
    // the key is reported as not handled.
    const int button = graphVisible() ? PictureKeyButton(ascii) : 0;
    // The position (1, 1) is a placeholder, since a key press has no cursor position of its own.
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

// ---- Views ---------------------------------------------------------------------------------

std::vector<FormView> frmTDAcc::layoutViews() {
    // An acceleration case with every output; each view starts from the re-displayed
    // inputs with the menu and formulae closed.
    const auto start = [this] {
        refresh();
        Command_Click(CancelMenuCommand);
        FrameF->hide();
    };
    // Enters the factor with two of the four other inputs, enough for a full solve. With g = 32.2
    // ft/s², 0.35 x 32.2 x 10.6477 gives a final speed of about 120 ft/s. Starting at speed 0
    // makes the event and from-rest results equal.
    const auto withCase = [this, start] {
        start();
        enterInput(tda::Factor, QStringLiteral(".35"));
        enterInput(tda::Time, QStringLiteral("10.6477"));
        enterInput(tda::SpeedInitial, QStringLiteral("0"));
        Label_Click(tda::Factor);
    };
    // The views are run after this function has returned, so they hold start and withCase by
    // value. A captured reference would dangle.
    std::vector<FormView> views{
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(FormulaeCommand); }},
        {QStringLiteral("graph"), [this, withCase] { withCase(), Command_Click(GraphicsCommand); }},
    };
    EventTableViews t;
    t.withCase = withCase;
    t.chooseRow = [this](int row) {
        Option2(row)->setChecked(true);
        Option2_Click(row);
    };
    t.timeIntervalCell = RowCell(TimeRow) + 2;
    for (FormView& v : EventMenuViews(MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); }), t))
        views.push_back(std::move(v));
    return views;
}

// ---- Case file ---------------------------------------------------------------------------

void frmTDAcc::resetCase() { ResetTdaCase(Case); }

void frmTDAcc::readCase(CaseReader& reader) { ReadTdaFile(reader, Case); }

void frmTDAcc::writeCase(CaseWriter& writer) { WriteTdaFile(writer, Case); }

// Static, so the module can be described without a window; the constructor applies the same record
// to each one. The extension is given without a dot, while dialogFilter carries its pattern after
// the bar.
ModuleInfo frmTDAcc::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("TDA");
    m.extensions = {QStringLiteral("tda")};
    m.title = QStringLiteral("Time Distance Acceleration");
    m.formName = QStringLiteral("frmTDAcc");
    m.menu = {QStringLiteral("mnuMOTimeAcc"), QStringLiteral("Acceleration - Single Surface*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("TDA (%1) - Time Distance Acceleration*")};
    m.openFilters = {QStringLiteral("Time/Distance Acceleration (*.tda) files")};
    m.dialogTitle = QStringLiteral("Time Distance Acceleration File");
    m.dialogFilter = QStringLiteral("Time Distance Acceleration (*.tda) files|*.tda");
    m.helpPdf = QStringLiteral("motda.pdf");
    m.helpAnchor = QStringLiteral("#Module2");
    return m;
}

}  // namespace molvane::tda

#include "moc_acceleration_window.cpp"
