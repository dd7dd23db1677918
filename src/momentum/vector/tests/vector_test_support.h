#pragma once
// What the vector momentum tests share: the settings the worked examples are stated in
// (f/s primary, M/H secondary, lb, 4 decimals) and a case built from named inputs.

#include <initializer_list>
#include <utility>

#include "core/settings.h"
#include "momentum/vector/vector_case_file.h"
#include "support/settings_presets.h"

namespace molvane::vec::examples {

// A new case with the given inputs (control index, internal value).
inline VectorCase CaseOf(std::initializer_list<std::pair<int, double>> inputs) {
    VectorCase c;
    ResetVecCase(c);
    for (const auto& [i, v] : inputs) {
        if (i < MainInputs)
            c.input(i) = v;
        else if (i == SpeedV1)
            c.speedV1 = v;
        else if (i == SpeedV3)
            c.speedV3 = v;
        else if (i == AdjustmentAngle)
            c.adjustmentAngle = v;
    }
    return c;
}

}  // namespace molvane::vec::examples
