#pragma once
// What the vector momentum tests share: the settings the worked examples are stated in
// (f/s primary, M/H secondary, lb, 4 decimals) and a case built from named inputs.

#include <initializer_list>
#include <utility>

#include "core/settings.h"
#include "momentum/vector/vec_file.h"

namespace molvane::vec::examples {

inline Settings FpsSettings() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::SpeedMph, 0);
    s.set(opt::SpeedFps);
    s.set(opt::Speed2Fps, 0);
    s.set(opt::Speed2Mph);
    s.DecimalPlaces = 4;
    return s;
}

inline Settings MphSettings() {
    Settings s = FpsSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    return s;
}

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
