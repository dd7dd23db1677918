/*
 * Runs a window that solves a vault followed by a slide and shows the result as outputs, tables
 * and a drawn path. build() ties the controls to fields of Case and Result; a recompute() reaches
 * solve(), which replaces Result, updates the panels and redraws an open graph. Commands pick the
 * solving mode through Requested, which returns to the given angle after a solved run. The table
 * workflow reads Case through callbacks set in describeTables(), which needs controls made by
 * build(). GraphMode (0 closed, 1 small, 2 large) decides what is drawn.
 */
#include "vault/vault_slide/vault_slide_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/table_output.h"
#include "core/units.h"
#include "forms/calculator_picture.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/message_line.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "vault/common/trajectory_view.h"
#include "vault/common/vault_window_parts.h"
#include "vault/vault_slide/vault_slide_tables.h"

namespace molvane::vsi {

namespace {

// The menu's commands that run only the table workflow or the case file.
constexpr TableMenuCommands TableCommands{MenuCommand,      ClearTableCommand, AutoFillCommand, IterationCommand,
                                          FdCommand,        OpenCommand,       SaveCommand,     -1,
                                          CancelMenuCommand};

// The iteration count as a plain whole number.
QString Count(double v, const Settings&) { return QString::number(qint64(v)); }
// The friction factor with every digit (a factor found is not cut).
QString Factor(double v, const Settings&) { return NumberText(v); }

}  // namespace

// The order matters: the case is reset before build() binds controls to its fields, and
// describeTables() comes last because it copies the pointers Check1 and table, which are null
// until build() has set them.
frmVSI::frmVSI(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Vault/Slide Integration*"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetVsiCase(Case);
    build();
    describeTables();
}

// Defined here, not in the header, because the unique_ptr member needs the complete TableWorkflow
// type to destroy it and the header only declares that class.
frmVSI::~frmVSI() = default;

// Makes the panels and hands the bindings the addresses of Case and Result fields. Those two
// members therefore have to stay where they are: solving and reading a file change their contents,
// not the objects. The key frame and menu panels start hidden and are shown by Command_Click in
// place of other panels.
void frmVSI::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs ----------------------------------------------------------------------
    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("Vault/Slide Integration"), this)));
    in.text(QStringLiteral("Separation to Point of Rest"));
    bindings().addInput(in, {Throw, InputUnit::Length, &Case.throwX}, QStringLiteral("Throw (X)"),
                        QStringLiteral("Horizontal (Throw) Distance"));
    in.text(QStringLiteral("Separation to Point of Landing"));
    bindings().addInput(in, {Vertical, InputUnit::Length, &Case.vertical}, QStringLiteral("Vertical (Y)"),
                        QStringLiteral("Vertical Distance"));
    in.text(QStringLiteral("Negative Value if below Take Off Point"));
    const InputRow f = bindings().addInput(in, {Friction, InputUnit::None, &Case.friction},
                                           QStringLiteral("Friction Factor"), QStringLiteral("Friction Factor (f)"));
    // The friction factor has no unit, so its unit label is free to carry this remark.
    f.unit->setText(QStringLiteral("Includes correction for grade"));
    Option4 = new QRadioButton(QStringLiteral("f"));
    Option4->setToolTip(QStringLiteral("Click to Compute"));
    // An auto-exclusive radio button that is checked ignores setChecked(false), even when it
    // stands alone. CycleGraphView clears this button that way, so exclusivity has to be off.
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, Friction);
    const InputRow a = bindings().addInput(in, {LaunchAngle, InputUnit::None, &Case.angle},
                                           QStringLiteral("Launch Angle"), QStringLiteral("Manual Angle Entry"));
    a.unit->setText(QStringLiteral("deg"));
    a.unit->setToolTip(QStringLiteral("Leave blank for Optimum"));
    in.text(QStringLiteral("Use to Compute Friction or Angle"));
    bindings().addInput(in, {VaultSpeed, InputUnit::Speed, &Case.vaultSpeed}, QStringLiteral("Vault Speed"),
                        QStringLiteral("Enter Vault Speed for Computation of Either Friction Factor or Launch Angle"));
    in.button(Command, OptimumCommand, QStringLiteral("Compute Optimum Angle"))
        ->setToolTip(QStringLiteral("Computes Optimum Launch Angle Iteration Routine"));
    in.button(Command, FrictionCommand, QStringLiteral("Compute Friction Factor"))
        ->setToolTip(QStringLiteral("Computes Required Friction Factor for Input Vault Speed"));
    in.button(Command, HighAngleCommand, QStringLiteral("Compute Launch Angle (High)"))
        ->setToolTip(QStringLiteral("Computes Required (High) Launch Angle for Input Vault Speed"));
    in.button(Command, LowAngleCommand, QStringLiteral("Compute Launch Angle (Low)"))
        ->setToolTip(QStringLiteral("Computes Required (Low) Launch Angle for Input Vault Speed"));
    // The count stands in the input panel but belongs to the same Dataout array as the results, so
    // it is bound and declared a magnitude along with them.
    bindings().addOutput(in, Dataout, IterationsOut, &Result.iterations, Count, QStringLiteral("Iterations:"));
    // What a mode cannot compute keeps three lines (its longest sentence at the panel's
    // width), whether or not it says anything, so no reason moves an input or grows the
    // window.
    MessageLine = in.text({});
    KeepRoomForLines(MessageLine, 3);
    KeepMessageLineRoom(MessageLine);
    bindings().declareMessageLine(MessageLine);
    NoteLine = in.text({});
    // One line's height is held even while the note is empty, so a short note that appears does
    // not push the controls below it.
    NoteLine->setMinimumHeight(NoteLine->fontMetrics().height());
    setNoteLine(NoteLine);
    left->addWidget(Frame(InputFrame));

    // ---- The starting key frame --------------------------------------------------------
    GridBuilder kf(Frame.add(KeyFrameFrame, new QGroupBox(QStringLiteral("Starting KeyFrame"), this)));
    bindings().addInput(kf, {KeyFrame, InputUnit::None, &Case.keyFrame}, QStringLiteral("KeyFrame"),
                        QStringLiteral("Starting Keyframe for High-Resolution Animation File"));
    kf.text(QStringLiteral("times  .033 seconds ="));
    // Empty until solve() writes the time of the starting key frame into it.
    KeyFrameTime = kf.text({});
    KeyFrameTime->setToolTip(QStringLiteral("Time for Starting Keyframe"));
    kf.button(Command, ReturnCommand, QStringLiteral("Return"));
    left->addWidget(Frame(KeyFrameFrame));
    Frame(KeyFrameFrame)->hide();

    // ---- Outputs ----------------------------------------------------------------------
    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output:  Given Angle"), this)));
    const struct {
        int i;
        // Points into the Result member, which solve() assigns as a whole, so the rows stay bound
        // from one run to the next. Several rows may share a quantity: the slide time appears
        // twice, and each speed has a primary and a secondary row reading the same value.
        const Quantity* result;
        ShowFormat format;
        const char* caption;
    } outputs[] = {
        {ThrowOut, &Result.throwX, shows::Length, "Horizontal (X):"},
        {VerticalOut, &Result.vertical, shows::Length, "Vertical     (Y):"},
        {TotalDistanceOut, &Result.totalDistance, shows::Length, "Distance"},
        {VaultDistanceOut, &Result.vaultDistance, shows::Length, "Vault:"},
        {SlideDistanceOut, &Result.slideDistance, shows::Length, "Slide:"},
        {TotalTimeOut, &Result.totalTime, shows::Seconds, "Time"},
        {VaultTimeOut, &Result.vaultTime, shows::Seconds, "Vault:"},
        {SlideTimeOut, &Result.slideTime, shows::Seconds, "Slide:"},
        {FrictionOut, &Result.friction, Factor, "Friction:"},
        {SlideSpeedTimeOut, &Result.slideTime, shows::Seconds, "Time  (Slide):"},
        {SlideSpeedPrimaryOut, &Result.slideSpeed, shows::SpeedPrimary, "Speed:"},
        {SlideSpeedSecondaryOut, &Result.slideSpeed, shows::SpeedSecondary, "Speed:"},
        {AngleOut, &Result.angle, shows::Degrees, "L. Angle:"},
        {HeightOut, &Result.maxHeight, shows::Length, "mVert (S->):"},
        {DropToLandingOut, &Result.dropToLanding, shows::Length, "mVert (->L):"},
        {ApexDistanceOut, &Result.apexDistance, shows::Length, "Dist.  (MV):"},
        {ApexTimeOut, &Result.apexTime, shows::Seconds, "Time  (S-MV):"},
        {FallTimeOut, &Result.fallTime, shows::Seconds, "Time  (MV-L):"},
        {VerticalSpeedInitialPrimaryOut, &Result.verticalSpeedInitial, shows::SpeedPrimary, "vSpeed (I):"},
        {VerticalSpeedInitialSecondaryOut, &Result.verticalSpeedInitial, shows::SpeedSecondary, "vSpeed (I):"},
        {VerticalSpeedFinalPrimaryOut, &Result.verticalSpeedFinal, shows::SpeedPrimary, "vSpeed (F):"},
        {VerticalSpeedFinalSecondaryOut, &Result.verticalSpeedFinal, shows::SpeedSecondary, "vSpeed (F):"},
        {VaultSpeedPrimaryOut, &Result.vaultSpeed, shows::SpeedPrimary, "Speed:"},
        {VaultSpeedSecondaryOut, &Result.vaultSpeed, shows::SpeedSecondary, "Speed:"}};
    for (const auto& o : outputs)
        bindings().addOutput(out, Dataout, o.i, o.result, o.format, QString::fromLatin1(o.caption));
    // The throw, the vault's distance and time and the speeds are sizes. The heights,
    // the angle, the apex and the vertical speeds are signed, and so are the slide's
    // distance and time, the total time and the friction factor: a vault speed that
    // throws beyond the rest point gives a negative friction and slide.
    bindings().declareMagnitudes(
        Dataout, {IterationsOut, ThrowOut, TotalDistanceOut, VaultDistanceOut, VaultTimeOut, SlideSpeedPrimaryOut,
                  SlideSpeedSecondaryOut, VaultSpeedPrimaryOut, VaultSpeedSecondaryOut});
    // Comes after the loop above because it takes one of the output labels made there.
    copy = new CopyOption(Dataout(CopiedOutput), Frame(OutputFrame));
    out.span(copy->button());
    right->addWidget(Frame(OutputFrame));

    // ---- Commands --------------------------------------------------------------------
    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    cmd.span(checkNP());
    cmd.span(frameNP());
    cmd.button(Command, MenuCommand, QStringLiteral("Iteration / FD Analysis"));
    cmd.button(Command, AnimationCommand, QStringLiteral("Animation"));
    cmd.button(Command, KeyFrameCommand, QStringLiteral("Set KeyFrame"))
        ->setToolTip(QStringLiteral("Set KeyFrame for High-Resolution Animation File"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .VSI File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .VSI File"));
    cmd.button(Command, HelpCommand, QStringLiteral("Help"));
    left->addWidget(Frame(CommandFrame));

    // ---- The Iteration / FDA menu and the table page ----------------------------------
    GridBuilder m(Frame.add(vault::MenuFrame, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), this)));
    vault::VaultMenuLayout layout;
    layout.cells = menuCells();
    layout.angleHeading = QStringLiteral("Compute using:");
    layout.fdaAnimationCommand = FdaAnimationCommand;
    const vault::VaultMenu vm = vault::BuildVaultMenu(m, layout, Option1, Option2, menuWindow());
    // These pointers are kept for later use: Option1_Click shows or hides the angle choice, and
    // describeTables() passes the check box to the table workflow.
    menu = vm.cells;
    Frame6 = vm.angleChoice;
    Check1 = vm.sendToDoc;
    Option1.onClick([this](int i) { Option1_Click(i); });
    // One handler serves the buttons of the input, key frame, command and menu panels, since they
    // share the Command array; the index alone tells them apart.
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(vault::MenuFrame));
    Frame(vault::MenuFrame)->hide();
    table = AddTablesPage(*this, root, vault::TablesFrame, QStringLiteral("Vault Tables"), VaultSlideTableColumns);

    graph = new vault::TrajectoryView(*this);
    // Picture 0 is the small graph and has its place in the right column. Picture 1 is the large
    // one, chosen through PictureIndex when GraphMode is 2.
    right->addWidget(graph->picture(0));
    // The first action redraws and the second moves to the next view. After an uncertainty
    // animation GraphMode is already back at 0, so a plain redraw would hide the graph; the whole
    // command is run again instead, which also restores the paths of the runs.
    graph->setActions({[this] {
                           if (FdaAnimation)
                               Command_Click(FdaAnimationCommand);
                           else
                               DrawVaultSlideGraph();
                       },
                       [this] {
                           // The animation leaves GraphMode at 0 with the large graph still on
                           // show. Setting 2 first makes CycleGraphView treat it as the large view
                           // and close it.
                           if (FdaAnimation) graph->GraphMode = 2;
                           CycleGraphView();
                       }});
}

