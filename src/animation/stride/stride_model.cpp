/*
 * Tests whether vehicle 2 shares vehicle 1's line and puts turn sets 1 and 2 in order of start
 * time; blanks read as 0.
 */
#include "animation/stride/stride_model.h"

#include <utility>

namespace molvane::zs {

bool Vehicle2AlongVehicle1(const StrideCase& c) {
    const double d = c.ApproachDirection[2].or0();
    return d == 0 || d == 180 || d == 360;
}

std::array<double, 3> DepartureAngles(const StrideCase& c) {
    return {0, c.DepartureAngle[1].or0(), c.DepartureAngle[2].or0()};
}

void SwapTurnSets(StrideCase& c) {
    std::swap(c.TurnStartTime[1], c.TurnStartTime[2]);
    std::swap(c.TurnLateralFactor[1], c.TurnLateralFactor[2]);
    std::swap(c.TurnMaxOffset[1], c.TurnMaxOffset[2]);
}

void OrderTurnSets(StrideCase& c) {
    // Starts 3 and 2 are exchanged; 3 and 0 (or blank) are not.
    if (c.TurnStartTime[2].or0() > 0 && c.TurnStartTime[1].or0() > c.TurnStartTime[2].or0()) SwapTurnSets(c);
}

}  // namespace molvane::zs
