// frmScam5's stopping-simulation commands: "Compute" (a run, or the initial-speed
// solve), "Input Data", and the result page with its page commands.
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/anim_state.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/helper_programs.h"
#include "core/input_rules.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/run_constants.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "forms/animation_runner.h"
#include "forms/freehand_marking.h"
#include "forms/label_grid.h"
#include "forms/label_style.h"
#include "forms/picture_box.h"
#include "forms/slice_runner.h"
#include "forms/window_fit.h"
#include "platform/help.h"
#include "trucks/air_brakes/air_brakes_replay.h"
#include "trucks/air_brakes/air_brakes_reports.h"
#include "trucks/air_brakes/air_brakes_window.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::abk {

namespace {

// EnteredBlue and ComputedBlue separate typed from calculated column headings. ComputedBlue also
// paints wheels marked LightBlue, so changing it alters both.
const QColor HeadRed(192, 0, 0), EnteredBlue(0, 0, 192), ComputedBlue(0, 0, 255), GreenText(0, 128, 0),
    GreyText(128, 128, 128), BlueText(0, 0, 128), BlackText(0, 0, 0);

// Works on a copy of the label's palette and sets it back, so only the text colour changes and the
// label's other palette roles stay as they were.
void SetTextColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Shared by the two commands that can leave the matrix out, so both refuse with the same words.
constexpr const char* NoFrictionMessage = "Surface Friction must be greater than Zero";

}  // namespace