// Fills the description the shared table workflow works from. The callbacks capture the window and
// read Case, the settings and the options when they are called, so a table reflects the inputs of
// that moment. They are owned by the workflow, itself a member, and so do not outlive the window.
void frmVSI::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return VaultSlideAutoFillBase(r, Case, currentSettings()); };
    // The launch angle is varied by a number of degrees because a percentage would give no range
    // at 0 degrees; the other rows are varied by a percentage of their size.
    d.autoFillKind = [](int r) { return r == AngleRow ? AutoFillKind::AdditiveDegrees : AutoFillKind::PercentOfSize; };
    d.iterationOptions = 4;
    // Uses tables, which is still null while this description is being filled; that is fine as
    // long as the callback first runs after the assignment at the end.
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    d.selectIteration = [this](int r) {
        // setChecked() does not emit clicked(), so the click procedure is called explicitly to
        // record the row and move to its cell.
        if (QRadioButton* o = Option1(r)) o->setChecked(true);
        Option1_Click(r);
    };
    d.buildPage = [this](int page, bool allRows) {
        VaultSlideTableRequest q;
        q.typed = Case;
        // tableVariable() gives 0 when no option is checked. Raising it to 1 makes the first row
        // the variable, so 0 is not passed on as a MenuRow.
        q.variable = MenuRow(std::max(1, tableVariable()));
        q.optimumAngle = optimumChosen();
        q.page = page;
        q.allRows = allRows;
        const VaultSlideTable t = BuildVaultSlideTable(q, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.showFiniteDifference = [this](TablePanel& P) {
        const vault::VaultFdGrid g = BuildVaultSlideFdGrid(Case, optimumChosen(), currentSettings());
        ShowFdGridPage(P, g, vault::VaultFdColumns);
        // The grid is local to this call, so the runs are drawn from it here. An ordinary table
        // request leaves the flag false and draws nothing.
        if (FdaAnimationPass) drawFdRuns(g.fd);
    };
    d.sendToDoc = Check1;
    d.firstInput = FirstCell;
    DescribeTablesPage(
        d, menuWindow(), vault::TablesFrame, table, [] { return FirstCell; }, [this] { graph->hide(); });
    // The description is moved from here, so d must not be used after this line.
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -----------------------------------------------------------------

void frmVSI::Form_Resize() {
    copy->reset();
    // Closed before the recompute below, since solve() redraws the graph whenever GraphMode is
    // above 0.
    graph->GraphMode = 0;
    graph->hide();
    for (int f : {int(vault::MenuFrame), int(KeyFrameFrame), int(vault::TablesFrame)}) Frame(f)->hide();
    ShowMainFrames();
    // The panels have been put back by now; with events suppressed, just the refresh of the inputs
    // and the solving are left out.
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Throw);
}

void frmVSI::ShowMainFrames() { ShowMainPanels(menuWindow()); }

TableMenuCellsLayout frmVSI::menuCells() {
    // Indexed by row number less one, so rows 1 to 5 are valid and row 0 would read before the
    // array: row 5, the vault speed, takes units[4]. Being static, the array is still there when
    // the callback runs after this function has returned.
    static constexpr InputUnit units[] = {InputUnit::Length, InputUnit::Length, InputUnit::None, InputUnit::None,
                                          InputUnit::Speed};
    return vault::VaultMenuCells(
        Case,
        {QStringLiteral("Throw Dist."), QStringLiteral("Vert. Dist."), QStringLiteral("Friction"),
         QStringLiteral("L. Angle"), QStringLiteral("Vault Speed")},
        FirstCell, RangePercent, IntervalPercent, [](int r) { return units[r - 1]; });
}

// Describes the window's panels and commands to the shared menu functions. It is built afresh on
// each call because tables is null until describeTables() has finished: the calls made during
// construction carry the null pointer, later ones the real workflow.
TableMenuWindow frmVSI::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, TableCommands, [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = vault::MenuFrame;
    m.mainPanels = {InputFrame, OutputFrame, CommandFrame};
    m.hideMain = [this] { HideMainFrames(); };
    m.menuAfterRefusal = false;
    return m;
}

void frmVSI::HideMainFrames() {
    for (int f : {int(vault::MenuFrame), int(InputFrame), int(OutputFrame), int(CommandFrame)}) Frame(f)->hide();
    // TextS may be null, hence the test; CancelMenuCommand makes the same one.
    if (TextS) TextS->hide();
}

// Whichever input changes, the copy option is reset, as its state belonged to the earlier result.
void frmVSI::inputChanged(int, const QString&) { copy->reset(); }

KeyWalk frmVSI::keyWalk() const {
    // With the tables menu or the key frame on show, their inputs join the main ones in
    // reading order.
    if (Frame(vault::MenuFrame)->isVisible() || Frame(KeyFrameFrame)->isVisible()) return {};
    return {Throw, VaultSpeed, {}};
}

// Keys stop walking the inputs while the large graph is visible. The uncertainty animation sets
// GraphMode back to 0 when done, so walking works again although its graph is still on show.
bool frmVSI::keysWalk() const { return !(graph->GraphMode > 1 && graph->visible()); }

// Solves Case in the Requested mode and brings the title, key frame time, message, notes and graph
// into line with the result. The size check comes first because it can change the status that the
// later steps and the caller rely on.
SolveStatus frmVSI::solve() {
    Result = SolveVaultSlide(Case, Requested, currentSettings());
    // A split too large to show comes of the largest length or speed typed.
    Result.status =
        refuseImpossibleResults(Result.status, LargestGiven({&Case.throwX, &Case.vertical, &Case.vaultSpeed}));
    // Has to come before Requested is reset below; otherwise a friction or optimum run without a
    // caption of its own would be titled as a given angle run.
    Frame(OutputFrame)->setTitle(Result.caption.isEmpty() ? ModeCaption(Requested) : Result.caption);
    KeyFrameTime->setText(Result.keyFrameTime.given() ? NumberText(Result.keyFrameTime.or0()).trimmed() : QString());
    MessageLine->setText(Result.message);
    bindings().noteFields(Result.notes);
    // A run that ends normally returns the window to the given angle.
    if (Result.solved()) Requested = Mode::GivenAngle;
    // An open graph follows each new result. If the run was not solved, the drawing procedure
    // hides the graph instead of leaving an old path beside new inputs.
    if (graph->GraphMode > 0) DrawVaultSlideGraph();
    return Result.status;
}

// Records the row to iterate and moves to its first cell. The choice between given and optimum
// angle is hidden for the vault speed, because those rows are solved for the friction factor.
void frmVSI::Option1_Click(int index) {
    tables->cycleIteration = index;
    Frame6->setVisible(index != SpeedRow);
    Label_Click(RowCell(index));
}

// Gives the row of the checked option, or 0 when none is checked. Command_Click uses the 0 to set
// a first choice, and the table page replaces it by row 1.
int frmVSI::tableVariable() const {
    for (int r = ThrowRow; r <= SpeedRow; ++r)
        if (Option1(r)->isChecked()) return r;
    return 0;
}

bool frmVSI::optimumChosen() const { return Option2(vault::OptimumAngleOption)->isChecked(); }

// ---- Commands ------------------------------------------------------------------------------

void frmVSI::runMode(Mode m) {
    Requested = m;
    recompute();
}

void frmVSI::Command_Click(int index) {
    if (index == IterationCommand) graph->hide();  // the tables take the graph's place
    // Table and file commands are dealt with by the shared function, and a true return ends the
    // click here. The switch sees only what it did not take.
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case OptimumCommand:
            // The optimum angle becomes the launch angle, as shown, and the case is
            // solved for it.
            runMode(Mode::Optimum);
            // Both tests are needed: a failed run has no angle to store, and a result from another
            // mode must not overwrite the typed angle.
            if (Result.solved() && Result.mode == Mode::Optimum) {
                // The optimum is stored as an ordinary entry. If the throw is changed afterwards,
                // the case is solved for this stored angle; a new optimum has to be asked for
                // again.
                bindings().setBound(LaunchAngle,
                                    CutDecimals(Result.angle.or0(), NumberFormat::From(currentSettings())));
                // Requested is back at the given angle after the solved run, so this solves for
                // the cut angle just stored and the outputs agree with the entry on show.
                recompute();
            }
            Label_Click(LaunchAngle);
            break;
        case KeyFrameCommand:
            // With a graph open, the click acts as Return and leaves the key frame panel closed;
            // the starting frame can be set from here only once GraphMode is 0.
            if (graph->GraphMode > 0) {
                Command_Click(ReturnCommand);
                break;
            }
            Frame(CommandFrame)->hide();
            Frame(KeyFrameFrame)->show();
            Label_Click(KeyFrame);
            break;
        case FrictionCommand:
            runMode(Mode::Friction);
            break;
        case HighAngleCommand:
            runMode(Mode::High);
            break;
        case LowAngleCommand:
            runMode(Mode::Low);
            break;
        case CancelMenuCommand:
            Frame(vault::MenuFrame)->hide();
            Frame(vault::TablesFrame)->hide();
            if (TextS) TextS->hide();
            graph->GraphMode = 0;
            graph->hide();
            ShowMainFrames();
            Label_Click(Throw);
            break;
        case MenuCommand:
            graph->hide();
            Frame(vault::MenuFrame)->show();
            // Sets the throw as variable only when nothing is chosen, so an earlier choice
            // survives closing and reopening the menu.
            if (tableVariable() == 0) {
                Option1(ThrowRow)->setChecked(true);
                Option1_Click(ThrowRow);
            }
            Label_Click(FirstCell);
            break;
        case FdaAnimationCommand:
            // The analysis as a table, with the nominal path on the large graph and
            // every run's path added to it.
            FdaAnimation = true;
            graph->GraphMode = 2;
            graph->PictureIndex = 1;
            DrawVaultSlideGraph();
            // The nominal path is completed before the runs are added, and drawFdRuns takes its
            // extent from this plot, so the order cannot be turned round.
            graph->finishNow();
            // Tells the showFiniteDifference callback to draw the runs as well as fill the table.
            // It is cleared straight afterwards so that later tables leave the graph alone.
            FdaAnimationPass = true;
            tables->runFiniteDifference();
            FdaAnimationPass = false;
            // With 0, later recomputes do not redraw the nominal path over the runs.
            graph->GraphMode = 0;
            break;
        case HelpCommand:
            OpenHelpPdf(QStringLiteral("VSIPed.pdf"));
            break;
        case ReturnCommand:
            Frame(CommandFrame)->show();
            Frame(KeyFrameFrame)->hide();
            Label_Click(LaunchAngle);
            break;
        case AnimationCommand:
            Frame(vault::MenuFrame)->hide();
            Frame(vault::TablesFrame)->hide();
            graph->hide();
            // Switches the small graph: 0 becomes 1 and 1 becomes 0. A value of 2, set by
            // CycleGraphView, is left alone and selects the large picture below. When the result
            // is 0, the drawing call at the end just hides the graph.
            if (graph->GraphMode < 2) graph->GraphMode = 1 - graph->GraphMode;
            graph->PictureIndex = graph->GraphMode == 2 ? 1 : 0;
            if (graph->GraphMode == 2) HideMainFrames();
            DrawVaultSlideGraph();
            break;
        default:
            break;
    }
}

