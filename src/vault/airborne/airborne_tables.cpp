/*
 * Turns the typed airborne case into iteration tables and into a finite-difference analysis of the
 * take-off speed. A table request becomes headings, a range and a row solver; the solver puts the
 * row's value in place of the landing X, the landing Y or the angle and takes the rest from the
 * typed case. The analysis replaces one input per run in the same way. Both end in SolveTableCase,
 * so a table row and a run with equal numbers rest on the same path.
 */
#include "vault/airborne/airborne_tables.h"

#include <cmath>

#include "core/finite_difference.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "vault/common/vault_fd_grid.h"

namespace molvane::flv {

namespace {

QString Unit(const QString& label) { return label.trimmed(); }
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// Everything one row needs, copied for every row.
struct RowData {
    double X = 0, Y = 0, givenAngle = 0;
    MenuRow variable = DistanceRow;
    bool optimumAngle = true;
    // Borrowed, not owned: the settings must outlive the building of the page. SolveRow
    // dereferences it without a test, so it has to be set before the first row.
    const Settings* s = nullptr;
};

// Changes only local copies of X, Y and the angle, so w still holds the typed case for the next
// row.
TableRowResult SolveRow(RowData& w, const TableRowRequest& q) {
    const Settings& s = *w.s;
    double X = w.X, Y = w.Y, angle = w.givenAngle;
    QString valueText;
    if (w.variable == AngleRow) {
        // In the angle table the row's value is the angle itself, so the optimum choice plays no
        // part.
        angle = q.value;
        valueText = Cut(angle, s);
    } else {
        (w.variable == DistanceRow ? X : Y) = q.value;
        valueText = Cut(FmtLengthFt(q.value, s).display, s);
        // The optimum angle depends on X and Y, so it is found anew for the row; a given angle
        // stays fixed down the table.
        if (w.optimumAngle) angle = OptimumAngle(X, Y, s);
    }
    TableRowResult r;
    std::optional<Trajectory> t;
    // A vertical path has no usable tangent: at 90 or -90 degrees t stays empty and the row shows
    // NA. A NaN angle fails the comparison too.
    if (std::abs(angle) < 90) t = SolveTableCase(X, Y, angle, s.Gravity);
    const QString angleText = w.variable == AngleRow ? QString() : Cut(angle, s);
    if (!t) {
        r.solved = false;
        // An unsolved row keeps its value and angle, so the reader sees which case failed and the
        // six columns still line up with the headings.
        r.cells = {valueText, QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA"), QStringLiteral("NA"),
                   angleText};
        return r;
    }
    r.cells = {valueText,
               Cut(FmtLengthFt(t->maxHeight, s).display, s),
               Cut(t->flightTime, s),
               Cut(FmtSpeedPrimary(t->speed, s).display, s),
               Cut(FmtSpeedSecondary(t->speed, s).display, s),
               angleText};
    r.fileItems = r.cells;
    return r;
}

}  // namespace

std::optional<Trajectory> SolveTableCase(double X, double Y, double angle, double g) {
    return ComputeTrajectory(X, Y, angle, g);
}

AirborneTable BuildAirborneTable(const AirborneTableRequest& q, const Settings& s) {
    AirborneTable t;
    const QString length = Unit(LblLengthFt(s));
    t.variableHeading = q.variable == DistanceRow ? "Horizontal Dist (" + length + ")"
                        : q.variable == HeightRow ? "Vertical Dist (" + length + ")"
                                                  : QStringLiteral("Takeoff Angle");
    t.headings = {t.variableHeading,
                  "Max Vertical (" + length + ")",
                  QStringLiteral("Time (S)"),
                  "Speed (" + Unit(LblSpeedPrimary(s)) + ")",
                  "Speed (" + Unit(LblSpeedSecondary(s)) + ")",
                  q.variable == AngleRow ? QString() : QStringLiteral("Takeoff Angle")};
    const MenuCells& m = q.typed.cells[size_t(q.variable)];
    IterationBuild b;
    // A blank cell enters the range as 0.
    b.range = {m.minimum.or0(), m.maximum.or0(), m.interval.or0()};
    b.page = q.page;
    b.allRows = q.allRows;
    // The range stands as the window's results do: "61.436  degrees", no blank before.
    const FmtConverter fmt =
        q.variable == AngleRow
            ? FmtConverter([](double v, const Settings& st) { return WithoutSignBlank(FmtDegreesText(v, st)); })
            : FmtConverter([](double v, const Settings& st) { return WithoutSignBlank(FmtLengthFt(v, st)); });
    RowData data;
    data.X = q.typed.landingX.or0();
    data.Y = q.typed.landingY.or0();
    data.givenAngle = q.typed.angle.or0();
    data.variable = q.variable;
    data.optimumAngle = q.optimumAngle;
    data.s = &s;
    t.page = BuildIterationPage(b, MakeTableRowSolver(data, SolveRow), fmt, s);
    return t;
}

std::pair<double, double> AirborneAutoFillBase(int r, const AirborneCase& c, const Settings& s) {
    switch (r) {
        case DistanceRow:
            if (c.landingX.blank()) return {0, 0};
            return {FmtLengthFt(c.landingX.or0(), s).display, c.landingX.or0()};
        case HeightRow:
            if (c.landingY.blank()) return {0, 0};
            return {FmtLengthFt(c.landingY.or0(), s).display, c.landingY.or0()};
        case AngleRow:
            if (c.angle.blank()) return {0, 0};
            // Degrees need no conversion, so the display and internal values are one number: a
            // typed 30 gives {30, 30}.
            return {c.angle.or0(), c.angle.or0()};
        default:
            return {0, 0};
    }
}

FdResult AirborneFiniteDifference(const AirborneCase& c, bool optimumAngle, const Settings& s) {
    std::vector<FdInput> inputs;
    // The empty first name lets the menu row (1 to 3) index the array directly. The evaluator
    // below counts the inputs from 0, so row 1 is its input 0.
    const char* names[] = {"", "H. Dist.", "V. Dist.", "T/O Angle"};
    for (int r = DistanceRow; r <= AngleRow; ++r) {
        const MenuCells& m = c.cells[size_t(r)];
        FdInput in;
        in.name = QString::fromLatin1(names[r]);
        in.cells = std::pair{m.maximum, m.minimum};
        // A blank cell gives an empty text, not "0", so it stays distinct from a typed zero.
        const auto text = [&](const Quantity& q) {
            if (q.blank()) return QString();
            return r == AngleRow ? TrimmedNumberText(q.or0(), s)
                                 : TrimmedNumberText(FmtLengthFt(q.or0(), s).display, s);
        };
        in.highText = text(m.maximum);
        in.lowText = text(m.minimum);
        inputs.push_back(in);
    }
    struct Nominal {
        double X = 0, Y = 0, angle = 0;
        bool optimum = true;
        const Settings* s = nullptr;
    } n{c.landingX.or0(), c.landingY.or0(), c.angle.or0(), optimumAngle, &s};
    // Overwrites one field of w and relies on the others holding the nominal values when the run
    // begins.
    const auto evaluate = [](Nominal& w, int input, double value) -> std::optional<double> {
        if (input == 0) w.X = value;
        if (input == 1) w.Y = value;
        if (input == 2) w.angle = value;
        // The angle's own runs use the varied angle even with the optimum chosen; otherwise
        // varying it would change nothing. The distance runs follow the optimum for their changed
        // X or Y.
        const double angle = w.optimum && input != 2 ? OptimumAngle(w.X, w.Y, *w.s) : w.angle;
        // Written as a negated test so that a NaN angle is refused as well as one of 90 or more.
        if (!(std::abs(angle) < 90)) return std::nullopt;
        const std::optional<Trajectory> t = SolveTableCase(w.X, w.Y, angle, w.s->Gravity);
        if (!t) return std::nullopt;
        // The run yields the speed in the primary display unit, so the differences formed from it
        // are in that unit too.
        return FmtSpeedPrimary(t->speed, *w.s).display;
    };
    FdOptions o;
    o.order = FdOrder::HighLowPerInput;
    return RunFiniteDifference(inputs, MakeFdEvaluator(n, evaluate), s, o);
}

vault::VaultFdGrid BuildAirborneFdGrid(const AirborneCase& c, bool optimumAngle, const Settings& s) {
    return vault::VaultFdGridOf(
        AirborneFiniteDifference(c, optimumAngle, s), QStringLiteral("Finite Difference Analysis - Airborne Vault"),
        {QStringLiteral("H. Dist."), QStringLiteral("V. Dist."), QStringLiteral("T/O Angle")}, s);
}

}  // namespace molvane::flv
