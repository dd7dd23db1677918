#pragma once
// Angle conventions and the small trigonometric helpers the collision modules share.
//
// Internal angles are degrees in the left-hand system with approach angles taken as
// radial (from), turned by the scene's offset angle. The user may type angles in the
// right-hand (SAE) system and approach angles as headings (to); only the right-hand
// and heading options change anything. Every procedure takes the angle and the
// offset in degrees and returns the converted angle.

#include <array>
#include <cmath>
#include <optional>

namespace molvane {

struct Settings;

double Pi();  // 4 * arctan(1)

// Sine and cosine of angles in degrees, as every collision formula takes them
// (degrees divided by 180/pi).
inline double DegPerRad() { return 180 / Pi(); }
inline double SinDeg(double degrees) { return std::sin(degrees / DegPerRad()); }
inline double CosDeg(double degrees) { return std::cos(degrees / DegPerRad()); }

// Radians in [-pi/2, pi/2]; no value for |x| > 1 (or a value that is not a number).
std::optional<double> ArcSin(double x);
// ArcSin(x) + pi/2, that is pi minus the arc cosine of x: 0 for -1, pi for 1.
// Callers take 180 - ArcCos(r) * DegPerRad for the angle whose cosine is r.
std::optional<double> ArcCos(double x);
// The arc cosine in degrees as the triangle solvers form it: 0 where there is no
// angle (|x| >= 1, x not a number), so x = -1 gives 0, not 180; exactly 90 for 0;
// otherwise strictly between 0 and 180.
double ArcCosDegrees(double x);
// The arc cosine in degrees where every argument in [-1, 1] has its angle: 0 for 1,
// 90 for 0, 180 for -1. No value beyond +-1 (or for a value that is not a number), so
// a caller skips the step instead of going on with a made-up 0.
std::optional<double> ArcCosDegreesChecked(double x);

// The drag factor on a level surface from a factor measured on a grade (rise over
// run, 0.05 for 5 percent).
double LevelFactorFromGrade(double f, double grade);
// The effective drag factor of a surface factor mu on a grade with pct percent of
// full braking: a positive grade raises it, a negative one lowers it.
double GradeDragFactor(double mu, double grade, double pct);

// Adds or subtracts whole turns until the angle lies in [0, 360). Angles that are
// not finite come back unchanged.
double NormaliseDegrees(double angle);

// The largest angle, in size, a window that turns its frame by the angles typed takes
// (degrees). The turn travels in a case file's format marker, 2000 and the offset,
// which the file holds as a 16-bit whole number, so a first approach angle beyond this
// would give a case that cannot be opened again; and a larger angle keeps ever fewer
// digits of its direction (1e40 degrees keeps none).
inline constexpr double LargestTypedAngle = 30000;

// Typed approach angle -> internal.
double HeadingToInternal(double angle, double offset, const Settings& s);
// Internal -> the user's approach-angle convention (inverse of HeadingToInternal).
double AngleDiffConvention(double angle, double offset, const Settings& s);
// Typed angle that is not an approach angle -> internal.
double AngleSumConvention(double angle, double offset, const Settings& s);
// Internal -> the user's convention for angles that are not approach angles.
double AngleDiffRhcs(double angle, double offset, const Settings& s);

// From a reference approach angle, the offset that turns that reference to 180
// degrees internally, and the reference as converted on the way.
struct ConventionOffset {
    double reference;  // the converted reference angle
    double offset;     // HeadingToInternal(typed reference, offset) == 180
};
ConventionOffset AngleFromConvention(double reference, const Settings& s);

// Four magnitudes with their directions, as the restitution check uses them.
struct SineRatio {
    std::array<double, 4> SineRatioMagnitudes{};  // set by the caller, scaled in place
    std::array<double, 4> SineRatioOffsets{};     // degrees, set by the caller
    std::array<double, 4> SineRatioAngles{};      // degrees, written by the call
    double SineRatioBase = 0;                     // degrees, commonly 90 minus a heading
};
// Angle i := (base - offset i) + arg; magnitude i := sin(angle i) * magnitude i;
// then |(M2 - M3) / (M0 - M1)| cut (not rounded) to 4 decimals. No value when
// M0 equals M1 after scaling; the angles and magnitudes are written in every case.
std::optional<double> FourAngleSineRatio(SineRatio& r, double arg);

}  // namespace molvane
