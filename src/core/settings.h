#pragma once
// The settings every display and input routine reads. Pure routines take this by
// reference instead of reading the program context, so tests can build their own.

#include <array>
#include <cstdint>

namespace molvane {

// Option indices of CfgOpt that the shared routines test. A group holds 1 for the
// chosen option and 0 for the others; an entry counts as set when it is non-zero.
namespace opt {
inline constexpr int DecimalPlacesInForce = 0;
inline constexpr int SpeedFps = 1, SpeedMph = 2, SpeedMps = 3, SpeedKph = 4, SpeedKnots = 51;
inline constexpr int Speed2Fps = 5, Speed2Mph = 6, Speed2Mps = 7, Speed2Kph = 8, Speed2Knots = 52;
inline constexpr int RightHand = 9, LeftHand = 10, Heading = 11, Radial = 12;
inline constexpr int Imperial = 13, Metric = 14;
inline constexpr int Psi = 15, Bar = 16;
inline constexpr int Fahrenheit = 17, Celsius = 18;
inline constexpr int Pounds = 19, Kilograms = 20;
inline constexpr int AccelFactor = 21, AccelRate = 22;
inline constexpr int BlueBackground = 27;
inline constexpr int LineWidth = 50;
inline constexpr int Count = 53;
}  // namespace opt

struct Settings {
    // Option states and unit choices of the Configuration window. Index 0 is the
    // precision as the settings file keeps it: only the shell and the digital momentum
    // diagram's precision buttons write it, and nothing formats with it (a shown
    // number takes DecimalPlaces, or a precision passed as a NumberFormat).
    std::array<std::int16_t, opt::Count> CfgOpt{};
    // Configured display precision, 1 to 4.
    std::int16_t DecimalPlaces = 4;
    // g in ft/s^2, from the primary speed unit (see GravityFor).
    double Gravity = 32.2;

    bool on(int index) const { return index >= 0 && index < opt::Count && CfgOpt[index] != 0; }
    void set(int index, std::int16_t value = 1) {
        if (index >= 0 && index < opt::Count) CfgOpt[index] = value;
    }

    // Imperial defaults: f/s and M/H, left hand radial, ft/lb/psi/F, drag factor.
    static Settings imperialDefaults() {
        Settings s;
        for (int i : {0, opt::SpeedFps, opt::Speed2Mph, opt::LeftHand, opt::Radial, opt::Imperial, opt::Psi,
                      opt::Fahrenheit, opt::Pounds, opt::AccelFactor})
            s.CfgOpt[i] = 1;
        s.CfgOpt[0] = 4;
        s.CfgOpt[opt::LineWidth] = 1;
        return s;
    }
};

// g for the configured primary speed unit: 32.2 ft/s^2 with f/s, M/H or NM/H,
// otherwise 9.81 m/s^2 expressed in ft/s^2. Never 0, so no division by g can fail.
inline double GravityFor(const Settings& s) {
    if (s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots)) return 32.2;
    if (s.on(opt::SpeedMps) || s.on(opt::SpeedKph)) return 9.81 * 100 / 2.54 / 12;
    return 32.2;
}

}  // namespace molvane
