#pragma once
// Each vehicle's velocity triangle (velocity before, velocity after, the change
// between them) and what the two-vehicle momentum windows derive from it: delta-V
// and the principal direction of force (PDOF), the closing and separation values and
// the restitution along the force line. (The departure speeds that a measured
// delta-V implies are DeltaVTriangle in momentum_solver.h.)
//
// Angles are degrees, speeds ft/s, weights lb. A value that cannot be formed (a
// zero delta-V, a zero divisor, a quotient that is not finite) is absent; nothing
// throws. How a window signs the PDOF is its `pdofSign` (+1 right-hand, -1 left-hand
// coordinates).

#include <optional>

namespace molvane::momentum {

// ---- Delta-V and PDOF of one vehicle -----------------------------------------------------

struct VelocityChange {
    double deltaV = 0;           // law of cosines on the two velocities, ft/s
    std::optional<double> pdof;  // degrees in -180..180; absent when delta-V is 0
};

// v: speed before, s: speed after, theta: angle between the directions of travel
// before and after (degrees). The PDOF is the arcsine (formed through the arc
// tangent) of pdofSign x sin(theta) x s / deltaV, folded to the far side when the
// forward momentum kept exceeds the speed brought in; -180 when rounding puts the
// sine beyond +-1.
VelocityChange DeltaVAndPdof(double v, double s, double theta, double pdofSign);

// ---- Force direction on a damaged rear ---------------------------------------------------

// A PDOF against a damaged rear measured from straight rearward, its sign turned:
// (|pdof| - 180) x sign(pdof), so 170 gives -10, -170 gives 10, 180 and 0 give 0.
double RearSurfacePdof(double pdof);

// ---- Closing and separation -----------------------------------------------------------------

struct ClosingSeparation {
    double closingAngle = 0, separationAngle = 0;  // |A1 - A2|, |A3 - A4|
    double closingSpeed = 0, separationSpeed = 0;  // law of cosines on each pair
};
ClosingSeparation ClosingAndSeparation(double a1, double a2, double a3, double a4, double v1, double v2, double v3,
                                       double v4);

// The coefficient of restitution along the force line: the separation velocity
// component over the closing one, each measured along forceLine (degrees in the
// frame of the angles), cut to 4 decimals. a1, a2 are approach angles (pointing back
// along the path), a3, a4 departure angles. Absent when the closing components
// are equal.
std::optional<double> RestitutionAlongForceLine(double forceLine, double a1, double a2, double a3, double a4, double v1,
                                                double v2, double v3, double v4);

}  // namespace molvane::momentum
