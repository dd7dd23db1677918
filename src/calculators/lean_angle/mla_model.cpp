#include "calculators/lean_angle/mla_model.h"

#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::mla {

namespace {

constexpr double DegPerRad = 180 / std::numbers::pi;

bool Known(const Quantity& q) { return q.given() && q.or0() > 0 && std::isfinite(q.or0()); }
bool Finite(double v) { return std::isfinite(v); }

// The formula lines are written in the configured length unit: ft, ft/s and g in
// ft/s^2, or m, m/s and g in m/s^2, so every number in them is the one computed with.
double FormulaLengthScale(const Settings& s) { return s.on(opt::Imperial) ? 1.0 : 12 * 2.54 / 100; }

QString Short(double v, const Settings& s) { return TrimmedNumberText(v, s); }

}  // namespace

QString FrictionText(double f, const Settings& s) { return FormatDecimals(f, s); }

MlaResult SolveLeanAngle(const MlaCase& c, const Settings& s, const Quantity* lastTyped) {
    MlaResult r;
    const bool haveSpeed = Known(c.speed), haveRadius = Known(c.radius);
    const bool haveFriction = Known(c.friction), haveAngle = Known(c.leanAngle);
    const int speedRadius = int(haveSpeed) + int(haveRadius);
    const int factorAngle = int(haveFriction) + int(haveAngle);
    // A value of 0 or below counts as not given, as the count rule has it: the two
    // given solve it, and where too few are given it says why.
    if (speedRadius + factorAngle != 2 || factorAngle > 1) {
        // A value too many is said at the one typed last, when it is one of them.
        const auto tooMany = [&](const Quantity* usual) { return lastTyped && Known(*lastTyped) ? lastTyped : usual; };
        if (factorAngle > 1) {
            const Quantity* at = lastTyped == &c.friction ? &c.friction : &c.leanAngle;
            r.notes.push_back({at, QStringLiteral("Friction Factor or Lean Angle, not both")});
        } else if (speedRadius + factorAngle > 2) {
            r.notes.push_back(
                {tooMany(haveAngle ? &c.leanAngle : &c.friction), QStringLiteral("Enter 2 of 3 Variables, not 3")});
        } else {
            // Too few: a value typed as 0 or below counts as not given, and says so.
            for (const Quantity* q : {&c.speed, &c.radius, &c.friction, &c.leanAngle})
                if (q->given() && !Known(*q)) r.notes.push_back({q, rule::MustBeAboveZero()});
        }
        return r;
    }
    if (haveAngle && c.leanAngle.or0() >= 90) {
        // A motorcycle leans less than a right angle: beyond it the tangent turns
        // negative and every result would be meaningless.
        r.status = SolveStatus::NoSolution;
        r.notes.push_back({&c.leanAngle, QStringLiteral("Must be below 90")});
        return r;
    }
    const double g = s.Gravity;
    double V = c.speed.or0(), R = c.radius.or0(), A = c.leanAngle.or0();
    double f = haveAngle ? std::tan(A / DegPerRad) : c.friction.or0();
    if (haveFriction) A = std::atan(f) * DegPerRad;
    if (haveSpeed && haveRadius) {
        f = V * V / (g * R);
        A = std::atan(f) * DegPerRad;
    } else if (haveSpeed) {
        R = V * V / (g * f);
    } else {
        V = std::sqrt(g * R * f);
    }
    // A friction factor too large to tell its angle from a right angle has none either.
    if (!Finite(V) || !Finite(R) || !Finite(f) || !Finite(A) || !(V > 0) || !(R > 0) || !(f > 0) || !(A < 90)) {
        r.status = SolveStatus::NoSolution;
        r.notes.push_back({haveSpeed ? &c.speed : &c.radius, QStringLiteral("Out of range")});
        return r;
    }

    const double k = FormulaLengthScale(s);
    const QString gt = Short(g * k, s), At = Short(A, s), ft = Short(f, s);
    const double gv = Val(gt);
    const QString Vt = Short(c.speed.or0() * k, s), Rt = Short(FmtLengthFt(c.radius.or0(), s).display, s);
    const double tanA = std::tan(A / DegPerRad);
    auto& L = r.formula;
    if (!haveRadius) {
        L[RadiusLines] = {QStringLiteral("Radius = V(mc)^2 / (Tan(Angle) * g)"),
                          "Radius = " + Vt + "^2/(Tan(" + At + ")*" + gt + ")",
                          Short(FmtLengthFt(R, s).display, s) + " = " + Short(Val(Vt) * Val(Vt), s) + "/(" +
                              Short(tanA * gv, s) + ")"};
    }
    if (haveSpeed && haveRadius) {
        L[AngleLines] = {QStringLiteral("Lean Angle = Atn(V(mc)^2 / (Radius * g))"),
                         "Lean Angle = Atn(" + Vt + "^2/(" + Rt + "*" + gt + "))",
                         At + " = Atn(" + Short(Val(Vt) * Val(Vt), s) + "/(" + Short(Val(Rt) * gv, s) + "))"};
    } else if (haveFriction) {
        L[AngleLines] = {QStringLiteral("Lean Angle = Atn(F)"), "Lean Angle = Atn(" + ft + ")",
                         At + " = " + Short(std::atan(f) * DegPerRad, s)};
    }
    if (!haveFriction) {
        L[FrictionLines] = {QStringLiteral("F = Tan(Angle)"), "F = Tan(" + At + ")", ft + " = " + Short(tanA, s)};
    }
    if (!haveSpeed) {
        L[SpeedLines] = {QStringLiteral("V(mc) = Sqr(Radius * g * Tan(angle))"),
                         "V(mc) = Sqr(" + Rt + "*" + gt + "*" + Short(tanA, s) + ")",
                         Short(V * k, s) + " = Sqr(" + Short(Val(Rt) * gv * tanA, s) + ")"};
    }
    r.speed = V;
    r.radius = R;
    r.friction = f;
    r.leanAngle = A;
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::mla
