#include "momentum/linear/linear_momentum_tables.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"

namespace molvane::lm {

namespace {

bool IsAngle(int column) { return column >= 1 && column <= 4; }
bool IsSpeed(int column) { return column == 5 || column == 6; }

// A typed grid value of a column in internal units (angles in the frame of `offset`).
double ToInternal(int column, double typed, double offset, const Settings& s) {
    double v = typed;
    if (column == 1 || column == 2) return HeadingToInternal(typed, offset, s);
    if (column == 3 || column == 4) return AngleSumConvention(typed, offset, s);
    if (IsSpeed(column))
        InSpeed(v, s);
    else
        InWeight(v, s);
    return v;
}

// An internal value of a column in display units, before truncation.
double ToDisplay(int column, double internal, double offset, const Settings& s) {
    if (column == 1 || column == 2) return AngleDiffConvention(internal, offset, s);
    if (column == 3 || column == 4) return AngleDiffRhcs(internal, offset, s);
    if (IsSpeed(column)) return FmtSpeedPrimary(internal, s).display;
    return FmtWeight(internal, s).display;
}

QString Decimals(double display, const Settings& s) { return FormatDecimals(display, s).trimmed(); }
QString SpeedCell(double ftps, const Settings& s) { return Decimals(FmtSpeedPrimary(ftps, s).display, s); }

// Gives column `column` the internal value v in the row inputs. Angle 1 turns the
// frame: the approach of unit 1 typed as this value makes a new offset, and every
// other angle follows the turn (so apply it after the other angles).
void Apply(LmRowInputs& w, int column, double v, double offset, bool linkAngles, bool linkSpeeds, const Settings& s) {
    switch (column) {
        case 1: {
            const double typed = AngleDiffConvention(v, offset, s);
            const double turn = AngleFromConvention(typed, s).offset - offset;
            w.a2 = NormaliseDegrees(w.a2 + turn);
            w.a3 = NormaliseDegrees(w.a3 + turn);
            w.a4 = NormaliseDegrees(w.a4 + turn);
            break;
        }
        case 2:
            w.a2 = v;
            break;
        case 3:
            w.a3 = v;
            if (linkAngles) w.a4 = v;
            break;
        case 4:
            w.a4 = v;
            if (linkAngles) w.a3 = v;
            break;
        case 5:
            w.v3 = v;
            if (linkSpeeds) w.v4 = v;
            break;
        case 6:
            w.v4 = v;
            if (linkSpeeds) w.v3 = v;
            break;
        case 7:
            w.w1 = v;
            break;
        case 8:
            w.w2 = v;
            break;
        default:
            break;
    }
}

// The range of a column in internal units: the typed ends converted and put in
// order (a right-hand frame reverses angles), the interval of an angle as typed.
struct ColumnRange {
    IterationRange range;
    double typedMin = 0, typedMax = 0, typedInterval = 0;
};
ColumnRange RangeOf(const std::array<QString, 3>& cells, int column, double offset, const Settings& s) {
    ColumnRange r;
    r.typedMin = Val(cells[0]);
    r.typedMax = Val(cells[1]);
    r.typedInterval = Val(cells[2]);
    if (r.typedMax < r.typedMin) std::swap(r.typedMin, r.typedMax);
    r.range.minimum = ToInternal(column, r.typedMin, offset, s);
    r.range.maximum = ToInternal(column, r.typedMax, offset, s);
    if (IsAngle(column)) {
        r.range.interval = r.typedInterval;
    } else {
        r.range.interval = r.typedInterval;
        if (IsSpeed(column))
            InSpeed(r.range.interval, s);
        else
            InWeight(r.range.interval, s);
    }
    if (r.range.maximum < r.range.minimum) std::swap(r.range.minimum, r.range.maximum);
    return r;
}

QString PlainText(double v) { return QString::number(v, 'g', 15); }

}  // namespace

std::optional<ImpactSpeeds> SolveImpactSpeeds(const LmRowInputs& in, const Settings& s) {
    ImpactSpeeds r;
    if (in.inlineEbs) {
        if (in.knownV2Caption.isEmpty()) {
            const std::optional<double> common = momentum::CommonVelocity(in.v3, in.w1, in.v4, in.w2);
            if (!common) return std::nullopt;
            r.v1 = r.v2 = *common;
        } else {
            if (in.w1 == 0) return std::nullopt;
            r.v2 = Val(in.knownV2Caption);
            InSpeed(r.v2, s);
            r.v1 = (in.v3 * in.w1 + in.v4 * in.w2 - in.w2 * r.v2) / in.w1;
        }
    } else {
        momentum::PlaneInputs p;
        p.w1 = in.w1;
        p.w2 = in.w2;
        p.v3 = in.v3;
        p.v4 = in.v4;
        p.a3 = in.a3;
        p.a4 = in.a4;
        p.a2 = in.a2;
        if (Val(in.knownV2Caption) > 0) {
            double v2 = Val(in.knownV2Caption);
            InSpeed(v2, s);
            p.knownV2 = v2;
        }
        const momentum::PlaneSolution sol = momentum::SolvePlaneTwoUnits(p).solution;
        if (!sol.solved()) return std::nullopt;
        r.v1 = sol.v1;
        r.v2 = sol.v2;
    }
    if (!std::isfinite(r.v1) || !std::isfinite(r.v2)) return std::nullopt;
    return r;
}

QString TableVariableName(int column) {
    if (IsAngle(column)) return QStringLiteral("Angle") + NumberText(column);
    if (IsSpeed(column)) return QStringLiteral("Speed") + NumberText(column - 2);
    if (column == 7 || column == 8) return QStringLiteral("Weight") + NumberText(column - 6);
    return {};
}

QString TableVariableKind(int column) {
    if (IsAngle(column)) return QStringLiteral("A");
    if (IsSpeed(column)) return QStringLiteral("S");
    if (column == 7 || column == 8) return QStringLiteral("W");
    return {};
}

std::array<bool, 4> MarkDeltaVComponentRanges(const std::array<double, 4>& components,
                                              const std::array<QString, 9>& bounds) {
    std::array<bool, 4> out{};
    for (size_t k = 0; k < 4; ++k) {
        const QString& low = bounds[2 * k + 1];
        const QString& high = bounds[2 * k + 2];
        const double v = components[k];
        out[k] = (!low.trimmed().isEmpty() && v < Val(low)) || (!high.trimmed().isEmpty() && v > Val(high));
    }
    return out;
}

LmTablePage BuildLmTablePage(const LmTableCase& c, int page, const Settings& s) {
    LmTablePage out;
    const int col1 = c.IterationVariable1, col2 = c.IterationVariable2;
    if (col1 < 1 || col1 > 8 || col2 < 0 || col2 > 8) return out;
    const double offset = c.OffsetAngle;
    const ColumnRange r1 = RangeOf(c.grid[size_t(col1)], col1, offset, s);

    // The second variable: its values, the last one clamped to its maximum.
    LmRowInputs base = c.nominal;
    int values2 = 1;
    std::optional<ColumnRange> r2;
    if (col2 >= 1) {
        r2 = RangeOf(c.grid[size_t(col2)], col2, offset, s);
        const std::optional<int> n = IterationRowCount(r2->range);
        if (!n) return out;
        values2 = *n;
    }

    IterationBuild b;
    b.range = r1.range;
    b.clampLast = false;
    b.pageAfterFullPage = true;
    // The pages of one value of the second variable.
    const std::optional<int> rows1 = IterationRowCount(r1.range);
    if (!rows1) return out;
    const int pagesPerValue = *rows1 / TableRowsPerPage + 1;
    if (qint64(pagesPerValue) * values2 * TableRowsPerPage > qint64(MaxTableRows)) return out;
    const int pageCount = pagesPerValue * values2;
    page = std::clamp(page, 0, pageCount - 1);
    b.page = page % pagesPerValue;

    QString title = TableVariableName(col1);
    double value2 = 0;
    if (r2) {
        value2 = IterationRowValue(r2->range, page / pagesPerValue + 1);
        if (col2 != 1) Apply(base, col2, value2, offset, c.linkAngles, c.linkSpeeds, s);
        double shown = ToDisplay(col2, value2, offset, s);
        FormatDecimals(shown, s);
        title += QStringLiteral(" + ") + TableVariableName(col2) + QStringLiteral(" @") + NumberText(shown);
    }

    const bool turn2 = col2 == 1;
    auto solve = [&s, col1, offset, turn2, value2, link = std::pair{c.linkAngles, c.linkSpeeds}](
                     LmRowInputs& w, const TableRowRequest& q) {
        TableRowResult row;
        Apply(w, col1, q.value, offset, link.first, link.second, s);
        if (turn2) Apply(w, 1, value2, offset, link.first, link.second, s);
        row.cells << Decimals(ToDisplay(col1, q.value, offset, s), s);
        const std::optional<ImpactSpeeds> v = SolveImpactSpeeds(w, s);
        if (!v || !(w.w1 > 0) || !(w.w2 > 0)) {
            row.solved = false;
            row.cells << FdFailedText();
            return row;
        }
        momentum::ImpulseInput ii;
        ii.v1 = v->v1;
        ii.v2 = v->v2;
        ii.w1 = ii.w3 = w.w1;
        ii.w2 = ii.w4 = w.w2;
        ii.s3 = w.v3;
        ii.s4 = w.v4;
        ii.x3 = w.a3;
        ii.x4 = w.a4;
        ii.approachAngle2 = ii.solverApproachAngle2 = w.a2;
        ii.offset = offset;
        const momentum::ImpulseResult r = momentum::ImpulseAndPdof(ii, s);
        const momentum::UnitImpulse& u1 = r.unit1;
        const momentum::UnitImpulse& u2 = r.unit2;
        row.cells << Decimals(u1.pdof, s) << Decimals(u2.pdof, s) << SpeedCell(u1.lateral, s)
                  << SpeedCell(u2.lateral, s) << SpeedCell(u1.longitudinal, s) << SpeedCell(u2.longitudinal, s)
                  << SpeedCell(u1.deltaV, s) << SpeedCell(u2.deltaV, s) << SpeedCell(v->v1, s) << SpeedCell(v->v2, s);
        return row;
    };
    out.page = BuildIterationPage(b, MakeTableRowSolver(base, solve), {}, s);
    if (!out.page.usable) return out;
    out.usable = true;
    out.title = title;
    out.headings = {TableVariableName(col1),   QStringLiteral("PDOF 1"),   QStringLiteral("PDOF 2"),
                    QStringLiteral("dV1 Lat"), QStringLiteral("dV2 Lat"),  QStringLiteral("dV1 Lng"),
                    QStringLiteral("dV2 Lng"), QStringLiteral("delta V1"), QStringLiteral("delta V2"),
                    QStringLiteral("Speed 1"), QStringLiteral("Speed 2")};
    out.page.minimumText = PlainText(r1.typedMin);
    out.page.maximumText = PlainText(r1.typedMax);
    out.page.intervalText = PlainText(r1.typedInterval);
    out.page.page = page;
    out.page.pageCount = pageCount;
    out.page.caption = PageCaption(page, pageCount);
    out.page.previousEnabled = page > 0;
    out.page.nextEnabled = page + 1 < pageCount;
    // The row numbers count within the whole table, so the panel finds each row's
    // place on this page.
    for (int& n : out.page.rowNumbers) n += TableRowsPerPage * (page - b.page);
    for (const TableRowResult& row : out.page.rows) {
        std::array<double, 4> comp{};
        if (row.solved && row.cells.size() >= 7)
            for (size_t k = 0; k < 4; ++k) comp[k] = Val(row.cells[int(k) + 3]);
        out.marks.push_back(row.solved ? MarkDeltaVComponentRanges(comp, c.bounds) : std::array<bool, 4>{});
    }
    return out;
}

// ---- Uncertainty ---------------------------------------------------------------------

LmFdTable RunLmFiniteDifference(const LmFdCase& c, const Settings& s) {
    std::vector<FdInput> inputs;
    for (int col = 1; col <= 8; ++col) {
        FdInput in;
        in.name = TableVariableName(col);
        if (col != 1) {
            // A blank end beside a given one is analysed as 0.
            const QString& low = c.grid[size_t(col)][0];
            const QString& high = c.grid[size_t(col)][1];
            const bool anyGiven = !low.isEmpty() || !high.isEmpty();
            in.lowCaption = low.isEmpty() && anyGiven ? QStringLiteral("0") : low;
            in.highCaption = high.isEmpty() && anyGiven ? QStringLiteral("0") : high;
        }
        const double offset = c.OffsetAngle;
        in.in = [col, offset](double& v, const Settings& st) { v = ToInternal(col, v, offset, st); };
        inputs.push_back(in);
    }
    FdOptions o;
    o.order = FdOrder::HighLowPerInput;
    o.blank = FdBlankRule::SkipBothBlankOrZero;
    LmFdTable out;
    for (int speed = 1; speed <= 2; ++speed) {
        auto evaluate = [&s, speed, offset = c.OffsetAngle, la = c.linkAngles, ls = c.linkSpeeds](
                            LmRowInputs& w, int input, double value) -> std::optional<double> {
            if (input >= 0) Apply(w, input + 1, value, offset, la, ls, s);
            const std::optional<ImpactSpeeds> v = SolveImpactSpeeds(w, s);
            if (!v) return std::nullopt;
            return FmtSpeedPrimary(speed == 1 ? v->v1 : v->v2, s).display;
        };
        (speed == 1 ? out.v1 : out.v2) = RunFiniteDifference(inputs, MakeFdEvaluator(c.nominal, evaluate), s, o);
    }
    return out;
}

}  // namespace molvane::lm

