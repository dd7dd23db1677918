#include "momentum/linear/linear_momentum_tables.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/linear/linear_momentum_model.h"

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
        case column::A1: {
            const double typed = AngleDiffConvention(v, offset, s);
            const double turn = AngleFromConvention(typed, s).offset - offset;
            w.a2 = NormaliseDegrees(w.a2 + turn);
            w.a3 = NormaliseDegrees(w.a3 + turn);
            w.a4 = NormaliseDegrees(w.a4 + turn);
            break;
        }
        case column::A2:
            w.a2 = v;
            break;
        case column::A3:
            w.a3 = v;
            if (linkAngles) w.a4 = v;
            break;
        case column::A4:
            w.a4 = v;
            if (linkAngles) w.a3 = v;
            break;
        case column::V3:
            w.v3 = v;
            if (linkSpeeds) w.v4 = v;
            break;
        case column::V4:
            w.v4 = v;
            if (linkSpeeds) w.v3 = v;
            break;
        case column::W1:
            w.w1 = v;
            break;
        case column::W2:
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
// A kept cell as the user sees it: an angle as typed, a speed or weight in display
// units.
double ShownCell(int column, double kept, const Settings& s) {
    if (IsAngle(column)) return kept;
    return IsSpeed(column) ? FmtSpeedPrimary(kept, s).display : FmtWeight(kept, s).display;
}

ColumnRange RangeOf(const std::array<Quantity, 3>& cells, int column, double offset, const Settings& s) {
    ColumnRange r;
    double low = cells[0].or0(), high = cells[1].or0();
    if (high < low) std::swap(low, high);
    r.typedMin = ShownCell(column, low, s);
    r.typedMax = ShownCell(column, high, s);
    r.typedInterval = ShownCell(column, cells[2].or0(), s);
    // An angle's ends turn into the frame; a speed or weight is kept in internal units.
    r.range.minimum = IsAngle(column) ? ToInternal(column, low, offset, s) : low;
    r.range.maximum = IsAngle(column) ? ToInternal(column, high, offset, s) : high;
    r.range.interval = cells[2].or0();
    if (r.range.maximum < r.range.minimum) std::swap(r.range.minimum, r.range.maximum);
    return r;
}

QString PlainText(double v) { return QString::number(v, 'g', 15); }

}  // namespace