// Creates the widgets of the result page, the graph page and the solve panel, together with the
// two runners that drive them. The methods below use these pointers without testing most of them,
// so this has to run before any of those methods.
void frmScam5::buildResults(QWidget* parent) {
    auto* frame = Frame.add(
        ResultFrame, new QGroupBox(QStringLiteral("ZUDU/Z-ERI V Air Brakes  -  Initial Brake Temperature: 300 Degrees "
                                                  "Fahrenheit"),
                                   parent));
    auto* box = new QVBoxLayout(frame);
    auto* line = new QGridLayout;
    line->setHorizontalSpacing(8);
    // Run figures count from 1 while the layout's columns count from 0, so figure 1 stands in
    // column 0 and figure 13 in column 12, heading above value.
    for (int n = 1; n <= RunLineValues; ++n) {
        auto* head = new QLabel(QString::fromLatin1(RunLineHeadings[std::size_t(n)]), frame);
        SetTextColour(head, HeadRed);
        line->addWidget(head, 0, n - 1);
        line->addWidget(LabelD.add(n, new QLabel(frame)), 1, n - 1);
    }
    box->addLayout(line);
    // One row more than a page of wheels: the extra last row, grid index RowsPerPage, carries the
    // totals.
    ResultGrid = new LabelGrid(RowsPerPage + 1, ResultColumns, frame);
    QStringList heads;
    for (const char* h : ResultColumnHeadings) heads << QString::fromLatin1(h);
    ResultGrid->setHeadings(heads);
    ResultGrid->setRowCount(RowsPerPage + 1);
    for (int c = 0; c < ResultColumns; ++c) {
        // By the column order this gives the entered colour to columns 0 to 5 and 11 to 13, and
        // the computed colour to 6 to 10 and 14 to 20. The test depends on the order of
        // ResultColumn, so a column inserted there can change group.
        const bool entered = c <= ColStrokeCold || (c >= ColDrumRadius && c <= ColLoad);
        SetTextColour(ResultGrid->heading(c), entered ? EnteredBlue : ComputedBlue);
    }
    ResultGrid->heading(ColWheel)->setToolTip(
        QStringLiteral("Axle-Side | ABS Disc = LtBlue / ABS CNV = Gray / CNV = Green / Failed = Red / Inop = Black"));
    box->addWidget(ResultGrid);
    auto* foot = new QHBoxLayout;
    // The caption shares the LabelD array with the run figures under index 14, which lets
    // ShowResultTables fill it in the same loop.
    LabelD.add(TotalsCaption, new QLabel(QStringLiteral("Totals"), frame));
    foot->addWidget(LabelD(TotalsCaption));
    Label19 = new QLabel(QStringLiteral("Page 1 of 1"), frame);
    foot->addWidget(Label19);
    // The empty first entry is there because the button indexes start at 1. In the last caption Qt
    // takes the ampersand as a shortcut mark, so the button shows only the exclamation mark.
    static const char* const captions[] = {"", "Return", "Simulation", "Next Page", "Previous Page", "&!"};
    for (int i = 1; i <= 5; ++i)
        foot->addWidget(Option5.add(i, new QPushButton(QString::fromLatin1(captions[i]), frame)));
    Option5(ResultSimulationNoMatrix)->setToolTip(QStringLiteral("Simulation (without Matrix data)"));
    Option5.onClick([this](int i) { Option5_Click(i); });
    foot->addStretch();
    box->addLayout(foot);
    // The graph page: the plot takes the room the page has; the strip of summary values
    // and the wheel table stand on a panel below it, laid out as the rest of the window.
    GraphPage = new QWidget(parent);
    auto* graphPage = new QVBoxLayout(GraphPage);
    graphPage->setContentsMargins(0, 0, 0, 0);
    graphPage->setSpacing(0);
    Picture1 = new PictureBox(GraphPage);
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    graphPage->addWidget(Picture1, 1);
    GraphPanel = new QFrame(GraphPage);
    GraphPanel->setFrameShape(QFrame::Box);
    auto* panel = new QVBoxLayout(GraphPanel);
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setSpacing(0);
    graphPage->addWidget(GraphPanel);
    GraphStrip = new QLabel(GraphPanel);
    GraphStrip->setWordWrap(true);
    GraphStrip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Three lines: the values and the files' messages; the table below never moves.
    GraphStrip->setFixedHeight(3 * GraphStrip->fontMetrics().lineSpacing());
    panel->addWidget(GraphStrip);
    GraphTable = new QWidget(GraphPanel);
    panel->addWidget(GraphTable);
    auto* table = new QGridLayout(GraphTable);
    table->setContentsMargins(0, 0, 0, 0);
    table->setVerticalSpacing(0);
    ControlArray<QLabel>* tableHeads[] = {&LabelBK4, &LabelS4, &LabelD4, &LabelT4};
    ControlArray<QLabel>* columns[] = {&LabelPB1, &LabelSP1, &LabelDP1, &LabelTP1};
    // The groups stand side by side, each as wide as the four label arrays. Column 2 of group 1,
    // both counted from 0, therefore lands in grid column 1 * 4 + 2 = 6.
    for (int group = 0; group < GraphTableGroups; ++group)
        for (int col = 0; col < GraphTableColumns; ++col)
            table->addWidget(tableHeads[col]->add(group + 1, new QLabel(GraphTable)), 0,
                             group * GraphTableColumns + col);
    // Slots count from 1, and GraphSlotPlace decides the row and group of each. Heads and values
    // share the same column formula, which keeps a value under its own head.
    for (int slot = 1; slot <= GraphTableSlots; ++slot) {
        const GraphTablePlace at = GraphSlotPlace(slot);
        for (int col = 0; col < GraphTableColumns; ++col)
            table->addWidget(columns[col]->add(slot, new QLabel(GraphTable)), at.row,
                             at.group * GraphTableColumns + col);
    }
    // Each column wide enough for its widest head and a value of a long stop, so a
    // value that appears during the replay moves nothing.
    const QFontMetrics fm = GraphTable->fontMetrics();
    const int columnWidth[] = {
        fm.horizontalAdvance(QStringLiteral("Brake")) + 6, fm.horizontalAdvance(QStringLiteral("%Brake 88")) + 6,
        fm.horizontalAdvance(QStringLiteral("Distance 8")) + 6, fm.horizontalAdvance(QStringLiteral("888.88")) + 6};
    for (int col = 0; col < GraphTableColumns; ++col) {
        for (int group = 1; group <= GraphTableGroups; ++group)
            (*tableHeads[col])(group)->setMinimumWidth(columnWidth[col]);
        for (int slot = 1; slot <= GraphTableSlots; ++slot) (*columns[col])(slot)->setMinimumWidth(columnWidth[col]);
    }
    // The plot keeps room for its scales and the status tracks of many wheels (eleven
    // lines of text); the page's remaining height goes to it.
    Picture1->setMinimumSize(640, 11 * GraphStrip->fontMetrics().lineSpacing());
    // The graph page starts hidden and is shown when a simulation is drawn.
    showGraphPage(false);
    // Every press goes to the freehand marking first. After that button 2 pauses, resumes or
    // replays, button 1 does nothing more, and any other button leaves the graph.
    connect(Picture1, &PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
        FreehandDown(*Picture1, button, x, y);
        if (button == 2)
            HandleGraphClick(GraphPauseOrReplay);
        else if (button != 1)
            HandleGraphClick(GraphLeave);
    });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); });
    Runner = new AnimationRunner(this);
    Runner->setInterval(1);
    ResultMessage = new QLabel(frame);
    ResultMessage->setWordWrap(true);
    // Two lines of fixed height, because ShowResultTables can join two messages here, and the page
    // should not shift when one appears or goes.
    ResultMessage->setFixedHeight(2 * ResultMessage->fontMetrics().lineSpacing());
    box->addWidget(ResultMessage);
    // The initial-speed solve's panel, shown while the solve runs: its passes and the
    // speed and distance of its last run.
    Picture2 = new QGroupBox(QStringLiteral("Computing"), parent);
    auto* p2 = new QHBoxLayout(Picture2);
    for (const auto& [slot, head] : {std::pair{SolvePasses, "Iterations:"}, std::pair{SolveSpeed, "Speed:"},
                                     std::pair{SolveDistance, "Distance:"}}) {
        p2->addWidget(new QLabel(QString::fromLatin1(head), Picture2));
        p2->addWidget(SolvePanelValue.add(slot, new QLabel(Picture2)));
    }
    p2->addStretch();
    Picture2->hide();
    SolveRunner = new SliceRunner(this);
}

