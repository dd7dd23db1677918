/*
 * Takes what is known of one acceleration, deceleration or constant speed event, solves for the
 * rest and shows it, with iteration tables, an uncertainty report, a stopwatch, a data table and a
 * case file built on the same event. Typed values land in Typed and Menu through the bindings.
 * inputChanged() then asks for a recompute, and solve() leaves its answer in solution, which the
 * outputs point into, and in Event, which the tables, the report and the case file read. A change
 * of mode has to reach applyModeView() before the next solve, because solve() looks at whether the
 * final speed input is hidden.
 */
#include "timedistance/omni/omni_window.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "timedistance/common/speed_curve_readout.h"

namespace molvane::tcb {

namespace {

// The five inputs of the event, as the solve reads them.
constexpr int EventInputIndices[] = {FactorInput, DistanceInput, TimeInput, InitialSpeedInput, FinalSpeedInput};

// The place in this array is the output's own number, so the first six places are empty and the
// order has to follow the output constants; build() reads it from FactorOut to FinalSecondaryOut.
// Two equal captions side by side belong to one result in the primary and the secondary unit.
const char* const OutputCaptions[17] = {"",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "Factor:",
                                        "Rate:",
                                        "Rate:",
                                        "Dist (Event):",
                                        "Dist (->0/0->):",
                                        "Time (Event):",
                                        "Time (->0/0->):",
                                        "Speed (Initial):",
                                        "Speed (Initial):",
                                        "Speed (Final):",
                                        "Speed (Final):"};
// These outputs get a copy button; the two rates and the secondary speeds have none. build(),
// OptionCopy_Click() and ClearCopySelection() go through this one list, so an output added here
// gets its button and has its highlight cleared without further change.
constexpr int CopyOutputs[] = {FactorOut,   DistanceOut,       RestDistanceOut, TimeOut,
                               RestTimeOut, InitialPrimaryOut, FinalPrimaryOut};
// The commands that do here what they do in every time-distance window (menu, Clear
// Table, AutoFill, Iteration, FD, Open, Save, Formulae*); the window runs its menu,
// iteration tables and formula toggle its own way.
constexpr TableMenuCommands SharedCommands{MenuCommand, ClearTableCommand, AutoFillCommand, IterationCommand,
                                           FdCommand,   OpenCommand,       SaveCommand,     FormulaeCommand};

}  // namespace

// The order of the last two calls matters: describeTables() hands on the table panel, the menu
// frame and Check1, which build() makes. `tables` is created at the end of describeTables(), so
// build() may connect handlers that use it but must not run them.
frmTCB::frmTCB(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time Distance - Omni"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    describeTables();
}

frmTCB::~frmTCB() = default;

// ---- Layout -----------------------------------------------------------------------------

void frmTCB::build() {
    // The left column takes the mode, the inputs and the outputs, the right one the commands,
    // averages, menu, formulae and number pad. The tables, the arrays page and the graph go on the
    // root.
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder modes(Frame.add(ModeFrame, new QGroupBox(QStringLiteral("Time Distance - Omni"), this)));
    modes.options(Option1, {{Acceleration, QStringLiteral("Acceleration")},
                            {Deceleration, QStringLiteral("Deceleration")},
                            {ConstantSpeed, QStringLiteral("Constant Speed")}});
    for (int m : {Acceleration, Deceleration, ConstantSpeed})
        Option1(m)->setObjectName(QStringLiteral("Option1_%1").arg(m));
    Option1.onClick([this](int i) { Option1_Click(i); });
    left->addWidget(Frame(ModeFrame));

    GridBuilder in(Frame.add(InputsFrame, new QGroupBox(QStringLiteral("Time Distance - Inputs"), this)));
    LabelA.add(FactorNote, in.text(QString()));
    // The binding table of the event inputs. The factor is kept as typed and never
    // re-displayed; the others are shown in the units on show, in the configured
    // decimals, at every re-display (each keeps every digit for the solve).
    // Typing stores the value; the window's own solve follows (inputChanged).
    using K = InputField::Kind;
    // Each row holds the address of a field of Typed, so Typed has to stay one member object that
    // is assigned to, not replaced. A new event input needs a row here and also a place in
    // EventInputIndices, or solve() will not treat its text as an event input.
    const struct {
        InputField field;
        const char *caption, *tip;
    } rows[] = {
        {{FactorInput, InputUnit::None, &Typed.factor, K::Kept}, "Factor (f)", "Drag or acceleration factor (g)"},
        {{DistanceInput, InputUnit::Length, &Typed.distance, K::Cell}, "Distance", "Distance of the event"},
        {{TimeInput, InputUnit::None, &Typed.time, K::Cell}, "Time", "Time of the event"},
        {{InitialSpeedInput, InputUnit::Speed, &Typed.initial, K::Cell},
         "Initial Speed",
         "Speed at the start of the event"},
        {{FinalSpeedInput, InputUnit::Speed, &Typed.final, K::Cell}, "Final Speed", "Speed at the end of the event"}};
    // The caption goes into LabelA and the unit into Label1 under the input's own number. That is
    // what lets applyModeView() hide an input with its caption and unit, and lets solve() grey the
    // caption and unit of the time, by one index.
    for (const auto& r : rows) {
        const InputRow row =
            bindings().addInput(in, r.field, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        const int i = r.field.index;
        LabelA.add(i, row.caption);
        Label1.add(i, row.unit);
        if (i == TimeInput) row.unit->setText(QStringLiteral("seconds"));
        if (i == FactorInput) {
            Option4 = new QRadioButton(QStringLiteral("f"));
            Option4->setToolTip(QStringLiteral("Click to Compute"));
            // Qt keeps one button checked among auto-exclusive radio buttons of one parent and
            // refuses to uncheck the checked one. With that switched off, Option1_Click() can
            // clear this button by setChecked(false).
            Option4->setAutoExclusive(false);
            // addInput() has already moved the builder on to the next row, so the row just filled
            // is row() - 1. The outputs below place their copy buttons the same way.
            in.grid()->addWidget(Option4, in.row() - 1, 3);
            setDragFactorOption(Option4, FactorInput);
        }
    }
    // The knowns hint is the reason a factor of 0 or below (missing) leaves results out.
    bindings().declareMessageLine(LabelA.add(KnownsNote, in.text(QStringLiteral("Minimum of 2"))));
    LabelA(KnownsNote)->setObjectName(QStringLiteral("LabelA%1").arg(KnownsNote));
    LabelA.add(BlankSpeedNote, in.text(QString()));
    auto* hint = new ValueLabel;
    hint->setCaption(QStringLiteral("Click to use Time in computations"));
    hint->setToolTip(QStringLiteral("Click to use the time in computations"));
    LabelA.add(TimeHintNote, hint);
    hint->setObjectName(QStringLiteral("LabelA%1").arg(TimeHintNote));
    in.span(hint);
    // Empty until an event offers a time: its room stays, so nothing moves then.
    KeepRoomForLines(hint, 1);
    KeepRoomFor(hint, QStringLiteral("Click to use 9999.9999 in computations"));
    connect(hint, &ValueLabel::clicked, this, [this] { LabelA_Click(TimeHintNote); });
    // The message line says which input keeps the event from a result.
    QLabel* note = in.text({});
    note->setWordWrap(true);
    setNoteLine(note);
    // The menu's binding table: the percentages and the cells are kept as typed, in
    // the display units of the moment, and never re-displayed.
    std::vector<InputField> fields;
    for (int n : {RangePercent, IntervalPercent})
        fields.push_back({n, InputUnit::None, MenuField(Menu, n), InputField::Kind::Kept});
    for (int n = FirstCell; n <= LastCell; ++n)
        fields.push_back({n, InputUnit::None, MenuField(Menu, n), InputField::Kind::Kept});
    bindings().addInputFields(fields);
    left->addWidget(Frame(InputsFrame));

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    for (int i = FactorOut; i <= FinalSecondaryOut; ++i) {
        out.output(Dataout, i, QString::fromLatin1(OutputCaptions[i]));
        // The caption label is fetched back from column 0 of the row just added, because
        // applyModeView() has to hide it together with its value at constant speed.
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) outputCaption_[size_t(i)] = l;
        if (std::find(std::begin(CopyOutputs), std::end(CopyOutputs), i) != std::end(CopyOutputs)) {
            auto* copy = OptionCopy.add(i, new QRadioButton);
            copy->setToolTip(QStringLiteral("Copy to Clipboard"));
            copy->setAutoExclusive(false);
            out.grid()->addWidget(copy, out.row() - 1, 3);
            // `toggled` also fires when a button is switched off, so the handler copies on the
            // change to checked and ignores the other one.
            connect(copy, &QRadioButton::toggled, this, [this, i](bool on) {
                if (on) OptionCopy_Click(i);
            });
        }
    }
    // The outputs' binding table: each shows its named result of the last solve.
    const EventOutputs& o = solution.shown;
    // The pointers lead into solution.shown. solve() assigns a new result to solution but the
    // member itself stays where it is, so the bindings stay valid; a quantity emptied there is one
    // the output has nothing to show for.
    const struct {
        int index;
        const Quantity* result;
        ShowFormat format;
    } outputs[] = {{FactorOut, &o.factor, shows::Number},
                   {RatePrimaryOut, &o.ratePrimary, shows::AccelPrimary},
                   {RateSecondaryOut, &o.rateSecondary, shows::AccelSecondary},
                   {DistanceOut, &o.distance, shows::Length},
                   {RestDistanceOut, &o.restDistance, shows::Length},
                   {TimeOut, &o.time, shows::Seconds},
                   {RestTimeOut, &o.restTime, shows::Seconds},
                   {InitialPrimaryOut, &o.initialPrimary, shows::SpeedPrimary},
                   {InitialSecondaryOut, &o.initialSecondary, shows::SpeedSecondary},
                   {FinalPrimaryOut, &o.finalPrimary, shows::SpeedPrimary},
                   {FinalSecondaryOut, &o.finalSecondary, shows::SpeedSecondary}};
    for (const auto& b : outputs) bindings().bindOutput(Dataout, b.index, b.result, b.format);
    bindings().declareMagnitudes(
        Dataout, {FactorOut, RatePrimaryOut, RateSecondaryOut, DistanceOut, RestDistanceOut, TimeOut, RestTimeOut,
                  InitialPrimaryOut, InitialSecondaryOut, FinalPrimaryOut, FinalSecondaryOut});
    left->addWidget(Frame(OutputFrame));

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    const struct {
        int i;
        const char* caption;
    } commands[] = {{MenuCommand, "Iteration / FDA"},      {TimerCommand, "Timer"},
                    {StartTimerCommand, "Start Timer"},    {StopTimerCommand, "Stop Timer"},
                    {OpenCommand, "Open .TCB File"},       {SaveCommand, "Save .TCB File"},
                    {ViewTableCommand, "View Data Table"}, {AddToTableCommand, "Add to Data Table"},
                    {AveragesCommand, "Data Averages"},    {GraphicsCommand, "Graphics"},
                    {FormulaeCommand, "Formulae*"}};
    for (const auto& c : commands) cmd.button(Command, c.i, QString::fromLatin1(c.caption));
    // Both stopwatch buttons wait for the Timer command. After that, solve() sets them from
    // TimerMode at each run, so leaving timer mode disables them again at the next solve.
    Command(StartTimerCommand)->setEnabled(false);
    Command(StopTimerCommand)->setEnabled(false);
    checkNP()->setText(QStringLiteral("N"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandFrame));

    buildAverages(right);

    // The Iteration/FD menu.
    GridBuilder m(Frame.add(MenuFrame, new QGroupBox(QStringLiteral("Iteration/FD Menu"), this)));
    QStringList names;
    for (int k = 1; k <= 5; ++k) names << QuantityCaption(k);
    // The cells are numbered row by row, three to a row: minimum, maximum, interval. Row 3, column
    // 2 is FirstCell + 3 * 2 + 2 = FirstCell + 8, the interval of the time, which is the cell
    // Option22_Click() opens as GroupCell(TimeRow) + 2.
    menu = AddMenuCellsAt(
        m, names, [](int r, int c) { return FirstCell + 3 * (r - 1) + c; }, RangePercent, IntervalPercent,
        menuWindow());
    for (int c = 0; c < 3; ++c) Label1.add(c + 1, menu->columnHead(c));
    Label1.add(IVarHead, m.text(QStringLiteral("I - Var")))->setToolTip(QStringLiteral("Iteration Variable"));
    m.options(Option22, {{1, names[0]}, {2, names[1]}, {3, names[2]}, {4, names[3]}, {5, names[4]}});
    Label1.add(FdHead, m.text(QStringLiteral("FD")))->setToolTip(QStringLiteral("Finite Difference"));
    m.options(Option3, {{1, names[0]}, {2, names[1]}, {3, names[2]}, {4, names[3]}, {5, names[4]}});
    Label1.add(SolveForHead, m.text(QStringLiteral("Solve for:")));
    // The three choices start without text because their meaning depends on the iteration
    // quantity; Option22_Click() writes the captions and hides the choices that a quantity does
    // not have.
    m.options(Option5, {{FirstSolveChoice, QString()}, {FirstSolveChoice + 1, QString()}, {SolveChoices, QString()}});
    Option22.onClick([this](int i) { Option22_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    // The chosen result is kept twice, in the table workflow and in FdResultVariable. selectFd in
    // describeTables() sets the same pair, and the two have to change together.
    Option3.onClick([this](int i) {
        tables->cycleFd = i;
        FdResultVariable = i;
    });
    m.button(Command, IterationCommand, QStringLiteral("Iteration Tables"));
    m.button(Command, FdCommand, QStringLiteral("Finite Difference"));
    m.button(Command, CancelMenuCommand, QStringLiteral("Cancel"));
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    m.span(Check1);
    // One handler serves the command frame and the menu frame, since the buttons of both are in
    // the Command group; their numbers must therefore differ.
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(MenuFrame));
    Frame(MenuFrame)->hide();

    // Formulae.
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF1.add(i, new QLabel(i == 1 ? "Basic Formula" : "", FrameF)));
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF2.add(i, new QLabel(i == 1 ? "Basic Formula" : "", FrameF)));
    right->addWidget(FrameF);
    FrameF->hide();
    placeNumberPadBelow(right);
    right->addStretch();

