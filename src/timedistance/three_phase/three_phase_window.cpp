#include "timedistance/three_phase/three_phase_window.h"

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <utility>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/calculator_picture.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "timedistance/three_phase/three_phase_file.h"

namespace molvane::atd {

namespace {

struct OutputRow {
    const char *caption, *tip;
};
// The output labels by Output: the caption beside each and its tool tip.
const OutputRow Outputs[OutputCount + 1] = {
    {"", ""},
    {"Speed (I):", "Initial Speed (Primary)"},
    {"", "Initial Speed (Secondary)"},
    {"Speed (Ti):", "Initial Transition Speed (Primary)"},
    {"", "Initial Transition Speed (Secondary)"},
    {"Speed (Tf):", "Final Transition Speed (Primary)"},
    {"", "Final Transition Speed (Secondary)"},
    {"Speed (F):", "Final Speed (Primary)"},
    {"", "Final Speed (Secondary)"},
    {"fa (Acc):", "Acceleration Factor"},
    {"Rate:", "Primary Acceleration Rate"},
    {"Rate:", "Secondary  Acceleration Rate"},
    {"f (Trn):", "Deceleration Factor (Adjusted for Grade and Braking)"},
    {"Rate:", "Primary Deceleration Rate (Adjusted for Grade and Braking)"},
    {"Rate:", "Secondary Deceleration Rate (Adjusted for Grade and Braking)"},
    {"f (Dec):", "Deceleration Factor (Adjusted for Grade and Braking)"},
    {"Rate:", "Primary Deceleration Rate (Adjusted for Grade and Braking)"},
    {"Rate:", "Secondary Deceleration Rate (Adjusted for Grade and Braking)"},
    {"Distance:", "Total Distance"},
    {"Acceleration:", "Acceleration Distance"},
    {"Transition:", "Transition Distance"},
    {"Deceleration:", "Deceleration Distance"},
    {"Time:", "Total Time"},
    {"Acceleration:", "Time of Acceleration"},
    {"Transition:", "Transition Time (Acceleration to Deceleration)"},
    {"Deceleration:", "Time of Deceleration"},
};

const char* const InputTips[MainInputs + 1] = {"",
                                               "Initial Speed",
                                               "Acceleration Factor",
                                               "Transition Time (Acceleration to Deceleration)",
                                               "Transition Phase Deceleration Factor (Adjusted for Grade and Braking)",
                                               "Deceleration Factor (Adjusted for Grade and Braking)",
                                               "Final Speed",
                                               "Total Distance"};

InputUnit UnitOf(int k) {
    if (k == SpeedInitialInput || k == SpeedFinalInput) return InputUnit::Speed;
    if (k == DistanceTotalInput) return InputUnit::Length;
    return InputUnit::None;
}

// The commands that do here what they do in every time-distance window; the menu
// opens from the graph's bar, and the tables' own commands note which table shows.
constexpr TableMenuCommands SharedCommands{.clearTable = ClearTableCommand,
                                           .autoFill = AutoFillCommand,
                                           .iteration = IterationCommand,
                                           .finiteDifference = FdCommand,
                                           .open = OpenCommand,
                                           .save = SaveCommand};

// Runs `follow` whenever a watched panel shows or hides.
class GraphRoomFollower : public QObject {
public:
    GraphRoomFollower(QObject* parent, std::function<void()> follow) : QObject(parent), follow_(std::move(follow)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) follow_();
        return false;
    }

private:
    std::function<void()> follow_;
};

}  // namespace

frmTDATD::frmTDATD(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Time - Distance [Acc~Dec]"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    describeTables();
    // The window opens with its graph beside the inputs (its two frames until the inputs
    // solve), once it has its size: the first "Graphics" keeps it on show, the next
    // hides it.
    connect(this, &Form::loaded, this, [this] {
        if (Frame(InputFrame)->isVisible() && !Frame(MenuFrame)->isVisible()) DrawThreePhaseGraph();
    });
}

frmTDATD::~frmTDATD() = default;