// The solver, the finished run and the replay all take their options from here. Gravity is read
// from the settings at each call, so a changed setting counts from the next run on.
RunOptions frmScam5::runOptions(bool withoutMatrix) const {
    RunOptions o;
    o.matrixOff = withoutMatrix;
    o.gravity = currentSettings().Gravity;
    return o;
}

// Computes the stop for the case as it stands and returns it by value. The case is not changed,
// and the caller decides whether the result becomes LastRun.
BrakeSimulation frmScam5::RunSimulation(bool withoutMatrix) const {
    return RunStoppingSimulation(Case, chart(), runOptions(withoutMatrix));
}

// Frames are tested one by one because an index in this range need not have a frame. TextS is
// optional too, while Frame3 has to exist.
void frmScam5::hideAllPanels() {
    for (int i = 0; i <= 15; ++i)
        if (Frame(i)) Frame(i)->hide();
    Frame3->hide();
    if (TextS) TextS->hide();
}

// Returning to the input page also undoes what belonged to the result view: final values are
// switched off, the page goes back to 0, the wheel overrides are cleared and the run frictions are
// taken again from the entered surface frictions. The wheel grid is drawn last so that it shows
// the restored case.
void frmScam5::showInputPage() {
    Frame(ResultFrame)->hide();
    Frame(AnalysisMenuFrame)->hide();
    Frame(AnalysisReportFrame)->hide();
    ShowFinalValues = false;
    Case.gridPage = 0;
    ClearWheelOverrides(Case);
    Case.runFrictionLeft = Case.surfaceFrictionLeft.or0();
    Case.runFrictionRight = Case.surfaceFrictionRight.or0();
    Frame(MatrixFrame)->hide();
    Form_Resize();
    ShowWheelGrid();
}

// When solving for distance, everything including `then` has happened by the time this returns.
// When solving for the initial speed, it only starts the solve and returns, so LastRun and
// LastSolve are not yet this computation's. A caller that needs the outcome passes `then` or calls
// FinishSolve.
void frmScam5::ComputeCommand(bool withoutMatrix, std::function<void()> then) {
    // Written as "not greater than zero" so that a NaN is refused as well as zero or a negative
    // value. The test comes before any change, so a refused command leaves the case and the last
    // results alone.
    if (withoutMatrix && !(Case.runFrictionLeft > 0)) {
        MessageLine->setText(QString::fromLatin1(NoFrictionMessage));
        return;
    }
    // "&!" leaves the matrix out of this computation, whichever mode it solves in.
    Case.matrixOff = withoutMatrix;
    // A run with the matrix starts with no wheel override pressures. A run without it keeps those
    // already set.
    if (!withoutMatrix)
        for (int w = 1; w <= Case.wheelCount; ++w) Case.wheel(w).wheelOverridePressure = 0;
    ShowFinalValues = true;
    // Arms the notice again, so that the next result page may report a run that ended early.
    PrematureStopNotice = true;
    // Drops the outcome of an earlier solve; otherwise its message about an unmet target distance
    // could appear under this computation.
    LastSolve.reset();
    if (Case.computeForInitialSpeed) {
        // The solve runs a pass at a time from the event loop, its panel showing each
        // pass; what follows it runs when it ends.
        for (int slot : {SolvePasses, SolveSpeed, SolveDistance}) SolvePanelValue(slot)->clear();
        Picture2->show();
        // The caption is kept before it is overwritten, so that the end of the solve can put it
        // back.
        const QString caption = Option4(ComputeButton)->text();
        Option4(ComputeButton)->setText(QStringLiteral("Computing"));
        ActiveSolve =
            std::make_unique<InitialSpeedSolver>(Case, chart(), Case.targetDistance.or0(), runOptions(withoutMatrix));
        // Runs after the last pass, when ComputeCommand has long returned, hence the captures by
        // value. The order matters: the result is copied before the solver is destroyed, and the
        // solved speed goes into its input before the final run, which is computed from the case.
        afterSolve_ = [this, withoutMatrix, caption, then = std::move(then)] {
            LastSolve = ActiveSolve->result();
            ActiveSolve.reset();
            Option4(ComputeButton)->setText(caption);
            Picture2->hide();
            bindings().setBound(InitialSpeedInput, LastSolve->initialSpeed);
            LastRun = RunSimulation(withoutMatrix);
            if (!HoldResultTables) ShowResultTables();
            if (then) then();
        };
        // One pass to a slice keeps the window responding between passes. When SolvePass returns
        // false the follow-up has already run, so the runner has nothing left to do.
        SolveRunner->start([this] { return SolvePass() ? SliceRunner::Next::More : SliceRunner::Next::Done; });
        return;
    }
    // Without a positive time step no run is made and the target distance stays as it is.
    // Otherwise the distance is the answer in this mode, so it is written to its input, as the
    // speed is after a solve.
    if (Case.timeStep > 0) {
        LastRun = RunSimulation(withoutMatrix);
        bindings().setBound(TargetDistanceInput, LastRun->state().runDistance);
    }
    // Held back while the graph has been asked for, so that the result page does not take its
    // place.
    if (!HoldResultTables) ShowResultTables();
    if (then) then();
}

