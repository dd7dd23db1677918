/*
 * Runs the inline momentum window: typed text goes through the bindings into Case, solve() turns
 * Case into Result, and the bound outputs, the formula lines and the bar diagram are read from
 * there. The bindings are given pointers into Case and Result, so both are refilled in place.
 * Command_Click offers a command to the table workflow first and handles the rest itself. The
 * diagram, the formulae and the menu take turns in the right column. The session-wide
 * PictureRefreshHold stops the drawing after a hand-over until an input changes or the window is
 * loaded or resized.
 */
#include "momentum/inline/inline_momentum_window.h"

#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/text_fit.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/no_result_note.h"
#include "momentum/inline/inline_momentum_file.h"
#include "momentum/inline/inline_momentum_formulae.h"
#include "momentum/inline/inline_momentum_tables.h"

namespace molvane::vim {

namespace {

// The caption line of each formula, the first line of LabelF1 to LabelF4.
const char* const FormulaCaption[] = {"Vc = DV1 * (W1 + W2) / (W2 * (1 + E))", "DeltaV2 = DeltaV1 * W1 / W2",
                                      "Vs = Vc *  E", "V2 = Vc - V1"};

// The menu's commands that run only the table workflow.
constexpr TableMenuCommands TableCommands{.menu = cmd::IterationMenu,
                                          .clearTable = cmd::ClearTable,
                                          .iteration = cmd::IterationTable,
                                          .finiteDifference = cmd::FiniteDifference};

}  // namespace

// describeTables comes last because it copies pointers to controls, such as Check1 and `table`,
// that exist only once build() has run.
frmVIM::frmVIM(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Vectors - Inline Momentum"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetVimCase(Case);
    build();
    describeTables();
}

// Defined here, where table_workflow.h is included: destroying the unique_ptr `tables` needs the
// complete TableWorkflow type.
frmVIM::~frmVIM() = default;

ModuleInfo frmVIM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VIM");
    m.extensions = {QStringLiteral("vim")};
    m.title = QStringLiteral("Vectors - Inline Momentum");
    m.formName = QStringLiteral("frmVIM");
    m.menu = {QStringLiteral("mnuVIM"), QStringLiteral("Vectors (Inline Momentum)"), QStringLiteral("mnuVectors"),
              QStringLiteral("Vectors - Inline Momentum (%1)")};
    m.openFilters = {QStringLiteral("Vectors (Inline) (*.vim) files")};
    m.dialogTitle = QStringLiteral("Vectors - Inline Momentum File");
    m.dialogFilter = QStringLiteral("Vectors IM (*.Vim) files|*.Vim");
    m.helpPdf = QStringLiteral("movim.pdf");
    m.helpAnchor = QStringLiteral("#Module58B");
    return m;
}

// ---- Layout: the binding table ---------------------------------------------------------

