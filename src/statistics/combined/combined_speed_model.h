#pragma once
// The combined speed formula: S = sqrt(v1^2 + ... + vN^2) of up to fifteen speeds, and
// the minimum speed sqrt(2 f d g) from a drag factor and a distance.

#include <optional>

namespace molvane::csf {

inline constexpr int MaxSpeeds = 15;

// The speeds accepted so far. Accept refuses a speed not above 0 and any speed once
// the stated number of speeds is reached.
struct SpeedList {
    int SpeedCount = 0;  // N as entered
    int AcceptedCount = 0;
    double SumOfSquares = 0;

    bool accept(double v);
    bool complete() const { return SpeedCount > 0 && AcceptedCount == SpeedCount; }
    double combined() const;
};

// The number of speeds from the typed value: rounded half to even; no value above
// 15 (the list starts over).
std::optional<int> SpeedCountFrom(double typed);

// The minimum speed in ft/s from a drag factor and a distance in ft; no value unless
// both are above 0.
std::optional<double> MinimumSpeed(double dragFactor, double distanceFt, double gravity);

}  // namespace molvane::csf