    // The table page of the iteration tables and the uncertainty report.
    table = AddTablesPage(*this, root, TablesFrame, QStringLiteral("Time Distance Omni"), OmniTableColumns);

    buildArraysPage(root);
    buildGraph(root);
}

// Gives the menu cells and the tables page the same view of this window: itself, the shared
// command numbers and a way back into Command_Click(). A command the shared code triggers
// therefore takes the same path as a click.
TableMenuWindow frmTCB::menuWindow() {
    return MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); });
}

// Describes this window to the shared table workflow through callbacks. They capture `this` and
// read Event, Typed, Menu and the settings when they are called, so a table is built from the last
// solve and the cells as they stand then, not from the state at construction.
void frmTCB::describeTables() {
    TableDescription d;
    d.rows = 5;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = IntervalPercent;
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int k) { return AutoFillBase(k, Event, Typed, currentSettings()); };
    // Cells keep the number the text AutoFill writes into them reads, as typed cells do;
    // a cleared cell is blank.
    d.autoFillKeepsShown = true;
    d.store = [this](int n, double v) { bindings().storeBound(n, v); };
    d.iterationOptions = 5;
    d.iterationQualifies = [this](int k) { return AllCellsNumbersAnyNonZero(tables->rowValues(k)); };
    // The handler is called directly after the button is checked, so the choice takes effect
    // without depending on whether a check made in code reports as a click. Running it also
    // switches the visible cells and the solve choices to the new quantity.
    d.selectIteration = [this](int k) {
        if (QRadioButton* o = Option22(k)) o->setChecked(true);
        Option22_Click(k);
    };
    // The request carries copies, so building a page cannot alter the window's event. Typed goes
    // along with Event because Event holds plain numbers: a distance of 0 there does not tell
    // whether 0 was typed or nothing was given.
    d.buildPage = [this](int page, bool allRows) {
        OmniTableRequest q;
        q.mode = EventMode;
        q.event = Event;
        q.typed = Typed;
        q.menu = Menu;
        q.variable = IterationQuantity;
        q.SolveFor = SolveFor;
        q.page = page;
        q.allRows = allRows;
        const OmniTable t = BuildOmniTable(q, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.writesOutputFiles = [this] { return WritesOutputFiles(IterationQuantity); };
    d.outputFiles = [this](const IterationPage& p, const QDateTime& when) {
        return OmniOutputFiles(EventMode, p, when, currentSettings());
    };
    d.fdOptions = 5;
    // The row's minimum and maximum cells, GroupCell(k) and the one after it, decide whether
    // quantity k can be a result of the report; the interval cell plays no part.
    d.fdQualifies = [this](int k) {
        return NotVaried(bindings().valueOf(GroupCell(k)), bindings().valueOf(GroupCell(k) + 1));
    };
    d.selectFd = [this](int k) {
        if (QRadioButton* o = Option3(k)) o->setChecked(true);
        tables->cycleFd = k;
        FdResultVariable = k;
    };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    TableMenuWindow m = menuWindow();
    m.menuPanel = MenuFrame;
    m.showMain = [this] { showMainFrames(); };
    m.hideMain = [this] { hideAllFrames(); };
    m.menuAfterRefusal = false;
    // The window's own Return is set after this call, so that nothing the call puts into the
    // description can replace it.
    DescribeTablesPage(d, m, TablesFrame, table, [] { return -1; });
    // "Return" is the tables page's own button, which also serves the arrays page.
    d.returnToMenu = [this] { CommandTA_Click(ReturnPage); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Frames ---------------------------------------------------------------------------------

void frmTCB::showMainFrames() {
    // The loop relies on the frame numbers running without a gap from the mode frame to the
    // command frame. The menu button comes back on here because opening the menu switches it off.
    for (int f = ModeFrame; f <= CommandFrame; ++f) Frame(f)->show();
    Command(MenuCommand)->setEnabled(true);
}

// ModeFrame to MenuFrame takes in the averages and the menu as well as the main frames. The
// formulae box has no frame number and is not hidden here; Command_Click() sees to it.
void frmTCB::hideAllFrames() {
    for (int f = ModeFrame; f <= MenuFrame; ++f) Frame(f)->hide();
    ArraysFrame->hide();
}

// ---- Inputs ---------------------------------------------------------------------------------

ShownTexts frmTCB::shownTexts() const {
    // The menu row is used as the array place without a shift, so the arrays have six places for
    // five rows. The texts are taken as shown and are not converted, because the report prints
    // them beside numbers it gets from Menu.
    ShownTexts t;
    for (int k = FactorRow; k <= FinalSpeedRow; ++k) {
        t.input[size_t(k)] = Label(GroupInput[size_t(k)])->caption();
        t.low[size_t(k)] = Label(GroupCell(k))->caption();
        t.high[size_t(k)] = Label(GroupCell(k) + 1)->caption();
    }
    return t;
}

void frmTCB::inputChanged(int index, const QString&) {
    ClearCopySelection();
    // Text that changes while computing is held, or while the edit box is being placed over an
    // input, is not typing. Going on in those cases would clear the MeasuredTime that stopTimer()
    // has just stored.
    if (!computeFlags().ComputeReady || placingEditor()) return;
    // Any typing gives up a held time; a time typed is the user's, not one a solve wrote.
    MeasuredTime = 0;
    if (index == TimeInput) timeSolved_ = false;
    // While the stopwatch is armed, the event waits: the typed value is already stored, and
    // stopTimer() runs the solve once there is a time.
    if (!TimerMode) recompute();
}

void frmTCB::LabelA_Click(int) {
    // The offered time goes back into the time input and takes part again.
    double t = solution.offeredTime;
    enterInput(TimeInput, FormatDecimals(t, currentSettings()));
}

// Opening an input for editing disarms the stopwatch, and calls from code count too:
// Option1_Click(), Cancel and the opening of the menu each end here. The right mouse button then
// goes back to its usual handling.
void frmTCB::Label_Click(int i) {
    TimerMode = false;
    // The edit box taking over an input's own text is no typing: a held time stays.
    Form::Label_Click(i);
}

// While the picture is on show, keys are offered to it by Form_KeyPress(), so they must not also
// move from input to input.
bool frmTCB::keysWalk() const { return !Picture1->isVisible(); }

// ---- The solve --------------------------------------------------------------------------------

SolveStatus frmTCB::solve() {
    // The solve gathers the inputs, calls SolveEvent(), lowers the status of cases that must not
    // be shown, empties the results unless the status is still Solved, and then hands the rest to
    // Event, the time input and the labels. The emptying has to come before the hand-over: the
    // outputs point straight into solution.shown, and the labels are filled from the same object.
    EventInputs in;
    in.mode = EventMode;
    // A number still being typed ("12e") is no value yet: the event sees that input as
    // it sees a word there. The event inputs do not solve through the form, so they are
    // named here.
    const auto eventInput = [](const InputField& f) {
        return std::find(std::begin(EventInputIndices), std::end(EventInputIndices), f.index) !=
               std::end(EventInputIndices);
    };
    asTheSolveSeesIt([&] { in.typed = Typed; }, eventInput);
    // isHidden() tells whether this label itself was hidden. isVisible() would also be false while
    // the inputs frame is hidden behind a table or the graph, and the event would then be solved
    // as if it had no final speed input.
    in.finalSpeedShown = !Label(FinalSpeedInput)->isHidden();
    // This is the final speed of the solve before; it has to be read here, ahead of the assignment
    // to Event further down.
    in.previousFinal = Event.final;
    in.measuredTime = MeasuredTime;
    in.timeSolved = timeSolved_;
    solution = tcb::SolveEvent(in, currentSettings());
    // An event input holding text that is no number (its own note says so) leaves a
    // case that is not the one typed.
    const bool textNoNumber = std::any_of(std::begin(EventInputIndices), std::end(EventInputIndices), [this](int i) {
        // Any note on an event input counts here as text that is no number. The test therefore
        // stands before the code below, which puts notes of its own on inputs.
        return !bindings().inputNote(i).isEmpty() || bindings().holdsNumberStillBeingTyped(i);
    });
    // The case is held back even where the other inputs would do. With distance 100, time 5 and an
    // initial speed of "abc", two values are still known, but a result would ignore what stands in
    // the third input.
    if (textNoNumber) solution.status = SolveStatus::NotEnoughInputs;
    // An event that formed none of its results (the speeds show as typed) says so of
    // the inputs it took as not given, beside the hint on how many values it needs.
    const EventOutputs& formed = solution.shown;
    bool formedNone = true;
    for (const Quantity* q : {&formed.factor, &formed.distance, &formed.restDistance, &formed.time, &formed.restTime})
        formedNone = formedNone && !q->given();
    if (formedNone && !textNoNumber)
        for (int i : solution.passedOver)
            bindings().noteInput(i, rule::CountsAsNotGiven() + QStringLiteral(": ") + solution.knownsHint);
    // A result the form will not show is no event: neither its formulae, nor the time
    // the hint offers, nor a time written into the input stay on show. The reason goes
    // to the event input being typed.
    if (solution.status == SolveStatus::Solved && refuseImpossibleResults(SolveStatus::Solved) != SolveStatus::Solved) {
        // If the edit box stands elsewhere, for example on a menu cell, the notes stay as
        // refuseImpossibleResults() left them. If it stands on an event input, the notes are
        // cleared first, so the reason appears once, at the value being typed.
        const int edited = editLabelIndex();
        if (std::find(std::begin(EventInputIndices), std::end(EventInputIndices), edited) !=
            std::end(EventInputIndices)) {
            bindings().clearInputNotes();
            bindings().noteInput(edited, Bindings::NoPossibleResult());
        }
        solution.status = SolveStatus::NoSolution;
    }
    // Resetting timeCaption keeps the block below from writing to the time input, so a failed
    // solve leaves its text alone. The measured time goes back to what came in, so a stopwatch
    // time survives an event that cannot be solved yet. The knowns hint is kept, as it says what
    // is still needed.
    if (solution.status != SolveStatus::Solved) {
        solution.shown = {};
        solution.lines = {};
        solution.timeHint.clear();
        solution.offeredTime = 0;
        solution.timeCaption.reset();
        solution.formula = {};
        solution.measuredTime = in.measuredTime;
    }
    const EventSolution& r = solution;
    Event = r.event();
    MeasuredTime = r.measuredTime;
    // timeCaption has three states: not set leaves the time input as it is, an empty text blanks
    // it, and any other text is written. The hold keeps this write from passing for typing, which
    // would clear the measured time and start another solve.
    if (r.timeCaption) {
        // The solve's time stands in the time input with the shown decimals.
        ComputeHold hold;
        // The stored number is read back from the text, so the input holds exactly what it shows:
        // "4.2500" stores 4.25, whatever further digits the solve had.
        bindings().setBound(TimeInput, r.timeCaption->isEmpty() ? Quantity() : Quantity(Val(*r.timeCaption)),
                            *r.timeCaption);
        hold.end();
        // The flag goes back into the next solve as in.timeSolved, which lets it tell a time it
        // wrote itself from one the user gave. It is set after the write, so that nothing the
        // write sets off can reset it.
        timeSolved_ = r.timeWritten;
    }
    Command(StartTimerCommand)->setEnabled(TimerMode);
    Command(StopTimerCommand)->setEnabled(TimerMode);
    LabelA(KnownsNote)->setText(r.knownsHint);
    LabelA(TimeHintNote)->setText(r.timeHint);
    // A time the solve wrote into the time input is greyed: it is no given.
    LabelA(TimeInput)->setEnabled(!timeSolved_);
    Label1(TimeInput)->setEnabled(!timeSolved_);
    for (int i = 1; i <= 3; ++i) {
        LabelF1(i)->setText(r.lines.first[size_t(i - 1)]);
        LabelF2(i)->setText(r.lines.second[size_t(i - 1)]);
    }
    // The time comes from the stopwatch in this mode, so the edit box is put away after the solve.
    if (TimerMode && TextS) TextS->hide();
    // Whatever the inputs gave stands in the outputs, each blank where it formed none.
    return r.status;
}

// ---- Event mode -------------------------------------------------------------------------------

void frmTCB::applyModeView() {
    // Constant speed has one speed and no factor, so the final speed, the factor, the rates and
    // the distance and time from or to rest go out of sight. Hiding the final speed input is more
    // than display: solve() passes its state on as finalSpeedShown, so this method has to run
    // before the recompute that follows a change of mode.
    const bool constant = EventMode == ConstantSpeed;
    LabelA(InitialSpeedInput)->setText(constant ? QStringLiteral("Speed") : QStringLiteral("Initial Speed"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelA(FactorNote), Label(FactorInput), LabelA(FactorInput),
                                                      Label(FinalSpeedInput), Label1(FinalSpeedInput),
                                                      LabelA(FinalSpeedInput), Option4})
        w->setVisible(!constant);
    for (int i : {FactorOut, RatePrimaryOut, RateSecondaryOut, RestDistanceOut, RestTimeOut}) {
        Dataout(i)->setVisible(!constant);
        if (outputCaption_[size_t(i)]) outputCaption_[size_t(i)]->setVisible(!constant);
        // The rates have no copy button, so the lookup gives null for them.
        if (QRadioButton* o = OptionCopy(i)) o->setVisible(!constant);
    }
    Option22(FactorRow)->setVisible(!constant);
    switch (EventMode) {
        case Acceleration:
            LabelA(FactorNote)->setText(QStringLiteral("Acceleration Factor (fa) Not Required"));
            LabelA(FactorInput)->setText(QStringLiteral("Factor (fa)"));
            LabelA(BlankSpeedNote)->setText(QStringLiteral("Blank Initial Speed treated as 0"));
            break;
        case Deceleration:
            LabelA(FactorNote)->setText(QStringLiteral("Deceleration Factor (f) Not Required"));
            LabelA(FactorInput)->setText(QStringLiteral("Factor (f)"));
            LabelA(BlankSpeedNote)->setText(QStringLiteral("Blank Final Speed treated as 0"));
            break;
        default:
            LabelA(FactorNote)->clear();
            LabelA(FactorInput)->clear();
            LabelA(BlankSpeedNote)->clear();
            break;
    }
}

// Starts a new event in the chosen mode; what was typed for the old one is dropped. It is called
// by the buttons and also from layoutViews(), so it sets the button itself, with signals blocked
// so that this does not run the method again.
void frmTCB::Option1_Click(int index) {
    if (index < 1 || index > 3) return;
    TimerMode = false;
    // The five inputs are blanked under one hold; otherwise each blanked input could solve a
    // half-emptied event, still in the old mode.
    ComputeHold hold;
    for (int i : {FactorInput, DistanceInput, TimeInput, InitialSpeedInput, FinalSpeedInput})
        bindings().setBound(i, Quantity());
    Event = {};
    hold.end();
    MeasuredTime = 0;
    timeSolved_ = false;
    EventMode = index;
    if (QRadioButton* o = Option1(index)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    {
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
    }
    applyModeView();
    recompute();
    // The factor input is hidden at constant speed, so editing starts at the distance there.
    Label_Click(EventMode == ConstantSpeed ? DistanceInput : FactorInput);
}

// ---- Life cycle -------------------------------------------------------------------------------

void frmTCB::autoLoadCase() {
    // A case handed over by the following-manoeuvre window comes before the last
    // case and is read once: the flag is cleared here.
    handoverFlags().TdcafToTcb = false;
    Form::autoLoadCase();
}

void frmTCB::Form_Load() {
    // The defaults apply when the window opens without a case. With one, the mode read from the
    // file has to stand, as its inputs were saved for that mode.
    if (openingCase().isEmpty()) {
        EventMode = Deceleration;
        RangeColumn = 1;
    }
    applyModeView();
    if (QRadioButton* o = Option2(RangeColumn)) o->setChecked(true);
    // This has to follow applyModeView(), which writes a text for the mode into the same label.
    // The general wording stays until the mode view is applied again, for example by a click on a
    // mode.
    LabelA(BlankSpeedNote)->setText(QStringLiteral("Blank Speed may be treated as 0"));
    refresh();
}

void frmTCB::Form_Resize() {
    ClearCopySelection();
    // The return comes before anything is hidden or solved, so while events are suppressed the
    // window stays on its present page.
    if (sessionFlags().SuppressEvents) return;
    Picture1->hide();
    readout_->hide();
    CommandTA_Click(ReturnPage);
    // A re-display shows the event as last solved in the inputs given; an empty one
    // takes no part, nor does one typed below 0, which the solve counts as missing:
    // it stands as typed, and what the event makes of it is a result.
    const std::pair<Quantity*, double*> shown[] = {{&Typed.distance, &Event.distance},
                                                   {&Typed.time, &Event.time},
                                                   {&Typed.initial, &Event.initial},
                                                   {&Typed.final, &Event.final}};
    // Three cases: a blank distance sets Event.distance to 0, so a distance solved earlier does
    // not linger there; a typed 100 takes over the event's value with all its digits before the
    // units are redrawn; a typed -5 keeps standing as -5. The factor is not in the list because it
    // is kept as typed and not converted.
    for (const auto& [typed, solved] : shown) {
        if (typed->blank())
            *solved = 0;
        else if (typed->or0() >= 0)
            *typed = *solved;
    }
    bindings().showInputsInUnits();
    recompute();
    if (TextS) TextS->hide();
    endRedisplay(EventMode == ConstantSpeed && Option1(ConstantSpeed)->isChecked() ? DistanceInput : FactorInput);
}

// ---- Commands ---------------------------------------------------------------------------------

void frmTCB::startTimer() {
    // A monotonic clock does not jump when the system time is set, so the difference taken in
    // stopTimer() is the time that really passed.
    TimerStart = currentClock()->monotonicSeconds();
    timerStarted_ = true;
    // Stop is enabled and given the focus before Start is disabled. Qt gives no focus to a
    // disabled widget and takes it from one being disabled, so in this order the keyboard stays on
    // the button needed next.
    Command(StopTimerCommand)->setEnabled(true);
    Command(StopTimerCommand)->setFocus();
    Command(StartTimerCommand)->setEnabled(false);
    TimerRunning = true;
}

void frmTCB::stopTimer() {
    // Without a start in this window there is nothing to measure.
    if (!timerStarted_) return;
    // Two values come from one measurement: MeasuredTime keeps every digit for the solve, and the
    // input gets the rounded text and the number read from it. At four decimals, 2.345678 s shows
    // and is stored in the input as 2.3457, while solve() still passes 2.345678 along.
    double t = currentClock()->monotonicSeconds() - TimerStart;
    MeasuredTime = t;
    double shown = t;
    const QString text = FormatDecimals(shown, currentSettings()).trimmed();
    // Without the hold, writing the time could pass for typing, and inputChanged() would set the
    // MeasuredTime stored above back to 0.
    ComputeHold hold;
    bindings().setBound(TimeInput, Val(text), text);
    hold.end();
    timeSolved_ = false;
    Command(StopTimerCommand)->setEnabled(false);
    Command(StartTimerCommand)->setEnabled(true);
    Command(StartTimerCommand)->setFocus();
    recompute();
    // With TimerRunning off and TimerMode still on, the next right click starts a new measurement.
    TimerRunning = false;
}

// Carries out the commands of the main page and the menu. Those this window handles in its own way
// have a case; the others, such as AutoFill, Clear Table, Open and Save, fall through to the
// shared handling in the default branch.
void frmTCB::Command_Click(int index) {
    if (TextS) TextS->hide();
    // The test goes by number, so commands placed after Stop Timer close the formulae box. The
    // formulae command is left out because it switches the box itself and has to find it as it
    // was.
    if (index > StopTimerCommand && index != FormulaeCommand) FrameF->hide();
    switch (index) {
        case MenuCommand: {
            // The stopwatch is disarmed and the event solved again first, so the menu opens on the
            // event as its inputs now give it.
            TimerMode = false;
            recompute();
            Command(FdCommand)->setEnabled(EventMode == Acceleration || EventMode == Deceleration);
            // A quantity can be the report's result if its input is empty. With distance and time
            // typed, the factor and the two speeds are offered.
            for (int k = 1; k <= 5; ++k) Option3(k)->setVisible(Label(GroupInput[size_t(k)])->isBlank());
            if (QRadioButton* o = Option22(FactorRow)) o->setChecked(true);
            Option22_Click(FactorRow);
            if (QRadioButton* o = Option5(FirstSolveChoice)) o->setChecked(true);
            Option5_Click(FirstSolveChoice);
            // This has to come after Option22_Click(), which calls showMainFrames() and so
            // switches the menu button back on.
            Command(MenuCommand)->setEnabled(false);
            FrameF->hide();
            Frame(AveragesFrame)->hide();
            Frame(TablesFrame)->hide();
            Frame(MenuFrame)->show();
            Label_Click(FirstCell);
            break;
        }
        case TimerCommand:
            // TimerMode goes on before the time is blanked: inputChanged() does not solve while it
            // is on, so the event is not solved without its time in between.
            TimerMode = true;
            bindings().setBound(TimeInput, Quantity());
            Event.time = 0;
            MeasuredTime = 0;
            Command(StartTimerCommand)->setEnabled(true);
            Command(StopTimerCommand)->setEnabled(true);
            Command(StartTimerCommand)->setFocus();
            break;
        case StartTimerCommand:
            startTimer();
            break;
        case StopTimerCommand:
            stopTimer();
            break;
        case ViewTableCommand:
            // Hides the frames up to the averages before the arrays page takes their place. The
            // array file is written at each opening of the page, so it follows the rows as they
            // are then.
            for (int f = ModeFrame; f <= AveragesFrame; ++f) Frame(f)->hide();
            ShowArraysPage();
            WriteArrayFile();
            break;
        case AddToTableCommand:
            AddToDataTable();
            break;
        case AveragesCommand:
            FrameF->hide();
            Frame(TablesFrame)->hide();
            Frame(MenuFrame)->hide();
            // isHidden() read before the call is the new visibility, so each click switches the
            // frame over. The averages are worked out when it comes on show, not when it goes.
            Frame(AveragesFrame)->setVisible(Frame(AveragesFrame)->isHidden());
            if (Frame(AveragesFrame)->isVisible()) ShowDataAverages();
            break;
        case GraphicsCommand:
            hideAllFrames();
            DrawEventGraph();
            break;
        case CancelMenuCommand:
            // Bringing the main frames back also switches the menu button on again.
            showMainFrames();
            Frame(MenuFrame)->hide();
            Label_Click(Label(FactorInput)->isHidden() ? DistanceInput : FactorInput);
            break;
        case IterationCommand:
            FrameF->hide();
            Frame(AveragesFrame)->hide();
            Frame(MenuFrame)->hide();
            // The uncertainty report and the iteration tables share one page, so the mark that the
            // report is showing is taken off before the tables run.
            tables->fdShown = false;
            tables->runIterationTables();
            break;
        case FormulaeCommand:
            Frame(AveragesFrame)->hide();
            Frame(TablesFrame)->hide();
            Frame(MenuFrame)->hide();
            FrameF->setVisible(FrameF->isHidden());
            break;
        // The menu, iteration and formulae commands are also in SharedCommands, but a click on
        // them is caught by a case above and does not get here.
        default:
            RunTableCommand(*this, *tables, FrameF, SharedCommands, index);
            break;
    }
}

void frmTCB::mousePressEvent(QMouseEvent* e) {
    // The right button starts and stops the armed stopwatch.
    if (e->button() == Qt::RightButton && TimerMode) {
        if (TimerRunning)
            stopTimer();
        else
            startTimer();
        return;
    }
    Form::mousePressEvent(e);
}

// ---- Menu rules -------------------------------------------------------------------------------

void frmTCB::Option22_Click(int k) {
    // Sets the menu up for iteration quantity k. It first shows all heads, cells and choices,
    // because the quantity chosen before may have hidden some, and then hides what k does not use.
    if (k < 1 || k > 5) return;
    // The quantity is kept both in the table workflow and in IterationQuantity, from which
    // buildPage and the output files take it; the two must agree.
    tables->cycleIteration = k;
    IterationQuantity = k;
    for (int i = FirstSolveChoice; i <= SolveChoices; ++i) Option5(i)->show();
    for (int h = MinimumHead; h <= IntervalHead; ++h) Label1(h)->show();
    for (int n = FirstCell; n <= LastCell; ++n) {
        Label(n)->show();
        Label(n)->setAutoFillBackground(false);
    }
    showMainFrames();
    Frame(MenuFrame)->show();
    struct Texts {
        const char* heading;
        const char* captions[3];
        const char* tips[3];
    };
    static const Texts factor{
        "Solve for:",
        {"Initial Speed  [K: D and S2]", "Final Speed  [K: D and S1]", "Dist + Time  [K: S1 and S2]"},
        {"Caution - Distance and Final Speed held Constant", "Caution - Distance and Initial Speed held Constant",
         "Caution - Initial and Final Speed held Constant"}};
    static const Texts distance{"Solve Using:",
                                {"As Variable", "As Interval", ""},
                                {"Caution - Distance as Variable", "Caution - Distance as Interval", ""}};
    // A null `t` hides the three choices, as for the time and the speeds. An empty caption hides a
    // single one: the distance has two captions, so its third choice goes.
    const auto texts = [this](const char* heading, const Texts* t) {
        Label1(SolveForHead)->setText(QString::fromLatin1(heading));
        for (int i = FirstSolveChoice; i <= SolveChoices; ++i) {
            const bool shown = t && *t->captions[i - 1];
            Option5(i)->setVisible(shown);
            Option5(i)->setText(t ? QString::fromLatin1(t->captions[i - 1]) : QString());
            Option5(i)->setToolTip(t ? QString::fromLatin1(t->tips[i - 1]) : QString());
        }
    };
    switch (k) {
        case FactorRow:
            texts(factor.heading, &factor);
            Label_Click(GroupCell(FactorRow));
            break;
        case DistanceRow:
            texts(distance.heading, &distance);
            // SolveFor carries over from the quantity chosen before. If choice 2 was picked for
            // the factor, the distance opens as an interval, with its minimum and maximum out of
            // sight and the edit box on the interval cell.
            if (SolveFor == 2) {
                Label1(MinimumHead)->hide();
                Label1(MaximumHead)->hide();
                Label(GroupCell(DistanceRow))->hide();
                Label(GroupCell(DistanceRow) + 1)->hide();
                Label_Click(GroupCell(DistanceRow) + 2);
            } else {
                Label_Click(GroupCell(DistanceRow));
            }
            break;
        case TimeRow:
            texts("As Interval", nullptr);
            Label1(MinimumHead)->hide();
            Label1(MaximumHead)->hide();
            // The time runs by its interval, so its minimum and maximum cells stay on show but are
            // shaded, and editing starts at the interval cell.
            Label(GroupCell(TimeRow))->setAutoFillBackground(true);
            Label(GroupCell(TimeRow) + 1)->setAutoFillBackground(true);
            Label_Click(GroupCell(TimeRow) + 2);
            break;
        default:
            texts("Solve Using:", nullptr);
            Label_Click(GroupCell(k));
            break;
    }
}

void frmTCB::Option5_Click(int k) {
    if (k < 1 || k > 3) return;
    SolveFor = k;
    if (QRadioButton* o = Option5(k)) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    // Choice 2 means "As Interval" for the distance and "Final Speed" for the factor, so the
    // quantity has to be tested as well. Without that test, solving the factor table for the final
    // speed would take the distance cells off the menu.
    const bool asInterval = k == 2 && IterationQuantity == 2;
    Label(GroupCell(DistanceRow))->setVisible(!asInterval);
    Label(GroupCell(DistanceRow) + 1)->setVisible(!asInterval);
    if (asInterval && editLabelIndex() == 19) Label_Click(GroupCell(DistanceRow) + 2);
    if (!asInterval && editLabelIndex() == 21) Label_Click(GroupCell(DistanceRow));
}

void frmTCB::showFiniteDifference(TablePanel& P) {
    ArraysFrame->hide();
    // The checked button has the last word over the stored choice, so the report follows what the
    // menu shows.
    for (int k = 1; k <= 5; ++k)
        if (Option3(k) && Option3(k)->isChecked()) FdResultVariable = k;
    const OmniFdGrid g =
        BuildOmniFdGrid(EventMode, Event, Typed, Menu, shownTexts(), FdResultVariable, currentSettings());
    P.clearTable();
    QStringList headings;
    for (int col = 1; col <= OmniTableColumns; ++col) headings << g.cell[size_t(col)][0];
    P.setHeadings(headings);
    // The grid counts its columns from 1 and the panel from 0, while the rows agree because row 0
    // of the grid went into the headings: cell[3][4] lands in row 4, column 2 of the panel. The
    // bold cells set next are already in panel columns, so 7 there is column 8 of the grid.
    for (int col = 1; col <= OmniTableColumns; ++col)
        for (int row = 1; row <= 15; ++row) P.setCell(row, col - 1, g.cell[size_t(col)][size_t(row)]);
    P.setCellBold(14, 7, true);
    P.setCellBold(15, 7, true);
    // The report has seven summary texts, so TableSummaryPlaces must not be more than 7.
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(g.summary[size_t(i)]);
    P.showSinglePage();
}

// ---- Copying a result ---------------------------------------------------------------------

void frmTCB::OptionCopy_Click(int index) {
    // The old highlights go first, so the mark is left on the output copied last.
    for (int i : CopyOutputs) ClearCopyHighlight(Dataout(i));
    CopyOutputToClipboard(Dataout(index));
}

// Runs when an input is typed into and when the window is displayed again, since the outputs may
// then no longer show what was copied. The signals are blocked so that clearing the buttons sets
// off no handler.
void frmTCB::ClearCopySelection() {
    for (int i : CopyOutputs) {
        if (QRadioButton* o = OptionCopy(i)) {
            const QSignalBlocker block(o);
            o->setChecked(false);
        }
        ClearCopyHighlight(Dataout(i));
    }
}

// ---- Keys -------------------------------------------------------------------------------------

bool frmTCB::Form_KeyDown(int keyCode, int shift) {
    // Each press of Control switches CursorHold between 0 and 1 (1 - 0 = 1, 1 - 1 = 0). Returning
    // false leaves the key unclaimed.
    if (keyCode == key::Control) {
        CursorHold = 1 - CursorHold;
        return false;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

bool frmTCB::Form_KeyPress(int ascii) {
    // With the picture on show, a key that stands for one of its buttons acts as a press of that
    // button and is claimed. A result of 0 means no button, or no picture, and the character goes
    // on to its normal use.
    const int button = Picture1->isVisible() ? PictureKeyButton(ascii) : 0;
    if (button) Picture1_MouseDown(button, 1, 1, 1);
    return button != 0;
}

// ---- Views ------------------------------------------------------------------------------------

std::vector<FormView> frmTCB::layoutViews() {
    // Each view starts from refresh(), and withCase also chooses the mode anew, which blanks the
    // inputs. A view therefore does not depend on which one was shown before it.
    const auto start = [this] {
        refresh();
        FrameF->hide();
    };
    const auto withCase = [this, start] {
        start();
        Option1_Click(Acceleration);
        enterInput(DistanceInput, QStringLiteral("100"));
        enterInput(TimeInput, QStringLiteral("5"));
        enterInput(InitialSpeedInput, QStringLiteral("10"));
        Label_Click(FactorInput);
    };
    std::vector<FormView> views{
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("constant speed"), [this, start] { start(), Option1_Click(ConstantSpeed); }},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(FormulaeCommand); }},
        {QStringLiteral("averages"),
         [this, withCase] { withCase(), Command_Click(AddToTableCommand), Command_Click(AveragesCommand); }},
        {QStringLiteral("data table"),
         [this, withCase] { withCase(), Command_Click(AddToTableCommand), Command_Click(ViewTableCommand); }},
        {QStringLiteral("graph"), [this, withCase] { withCase(), Command_Click(GraphicsCommand); }},
    };
    EventTableViews t;
    t.withCase = withCase;
    t.chooseRow = [this](int row) {
        Option22(row)->setChecked(true);
        Option22_Click(row);
    };
    t.timeIntervalCell = 24;
    for (FormView& v : EventMenuViews(MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); }), t))
        views.push_back(std::move(v));
    return views;
}