void frmVIM::build() {
    QWidget* page = this->page();
    const auto [root, left, right] = TwoColumns(this);

    // Files and commands.
    auto* files = Frame.add(panel::Files, new QGroupBox(QStringLiteral("Vectors - IM Files"), page));
    auto* fg = new QGridLayout(files);
    const auto button = [&](ControlArray<QPushButton>& array, int index, const char* caption, int row, int column) {
        auto* b = new QPushButton(QString::fromLatin1(caption), files);
        b->setAutoDefault(false);
        array.add(index, b);
        fg->addWidget(b, row, column);
    };
    button(Command, cmd::Transfer, "Transfer to 360 LM", 0, 0);
    button(Command, cmd::Formulae, "Formulae*", 0, 1);
    button(Command, cmd::IterationMenu, "Iteration / FDA", 0, 2);
    button(Command1, 0, "Open .VIM File", 1, 0);
    button(Command1, 1, "Save VIM File", 1, 1);
    Command(cmd::Transfer)->setToolTip(QStringLiteral("Transfer this case to 360 Linear Momentum"));
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Number pad"));
    fg->addWidget(checkNP(), 1, 2);
    Command.onClick([this](int i) { Command_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    right->addWidget(files);

    buildInputs(page);
    left->addWidget(Frame(panel::Inputs));
    buildOutputs(page);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(Frame(panel::Outputs1));
    outputs->addWidget(Frame(panel::Outputs2));
    left->addLayout(outputs);
    left->addStretch(1);

    // The bar diagram with its names.
    Picture1 = new PictureBox(page);
    Picture1->setMinimumSize(480, 330);
    for (int i = 0; i < BarNames; ++i) {
        // The names are children of the picture, so their positions count from its top left
        // corner, and they disappear with it when a panel takes its place.
        auto* name = Label20.add(i, new QLabel(BarNameCaptions()[size_t(i)], Picture1));
        // Mouse presses on a name go straight to the picture beneath, so a freehand mark can start
        // on a name or run across it.
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        name->adjustSize();
    }
    Picture1->installEventFilter(this);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
    right->addWidget(Picture1, 1);

    // Formulae.
    auto* formulae = Frame.add(panel::Formulae, new QGroupBox(QStringLiteral("Formulae"), page));
    auto* fl = new QVBoxLayout(formulae);
    ControlArray<QLabel>* lines[4] = {&LabelF1, &LabelF2, &LabelF3, &LabelF4};
    for (int f = 0; f < 4; ++f)
        for (int i = 1; i <= 3; ++i) {
            auto* l = lines[f]->add(i, new QLabel(i == 1 ? QString::fromLatin1(FormulaCaption[f]) : QString()));
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            fl->addWidget(l);
        }
    right->addWidget(formulae);
    formulae->hide();

    buildMenu(page);
    right->addWidget(Frame(panel::Menu));
    Frame(panel::Menu)->hide();
    placeNumberPadBelow(right);
    right->addStretch(1);

    // The table pages.
    table = AddTablesPage(*this, root, panel::Tables, QStringLiteral("Vectors - Inline Momentum"), InlineTableColumns);
}

void frmVIM::buildInputs(QWidget* page) {
    GridBuilder in(Frame.add(panel::Inputs, new QGroupBox(QStringLiteral("Vectors - IM Inputs"), page)));
    // The index is the Label number and also what MainInput takes, so the index and the field of a
    // row must name the same input.
    const struct {
        int index;
        Quantity* field;
        InputUnit unit;
        const char *caption, *tip;
    } rows[] = {{DeltaV1, &Case.deltaV1, InputUnit::Speed, "Delta V1", "Delta V of vehicle 1"},
                {Weight1, &Case.weight1, InputUnit::Weight, "Weight V1", "Weight of vehicle 1"},
                {Weight2, &Case.weight2, InputUnit::Weight, "Weight V2", "Weight of vehicle 2"},
                {Restitution, &Case.restitution, InputUnit::None, "Restitution (e)", "Coefficient of restitution"},
                {ImpactSpeed1, &Case.impactSpeed1, InputUnit::Speed, "Impact V1", "Impact speed of vehicle 1"}};
    for (const auto& r : rows)
        bindings().addInput(in, {r.index, r.unit, r.field}, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
}

void frmVIM::buildOutputs(QWidget* page) {
    // The LabelA numbers run on across the two panels: 1 to 10 and 21 on the left, 11 to 20 and 22
    // on the right. The declareMagnitudes call below refers to them by number, so renumbering a
    // row here means changing that list too.
    const struct {
        int index;
        const Quantity* result;
        ShowFormat format;
        const char* caption;
    } vehicle1[] = {{1, &Result.deltaV1, shows::SpeedPrimary, "Delta V1 (P):"},
                    {2, &Result.deltaV1, shows::SpeedSecondary, "Delta V1 (S):"},
                    {3, &Result.weight1, shows::Weight, "Weight V1:"},
                    {4, &Result.restitution, shows::Number, "Restitution (e):"},
                    {5, &Result.closingSpeed, shows::SpeedPrimary, "Closing Velocity (P):"},
                    {6, &Result.closingSpeed, shows::SpeedSecondary, "Closing Velocity (S):"},
                    {7, &Result.postImpactSpeed3, shows::SpeedPrimary, "Post-Impact V3 (P):"},
                    {8, &Result.postImpactSpeed3, shows::SpeedSecondary, "Post-Impact V3 (S):"},
                    {9, &Result.impactSpeed1, shows::SpeedPrimary, "Impact V1 (P):"},
                    {10, &Result.impactSpeed1, shows::SpeedSecondary, "Impact V1 (S):"},
                    {21, &Result.momentumBefore, shows::Momentum, "Momentum (P):"}},
      vehicle2[] = {{11, &Result.deltaV2, shows::SpeedPrimary, "Delta V2 (P):"},
                    {12, &Result.deltaV2, shows::SpeedSecondary, "Delta V2 (S):"},
                    {13, &Result.weight2, shows::Weight, "Weight V2:"},
                    {14, &Result.ratio, shows::Number, "Vs / Vc (r):"},
                    {15, &Result.separationSpeed, shows::SpeedPrimary, "Separation Velocity (P):"},
                    {16, &Result.separationSpeed, shows::SpeedSecondary, "Separation Velocity (S):"},
                    {17, &Result.postImpactSpeed4, shows::SpeedPrimary, "Post-Impact V4 (P):"},
                    {18, &Result.postImpactSpeed4, shows::SpeedSecondary, "Post-Impact V4 (S):"},
                    {19, &Result.impactSpeed2, shows::SpeedPrimary, "Impact V2 (P):"},
                    {20, &Result.impactSpeed2, shows::SpeedSecondary, "Impact V2 (S):"},
                    {22, &Result.momentumAfter, shows::Momentum, "Momentum (P'):"}};
    GridBuilder v1(Frame.add(panel::Outputs1, new QGroupBox(QStringLiteral("Vectors - IM Outputs"), page)));
    for (const auto& o : vehicle1)
        bindings().addOutput(v1, LabelA, o.index, o.result, o.format, QString::fromLatin1(o.caption));
    GridBuilder v2(Frame.add(panel::Outputs2, new QGroupBox(QStringLiteral("Vectors - IM Outputs"), page)));
    for (const auto& o : vehicle2)
        bindings().addOutput(v2, LabelA, o.index, o.result, o.format, QString::fromLatin1(o.caption));
    // Each output keeps the room of a long result whether or not it shows one, so the
    // panels beside and below (the files panel, the menu's cells) stay where they are
    // when results come and go: a momentum of two trucks runs to eight digits.
    for (int i : LabelA.indices())
        LabelA(i)->setMinimumWidth(
            LabelA(i)->fontMetrics().horizontalAdvance(QStringLiteral(" -99999999.9999  f/s*lbs")));
    // The closing, separation and post-impact speeds are sizes; the delta-Vs and impact
    // speeds carry the direction.
    bindings().declareMagnitudes(LabelA, {5, 6, 7, 8, 15, 16, 17, 18});
}

void frmVIM::buildMenu(QWidget* page) {
    GridBuilder m(Frame.add(panel::Menu, new QGroupBox(QStringLiteral("Iteration/FD Menu"), page)));
    const QStringList names{QStringLiteral("Delta V1"), QStringLiteral("Weight V1"), QStringLiteral("Weight V2"),
                            QStringLiteral("Restitution (e)"), QStringLiteral("Impact V1")};
    // Menu cells, kept in the case as typed; the percentages are kept values (their
    // design captions "1-100" and "1-200" stay until a number is typed or read).
    menu = AddTableMenuCells(m, menuCells(), menuWindow());

    // The table variable, with a mark beside each variable whose input is blank.
    auto* variables = new QWidget;
    auto* vg = new QGridLayout(variables);
    vg->setContentsMargins(0, 0, 0, 0);
    auto* marks = new QWidget(variables);  // a group of its own: the marks never unselect the variable
    auto* mg = new QVBoxLayout(marks);
    mg->setContentsMargins(0, 0, 0, 0);
    for (int i = DeltaV1Row; i <= ImpactSpeed1Row; ++i) {
        auto* mark = Option3.add(i, new QRadioButton(marks));
        // The marks share one parent, where Qt would let only one radio button be checked; with
        // this off, all of them can be checked at once.
        mark->setAutoExclusive(false);
        mark->setChecked(true);
        mark->setEnabled(false);
        mark->setToolTip(QStringLiteral("Input is blank"));
        // Hidden until Command_Click runs the menu command, which shows the marks of the blank
        // inputs and hides the others.
        mark->hide();
        mg->addWidget(mark);
        auto* o = Option22.add(i, new QRadioButton(names[i - 1], variables));
        o->setToolTip(QStringLiteral("Iteration Variable"));
        vg->addWidget(o, i - 1, 1);
    }
    vg->addWidget(marks, 0, 0, MenuRows, 1);
    Option22.onClick([this](int i) { Option22_Click(i); });
    m.span(variables);

    auto* buttons = new QWidget;
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    for (auto [index, caption] : {std::pair{11, "Iteration Tables"}, {12, "Finite Difference"}, {10, "Cancel"}}) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption), buttons));
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    m.span(buttons);
    Check1 = new QCheckBox(QStringLiteral("  Send to Doc"));
    Check1->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check1);
}

