#pragma once
// The settings the low speed collision examples are stated in, and a case typed in
// them (weights in lb, speeds in the primary unit).

#include "core/settings.h"
#include "core/units.h"
#include "momentum/lowspeed/low_speed_model.h"
#include "support/settings_presets.h"

namespace molvane::lsc::test {

// Pounds, Imperial lengths, four decimals and the given speed units.
inline Settings LscSettings(int primary, int secondary) {
    Settings s = Settings::imperialDefaults();
    for (int i : {opt::SpeedFps, opt::SpeedMph, opt::SpeedMps, opt::SpeedKph, opt::SpeedKnots, opt::Speed2Fps,
                  opt::Speed2Mph, opt::Speed2Mps, opt::Speed2Kph, opt::Speed2Knots})
        s.set(i, 0);
    s.set(primary);
    s.set(secondary);
    s.Gravity = GravityFor(s);
    return s;
}
// K/H primary, m/s secondary, metres and kilograms.
inline Settings MetricSettings() {
    Settings s = LscSettings(opt::SpeedKph, opt::Speed2Mps);
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    return s;
}

// A speed typed in the primary unit of `s`, as the case keeps it (ft/s).
inline double Typed(double v, const Settings& s) {
    InSpeed(v, s);
    return v;
}

// The worked example: friction .25, dT .12, e .2, W1 3500 lb, W2 3000 lb and one
// delta-V typed in M/H (the other blank).
inline LowSpeedCase WorkedCase(std::optional<double> dV1Mph, std::optional<double> dV2Mph) {
    const Settings s = molvane::test::MphWithFpsSecondary();
    LowSpeedCase c;
    c.friction = .25;
    c.deltaT = .12;
    c.restitution = .2;
    c.weight1 = 3500;
    c.weight2 = 3000;
    if (dV1Mph) c.deltaV1 = Typed(*dV1Mph, s);
    if (dV2Mph) c.deltaV2 = Typed(*dV2Mph, s);
    return c;
}

}  // namespace molvane::lsc::test
