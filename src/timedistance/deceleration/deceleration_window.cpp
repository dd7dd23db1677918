/*
 * Builds and runs the window that solves a braking event from a surface factor, grades, braking
 * and motion inputs, and shows it as outputs, formulae, swerve panels, tables and graphs. build()
 * makes the controls and ties their indices to fields of Case and Result; describeTables() then
 * hands the table workflow callbacks that read the same state. A changed input passes through
 * inputChanged() and then solve(), which rewrites Result and ends in showDisplay(). Commands, menu
 * rows and replay buttons switch frames and store choices in data, which the tables read together
 * with Case and Result. Settings are fetched where they are used, so a change of units needs a
 * recompute and not a conversion of old results.
 */
#include "timedistance/deceleration/deceleration_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "timedistance/common/fd_table_page.h"
#include "timedistance/common/menu_cells.h"
#include "timedistance/common/replay_graph.h"
#include "timedistance/common/solve_choices.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/deceleration/deceleration_file.h"
#include "timedistance/deceleration/deceleration_tables.h"

namespace molvane::tdd {

// The commands that do here what they do in every time-distance window: menu, Clear
// Table, AutoFill, Iteration, FD, Open, Save, Formulae*, Cancel.
constexpr TableMenuCommands SharedCommands{MenuCommand, ClearTableCommand, AutoFillCommand, IterationCommand, FdCommand,
                                           OpenCommand, SaveCommand,       FormulaeCommand, CancelMenuCommand};

// The order matters: build() creates the frames that keepFlowedWidthOf() is given, and sets Tables
// and Check1, which describeTables() copies into its description as plain pointers. Described
// earlier, the tables would hold pointers not yet set.
frmTDDec::frmTDDec(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time Distance Deceleration*"));
    ApplyModuleInfo(*this, moduleInfo());
    data.ActiveGraph = ReplayPicture;
    build();
    // The swerve panels come with a lateral distance typed: the column they flow into
    // keeps their width from the start, so their wide captions widen no page.
    flowPanelsIntoRoom();
    keepFlowedWidthOf({Frame(LateralFrame), Frame(SwerveNoReturnFrame), Frame(SwerveReturnFrame)});
    describeTables();
}

frmTDDec::~frmTDDec() = default;

// Makes the controls once, group by group, and leaves the optional panels hidden. Much of it
// relies on consecutive indices: a loop fills a run of ids, and other methods later walk the same
// run, so a new control has to keep these runs unbroken.
void frmTDDec::build() {
    const auto [root, left, right] = TwoColumns(this);

    // Inputs.
    GridBuilder in(Frame.add(InputsFrame, new QGroupBox(QStringLiteral("Time Distance - Deceleration"), this)));
    Label4 = in.text(QStringLiteral("Inputs:  (2 of 4)"));
    Label57 = in.text(QStringLiteral("Surface"));
    // The binding table: each input, cell and output with its field, unit and format;
    // the control indices are written here and nowhere else.
    const struct {
        int i;
        Quantity* field;
        const char* caption;
        InputUnit unit;
        const char* unitText = nullptr;  // the unit label's own text
        QLabel** unitLabel = nullptr;    // the unit label, kept for re-captioning
        const char* name = nullptr;      // the input's name where its caption is shared
    } rows[] = {
        {MuInput, &Case.mu, "Mu ", InputUnit::Factor},
        // The two grades are told apart by their heads: the test surface and the scene.
        {TestGradeInput, &Case.testGrade, "Grade", InputUnit::None, "      Test", &Label58, "Test Grade"},
        {SceneGradeInput, &Case.sceneGrade, "Grade", InputUnit::None, "Scene", &Label59, "Scene Grade"},
        {BrakingInput, &Case.braking, "Braking", InputUnit::None, "%"},
        {DistanceInput, &Case.distance, "Distance", InputUnit::Length, nullptr, &Label52},
        {TimeInput, &Case.time, "Time", InputUnit::None, "seconds"},
        {SpeedInitialInput, &Case.speedInitial, "Speed (Initial) ", InputUnit::Speed, nullptr, &Label54},
        {SpeedFinalInput, &Case.speedFinal, "Speed (Final)", InputUnit::Speed, nullptr, &Label55},
        {LateralInput, &Case.lateral, "Lateral Distance", InputUnit::Length, nullptr, &Label56},
    };
    // The caption label of input i is filed in LabelZ at InputCaptions + i. DragFactorCaptions()
    // finds it there when the wording changes between factor and rate.
    for (const auto& r : rows) {
        InputField f(r.i, r.unit, r.field);
        if (r.i == BrakingInput) f.meaning.zeroShowsAs = 100;  // a braking of 0 is full braking
        const InputRow row = bindings().addInput(in, f, QString::fromLatin1(r.caption));
        LabelZ.add(InputCaptions + r.i, row.caption);
        // A row without a unit text of its own keeps the label that addInput made for its unit.
        // The pointer kept through unitLabel is to that same label, not to a copy.
        if (r.unitText) row.unit->setText(QString::fromLatin1(r.unitText));
        if (r.unitLabel) *r.unitLabel = row.unit;
        if (r.name) bindings().nameInput(r.i, QString::fromLatin1(r.name));
    }
    // Slow-motion choices, percentages and the reaction-time cells keep what is typed;
    // the menu cells by row: factor, distance, time, initial and final speed.
    const InputField::Kind kept = InputField::Kind::Kept;
    // These fields are bound by index before their labels exist: the replay, percentage and
    // reaction-time labels are made further down, in the menu and slow-motion panels. The index is
    // the only link, so both places must use the same one.
    std::vector<InputField> fields{{ReplayTimeInput, InputUnit::None, &data.replayTime, kept},
                                   {ReplayDistanceInput, InputUnit::Length, &data.replayDistance, kept},
                                   {SlowMotionInput, InputUnit::None, &data.slowMotion, kept},
                                   {RangePercentInput, InputUnit::None, &Case.rangePercent, kept},
                                   {IntervalPercentInput, InputUnit::None, &Case.intervalPercent, kept},
                                   {PrtMinimumInput, InputUnit::None, &Case.prtMinimum, kept},
                                   {PrtMaximumInput, InputUnit::None, &Case.prtMaximum, kept},
                                   {PrtNominalInput, InputUnit::None, &Case.prtNominal, kept}};
    AppendMenuCellFields(fields, Case.cells, MuRow, SpeedFinalRow, CellsFrom(RowCell), EventMenuRowUnit);
    bindings().addInputFields(fields);
    Label89 = in.text({});
    Label89->setWordWrap(true);
    setNoteLine(Label89);  // the count line also says which input keeps the case from solving
    Label90.add(SpeedOrderNote, in.text({}));
    Option4 = new QRadioButton(QStringLiteral("Optional Input Data"));
    // Qt refuses to uncheck the checked button of an auto-exclusive group, and a lone radio button
    // is such a group. With this off, the option can be switched off again by a second click.
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, MuInput);
    left->addWidget(Frame(InputsFrame));