// buildMenu and describeTables both take the layout from here, so the cells on screen and the
// cells the workflow fills have the same numbers. Each row has three cells, from FirstCell on: row
// 2 has 19, 20 and 21.
TableMenuCellsLayout frmVIM::menuCells() {
    // Static, so that the lambda below needs no capture and can still be called after this
    // function has returned. Element 0 only makes the index equal the row.
    static constexpr InputUnit units[MenuRows + 1] = {InputUnit::None,   InputUnit::Speed, InputUnit::Weight,
                                                      InputUnit::Weight, InputUnit::None,  InputUnit::Speed};
    TableMenuCellsLayout l =
        MenuCellsOf(Case,
                    {QStringLiteral("Delta V1"), QStringLiteral("Weight V1"), QStringLiteral("Weight V2"),
                     QStringLiteral("Restitution (e)"), QStringLiteral("Impact V1")},
                    FirstCell, RangePercent, IntervalPercent, [](int r) { return units[r]; });
    l.intervalTip.clear();
    return l;
}

TableMenuWindow frmVIM::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, TableCommands, [this](int i) { Command_Click(i); });
    m.buttons.autoFill = cmd::AutoFill;  // a command of the window's own, that checks the percentages first
    m.command = &Command;
    m.tables = tables.get();
    m.menuPanel = panel::Menu;
    m.showMain = [this] { ShowMainPanels(); };
    // This also hides the picture, which ShowMainPanels does not bring back;
    // showPictureUnlessCovered does that. Panels 4 and 6 are likewise hidden here and not shown
    // again there.
    m.hideMain = [this] {
        for (int f : {0, 1, 2, 3, 4, 6}) Frame(f)->hide();
        Picture1->hide();
    };
    return m;
}

