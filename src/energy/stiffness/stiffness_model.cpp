#include "energy/stiffness/stiffness_model.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/units.h"

namespace molvane::abg {

StiffnessResult ComputeCoefficients(const StiffnessCase& c, const Settings& s) {
    StiffnessResult r;
    for (const Quantity* q : {&c.testSpeed, &c.noDamageSpeed, &c.averageCrush, &c.testWeight, &c.damageWidth})
        if (q->blank() || q->or0() < 0) return r;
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
    r.g = FiniteOrBlank(a * a / (2 * b));
    r.kv = FiniteOrBlank(std::pow(V * 12 / C, 2) * W / (L * gIn));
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