// ---- Case file --------------------------------------------------------------------------------

OmniCase frmTCB::currentCase() const {
    OmniCase c;
    for (int i = 1; i <= 3; ++i) c.selected[size_t(i)] = Option1(i)->isChecked();
    c.mode = EventMode;
    // A given input is saved as the event solved it; a factor, distance or time below
    // 0, which the solve counts as missing, as it was typed: the file holds what the
    // input shows, and the case reopens with the same text and the same event.
    const auto solved = [](const Quantity& typed, double value) {
        // A blank input stays blank even if the event solved a value for it, so a result is not
        // saved as something given. A typed distance of 100 is saved with the event's value, and a
        // typed -5 is saved as -5.
        if (typed.given() && typed.or0() < 0) return typed;
        return typed.given() ? Quantity(value) : Quantity();
    };
    c.event = {solved(Typed.factor, Event.factor), solved(Typed.distance, Event.distance),
               solved(Typed.time, Event.time), solved(Typed.initial, Event.initial), solved(Typed.final, Event.final)};
    // Spare is passed on as readCase() received it, so a value the file brought along is not lost
    // when the case is saved.
    c.spare = Spare;
    c.menu = Menu;
    c.rows = DataTable;
    return c;
}

void frmTCB::resetCase() { TimerMode = false; }

