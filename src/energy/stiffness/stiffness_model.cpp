#include "energy/stiffness/stiffness_model.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::abg {

StiffnessResult ComputeCoefficients(const StiffnessCase& c, const Settings& s) {
    StiffnessResult r;
    // The test speed, the crush, the weight and the width are sizes that have no meaning
    // at 0 (a crush or a width of 0 divides by 0); the speed without damage may be 0.
    rule::AboveZero(r.notes, c.testSpeed);
    rule::NotBelowZero(r.notes, c.noDamageSpeed);
    rule::AboveZero(r.notes, c.averageCrush);
    rule::AboveZero(r.notes, c.testWeight);
    rule::AboveZero(r.notes, c.damageWidth);
    // Damage begins above the speed without it: a larger one would make the crush
    // grow as the speed falls, and A below 0.
    if (r.notes.empty() && c.testSpeed.given() && c.noDamageSpeed.or0() > c.testSpeed.or0())
        r.notes.push_back({&c.noDamageSpeed, QStringLiteral("Must not be above Crush Energy Equivalent Speed")});
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    for (const Quantity* q : {&c.testSpeed, &c.noDamageSpeed, &c.averageCrush, &c.testWeight, &c.damageWidth})
        if (q->blank()) return r;
    r.status = SolveStatus::Solved;
    const double V = c.testSpeed.or0(), V0 = c.noDamageSpeed.or0(), C = c.averageCrush.or0();
    const double W = c.testWeight.or0(), L = c.damageWidth.or0();
    // g in in/s^2 for all four, so A, B and Kv agree with each other in any setting.
    const double gIn = s.Gravity * 12;
    const double b0 = V0 * 12;
    const double b1 = (V * 12 - b0) / C;
    r.b0 = FiniteOrBlank(b0);
    r.b1 = FiniteOrBlank(b1);
    const double a = W * b0 * b1 / (gIn * L);
    const double b = b1 * b1 * W / (gIn * L);
    r.a = FiniteOrBlank(a);
    r.b = FiniteOrBlank(b);
    const double g = a * a / (2 * b), kv = std::pow(V * 12 / C, 2) * W / (L * gIn);
    r.g = FiniteOrBlank(g);
    r.kv = FiniteOrBlank(kv);
    // Beyond any number: values too large for the coefficients. G alone has none where
    // B is 0 (a test speed equal to the one without damage), and that is no overflow.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(kv) || (b != 0 && !std::isfinite(g))) {
        r.a = r.b = r.g = r.kv = Quantity();
        r.status = SolveStatus::NoSolution;
    }
    return r;
}

namespace {

// The number cut to the shown decimals, then the unit after the formatter's "Units =".
QString WithUnit(const Shown& shown, const Settings& s) {
    return TrimmedNumberText(shown.display, s) + QStringLiteral(" ") + shown.text.mid(7);
}

}  // namespace

QString ForcePerLengthText(double v, const Settings& s) { return WithUnit(FmtStiffnessPerLength(v, s), s); }
QString ForcePerAreaText(double v, const Settings& s) { return WithUnit(FmtStiffnessPerArea(v, s), s); }
QString ForceText(double v, const Settings& s) { return FmtForce(v, s).text.trimmed(); }

CountTaken TakeMeasurementCount(double typed) {
    CountTaken t;
    const double whole = std::isfinite(typed) ? std::nearbyint(typed) : double(MinMeasurements);
    t.count = int(std::clamp(whole, double(MinMeasurements), double(MaxMeasurements)));
    t.changed = double(t.count) != typed;
    return t;
}

double TrapezoidWeight(int k, int n) { return k == 1 || k == n ? 0.5 : 1.0; }

}  // namespace molvane::abg
