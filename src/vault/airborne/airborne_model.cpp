/*
 * Solves the flight of a body thrown from the origin to a landing point (X, Y), with lengths in
 * feet, angles in degrees and Y positive upwards. SolveAirborne drives the rest: it drops values
 * out of range from a working copy, checks that enough is left, finds the angle from a third point
 * if one is given, and forms the optimum path and the path at the given angle. The notes it
 * returns point into the caller's case, which must therefore outlive the result. Nothing is kept
 * between calls.
 */
#include "vault/airborne/airborne_model.h"

#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::flv {

namespace {

// Divide degrees by it to get radians, multiply radians by it to get degrees.
constexpr double DegPerRad = 180.0 / std::numbers::pi;

// Fails on infinity and on NaN alike, so one test at the end of ComputeTrajectory covers overflow
// and the root of a negative number.
bool Finite(const Trajectory& t) {
    for (double v : {t.speed, t.flightTime, t.levelTime, t.descentTime, t.maxHeight, t.apexDistance})
        if (!std::isfinite(v)) return false;
    return true;
}

// The braces fill Column by position, so this order must follow the order of its fields.
Column ColumnOf(const Trajectory& t) { return {t.maxHeight, t.apexDistance, t.apexTime(), t.flightTime, t.speed}; }

}  // namespace

// The angle and the third point are two ways to say the same thing, so typing one empties the
// other. Returns the indices of the fields that really lost a value: typing an angle over a third
// X of 50 and a blank third Y gives just ThirdX.
std::vector<int> ApplyInputRules(AirborneCase& c, int typedIndex) {
    std::vector<int> blanked;
    const auto blank = [&](Quantity& q, int index) {
        // Asked before the clearing, after which the field would no longer count as given.
        if (q.given()) blanked.push_back(index);
        q.clear();
    };
    if (typedIndex == Angle) {
        blank(c.thirdX, ThirdX);
        blank(c.thirdY, ThirdY);
    } else if (typedIndex == ThirdX || typedIndex == ThirdY) {
        blank(c.angle, Angle);
    }
    return blanked;
}

std::vector<FieldNote> OutOfRange(const AirborneCase& c) {
    std::vector<FieldNote> notes;
    const QString out = QStringLiteral("Out of range");
    // Written as a negated "within" test so that NaN is noted too. Exactly 90 passes here, though
    // SolveAirborne forms no path at it.
    if (c.angle.given() && !(std::abs(c.angle.or0()) <= 90)) notes.push_back({&c.angle, out});
    // A landing X that holds no value is no bound: the third X is judged against the
    // take-off alone until there is one.
    if (c.thirdX.given() && !(c.thirdX.or0() > 0 && (c.landingX.blank() || c.thirdX.or0() < c.landingX.or0())))
        notes.push_back({&c.thirdX, out});
    // A third point may lie below the take-off as long as it is above the landing. With the
    // landing at -4, a third Y of -2 passes and -5 is noted; with the landing at 6, a third Y of 0
    // is noted and 3 passes.
    if (c.thirdY.given() && c.thirdY.or0() <= 0 && c.thirdY.or0() <= c.landingY.or0())
        notes.push_back({&c.thirdY, out});
    return notes;
}

// Counts what is given and turns it into a verdict and the text shown between the two ways of
// input.
InputCheck CheckInputs(const AirborneCase& c) {
    const int landing = (c.landingX.nonZero() ? 1 : 0) + (c.landingY.given() ? 1 : 0);
    // Each third coordinate adds 1 and the angle adds 2: 1 is half a point, 2 is either a full
    // point or an angle alone, and 3 or 4 means both ways were mixed. A third X of 0 counts as
    // none, while a Y of 0 is a real height.
    const int angleCode = (c.thirdX.nonZero() ? 1 : 0) + (c.thirdY.given() ? 1 : 0) + (c.angle.given() ? 2 : 0);
    InputCheck k;
    // One landing coordinate is enough here, and so is half a third point; SolveAirborne deals
    // with both cases later.
    if (landing >= 1 && angleCode <= 2) {
        k.valid = true;
        k.note = QStringLiteral("or");
    } else if (angleCode >= 3) {
        k.note = QStringLiteral("Delete Angle or Third Point Input");
    } else if (angleCode == 2) {
        k.note = QStringLiteral("or");
    } else {
        k.note = QStringLiteral("Third Point Input Incomplete");
    }
    return k;
}

