/*
 * Works out velocity triangles with the law of cosines, then takes force directions and
 * restitution from sines of the same angles. The functions keep no state, and results that cannot
 * be formed are left absent.
 */
#include "momentum/core/velocity_change.h"

#include <cmath>

#include "core/angles.h"
#include "core/solver_support.h"

namespace molvane::momentum {

VelocityChange DeltaVAndPdof(double v, double s, double theta, double pdofSign) {
    VelocityChange r;
    // Rounding can push the sum just below 0 when the two velocities agree; fabs keeps the root
    // real.
    r.deltaV = std::sqrt(std::fabs(v * v + s * s - 2 * v * s * CosDeg(theta)));
    if (!(r.deltaV != 0) || !std::isfinite(r.deltaV)) return r;
    const double x = pdofSign * SinDeg(theta) * s / r.deltaV;
    if (!std::isfinite(x)) return r;
    if (1 - x * x < 0) {
        r.pdof = -180;
        return r;
    }
    // The arcsine through the arc tangent; x = +-1 is a quarter turn.
    double pdof = (1 - x * x == 0) ? (x > 0 ? 90.0 : -90.0) : std::atan(x / std::sqrt(1 - x * x)) * DegPerRad();
    const double sign = pdof > 0 ? 1.0 : -1.0;
    // For v = 30, s = 40, theta = 0 the arcsine is 0, which takes the negative sign above, so the
    // result is -180.
    if (std::fabs(CosDeg(theta) * s) > v) pdof = sign * (180 - std::fabs(pdof));
    r.pdof = pdof;
    return r;
}

ClosingSeparation ClosingAndSeparation(double a1, double a2, double a3, double a4, double v1, double v2, double v3,
                                       double v4) {
    ClosingSeparation r;
    r.closingAngle = std::fabs(a1 - a2);
    r.separationAngle = std::fabs(a3 - a4);
    // The angle needs no folding: 340 degrees has the same cosine as 20.
    r.closingSpeed = std::sqrt(std::fabs(v1 * v1 + v2 * v2 - 2 * v1 * v2 * CosDeg(r.closingAngle)));
    r.separationSpeed = std::sqrt(std::fabs(v3 * v3 + v4 * v4 - 2 * v3 * v4 * CosDeg(r.separationAngle)));
    return r;
}

std::optional<double> RestitutionAlongForceLine(double forceLine, double a1, double a2, double a3, double a4, double v1,
                                                double v2, double v3, double v4) {
    SineRatio q;
    q.SineRatioMagnitudes = {v1, v2, v3, v4};
    q.SineRatioOffsets = {a1 - 180, a2 - 180, a3, a4};
    // sin(a + 90 - forceLine) equals cos(a - forceLine), the share along the force line.
    q.SineRatioBase = 90 - forceLine;
    const std::optional<double> e = FourAngleSineRatio(q, 0);
    if (!e || !std::isfinite(*e)) return std::nullopt;
    return e;
}

double RearSurfacePdof(double pdof) { return (std::fabs(pdof) - 180) * Sgn(pdof); }

}  // namespace molvane::momentum