// ---- Graph ----------------------------------------------------------------------------------

void frmVSI::DrawVaultSlideGraph() {
    if (graph->GraphMode <= 0 || !Result.solved()) {
        graph->hide();
        return;
    }
    vault::TrajectoryCase tc;
    tc.speed = Result.vaultSpeed.or0();
    tc.angle = Result.angle.or0();
    tc.landingX = Result.vaultDistance.or0();
    tc.landingY = Result.vertical.or0();
    // The horizontal extent is the whole throw, not just the vault, so the slide to rest fits on
    // the picture.
    tc.extentX = Result.throwX.or0();
    // Leaves room for the runs with the largest throw: with a throw of 100 and a maximum of 110
    // the extent becomes 110. A blank maximum counts as 0 and leaves the throw in force.
    if (FdaAnimation) tc.extentX = std::max(tc.extentX, Case.cells[ThrowRow].maximum.or0());
    tc.g = currentSettings().Gravity;
    const double throwX = Result.throwX.or0(), f = Result.friction.or0(), slideSpeed = Result.slideSpeed.or0();
    const double start = Result.keyFrameTime.or0();
    // The local values are captured by copy because drawing is progressive and may call back after
    // this function has returned. The output files are written from the finished plot data p, and
    // only if that option is on.
    graph->draw(tc, graphicsPalette().GraphPalette[10], [=, this](Surface& pic, const vault::TrajectoryPlot& p) {
        vault::DrawSlideAndRest(pic, p, throwX, graphicsPalette().GraphPalette[10]);
        if (!computeFlags().OutputFilesOn) return;
        // The program's clock is used when there is one, otherwise the system time.
        const QDateTime now = currentClock() ? currentClock()->now() : QDateTime::currentDateTime();
        sayOnMessageLine(OutputFilesSaid(
            WriteTableOutputFiles(vault::TrajectoryOutputFiles(
                                      QStringLiteral("VaultSlide"), QStringLiteral("Molvane Vault-Slide Integration"),
                                      vault::VaultSlideTrack(p, start, slideSpeed, f, throwX), currentSettings(), now),
                                  true, programPaths().ProgramFolder),
            programPaths().ProgramFolder));
    });
}

