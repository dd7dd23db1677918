#pragma once
// What the inline momentum tests share: the settings the worked examples are stated
// in (f/s as both speed units, lb, 4 decimals) and the metric ones with kilograms.

#include "core/settings.h"

namespace molvane::vim::examples {

inline Settings FpsSettings() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Fps);
    s.Gravity = 32.2;
    return s;
}

// km/h and m/s, kilograms.
inline Settings MetricKgSettings() {
    Settings s = FpsSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedKph);
    s.set(opt::Speed2Fps, 0);
    s.set(opt::Speed2Mps);
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    s.Gravity = GravityFor(s);
    return s;
}

}  // namespace molvane::vim::examples
