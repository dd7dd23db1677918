#include "energy/mc_crush/mc_crush_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/mc_crush/mc_crush_file.h"
#include "energy/mc_crush/mc_crush_formulae.h"
#include "energy/mc_crush/mc_crush_tables.h"
#include "forms/compare_bars.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/kept_room.h"
#include "forms/label_grid.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/help.h"
#include "statistics/range/range_file.h"

namespace molvane::mcc {

namespace {

// The menu's commands that run only the table workflow.
constexpr TableMenuCommands TableCommands = AnalysisMenuCommands<frmMCCrush>();

// The inputs panel shows L, C and W as the formulae take them, whatever the units.
QString InchesOnly(double v, const Settings& s) { return FmtLengthInOnly(v, s).text; }
QString PoundsOnly(double v, const Settings& s) { return FmtWeightLbs(v, s).text; }

// The screen order of the menu's inputs: each variable's Minimum, Maximum and
// Interval, then the two percentages.
const std::vector<int>& MenuOrder() {
    static const std::vector<int> order{MinimumL, MaximumL, IntervalL, MinimumC,     MaximumC,       IntervalC,
                                        MinimumW, MaximumW, IntervalW, RangePercent, IntervalPercent};
    return order;
}

}  // namespace

frmMCCrush::frmMCCrush(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("Motorcycle Crush"));
    ResetMccCase(Case);
    setWalk({WheelbaseChange, MotorcycleWeight});
    setCommands({Open, Save, -1, -1, {}});
    build();
    flowPanelsIntoRoom();
    describeTables();
}

frmMCCrush::~frmMCCrush() = default;