// Solves each run of the analysis again, in the mode its table used, and adds its path to the
// nominal one. Runs that failed, here or in the table, are passed over, as are rows for anything
// beyond the launch angle.
void frmVSI::drawFdRuns(const FdResult& fd) {
    // Sharing the nominal extent keeps the paths on one horizontal scale, so they can be compared.
    const double extent = graph->plot().c.extentX;
    for (const FdRow& row : fd.rows) {
        if (row.status != FdRowStatus::Solved || row.input < 0 || row.input >= AngleRow) continue;
        // row.input counts from 0 and menu rows from 1, hence the added 1.
        const VaultSlideResult r =
            SolveTableCase(Case, MenuRow(row.input + 1), row.value, optimumChosen(), currentSettings());
        if (!r.solved()) continue;
        const vault::TrajectoryCase tc{r.vaultSpeed.or0(), r.angle.or0(), r.vaultDistance.or0(),
                                       r.vertical.or0(),   extent,        currentSettings().Gravity};
        // Each input gets two neighbouring colours, high first: input 0 uses 2 and 3, input 2 uses
        // 6 and 7. The remainder keeps the index inside the palette.
        const Rgb colour =
            graphicsPalette()
                .GraphPalette[size_t(2 + 2 * row.input + (row.high ? 0 : 1)) % graphicsPalette().GraphPalette.size()];
        const double throwX = r.throwX.or0();
        // This callback draws the slide and nothing more, so output files come from the nominal
        // path alone. The final true adds the path to the picture instead of starting a new one.
        graph->draw(
            tc, colour,
            [throwX, colour](Surface& pic, const vault::TrajectoryPlot& p) {
                vault::DrawSlideAndRest(pic, p, throwX, colour);
            },
            true);
    }
    graph->finishNow();
}

