#pragma once
// What the inline momentum tests share: the settings the worked examples are stated
// in (f/s as both speed units, lb, 4 decimals) and the metric ones with kilograms.

#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::vim::examples {

// km/h and m/s, kilograms.
inline Settings MetricKgSettings() {
    Settings s = test::MetricKphWithMps();
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    return s;
}

}  // namespace molvane::vim::examples
