#pragma once
// Settings the time-distance tests share: feet, f/s and M/H at a chosen number of
// decimals, and the variants the worked examples switch to.

#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::tdtesting {

inline constexpr double Gravity = 32.2;

// Feet, f/s and M/H, factors, at `places` decimals.
inline Settings ImperialAt(int places = 4) { return test::AtPlaces(test::FpsWithMphSecondary(), places); }

// Metric lengths, the speed unit left as Imperial has it.
inline Settings MetricLengths() {
    Settings s = ImperialAt();
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    return s;
}

// M/H as the primary speed unit, the secondary left at M/H.
inline Settings MilesPerHourAt(int places) { return test::AtPlaces(test::MphWithMphSecondary(), places); }

}  // namespace molvane::tdtesting