// Steps from the small graph to the large one, then to none. From 1 the mode becomes 2, which
// AnimationCommand keeps and draws large. From 2 it goes to 0 and then 1, which AnimationCommand
// turns into 0, closing the graph.
void frmVSI::CycleGraphView() {
    if (graph->GraphMode == 2) graph->GraphMode = 0;
    graph->GraphMode += 1;
    FdaAnimation = false;
    Command_Click(AnimationCommand);
    ShowMainFrames();
    // Signals are blocked so that clearing the button does not set off whatever is connected to
    // its change of state.
    const QSignalBlocker block(Option4);
    Option4->setChecked(false);
}

bool frmVSI::Form_KeyPress(int ascii) { return graph->keyPress(ascii); }

// ---- Views ----------------------------------------------------------------------------------

std::vector<FormView> frmVSI::layoutViews() {
    const auto start = [this] { refresh(); };
    // Builds on start and is itself copied into the views below, since these lambdas run after the
    // locals of this function are gone.
    const auto withCase = [this, start] {
        start();
        enterInput(Throw, QStringLiteral("100"));
        enterInput(Vertical, QStringLiteral("0"));
        enterInput(Friction, QStringLiteral(".7"));
        enterInput(LaunchAngle, QStringLiteral("20"));
        Label_Click(Throw);
    };
    return {
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("key frame"), [this, withCase] { withCase(), Command_Click(KeyFrameCommand); }},
        {QStringLiteral("menu"), [this, withCase] { withCase(), Command_Click(MenuCommand); }},
        {QStringLiteral("graph"),
         [this, withCase] {
             withCase();
             Command_Click(AnimationCommand);
             // Completes the progressive drawing at once, so the view shows the full path and not
             // its beginning.
             graph->finishNow();
         }},
    };
}

