#pragma once
// When the crossing signals start: train 1 runs left to right on the lower track,
// train 2 right to left on the upper one. A train on the island circuit, or on the
// approach circuit faster than 4 mph, activates the signals until it has passed the
// island. Positions are train Lefts on the circuit picture, compared with the circuit
// limits of the 640-unit reference plane scaled by the picture's unit.

#include <QtCore/QString>
#include <array>

#include "core/quantity.h"

namespace molvane::erc {

// The window's control indices (its Label array), named once.
inline constexpr int Speed1 = 1, Speed2 = 2;

// 4 mph in ft/s, taken a hair high so that exactly 4 mph is not "above 4 mph".
inline constexpr double ApproachSpeedFps = 5.8666667;

// The typed speeds, in ft/s.
struct CircuitCase {
    Quantity speed1, speed2;
};

// The train pictures: 1 and 2 on their tracks, 3 and 4 their second pictures on the
// strip at the foot; each pair shares its Left.
inline constexpr int TrainPictures = 4;
// Their rows and start Lefts, in reference units (index 1 to 4).
inline constexpr std::array<double, TrainPictures + 1> TrainTop{0, 97, 61, 400, 400};
inline constexpr std::array<double, TrainPictures + 1> TrainStartLeft{0, 3, 598, 3, 598};
inline constexpr double TrainWidth = 40, TrainHeight = 18;  // reference units
// The picture that moves with picture i.
constexpr int PartnerOf(int i) { return i <= 2 ? i + 2 : i - 2; }

// Whether the signals are activated with train 1's Left at p1 and train 2's at p2 (in
// picture units) and the speeds v1, v2 (ft/s); unitX is the picture units per
// reference unit. The comparisons are made in single precision, limits included.
bool SignalsActivated(double p1, double p2, double v1, double v2, double unitX);

// "Signals Activated" or "Signals Not Activated".
QString SignalText(bool activated);

}  // namespace molvane::erc
