#pragma once
// The energy-momentum solution of a two-unit collision: from the post-impact motion of
// the first exit vehicle of each unit and the crush energy of each unit (as an
// equivalent barrier speed), the approach angle of unit 2 and both impact speeds such
// that momentum and kinetic energy (after the impact plus crush) balance.
//
// Internal frame: unit 1 travels along 0 degrees, unit 2 along alpha + 180; speeds in
// ft/s, weights in lb, angles in degrees.

#include <optional>

namespace molvane::momentum {

struct EnergyMomentumInput {
    double w1 = 0, w2 = 0;          // total weight of each unit, lb
    double v3 = 0, v4 = 0;          // departure speeds of exit vehicles 1 and 2
    double theta3 = 0, theta4 = 0;  // their departure angles
    double alpha = 0;               // approach angle of unit 2 as the solve used it
    double eb1 = 0, eb2 = 0;        // equivalent barrier speeds
};

struct EnergyMomentumResult {
    // The approach angle of unit 2 (0..360); only an oblique collision finds one.
    std::optional<double> approachAngle2;
    double v1 = 0, v2 = 0;  // impact speeds of units 1 and 2
};

// Empty unless both barrier speeds are above 0 and both weights are above 0 (a zero
// weight has no solution and is never divided by). Alpha exactly 0, 180 or 360 is the
// inline collision; any other angle the oblique one, whose side of the entered angle
// chooses between the two roots.
std::optional<EnergyMomentumResult> SolveEnergyMomentum(const EnergyMomentumInput& in);

}  // namespace molvane::momentum