void frmMCCrush::build() {
    const auto [root, left, right] = TwoColumns(this);

    // ---- Inputs ----------------------------------------------------------------------
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Motorcycle Crush"), this)));
    const struct {
        int i;
        Quantity* field;
        InputUnit unit;
        const char* caption;
    } inputs[] = {{WheelbaseChange, &Case.wheelbaseChange, InputUnit::Inches, "WB Len Change (L)"},
                  {CarCrush, &Case.carCrush, InputUnit::Inches, "Car Crush Dist (C)"},
                  {MotorcycleWeight, &Case.weight, InputUnit::Weight, "M/C Weight (W)"}};
    for (const auto& r : inputs) {
        // A 0 is no measurement: no formula is formed until each of the three is given.
        InputField f(r.i, r.unit, r.field);
        f.meaning.zeroCountsAsNotGiven = true;
        bindings().addInput(in, f, QString::fromLatin1(r.caption), QString::fromLatin1(r.caption));
    }
    const InputField::Kind kept = InputField::Kind::Kept;
    std::vector<InputField> fields{{RangePercent, InputUnit::None, &Case.rangePercent, kept},
                                   {IntervalPercent, InputUnit::None, &Case.intervalPercent, kept}};
    AppendMenuCellFields(fields, Case.cells, VariableL, VariableW, MenuCell,
                         [](int v) { return v == VariableW ? InputUnit::Weight : InputUnit::Inches; });
    bindings().addInputFields(fields);
    // Results come and go with every keystroke: the speeds and the hand-over keep their
    // room, as the form's message line across the window's foot does, so nothing of the
    // window moves when they empty.
    in.text(QStringLiteral("Formulae Inputs:"));
    bindings().addOutput(in, Dataout, 21, &Case.wheelbaseChange, InchesOnly, QStringLiteral("WB Len Change (L):"));
    bindings().addOutput(in, Dataout, 22, &Case.carCrush, InchesOnly, QStringLiteral("Car Crush Dist (C):"));
    bindings().addOutput(in, Dataout, 23, &Case.weight, PoundsOnly, QStringLiteral("M/C Weight (W):"));
    in.button(Command, Clear, QStringLiteral("Clear"));
    in.button(Command, RangeMonteCarlo, QStringLiteral("Range - Monte Carlo Analysis"))
        ->setToolTip(QStringLiteral("Send Primary Speed Data to Range - Monte Carlo Analysis"));
    KeepRoomWhenHidden(Command(RangeMonteCarlo));
    Command(RangeMonteCarlo)->hide();
    left->addWidget(Frame(InputPanel));

    // ---- Output: each formula's speed in the primary and the secondary unit ----------
    auto* output = Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this));
    auto* og = new QGridLayout(output);
    for (int k = 1; k <= FormulaCount; ++k) {
        og->addWidget(new QLabel(OutputCaption(k), output), k - 1, 0);
        og->addWidget(new QLabel(QStringLiteral("Speed:"), output), k - 1, 1);
        og->addWidget(Dataout.add(2 * k - 1, new QLabel(output)), k - 1, 2);
        og->addWidget(Dataout.add(2 * k, new QLabel(output)), k - 1, 3);
        for (int i : {2 * k - 1, 2 * k}) {
            Dataout(i)->setObjectName(QStringLiteral("Dataout%1").arg(i));
            KeepColumnRoomFor(Dataout(i), QStringLiteral(" 8888.8888  NM/H"));
        }
        bindings().bindOutput(Dataout, 2 * k - 1, &Result.speeds[size_t(k)], shows::SpeedPrimary,
                              QStringLiteral("N/A"));
        bindings().bindOutput(Dataout, 2 * k, &Result.speeds[size_t(k)], shows::SpeedSecondary, QStringLiteral("N/A"));
        // Every speed is a size.
        bindings().declareMagnitudes(Dataout, {2 * k - 1, 2 * k});
    }
    og->setColumnStretch(2, 1);
    og->setColumnStretch(3, 1);
    left->addWidget(output);
    left->addStretch();

    // ---- Commands, the bar graph and the tables menu -----------------------------------
    right->addWidget(addCommandFrame(CommandPanel,
                                     {{TablesMenu, QStringLiteral("Iteration / FD Analysis")},
                                      {Open, QStringLiteral("Open .MCC File")},
                                      {Save, QStringLiteral("Save .MCC File")},
                                      {Compare, QStringLiteral("Compare Formulae*")},
                                      {Graphics, QStringLiteral("Graphics")},
                                      {Help, QStringLiteral("Help")}},
                                     {}, false));

    QStringList graphCaptions, compareCaptions;
    for (int k = 1; k <= FormulaCount; ++k) graphCaptions << GraphCaption(k), compareCaptions << CompareCaption(k);
    auto* graphFrame = Frame.add(GraphicsPanel, new QGroupBox(QStringLiteral("Graphics"), this));
    graphics = new CompareBars(graphCaptions, CompareBars::Layout::BarsOnly, graphFrame);
    (new QVBoxLayout(graphFrame))->addWidget(graphics);
    right->addWidget(graphFrame);

    GridBuilder m(Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), this)));
    auto* formulae = new QGroupBox(QStringLiteral("Formula"), Frame(MenuPanel));
    GridBuilder fm(formulae);
    GridBuilder::OptionItems formulaOptions;
    for (int k = 1; k <= FormulaCount; ++k) formulaOptions.push_back({k, FormulaName(k)});
    fm.options(Option2, formulaOptions);
    m.span(formulae);
    auto* variables = new QGroupBox(QStringLiteral("Variable"), Frame(MenuPanel));
    GridBuilder vm(variables);
    vm.options(Option1, {{VariableL, QStringLiteral("WB Cnge")},
                         {VariableC, QStringLiteral("Crush Dist")},
                         {VariableW, QStringLiteral("M/C Wght")}});
    m.span(variables);
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    menu = AddMenuCellsAt(m, {QStringLiteral("WB Cnge"), QStringLiteral("Crush Dist"), QStringLiteral("M/C Wght")},
                          MenuCell, RangePercent, IntervalPercent, menuWindow());
    Check1 = AddAnalysisMenuCommands(m, menuWindow(), QStringLiteral("Use Report Form to OPEN document"));
    right->addWidget(Frame(MenuPanel));
    placeNumberPadBelow(right);
    right->addStretch();

    // ---- Compare page: each formula with its bar, in symbols, with its numbers --------
    auto* comparePage =
        Frame.add(ComparePanel, new QGroupBox(QStringLiteral("Motorcycle Crush Formulae Comparison"), this));
    auto* cl = new QVBoxLayout(comparePage);
    compare = new CompareBars(compareCaptions, CompareBars::Layout::WithFormulae, comparePage);
    cl->addWidget(compare);
    for (int k = 1; k <= FormulaCount; ++k) {
        Label8.add(k, compare->symbols(k))->setText(FormulaSymbols(k));
        LabelF.add(k, compare->numbers(k));
        Label7.add(2 * k - 1, compare->primary(k));
        Label7.add(2 * k, compare->secondary(k));
        bindings().bindOutput(Label7, 2 * k - 1, &Result.speeds[size_t(k)], shows::SpeedPrimary, QStringLiteral("N/A"));
        bindings().bindOutput(Label7, 2 * k, &Result.speeds[size_t(k)], shows::SpeedSecondary, QStringLiteral("N/A"));
        // Every speed is a size.
        bindings().declareMagnitudes(Label7, {2 * k - 1, 2 * k});
    }
    auto* back = new QPushButton(QStringLiteral("Return"), comparePage);
    Command.add(ReturnFromCompare, back);
    cl->addWidget(back);
    root->addWidget(comparePage);

    // ---- Tables page -------------------------------------------------------------------
    table = AddTablesPage(*this, root, TablesPanel, QStringLiteral("Motorcycle Crush"), TableColumns);

    for (int f : {0, 4, 5, 6}) Frame(f)->hide();
    // The choices the menu opens with; the tables' variable stays unchosen until a click.
    for (QRadioButton* o : {Option1(VariableL), Option2(Severy)}) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

