#pragma once
// What the momentum windows derive from a solved case: each unit's delta-V, impulse
// and principal direction of force (PDOF), the delta-V components, the angles at
// closure and separation, closing and separation speeds, momentum and energy before
// and after, the largest possible loss and the two restitution figures.
//
// Internal units and frame as in momentum_solver.h. A step that cannot be formed (a
// division by zero, an arc cosine outside its domain) is skipped and leaves its
// value at the start value given below; nothing throws.

#include <optional>

#include "core/settings.h"

namespace molvane::momentum {

// ---- Delta-V, impulse and PDOF of one unit ------------------------------------------------

// How a window signs what it derives. The linear momentum window shows the lateral
// and longitudinal components as minus sin/cos(PDOF) x DeltaV; other windows keep
// the product's own sign (componentSign = 1).
struct PdofConvention {
    double componentSign = -1;
};

// One unit against its exit vehicle. The angles are chosen by the caller so that
// one routine serves both units:
//  - headingChange: angle between the unit's pre-impact heading and its exit
//    vehicle's heading (law of cosines);
//  - lateralAngle: the angle whose sine gives the exit vehicle's lateral momentum;
//  - forwardAngle: the angle whose cosine gives its forward momentum (when that
//    exceeds the momentum brought in, the PDOF is folded to the far side);
//  - startPdof: the PDOF without a momentum change, and the angle the cross-check
//    starts from when the law of cosines gives none (0 for unit 1, -180 for unit 2);
//  - crossCheckSign: +1 for unit 1, -1 for unit 2 (the mirror of unit 1's sign).
struct UnitImpulseInput {
    double v = 0;   // impact speed of the unit
    double w = 0;   // unit weight
    double s = 0;   // departure speed of its exit vehicle
    double ws = 0;  // weight of its exit vehicle
    double headingChange = 0;
    double lateralAngle = 0;
    double forwardAngle = 0;
    double startPdof = 0;
    double crossCheckSign = 1;
    double gravity = 32.2;
};
struct UnitImpulse {
    bool computed = false;    // false when the unit weight is not above 0 (nothing shown)
    double deltaV = 0;        // ft/s, law of cosines on the velocities
    double deltaM = 0;        // momentum change, lb*ft/s
    double impulse = 0;       // deltaM / g, lbf*s
    double pdof = 0;          // degrees from the unit's heading; -180 for a purely lateral change
    double crossCheck = 0;    // the law-of-cosines angle, signed and folded as the PDOF
    double lateral = 0;       // componentSign x sin(pdof) x deltaV
    double longitudinal = 0;  // componentSign x cos(pdof) x deltaV
    // The PDOF and the cross-check angle give the same text at the display
    // precision (the window appends "*"); set by ImpulseAndPdof.
    bool crossCheckAgrees = false;
};
// The components here use the PDOF as found; ImpulseAndPdof recomputes them from
// the PDOF cut to the display precision, as the window shows it.
UnitImpulse ComputeUnitImpulse(const UnitImpulseInput& in, const PdofConvention& convention = {});
// The lateral and longitudinal components of a delta-V along a PDOF.
struct DeltaVComponents {
    double lateral = 0, longitudinal = 0;
};
DeltaVComponents ComponentsOf(double deltaV, double pdof, const PdofConvention& convention = {});

// Both units of a two-unit case, one fragment each.
struct ImpulseInput {
    double v1 = 0, v2 = 0;      // ImpactSpeed1, ImpactSpeed2
    double w1 = 0, w2 = 0;      // UnitWeight1, UnitWeight2
    double s3 = 0, s4 = 0;      // departure speeds of the selected exit vehicles e1, e2
    double w3 = 0, w4 = 0;      // SolverExitWeights(e1), (e2)
    double x3 = 0, x4 = 0;      // SolverExitAngles(e1), (e2)
    double approachAngle2 = 0;  // ApproachAngles(2)
    double solverApproachAngle2 = 0;
    double offset = 0;  // OffsetAngle
    double gravity = 32.2;
};
struct ImpulseResult {
    UnitImpulse unit1, unit2;
    // PDOF of unit 1 + OffsetAngle; only when unit 1 was computed (else keep the
    // previous value).
    std::optional<double> pdofAngle1;
};
// `s` gives the display precision: the PDOF is cut to it before the components are
// formed, and the cross-check compares at it.
ImpulseResult ImpulseAndPdof(const ImpulseInput& in, const Settings& s, const PdofConvention& convention = {});

// ---- Energy, closing and separation, restitution ------------------------------------------

struct EnergyInput {
    double approachAngle1 = 180, approachAngle2 = 0;  // ApproachAngles(1), (2)
    double exitAngle1 = 0, exitAngle2 = 0;            // ExitAngles(e1), (e2)
    double v1 = 0, v2 = 0;                            // ImpactSpeed1, 2
    double d1 = 0, d2 = 0;                            // DepartureSpeeds(e1), (e2)
    double w1 = 0, w2 = 0;                            // SolverExitWeights(1), (2): pre-impact terms
    double we1 = 0, we2 = 0;                          // SolverExitWeights(e1), (e2): post-impact terms
    bool inlineEbs = false;                           // "Inline Collision (EBS)" ticked
    bool hasKnownV2 = false;                          // "V2 Speed (Known)" holds text
    int diagramExitVehicle = 2;
    // For the restitution along the PDOF:
    double pdofAngle1 = 0;                      // PdofAngle1 as ImpulseAndPdof left it
    double offset = 0;                          // OffsetAngle
    double postImpact1 = 0, postImpact2 = 0;    // PostImpactSpeeds(1), (2)
    double exitAngleOf1 = 0, exitAngleOf2 = 0;  // ExitAngles(1), (2)
    double gravity = 32.2;
};
// The steps run in the order of the fields; the first one that cannot be formed
// ends the run (`failed`), and what it and the later steps would give is not set.
// The window shows the panel values only when `panelShown` (a failure before them,
// a zero weight sum, leaves the panel as it was).
struct EnergyResult {
    double approachAngleDifference = 0;  // degrees, not folded
    double exitAngleDifference = 0;
    bool exitOutsideApproachSector = false;
    double closingSpeed = 0;     // Vc
    double separationSpeed = 0;  // Vs
    double momentumBefore = 0;   // Pb, lb*ft/s
    double momentumAfter = 0;    // Pa
    double energyBefore = 0;     // Eb, ft*lbf
    double energyAfter = 0;      // Ea
    double energyLost = 0;       // El = Eb - Ea
    double largestLoss = 0;      // Em, the loss of a fully plastic impact
    bool panelShown = false;     // the values above were all formed
    // Inline EBS without a known V2: both restitution figures show "N/A".
    bool restitutionNotApplicable = false;
    // Vs / Vc, untruncated; none when not applicable or Vc is 0.
    std::optional<double> restitutionBySpeeds;
    // Restitution along the line of the PDOF, cut to 4 decimals; none when not
    // reached (more than one fragment a unit in use, not applicable) or not formed.
    std::optional<double> restitutionAlongPdof;
    bool failed = false;  // a step could not be formed and ended the run
};
EnergyResult EnergyAndRestitution(const EnergyInput& in);

}  // namespace molvane::momentum
