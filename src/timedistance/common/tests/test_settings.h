#pragma once
// Settings the time-distance tests share: feet, f/s and M/H at a chosen number of
// decimals, and the variants the worked examples switch to.

#include "core/settings.h"

namespace molvane::tdtesting {

inline constexpr double Gravity = 32.2;

// Feet, f/s and M/H, factors, at `places` decimals.
inline Settings ImperialAt(int places = 4) {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = std::int16_t(places);
    s.CfgOpt[0] = std::int16_t(places);
    return s;
}

// Metric lengths, the speed unit left as Imperial has it.
inline Settings MetricLengths() {
    Settings s = ImperialAt();
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    return s;
}

// M/H as the primary speed unit.
inline Settings MilesPerHourAt(int places) {
    Settings s = ImperialAt(places);
    s.CfgOpt[opt::SpeedFps] = 0;
    s.CfgOpt[opt::SpeedMph] = 1;
    return s;
}

}  // namespace molvane::tdtesting