// The callbacks set here read Case, SelectedVariable and the settings when they are called, not
// now, so the one description keeps up with later changes.
void frmVIM::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Case, currentSettings()); };
    // A cell AutoFill writes is kept as the number it shows, as typing it would keep it.
    StoreMenuCellsAsShown(d, bindings());
    d.iterationOptions = MenuRows;
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    // Goes through Option22_Click, so that the selected variable, the workflow's cycleIteration
    // and the radio button change together.
    d.selectIteration = [this](int r) { Option22_Click(r); };
    d.buildPage = [this](int page, bool) {
        const InlineTable t = BuildInlineTable(Case, SelectedVariable, page, currentSettings());
        return IterationTablePage{t.page, t.heading, t.headings};
    };
    // Only the Minimum and Maximum cells enter the uncertainty: a typed-over interval
    // is no reason to ask.
    d.fdComparesInterval = false;
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check1;
    d.firstInput = DeltaV1;
    DescribeTablesPage(d, menuWindow(), panel::Tables, table, [this] { return RowCell(SelectedVariable); });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -------------------------------------------------------------------

void frmVIM::Form_Load() {
    // The flag belongs to the session, not to this window, so an earlier hand-over may have left
    // it set, and DrawBarDiagram would then return without drawing.
    sessionFlags().PictureRefreshHold = false;
    refresh();
}

void frmVIM::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    sessionFlags().PictureRefreshHold = false;
    // The inputs are shown again in the units in force; their values stay as typed.
    bindings().showInputsInUnits();
    recompute();
    // Nothing is done here while the tables are on show. Otherwise endRedisplay is given the first
    // cell of the selected row while the menu is open, 22 for variable 3, and Delta V1 while it is
    // closed.
    if (!Frame(panel::Tables)->isVisible())
        endRedisplay(Frame(panel::Menu)->isVisible() ? RowCell(SelectedVariable) : DeltaV1);
}

void frmVIM::inputChanged(int, const QString&) {
    // A change of the case is drawn again, also after a hand-over held the drawing.
    sessionFlags().PictureRefreshHold = false;
}

