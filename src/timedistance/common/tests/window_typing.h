#pragma once
// Driving a time-distance window in tests as a user does: the settings the windows'
// worked examples are stated in, opening a window, and typing into an input.

#include <QtCore/QString>

#include "core/settings.h"
#include "support/key_typing.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::test {

// The unit settings the shown-number tables are stated in: "f/s" (f/s primary and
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
