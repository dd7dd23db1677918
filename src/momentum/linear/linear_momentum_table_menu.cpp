// The window's iteration and uncertainty menu: the grid, the variable options, the
// tables frame on its TablePanel and TableWorkflow, and the pages built by
// linear_momentum_tables.h from the case and the last solve.
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/label_grid.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/linear/linear_momentum_tables.h"
#include "momentum/linear/linear_momentum_window.h"

namespace molvane::lm {

namespace {

// The menu's buttons (Command3): the tables, which the Auto~Cycler runs, and Cancel.
constexpr TableMenuCommands MenuCommands{
    .iteration = cmd::IterationTable, .finiteDifference = cmd::FiniteDifference, .cancel = cmd::MenuBack};

const char* const ColumnHeads[] = {"", "A1", "A2", "A3", "A4", "V3", "V4", "W1", "W2"};

// The standard colours' light blue and light red (the table holds an extra dark red
// after its fifth entry).
constexpr size_t QbLightBlue = 10, QbLightRed = 13;

// A cell's text in `colour`, or back in the table's own colour.
void SetMarked(QLabel* l, const std::optional<QColor>& colour) {
    if (!l) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour ? *colour : l->parentWidget()->palette().color(QPalette::WindowText));
    l->setPalette(p);
}

QColor StandardColour(size_t index) { return ToQColor(graphicsPalette().QbColorTable[index]); }

// The uncertainty table has more rows than the panel's grid, so it stands in a grid
// of its own above the panel; the panel then shows only its page caption and its
// buttons, which keep "Return" in reach.
void ShowUncertaintyTable(TablePanel& panel, QWidget& table, bool on) {
    table.setVisible(on);
    panel.grid()->setVisible(!on);
    for (int i = 0; i < TableSummaryPlaces; ++i) panel.summary(i)->setVisible(!on);
    // The buttons follow the table; the room left over stays below them.
    panel.setSizePolicy(QSizePolicy::Preferred, on ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    if (auto* box = qobject_cast<QBoxLayout*>(panel.parentWidget()->layout()))
        box->setStretchFactor(&panel, on ? 0 : 1);
    panel.show();
}

}  // namespace

void frmLM::buildTables(QWidget* page, QBoxLayout* root) {
    // The menu: the variables over the grid columns, the links, "Send to Doc" and the
    // three commands.
    GridBuilder menu(Frame(panel::Menu));
    auto* choices = new QWidget;
    auto* g = new QGridLayout(choices);
    auto* group6 = new QButtonGroup(choices);
    auto* group7 = new QButtonGroup(choices);
    // Each variable's option names it, in both rows: the first variable (IV1) and the
    // second (IV2, or none).
    g->addWidget(new QLabel(QStringLiteral("IV1")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("IV2")), 1, 0);
    auto* none = Option7.add(column::None, new QRadioButton(QStringLiteral("None")));
    group7->addButton(none);
    g->addWidget(none, 1, 9);
    for (int c = 1; c <= 8; ++c) {
        const QString name = QString::fromLatin1(ColumnHeads[c]);
        auto* o6 = Option6.add(c, new QRadioButton(name));
        auto* o7 = Option7.add(c, new QRadioButton(name));
        o6->setToolTip(QStringLiteral("Iteration Variable 1: ") + name);
        o7->setToolTip(QStringLiteral("Iteration Variable 2: ") + name);
        group6->addButton(o6);
        group7->addButton(o7);
        g->addWidget(o6, 0, c);
        g->addWidget(o7, 1, c);
    }
    Option6(column::A1)->setChecked(true);
    none->setChecked(true);
    // The two rows keep their own height in a taller window.
    choices->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    menu.span(choices);
    menu.check(Check3, cmd::LinkAngles, QStringLiteral("Link A3 && A4"));
    menu.check(Check3, cmd::LinkSpeeds, QStringLiteral("Link V3 && V4"));
    Check2 = new QCheckBox(QStringLiteral("  Send to Doc"));
    menu.span(Check2);
    menu.button(Command3, cmd::MenuBack, QStringLiteral("Cancel"));
    menu.button(Command3, cmd::IterationTable, QStringLiteral("Iteration Tables"));
    menu.button(Command3, cmd::FiniteDifference, QStringLiteral("Finite Difference"));
    Command3.onClick([this](int i) { Command3_Click(i); });
    // The Auto~Cycler goes on from the variable chosen last.
    Option6.onClick([this](int i) {
        IterationVariable1 = i;
        tables->cycleIteration = i;
    });
    Option7.onClick([this](int i) { IterationVariable2 = i; });

    // The tables frame: the iteration pages, or the uncertainty table.
    auto* frame = Frame.add(panel::Tables, new QGroupBox(QStringLiteral("Linear Momentum Tables"), page));
    auto* fl = new QVBoxLayout(frame);
    Tables = new TablePanel(TableColumnCount, frame);
    auto* fd = new QWidget(frame);
    auto* fg = new QGridLayout(fd);
    for (int i = 0; i <= 10; ++i) {
        auto* l = TDA0.add(i, new QLabel(fd));
        // Title, then the nominal speeds; below them the two uncertainties.
        const int row = (i == 0 || i >= 7) ? 0 : 1;
        const int col = i == 0 ? 0 : (i >= 7 ? i - 6 : i);
        fg->addWidget(l, row, col);
    }
    FdGrid = new LabelGrid(17, TableColumnCount, fd);
    fg->addWidget(FdGrid, 2, 0, 1, 7);
    // The uncertainty table keeps its own height, so the buttons stand right under it.
    fd->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    fl->addWidget(fd);
    fl->addWidget(Tables, 1);
    fl->addStretch(0);
    fd->hide();
    root->addWidget(frame);
    frame->hide();

    // The grid's rows are its columns A1 .. W2, each with its delta-V bound beside it,
    // which "Clear Table" empties too. AutoFill writes the cells as typed from the
    // nominals on show; A1 is never varied (the turn of the frame changes no speed).
    TableDescription d;
    d.rows = 8;
    d.cellAt = [](int col, int row) { return in::Cell(col, row); };
    d.rangeIndex = in::RangePercent;
    d.intervalIndex = in::IntervalPercent;
    d.store = [this](int n, double v) { bindings().storeBound(n, v); };
    d.nominal = [this](int col) {
        const double base = autoFillBase(col);
        return std::pair<double, double>{base, base};
    };
    d.autoFillKind = [](int col) { return col <= column::A4 ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent; };
    d.autoFillSkips = [](int col) { return col == column::A1; };
    d.skippedRowText = QStringLiteral("NA");
    d.autoFillAsTyped = true;
    d.autoFillKeepsUnreadPercent = true;
    d.keepsReplacedPercentages = true;
    d.clearsAlso = [](int col) { return in::Bound(col); };
    d.fdAutoCycler = false;
    // The uncertainty table marks A1's cells, with a 0 kept, before its question.
    d.beforeFdCheck = [this] {
        for (int n : {in::Minimum(column::A1), in::Maximum(column::A1), in::Interval(column::A1)})
            setInput(n, 0.0, QStringLiteral("NA"));
    };
    d.iterationOptions = 8;
    d.iterationQualifies = [this](int col) {
        const auto& cells = Case.grid[size_t(col)];
        return std::any_of(cells.begin(), cells.end(), [](const Quantity& q) { return q.nonZero(); });
    };
    d.selectIteration = [this](int col) { Option6(col)->click(); };
    d.buildPage = [this, fd](int page, bool) {
        ShowUncertaintyTable(*Tables, *fd, false);
        const LmTablePage p = BuildLmTablePage(tableCase(), page, currentSettings());
        IterationTablePage t;
        t.page = p.page;
        t.page.usable = p.usable;
        t.heading = p.title;
        t.headings = p.headings;
        lastMarks_.clear();
        for (size_t i = 0; i < p.page.rows.size() && i < p.page.rowNumbers.size(); ++i) {
            const int row = p.page.rowNumbers[i] - TableRowsPerPage * p.page.page;
            lastMarks_.push_back({row, p.page.rows[i].solved, p.marks[i]});
        }
        return t;
    };
    d.afterPage = [this](TablePanel& panel) {
        for (int r = 1; r <= TableRowsPerPage; ++r)
            for (int c = 0; c < TableColumnCount; ++c) SetMarked(panel.grid()->label(r - 1, c), std::nullopt);
        // A row that failed is marked red; a delta-V component outside its bounds light
        // blue when lateral, light red when longitudinal.
        const QColor lateral = StandardColour(QbLightBlue), longitudinal = StandardColour(QbLightRed);
        for (const RowMark& m : lastMarks_) {
            if (!m.solved) SetMarked(panel.grid()->label(m.row - 1, 1), QColor(Qt::red));
            for (int k = 0; k < 4; ++k)
                if (m.outside[size_t(k)])
                    SetMarked(panel.grid()->label(m.row - 1, 3 + k), k < 2 ? lateral : longitudinal);
        }
    };
    d.firstPageButton = true;
    d.sendToDoc = Check2;
    d.firstInput = in::Minimum(column::A1);
    d.beforeTables = [this] { SolveLinearMomentum(); };
    DescribeTablesPage(d, tableMenu(), panel::Tables, Tables, [] { return -1; });
    // "Return" puts the iteration grid back in the uncertainty table's place and opens
    // the menu in the commands' place.
    d.returnToMenu = [this, fd] {
        ShowUncertaintyTable(*Tables, *fd, false);
        showAfterTables();
        Frame(panel::Commands)->hide();
        Frame(panel::Menu)->show();
    };
    d.fdOptions = 0;
    d.fdQualifies = [](int) { return false; };
    d.selectFd = [](int) {};
    d.showFiniteDifference = [this, fd](TablePanel&) {
        ShowUncertaintyTable(*Tables, *fd, true);
        BuildFiniteDifferenceTable();
    };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

TableMenuWindow frmLM::tableMenu() {
    TableMenuWindow m = MenuWindowOf(*this, MenuCommands, [this](int i) { Command3_Click(i); });
    m.command = &Command3;
    m.tables = tables.get();  // null while the tables are described
    m.menuPanel = panel::Menu;
    m.commandPanel = panel::Commands;
    m.firstInputNow = [this] { return firstInput(); };
    m.showMain = [this] { showAfterTables(); };
    m.hideMain = [this] { hideForTables(); };
    m.menuAfterRefusal = false;
    return m;
}

LmTableCase frmLM::tableCase() const {
    const Settings& s = currentSettings();
    LmTableCase c;
    c.nominal.a2 = solved.SolverApproachAngle2;
    c.nominal.a3 = solved.SolverExitAngles[1];
    c.nominal.a4 = solved.SolverExitAngles[2];
    c.nominal.v3 = solved.PostImpactSpeeds[1];
    c.nominal.v4 = solved.PostImpactSpeeds[2];
    c.nominal.w1 = solved.UnitWeight1;
    c.nominal.w2 = solved.UnitWeight2;
    c.nominal.inlineEbs = Check1(panel::InlineEbs)->isChecked();
    c.nominal.knownV2 = Case.knownV2;
    static_cast<void>(s);
    c.OffsetAngle = frame().OffsetAngle;
    c.IterationVariable1 = IterationVariable1;
    c.IterationVariable2 = IterationVariable2;
    c.grid = Case.grid;
    c.bounds = Case.bounds;
    c.linkAngles = Check3(cmd::LinkAngles)->isChecked() && solved.SolverExitAngles[1] == solved.SolverExitAngles[2];
    c.linkSpeeds = Check3(cmd::LinkSpeeds)->isChecked() && solved.PostImpactSpeeds[1] == solved.PostImpactSpeeds[2];
    return c;
}

void frmLM::openTableMenu() {
    SolveLinearMomentum();
    // A link is offered only while the two values it ties are equal.
    Check3(cmd::LinkAngles)->setVisible(solved.SolverExitAngles[1] == solved.SolverExitAngles[2]);
    Check3(cmd::LinkSpeeds)->setVisible(solved.PostImpactSpeeds[1] == solved.PostImpactSpeeds[2]);
    Frame(panel::Commands)->hide();
    Frame(panel::Menu)->show();
}

void frmLM::prepareEdit(int index) {
    // A main input clicked while the menu is open closes the menu as "Cancel" does,
    // then that input is edited.
    if (index >= in::KnownV2 && index <= in::Distance2 && Frame(panel::Menu)->isVisible()) {
        Frame(panel::Menu)->hide();
        Frame(panel::Commands)->show();
    }
}

void frmLM::hideForTables() {
    keepResultRoom(false);
    // A table built over another keeps the panels the first one hid.
    for (int f : Frame.indices()) {
        if (f == 8 || !Frame(f)->isVisible()) continue;
        hiddenByTables_.push_back(Frame(f));
        Frame(f)->hide();
    }
}

void frmLM::showAfterTables() {
    for (QWidget* w : hiddenByTables_) w->show();
    hiddenByTables_.clear();
    keepResultRoom(true);
}

void frmLM::Command3_Click(int index) {
    tables->page = 0;
    if (index == cmd::IterationTable) {
        // A table always has a first variable.
        if (IterationVariable1 < 1) IterationVariable1 = 1;
        IterationKind1 = TableVariableKind(IterationVariable1);
        IterationKind2 = TableVariableKind(IterationVariable2);
        if (TextS) TextS->hide();
    }
    RunTableMenuCommand(tableMenu(), index);
}

void frmLM::BuildFiniteDifferenceTable() {
    const Settings& s = currentSettings();
    Tables->showSinglePage();
    Tables->previousPageButton()->setEnabled(false);
    Tables->nextPageButton()->setEnabled(false);
    LmFdCase c;
    const LmTableCase tc = tableCase();
    c.nominal = tc.nominal;
    c.OffsetAngle = tc.OffsetAngle;
    c.grid = tc.grid;
    c.linkAngles = tc.linkAngles;
    c.linkSpeeds = tc.linkSpeeds;
    const LmFdTable t = RunLmFiniteDifference(c, s);

    for (int i = 0; i <= 10; ++i) TDA0(i)->clear();
    FdGrid->clear();
    FdGrid->setHeadings({QStringLiteral("Variable"), QStringLiteral("High"), QStringLiteral("Speed"),
                         QStringLiteral("Difference"), QStringLiteral("Diff^2"), QString(), QStringLiteral("Low"),
                         QStringLiteral("Speed"), QStringLiteral("Difference"), QStringLiteral("Diff^2"),
                         QStringLiteral("Avg Sqrs")});
    FdGrid->setRowCount(17);
    TDA0(out::FdTitle)->setText(QStringLiteral("Finite Difference Analysis"));
    auto dec = [&s](double v) { return FormatDecimals(v, s).trimmed(); };
    for (int speed = 1; speed <= 2; ++speed) {
        const FdResult& r = speed == 1 ? t.v1 : t.v2;
        const int first = speed == 1 ? 0 : 9;
        for (int i = 1; i <= 8; ++i) {
            const int row = first + i - 1;
            QString name = QString::fromLatin1(ColumnHeads[i]);
            if (i == 1) name = (speed == 1 ? QStringLiteral("V1") : QStringLiteral("V2")) + QString(12, ' ') + name;
            FdGrid->setCell(row, 0, name);
            const FdInputSummary& sum = r.inputs.size() > size_t(i - 1) ? r.inputs[size_t(i - 1)] : FdInputSummary{};
            if (!r.nominalSolved || !sum.varied) continue;
            for (bool high : {true, false}) {
                const FdRow* fr = r.row(i - 1, high);
                if (!fr) continue;
                const int base = high ? 1 : 6;
                FdGrid->setCell(row, base, dec(Val(fr->valueText)));
                if (fr->status == FdRowStatus::Failed) {
                    FdGrid->setCell(row, base + 1, FdFailedText());
                    continue;
                }
                FdGrid->setCell(row, base + 1, dec(fr->result));
                FdGrid->setCell(row, base + 2, dec(fr->difference));
                FdGrid->setCell(row, base + 3, dec(fr->square));
            }
            FdGrid->setCell(row, 10, sum.failed ? FdFailedText() : dec(sum.average));
        }
        auto shown = [&s](double display) {
            InSpeed(display, s);
            return FmtSpeedPrimary(display, s).text;
        };
        const int at = speed == 1 ? 7 : 9;
        TDA0(at)->setText(speed == 1 ? QStringLiteral("V1 Nominal =") : QStringLiteral("V2 Nominal ="));
        TDA0(at + 1)->setText(r.nominalSolved ? shown(r.nominal) : FdFailedText());
        const int u = speed == 1 ? 3 : 5;
        TDA0(u)->setText(speed == 1 ? QStringLiteral("V1 Uncertainty (+/-) =")
                                    : QStringLiteral("V2 Uncertainty (+/-) ="));
        // An uncertainty that misses a failed solve says so.
        TDA0(u + 1)->setText(r.complete() ? shown(r.uncertainty)
                                          : shown(r.uncertainty) + QStringLiteral("  (Incomplete)"));
    }
}

}  // namespace molvane::lm