// ---- The window's menu, tables and uncertainty table ------------------------------

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/program_context.h"
#include "forms/form_builder.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/linear/linear_momentum_window.h"

namespace molvane::lm {

namespace {

const char* const ColumnHeads[] = {"", "A1", "A2", "A3", "A4", "V3", "V4", "W1", "W2"};

void SetMarked(QLabel* l, bool marked) {
    if (!l) return;
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText,
               marked ? QColor(Qt::red) : l->parentWidget()->palette().color(QPalette::WindowText));
    l->setPalette(p);
}

}  // namespace

void frmLM::buildTables(QWidget* page, QBoxLayout* root) {
    // The menu: the variables over the grid columns, the links, "Send to Doc" and the
    // three commands.
    GridBuilder menu(Frame(26));
    auto* choices = new QWidget;
    auto* g = new QGridLayout(choices);
    auto* group6 = new QButtonGroup(choices);
    auto* group7 = new QButtonGroup(choices);
    g->addWidget(new QLabel(QStringLiteral("IV1")), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("IV2")), 2, 0);
    auto* none = Option7.add(0, new QRadioButton(QStringLiteral("None")));
    group7->addButton(none);
    g->addWidget(none, 2, 9);
    for (int c = 1; c <= 8; ++c) {
        g->addWidget(new QLabel(QString::fromLatin1(ColumnHeads[c])), 0, c);
        auto* o6 = Option6.add(c, new QRadioButton);
        auto* o7 = Option7.add(c, new QRadioButton);
        group6->addButton(o6);
        group7->addButton(o7);
        g->addWidget(o6, 1, c);
        g->addWidget(o7, 2, c);
    }
    Option6(1)->setChecked(true);
    none->setChecked(true);
    menu.span(choices);
    menu.check(Check3, 1, QStringLiteral("Link A3 && A4"));
    menu.check(Check3, 2, QStringLiteral("Link V3 && V4"));
    Check2 = new QCheckBox(QStringLiteral("  Send to Doc"));
    menu.span(Check2);
    menu.button(Command3, 0, QStringLiteral("Cancel"));
    menu.button(Command3, 1, QStringLiteral("Iteration Tables"));
    menu.button(Command3, 2, QStringLiteral("Finite Difference"));
    Command3.onClick([this](int i) { Command3_Click(i); });
    // The Auto~Cycler goes on from the variable chosen last.
    Option6.onClick([this](int i) {
        IterationVariable1 = i;
        tables->cycleIteration = i;
    });
    Option7.onClick([this](int i) { IterationVariable2 = i; });

    // The tables frame: the iteration pages, or the uncertainty table.
    auto* frame = Frame.add(8, new QGroupBox(QStringLiteral("Linear Momentum Tables"), page));
    auto* fl = new QVBoxLayout(frame);
    Tables = new TablePanel(TableColumnCount, frame);
    fl->addWidget(Tables);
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
    fl->addWidget(fd);
    fd->hide();
    root->addWidget(frame);
    frame->hide();

    TableDescription d;
    d.iterationOptions = 8;
    d.iterationQualifies = [this](int col) {
        return AnyCellNonZero({Label(in::Minimum(col))->caption(), Label(in::Maximum(col))->caption(),
                               Label(in::Interval(col))->caption()});
    };
    d.selectIteration = [this](int col) { Option6(col)->click(); };
    d.buildPage = [this, fd](int page, bool) {
        fd->hide();
        Tables->show();
        const LmTablePage p = BuildLmTablePage(tableCase(), page, ctx().settings);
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
            for (int c = 0; c < TableColumnCount; ++c) SetMarked(panel.grid()->label(r - 1, c), false);
        for (const RowMark& m : lastMarks_) {
            if (!m.solved) SetMarked(panel.grid()->label(m.row - 1, 1), true);
            for (int k = 0; k < 4; ++k)
                if (m.outside[size_t(k)]) SetMarked(panel.grid()->label(m.row - 1, 3 + k), true);
        }
    };
    d.tablesFrame = frame;
    d.panel = Tables;
    d.firstPageButton = true;
    d.sendToDoc = Check2;
    d.firstInput = in::Minimum(1);
    d.beforeTables = [this] { SolveLinearMomentum(); };
    d.hideInputs = [this] { hideForTables(); };
    d.showInputs = [this] { showAfterTables(); };
    d.returnToMenu = [this, fd] {
        fd->hide();
        Tables->show();
        showAfterTables();
        Frame(7)->hide();
        Frame(26)->show();
    };
    d.iterationCommand = [this] { Command3_Click(1); };
    d.fdOptions = 0;
    d.fdQualifies = [](int) { return false; };
    d.selectFd = [](int) {};
    d.fdCommand = [this] { Command3_Click(2); };
    d.showFiniteDifference = [this, fd](TablePanel&) {
        Tables->hide();
        fd->show();
        BuildFiniteDifferenceTable();
    };
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