    // Outputs.
    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    // Captions, results and formats are parallel lists counted from 1, with a dummy at 0, so that
    // entry i belongs to Dataout(i). An output added or moved must change in the index names, in
    // titles and in outputs together.
    const char* titles[Outputs + 1] = {"",
                                       "Mu (Surface):",
                                       "Grade (Test):",
                                       "f (Level):",
                                       "Grade (Scene):",
                                       "Braking (%):",
                                       "f (Drag):",
                                       "Rate:",
                                       "Rate:",
                                       "Distance (Event):",
                                       "Distance (Stop):",
                                       "Time (Event):",
                                       "Time (Stop):",
                                       "Speed (Initial):",
                                       "Speed (Initial):",
                                       "Speed (Final):",
                                       "Speed (Final):"};
    // One result may feed several outputs: the drag factor is shown as a plain number and as two
    // rates, and each speed in two units. Only the format differs, so these lines cannot disagree
    // about the value behind them.
    const struct {
        const Quantity* result;
        ShowFormat format;
    } outputs[Outputs + 1] = {{nullptr, nullptr},
                              {&Result.mu, shows::Number},
                              {&Result.testGrade, shows::Number},
                              {&Result.levelFactor, shows::Number},
                              {&Result.sceneGrade, shows::Number},
                              {&Result.braking, shows::Number},
                              {&Result.dragFactor, shows::Number},
                              {&Result.dragFactor, shows::AccelPrimary},
                              {&Result.dragFactor, shows::AccelSecondary},
                              {&Result.distance, shows::Length},
                              {&Result.stopDistance, shows::Length},
                              {&Result.time, shows::Seconds},
                              {&Result.stopTime, shows::Seconds},
                              {&Result.speedInitial, shows::SpeedPrimary},
                              {&Result.speedInitial, shows::SpeedSecondary},
                              {&Result.speedFinal, shows::SpeedPrimary},
                              {&Result.speedFinal, shows::SpeedSecondary}};
    for (int i = MuOut; i <= Outputs; ++i) {
        // addOutput fills one grid row and moves the builder on, so the caption just made sits in
        // column 0 of row out.row() - 1. The look-up must follow at once: a row added in between,
        // such as the Copy button's, would make it find the wrong widget.
        bindings().addOutput(out, Dataout, i, outputs[i].result, outputs[i].format, QString::fromLatin1(titles[i]));
        // The caption beside Dataout(i) is Labelo(i).
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) Labelo.add(i, caption);
        if (i == InitialPrimaryOut || i == FinalPrimaryOut) {
            auto* copy = OptionCopy.add(i, new QRadioButton(QStringLiteral("Copy")));
            // The Copy buttons must not be auto-exclusive, because ClearCopySelection() unchecks
            // them from code and Qt ignores setChecked(false) on the checked button of an
            // exclusive group.
            copy->setAutoExclusive(false);
            out.span(copy);
        }
    }
    // Factors, stops, times and the initial speed are sizes. The grades may be below 0,
    // and so may the final speed and the event distance: a distance or time past the
    // stop carries the uniform deceleration on, and the sign says so.
    bindings().declareMagnitudes(
        Dataout, {MuOut, BrakingOut, DragFactorOut, RatePrimaryOut, RateSecondaryOut, StopDistanceOut, TimeOut,
                  StopTimeOut, InitialPrimaryOut, InitialSecondaryOut});
    OptionCopy.onClick([this](int i) { OptionCopy_Click(i); });
    left->addWidget(Frame(OutputFrame));

    // Swerve panels.
    GridBuilder lat(Frame.add(LateralFrame, new QGroupBox(this)));
    bindings().addOutput(lat, Labela, MaxLateralSwerveOut, &Result.maxLateralSwerve, shows::Length,
                         QStringLiteral("Maximum Lateral Distance (Swerve Only):"));
    bindings().addOutput(lat, Labela, MaxLateralLaneChangeOut, &Result.maxLateralLaneChange, shows::Length,
                         QStringLiteral("Maximum Lateral Distance (Lane Change):"));
    // The titles are shared by both swerve panels and counted from 1. "Distance(X):" and "Time:"
    // occur twice, which is why the subheads put in before rows 3 and 7 are needed to tell the arc
    // from the critical turnaway.
    const char* swerveTitles[SwerveRows + 1] = {
        "",      "Distance(X):", "Hypotenuse:", "Angle:", "Radius:", "Distance:",
        "Time:", "Distance(X):", "Time:",       "Speed:", "Speed:"};
    GridBuilder snr(Frame.add(SwerveNoReturnFrame, new QGroupBox(QStringLiteral("Swerve - No Return"), this)));
    GridBuilder sar(Frame.add(SwerveReturnFrame, new QGroupBox(QStringLiteral("Swerve and Return"), this)));
    // This loop makes only the captions and labels; their results are bound in a second loop
    // below. Both use SwerveOutputs + i and SwerveReturnOutputs + i, so the two index runs must
    // each have room for SwerveRows entries without overlapping.
    for (int i = 1; i <= SwerveRows; ++i) {
        if (i == 3) {
            snr.text(QStringLiteral("Arc"));
            sar.text(QStringLiteral("Combined Arcs"));
        }
        if (i == 7) {
            snr.text(QStringLiteral("Critical Turnaway"));
            sar.text(QStringLiteral("Critical Turnaway"));
        }
        snr.output(Labela, SwerveOutputs + i, QString::fromLatin1(swerveTitles[i]));
        sar.output(Labela, SwerveReturnOutputs + i, QString::fromLatin1(swerveTitles[i]));
    }
    // The swerve and the swerve and return, row by row.
    const DecelerationResult& R = Result;
    // This table counts from 0 while the labels count from 1, hence the i - 1 below: label row 4,
    // "Radius:", takes entry 3. That entry names swerveRadius twice, since both manoeuvres share
    // one radius. The last two rows show a single speed in two units.
    const struct {
        const Quantity *swerve, *swerveReturn;
        ShowFormat format;
    } swerveRows[SwerveRows] = {{&R.swerveDistance, &R.swerveReturnDistance, shows::Length},
                                {&R.swerveChord, &R.swerveReturnChord, shows::Length},
                                {&R.swerveAngle, &R.swerveReturnAngle, shows::Degrees},
                                {&R.swerveRadius, &R.swerveRadius, shows::Length},
                                {&R.swerveArcLength, &R.swerveReturnArcLength, shows::Length},
                                {&R.swerveArcTime, &R.swerveReturnArcTime, shows::Seconds},
                                {&R.turnawayDistance, &R.turnawayReturnDistance, shows::Length},
                                {&R.turnawayStopTime, &R.turnawayReturnStopTime, shows::Seconds},
                                {&R.turnawaySpeed, &R.turnawayReturnSpeed, shows::SpeedPrimary},
                                {&R.turnawaySpeed, &R.turnawayReturnSpeed, shows::SpeedSecondary}};
    for (int i = 1; i <= SwerveRows; ++i) {
        bindings().bindOutput(Labela, SwerveOutputs + i, swerveRows[i - 1].swerve, swerveRows[i - 1].format);
        bindings().bindOutput(Labela, SwerveReturnOutputs + i, swerveRows[i - 1].swerveReturn,
                              swerveRows[i - 1].format);
    }
    // The panels start hidden and appear when a solve yields a swerve, through showDisplay() or
    // ShowInputFrames().
    for (int f : SwerveFrames) {
        right->addWidget(Frame(f));
        Frame(f)->hide();
    }

    // Commands.
    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QStringLiteral("Tables and Graphics/Animation"), this)));
    cmd.button(Command, AnimationCommand, QStringLiteral("Animation"));
    cmd.button(Command, MenuCommand, QStringLiteral("Iteration / Finite Difference Analysis Menu"));
    cmd.button(Command, GraphicsCommand, QStringLiteral("Graphics"));
    cmd.button(Command, HelpCommand, QStringLiteral("Formulae"));
    cmd.button(Command, FormulaeCommand, QStringLiteral("Formulae*"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .TDD File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .TDD File"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandFrame));

    // Iteration / FD menu.
    GridBuilder menu(Frame.add(MenuFrame, new QGroupBox(QStringLiteral("Iteration/FD Menu"), this)));
    menu.input(Label, RangePercentInput, QStringLiteral("Range (+/-)"), QStringLiteral("%"));
    menu.input(Label, IntervalPercentInput, QStringLiteral("Interval"), QStringLiteral("%"));
    Label(RangePercentInput)->setCaption(QStringLiteral("1-100"));
    Label(IntervalPercentInput)->setCaption(QStringLiteral("1-200"));
    const char* rowNames[] = {"", "Mu", "Distance", "Time", "Speed (I)", "Speed (F)"};
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    // Column heads: the iteration variable, the three cells, the finite-difference target.
    const char* heads[] = {"I - Var", "Minimum", "Maximum", "Interval", "FD"};
    const int headIndex[] = {IVarHead, MinimumHead, MaximumHead, IntervalHead, FdHead};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(Label1.add(headIndex[c], new QLabel(QString::fromLatin1(heads[c]))), 0, c);
    Label1(IVarHead)->setToolTip(QStringLiteral("Iteration Variable"));
    Label1(IntervalHead)->setToolTip(QStringLiteral("Required For Iteration"));
    Label1(FdHead)->setToolTip(QStringLiteral("Finite Difference Target Variable"));
    // The menu rows, then the reaction-time row, whose cells follow the last row's.
    constexpr int prtRow = MenuRows + 1;
    // The loop below treats the reaction-time cells as one more row of three after the last menu
    // row. If the indices were renumbered so that they no longer followed on, the loop would write
    // over other labels; the assertion stops the build instead.
    static_assert(RowCell(prtRow) == PrtMinimumInput);
    for (int k = MuRow; k <= prtRow; ++k) {
        // The reaction-time row has heads of its own: its cells are not a range.
        const int line = k < prtRow ? k : prtRow + 1;
        if (k == prtRow) {
            const char* prtHeads[] = {"Minimum", "Maximum", "Nominal"};
            for (int j = 0; j < 3; ++j)
                grid->addWidget(Label1.add(PrtMinimumHead + j, new QLabel(QString::fromLatin1(prtHeads[j]))), prtRow,
                                1 + j);
        }
        // A menu row is headed by a radio button because it can be iterated. The reaction times
        // cannot, so their head is a plain label, filed as PrtHead so that Option3_Click() can
        // hide it with the cells.
        QWidget* head = k < prtRow
                            ? static_cast<QWidget*>(Option2.add(k, new QRadioButton(QString::fromLatin1(rowNames[k]))))
                            : static_cast<QWidget*>(Label1.add(PrtHead, new QLabel(QStringLiteral("PRT (FD Only)"))));
        head->setToolTip(k < prtRow ? QStringLiteral("Iteration Variable") : QString());
        grid->addWidget(head, line, 0);
        for (int j = 0; j < 3; ++j) {
            auto* l = Label.add(RowCell(k) + j, new ValueLabel);
            l->setCaption(QStringLiteral("0"));
            // A reason names the cell by its row and column ("Distance Minimum").
            const char* columns[] = {"Minimum", "Maximum", k < prtRow ? "Interval" : "Nominal"};
            // The names are needed because the cells have no caption of their own. Row 2, column 1
            // gives "Distance Maximum", and the third reaction-time cell gives "PRT Nominal".
            bindings().nameInput(RowCell(k) + j, QString::fromLatin1(k < prtRow ? rowNames[k] : "PRT") +
                                                     QLatin1Char(' ') + QString::fromLatin1(columns[j]));
            grid->addWidget(l, line, 1 + j);
        }
        if (k <= SpeedFinalFd) {
            auto* fd = Option3.add(k, new QRadioButton);
            fd->setToolTip(QStringLiteral("Finite Difference Target Variable"));
            grid->addWidget(fd, k + 1, 4);
        }
    }
    menu.span(cells);
    Label1.add(SolveForHead, menu.text({}));
    for (int k = FirstSolveChoice; k <= SolveChoices; ++k) menu.span(Option1.add(k, new QRadioButton));
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    menu.span(Check1);
    menu.button(Command, CancelMenuCommand, QStringLiteral("Cancel"));
    menu.button(Command, ClearTableCommand, QStringLiteral("Clear Table"));
    menu.button(Command, AutoFillCommand, QStringLiteral("AutoFill"));
    menu.button(Command, IterationCommand, QStringLiteral("Iteration Tables"));
    menu.button(Command, FdCommand, QStringLiteral("Finite Difference"));
    right->addWidget(Frame(MenuFrame));
    Frame(MenuFrame)->hide();

    // Tables.
    Tables = AddTablesPage(*this, right, TablesFrame, QStringLiteral("Time Distance (Deceleration) Tables"),
                           TddTableColumns);

    // Slow motion.
    GridBuilder slow(Frame.add(SlowMotionChoicesFrame, new QGroupBox(this)));
    slow.options(OptnT,
                 {{SlowMotionByTime, QStringLiteral("Time")}, {SlowMotionByDistance, QStringLiteral("Distance ")}});
    slow.input(Label, ReplayTimeInput, QStringLiteral("Time"), QStringLiteral("seconds"));
    slow.input(Label, ReplayDistanceInput, QStringLiteral("Distance"));
    // The replay point shares its captions with the event's own time and distance.
    bindings().nameInput(ReplayTimeInput, QStringLiteral("Time (Slow Motion)"));
    bindings().nameInput(ReplayDistanceInput, QStringLiteral("Distance (Slow Motion)"));
    slow.input(Label, SlowMotionInput, QStringLiteral("Slow Motion ( X :1)"), QStringLiteral(" : 1"));
    slow.button(Command1, SlowMotionCancel, QStringLiteral("Cancel"));
    slow.button(Command1, SlowMotionExecute, QStringLiteral("Execute"));
    // The doubled ampersand makes Qt draw a single one; a lone ampersand would be taken as the
    // mark of a keyboard shortcut.
    slow.button(Command1, SlowMotionReset, QStringLiteral("Reset (T&&D)"));
    right->addWidget(Frame(SlowMotionChoicesFrame));
    Frame(SlowMotionChoicesFrame)->hide();

    // Formulae.
    FrameF = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(FrameF);
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF1.add(i, new QLabel));
    for (int i = 1; i <= 3; ++i) fl->addWidget(LabelF2.add(i, new QLabel));
    for (int i = 1; i <= 6; ++i) fl->addWidget(LabelF3.add(i, new QLabel));
    right->addWidget(FrameF);
    FrameF->hide();
    placeNumberPadBelow(right);
    // The stretch takes up the spare height, so the panels that are showing stay together at the
    // top of the column while others are hidden.
    right->addStretch();

    buildGraphs();

    // The handlers are connected at the end, when the controls they touch exist. A handler such as
    // Option2_Click() reaches across several arrays and the menu frame, so it could not run on a
    // half-built form.
    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    // The basis is 0 until one of the two is chosen, and Command1_Click() takes 0 as no choice
    // made.
    OptnT.onClick([this](int i) { data.SlowMotionBasis = i; });
}

