#include "statistics/combined/combined_speed_model.h"

#include <cmath>

namespace molvane::csf {

bool SpeedList::accept(double v) {
    if (!(v > 0) || !std::isfinite(v) || AcceptedCount >= SpeedCount) return false;
    const double sum = SumOfSquares + v * v;
    if (!std::isfinite(sum)) return false;
    SumOfSquares = sum;
    ++AcceptedCount;
    return true;
}

double SpeedList::combined() const { return std::sqrt(SumOfSquares); }

std::optional<int> SpeedCountFrom(double typed) {
    if (!(typed <= MaxSpeeds)) return std::nullopt;
    return std::max(0, int(std::nearbyint(typed)));
}

std::optional<double> MinimumSpeed(double dragFactor, double distanceFt, double gravity) {
    if (!(dragFactor > 0) || !(distanceFt > 0)) return std::nullopt;
    const double v = std::sqrt(2 * dragFactor * distanceFt * gravity);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace molvane::csf