// Makes one solver step and shows it in the panel. Returns true while more passes are needed; the
// last pass runs the follow-up before returning false, and with no active solve it returns false
// at once.
bool frmScam5::SolvePass() {
    if (!ActiveSolve) return false;
    ActiveSolve->step();
    showSolvePanel(Picture2, ActiveSolve->result().passes, ActiveSolve->lastSpeed(), ActiveSolve->lastDistance());
    if (!ActiveSolve->done()) return true;
    // The follow-up is moved out and the member emptied before the call, because what it runs may
    // start another solve and store a new follow-up. Clearing the member afterwards would lose
    // that one. The call also destroys ActiveSolve, so the solver must not be used after it.
    const std::function<void()> after = std::move(afterSolve_);
    afterSolve_ = nullptr;
    if (after) after();
    return false;
}

// Ends a solve in the foreground. The runner is stopped first so that no slice is left to come
// from the event loop, then the passes run back to back. On return the follow-up has run too, so
// LastSolve and LastRun are set.
void frmScam5::FinishSolve() {
    if (!ActiveSolve) return;
    SolveRunner->stop();
    while (SolvePass()) {
    }
}

// Gives a solve up: the follow-up is dropped without being called, so neither LastSolve nor
// LastRun is replaced and no page is shown.
void frmScam5::StopSolve() {
    SolveRunner->stop();
    ActiveSolve.reset();
    afterSolve_ = nullptr;
    Picture2->hide();
}

// When the initial speed is the unknown, the page has no speed to show until it is solved, so this
// computes. Otherwise it shows the page from what is already there, with no new run.
void frmScam5::InputDataCommand() {
    if (Case.computeForInitialSpeed) {
        ComputeCommand(false);
        return;
    }
    PrematureStopNotice = true;
    ShowResultTables();
}

// BuildResultPage decides every text and colour; this method only copies them into the widgets.
// The same labels serve every page, so values and colours from the page before have to be
// overwritten.
void frmScam5::ShowResultTables() {
    const Settings& s = currentSettings();
    ResultRequest request;
    request.showFinalValues = ShowFinalValues;
    request.prematureNotice = PrematureStopNotice;
    request.gridPage = Case.gridPage;
    // After a run the page shows the run's figures at the run's two decimals.
    request.runLinePlaces = ShowFinalValues ? 2 : NumberFormat::From(s).places;
    Results = BuildResultPage(Case, LastRun ? &*LastRun : nullptr, request, s);
    // The page number that comes back replaces the one asked for, so Next and Previous go on
    // counting from the page really shown.
    Case.gridPage = Results.gridPage;
    hideAllPanels();
    Frame(ResultFrame)->setTitle(Results.title);
    Frame(ResultFrame)->show();
    for (int n = 1; n <= RunLineValues + 1; ++n) LabelD(n)->setText(Results.runLine[std::size_t(n)]);
    // Page rows count from 1 and grid rows from 0: wheel row 1 goes to grid row 0 and row 12 to
    // grid row 11, directly above the totals.
    for (int r = 1; r <= RowsPerPage; ++r) {
        const ResultRow& row = Results.rows[std::size_t(r)];
        for (int c = 0; c < ResultColumns; ++c) ResultGrid->setCell(r - 1, c, row.cells[std::size_t(c)]);
        QLabel* wheel = ResultGrid->label(r - 1, ColWheel);
        // Indexed by the value of WheelColour, so the entries must keep that enumeration's order:
        // green, light blue, grey, red, black.
        static const QColor wheelColours[] = {GreenText, ComputedBlue, GreyText, HeadRed, BlackText};
        SetTextColour(wheel, wheelColours[int(row.wheelColour)]);
        QLabel* status = ResultGrid->label(r - 1, ColStatus);
        // In the order of StatusColour. The first entry only fills the place of None, which the
        // test below never looks up.
        static const QColor statusColours[] = {BlackText, BlackText, HeadRed, GreenText, BlueText};
        if (row.statusColour != StatusColour::None) SetTextColour(status, statusColours[int(row.statusColour)]);
        // Both states are written, red and bold or black and regular, because the label may still
        // carry the look of the wheel shown there before.
        for (int c : {int(ColAttainable), int(ColBrakeForce)}) {
            const bool red = c == ColAttainable ? row.attainableRed : row.brakeForceRed;
            QLabel* l = ResultGrid->label(r - 1, c);
            SetTextColour(l, red ? HeadRed : BlackText);
            SetLabelBold(l, red);
        }
        QLabel* dyn = ResultGrid->label(r - 1, ColDynamic);
        SetTextColour(dyn, row.activationTime ? HeadRed : BlackText);
        dyn->setToolTip(row.dynamicTip);
    }
    // The whole totals row is emptied first, then the three columns that have a total are filled.
    for (int c = 0; c < ResultColumns; ++c) ResultGrid->setCell(RowsPerPage, c, {});
    ResultGrid->setCell(RowsPerPage, ColLoad, Results.totalLoad);
    ResultGrid->setCell(RowsPerPage, ColBrakeForce, Results.totalBrakeForce);
    ResultGrid->setCell(RowsPerPage, ColBraking, Results.totalBraking);
    Label19->setText(Results.pageLabel);
    Option5(ResultNextPage)->setEnabled(Results.nextEnabled);
    Option5(ResultPreviousPage)->setEnabled(Results.previousEnabled);
    Option5(ResultNextPage)->setVisible(Results.pageButtonsShown);
    Option5(ResultPreviousPage)->setVisible(Results.pageButtonsShown);
    // The early-stop report and the solver's report can both apply. The line break is added only
    // when there is a first message to separate from.
    QString message = Results.prematureMessage;
    if (LastSolve && !LastSolve->met)
        message += (message.isEmpty() ? QString() : QStringLiteral("\n")) +
                   QStringLiteral("The target distance was not met within 1e-6 ft: the best speed found is shown");
    ResultMessage->setText(message);
    // The notice is used up only when it was really shown; a page without the message leaves it
    // armed.
    if (!Results.prematureMessage.isEmpty()) PrematureStopNotice = false;
    fitToPageAlone();
}