// Describes this window to the shared menu code. It is made anew at each call, so its members are
// those of that moment: while describeTables() runs, tables is still empty and the copy made there
// carries a null pointer for it.
TableMenuWindow frmTDDec::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = MenuFrame;
    m.commandPanel = CommandFrame;
    m.formulaPanel = FrameF;
    m.firstInput = MuInput;
    m.showMain = [this] { ShowInputFrames(); };
    m.hideMain = [this] { HideAllFrames(); };
    m.menuAfterRefusal = false;
    return m;
}

// Fills in what the shared table workflow needs to know of this window. The callbacks capture the
// window and read Case, Result and data when they are called, so they see the current case and not
// the one at construction.
void frmTDDec::describeTables() {
    TableDescription d;
    d.rows = 5;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercentInput;
    d.intervalIndex = IntervalPercentInput;
    d.autoFillKeepsPercentages = true;
    // The nominal value is a pair, the number as shown and the number in the kept unit; rowBase()
    // gives 0 for both where the input is blank.
    d.nominal = [this](int row) { return rowBase(row); };
    d.store = [this](int i, double v) { bindings().storeBound(i, v); };
    d.iterationOptions = 5;
    // The Auto~Cycler takes a menu row with a cell not 0, and a result whose row (the
    // next one down) has a Minimum or Maximum not 0; a blank cell reads 0.
    d.iterationQualifies = [this](int k) {
        const MenuCells& m = Case.cells[size_t(k)];
        return m.minimum.or0() != 0 || m.maximum.or0() != 0 || m.interval.or0() != 0;
    };
    d.selectIteration = ChooseOption(Option2, [this](int k) { Option2_Click(k); });
    // Makes one page on request from a fresh snapshot by tableCase(). The check on the
    // initial-speed row is passed separately, because both speed rows share the iteration variable
    // "S" and the letter alone cannot tell them apart.
    d.buildPage = [this](int page, bool allRows) {
        TddTable t =
            BuildTddTable(tableCase(), Option2(SpeedInitialRow)->isChecked(), page, allRows, currentSettings());
        return IterationTablePage{std::move(t.page), std::move(t.heading), std::move(t.headings)};
    };
    // "T" is the letter Option2_Click() stores for the time row, so output files go with an
    // iteration over time and with no other.
    d.writesOutputFiles = [this] { return data.IterationVariable == QLatin1String("T"); };
    d.outputFiles = [](const IterationPage& p, const QDateTime& when) {
        return TddOutputFiles(p, when, currentSettings());
    };
    d.fdOptions = 4;
    d.fdQualifies = [this](int k) {
        const MenuCells& m = Case.cells[size_t(k + 1)];
        return m.minimum.or0() == 0 && m.maximum.or0() == 0;
    };
    d.selectFd = ChooseOption(Option3, [this](int k) { Option3_Click(k); });
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    // Solving again first makes sure that Result belongs to the inputs and settings now in force
    // before a page is built from both.
    d.beforeTables = [this] { recompute(); };
    // "Return" opens the menu on its first row again, which edits that row's cell.
    DescribeTablesPage(d, menuWindow(), TablesFrame, Tables, [this] {
        Option2(MuRow)->setChecked(true);
        Option2_Click(MuRow);
        return -1;
    });
    // The description is moved into the workflow, so it has to be complete by here; a field set on
    // d afterwards would reach nothing.
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle ----------------------------------------------------------------------------

void frmTDDec::Form_Load() {
    // Opens on the replay picture with the first solve choice. The button and data.SolveFor are
    // both set so that what is checked and what the tables are told agree from the start.
    data.ActiveGraph = ReplayPicture;
    if (Option1(FirstSolveChoice)) Option1(FirstSolveChoice)->setChecked(true);
    data.SolveFor = FirstSolveChoice;
}

// The anchor and the file name are the same pair that moduleInfo() gives; a change to one belongs
// in both.
void frmTDDec::Form_Activate() {
    HelpAnchor = QStringLiteral("#Module3");
    HelpPdf = QStringLiteral("motdd.pdf");
}

// Serves as the full redisplay, not only as a reaction to a new size: it closes tables and graph,
// then renews captions, inputs and results under the current settings. The inputs are shown in
// their units before the solve, and the editor is put back last.
void frmTDDec::Form_Resize() {
    ClearCopySelection();
    if (Frame(TablesFrame)) Frame(TablesFrame)->hide();
    ShowInputFrames();
    if (PictureBox* p = Picture1(data.ActiveGraph)) p->hide();
    // With events suppressed only the frames are put in order; captions, inputs and results stay
    // as they were.
    if (sessionFlags().SuppressEvents) return;
    DragFactorCaptions();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(MuInput);
}

// ---- Editing -------------------------------------------------------------------------------

void frmTDDec::prepareEdit(int index) {
    // SlowMotionFrame serves here as an input index, the lower end of the run that ends at
    // IntervalPercentInput. Editing outside this run leaves the replay defaults alone, so an
    // ordinary input does not fill them.
    if (index < SlowMotionFrame || index > IntervalPercentInput) return;
    fillReplayDefaults();
}

void frmTDDec::fillReplayDefaults() {
    // The slow-motion inputs left empty take their defaults: the stop time and the
    // stopping distance of the case, and a slow motion of 1.
    // Each takes the number it shows, as if typed: what the user sees is what replays.
    const Settings& s = currentSettings();
    const auto fill = [&](const Quantity& field, int input, double shown, InputUnit unit, bool* ofCase) {
        // A field that has a value is left alone, so calling this repeatedly never replaces what
        // was typed. A blank result reads as 0, so without a solution the time and distance are
        // filled with 0.
        if (field.given()) return;
        FormatDecimals(shown, s);
        bindings().setBound(input, KeptInUnit(unit, shown, s));
        // The flag records that the value came from the case, which lets forgetReplayDefaults()
        // take it back later. Slow motion passes no flag, since its default of 1 does not depend
        // on the case.
        if (ofCase) *ofCase = true;
    };
    fill(data.replayTime, ReplayTimeInput, Result.stopTime.or0(), InputUnit::None, &replayTimeOfCase_);
    fill(data.replayDistance, ReplayDistanceInput, FmtLengthFt(Result.stopDistance.or0(), s).display, InputUnit::Length,
         &replayDistanceOfCase_);
    // The slow-motion factor has no unit and no link to the case, so once filled it stays through
    // later changes of the inputs.
    fill(data.slowMotion, SlowMotionInput, 1, InputUnit::None, nullptr);
}

void frmTDDec::forgetReplayDefaults() {
    // The stop time and distance a replay took by default were the case's: another case
    // gives them anew at its solve (or, without a solution, when they are next edited).
    for (auto [ofCase, input] : {std::pair{&replayTimeOfCase_, int(ReplayTimeInput)},
                                 std::pair{&replayDistanceOfCase_, int(ReplayDistanceInput)}}) {
        // A value without the flag was typed, or was never filled, and is kept. If the time was
        // filled by default and the distance typed, only the time is cleared here and renewed at
        // the next solve.
        if (!*ofCase) continue;
        *ofCase = false;
        bindings().setBound(input, Quantity());
        replayDefaultsDue_ = true;
    }
}

// Sorts a change by its index. Replay inputs only lose their mark as defaults; case inputs also
// drop the old defaults and close the menu. Changes to menu cells or percentages do neither, so
// the menu stays open while it is being filled in.
void frmTDDec::inputChanged(int index, const QString&) {
    // A copied output is about to be recomputed, so its Copy button and highlight are taken off
    // first.
    ClearCopySelection();
    // A time or distance the user types is the user's, not the case's default.
    if (index == ReplayTimeInput && !placingEditor()) replayTimeOfCase_ = false;
    if (index == ReplayDistanceInput && !placingEditor()) replayDistanceOfCase_ = false;
    if (index >= MuInput && index <= LateralInput) {
        forgetReplayDefaults();
        // A changed case closes the menu; the form then runs the solve.
        Command(MenuCommand)->setEnabled(true);
        Frame(MenuFrame)->hide();
    }
}

// Solves Case into Result and brings the notes and panels into line with it. The refusal of
// impossible results has to come before showDisplay(), which decides by the state of Result what
// to show and what to clear.
SolveStatus frmTDDec::solve() {
    Result = SolveDeceleration(Case, currentSettings());
    // The defaults wait for a case that solves. While inputs are incomplete the flag stays set, so
    // the replay fields remain empty through several failed solves and are filled at the first
    // good one, from that result.
    if (replayDefaultsDue_ && Result.solved()) {
        replayDefaultsDue_ = false;
        fillReplayDefaults();
    }
    Label90(SpeedOrderNote)->setText(Result.count.speedOrderMessage);
    // While a number is still being typed ("12e") the count is of a case nobody typed:
    // like every reason of the solve, it waits until the number is complete.
    Label89->setText(bindings().holdsNumberStillBeingTyped() ? QString() : Result.count.countMessage);
    bindings().noteFields(Result.notes);
    // A count that keeps the case from solving names its inputs on the same line.
    bindings().noteFields(Result.count.motion.notes(2, editedField()));
    // A result the form will not show takes its formulae and swerve panels with it.
    Result.status = refuseImpossibleResults(Result.status);
    showDisplay();
    return Result.status;
}

// Shows the parts of Result that are not bound outputs: formulae, the title of the lateral panel
// and the swerve panels. It can be called at any time, since it derives everything from Result and
// from whether a graph is showing.
void frmTDDec::showDisplay() {
    if (!Result.solved()) {
        for (int f : SwerveFrames) Frame(f)->hide();
        // The formulae belong to a solved case: they must not stay on show beside
        // cleared results as if they described the inputs now typed.
        for (int i = 1; i <= 3; ++i) {
            LabelF1(i)->clear();
            LabelF2(i)->clear();
        }
        for (int i = 1; i <= 6; ++i) LabelF3(i)->clear();
        return;
    }
    const TddFormulae& f = Result.formulae;
    for (int i = 1; i <= 3; ++i) {
        LabelF1(i)->setText(f.F1[i]);
        LabelF2(i)->setText(f.F2[i]);
    }
    // The third group keeps its texts even when it is hidden; F3Visible alone decides whether its
    // six lines are seen.
    for (int i = 1; i <= 6; ++i) {
        LabelF3(i)->setText(f.F3[i]);
        LabelF3(i)->setVisible(f.F3Visible);
    }
    // The title repeats the lateral distance in the current units, so it must be written at each
    // solve and not once in build(). Without a swerve it keeps its old text, which does not show
    // because the panel is hidden below.
    if (Result.swerveSolved)
        Frame(LateralFrame)
            ->setTitle("Given Lateral Distance: " + shows::Length(Result.lateral.or0(), currentSettings()));
    // A solve may run while a graph is up; the second condition keeps the panels from appearing
    // beside it. ShowInputFrames() brings them back when the main view returns.
    for (int fr : SwerveFrames) Frame(fr)->setVisible(Result.swerveSolved && !graphVisible());
}

// ---- Keys ----------------------------------------------------------------------------------

bool frmTDDec::graphVisible() const {
    // A picture counts only when it is truly on screen: in Qt isVisible() is false as long as any
    // parent is hidden. An index without a picture gives false as well.
    const PictureBox* p = Picture1(data.ActiveGraph);
    return p && p->isVisible();
}

bool frmTDDec::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Control) {
        // Subtracting from 1 swaps 0 and 1, so each press of the Control key changes the cursor
        // mode. The key is reported as not used up and does not reach the base form's handler.
        data.CursorMode = 1 - data.CursorMode;
        return false;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

// While a graph shows, certain keys stand in for mouse buttons on the picture. A key that maps to
// no button, or one pressed without a graph, returns false and is left for others to handle.
bool frmTDDec::Form_KeyPress(int ascii) {
    const int button = graphVisible() ? PictureKeyButton(ascii) : 0;
    if (button) Picture1_MouseDown(data.ActiveGraph, button, 1, 1, 1);
    return button != 0;
}

// ---- Frames, captions and the copy choice ------------------------------------------------

void frmTDDec::ClearCopySelection() {
    for (int i : CopiedOutputs) {
        // With signals blocked, unchecking the button cannot set off a handler and so cannot start
        // another copy while the selection is being cleared.
        const QSignalBlocker block(OptionCopy(i));
        OptionCopy(i)->setChecked(false);
        ClearCopyHighlight(Dataout(i));
    }
}

// The highlight is taken off both speed outputs before the copy, so at most the output just copied
// can end up marked.
void frmTDDec::OptionCopy_Click(int index) {
    for (int i : CopiedOutputs) ClearCopyHighlight(Dataout(i));
    CopyOutputToClipboard(Dataout(index));
}

// Brings back the main view. The swerve panels come only if the last solve gave a swerve, so they
// never appear with the results of an earlier case.
void frmTDDec::ShowInputFrames() {
    for (int f : {InputsFrame, OutputFrame, CommandFrame}) Frame(f)->show();
    if (Result.swerveSolved)
        for (int f : SwerveFrames) Frame(f)->show();
}

void frmTDDec::HideAllFrames() {
    // Walks a run of frame ids, some of which may have no frame, hence the test. The order of
    // those ids decides what is hidden, so an id moved into or out of the run changes this method.
    for (int f = MenuFrame; f <= SlowMotionChoicesFrame; ++f)
        if (Frame(f)) Frame(f)->hide();
    FrameF->hide();
}

// Rewords the labels for the user's way of stating deceleration, as a factor or as a rate. The
// texts for the factor are those build() starts with, so both places must agree. No value changes
// here; conversion is left to the formats and to the solve.
void frmTDDec::DragFactorCaptions() {
    const Settings& s = currentSettings();
    const bool rate = s.on(opt::AccelRate);
    Label(MuInput)->setToolTip(rate ? QStringLiteral("Baseline Deceleration Rate")
                                    : QStringLiteral("Deceleration Factor"));
    LabelZ(InputCaptions + MuInput)->setText(rate ? QStringLiteral("Deceleration") : QStringLiteral("Mu "));
    LabelZ(InputCaptions + MuInput)
        ->setToolTip(
            rate ? (s.on(opt::Imperial) ? QStringLiteral("feet/second/second") : QStringLiteral("meters/second/second"))
                 : QStringLiteral("Required"));
    LabelZ(InputCaptions + BrakingInput)->setText(rate ? QStringLiteral("Percent") : QStringLiteral("Braking"));
    Label57->setText(rate ? QStringLiteral("Rate") : QStringLiteral("Surface"));
    // Output captions, by the output beside them.
    Labelo(MuOut)->setText(rate ? QStringLiteral("G-Decel (Base):") : QStringLiteral("Mu (Surface):"));
    Labelo(BrakingOut)->setText(rate ? QStringLiteral("Percent (%):") : QStringLiteral("Braking (%):"));
    Labelo(LevelFactorOut)->setText(rate ? QStringLiteral("G-Decel (Level):") : QStringLiteral("f (Level):"));
    Labelo(DragFactorOut)->setText(rate ? QStringLiteral("G-Decel (Actual):") : QStringLiteral("f (Drag):"));
}

// ---- Commands --------------------------------------------------------------------------------

void frmTDDec::Command_Click(int index) {
    // Each command starts from the same ground: no finite difference on show, the main frames back
    // and the solve choices visible. The cases below then hide or add only what they need.
    tables->fdShown = false;
    ShowInputFrames();
    for (int k = FirstSolveChoice; k <= SolveChoices; ++k) {
        Option1(k)->show();
        Label1(k)->show();
    }
    // A true result means that the open formula panel has dealt with this command, and nothing
    // further is run.
    if (CloseFormulaPanel(FrameF, SharedCommands, index)) return;
    switch (index) {
        case AnimationCommand:
            // One basis is always checked when the panel opens: Time, unless a choice from an
            // earlier opening still stands.
            if (!OptnT(SlowMotionByTime)->isChecked() && !OptnT(SlowMotionByDistance)->isChecked())
                OptnT(SlowMotionByTime)->setChecked(true);
            Frame(SlowMotionChoicesFrame)->show();
            Label_Click(SlowMotionFrame);
            break;
        case MenuCommand: {
            // The menu opens on the Mu row, so the variable is set to that row's letter "F" along
            // with the button. Left alone, it could still hold the letter of a row chosen before.
            data.IterationVariable = QStringLiteral("F");
            ShowSolveChoices(Label1, Option1, MuRow, true);
            Option2(MuRow)->setChecked(true);
            ShowTableMenu(menuWindow());
            Label_Click(FirstCell);
            // A target for each motion input left empty, the first of them chosen.
            for (int k = SpeedFinalFd; k >= DistanceFd; --k) {
                const bool empty = Label(DistanceInput + k - DistanceFd)->isBlank();
                Option3(k)->setVisible(empty);
                if (empty) Option3(k)->setChecked(true);
            }
            break;
        }
        case GraphicsCommand:
            TextS->hide();
            data.ActiveGraph = TimeDistancePicture;
            DrawDecelerationGraphs();
            break;
        case HelpCommand:
            OpenHelpPdf(QStringLiteral("tdist1d.pdf"));
            break;
        default:
            // The remaining commands are common to the time-distance windows and are run by the
            // shared menu code against this window's description.
            RunTableMenuCommand(menuWindow(), index);
            break;
    }
}

// Turns the replay time or distance, whichever is the basis, into a point and a time span. The
// flag matters only when no basis is chosen: the span held so far is then kept, where otherwise it
// is replaced.
void frmTDDec::takeSlowMotionPoint(bool keepSpanWithoutBasis) {
    Settings& s = currentSettings();
    const DecelerationEvent e = EventOf(Case, Result);
    const ReplayPoint p = SlowMotionReplayPoint(data.SlowMotionBasis, data.replayTime.or0(), data.replayDistance.or0(),
                                                e.f, e.Vi, Result.stopTime.or0(), Result.stopDistance.or0(), s.Gravity);
    data.SlowMotionPoint = p.point;
    if (!keepSpanWithoutBasis || data.SlowMotionBasis != 0) replaySpan_ = p.time;
}

void frmTDDec::Command1_Click(int index) {
    // The replay state is cleared for all three buttons before anything is decided, so Cancel and
    // Reset leave a factor of 0 behind and no earlier replay carries on.
    slowMotion_ = 0;
    replaySpan_ = 0;
    data.SlowMotionPoint = 0;
    Frame(SlowMotionChoicesFrame)->hide();
    if (index == SlowMotionExecute && data.SlowMotionBasis == 0) {
        currentPrompter()->message(
            {programTitle(), QStringLiteral("Time or Distance must be Selected"), MsgIcon::Warning, MsgButtons::Ok, 0});
        return;
    }
    takeSlowMotionPoint(false);
    if (index == SlowMotionCancel) {
        Label_Click(MuInput);
    } else if (index == SlowMotionExecute) {
        // The factor and the active picture must be set before the drawing call, which takes no
        // arguments and so has only the window's state to go by.
        slowMotion_ = data.slowMotion.or0();
        data.ActiveGraph = ReplayPicture;
        DrawDecelerationGraphs();
    } else if (index == SlowMotionReset) {
        // Clearing the two fields lets the defaults come in again from the present case. The panel
        // was hidden above, so the animation command is run once more to reopen it.
        for (int i : {ReplayTimeInput, ReplayDistanceInput}) bindings().setBound(i, Quantity());
        Label_Click(SlowMotionFrame);
        Command_Click(AnimationCommand);
    }
}

// Stores what the tables solve for. The editor is moved only if it stands on the third Distance
// cell, the Interval; from any other cell the user's place is kept.
void frmTDDec::Option1_Click(int index) {
    data.SolveFor = index;
    Label(RowCell(DistanceRow))->show();
    Label(RowCell(DistanceRow) + 1)->show();
    if (editLabelIndex() == RowCell(DistanceRow) + 2) Label_Click(RowCell(DistanceRow));
}

// Makes a menu row the iteration variable and sets the state that depends on it: the cycler's
// position, the solve choices, the letter for the tables and the cell to edit. The solve choice
// goes back to the first one, since the choices offered depend on the row.
void frmTDDec::Option2_Click(int index) {
    tables->cycleIteration = index;
    ShowInputFrames();
    data.SolveFor = FirstSolveChoice;
    Option1(FirstSolveChoice)->setChecked(true);
    // Minimum and Maximum cells show the panel through them; the time row, which
    // iterates on its Interval alone, fills them in.
    for (int k = MuRow; k <= SpeedFinalRow; ++k)
        for (int j = 0; j < 2; ++j) Label(RowCell(k) + j)->setAutoFillBackground(index == TimeRow && k == TimeRow);
    // Both speeds share the letter "S"; IterationColumn tells them apart, 0 for the initial and 1
    // for the final speed. For the other rows the column keeps its last value. An index outside
    // the rows leaves the letter as it was.
    static const char* vars[MenuRows + 1] = {"", "F", "D", "T", "S", "S"};
    const bool row = index >= MuRow && index <= SpeedFinalRow;
    if (row) data.IterationVariable = QString::fromLatin1(vars[index]);
    if (index >= SpeedInitialRow) data.IterationColumn = index - SpeedInitialRow;
    ShowSolveChoices(Label1, Option1, index, true);
    if (index == MuRow) {
        // The Mu row is the menu as it opens, finite-difference choices aside.
        if (QRadioButton* o = Option2(MuRow)) {
            // The signal is blocked because this method is itself the answer to choosing the row;
            // checking the button must not start it again.
            const QSignalBlocker block(o);
            o->setChecked(true);
        }
        // The menu is already open on its first row, so its button has nothing to do. A changed
        // case input closes the menu, and inputChanged() enables the button again there.
        Command(MenuCommand)->setEnabled(false);
    }
    if (index == DistanceRow) {
        Label(RowCell(DistanceRow))->show();
        Label(RowCell(DistanceRow) + 1)->show();
    }
    Frame(MenuFrame)->show();
    // The cell each row is edited from: its Minimum, the time row's Interval.
    if (row) Label_Click(index == TimeRow ? RowCell(TimeRow) + 2 : RowCell(index));
}

// Reaction times count only when distance is the target, so their heads and cells come and go
// together. Both loops rely on the heads and on the cells having consecutive indices.
void frmTDDec::Option3_Click(int index) {
    tables->cycleFd = index;
    const bool prt = index == DistanceFd;
    for (int h = PrtHead; h <= PrtNominalHead; ++h) Label1(h)->setVisible(prt);
    for (int i = PrtMinimumInput; i <= PrtNominalInput; ++i) Label(i)->setVisible(prt);
}

// ---- Tables ----------------------------------------------------------------------------------

std::pair<double, double> frmTDDec::rowBase(int row) const {
    // Gives the value around which a menu row's range is laid, first as shown and then in the kept
    // unit. They differ when the user's unit is not the kept one; for time they are the same.
    const Settings& s = currentSettings();
    const Quantity* input[] = {nullptr, &Case.mu, &Case.distance, &Case.time, &Case.speedInitial, &Case.speedFinal};
    // The range test must come first, as it guards the array index and the null at entry 0. The
    // test for a blank looks at what was typed: a distance that was only solved for gives {0, 0},
    // although the event has a value for it.
    if (row < MuRow || row > SpeedFinalRow || input[row]->blank()) return {0, 0};
    const DecelerationEvent e = EventOf(Case, Result);
    switch (row) {
        case MuRow:
            return {FmtAccel(e.f, s).display, e.f};
        case DistanceRow:
            return {FmtLengthFt(e.D, s).display, e.D};
        case TimeRow:
            return {e.T, e.T};
        case SpeedInitialRow:
            return {FmtSpeedPrimary(e.Vi, s).display, e.Vi};
        default:
            return {FmtSpeedPrimary(e.Vf, s).display, e.Vf};
    }
}

// Gathers the case, its solution and the menu choices into one value, so a table is built without
// reaching into the window. Before any row has been chosen the variable is empty, and "F", the
// first row's letter, stands in.
TddTableCase frmTDDec::tableCase() const {
    TddTableCase c = TableCaseOf(Case, Result);
    c.IterationVariable = data.IterationVariable.isEmpty() ? QStringLiteral("F") : data.IterationVariable;
    c.SolveFor = data.SolveFor;
    c.IterationColumn = data.IterationColumn;
    c.g = currentSettings().Gravity;
    return c;
}

void frmTDDec::showFiniteDifference(TablePanel& P) {
    // If no button is checked, the choice of the last time stays in force. The choice is kept in
    // data, so it outlasts the table being shown.
    for (int i = DistanceFd; i <= SpeedFinalFd; ++i)
        if (Option3(i)->isChecked()) data.FdResultChoice = i;
    TddFdCase fc;
    fc.typed = Case;
    fc.solved = Result;
    // The table reads cells as the text on the labels, not as bound numbers. An index without a
    // label gives an empty text, so the table code may ask for any cell.
    fc.texts = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    fc.ResultChoice = data.FdResultChoice;
    // The reaction-time cells belong to the distance target.
    const bool prt = fc.ResultChoice == DistanceFd;
    Label(PrtMinimumInput)->setVisible(prt);
    Label(PrtMaximumInput)->setVisible(prt);
    ShowFdTablePage(P, BuildTddFdTable(fc, currentSettings()));
}

// ---- Case file -------------------------------------------------------------------------------

void frmTDDec::resetCase() { ResetTddCase(Case); }

// Reading and writing a file touch Case alone. Result is recomputed from it by a solve, and the
// replay settings and menu choices held in data are not part of the file.
void frmTDDec::readCase(CaseReader& reader) { ReadTddFile(reader, Case); }

void frmTDDec::writeCase(CaseWriter& writer) { WriteTddFile(writer, Case); }

// ---- The views the layout walks show ------------------------------------------------------

std::vector<FormView> frmTDDec::layoutViews() {
    // A braking case with a swerve, so every output and the swerve panels show; each
    // view starts from the re-displayed inputs with the menu and panels closed.
    const auto start = [this] {
        // The refresh comes first because the steps after it close panels; what a previous view
        // left open must not show in the next one.
        refresh();
        Command_Click(CancelMenuCommand);
        Frame(SlowMotionChoicesFrame)->hide();
        FrameF->hide();
    };
    // Time and initial speed are the two motion inputs given, which leaves distance and final
    // speed for the solve to find and for the menu to offer as targets. The lateral distance of 12
    // is there to bring up the swerve panels.
    const auto withCase = [this, start] {
        start();
        enterInput(MuInput, QStringLiteral(".7"));
        enterInput(BrakingInput, QStringLiteral("100"));
        enterInput(TimeInput, QStringLiteral("2"));
        enterInput(SpeedInitialInput, QStringLiteral("47.72727272727"));
        enterInput(LateralInput, QStringLiteral("12"));
        Label_Click(MuInput);
    };
    // Each view holds its steps by value, so they can run after this method has returned and the
    // local helpers are gone. Each begins with start or withCase and so does not depend on the
    // view before it.
    std::vector<FormView> views{
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(FormulaeCommand); }},
        {QStringLiteral("Iteration/FD menu, PRT row"),
         [this, withCase] {
             withCase();
             Command_Click(MenuCommand);
             Option3(FirstFdChoice)->setChecked(true);
             Option3_Click(FirstFdChoice);
         }},
        {QStringLiteral("slow-motion choices"), [this, withCase] { withCase(), Command_Click(AnimationCommand); }},
        {QStringLiteral("time-distance graph"), [this, withCase] { withCase(), Command_Click(GraphicsCommand); }},
        {QStringLiteral("replay with its data panel"),
         [this, withCase] {
             withCase();
             // The choices are opened before Execute because opening them checks a basis and moves
             // the editor to the replay inputs, as it would for a user.
             Command_Click(AnimationCommand);
             Command1_Click(SlowMotionExecute);
         }},
    };
    EventTableViews t;
    t.withCase = withCase;
    t.chooseRow = [this](int row) { Option2(row)->setChecked(true); };
    // The time row is edited from its third cell, the Interval, just as Option2_Click() places the
    // editor there; the other rows start at their Minimum.
    t.timeIntervalCell = RowCell(TimeRow) + 2;
    for (FormView& v : EventMenuViews(menuWindow(), t)) views.push_back(std::move(v));
    return views;
}