// Solves into Result, settles whether that result may be shown, and only then updates the formula
// lines and the diagram. The order matters: both are made from Result and would otherwise show
// numbers the form has refused.
SolveStatus frmVIM::solve() {
    Result = SolveInlineMomentum(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // The general note is for a failure that no field note explains. It is also left out while
    // weight 2 is blank, when the case is still unfinished.
    if (!Result.solved() && Result.notes.empty() && Case.weight2.given()) momentum::NoteNoPossibleResult(*this);
    // The formula numbers and the bars are the window's own: they go with results the
    // form refuses (a closing speed below 0, a case while an input holds text that is
    // no number or a number whose exponent is still to be typed).
    if (refuseImpossibleResults(Result.status) != SolveStatus::Solved) Result = InlineResult{};
    // A Result cleared above is not solved, so InlineFormulae returns empty lines and the numbers
    // of the previous case disappear.
    const FormulaLines formulae = InlineFormulae(Result, currentSettings());
    ControlArray<QLabel>* lines[4] = {&LabelF1, &LabelF2, &LabelF3, &LabelF4};
    for (int f = 0; f < 4; ++f) {
        (*lines[f])(2)->setText(formulae.symbols[size_t(f)]);
        (*lines[f])(3)->setText(formulae.evaluated[size_t(f)]);
    }
    DrawBarDiagram();
    // The status is read from Result as it now stands: one that was cleared says NoSolution, its
    // default, whatever the solver had answered.
    return Result.status;
}

// ---- Panels ---------------------------------------------------------------------------------------

void frmVIM::ShowMainPanels() {
    for (int f = 0; f <= 3; ++f) Frame(f)->show();
    Command(cmd::IterationMenu)->setEnabled(true);
    // showFiniteDifference hides this button; the way back to the main panels shows it again for
    // the next iteration table.
    table->autoCyclerButton()->show();
}

// A caller hides its own panel first, as this does nothing while the formulae, the menu or the
// tables are visible. The redraw is needed because DrawBarDiagram skips a hidden picture, so the
// case may have changed since the last drawing.
void frmVIM::showPictureUnlessCovered() {
    if (Frame(panel::Formulae)->isVisible() || Frame(panel::Menu)->isVisible() || Frame(panel::Tables)->isVisible())
        return;
    Picture1->show();
    DrawBarDiagram();
}

// Runs for a click and also for a choice made by code, such as Command_Click opening the menu or
// the workflow's selectIteration. A number outside 1 to 5 leaves the selection as it was.
void frmVIM::Option22_Click(int index) {
    if (index < DeltaV1Row || index > ImpactSpeed1Row) return;
    SelectedVariable = index;
    tables->cycleIteration = index;
    if (QRadioButton* o = Option22(index); o && !o->isChecked()) {
        // Signals are blocked so that setting the button to match the selection is not reported as
        // a new choice.
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
}

void frmVIM::Command_Click(int index) {
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case 0:  // "Iteration / FDA": opens or closes the menu
            recompute();
            // The marks are set anew each time, on closing too, as inputs may have been filled or
            // emptied since the last use.
            for (int i = DeltaV1Row; i <= ImpactSpeed1Row; ++i) Option3(i)->setVisible(MainInput(Case, i).blank());
            // Each use of the button starts again at Delta V1, so a variable chosen earlier is not
            // kept. FirstCell, where editing goes on opening, is the Minimum of that same row.
            Option22_Click(DeltaV1Row);
            if (Frame(panel::Menu)->isVisible()) {
                Frame(panel::Menu)->hide();
                showPictureUnlessCovered();
                Label_Click(DeltaV1);
            } else {
                Picture1->hide();
                Frame(panel::Menu)->show();
                Label_Click(FirstCell);
            }
            break;
        case 1:
            transferToLinearMomentum();
            break;
        // Cancel clears no cell here: the ranges typed into the menu stay in the case. The menu is
        // hidden before showPictureUnlessCovered, which would otherwise do nothing.
        case 10:  // "Cancel"
            ShowMainPanels();
            Frame(panel::Menu)->hide();
            showPictureUnlessCovered();
            Label_Click(DeltaV1);
            break;
        // The button both opens and closes the panel. solve() writes the formula lines while the
        // panel is hidden too, so opening it needs no new solution.
        case 13:  // "Formulae*"
            if (Frame(panel::Formulae)->isVisible()) {
                Frame(panel::Formulae)->hide();
                showPictureUnlessCovered();
            } else {
                Picture1->hide();
                Frame(panel::Formulae)->show();
            }
            break;
        case 15:
            autoFillCommand();
            break;
        default:
            break;
    }
}

void frmVIM::Command1_Click(int index) {
    if (index == 0) openCaseCommand();
    if (index == 1) saveCaseCommand();
}

void frmVIM::autoFillCommand() {
    // AutoFill works from the two percentages: a label that is no number yet (still its
    // design caption, or empty) fills nothing, and editing goes there.
    for (int n : {RangePercent, IntervalPercent}) {
        if (Label(n) && (bindings().holdsTextWithoutAValue(n) || !readInput(n).isNumber())) {
            Label_Click(n);
            return;
        }
    }
    tables->autoFill();
    Label_Click(RowCell(SelectedVariable));
}

// ---- Uncertainty grid ---------------------------------------------------------------------------

void frmVIM::showFiniteDifference(TablePanel& P) {
    const auto captionOf = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    const InlineFdGrid g = BuildInlineFdTable(Case, captionOf, currentSettings());
    P.clearTable();
    QStringList headings;
    for (int col = 1; col <= InlineTableColumns; ++col) headings << g.cell[size_t(col)][0];
    P.setHeadings(headings);
    // Grid columns count from 1 and panel columns from 0, while rows count from 1 in both; row 0
    // of the grid held the headings taken above. TableRowsPerPage must not exceed 15, the grid's
    // last row.
    for (int col = 1; col <= InlineTableColumns; ++col)
        for (int row = 1; row <= TableRowsPerPage; ++row) P.setCell(row, col - 1, g.cell[size_t(col)][size_t(row)]);
    // Panel column 7 is grid column 8, where BuildInlineFdTable puts "Sum:" in row 14 and "Square
    // Root:" in row 15.
    P.setCellBold(14, 7, true);
    P.setCellBold(15, 7, true);
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(g.summary[size_t(i)]);
    P.showSinglePage();
    P.pageLabel()->setText(QStringLiteral("Page 1 of 1"));
    // The uncertainty table has no neighbour to cycle to.
    P.autoCyclerButton()->hide();
}

// ---- Bar diagram --------------------------------------------------------------------------------

void frmVIM::DrawBarDiagram() {
    // Tested before anything else: while the hold is on, the picture stays as it is, neither
    // redrawn nor hidden.
    if (sessionFlags().PictureRefreshHold) return;
    // A new solution can arrive while a panel has the picture's place. The picture is then kept
    // hidden, and showPictureUnlessCovered draws it once the panel is closed.
    if (Frame(panel::Formulae)->isVisible() || Frame(panel::Menu)->isVisible()) {
        Picture1->hide();
        return;
    }
    if (!Picture1->isVisible()) return;
    Picture1->SetAutoRedraw(true);
    LastDiagram =
        vim::DrawBarDiagram(*Picture1, BarValuesOf(Case, Result), currentSettings(), graphicsPalette().QbColorTable);
    graphicsPalette().GraphPalette = LastDiagram.palette;
    // The names stand under their bars, in the picture's colours.
    const auto tops = BarNameTops(Picture1->Height());
    // The bar positions are in twips, while QWidget::move takes pixels, hence the divisions by
    // TwipsPerPixel below. The 60 sets the names in from the bars' left edge.
    const double left = BarLeft(Picture1->Width()) + 60;
    const QString style =
        QStringLiteral("color: %1; background: transparent;").arg(ToQColor(LastDiagram.palette[1]).name());
    for (int i = 0; i < BarNames; ++i) {
        QLabel* name = Label20(i);
        name->setStyleSheet(style);
        name->adjustSize();
        name->move(int(left / TwipsPerPixel), int(tops[size_t(i)] / TwipsPerPixel));
    }
    FitPlacedLabels(Picture1);
}

bool frmVIM::eventFilter(QObject* watched, QEvent* e) {
    // The diagram is drawn to the picture's size: a picture the layout resized is
    // drawn again.
    if (watched == Picture1 && e->type() == QEvent::Resize) DrawBarDiagram();
    return Form::eventFilter(watched, e);
}

void frmVIM::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
    // Any button but the left one draws the diagram again, which wipes the freehand marks, as the
    // keys in Form_KeyPress do.
    if (button != 1) DrawBarDiagram();
}

