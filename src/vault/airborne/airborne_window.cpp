/*
 * Runs the airborne vault window: it lays out the inputs, outputs, menu, tables and graph and ties
 * them to one case and one result. build() binds the labels to the fields of Case and Result by
 * address; solve() then refills Result in place and updates the notes, the formula and the graph.
 * Commands go first to the shared table workflow and, if it does not take them, to the switch in
 * Command_Click. GraphMode decides what the graph shows: 0 off, 1 the small picture, 2 the large
 * one. The uncertainty animation uses two further flags, one for the mode and one for the pass
 * that adds the paths.
 */
#include "vault/airborne/airborne_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/fd_grid.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/table_output.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "vault/airborne/airborne_file.h"
#include "vault/airborne/airborne_tables.h"
#include "vault/common/trajectory_view.h"
#include "vault/common/vault_window_parts.h"

namespace molvane::flv {

namespace {

// The menu's commands that run only the table workflow or the case file.
constexpr TableMenuCommands TableCommands{MenuCommand,      ClearTableCommand, AutoFillCommand, IterationCommand,
                                          FdCommand,        OpenCommand,       SaveCommand,     -1,
                                          CancelMenuCommand};

}  // namespace

// The order counts: the case is reset before its fields are bound, and describeTables() uses the
// menu, the check box, the table panel and the graph that build() creates.
frmVault::frmVault(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Fall/Vault Airborne*"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetFlvCase(Case);
    build();
    describeTables();
}

// Defined here, where table_workflow.h is included, so that the TableWorkflow held by tables is a
// complete type when it is deleted.
frmVault::~frmVault() = default;

// The bindings keep pointers into Case and Result. Both may be assigned as a whole, since their
// fields then stay at the same addresses, but neither may be moved to another object while the
// window lives.
void frmVault::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs: the landing point, the angle or a third point ----------------------
    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("Fall - Vault"), this)));
    in.text(QStringLiteral(" All Measurements from Take Off Point"));
    in.text(QStringLiteral("Point of Landing"))->setToolTip(QStringLiteral("CG to CG"));
    const QString below = QStringLiteral("Negative Value if below Take Off Point");
    bindings().addInput(in, {LandingX, InputUnit::Length, &Case.landingX}, QStringLiteral("Horizontal (X)"));
    bindings().addInput(in, {LandingY, InputUnit::Length, &Case.landingY}, QStringLiteral("Vertical (Y)"), below);
    // The angle has no length unit to follow, so it is bound without one and its unit text is set
    // by hand.
    const InputRow angle = bindings().addInput(in, {Angle, InputUnit::None, &Case.angle}, QStringLiteral("T/O Angle"));
    angle.unit->setText(QStringLiteral("deg"));
    // Starts as "or"; solve() later replaces the text with the note from CheckInputs, such as the
    // one for an incomplete third point.
    Label8 = in.text(QStringLiteral("or"));
    in.text(QStringLiteral("Intermediate (Third) Point"));
    bindings().addInput(in, {ThirdX, InputUnit::Length, &Case.thirdX}, QStringLiteral("Horizontal (X) "));
    bindings().addInput(in, {ThirdY, InputUnit::Length, &Case.thirdY}, QStringLiteral("Vertical (Y)"), below);
    // The captions of the third point nearly repeat those of the landing point, so these names
    // tell the two pairs apart wherever an input is named.
    bindings().nameInput(ThirdX, QStringLiteral("Third point X"));
    bindings().nameInput(ThirdY, QStringLiteral("Third point Y"));
    NoteLine = in.text({});
    // One line whether or not a note shows, so no input moves when it comes or goes.
    NoteLine->setMinimumHeight(NoteLine->fontMetrics().height());
    setNoteLine(NoteLine);
    left->addWidget(Frame(InputFrame));

    // ---- The position query ---------------------------------------------------------
    GridBuilder pos(
        Frame.add(PositionFrame, new QGroupBox(QStringLiteral("Horizontal and Vertical Position (ft)"), this)));
    // These options share the group Option1 with the menu rows: 1 to 3 are the rows, 4 and 5 the
    // query. Option1_Click tells them apart by that index alone.
    pos.options(Option1,
                {{QueryTimeOption, QStringLiteral("Time")}, {QueryDistanceOption, QStringLiteral("Distance (H)")}});
    const InputRow time =
        bindings().addInput(pos, {QueryTime, InputUnit::None, &Case.queryTime}, QStringLiteral("Time"));
    time.unit->setText(QStringLiteral("seconds"));
    bindings().addInput(pos, {QueryDistance, InputUnit::Length, &Case.queryDistance}, QStringLiteral("Distance (H)"));
    // This caption follows the query: Option1_Click turns it into "Time" when a distance is asked
    // for.
    Label22.add(FirstResultCaption, pos.text(QStringLiteral("Horizontal")));
    pos.output(Label22, FirstResultLabel);
    Label22.add(VerticalCaption, pos.text(QStringLiteral("Vertical")));
    pos.output(Label22, VerticalLabel);
    // Two results share this label: a query by time fills the horizontal position, a query by
    // distance fills the time.
    bindings().bindOutput(Label22, FirstResultLabel, &Result.queryX, shows::Length);
    bindings().bindOutput(Label22, FirstResultLabel, &Result.queryTime, shows::Number);
    bindings().bindOutput(Label22, VerticalLabel, &Result.queryY, shows::Length);
    // The vertical position is left out because it is negative when the body is below the take-off
    // point.
    bindings().declareMagnitudes(Label22, {FirstResultLabel});
    left->addWidget(Frame(PositionFrame));

    // ---- Outputs ---------------------------------------------------------------------
    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    // One row per output label: its index, the result field it reads, the format and the caption.
    // A speed appears twice with the same field, once per speed unit, so the two labels cannot
    // disagree beyond rounding.
    const struct {
        int i;
        const Quantity* result;
        ShowFormat format;
        const char* caption;
    } outputs[] = {{LandingXOut, &Result.landingX, shows::Length, "Horizontal (X):"},
                   {LandingYOut, &Result.landingY, shows::Length, "Vertical (Y):"},
                   {ThirdXOut, &Result.thirdX, shows::Length, "3rd Point (X):"},
                   {ThirdYOut, &Result.thirdY, shows::Length, "3rd Point (Y):"},
                   {OptimumAngleOut, &Result.optimumAngle, shows::Degrees, "Optimum Angle:"},
                   {OptimumHeightOut, &Result.optimum.maxHeight, shows::Length, "Max Vertical:"},
                   {OptimumApexDistanceOut, &Result.optimum.apexDistance, shows::Length, "Dist (MV):"},
                   {OptimumApexTimeOut, &Result.optimum.apexTime, shows::Seconds, "Time (MV):"},
                   {OptimumFlightTimeOut, &Result.optimum.flightTime, shows::Seconds, "Time (Vault):"},
                   {OptimumSpeedPrimaryOut, &Result.optimum.speed, shows::SpeedPrimary, "Speed:"},
                   {OptimumSpeedSecondaryOut, &Result.optimum.speed, shows::SpeedSecondary, "Speed:"},
                   {AngleUsedOut, &Result.angleUsed, shows::Degrees, "T/O Angle:"},
                   {HeightOut, &Result.given.maxHeight, shows::Length, "Max Vertical:"},
                   {ApexDistanceOut, &Result.given.apexDistance, shows::Length, "Dist (MV):"},
                   {ApexTimeOut, &Result.given.apexTime, shows::Seconds, "Time (MV):"},
                   {FlightTimeOut, &Result.given.flightTime, shows::Seconds, "Time (Vault):"},
                   {SpeedPrimaryOut, &Result.given.speed, shows::SpeedPrimary, "Speed:"},
                   {SpeedSecondaryOut, &Result.given.speed, shows::SpeedSecondary, "Speed:"}};
    for (const auto& o : outputs)
        bindings().addOutput(out, Dataout, o.i, o.result, o.format, QString::fromLatin1(o.caption));
    // The landing point's X, the heights, distances, times and speeds of both flights
    // are sizes; Y, the third point and the angles are signed.
    bindings().declareMagnitudes(
        Dataout, {LandingXOut, OptimumHeightOut, OptimumApexDistanceOut, OptimumApexTimeOut, OptimumFlightTimeOut,
                  OptimumSpeedPrimaryOut, OptimumSpeedSecondaryOut, HeightOut, ApexDistanceOut, ApexTimeOut,
                  FlightTimeOut, SpeedPrimaryOut, SpeedSecondaryOut});
    // Has to follow the loop above, which creates the output label that the copy option is given.
    copy = new CopyOption(Dataout(CopiedOutput), Frame(OutputFrame));
    out.span(copy->button());
    left->addWidget(Frame(OutputFrame));

    // ---- Commands --------------------------------------------------------------------
    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    cmd.span(checkNP());
    cmd.button(Command, MenuCommand, QStringLiteral("Iteration / FDA"));
    cmd.button(Command, AnimationCommand, QStringLiteral("Animation"));
    cmd.button(Command, FormulaDocCommand, QStringLiteral("Formulae"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .FLV File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .FLV File"));
    cmd.button(Command, FormulaCommand, QStringLiteral("Formulae*"));
    right->addWidget(Frame(CommandFrame));

    Frame5 = new QGroupBox(QStringLiteral("Error Message"), this);
    auto* el = new QVBoxLayout(Frame5);
    Label2 =
        new QLabel(QStringLiteral("Vault Not Possible with Current Data: Check Sign of Vertical Coordinate"), Frame5);
    // The message wraps within the width of the commands above it: showing it grows
    // the window by nothing, so nothing on the screen moves when a vault becomes
    // impossible and possible again.
    Label2->setWordWrap(true);
    QSizePolicy wraps(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wraps.setHeightForWidth(true);
    Label2->setSizePolicy(wraps);
    el->addWidget(Label2);
    right->addWidget(Frame5);
    // Stays hidden until solve() finds that the given angle has no real speed.
    Frame5->hide();
    bindings().declareMessageLine(Label2);

    FrameF = new QGroupBox(QStringLiteral("Formula"), this);
    auto* fl = new QVBoxLayout(FrameF);
    // The labels count from 1 and Result.formula from 0, so solve() writes element i - 1 into
    // label i.
    for (int i = 1; i <= 4; ++i) fl->addWidget(LabelF.add(i, new QLabel(FrameF)));
    right->addWidget(FrameF);
    FrameF->hide();

    // ---- The Iteration / FDA menu and the table page ----------------------------------
    GridBuilder m(Frame.add(vault::MenuFrame, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), this)));
    vault::VaultMenuLayout layout;
    // describeTables() takes its cells from the same menuCells(), so the layout and the table
    // workflow share one numbering.
    layout.cells = menuCells();
    layout.angleHeading = QStringLiteral("Compute For:");
    layout.fdaAnimationCommand = FdaAnimationCommand;
    const vault::VaultMenu vm = vault::BuildVaultMenu(m, layout, Option1, Option2, menuWindow());
    menu = vm.cells;
    // Holds the choice between the optimum and the given angle. It comes into view when the
    // distance or height row is chosen.
    Frame6 = vm.angleChoice;
    Frame6->hide();
    Check1 = vm.sendToDoc;
    // One handler serves both sets of options; it is connected after the position query and the
    // menu have added theirs to the group.
    Option1.onClick([this](int i) { Option1_Click(i); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(vault::MenuFrame));
    Frame(vault::MenuFrame)->hide();
    placeNumberPadBelow(right);
    table = AddTablesPage(*this, root, vault::TablesFrame, QStringLiteral("Vault Tables"), AirborneTableColumns);

    // Only the small picture, number 0, takes a place in the right column; the large one, number
    // 1, is selected through PictureIndex.
    graph = new vault::TrajectoryView(*this);
    right->addWidget(graph->picture(0));
    // The first action repeats what is on show: the whole uncertainty animation while FdaAnimation
    // is set, else the single path. The second moves on to the next view.
    graph->setActions({[this] {
                           if (FdaAnimation)
                               Command_Click(FdaAnimationCommand);
                           else
                               DrawAirborneGraph();
                       },
                       [this] { CycleGraphView(); }});
}

// Tells the shared table workflow what is particular to this window. The callbacks read Case, the
// options and the settings when they are called, so they work with the values of that moment and
// not with those at construction.
void frmVault::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return AirborneAutoFillBase(r, Case, currentSettings()); };
    // The angle row adds degrees; the height row may stand below take-off (negative).
    d.autoFillKind = [](int r) { return r == AngleRow ? AutoFillKind::AdditiveDegrees : AutoFillKind::PercentOfSize; };
    d.iterationOptions = 3;
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    // In Qt setChecked() emits no clicked(), so Option1_Click is called by hand to mark the row's
    // cells and go to its first one.
    d.selectIteration = [this](int r) {
        if (QRadioButton* o = Option1(r)) o->setChecked(true);
        Option1_Click(r);
    };
    d.buildPage = [this](int page, bool allRows) {
        AirborneTableRequest q;
        q.typed = Case;
        // tableVariable() returns 0 when no row is chosen, which is no MenuRow. Opening the menu
        // chooses the distance row in that case, before a table can be asked for from it.
        q.variable = MenuRow(tableVariable());
        q.optimumAngle = optimumChosen();
        q.page = page;
        q.allRows = allRows;
        const AirborneTable t = BuildAirborneTable(q, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.fdOptions = 0;
    d.showFiniteDifference = [this](TablePanel& P) {
        const vault::VaultFdGrid g = BuildAirborneFdGrid(Case, optimumChosen(), currentSettings());
        // Set only while runFdaAnimation() runs the analysis; an ordinary analysis shows its grid
        // and leaves the graph alone.
        ShowFdGridPage(P, g, vault::VaultFdColumns);
        // In the animation every run of the analysis adds its path to the large graph.
        if (FdaAnimationPass) {
            // Copied before the loop, so that the runs drawn below all take their width from the
            // nominal plot and not from one another.
            const vault::TrajectoryPlot before = graph->plot();
            for (const FdRow& row : g.fd.rows) {
                if (row.status != FdRowStatus::Solved) continue;
                // The run starts from the typed case and changes one input, as the analysis does;
                // Case itself is not touched.
                AirborneCase k = Case;
                if (row.input == 0) k.landingX = row.value;
                if (row.input == 1) k.landingY = row.value;
                if (row.input == 2) k.angle = row.value;
                // The same rule as in AirborneFiniteDifference: the angle's own runs use the
                // varied angle, the others the optimum for their landing point when that is
                // chosen. If the two differed, the paths would not match the speeds in the grid.
                const double A = optimumChosen() && row.input != 2
                                     ? OptimumAngle(k.landingX.or0(), k.landingY.or0(), currentSettings())
                                     : k.angle.or0();
                const std::optional<Trajectory> t =
                    SolveTableCase(k.landingX.or0(), k.landingY.or0(), A, currentSettings().Gravity);
                if (!t) continue;
                vault::TrajectoryCase c{
                    t->speed, A, k.landingX.or0(), k.landingY.or0(), before.c.extentX, currentSettings().Gravity};
                // Gives each input a pair of palette entries, high before low: H. Dist. 2 and 3,
                // V. Dist. 4 and 5, T/O Angle 6 and 7. The remainder by 19 bounds the index. No
                // callback is passed, so these paths add no third point and write no output files.
                graph->draw(c, graphicsPalette().GraphPalette[size_t(2 + row.input * 2 + (row.high ? 0 : 1)) % 19],
                            nullptr, true);
            }
        }
    };
    d.sendToDoc = Check1;
    d.firstInput = FirstCell;
    DescribeTablesPage(
        d, menuWindow(), vault::TablesFrame, table, [] { return FirstCell; }, [this] { graph->hide(); });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -----------------------------------------------------------------

void frmVault::Form_Load() { Option2(vault::OptimumAngleOption)->setChecked(true); }

// Returns the window to its main panels with the graph off and the optimum angle chosen, then
// shows the same case again in the current units. The typed values are kept.
void frmVault::Form_Resize() {
    copy->reset();
    graph->GraphMode = 0;
    graph->hide();
    Frame(vault::TablesFrame)->hide();
    Option2(vault::OptimumAngleOption)->setChecked(true);
    ShowMainFrames();
    // With events suppressed only the panels are reset; nothing is converted, solved or written to
    // the inputs.
    if (sessionFlags().SuppressEvents) return;
    // build() names the unit as ft; here the title takes the length unit of the settings.
    Frame(PositionFrame)
        ->setTitle("Horizontal and Vertical Position (" + LblLengthFt(currentSettings()).trimmed() + ")");
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(LandingX);
}

void frmVault::ShowMainFrames() { ShowMainPanels(menuWindow()); }

// The cells run from 8 to 16, three to a row, so the rows begin at 8, 11 and 14 as RowCell()
// computes. The angle row has no unit to convert.
TableMenuCellsLayout frmVault::menuCells() {
    return vault::VaultMenuCells(
        Case, {QStringLiteral("H. Dist."), QStringLiteral("V. Dist."), QStringLiteral("T/O Angle")}, FirstCell,
        RangePercent, IntervalPercent, [](int r) { return r == AngleRow ? InputUnit::None : InputUnit::Length; });
}

// Describes the window afresh at each call, with the pointers as they are then: tables is null
// until describeTables() has made the workflow.
TableMenuWindow frmVault::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, TableCommands, [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = vault::MenuFrame;
    m.mainPanels = {InputFrame, OutputFrame, CommandFrame, PositionFrame};
    m.formulaPanel = FrameF;
    m.menuAfterRefusal = false;
    return m;
}

// A change in any cell resets the copy option, but only the case's own inputs, 1 to 7, go on to
// the input rules. The menu cells from 8 up must not pass, or typing a range would close the menu.
void frmVault::inputChanged(int index, const QString&) {
    copy->reset();
    if (placingEditor() || index < LandingX || index > QueryDistance) return;
    // The angle and the third point exclude each other; values out of range are removed.
    for (int blanked : ApplyInputRules(Case, index)) bindings().setBound(blanked, Quantity());
    // The menu closes because its case has changed; its button, disabled while the menu was open,
    // has to be usable again.
    Command(MenuCommand)->setEnabled(true);
    Frame(vault::MenuFrame)->hide();
}

KeyWalk frmVault::keyWalk() const {
    // With the menu open the keys walk its cells row by row (minimum, maximum and
    // interval of each variable); the case's inputs above and the range and interval
    // of the finite-difference analysis are reached by a click.
    if (Frame(vault::MenuFrame)->isVisible()) {
        // The walk covers cells 8 to 16. Inputs 1 to 7 and the two percentages, 17 and 18, are
        // listed as reached by click only.
        KeyWalk menu{FirstCell, LastCell, {}};
        for (int i = LandingX; i <= QueryDistance; ++i) menu.byClickOnly.push_back(i);
        menu.byClickOnly.insert(menu.byClickOnly.end(), {RangePercent, IntervalPercent});
        return menu;
    }
    return {LandingX, QueryDistance, {}};
}

// While the large graph is visible the keys do not walk the inputs, which leaves them to
// Form_KeyPress and the graph.
bool frmVault::keysWalk() const { return !(graph->GraphMode > 1 && graph->visible()); }

// Solves the case, empties a result that is refused, and then brings the notes, the error panel,
// the formula and the graph into line with it. The graph comes last because it draws from Result.
SolveStatus frmVault::solve() {
    Result = SolveAirborne(Case, currentSettings());
    // A flight too large to show comes of the largest length or time typed; nor are
    // its formula and graph shown.
    const SolveStatus status =
        refuseImpossibleResults(Result.status, LargestGiven({&Case.landingX, &Case.landingY, &Case.thirdX, &Case.thirdY,
                                                             &Case.queryTime, &Case.queryDistance}));
    // The status differs only when the result was refused. Everything is then cleared, the paths
    // included, so no part of the refused flight can be shown; the input check is kept because the
    // note beside the angle comes from it.
    if (status != Result.status) {
        const InputCheck check = Result.check;
        Result = AirborneResult{};
        Result.check = check;
        Result.status = status;
    }
    Label8->setText(Result.check.note);
    Frame(OutputFrame)->setEnabled(Result.check.valid);
    Frame5->setVisible(Result.vaultImpossible);
    for (int i = 1; i <= 4; ++i) LabelF(i)->setText(Result.formula[size_t(i - 1)]);
    bindings().noteFields(Result.notes);
    // A take-off angle of 90 (or -90) is one the window takes, but a vertical path
    // reaches no landing point away from the take-off: its column stays empty, and
    // the angle says why.
    if (Result.solved() && Case.angle.given() && std::abs(Case.angle.or0()) >= 90 && Case.landingX.or0() != 0)
        bindings().noteInput(Angle, QStringLiteral("A vertical take-off reaches no landing point away from it"));
    // In mode 0 the graph is off, and solving does not bring it up.
    if (graph->GraphMode > 0) DrawAirborneGraph();
    return Result.status;
}

// Indexes 1 to 3 choose the varied input of the tables and return early; the others set the
// position query and solve again.
void frmVault::Option1_Click(int index) {
    if (index >= 1 && index <= 3) {
        tables->cycleIteration = index;
        // When the angle itself is varied there is nothing to choose between optimum and given, so
        // the choice is hidden.
        Frame6->setVisible(index != 3);
        // Marks the chosen row by leaving its Minimum and Maximum unfilled. For the height row,
        // index 2, these are cells 11 and 12, while 8, 9, 14 and 15 are filled; the Interval cells
        // are not touched.
        for (int r = DistanceRow; r <= AngleRow; ++r)
            for (int k = 0; k < 2; ++k) Label(RowCell(r) + k)->setAutoFillBackground(r != index);
        Label_Click(RowCell(index));
        return;
    }
    Case.query = index == QueryTimeOption ? PositionQuery::Time : PositionQuery::Distance;
    Label22(FirstResultCaption)
        ->setText(index == QueryTimeOption ? QStringLiteral("Horizontal") : QStringLiteral("Time"));
    recompute();
}

// Reads the buttons themselves, so it gives the row that is checked, or 0 when none is.
int frmVault::tableVariable() const {
    for (int r = 1; r <= 3; ++r)
        if (Option1(r)->isChecked()) return r;
    return 0;
}

bool frmVault::optimumChosen() const { return Option2(vault::OptimumAngleOption)->isChecked(); }

// ---- Commands ------------------------------------------------------------------------------

void frmVault::Command_Click(int index) {
    // A command that the table workflow completes ends here; the switch handles what it leaves to
    // the window.
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case MenuCommand:
            // The graph and the formula make way for the menu, which stands in the same column.
            // With the mode at 0, a later solve does not bring the graph back over it.
            graph->GraphMode = 0;
            graph->hide();
            Frame(vault::MenuFrame)->show();
            FrameF->hide();
            // On a first opening no row is chosen yet; the distance row is taken so that the
            // tables have a variable.
            if (tableVariable() == 0) {
                Option1(DistanceRow)->setChecked(true);
                Option1_Click(DistanceRow);
            }
            Label_Click(FirstCell);
            // Stays disabled while the menu is open; cancelling the menu or changing an input of
            // the case enables it again.
            Command(MenuCommand)->setEnabled(false);
            break;
        case AnimationCommand:
            FrameF->hide();
            graph->hide();
            // Switches the small graph on and off: 0 becomes 1 and 1 becomes 0. The large view, 2,
            // is left as it is, which CycleGraphView() relies on.
            if (graph->GraphMode < 2) graph->GraphMode = 1 - graph->GraphMode;
            graph->PictureIndex = graph->GraphMode == 2 ? 1 : 0;
            if (graph->GraphMode == 2 && TextS) TextS->hide();
            DrawAirborneGraph();
            // The large view does not go back to the first input, so no editor opens over it.
            if (graph->GraphMode < 2) Label_Click(LandingX);
            break;
        case FormulaDocCommand:
            OpenHelpPdf(QStringLiteral("fvault.pdf"));
            break;
        case CancelMenuCommand:
            Frame(vault::MenuFrame)->hide();
            Frame(CommandFrame)->show();
            Frame(PositionFrame)->show();
            Command(MenuCommand)->setEnabled(true);
            Label_Click(LandingX);
            break;
        case FormulaCommand:
            FrameF->setVisible(!FrameF->isVisible());
            // The formula and the graph are not shown together, so the graph goes off whether the
            // panel has just opened or closed.
            graph->GraphMode = 0;
            graph->hide();
            Label_Click(LandingX);
            break;
        case FdaAnimationCommand:
            runFdaAnimation();
            break;
        default:
            break;
    }
}

// The order is essential. The mode and the large picture are set first, so that recompute() draws
// the nominal path there with the widened extent. That path is finished before the analysis runs,
// because the runs add theirs to it.
void frmVault::runFdaAnimation() {
    FdaAnimation = true;
    graph->GraphMode = 2;
    graph->PictureIndex = 1;
    recompute();  // draws the nominal path on the large picture
    if (TextS) TextS->hide();
    graph->finishNow();
    // Limits the drawing in showFiniteDifference to this one call. FdaAnimation stays set
    // afterwards, so that the graph's first action can repeat the animation.
    FdaAnimationPass = true;
    tables->runFiniteDifference();
    FdaAnimationPass = false;
    // With the mode at 0 a later solve does not draw over the finished set of paths, and the keys
    // walk the inputs again.
    graph->GraphMode = 0;
}

// ---- Graph ----------------------------------------------------------------------------------

void frmVault::DrawAirborneGraph() {
    if (graph->GraphMode <= 0) {
        graph->hide();
        return;
    }
    // A reference into Result, valid until Result is next assigned. It is the given path when that
    // has a speed, else the optimum one.
    const std::optional<Trajectory>& path = Result.shownPath();
    if (!Result.solved() || !path) {
        graph->hide();
        return;
    }
    vault::TrajectoryCase tc;
    tc.speed = path->speed;
    tc.angle = path->angle;
    tc.landingX = Result.landingX.or0();
    tc.landingY = Result.landingY.or0();
    tc.extentX = tc.landingX;
    // The animation of the uncertainty widens the graph to the high horizontal distance.
    if (FdaAnimation) tc.extentX = std::max(tc.extentX, Case.cells[DistanceRow].maximum.or0());
    tc.g = currentSettings().Gravity;
    // Copied into the callback by value, so the point drawn belongs to this path even if Case
    // changes before the callback runs. Blank coordinates become 0.
    const double x3 = Case.thirdX.or0(), y3 = Case.thirdY.or0();
    graph->draw(tc, graphicsPalette().GraphPalette[10], [this, x3, y3](Surface& pic, const vault::TrajectoryPlot& p) {
        vault::DrawThirdPoint(pic, p, x3, y3, graphicsPalette().QbColorTable[8]);
        // The track files are written only when output files are switched on; drawing the path
        // does not depend on it.
        if (!computeFlags().OutputFilesOn) return;
        // Uses the session's clock when there is one and the system time otherwise.
        const QDateTime now = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
        sayOnMessageLine(OutputFilesSaid(
            WriteTableOutputFiles(
                vault::TrajectoryOutputFiles(QStringLiteral("Vault"), QStringLiteral("Molvane Airborne Vault"),
                                             vault::AirborneTrack(p), currentSettings(), now),
                true, programPaths().ProgramFolder),
            programPaths().ProgramFolder));
    });
}

// Moves from the small graph to the large one and from the large one to none. From 1 the mode
// becomes 2 and the command keeps it; from 2 it goes to 0, then 1, and the command turns that into
// 0.
void frmVault::CycleGraphView() {
    if (graph->GraphMode == 2) graph->GraphMode = 0;
    graph->GraphMode += 1;
    // Leaves the uncertainty animation, so the next drawing shows the single path at its own
    // width.
    FdaAnimation = false;
    // "Animation" turns 1 into 0 and keeps 2.
    Command_Click(AnimationCommand);
    ShowMainFrames();
}

bool frmVault::Form_KeyPress(int ascii) { return graph->keyPress(ascii); }

// ---- Views ----------------------------------------------------------------------------------

std::vector<FormView> frmVault::layoutViews() {
    // Captured by value in the views below, because the returned callbacks run after this function
    // has ended.
    const auto start = [this] {
        refresh();
        FrameF->hide();
    };
    // Enters a small solvable case the way a user would, so the bindings and the input rules take
    // part. At 30 degrees the line of departure is about 28.9 above take-off at a distance of 50,
    // well over the landing at -5, so a real speed exists.
    const auto withCase = [this, start] {
        start();
        enterInput(LandingX, QStringLiteral("50"));
        enterInput(LandingY, QStringLiteral("-5"));
        enterInput(Angle, QStringLiteral("30"));
        Label_Click(LandingX);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formula"), [this, withCase] { withCase(), Command_Click(FormulaCommand); }},
        {QStringLiteral("menu"), [this, withCase] { withCase(), Command_Click(MenuCommand); }},
        {QStringLiteral("graph"),
         [this, withCase] {
             withCase();
             Command_Click(AnimationCommand);
             // Completes the drawing at once, so the view shows the whole path and not a stage of
             // the animation.
             graph->finishNow();
         }},
    };
}

// ---- Case file ------------------------------------------------------------------------------

void frmVault::resetCase() { ResetFlvCase(Case); }

void frmVault::readCase(CaseReader& reader) { ReadFlvFile(reader, Case); }

void frmVault::writeCase(CaseWriter& writer) { WriteFlvFile(writer, Case); }

ModuleInfo frmVault::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("FLV");
    // The extension also appears in the open filter and the dialog filter below; the three have to
    // agree for the window's files to be found.
    m.extensions = {QStringLiteral("flv")};
    m.title = QStringLiteral("Fall/Vault Airborne");
    m.formName = QStringLiteral("frmVault");
    m.menu = {QStringLiteral("mnuMOFVAir"), QStringLiteral("Airborne*"), QStringLiteral("mnuMOFV"),
              QStringLiteral("FLV (%1) - Fall/Vault Airborne*")};
    m.openFilters = {QStringLiteral("Fall/Vault (*.flv) files")};
    m.dialogTitle = QStringLiteral("Fall - Vault File");
    m.dialogFilter = QStringLiteral("Fall - Vault (*.flv) files|*.flv");
    m.helpPdf = QStringLiteral("moflv.pdf");
    m.helpAnchor = QStringLiteral("#Module14");
    return m;
}

}  // namespace molvane::flv

#include "moc_airborne_window.cpp"
