#include "animation/stride/stride_model.h"

#include <utility>

namespace molvane::zs {

void SwapTurnSets(StrideCase& c) {
    std::swap(c.TurnStartTime[1], c.TurnStartTime[2]);
    std::swap(c.TurnLateralFactor[1], c.TurnLateralFactor[2]);
    std::swap(c.TurnMaxOffset[1], c.TurnMaxOffset[2]);
}

void OrderTurnSets(StrideCase& c) {
    if (c.TurnStartTime[2] > 0 && c.TurnStartTime[1] > c.TurnStartTime[2]) SwapTurnSets(c);
}

}  // namespace molvane::zs
