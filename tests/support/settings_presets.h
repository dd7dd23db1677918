#pragma once
// The unit settings tests state their cases in, named by what they hold. Every preset starts from the
// imperial defaults (feet, pounds, psi, Fahrenheit, drag factors, left-hand radial
// angles, four decimals) and changes only what its name says; g follows the primary
// speed unit.

#include <QtCore/QString>

#include "core/settings.h"

namespace molvane::test {

// The imperial defaults as they stand: f/s primary, M/H secondary.
inline Settings FpsWithMphSecondary() { return Settings::imperialDefaults(); }

// f/s as both the primary and the secondary speed.
inline Settings FpsWithFpsSecondary() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Fps);
    return s;
}

// M/H primary, f/s secondary.
inline Settings MphWithFpsSecondary() {
    Settings s = FpsWithFpsSecondary();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    return s;
}

// M/H primary with the secondary left at the defaults' M/H.
inline Settings MphWithMphSecondary() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    return s;
}

// Metric: km/h primary, m/s secondary, metres (g 9.81 m/s^2 in ft/s^2).
inline Settings MetricKphWithMps() {
    Settings s = FpsWithFpsSecondary();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedKph);
    s.set(opt::Speed2Fps, 0);
    s.set(opt::Speed2Mps);
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    s.Gravity = GravityFor(s);
    return s;
}

// `s` with metre lengths in place of feet, its speed units as they were.
inline Settings WithMetricLengths(Settings s) {
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    return s;
}

// `s` shown at `places` decimals (the precision in force with it).
inline Settings AtPlaces(Settings s, int places) {
    s.DecimalPlaces = std::int16_t(places);
    s.CfgOpt[opt::DecimalPlacesInForce] = std::int16_t(places);
    return s;
}

// The settings a table of shown numbers names by a word: "f/s" (f/s primary and
// secondary), "M/H" (miles per hour primary, f/s secondary), "metric" (km/h and m/s,
// metres), "rate" (f/s with the deceleration or acceleration typed as a rate) and
// "2 decimals" (f/s shown with two decimals).
inline Settings UnitSettings(const QString& name) {
    if (name == u"M/H") return MphWithFpsSecondary();
    if (name == u"metric") return MetricKphWithMps();
    Settings s = FpsWithFpsSecondary();
    if (name == u"rate") {
        s.set(opt::AccelFactor, 0);
        s.set(opt::AccelRate);
    } else if (name == u"2 decimals") {
        s = AtPlaces(s, 2);
    }
    return s;
}

}  // namespace molvane::test
