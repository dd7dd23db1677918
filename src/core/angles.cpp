/*
 * Converts angles between the typed conventions and the internal one, and supplies the arc
 * functions and grade formulas around them. The conversions depend only on their arguments and the
 * right-hand and heading options, and finish in NormaliseDegrees, except AngleFromConvention,
 * which wraps by hand. They come in pairs that undo each other, so a change to one needs the
 * matching change in its partner.
 */
#include "core/angles.h"

#include <cmath>

#include "core/settings.h"

namespace molvane {

namespace {
bool RightHand(const Settings& s) { return s.on(opt::RightHand); }
bool HeadingSet(const Settings& s) { return s.on(opt::Heading); }
}  // namespace

double Pi() { return 4 * std::atan(1.0); }

std::optional<double> ArcSin(double x) {
    if (!(std::fabs(x) <= 1)) return std::nullopt;  // also a value that is not a number
    // At +-1 the root is 0 and the quotient +-infinity: atan gives the limits +-pi/2.
    return std::atan(x / std::sqrt(-x * x + 1));
}

std::optional<double> ArcCos(double x) {
    const auto a = ArcSin(x);
    if (!a) return std::nullopt;
    return *a + Pi() / 2;
}

double ArcCosDegrees(double x) {
    if (!(1 - x * x > 0)) return 0;
    if (x == 0) return 90;
    // atan(1e15) stands for pi/2 but falls a hair short, hence the separate return for 0. For x =
    // 0.5 this is 90 - 30 = 60.
    return (std::atan(1e15) - std::atan(x / std::sqrt(1 - x * x))) * DegPerRad();
}

std::optional<double> ArcCosDegreesChecked(double x) {
    if (!(x >= -1 && x <= 1)) return std::nullopt;
    if (x == 0) return 90.0;
    if (x == 1) return 0.0;
    if (x == -1) return 180.0;
    return std::acos(x) * DegPerRad();
}

// Undoes GradeDragFactor at 100 percent: 0.75 measured on a grade of 0.05 gives about 0.701 on the
// level.
double LevelFactorFromGrade(double f, double grade) {
    if (grade == 0) return f;
    const double theta = std::atan(grade);
    return (f - std::sin(theta)) / std::cos(theta);
}

double GradeDragFactor(double mu, double grade, double pct) {
    const double b = mu * pct / 100;
    if (grade == 0) return b;
    const double theta = std::atan(grade);
    return std::cos(theta) * b + std::sin(theta);
}

double NormaliseDegrees(double angle) {
    if (!std::isfinite(angle)) return angle;
    // The remainder is exact, as whole turns added or taken one by one would be.
    double r = std::fmod(angle, 360.0);
    if (r < 0) r += 360;
    if (r >= 360) r -= 360;  // a tiny negative remainder rounds up to 360
    // Turns a negative zero into plain 0.
    return r == 0 ? 0.0 : r;
}

double HeadingToInternal(double angle, double offset, const Settings& s) {
    double r = RightHand(s) ? 90 - (angle - offset) : angle + offset;
    if (HeadingSet(s)) r = r - 180;
    return NormaliseDegrees(r);
}

// With both options on and offset 10, a typed 30 is 250 internally; here 250 - 10 = 240, 90 - 240
// = -150, and + 180 gives 30 again.
double AngleDiffConvention(double angle, double offset, const Settings& s) {
    double r = angle - offset;
    if (RightHand(s)) r = 90 - r;
    if (HeadingSet(s)) r = r + 180;
    return NormaliseDegrees(r);
}

double AngleSumConvention(double angle, double offset, const Settings& s) {
    return NormaliseDegrees(RightHand(s) ? 90 - (angle - offset) : angle + offset);
}

double AngleDiffRhcs(double angle, double offset, const Settings& s) {
    double r = angle - offset;
    if (RightHand(s)) r = 90 - r;
    return NormaliseDegrees(r);
}

ConventionOffset AngleFromConvention(double reference, const Settings& s) {
    double r = reference;
    if (RightHand(s)) {
        r = 90 - r;
        if (r < 0) r += 360;
    }
    if (HeadingSet(s)) {
        r = r - 180;
        if (r < 0) r += 360;
    }
    // Right-hand only, reference 30: r is 60 and the offset 120, and HeadingToInternal(30, 120)
    // gives 180.
    return {r, 180 - r};
}

std::optional<double> FourAngleSineRatio(SineRatio& q, double arg) {
    const double degPerRad = 180 / Pi();
    for (std::size_t i = 0; i < 4; ++i) {
        q.SineRatioAngles[i] = (q.SineRatioBase - q.SineRatioOffsets[i]) + arg;
        // Scales in place, so the caller must set the magnitudes again before another call.
        q.SineRatioMagnitudes[i] = std::sin(q.SineRatioAngles[i] / degPerRad) * q.SineRatioMagnitudes[i];
    }
    const auto& m = q.SineRatioMagnitudes;
    const double denominator = m[0] - m[1];
    if (denominator == 0) return std::nullopt;
    const double ratio = std::fabs((m[2] - m[3]) / denominator);
    // Catches a quotient that overflows or is not a number.
    if (!std::isfinite(ratio)) return std::nullopt;
    return std::floor(ratio * 10000) / 10000;
}

}  // namespace molvane