// Finds the speed that carries a throw at this angle through (X, Y), then the times and the
// highest point. With g = 32, X = 100, Y = 0 and 45 degrees, term is 160000 / 50 = 3200, the speed
// 56.57, the flight 2.5 s and the peak 25 high at a distance of 50.
std::optional<Trajectory> ComputeTrajectory(double X, double Y, double angle, double g) {
    const double a = angle / DegPerRad;
    const double cosA = std::cos(a), sinA = std::sin(a), tanA = std::tan(a);
    const double term = (g / 2 * X * X) / (cosA * cosA * (X * tanA - Y));
    // The term is the square of the speed. It is not positive when the line of the throw passes
    // below the landing point, where no speed will do; the negated test turns NaN away as well.
    if (!(term > 0) || !std::isfinite(term)) return std::nullopt;
    Trajectory t;
    t.angle = angle;
    t.speed = std::sqrt(term);
    const double V = t.speed;
    t.flightTime = X / (cosA * V);
    const double s = std::sqrt((V * sinA) * (V * sinA) - 2 * Y * g);
    // The earlier time at which the path is at the landing's height; it is negative when the
    // landing lies below the take-off.
    t.levelTime = (V * sinA - s) / g;
    // The path is symmetrical about its peak, so the fall takes half the time between the two
    // passes at height Y. If the landing is met while still rising, both times agree, the fall is
    // 0 and the landing itself is the highest point.
    t.descentTime = (t.flightTime - t.levelTime) / 2;
    t.maxHeight = t.descentTime * t.descentTime * g / 2 + Y;
    t.apexDistance = (t.levelTime + t.descentTime) * V * cosA;
    // A level or downward throw is highest at the take-off, so the whole flight is descent.
    if (angle <= 0) {
        t.descentTime = t.flightTime;
        t.maxHeight = 0;
        t.apexDistance = 0;
    }
    if (!Finite(t)) return std::nullopt;
    return t;
}

// The angle that needs the least speed to reach the landing. For X = 100, a landing 100 below
// gives atan(1) / 2 = 22.5 degrees; one 100 above gives -22.5, which the last line turns into
// 67.5.
double OptimumAngle(double X, double Y, const Settings& s) {
    // Handled apart, because the quotient below would divide by zero.
    if (Y == 0) return 45;
    double half = std::atan(X / -Y) / 2 * DegPerRad;
    // Cut to the decimals of the number format, so the path is computed from the angle as it is
    // shown.
    half = CutDecimals(half, NumberFormat::From(s));
    return half < 0 ? half + 90 : half;
}

// Halves the range of angles until the path through the landing passes within a millionth of a
// foot of Y3 at X3. With g = 32, a landing at (100, -100) and a third point at (50, 0), the first
// pass at 0 degrees gives a height of -25; the second, at 45, gives 0 and is returned.
std::optional<double> ThirdPointAngle(double X, double Y, double X3, double Y3, double g) {
    double A = 0, upper = 90, lower = -90;
    for (int pass = 1; pass <= ThirdPointPassLimit; ++pass) {
        const double a = A / DegPerRad;
        const double cosA = std::cos(a), sinA = std::sin(a), tanA = std::tan(a);
        // The absolute value keeps a speed for trial angles that aim below the landing, so the
        // search can go on past them. ComputeTrajectory has no such allowance and refuses an angle
        // of that kind.
        const double V = std::sqrt(std::abs((g / 2 * X * X) / (cosA * cosA * (X * tanA - Y))));
        const double t = X3 / (V * cosA);
        const double y = V * sinA * t - g / 2 * t * t;
        if (!std::isfinite(y)) return std::nullopt;
        if (std::abs(y - Y3) < 0.000001) return A;
        // For a third X between 0 and X the height there grows with the angle, so a trial that is
        // too high becomes the upper bound. OutOfRange keeps the third X within those limits.
        if (y > Y3)
            upper = A;
        else
            lower = A;
        A = upper - (upper - lower) / 2;
    }
    return std::nullopt;
}

