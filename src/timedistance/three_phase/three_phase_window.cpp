#include "timedistance/three_phase/three_phase_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "timedistance/common/cursor_overlay.h"
#include "timedistance/common/table_views.h"
#include "timedistance/three_phase/three_phase_file.h"

namespace molvane::atd {

namespace {

struct OutputRow {
    const char *caption, *tip;
};
// Data(1)..Data(25): the caption beside each output and its tool tip.
const OutputRow Outputs[26] = {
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

const char* const InputTips[8] = {"",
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

}  // namespace

frmTDATD::frmTDATD(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Time - Distance [Acc~Dec]"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    describeTables();
}

frmTDATD::~frmTDATD() = default;

void frmTDATD::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Input"), this)));
    const char* const captions[8] = {"",         "Speed (Initial) ", "fa (Acc)",      "Time (Trn)",
                                     "f  (Trn)", "f  (Dec)",         "Speed (Final)", "Distance (T)"};
    for (int k = 1; k <= MainInputs; ++k) {
        const InputRow row = addInput(in, {k, UnitOf(k), &InputValues[size_t(k)]}, QString::fromLatin1(captions[k]),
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
    for (int n = FirstCell; n <= LastCell; ++n)
        fields.push_back({n, UnitOf((n - FirstCell) / 3 + 1), &InputValues[size_t(n)], InputField::Kind::Cell});
    for (int n : {RangePercent, IntervalPercent})
        fields.push_back({n, InputUnit::None, &InputValues[size_t(n)], InputField::Kind::Kept});
    addInputFields(fields);
    // Says when the data admit no motion; it waits there for the user instead of a box
    // that would stop the typing.
    Message = in.text({});
    Message->setObjectName(QStringLiteral("Message"));
    Message->setWordWrap(true);
    QPalette red = Message->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Message->setPalette(red);
    left->addWidget(Frame(1));

    GridBuilder out(Frame.add(2, new QGroupBox(QStringLiteral("Output"), this)));
    for (int i = 1; i <= 25; ++i) {
        QLabel* l = out.output(Data, i, QString::fromLatin1(Outputs[i].caption));
        l->setToolTip(QString::fromLatin1(Outputs[i].tip));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (item->widget())
                item->widget()->setToolTip(i == 11 ? QStringLiteral("Secondary Accceleration Rate")
                                                   : QString::fromLatin1(Outputs[i].tip));
    }
    left->addWidget(Frame(2));

    GridBuilder cmd(Frame.add(3, new QGroupBox(QString(), this)));
    cmd.button(Command2, 0, QStringLiteral("Graphics"));
    cmd.button(Command2, 1, QStringLiteral("Iteration/FDA"));
    cmd.button(Command, 0, QStringLiteral("Open .ATD File"));
    cmd.button(Command, 1, QStringLiteral("Save .ATD File"));
    checkNP()->setText(QStringLiteral("N"));
    cmd.span(checkNP());
    cmd.span(frameNP());
    right->addWidget(Frame(3));

    // The panel of the iteration and finite-difference tables.
    GridBuilder m(Frame.add(0, new QGroupBox(QStringLiteral("Iteration / Finite Difference Analysis"), this)));
    QStringList rows;
    for (int k = 1; k <= MainInputs; ++k) rows << VariableCaption(k);
    menu = new TableMenuCells(rows, true);
    menu->addTo(Label, FirstCell, 3, RangePercent, IntervalPercent);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    menu->intervalLabel()->setCaption(QStringLiteral("1-200"));
    menu->rangeLabel()->setToolTip(QStringLiteral("Range Above and Below Baseline"));
    menu->intervalLabel()->setToolTip(QStringLiteral("Interval must be less than or equal to +/- range"));
    for (int k = 1; k <= MainInputs; ++k) {
        Label(RowCell(k))->setToolTip(QString::fromLatin1(InputTips[k]));
        Label(RowCell(k) + 1)->setToolTip(QString::fromLatin1(InputTips[k]));
        Label(RowCell(k) + 2)->setToolTip(QStringLiteral("Required For Iteration"));
    }
    menu->autoFillButton()->setToolTip(QStringLiteral("Sets Min/Max/Interval for all Variables based on Percentage"));
    menu->clearTableButton()->setToolTip(QStringLiteral("Clears Table Input Variables "));
    m.span(menu);
    m.text(QStringLiteral("Iteration Variable"));
    m.options(Option1, {{1, VariableCaption(1)},
                        {2, VariableCaption(2)},
                        {3, VariableCaption(3)},
                        {4, VariableCaption(4)},
                        {5, VariableCaption(5)},
                        {6, VariableCaption(6)},
                        {7, VariableCaption(7)}});
    m.text(QStringLiteral("Finite Difference Analysis (Solution)"));
    m.options(Option2, {{1, OutputCaption(1)},
                        {2, OutputCaption(2)},
                        {3, OutputCaption(3)},
                        {4, OutputCaption(4)},
                        {5, OutputCaption(5)},
                        {6, OutputCaption(6)},
                        {7, OutputCaption(7)},
                        {8, OutputCaption(8)}});
    for (int k : Option1.indices()) Option1(k)->setToolTip(QStringLiteral("Iteration Variable"));
    for (int k : Option2.indices()) Option2(k)->setToolTip(QStringLiteral("Finite Difference Analysis (Solution)"));
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    m.button(Command, 3, QStringLiteral("Iteration Tables"));
    m.button(Command, 4, QStringLiteral("Finite Difference Analysis"));
    m.button(Command, 2, QStringLiteral("Cancel"))->setToolTip(QStringLiteral("Return to Graphics"));
    Check1 = new QCheckBox(QStringLiteral("  Send to Document"));
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check1);
    connect(menu->autoFillButton(), &QPushButton::clicked, this, [this] { Command_Click(9); });
    connect(menu->clearTableButton(), &QPushButton::clicked, this, [this] { Command_Click(8); });
    Command.onClick([this](int i) { Command_Click(i); });
    Command2.onClick([this](int i) { Command2_Click(i); });
    right->addWidget(Frame(0));
    Frame(0)->hide();

    auto* tablesFrame = Frame.add(7, new QGroupBox(QStringLiteral("Time - Distance (Acc~Dec) Tables"), this));
    auto* tl = new QVBoxLayout(tablesFrame);
    table = new TablePanel(ThreePhaseTableColumns, tablesFrame);
    tl->addWidget(table);
    CommandTA = table->autoCyclerButton();
    root->addWidget(tablesFrame);
    tablesFrame->hide();

    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(641, 481);
    root->addWidget(Picture1);
    Picture1->hide();
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

void frmTDATD::describeTables() {
    TableDescription d;
    d.rows = MainInputs;
    d.firstCell = FirstCell;
    d.rangeIndex = RangePercent;
    d.intervalIndex = IntervalPercent;
    d.autoFillKeepsPercentages = true;
    d.autoFillNumberTexts = true;
    d.nominal = [this](int k) { return AutoFillBase(k, caseValues(), ctx().settings); };
    d.store = [this](int n, double v) { InputValues[size_t(n)] = v; };
    d.iterationOptions = MainInputs;
    d.iterationQualifies = [this](int k) { return AllCellsNumbersAnyNonZero(tables->rowCaptions(k)); };
    d.selectIteration = [this](int k) {
        if (QRadioButton* o = Option1(k)) o->setChecked(true);
        Option1_Click(k);
    };
    d.buildPage = [this](int page, bool) {
        const ThreePhaseTable t =
            BuildThreePhaseTable(caseValues(), captionArray(), TableVariable, page, ctx().settings);
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.writesOutputFiles = [] { return false; };
    d.fdOptions = 8;
    d.fdQualifies = [](int) { return true; };
    d.selectFd = [this](int k) {
        if (QRadioButton* o = Option2(k)) o->setChecked(true);
        Option2_Click(k);
    };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.tablesFrame = Frame(7);
    d.panel = table;
    d.sendToDoc = Check1;
    d.hideInputs = [this] {
        HideInputPanels();
        Frame(0)->hide();
        Picture1->hide();
    };
    d.showInputs = [this] {
        ShowInputPanels();
        if (IterationPanelOn) Frame(0)->show();
    };
    d.returnToMenu = [this] { Command_Click(5); };
    d.iterationCommand = [this] { Command_Click(3); };
    d.fdCommand = [this] { Command_Click(4); };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs -----------------------------------------------------------------------------

bool frmTDATD::mainInputBlank(int k) const {
    const ValueLabel* l = Label(k);
    return !l || l->isBlank();
}

ThreePhaseValues frmTDATD::caseValues() const {
    ThreePhaseValues v = InputValues;
    for (int k = 1; k <= MainInputs; ++k)
        if (mainInputBlank(k)) v[size_t(k)] = BlankMarker;
    return v;
}

ThreePhaseCaptions frmTDATD::captionArray() const {
    ThreePhaseCaptions a;
    for (int n = 1; n < ValueCount; ++n)
        if (const ValueLabel* l = Label(n)) a[size_t(n)] = l->caption();
    return a;
}

void frmTDATD::inputChanged(int index, const QString& text, double value) {
    if (index < 1 || index > MainInputs) return;
    // An emptied input keeps 0; the solver waits for all seven.
    double v = text.isEmpty() ? 0 : value;
    if (UnitOf(index) == InputUnit::Speed) InSpeed(v, ctx().settings);
    if (UnitOf(index) == InputUnit::Length) InLengthFt(v, ctx().settings);
    InputValues[size_t(index)] = v;
    SolveThreePhase();
    if (!Frame(0)->isVisible() && GraphReady) DrawThreePhaseGraph();
}

KeyWalk frmTDATD::keyWalk() const {
    if (Frame(0)->isVisible()) return {1, LastCell, {}};
    return {1, MainInputs, {}};
}

// ---- Solver binding -----------------------------------------------------------------------

void frmTDATD::SolveThreePhase() {
    ProgramContext& c = ctx();
    for (int i = 1; i <= 25; ++i) Data(i)->clear();
    solution = ThreePhaseSolution{};
    Message->clear();
    for (int k = 1; k <= MainInputs; ++k)
        if (mainInputBlank(k)) return;  // all seven are required; nothing to say yet
    const ThreePhaseInputs in = InputsFrom(InputValues);
    solution = atd::SolveThreePhase(in, c.settings.Gravity, WindowLimits);
    const ThreePhaseOutputs o = OutputTexts(in, solution, c.settings);
    for (int i = 1; i <= 25; ++i) {
        Data(i)->setText(o[size_t(i)]);
        if (i == 21 || i == 25) {
            QPalette p = Data(i)->palette();
            p.setColor(QPalette::WindowText,
                       NegativeShown(solution, i) ? QColor(192, 0, 0) : palette().color(QPalette::ButtonText));
            Data(i)->setPalette(p);
        }
    }
    if (solution.status == SolveStatus::NoSolution) Message->setText(NoSolutionText());
}

// ---- Graph ---------------------------------------------------------------------------------

void frmTDATD::ShowInputPanels() {
    for (int f : {1, 2, 3}) Frame(f)->show();
    Command2(1)->show();
}

void frmTDATD::HideInputPanels() {
    for (int f : {1, 2, 3}) Frame(f)->hide();
    Command2(1)->hide();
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
    ProgramContext& c = ctx();
    Picture1->show();
    settleLayout();
    ApplyGraphicsScheme(*Picture1, c.settings, c.QbColorTable, c.GraphPalette);
    Picture1->SetAutoRedraw(true);
    const ThreePhaseGraphCase gc = GraphCaseOf(InputsFrom(InputValues), solution, c.settings.Gravity);
    graphLayout_ = atd::DrawThreePhaseGraph(*Picture1, gc, c.settings, c.GraphPalette);
}

void frmTDATD::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(button, x, y);  // the left button starts a mark
    if (button != 1) ShowOrHideGraph();
}

void frmTDATD::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmTDATD::Form_KeyPress(int ascii) {
    // The graph lies beside the inputs: a key typed into the edit box or a menu of it
    // stays there.
    const bool typing = (TextS && TextS->hasFocus()) || QApplication::activePopupWidget();
    const int button = Picture1->isVisible() && !typing ? GraphKeyButton(ascii) : 0;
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
    ProgramContext& c = ctx();
    ShowInputPanels();
    Picture1->hide();
    Frame(7)->hide();
    if (c.SuppressEvents) return;
    showInputsInUnits();
    SolveThreePhase();
    endRedisplay(1);
    GraphHidden = 1;
}

// ---- Commands ----------------------------------------------------------------------------------

void frmTDATD::Command_Click(int index) {
    switch (index) {
        case 0:
            openCaseCommand();
            break;
        case 1:
            saveCaseCommand();
            break;
        case 2:
            IterationPanelOn = false;
            Label_Click(1);
            Frame(0)->hide();
            DrawThreePhaseGraph();
            break;
        case 3:
            tables->fdShown = false;
            Frame(0)->hide();
            tables->runIterationTables();
            break;
        case 4:
            tables->fdShown = true;
            tables->runFiniteDifference();
            break;
        case 5:
            ShowInputPanels();
            Frame(7)->hide();
            Label_Click(1);
            if (IterationPanelOn) {
                SolveThreePhase();
                Frame(0)->show();
            } else {
                SolveThreePhase();
                ShowOrHideGraph();
            }
            break;
        case 8:
            tables->clearTable();
            break;
        case 9:
            tables->autoFill();
            break;
        default:
            break;
    }
}

void frmTDATD::Command2_Click(int index) {
    if (TextS) TextS->hide();
    if (index == 0) {
        GraphHidden = IterationPanelOn ? 0 : 1 - GraphHidden;
        IterationPanelOn = false;
        Frame(0)->hide();
        Picture1->hide();
        SolveThreePhase();
        ShowOrHideGraph();
    } else if (index == 1) {
        Frame(0)->show();
        Picture1->hide();
        Frame(7)->hide();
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
    if (index < 1 || index > 8) return;
    FdOutput = index;
    tables->cycleFd = index;
    tables->fdShown = true;
}

// ---- Uncertainty grid -----------------------------------------------------------------------------

void frmTDATD::showFiniteDifference(TablePanel& P) {
    const ThreePhaseFdGrid g = BuildFiniteDifferenceTable(caseValues(), captionArray(), FdOutput, ctx().settings);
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
        Command_Click(5);
        Frame(0)->hide();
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
        Label_Click(1);
    };
    std::vector<FormView> views{
        {QStringLiteral("inputs, empty"), start},
        {QStringLiteral("inputs, outputs and graph"), withCase},
    };
    TableViewCommands t;
    t.withCase = withCase;
    t.openMenu = [this] { Command2_Click(1); };
    t.chooseRow = [this](int row) {
        if (QRadioButton* o = Option1(row)) o->setChecked(true);
        Option1_Click(row);
    };
    t.autoFill = [this] { Command_Click(9); };
    t.iterate = [this] { Command_Click(3); };
    t.finiteDifference = [this] { Command_Click(4); };
    t.window = this;
    t.timeIntervalCell = RowCell(TimeTrnInput) + 2;
    for (FormView& v : TableViews(t)) views.push_back(std::move(v));
    return views;
}

// ---- Case file ---------------------------------------------------------------------------------------

void frmTDATD::resetCase() {}

void frmTDATD::readCase(CaseReader& reader) {
    ThreePhaseValues v = caseValues();
    if (!ReadAtdFile(reader, v)) return;
    ProgramContext& c = ctx();
    const auto shown = [&](int n, double x) {
        if (n == SpeedInitialInput || n == SpeedFinalInput) return FmtSpeedPrimary(x, c.settings).display;
        if (n == DistanceTotalInput || (n >= RowCell(7) && n <= RowCell(7) + 2))
            return FmtLengthFt(x, c.settings).display;
        if ((n >= RowCell(1) && n <= RowCell(1) + 2) || (n >= RowCell(6) && n <= RowCell(6) + 2))
            return FmtSpeedPrimary(x, c.settings).display;
        return x;
    };
    for (int n = 1; n < ValueCount; ++n) {
        const double x = v[size_t(n)];
        const bool blank = IsBlankMarker(x);
        // A main input saved blank comes back blank, never as the marker's number.
        InputValues[size_t(n)] = blank && n <= MainInputs ? 0 : x;
        if (ValueLabel* l = Label(n)) l->setCaption(blank ? QString() : InputDisplayText(shown(n, x)));
    }
}

void frmTDATD::caseLoaded() {
    Form::caseLoaded();
    SolveThreePhase();
    // A case opened in a window already on show is drawn at once; one read while the
    // window opens is drawn when the window is ready.
    if (GraphReady && !Frame(0)->isVisible()) DrawThreePhaseGraph();
}

void frmTDATD::writeCase(CaseWriter& writer) { WriteAtdFile(writer, caseValues()); }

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