LmTableCase frmLM::tableCase() const {
    const Settings& s = ctx().settings;
    LmTableCase c;
    c.nominal.a2 = solved.SolverApproachAngle2;
    c.nominal.a3 = solved.SolverExitAngles[1];
    c.nominal.a4 = solved.SolverExitAngles[2];
    c.nominal.v3 = solved.PostImpactSpeeds[1];
    c.nominal.v4 = solved.PostImpactSpeeds[2];
    c.nominal.w1 = solved.UnitWeight1;
    c.nominal.w2 = solved.UnitWeight2;
    c.nominal.inlineEbs = Check1(0)->isChecked();
    c.nominal.knownV2Caption = Label(in::KnownV2)->caption();
    static_cast<void>(s);
    c.OffsetAngle = data.OffsetAngle;
    c.IterationVariable1 = IterationVariable1;
    c.IterationVariable2 = IterationVariable2;
    for (int col = 1; col <= 8; ++col)
        c.grid[size_t(col)] = {Label(in::Minimum(col))->caption(), Label(in::Maximum(col))->caption(),
                               Label(in::Interval(col))->caption()};
    for (int n = 1; n <= 8; ++n) c.bounds[size_t(n)] = Label(in::Bound(n))->caption();
    c.linkAngles = Check3(1)->isChecked() && solved.SolverExitAngles[1] == solved.SolverExitAngles[2];
    c.linkSpeeds = Check3(2)->isChecked() && solved.PostImpactSpeeds[1] == solved.PostImpactSpeeds[2];
    return c;
}