void frmTCB::readCase(CaseReader& reader) {
    // The case starts as a copy of the present one, so anything the reader does not fill keeps its
    // present value. If reading fails, the copy is dropped and the window is left as it was.
    OmniCase oc = currentCase();
    if (!ReadTcbFile(reader, oc)) return;
    for (int i = 1; i <= 3; ++i) {
        // The buttons are set with signals blocked, because Option1_Click() would blank the inputs
        // and solve in the middle of loading.
        const QSignalBlocker block(Option1(i));
        Option1(i)->setChecked(oc.selected[size_t(i)]);
    }
    EventMode = oc.mode;
    applyModeView();
    // A stopwatch time belongs to the event before; left standing, it would go into the first
    // solve of the loaded one.
    MeasuredTime = 0;
    const Settings& s = currentSettings();
    // The event inputs keep every digit of the file's values and show them in the
    // configured decimals, as every value in an input (the time with its fixed
    // decimals); so do the menu's cells.
    const EventCase& e = oc.event;
    Event = {e.factor.or0(), e.distance.or0(), e.time.or0(), e.initial.or0(), e.final.or0()};
    const std::pair<int, const Quantity*> inputs[] = {{FactorInput, &e.factor},
                                                      {DistanceInput, &e.distance},
                                                      {InitialSpeedInput, &e.initial},
                                                      {FinalSpeedInput, &e.final}};
    for (const auto& [i, q] : inputs) bindings().setBound(i, *q);
    double t = e.time.or0();
    // The time gets its text here, unlike the other inputs. A case without a time gets an empty
    // text, not a formatted 0, which would look like a given time.
    bindings().setBound(TimeInput, e.time, e.time.given() ? FormatDecimals(t, s) : QString());
    // At constant speed the window writes only the time into its input: a time beside
    // a distance and a speed is the one it solved (or one the speed was solved from),
    // and is solved again from them, so the speed stands as saved or handed over.
    timeSolved_ = EventMode == ConstantSpeed && e.distance.given() && e.time.given() && e.initial.given();
    Spare = oc.spare;
    Menu = oc.menu;
    // MenuField() may give null for a number with no field behind it, and such a number is passed
    // over.
    for (int i = RangePercent; i <= LastCell; ++i)
        if (const Quantity* q = MenuField(Menu, i)) bindings().setBound(i, *q);
    DataTable = oc.rows;
    // The averages are worked out from DataTable, so this has to follow the new rows.
    ShowDataAverages();
}