void frmMCCrush::describeTables() {
    TableDescription d;
    DescribeMenuCellsAt(d, 3, MenuCell, RangePercent, IntervalPercent, bindings());
    // AutoFill keeps the percentages it settled on, so a saved case holds what shows.
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return McAutoFillBase(r, Case, currentSettings()); };
    d.iterationOptions = 3;
    // A variable qualifies by its own row: every cell a number and one not 0, and the
    // formula on show must use it.
    d.iterationQualifies = [this](int v) {
        return FormulaUses(FormulaIndex, v) && AllCellsNumbersAnyNonZero(tables->rowValues(v));
    };
    d.selectIteration = [this](int v) { chooseVariable(v); };
    d.buildPage = [this](int page, bool) {
        const McIterationTable t =
            BuildMcIterationTable(Case, FormulaIndex, IterationVariable, page, currentSettings());
        Frame(TablesPanel)->setTitle(t.title);
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.afterPage = [](TablePanel& p) { alignFirstColumn(p, Qt::AlignRight | Qt::AlignVCenter); };
    d.fdOptions = FormulaCount;
    d.fdQualifies = [](int) { return true; };
    d.selectFd = [this](int k) { chooseFormula(k); };
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    d.firstInput = MinimumL;
    DescribeTablesPage(d, menuWindow(), TablesPanel, table, [] { return MinimumL; });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Re-display and solve ------------------------------------------------------------------

void frmMCCrush::showMainFrames() {
    for (int f : {1, 2, 3}) Frame(f)->show();
}

TableMenuWindow frmMCCrush::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, TableCommands, [this](int i) { Command_Click(i); });
    m.command = &Command;
    m.menuPanel = MenuPanel;
    m.showMain = [this] { showMainFrames(); };
    // A table covers the compare page and every panel of the main view.
    m.hideMain = [this] {
        for (int f = 0; f <= 5; ++f) Frame(f)->hide();
    };
    return m;
}

void frmMCCrush::beforeSolve() {
    // Every re-display returns to the input page.
    for (int f : {0, 4, 5, 6}) Frame(f)->hide();
    showMainFrames();
}