void frmLM::openTableMenu() {
    SolveLinearMomentum();
    // A link is offered only while the two values it ties are equal.
    Check3(1)->setVisible(solved.SolverExitAngles[1] == solved.SolverExitAngles[2]);
    Check3(2)->setVisible(solved.PostImpactSpeeds[1] == solved.PostImpactSpeeds[2]);
    Frame(7)->hide();
    Frame(26)->show();
}

void frmLM::prepareEdit(int index) {
    // A main input clicked while the menu is open closes the menu as "Cancel" does,
    // then that input is edited.
    if (index >= in::KnownV2 && index <= in::Distance2 && Frame(26)->isVisible()) {
        Frame(26)->hide();
        Frame(7)->show();
    }
}

void frmLM::hideForTables() {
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
}

void frmLM::Command3_Click(int index) {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    tables->page = 0;
    switch (index) {
        case 0:
            Frame(26)->hide();
            Frame(7)->show();
            returnToFirstInput();
            break;
        case 1:
            if (IterationVariable1 < 1) IterationVariable1 = 1;
            IterationKind1 = TableVariableKind(IterationVariable1);
            IterationKind2 = TableVariableKind(IterationVariable2);
            if (TextS) TextS->hide();
            tables->runIterationTables();
            break;
        case 2: {
            Tables->autoCyclerButton()->hide();
            tables->fdShown = true;
            ValueLabel* range = Label(in::RangePercent);
            ValueLabel* interval = Label(in::IntervalPercent);
            const Tolerances t = ReadTolerances(range->caption(), interval->caption(), ToleranceReading::LeadingNumber);
            if (t.rangeCaption) range->setCaption(*t.rangeCaption);
            if (t.intervalCaption) interval->setCaption(*t.intervalCaption);
            TolStep = t.TolStep;
            TolRange = t.TolRange;
            // A1 is never varied: the turn of the frame changes no speed.
            for (int n : {in::Minimum(1), in::Maximum(1), in::Interval(1)}) {
                Label(n)->setCaption(QStringLiteral("NA"));
                data.GraphicsInputs[size_t(n - 41)] = 0;
            }
            bool mismatch = false;
            for (int col = 2; col <= 8 && !mismatch; ++col) {
                const double base = autoFillBase(col);
                TolBase = base;
                const AutoFillCells expected =
                    AutoFillRow(base, base, t, s, col <= 4 ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent);
                mismatch = !CellsMatchAutoFill(Label(in::Minimum(col))->caption(), Label(in::Maximum(col))->caption(),
                                               Label(in::Interval(col))->caption(), expected);
            }
            if (!ConfirmTableValues(mismatch, t)) break;
            hideForTables();
            if (TextS) TextS->hide();
            tables->description().showFiniteDifference(*Tables);
            Frame(8)->show();
            break;
        }
        default:
            break;
    }
}

void frmLM::BuildFiniteDifferenceTable() {
    const Settings& s = ctx().settings;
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
    TDA0(0)->setText(QStringLiteral("Finite Difference Analysis"));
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