// readCase() fills the inputs but does not ask for a solve; the loaded case is brought on show
// here, once all its parts are in place.
void frmTCB::caseLoaded() { refresh(); }

void frmTCB::writeCase(CaseWriter& writer) { WriteTcbFile(writer, currentCase()); }

ModuleInfo frmTCB::moduleInfo() {
    ModuleInfo m;
    m.tag = QString::fromLatin1(ModuleTag);
    m.extensions = {QStringLiteral("tcb")};
    m.title = QStringLiteral("Time Distance - Omni");
    m.formName = QStringLiteral("frmTCB");
    m.menu = {QStringLiteral("mnuTCB1"), QStringLiteral("Time - Distance - Omni"), QStringLiteral("mnuMOTime"),
              QStringLiteral("Time - Distance - Omni (%1)")};
    m.openFilters = {QStringLiteral("Time/Distance OMNI (*.tcb) files")};
    m.dialogTitle = QStringLiteral("Time - Distance - TCB File");
    m.dialogFilter = QStringLiteral("Time - Distance - TCB (*.tcb) files|*.tcb");
    m.helpPdf = QStringLiteral("motcb.pdf");
    m.helpAnchor = QStringLiteral("#Module8");
    // An open window takes a handed-over case as its load would, once.
    m.receive = [](QObject* window, const CaseOpening& opening) {
        // The window arrives as a plain QObject, and one of another type is left alone. The
        // handover flag is cleared even if no file name came with the opening, so the same case is
        // not offered a second time.
        auto* w = qobject_cast<frmTCB*>(window);
        if (!w) return;
        handoverFlags().TdcafToTcb = false;
        if (!opening.fileName.isEmpty()) w->loadCase(opening.fileName);
        w->raise();
    };
    return m;
}

}  // namespace molvane::tcb

#include "moc_omni_window.cpp"