void frmScam5::fitToPageAlone() {
    // The result page and the analysis report stand alone, the input page's panels
    // hidden: once the layouts have taken that in, the window takes the size the page
    // needs (the input page takes its own back on "Return").
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call arrives through the event queue, and the page may have been left by then.
            // Testing again keeps the input page from being given the result page's fit.
            if (!Frame(ResultFrame)->isHidden() || !Frame(AnalysisReportFrame)->isHidden())
                FitIntoDocumentArea(this, FitWay::ToContents);
        },
        Qt::QueuedConnection);
}

void frmScam5::Option5_Click(int index) {
    // Sets the compute button's caption again from the mode, whichever result button was pressed.
    if (QPushButton* compute = Option4(ComputeButton))
        compute->setText(Case.computeForInitialSpeed ? QStringLiteral("Compute for Speed")
                                                     : QStringLiteral("Compute for Distance"));
    // Turning a page calls ShowResultTables again, and with the notice off the early-stop message
    // is not repeated there.
    PrematureStopNotice = false;
    switch (index) {
        case ResultReturn:
            showInputPage();
            break;
        case ResultNextPage:
            ++Case.gridPage;
            ShowResultTables();
            break;
        case ResultPreviousPage:
            --Case.gridPage;
            ShowResultTables();
            break;
        default:
            break;
    }
}

// ---- The graph -------------------------------------------------------------------------

void frmScam5::SimulationCommand(bool withoutMatrix) {
    if (withoutMatrix && !(Case.runFrictionLeft > 0)) {
        MessageLine->setText(QString::fromLatin1(NoFrictionMessage));
        return;
    }
    Case.matrixOff = withoutMatrix;
    if (!withoutMatrix)
        for (int w = 1; w <= Case.wheelCount; ++w) Case.wheel(w).wheelOverridePressure = 0;
    // Has to be set before ComputeCommand, whose follow-up looks at it when the solve ends. It
    // stays set until the graph is left.
    HoldResultTables = true;
    if (Case.computeForInitialSpeed) {
        // The solve keeps the matrix out for "&!" as well; the graph follows it.
        ComputeCommand(withoutMatrix, [this] {
            if (Case.timeStep > 0) ShowSimulationGraph();
        });
        // The solve is still running here; the graph is opened later by the follow-up just passed.
        return;
    }
    LastRun = RunSimulation(withoutMatrix);
    if (Case.timeStep > 0) ShowSimulationGraph();
}