// ---- Case file ------------------------------------------------------------------------------

void frmVSI::resetCase() { ResetVsiCase(Case); }

// Spare goes to both the reader and the writer of the case file; the inputs, the outputs and
// solve() do not use it.
void frmVSI::readCase(CaseReader& reader) { ReadVsiFile(reader, Case, Spare); }

void frmVSI::writeCase(CaseWriter& writer) { WriteVsiFile(writer, Case, Spare); }

// Static, so the details can be had without creating a window; the constructor applies the same
// ones to itself.
ModuleInfo frmVSI::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VSI");
    m.extensions = {QStringLiteral("vsi")};
    m.title = QStringLiteral("Vault/Slide Integration");
    m.formName = QStringLiteral("frmVSI");
    m.menu = {QStringLiteral("mnuVSI"), QStringLiteral("Vault/Slide Integration (Ped/Bike/MC)*"),
              QStringLiteral("mnuMOFV"), QStringLiteral("VSI (%1) - Vault/Slide Integration*")};
    m.openFilters = {QStringLiteral("Vault -Slide (*.vsi) files")};
    m.dialogTitle = QStringLiteral("Vault/Slide File");
    m.dialogFilter = QStringLiteral("Vault/Slide (*.vsi) files|*.vsi");
    // Separate from the document opened by HelpCommand, so changing one does not change the other.
    m.helpPdf = QStringLiteral("movsi.pdf");
    m.helpAnchor = QStringLiteral("#Module16");
    return m;
}

}  // namespace molvane::vsi

#include "moc_vault_slide_window.cpp"