void frmVIM::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmVIM::Form_KeyPress(int ascii) {
    // While the diagram is on show, Esc, Ctrl+Q and the space bar draw it again (and
    // wipe the freehand marks); the key goes no further.
    if (!Picture1->isVisible()) return false;
    if (ascii != key::Escape && ascii != 17 && ascii != key::Space) return false;
    DrawBarDiagram();
    return true;
}

// ---- Hand-over ---------------------------------------------------------------------------------

void frmVIM::transferToLinearMomentum() {
    // A snapshot: the writer below captures it by value, so what is written is the case as it was
    // when the command was given.
    const momentum::LinearMomentumTransferFile f = InlineTransfer(Case, Result);
    // The receiver is looked up by form name so that its own tag is used; "LMO" serves when there
    // is no module list or the list has no frmLM.
    const ModuleInfo* receiver = currentModules() ? currentModules()->byFormName(QStringLiteral("frmLM")) : nullptr;
    HandOverRequest h;
    h.senderTag = QStringLiteral("VIM");
    h.receiverTag = receiver ? receiver->tag : QStringLiteral("LMO");
    h.transferFileName = momentum::transfer_sender::InlineFile;
    h.receiverFlag = &HandoverFlags::VimToLM;
    h.writeTransfer = [f](CaseWriter& w) { momentum::WriteTransferFile(w, f, currentSettings()); };
    const HandOverResult r = HandOver(h);
    if (!r.written && !r.message.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    // A flag no window took would make the next linear momentum window read this file
    // instead of its own case.
    if (!r.received) handoverFlags().VimToLM = false;
    // Set after a failed hand-over as well as a successful one. In this window inputChanged,
    // Form_Load and Form_Resize clear it, and the diagram is drawn again from then on.
    sessionFlags().PictureRefreshHold = true;
}

// ---- Case file ------------------------------------------------------------------------------------

void frmVIM::resetCase() { ResetVimCase(Case); }

void frmVIM::readCase(CaseReader& reader) { ReadVimFile(reader, Case); }

// Case also carries the spare slots that no control shows, so the values read from a file are at
// hand when it is saved.
void frmVIM::writeCase(CaseWriter& writer) { WriteVimFile(writer, Case); }

// ---- Views ----------------------------------------------------------------------------------------

std::vector<FormView> frmVIM::layoutViews() {
    // Each view starts from the normal panels with the head-on example typed in.
    const auto normal = [this] {
        // The order matters: the tables, the menu and the formulae must be gone before
        // showPictureUnlessCovered, which returns while one of them is visible.
        tables->returnFromTables();
        Frame(panel::Menu)->hide();
        Frame(panel::Formulae)->hide();
        ShowMainPanels();
        refresh();
        showPictureUnlessCovered();
    };
    const auto withCase = [this, normal] {
        normal();
        // With the speeds in one unit, Vc = 20 * 6000 / (3000 * 1.1) = 36.36, so V2 = 36.36 - 30 =
        // 6.36, positive and therefore head-on, and Vs = 36.36 * 0.1 = 3.64.
        const std::pair<int, const char*> typed[] = {
            {DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(DeltaV1);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        // The command toggles the menu, so it opens here only because normal() has closed it
        // before.
        Command_Click(cmd::IterationMenu);
        // Both percentages must be in before AutoFill runs, as autoFillCommand fills nothing while
        // one of them is no number.
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(cmd::AutoFill);
    };
    // The entries capture withCase and withMenu by value, because the returned list outlives these
    // local lambdas.
    return {
        {QStringLiteral("inputs, empty"), [normal] { normal(); }},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(cmd::Formulae); }},
        {QStringLiteral("menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command_Click(cmd::IterationTable); }},
        {QStringLiteral("finite difference"), [this, withMenu] { withMenu(), Command_Click(cmd::FiniteDifference); }},
    };
}

}  // namespace molvane::vim

#include "moc_inline_momentum_window.cpp"
