#pragma once
// What the turning tests share: the shown cut of a value and the worked examples.

#include <cmath>

#include "avoidance/turning/turning_model.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::cam::test {

// Cut toward zero to four decimals, as the window shows it.
inline double Cut4(double v) { return std::trunc(v * 10000) / 10000; }

// Inputs from a list of (input, value); the rest blank.
inline TurningInputs Inputs(std::initializer_list<std::pair<int, double>> values) {
    TurningInputs in{};
    for (const auto& [i, v] : values) in.*InputFields[i] = v;
    return in;
}

}  // namespace molvane::cam::test