AirborneResult SolveAirborne(const AirborneCase& typed, const Settings& s) {
    AirborneResult r;
    // A value out of its range stays as typed, is noted and counts as not given.
    AirborneCase c = typed;
    r.notes = OutOfRange(typed);
    for (const FieldNote& n : r.notes) {
        // Fields are told apart by address, so the comparison must be with the typed case, to
        // which the notes point, and not with the copy.
        if (n.field == &typed.angle) c.angle.clear();
        if (n.field == &typed.thirdX) c.thirdX.clear();
        if (n.field == &typed.thirdY) c.thirdY.clear();
    }
    r.check = CheckInputs(c);
    if (!r.check.valid) {
        r.status = SolveStatus::NotEnoughInputs;
        // An empty form says nothing: nothing is missing from it yet.
        const bool nothingTyped = rule::NothingTyped({&typed.landingX, &typed.landingY, &typed.angle, &typed.thirdX,
                                                      &typed.thirdY, &typed.queryTime, &typed.queryDistance});
        if (!nothingTyped && !c.landingX.nonZero() && !c.landingY.given())
            r.notes.push_back({&typed.landingX, QStringLiteral("Missing")});
        return r;
    }
    // The landing point is reached over a horizontal distance: without one there is no
    // flight to form, whatever its height.
    if (typed.landingX.blank()) {
        r.status = SolveStatus::NotEnoughInputs;
        r.notes.push_back({&typed.landingX, QStringLiteral("Missing")});
        return r;
    }
    // A third point of one coordinate is half a point: the optimum is solved without
    // it, and the other coordinate is missing (unless it was typed and is out of
    // range, which its note says).
    if (c.thirdX.given() != c.thirdY.given()) {
        // Looks at the typed value: a coordinate dropped from the copy for its range is not blank
        // there, and so gets no second note.
        const Quantity& other = c.thirdX.given() ? typed.thirdY : typed.thirdX;
        if (other.blank()) r.notes.push_back({&other, QStringLiteral("Missing")});
    }
    // The landing lies ahead of the take-off, and a position is asked at a time or a
    // distance after it.
    const bool ahead = rule::AboveZero(r.notes, typed.landingX);
    // Both checks run before they are combined; joined directly with &&, a bad time would keep the
    // distance from being checked.
    const bool timeAfter = rule::NotBelowZero(r.notes, typed.queryTime);
    const bool distanceAfter = rule::NotBelowZero(r.notes, typed.queryDistance);
    const bool after = timeAfter && distanceAfter;
    if (!ahead || !after) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    const double g = s.Gravity;
    const double X = c.landingX.or0(), Y = c.landingY.or0();
    // A landing point whose square no number holds has no flight to form.
    if (!std::isfinite(g * X * X) || !std::isfinite(g * Y * Y)) {
        r.status = SolveStatus::NoSolution;
        r.notes.push_back(
            {std::abs(X) >= std::abs(Y) ? &typed.landingX : &typed.landingY, QStringLiteral("Out of range")});
        return r;
    }
    r.landingX = X;
    r.landingY = Y;
    if (c.thirdX.given()) r.thirdX = c.thirdX;
    if (c.thirdY.given()) r.thirdY = c.thirdY;

    double angle = c.angle.or0();
    std::optional<double> thirdAngle;
    const bool byThirdPoint = c.thirdX.given() && c.thirdY.given();
    if (byThirdPoint) {
        thirdAngle = ThirdPointAngle(X, Y, c.thirdX.or0(), c.thirdY.or0(), g);
        if (!thirdAngle) {
            r.status = SolveStatus::NoSolution;
            r.notes.push_back({&typed.thirdY, QStringLiteral("No path through this point")});
            return r;
        }
        angle = *thirdAngle;
    }

    r.optimumAngle = OptimumAngle(X, Y, s);
    if (!std::isfinite(r.optimumAngle.or0())) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    if (std::abs(r.optimumAngle.or0()) < 90) {
        r.optimumPath = ComputeTrajectory(X, Y, r.optimumAngle.or0(), g);
        if (r.optimumPath) r.optimum = ColumnOf(*r.optimumPath);
    }
    r.angleUsed = angle;
    // A blank angle reads as 0, so this flag is what tells a typed 0 from none at all.
    const bool givenAngle = c.angle.given() || byThirdPoint;
    if (std::abs(angle) < 90 && givenAngle) {
        r.givenPath = ComputeTrajectory(X, Y, angle, g);
        // At 30 degrees and X = 100 the line of the throw is 57.7 high, so a landing at 60 has no
        // path. The status still ends as Solved, since the optimum column stands on its own.
        if (r.givenPath) {
            r.given = ColumnOf(*r.givenPath);
        } else {
            // No path at this angle comes down at a landing point this high.
            r.vaultImpossible = true;
            r.notes.push_back({&typed.landingY, QStringLiteral("Above the reach of the T/O Angle")});
        }
    }
    if (const auto& p = r.shownPath()) r.formula = AirborneFormula(X, Y, *p, s);

    // The position query runs on the angle typed or found and the speed of the path shown.
    if (c.query != PositionQuery::None) {
        const double A = (c.angle.given() ? c.angle.or0() : (thirdAngle ? *thirdAngle : 0)) / DegPerRad;
        const double V = r.shownPath() ? r.shownPath()->speed : 0;
        double t = 0, y = 0;
        if (c.query == PositionQuery::Time && c.queryTime.given()) {
            t = c.queryTime.or0();
            const double x = t * V * std::cos(A);
            if (std::isfinite(x)) r.queryX = x;
        } else if (c.query == PositionQuery::Distance && c.queryDistance.given()) {
            // At 45 degrees and a speed of 56.57 the level speed is 40, so a distance of 25 is
            // reached after 0.625 s, at a height of 25 - 6.25 = 18.75 with g = 32.
            t = c.queryDistance.or0() / (std::cos(A) * V);
            if (std::isfinite(t)) r.queryTime = t;
        }
        y = t * V * std::sin(A) - g / 2 * t * t;
        r.queryY = std::isfinite(y) ? y : 0.0;
    }
    r.status = SolveStatus::Solved;
    return r;
}