void frmTDATD::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputFrame, new QGroupBox(QStringLiteral("Input"), this)));
    const char* const captions[MainInputs + 1] = {"",         "Speed (Initial) ", "fa (Acc)",      "Time (Trn)",
                                                  "f  (Trn)", "f  (Dec)",         "Speed (Final)", "Distance (T)"};
    for (int k = 1; k <= MainInputs; ++k) {
        const InputRow row = bindings().addInput(in, {k, UnitOf(k), &Case.input(k)}, QString::fromLatin1(captions[k]),
                                                 QString::fromLatin1(InputTips[k]));
        if (k == TimeTrnInput) row.unit->setText(QStringLiteral("Sec "));
        if (k == FactorAccInput || k == FactorTrnInput || k == FactorDecInput) {
            auto* pick = Option3.add(k, new QRadioButton(QStringLiteral("f")));
            pick->setToolTip(QStringLiteral("Click to Compute"));
            pick->setAutoExclusive(false);
            in.grid()->addWidget(pick, in.row() - 1, 3);
            setDragFactorOption(pick, k);
        }
    }
    std::vector<InputField> fields;
    AppendMenuCellFields(fields, Case.cells, 1, MainInputs, CellsFrom(RowCell), UnitOf);
    fields.push_back({RangePercent, InputUnit::None, &Case.rangePercent, InputField::Kind::Kept});
    fields.push_back({IntervalPercent, InputUnit::None, &Case.intervalPercent, InputField::Kind::Kept});
    bindings().addInputFields(fields);
    // Says when the data admit no motion; it waits there for the user instead of a box
    // that would stop the typing.
    Message = in.text({});
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    bindings().declareMessageLine(Message);
    // The message line says which input keeps the case from results.
    QLabel* noteLine = in.text({});
    noteLine->setWordWrap(true);
    setNoteLine(noteLine);
    QPalette red = Message->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Message->setPalette(red);
    left->addWidget(Frame(InputFrame));

    GridBuilder out(Frame.add(OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    // Each output label, bound to its result and the format it shows it in.
    const std::pair<const Quantity*, ShowFormat> shown[OutputCount + 1] = {
        {nullptr, nullptr},
        {&Result.speedInitial, shows::SpeedPrimary},
        {&Result.speedInitial, shows::SpeedSecondary},
        {&Result.speedTransitionStart, shows::SpeedPrimary},
        {&Result.speedTransitionStart, shows::SpeedSecondary},
        {&Result.speedTransitionEnd, shows::SpeedPrimary},
        {&Result.speedTransitionEnd, shows::SpeedSecondary},
        {&Result.speedFinal, shows::SpeedPrimary},
        {&Result.speedFinal, shows::SpeedSecondary},
        {&Result.factorAcc, FactorText},
        {&Result.factorAcc, shows::AccelPrimary},
        {&Result.factorAcc, shows::AccelSecondary},
        {&Result.factorTrn, FactorText},
        {&Result.factorTrn, shows::AccelPrimary},
        {&Result.factorTrn, shows::AccelSecondary},
        {&Result.factorDec, FactorText},
        {&Result.factorDec, shows::AccelPrimary},
        {&Result.factorDec, shows::AccelSecondary},
        {&Result.distanceTotal, shows::Length},
        {&Result.distanceAcc, shows::Length},
        {&Result.distanceTrn, shows::Length},
        {&Result.distanceDec, shows::Length},
        {&Result.timeTotal, SecondsText},
        {&Result.timeAcc, SecondsText},
        {&Result.timeTrn, SecondsText},
        {&Result.timeDec, SecondsText},
    };
    for (int i = 1; i <= OutputCount; ++i) {
        QLabel* l = bindings().addOutput(out, Data, i, shown[i].first, shown[i].second,
                                         QString::fromLatin1(Outputs[i].caption));
        l->setToolTip(QString::fromLatin1(Outputs[i].tip));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget())
                item->widget()->setToolTip(i == RateAccShown2 ? QStringLiteral("Secondary Accceleration Rate")
                                                              : QString::fromLatin1(Outputs[i].tip));
    }
    // Speeds, the deceleration factor, the distances and times are sizes; a
    // deceleration distance or time below 0 is shown, in dark red, beside the message
    // of its case, and an acceleration or transition factor below 0 (with its rates) is
    // a phase of the other sense.
    for (int i = SpeedInitialShown; i <= OutputCount; ++i)
        if (i != DistanceDecShown && i != TimeDecShown && (i < FactorAccShown || i > RateTrnShown2))
            bindings().declareMagnitudes(Data, {i});
    left->addWidget(Frame(OutputFrame));

    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    cmd.button(Command2, GraphicsCommand, QStringLiteral("Graphics"));
    cmd.button(Command2, MenuCommand, QStringLiteral("Iteration/FDA"));
    cmd.button(Command, OpenCommand, QStringLiteral("Open .ATD File"));
    cmd.button(Command, SaveCommand, QStringLiteral("Save .ATD File"));
    checkNP()->setText(QStringLiteral("N"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandFrame));

    // The panel of the iteration and finite-difference tables.
    GridBuilder m(Frame.add(MenuFrame, new QGroupBox(QStringLiteral("Iteration / Finite Difference Analysis"), this)));
    QStringList rows;
    for (int k = 1; k <= MainInputs; ++k) rows << VariableCaption(k);
    menu = AddMenuCellsAt(m, rows, CellsFrom(RowCell), RangePercent, IntervalPercent, menuWindow());
    menu->rangeLabel()->setToolTip(QStringLiteral("Range Above and Below Baseline"));
    menu->intervalLabel()->setToolTip(QStringLiteral("Interval must be less than or equal to +/- range"));
    for (int k = 1; k <= MainInputs; ++k) {
        Label(RowCell(k))->setToolTip(QString::fromLatin1(InputTips[k]));
        Label(RowCell(k) + 1)->setToolTip(QString::fromLatin1(InputTips[k]));
        Label(RowCell(k) + 2)->setToolTip(QStringLiteral("Required For Iteration"));
    }
    menu->autoFillButton()->setToolTip(QStringLiteral("Sets Min/Max/Interval for all Variables based on Percentage"));
    menu->clearTableButton()->setToolTip(QStringLiteral("Clears Table Input Variables "));
    m.text(QStringLiteral("Iteration Variable"));
    // One option a row, all of one frame: the frame makes each list one group.
    for (int k = 1; k <= MainInputs; ++k) m.span(Option1.add(k, new QRadioButton(VariableCaption(k))));
    m.text(QStringLiteral("Finite Difference Analysis (Solution)"));
    for (int k = 1; k <= ThreePhaseFdOutputs; ++k) m.span(Option2.add(k, new QRadioButton(OutputCaption(k))));
    for (int k : Option1.indices()) Option1(k)->setToolTip(QStringLiteral("Iteration Variable"));
    for (int k : Option2.indices()) Option2(k)->setToolTip(QStringLiteral("Finite Difference Analysis (Solution)"));
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    m.button(Command, IterationCommand, QStringLiteral("Iteration Tables"));
    m.button(Command, FdCommand, QStringLiteral("Finite Difference Analysis"));
    m.button(Command, CancelCommand, QStringLiteral("Cancel"))->setToolTip(QStringLiteral("Return to Graphics"));
    Check1 = new QCheckBox(QStringLiteral("  Send to Document"));
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check1);
    Command.onClick([this](int i) { Command_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    right->addWidget(Frame(MenuFrame));
    Frame(MenuFrame)->hide();
    placeNumberPadBelow(right);

    table = AddTablesPage(*this, root, TablesFrame, QStringLiteral("Time - Distance (Acc~Dec) Tables"),
                          ThreePhaseTableColumns);
    CommandTA = table->autoCyclerButton();

    // The graph stands beside the inputs and follows every keystroke: its room is kept
    // while it is hidden, so the window opens as wide as the graph makes it and a key
    // moves nothing. It keeps one size, so a page that settles later never leaves it
    // drawn for another: 561 x 421 px beside the three columns fits a laptop's document
    // area. The menu and the tables stand in the graph's place, without its room.
    Picture1 = new PictureBox(this);
    Picture1->setFixedSize(561, 421);  // 8415 x 6315 twips
    root->addWidget(Picture1, 0, Qt::AlignTop);
    Picture1->hide();
    KeepRoomWhenHidden(Picture1);
    auto* room = new GraphRoomFollower(
        this, [this] { KeepRoomWhenHidden(Picture1, !Frame(InputFrame)->isHidden() && Frame(MenuFrame)->isHidden()); });
    for (int f : {InputFrame, MenuFrame}) Frame(f)->installEventFilter(room);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

TableMenuWindow frmTDATD::menuWindow() {
    return MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); });
}