// ---- Registration ----------------------------------------------------------------------------

ModuleInfo frmTDDec::moduleInfo() {
    // Describes the module by its tag, file extension, menu entries and help. The constructor
    // applies the same description to the form, so a title or filter changed here changes there as
    // well.
    ModuleInfo m;
    m.tag = QStringLiteral("TDD");
    m.extensions = {QStringLiteral("tdd")};
    m.title = QStringLiteral("Time Distance Deceleration");
    m.formName = QStringLiteral("frmTDDec");
    // The %1 is a place mark in the manner of QString::arg and has to stay in the text for a value
    // to be put in.
    m.menu = {QStringLiteral("mnuMOTimeDec"), QStringLiteral("Deceleration - Single Surface*"),
              QStringLiteral("mnuMOTime"), QStringLiteral("TDD (%1) - Time Distance Deceleration*")};
    m.openFilters = {QStringLiteral("Time/Distance Deceleration (*.tdd) files")};
    m.dialogTitle = QStringLiteral("Time Distance Deceleration File");
    m.dialogFilter = QStringLiteral("Time Distance Deceleration (*.tdd) files|*.tdd");
    m.helpPdf = QStringLiteral("motdd.pdf");
    m.helpAnchor = QStringLiteral("#Module3");
    return m;
}

}  // namespace molvane::tdd

#include "moc_deceleration_window.cpp"
