#pragma once
// The factors between the internal units and the metric ones, apart from the
// routines that apply the configured units (core/units.h), for code that converts a
// file's own unit system whatever the settings say.

namespace molvane {

// Conversion constants, exactly as the program has always used them.
namespace unit {
inline constexpr double LbPerKg = 2.2045855;
inline constexpr double NPerLbf = 4.448221615;
inline constexpr double CmPerFt = 30.48;
inline constexpr double CmPerIn = 2.54;
inline constexpr double MPerIn = 0.0254;
inline constexpr double FtPerNauticalMile = 2315000.0 / 381.0;
inline constexpr double PsiPerBar = 14.7;
inline constexpr double KgM2PerSlugFt2 = 1.355;  // kg*m^2 per lb*ft*s^2
inline constexpr double MetricG = 9.81;          // m/s^2
inline constexpr double LuxPerFootCandle = 11;
}  // namespace unit

}  // namespace molvane