// Uses two simulations of the same case. LastRun is already complete and gives the graph its
// distance and the runner its frame limit; a second one, with the same matrix choice, is then
// stepped through while it is drawn and written out.
void frmScam5::ShowSimulationGraph() {
    const Settings& s = currentSettings();
    if (!LastRun) LastRun = RunSimulation(Case.matrixOff);
    // The runner stops before the replay is destroyed, because its frames draw from that replay.
    Runner->stop();
    ActiveReplay.reset();  // a replay given up leaves its files as they were
    hideAllPanels();
    Frame(ResultFrame)->hide();
    showGraphPage(true);
    // The plot is drawn at the size its page gives it.
    settleLayout();
    Picture1->SetAutoRedraw(true);
    Picture1->ClearOverlay();
    ApplyGraphicsScheme(*Picture1, s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();
    ShowFinalValues = false;
    Case.gridPage = 0;
    ActiveReplay = std::make_unique<Replay>(BrakeSimulation(Case, chart(), runOptions(Case.matrixOff)));
    Replay& r = *ActiveReplay;
    r.graph.setup(*Picture1, r.sim, LastRun->state().runDistance, *LastRun, s, graphicsPalette().GraphPalette);
    r.writer = std::make_unique<BrakeOutputWriter>(
        r.sim, programPaths().ProgramFolder,
        runConstants().ProgramTitle + QStringLiteral("  ") + Frame(InputsFrame)->title() + QStringLiteral(" - "),
        caseFileName(), QDateTime::currentDateTime(), s);
    // The observer holds plain pointers into the Replay object, which owns the writer, the graph
    // and the simulation. They stay valid because the object lives on the heap and is not moved,
    // and they end with it when ActiveReplay is reset.
    r.observer.writer = r.writer.get();
    r.observer.graph = &r.graph;
    r.observer.picture = Picture1;
    r.observer.sim = &r.sim;
    // The drawing of the run goes on the screen only, over the frame and scales.
    Picture1->SetAutoRedraw(false);
    showGraphStrip();
    // A backstop a little above the length of the finished run: 2,000 steps give a limit of 2,010
    // frames. The cap of 100 million keeps the number within an int.
    Runner->setMaxFrames(int(std::min<long long>(LastRun->state().steps + 10, 100'000'000)));
    Runner->setFrame([this](double, int) {
        replayFrame();
        return ActiveReplay && !ActiveReplay->sim.finished();
    });
    Runner->start();
}

// The replay is finished before the strip is refreshed, so the messages about the output files
// already appear with the last frame.
void frmScam5::replayFrame() {
    if (!ActiveReplay) return;
    Replay& r = *ActiveReplay;
    ReplayStep(r.sim, r.observer, currentSettings());
    if (r.sim.finished()) finishReplay();
    showGraphStrip();
    Picture1->update();
}

// Called from the frame in which the simulation ends. The writer's result is kept in the replay
// because showGraphStrip reads its messages from there.
void frmScam5::finishReplay() {
    Replay& r = *ActiveReplay;
    r.graph.finish(r.sim, currentSettings());
    r.files = r.writer->finish(computeFlags().OutputFilesOn);
    Picture1->SetAutoRedraw(true);
    Option4(OutputButton)->setEnabled(true);
}

void frmScam5::showGraphStrip() {
    if (!ActiveReplay) return;
    const BrakeGraph& g = ActiveReplay->graph;
    QString text = QStringLiteral("ZUDU/Z-ERI V     Start Temperature: ") + g.temperature +
                   QStringLiteral("     % Braking:   Start: ") + g.start + QStringLiteral("   Final: ") + g.final +
                   QStringLiteral("   ") + g.instantCaption + QStringLiteral(" ") + g.instant;
    if (!ActiveReplay->files.messages.isEmpty())
        text += QStringLiteral("\n") + ActiveReplay->files.messages.join(QStringLiteral("\n"));
    // This runs with every frame, so the label is touched only when its text has changed, which
    // spares needless layout and repainting.
    if (GraphStrip->text() != text) GraphStrip->setText(text);
    showGraphTable();
}

void frmScam5::showGraphPage(bool on) {
    // The picture's own flag goes with its page's: "on show" reads the same from either.
    GraphPage->setVisible(on);
    Picture1->setVisible(on);
}

// Builds the whole table anew from the graph for each frame, but sets only the labels whose text
// differs. Head groups count from 0 in the table and from 1 in the label arrays, while slots count
// from 1 in both.
void frmScam5::showGraphTable() {
    if (!ActiveReplay) return;
    const GraphWheelTable t = BuildGraphWheelTable(ActiveReplay->graph, ActiveReplay->sim.wheelCount());
    const auto set = [](QLabel* l, const QString& text) {
        if (l->text() != text) l->setText(text);
    };
    ControlArray<QLabel>* heads[] = {&LabelBK4, &LabelS4, &LabelD4, &LabelT4};
    ControlArray<QLabel>* columns[] = {&LabelPB1, &LabelSP1, &LabelDP1, &LabelTP1};
    for (int group = 0; group < GraphTableGroups; ++group)
        for (int col = 0; col < GraphTableColumns; ++col)
            set((*heads[col])(group + 1), t.heads[std::size_t(group)][std::size_t(col)]);
    for (int slot = 1; slot <= GraphTableSlots; ++slot)
        for (int col = 0; col < GraphTableColumns; ++col)
            set((*columns[col])(slot), t.cells[std::size_t(slot)][std::size_t(col)]);
}

// Code 2 acts on the replay by its state: a finished one is computed and shown again, a running
// one pauses, any other resumes. Every other code leaves the graph for the input page.
void frmScam5::HandleGraphClick(int code) {
    if (code == 2) {
        if (Runner->state() == AnimState::Finished) {
            if (Case.timeStep > 0) {
                // Computed again rather than reused, so that the new replay and its scales follow
                // the case as it is now.
                LastRun = RunSimulation(Case.matrixOff);
                ShowSimulationGraph();
            }
        } else if (Runner->state() == AnimState::Running) {
            Runner->pause();
        } else {
            Runner->resume();
        }
        return;
    }
    // Leaving the graph ends the replay, paused or not.
    Runner->stop();
    // A replay broken off is discarded, while one that reached its end is kept with its results.
    if (ActiveReplay && !ActiveReplay->sim.finished()) ActiveReplay.reset();
    showGraphPage(false);
    if (Option10) {
        // Signals are blocked so that clearing the button here does not set off whatever is
        // connected to it.
        const QSignalBlocker b(Option10);
        Option10->setChecked(false);
    }
    // Releases the hold set by SimulationCommand; without this the next computation would not show
    // its tables.
    HoldResultTables = false;
    showInputPage();
    Label_Click(SurfaceLeftInput);
}

// Returns true for a key it has used up. The chooser is asked first, so Escape there goes back to
// the cell before it can mean leaving the graph.
bool frmScam5::Form_KeyPress(int ascii) {
    if (ascii == 27 && chooserHasFocus()) {
        Label_Click(editLabelIndex());  // back to the cell the chooser was choosing for
        return true;
    }
    if (GraphPage && !GraphPage->isHidden()) {
        // 27 is Escape and 17 is Ctrl+Q; both leave the graph. The space bar, 32, pauses or
        // replays like mouse button 2.
        if (ascii == 27 || ascii == 17) {
            HandleGraphClick(GraphLeave);
            return true;
        }
        if (ascii == 32) {
            HandleGraphClick(GraphPauseOrReplay);
            return true;
        }
    }
    return Form::Form_KeyPress(ascii);
}

// Does nothing unless there is a launcher and a word processor has been named. The program is
// started detached, so the window does not wait for it.
void frmScam5::OutputCommand() {
    const QString file = QDir(programPaths().ProgramFolder).filePath(QString::fromLatin1(BrakeDataFileName));
    if (currentLauncher() && !helperPrograms().WordProcessorPath.isEmpty())
        currentLauncher()->startDetached(helperPrograms().WordProcessorPath, {file}, programPaths().ProgramFolder);
}

// ---- Reports -------------------------------------------------------------------------

void frmScam5::saveAndOpenReport(const QString& name, const QString& text) {
    const QString file = QDir(programPaths().ProgramFolder).filePath(name);
    // The text is stored as Latin-1, one byte to a character, so a report has to keep to that
    // character set. When saving fails, the reason is shown and the check box and tooltip stay as
    // they were.
    const SaveResult saved = SaveFileSafely(file, text.toLatin1());
    if (!saved.ok) {
        MessageLine->setText(saved.message);
        return;
    }
    // The report opens in the word processor (or the desktop's program for the file when
    // none is named), and the window says where it is, and whether anything opened it.
    const bool opened = OpenInWordProcessor(file);
    MessageLine->setText(
        (opened ? QStringLiteral("\"%1\" written and opened in the word processor.")
                : QStringLiteral("\"%1\" written; no word processor opened it. Name one as the Word Processor in "
                                 "the Configuration window (Setup > Molvane), or open the file from its folder."))
            .arg(QDir::toNativeSeparators(file)));
    // The blocker lasts to the end of the method, so unticking the box does not trigger its
    // handler.
    const QSignalBlocker b(Check4);
    Check4->setChecked(false);
    Option4(ForceChartButton)->setToolTip(QStringLiteral("Pushrod Force Charts from Program"));
}

// With the box ticked the report covers the one chamber type selected; without it, all types. The
// box is unticked only once the report has been saved.
void frmScam5::ForceChartCommand() {
    const QStringList& all = ChooserChamberTypes();
    QStringList types;
    if (Check4->isChecked()) {
        // Options count from 1 and the list from 0, so option 1 takes all[0] and option 18 takes
        // all[17]. The list needs at least eighteen entries in the order of the options.
        for (int i = 1; i <= 18; ++i)
            if (Option2(i)->isChecked()) types = QStringList{all[i - 1]};
        if (types.isEmpty()) {
            MessageLine->setText(QString::fromLatin1(NoChamberSelectedMessage));
            return;
        }
    } else {
        types = all;
        // No chamber stays selected in the chooser.
        QButtonGroup* group = Option2(FirstChamberOption)->group();
        // An exclusive Qt button group does not let its checked button be unchecked. The rule is
        // lifted for the loop and restored after it, so that selecting one chamber again clears
        // the others.
        if (group) group->setExclusive(false);
        for (int i = 1; i <= 18; ++i) {
            const QSignalBlocker b(Option2(i));
            Option2(i)->setChecked(false);
        }
        if (group) group->setExclusive(true);
    }
    saveAndOpenReport(QString::fromLatin1(ForceChartReportName),
                      PushrodForceChartReport(chart(), Case.pushrodChartNew, types, QDateTime::currentDateTime()));
}

void frmScam5::FormulaeCommand() {
    saveAndOpenReport(QString::fromLatin1(FormulaReportName),
                      BrakeFormulaReport(Case, caseFileName(), QDateTime::currentDateTime()));
}

// ---- Segmented runs ------------------------------------------------------------------

void frmScam5::SegmentedRunCommand() {
    // A speed that keeps the segment from running says why at its input, and the window
    // names it; nothing is computed or saved. The value being typed is complete now.
    if (editLabelIndex() >= 0) completeTyped(editLabelIndex());
    bool refused = false;
    const auto refuse = [&](int index, const QString& why) {
        bindings().noteInput(index, why);
        refused = true;
    };
    // Both speeds are examined, so each can get its own note. The tests run from unreadable text
    // to an unusable value, and only the first that applies is noted for an input.
    for (int index : {InitialSpeedInput, FinalSpeedInput}) {
        const Quantity& speed = index == InitialSpeedInput ? Case.initialSpeed : Case.finalSpeed;
        const QString typed = Label(index) ? Label(index)->caption() : QString();
        if (bindings().holdsTextThatIsNoNumber(index))
            refuse(index, bindings().inputNote(index));
        else if (bindings().holdsNumberStillBeingTyped(index))
            refuse(index, ReadCompleteNumber(typed).reason);
        else if (speed.blank())
            refuse(index, QStringLiteral("Missing"));
        else if (!ShowsPlainly(speed.or0()))
            refuse(index, rule::GivesNoPossibleResult());
    }
    // The speeds are compared only when each has passed on its own, and one reason at most is
    // given. An initial speed of 60 with a final speed of 20 passes; 60 with 60 is refused, since
    // the final speed must be strictly lower.
    const double initial = Case.initialSpeed.or0(), final = Case.finalSpeed.or0();
    if (!refused && !(initial > 0))
        refuse(InitialSpeedInput, rule::MustBeAboveZero());
    else if (!refused && !(final > 0))
        refuse(FinalSpeedInput, rule::MustBeAboveZero());
    else if (!refused && !(final < initial))
        refuse(FinalSpeedInput, QStringLiteral("Must be below Initial Spd"));
    if (refused) {
        bindings().showInputNotes();
        MessageLine->setText(
            QStringLiteral("Final Speed must be greater than zero and less that Initial Speed to engage this option!"));
        return;
    }
    ComputeCommand(false);
    // Saving and the next segment need the finished run. After a distance computation this returns
    // at once; after a speed solve it works through the remaining passes here.
    FinishSolve();
    // A copy of the finished run, kept for the braking times that are added to the wheels below.
    std::optional<BrakeSimulation> segment = LastRun;
    // Comes before saving, so that the case is stored without wheel overrides and with the entered
    // frictions.
    showInputPage();
    // The finished segment is named as saved only when it really was.
    const QString chosen = askCaseFileName(false);
    // Saved while the case still holds the finished segment's speeds. If no name is chosen or
    // saving fails, the name stays empty and the next segment is set up all the same.
    const QString saved = !chosen.isEmpty() && saveCase(chosen) ? chosen : QString();
    // The next segment is set up in this window, at once.
    Case.segmentedRun = 1;
    // The initial speed has to be taken before the final speed is zeroed, or both would be 0. A
    // segment from 60 to 20 leaves the next one starting at 20, with its final speed still to be
    // entered.
    bindings().setBound(InitialSpeedInput, Case.finalSpeed);
    bindings().setBound(FinalSpeedInput, Quantity(0.0));
    for (int w = 1; w <= Case.wheelCount; ++w) {
        Wheel& wh = Case.wheel(w);
        // The time adds up over the segments: a wheel that began with 0.5 s and braked for 2 s in
        // this run starts the next with 2.5 s. The count is checked because the run may hold fewer
        // wheels than the case.
        if (segment && w <= segment->wheelCount()) wh.brakeActivationTime += segment->wheelData(w).brakingTime;
        wh.brakingTime = 0;
    }
    Option4(RemoveBatButton)->setEnabled(true);
    MessageLine->setText((saved.isEmpty()
                              ? QString()
                              : QStringLiteral("The finished segment was saved as ") + saved + QStringLiteral(". ")) +
                         QStringLiteral("The next segment is set up in this window: enter its final speed."));
    Label_Click(InitialSpeedInput);
}

// Ends a segmented run by clearing the times on every wheel, including those carried over from
// several segments. The speeds set up for the next segment are left as they are.
void frmScam5::RemoveActivationTimeCommand() {
    for (int w = 1; w <= Case.wheelCount; ++w) {
        Case.wheel(w).brakeActivationTime = 0;
        Case.wheel(w).brakingTime = 0;
    }
    Case.segmentedRun = 0;
    Option4(RemoveBatButton)->setEnabled(false);
}

}  // namespace molvane::abk