SolveStatus frmMCCrush::solve() {
    Result = SolveMcCrush(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // Speeds no crash can have (grown from an overflow) are no result: nor are their
    // formulae and bars.
    if (refuseImpossibleResults(Result.status) != Result.status) Result = McCrushResult{};
    const bool solved = Result.solved();
    std::vector<std::optional<double>> bars;
    for (int k = 1; k <= FormulaCount; ++k) {
        LabelF(k)->setText(Result.formulaNumbers[size_t(k)]);
        bars.push_back(Result.speeds[size_t(k)].optional());
    }
    compare->setValues(bars);
    graphics->setValues(bars);
    Frame(OutputPanel)->setEnabled(solved);
    // The hand-over sends what is on show, so it is offered only while results are.
    Command(RangeMonteCarlo)->setVisible(solved);
    return Result.status;
}

KeyWalk frmMCCrush::keyWalk() const {
    // The tables menu's inputs follow the main ones.
    if (Frame(MenuPanel)->isVisible()) return walkThen(MenuOrder());
    return CalculatorWindow::keyWalk();
}

// ---- Menu rules --------------------------------------------------------------------------

void frmMCCrush::Option1_Click(int index) {
    if (index < VariableL || index > VariableW) return;
    tables->cycleIteration = index;
    IterationVariable = index;
}

void frmMCCrush::Option2_Click(int index) {
    if (index < 1 || index > FormulaCount) return;
    tables->cycleFd = index;
    FormulaIndex = index;
    // Only the variables the formula reads can be stepped; the choice moves off one
    // it does not read (Limpert-1 always steps the crush).
    for (int v = VariableL; v <= VariableW; ++v) Option1(v)->setEnabled(FormulaUses(index, v));
    if (index == Limpert1)
        chooseVariable(VariableC);
    else if (!FormulaUses(index, IterationVariable))
        chooseVariable(VariableL);
}

void frmMCCrush::chooseVariable(int v) {
    CheckQuietly(Option1(v));
    Option1_Click(v);
}

void frmMCCrush::chooseFormula(int k) {
    CheckQuietly(Option2(k));
    Option2_Click(k);
}

// ---- Commands ------------------------------------------------------------------------

void frmMCCrush::command(int index) {
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case ReturnFromCompare:
            for (int f : {0, 6}) Frame(f)->hide();
            showMainFrames();
            Label_Click(WheelbaseChange);
            break;
        case Clear:
            ClearAll();
            break;
        case Help:
            currentPrompter()->message(
                {programTitle(),
                 QStringLiteral("The paper 'Motorcycle Crush Analysis' is a reprint of a journal article of "
                                "March/April 2009, used with the permission of its author and of the journal's "
                                "editor.\n\nOur thanks to both of them."),
                 MsgIcon::None, MsgButtons::Ok, 0});
            OpenHelpPdf(QStringLiteral("mcyclecrush.pdf"));
            break;
        case Compare:
            for (int f = 1; f <= 6; ++f) Frame(f)->hide();
            Frame(ComparePanel)->show();
            TextS->hide();
            break;
        case Graphics:
            if (Frame(GraphicsPanel)->isVisible()) {
                Frame(GraphicsPanel)->hide();
            } else {
                Frame(GraphicsPanel)->show();
                Frame(MenuPanel)->hide();
                Label_Click(WheelbaseChange);
            }
            break;
        case Cancel:
            Frame(MenuPanel)->hide();
            TextS->hide();
            Label_Click(WheelbaseChange);
            break;
        case TablesMenu:
            if (Frame(MenuPanel)->isVisible()) {
                Frame(MenuPanel)->hide();
                Label_Click(WheelbaseChange);
            } else {
                Frame(MenuPanel)->show();
                Frame(GraphicsPanel)->hide();
                chooseFormula(Severy);
                Label_Click(MinimumL);
            }
            break;
        case RangeMonteCarlo:
            HandOverToRange();
            break;
        default:
            break;
    }
}