void frmTDATD::describeTables() {
    TableDescription d;
    d.rows = MainInputs;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = IntervalPercent;
    d.autoFillKeepsPercentages = true;
    d.autoFillNumberTexts = true;
    d.nominal = [this](int k) { return AutoFillBase(k, Case, currentSettings()); };
    d.store = [this](int n, double v) { bindings().storeBound(n, v); };
    d.iterationOptions = MainInputs;
    d.iterationQualifies = [this](int k) {
        const MenuCells& m = Case.cells[size_t(k)];
        const bool given = m.minimum.given() && m.maximum.given() && m.interval.given();
        return given && (m.minimum.nonZero() || m.maximum.nonZero() || m.interval.nonZero());
    };
    d.selectIteration = [this](int k) {
        if (QRadioButton* o = Option1(k)) o->setChecked(true);
        Option1_Click(k);
    };
    d.buildPage = [this](int page, bool) {
        const ThreePhaseTable t = BuildThreePhaseTable(Case, TableVariable, page, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.writesOutputFiles = [] { return false; };
    d.fdOptions = ThreePhaseFdOutputs;
    d.fdQualifies = [](int) { return true; };
    d.selectFd = [this](int k) {
        if (QRadioButton* o = Option2(k)) o->setChecked(true);
        Option2_Click(k);
    };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    TableMenuWindow m = menuWindow();
    m.menuPanel = MenuFrame;
    // The menu comes back after a refusal only while it was opened from the graph's bar.
    m.showMain = [this] {
        ShowInputPanels();
        if (IterationPanelOn) Frame(MenuFrame)->show();
    };
    m.hideMain = [this] {
        HideInputPanels();
        Frame(MenuFrame)->hide();
        Picture1->hide();
    };
    m.menuAfterRefusal = false;
    DescribeTablesPage(d, m, TablesFrame, table, [] { return -1; });
    // "Return" is a command of the window's own, which also redraws the graph.
    d.returnToMenu = [this] { Command_Click(ReturnCommand); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs and solve ---------------------------------------------------------------------

void frmTDATD::inputChanged(int index, const QString&) {
    // The graph beside the inputs follows every change of a main input.
    drawAfterSolve_ = index >= 1 && index <= MainInputs;
}

SolveStatus frmTDATD::solve() {
    Result = atd::SolveThreePhase(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // A deceleration distance or time below 0 is shown in dark red.
    for (auto [i, negative] :
         {std::pair{DistanceDecShown, Result.distanceDec.or0() < 0}, {TimeDecShown, Result.timeDec.or0() < 0}}) {
        QPalette p = Data(i)->palette();
        p.setColor(QPalette::WindowText, negative ? QColor(192, 0, 0) : palette().color(QPalette::ButtonText));
        Data(i)->setPalette(p);
    }
    // Data that admit no motion are named with the reason on the message line: a final
    // speed above the speed the transition leaves (the last pass stays on show) names
    // the final speed; any other case the input being typed. A case that came so from
    // elsewhere (a file) says it on its own.
    QString unnamed;
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty()) {
        const int edited = editLabelIndex();
        if (Result.shown() && Result.speedTransitionEnd.or0() < Result.speedFinal.or0())
            bindings().noteInput(SpeedFinalInput, NoSolutionText());
        else if (edited >= SpeedInitialInput && edited <= MainInputs)
            bindings().noteInput(edited, NoSolutionText());
        else
            unnamed = NoSolutionText();
    }
    Message->setText(unnamed);
    if (std::exchange(drawAfterSolve_, false) && !Frame(MenuFrame)->isVisible() && GraphReady) DrawThreePhaseGraph();
    // A case whose final check failed still shows its last pass beside the message.
    return Result.shown() ? SolveStatus::Solved : Result.status;
}

// ---- Graph ---------------------------------------------------------------------------------

void frmTDATD::ShowInputPanels() {
    for (int f : {InputFrame, OutputFrame, CommandFrame}) Frame(f)->show();
    Command2(MenuCommand)->show();
}

void frmTDATD::HideInputPanels() {
    for (int f : {InputFrame, OutputFrame, CommandFrame}) Frame(f)->hide();
    Command2(MenuCommand)->hide();
}

void frmTDATD::ShowOrHideGraph() {
    if (GraphHidden == 1) {
        Picture1->Cls();
        Picture1->hide();
    } else {
        DrawThreePhaseGraph();
    }
}

void frmTDATD::DrawThreePhaseGraph() {
    Picture1->show();
    settleLayout();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->SetAutoRedraw(true);
    const ThreePhaseGraphCase gc = GraphCaseOf(InputsOf(Case), Result.solution, currentSettings().Gravity);
    graphLayout_ = atd::DrawThreePhaseGraph(*Picture1, gc, currentSettings(), graphicsPalette().GraphPalette);
}

void frmTDATD::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
    if (button != 1) ShowOrHideGraph();
}

void frmTDATD::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmTDATD::Form_KeyPress(int ascii) {
    // The graph lies beside the inputs: a key typed into the edit box or a menu of it
    // stays there.
    const bool typing = (TextS && TextS->hasFocus()) || QApplication::activePopupWidget();
    const int button = Picture1->isVisible() && !typing ? PictureKeyButton(ascii) : 0;
    if (button) Picture1_MouseDown(button, 0, 1, 1);
    return button != 0;
}

// ---- Load and re-display ----------------------------------------------------------------------

void frmTDATD::Form_Load() {
    if (QRadioButton* o = Option1(TableVariable)) o->setChecked(true);
    if (QRadioButton* o = Option2(FdOutput)) o->setChecked(true);
    tables->cycleIteration = TableVariable;
    tables->cycleFd = FdOutput;
    GraphReady = true;
    GraphHidden = 1;
}

void frmTDATD::Form_Resize() {
    ShowInputPanels();
    Picture1->hide();
    Frame(TablesFrame)->hide();
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(SpeedInitialInput);
    GraphHidden = 1;
}

// ---- Commands ----------------------------------------------------------------------------------

void frmTDATD::Command_Click(int index) {
    switch (index) {
        case CancelCommand:
            IterationPanelOn = false;
            Label_Click(SpeedInitialInput);
            Frame(MenuFrame)->hide();
            DrawThreePhaseGraph();
            break;
        case IterationCommand:
            tables->fdShown = false;
            Frame(MenuFrame)->hide();
            tables->runIterationTables();
            break;
        case FdCommand:
            tables->fdShown = true;
            tables->runFiniteDifference();
            break;
        case ReturnCommand:
            ShowInputPanels();
            Frame(TablesFrame)->hide();
            Label_Click(SpeedInitialInput);
            recompute();
            if (IterationPanelOn)
                Frame(MenuFrame)->show();
            else
                ShowOrHideGraph();
            break;
        default:
            RunTableCommand(*this, *tables, nullptr, SharedCommands, index);
            break;
    }
}

void frmTDATD::Command2_Click(int index) {
    if (TextS) TextS->hide();
    if (index == GraphicsCommand) {
        GraphHidden = IterationPanelOn ? 0 : 1 - GraphHidden;
        IterationPanelOn = false;
        Frame(MenuFrame)->hide();
        Picture1->hide();
        recompute();
        ShowOrHideGraph();
    } else if (index == MenuCommand) {
        Frame(MenuFrame)->show();
        Picture1->hide();
        Frame(TablesFrame)->hide();
        IterationPanelOn = true;
    }
}

void frmTDATD::Option1_Click(int index) {
    if (index < 1 || index > MainInputs) return;
    TableVariable = index;
    tables->cycleIteration = index;
    tables->fdShown = false;
}

void frmTDATD::Option2_Click(int index) {
    if (index < 1 || index > ThreePhaseFdOutputs) return;
    FdOutput = index;
    tables->cycleFd = index;
    tables->fdShown = true;
}

// ---- Uncertainty grid -----------------------------------------------------------------------------

void frmTDATD::showFiniteDifference(TablePanel& P) {
    // The Nominal and Value columns show the inputs and cells as they stand.
    const auto shownText = [this](int n) {
        const ValueLabel* l = Label(n);
        return l ? l->caption() : QString();
    };
    const ThreePhaseFdGrid g = BuildFiniteDifferenceTable(Case, shownText, FdOutput, currentSettings());
    P.clearTable();
    QStringList headings;
    for (int col = 1; col <= ThreePhaseTableColumns; ++col) headings << g.cell[size_t(col)][0];
    P.setHeadings(headings);
    for (int col = 1; col <= ThreePhaseTableColumns; ++col)
        for (int row = 1; row <= 16; ++row) P.setCell(row, col - 1, g.cell[size_t(col)][size_t(row)]);
    P.setCellBold(16, 7, true);
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(g.summary[size_t(i)]);
    P.showSinglePage();
}

// ---- Views ------------------------------------------------------------------------------------------

std::vector<FormView> frmTDATD::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(ReturnCommand);
        Frame(MenuFrame)->hide();
        IterationPanelOn = false;
    };
    const auto withCase = [this, start] {
        start();
        enterInput(DistanceTotalInput, QStringLiteral("150"));
        enterInput(FactorAccInput, QStringLiteral(".2"));
        enterInput(TimeTrnInput, QStringLiteral("1"));
        enterInput(FactorTrnInput, QStringLiteral(".1"));
        enterInput(FactorDecInput, QStringLiteral(".7"));
        enterInput(SpeedFinalInput, QStringLiteral("0"));
        enterInput(SpeedInitialInput, QStringLiteral("30"));
        Label_Click(SpeedInitialInput);
    };
    std::vector<FormView> views{
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs, outputs and graph"), withCase},
    };
    EventTableViews t;
    t.withCase = withCase;
    t.openMenu = [this] { Command2_Click(MenuCommand); };  // a button of the graph's bar
    t.chooseRow = [this](int row) {
        if (QRadioButton* o = Option1(row)) o->setChecked(true);
        Option1_Click(row);
    };
    t.timeIntervalCell = RowCell(TimeTrnInput) + 2;
    for (FormView& v : EventMenuViews(MenuWindowOf(*this, SharedCommands, [this](int i) { Command_Click(i); }), t))
        views.push_back(std::move(v));
    return views;
}

// ---- Case file ---------------------------------------------------------------------------------------

void frmTDATD::readCase(CaseReader& reader) { ReadAtdFile(reader, Case); }

void frmTDATD::caseLoaded() {
    Form::caseLoaded();
    recompute();
    // A case opened in a window already on show is drawn at once; one read while the
    // window opens is drawn when the window is ready.
    if (GraphReady && !Frame(MenuFrame)->isVisible()) DrawThreePhaseGraph();
}

void frmTDATD::writeCase(CaseWriter& writer) { WriteAtdFile(writer, Case); }

ModuleInfo frmTDATD::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("ATD");
    m.extensions = {QStringLiteral("atd")};
    m.title = QStringLiteral("Time - Distance [Acc~Dec]");
    m.formName = QStringLiteral("frmTDATD");
    m.menu = {QStringLiteral("mnuTDATD"), QStringLiteral("Time - Distance (Acc~Dec)"), QStringLiteral("mnuMOTime"),
              QStringLiteral("Time - Distance [Acc~Dec] (%1)")};
    m.openFilters = {QStringLiteral("Time Distance - ATD (*.atd) files")};
    m.dialogTitle = QStringLiteral("Time Distance ATD File");
    m.dialogFilter = QStringLiteral("Time Distance ATD (*.ATD) files|*.ATD");
    m.helpPdf = QStringLiteral("moATD.pdf");
    m.helpAnchor = QStringLiteral("#Module7");
    return m;
}

}  // namespace molvane::atd

#include "moc_three_phase_window.cpp"