// Gives the speed formula in four steps: in symbols, with the inputs put in, with the parts worked
// out, and as the resulting speed.
std::array<QString, 4> AirborneFormula(double X, double Y, const Trajectory& t, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    // Every number in the length unit shown, g included, so the line computes as it reads.
    const auto len = [&](double ft) { return FmtLengthFt(ft, s).display; };
    const auto text = [&](double v) { return TrimmedNumberText(v, fmt); };
    const double a = t.angle / DegPerRad;
    const double cos2 = std::cos(a) * std::cos(a), tanA = std::tan(a);
    const double g = len(s.Gravity);
    const QString Xs = text(len(X)), Ys = text(len(Y)), As = text(t.angle);
    const double Xcut = CutDecimals(len(X), fmt);
    std::array<QString, 4> f;
    f[0] = QStringLiteral("V = Sqr(g / 2 * X^2 / (Cos(A)^2 * (X * Tan(A) - Y))");
    // Y stands in brackets so that a landing below the take-off reads as "-(-4)" and not as two
    // minus signs in a row.
    f[1] = QStringLiteral("V = Sqr(") + text(g) + "/2*" + Xs + "^2/(Cos(" + As + ")^2 * (" + Xs + "*Tan(" + As + ")-(" +
           Ys + ")))";
    // The square is taken of X after cutting, so that it agrees with the X printed in the same
    // line.
    f[2] = text(len(t.speed)) + " = Sqr(" + text(g / 2) + "*" + text(Xcut * Xcut) + "/(" + text(cos2) + " * (" + Xs +
           "*" + text(tanA) + "-(" + Ys + ")))";
    f[3] = FmtSpeedPrimary(t.speed, s).text;
    return f;
}

}  // namespace molvane::flv
