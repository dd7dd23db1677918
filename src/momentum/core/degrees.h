#pragma once
// Sine and cosine of angles in degrees, as every momentum formula takes them
// (degrees divided by 180/pi, pi from the shared angle helpers).

#include <cmath>

#include "core/angles.h"

namespace molvane::momentum {

inline double DegPerRad() { return 180 / Pi(); }
inline double SinDeg(double degrees) { return std::sin(degrees / DegPerRad()); }
inline double CosDeg(double degrees) { return std::cos(degrees / DegPerRad()); }

}  // namespace molvane::momentum