std::optional<ImpactSpeeds> SolveImpactSpeeds(const LmRowInputs& in, [[maybe_unused]] const Settings& s) {
    ImpactSpeeds r;
    if (in.inlineEbs) {
        if (in.knownV2.blank()) {
            const std::optional<double> common = momentum::CommonVelocity(in.v3, in.w1, in.v4, in.w2);
            if (!common) return std::nullopt;
            r.v1 = r.v2 = *common;
        } else {
            if (in.w1 == 0) return std::nullopt;
            r.v2 = in.knownV2.or0();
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
        if (in.knownV2.or0() > 0) p.knownV2 = in.knownV2.or0();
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
                                              const std::array<Quantity, 9>& bounds, const Settings& s) {
    std::array<bool, 4> out{};
    auto shown = [&s](const Quantity& b) { return FmtSpeedPrimary(b.or0(), s).display; };
    for (size_t k = 0; k < 4; ++k) {
        const Quantity& low = bounds[2 * k + 1];
        const Quantity& high = bounds[2 * k + 2];
        const double v = components[k];
        out[k] = (low.given() && v < shown(low)) || (high.given() && v > shown(high));
    }
    return out;
}

LmTablePage BuildLmTablePage(const LmTableCase& c, int page, const Settings& s) {
    LmTablePage out;
    const int col1 = c.IterationVariable1, col2 = c.IterationVariable2;
    if (col1 < 1 || col1 > 8 || col2 < 0 || col2 > 8) return out;
    const double offset = c.OffsetAngle;
    const ColumnRange r1 = RangeOf(c.grid[size_t(col1)], col1, offset, s);

    // The first variable runs from its minimum by its interval up to its maximum, a
    // page more after a full one; each value of the second variable (the last one
    // clamped to its maximum) is a group of such pages.
    IterationBuild b;
    b.range = r1.range;
    b.clampLast = false;
    b.pageAfterFullPage = true;
    b.page = page;
    if (col2 >= 1) b.second = RangeOf(c.grid[size_t(col2)], col2, offset, s).range;

    // A row takes the group's value of the second variable, then its own value of the
    // first; the delta-V of unit 1 as second variable turns the angles the first set,
    // so it comes after.
    const bool turn2 = col2 == 1;
    auto solve = [&s, col1, col2, offset, turn2, link = std::pair{c.linkAngles, c.linkSpeeds}](
                     LmRowInputs& w, const TableRowRequest& q) {
        TableRowResult row;
        if (q.value2 && !turn2) Apply(w, col2, *q.value2, offset, link.first, link.second, s);
        Apply(w, col1, q.value, offset, link.first, link.second, s);
        if (q.value2 && turn2) Apply(w, 1, *q.value2, offset, link.first, link.second, s);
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
        // The panels form the components from the PDOF as they show it, cut to the
        // decimals; a table row forms them from the PDOF as found.
        const momentum::DeltaVComponents c1 = momentum::ComponentsOf(u1.deltaV, u1.pdof);
        const momentum::DeltaVComponents c2 = momentum::ComponentsOf(u2.deltaV, u2.pdof);
        row.cells << Decimals(u1.pdof, s) << Decimals(u2.pdof, s) << SpeedCell(c1.lateral, s)
                  << SpeedCell(c2.lateral, s) << SpeedCell(c1.longitudinal, s) << SpeedCell(c2.longitudinal, s)
                  << SpeedCell(u1.deltaV, s) << SpeedCell(u2.deltaV, s) << SpeedCell(v->v1, s) << SpeedCell(v->v2, s);
        return row;
    };
    out.page = BuildIterationPage(b, MakeTableRowSolver(c.nominal, solve), {}, s);
    if (!out.page.usable) return out;
    out.usable = true;
    out.title = TableVariableName(col1);
    if (out.page.value2) {
        double shown = ToDisplay(col2, *out.page.value2, offset, s);
        FormatDecimals(shown, s);
        out.title += QStringLiteral(" + ") + TableVariableName(col2) + QStringLiteral(" @") + NumberText(shown);
    }
    out.headings = {TableVariableName(col1),   QStringLiteral("PDOF 1"),   QStringLiteral("PDOF 2"),
                    QStringLiteral("dV1 Lat"), QStringLiteral("dV2 Lat"),  QStringLiteral("dV1 Lng"),
                    QStringLiteral("dV2 Lng"), QStringLiteral("delta V1"), QStringLiteral("delta V2"),
                    QStringLiteral("Speed 1"), QStringLiteral("Speed 2")};
    out.page.minimumText = PlainText(r1.typedMin);
    out.page.maximumText = PlainText(r1.typedMax);
    out.page.intervalText = PlainText(r1.typedInterval);
    // The row numbers count within the whole table, so the panel finds each row's
    // place on this page.
    const int groupPages = out.page.pageCount / out.page.groupCount;
    const int firstOfGroup = out.page.page - out.page.page % groupPages;
    for (int& n : out.page.rowNumbers) n += TableRowsPerPage * firstOfGroup;
    for (const TableRowResult& row : out.page.rows) {
        std::array<double, 4> comp{};
        if (row.solved && row.cells.size() >= 7)
            for (size_t k = 0; k < 4; ++k) comp[k] = Val(row.cells[int(k) + 3]);
        out.marks.push_back(row.solved ? MarkDeltaVComponentRanges(comp, c.bounds, s) : std::array<bool, 4>{});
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
            // A blank end beside a given one is analysed as 0. The cells varied are the
            // case's own values, in internal units and the frame.
            const Quantity& low = c.grid[size_t(col)][0];
            const Quantity& high = c.grid[size_t(col)][1];
            if (low.given() || high.given()) {
                auto kept = [&](const Quantity& q) {
                    return IsAngle(col) ? ToInternal(col, q.or0(), c.OffsetAngle, s) : q.or0();
                };
                in.highText = NumberText(ShownCell(col, high.or0(), s)).trimmed();
                in.lowText = NumberText(ShownCell(col, low.or0(), s)).trimmed();
                // Both read 0: the input is skipped as two blank cells are.
                if (low.nonZero() || high.nonZero()) in.cells = std::pair{Quantity(kept(high)), Quantity(kept(low))};
            }
        }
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
