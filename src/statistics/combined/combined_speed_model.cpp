/*
 * Keeps a running sum of squares as speeds are accepted and takes its root on demand, while the
 * solve reports that combined speed and the minimum speed independently of each other.
 */
#include "statistics/combined/combined_speed_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/settings.h"

namespace molvane::csf {

// The negated test refuses NaN too. The new sum is checked before it is stored, so a speed such as
// 1e200, whose square overflows, leaves the list unchanged.
bool SpeedList::accept(double v) {
    if (!(v > 0) || !std::isfinite(v) || AcceptedCount >= SpeedCount) return false;
    const double sum = SumOfSquares + v * v;
    if (!std::isfinite(sum)) return false;
    SumOfSquares = sum;
    ++AcceptedCount;
    return true;
}

double SpeedList::combined() const { return std::sqrt(SumOfSquares); }

// The range is tested before rounding: 15.4 and -0.4 are refused, though they would round to 15
// and 0; 2.5 gives 2 and 3.5 gives 4.
std::optional<int> SpeedCountFrom(double typed) {
    if (!(typed <= MaxSpeeds) || typed < 0) return std::nullopt;
    return int(std::nearbyint(typed));
}

QString SpeedCountReason(const Quantity& typed) {
    if (!typed.given() || SpeedCountFrom(typed.or0())) return {};
    return typed.or0() < 0 ? rule::MustNotBeBelowZero() : QStringLiteral("Must not be above %1").arg(MaxSpeeds);
}

std::optional<double> MinimumSpeed(double dragFactor, double distanceFt, double gravity) {
    if (!(dragFactor > 0) || !(distanceFt > 0)) return std::nullopt;
    const double v = std::sqrt(2 * dragFactor * distanceFt * gravity);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A complete list's combined speed is set before the early return, so it survives a refused factor
// or distance.
CombinedSpeedResult SolveCombinedSpeed(const CombinedSpeedCase& c, const Settings& s) {
    CombinedSpeedResult r;
    r.countReason = SpeedCountReason(c.speedCount);
    if (c.speeds.complete()) r.combined = c.speeds.combined();
    // A factor or distance of 0 or less gives no minimum speed; one below 0 is none.
    // Both are checked, so each one below 0 is noted, not only the first.
    const bool factor = rule::NotBelowZero(r.notes, c.dragFactor);
    const bool distance = rule::NotBelowZero(r.notes, c.distance);
    const bool sizes = factor && distance;
    if (!sizes) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    // With no value here, the status stays NotEnoughInputs.
    if (const std::optional<double> v = MinimumSpeed(c.dragFactor.or0(), c.distance.or0(), s.Gravity)) {
        r.minimumSpeed = *v;
        r.status = SolveStatus::Solved;
    }
    return r;
}

}  // namespace molvane::csf