void frmMCCrush::ClearAll() {
    // Everything the user typed goes, the menu and the percentages included, so that
    // nothing a later table or save reads is left over from the cleared case.
    ResetMccCase(Case);
    TextS->clear();
    bindings().showInputsInUnits();
    // The percentages are kept as typed, so the re-display leaves them: they are emptied
    // through their rows.
    for (int i : {RangePercent, IntervalPercent}) bindings().setBound(i, Quantity());
    recompute();
    Label_Click(WheelbaseChange);
}

void frmMCCrush::HandOverToRange() {
    if (!Result.solved()) return;
    const HandOverResult r = rmc::HandOverRange(QString::fromLatin1(RangeFileName), MccRangeHandOver(Result));
    if (!r.written && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
}

// ---- Uncertainty grid ------------------------------------------------------------------------

void frmMCCrush::alignFirstColumn(TablePanel& P, Qt::Alignment alignment) {
    for (int row = 1; row <= TableRowsPerPage; ++row)
        if (QLabel* l = P.grid()->label(row - 1, 0)) l->setAlignment(alignment);
}

void frmMCCrush::showFiniteDifference(TablePanel& P) {
    const auto caption = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    const McFdGrid g = BuildMcFdTable(Case, FormulaIndex, caption, currentSettings());
    // The case names read from the left; an iteration page sets the column back.
    ShowFdGridPage(P, g, TableColumns);
    Frame(TablesPanel)->setTitle(g.title);
}

// ---- Views ---------------------------------------------------------------------------------

std::vector<FormView> frmMCCrush::layoutViews() {
    const auto withCase = [this] {
        refresh();
        enterInput(WheelbaseChange, QStringLiteral("10"));
        enterInput(CarCrush, QStringLiteral("5"));
        enterInput(MotorcycleWeight, QStringLiteral("400"));
        Label_Click(WheelbaseChange);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        Command_Click(TablesMenu);
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(AutoFill);
    };
    return {
        {QStringLiteral("inputs, empty"), [this] { refresh(); }},
        {QStringLiteral("inputs and results"), withCase},
        {QStringLiteral("graphics"), [this, withCase] { withCase(), Command_Click(Graphics); }},
        {QStringLiteral("compare page"), [this, withCase] { withCase(), Command_Click(Compare); }},
        {QStringLiteral("tables menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command_Click(Iteration); }},
        {QStringLiteral("uncertainty table"), [this, withMenu] { withMenu(), Command_Click(FdAnalysis); }},
    };
}

// ---- Case file ---------------------------------------------------------------------------

void frmMCCrush::resetCase() { ResetMccCase(Case); }
void frmMCCrush::readCase(CaseReader& reader) { ReadMccFile(reader, Case); }

void frmMCCrush::caseLoaded() {
    // The case read says what it lacks at once: the reasons of the case shown before it
    // (its inputs blank, each "Missing") are not those of the values read.
    recompute();
    CalculatorWindow::caseLoaded();
}
void frmMCCrush::writeCase(CaseWriter& writer) { WriteMccFile(writer, Case); }

ModuleInfo frmMCCrush::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("MCC");
    m.extensions = {QStringLiteral("mcc")};
    m.title = QStringLiteral("Motorcycle Crush");
    m.formName = QStringLiteral("frmMCCrush");
    m.menu = {QStringLiteral("mnuMOMCCrush"), QStringLiteral("Crush (Motorcycle)"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("MCC (%1) - Motorcycle Crush")};
    m.openFilters = {QStringLiteral("Motorcycle Crush (*.mcc) files")};
    m.dialogTitle = QStringLiteral("M/C Crush File");
    m.dialogFilter = QStringLiteral("M/C Crush (*.MCC) files|*.MCC");
    m.helpPdf = QStringLiteral("momcc.pdf");
    m.helpAnchor = QStringLiteral("#Module57");
    return m;
}

}  // namespace molvane::mcc

#include "moc_mc_crush_window.cpp"
