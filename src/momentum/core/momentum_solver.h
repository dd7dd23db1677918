#pragma once
// The momentum solver shared by every momentum window: pure functions on plain input
// structs, each returning its numbers with a status. No widgets and no program
// context: the caller converts typed values into internal units first and shows
// what comes back.
//
// Internal units: speeds ft/s, weights lb, energies ft*lbf, angles degrees, drag
// factors in g. Angles are in the window's internal frame, in which unit 1 comes
// from 180 degrees (travels along 0, the +x axis) and unit 2 comes from its approach
// angle A2 (travels along A2 - 180). Departure angles give the direction in which an
// exit vehicle travels.
//
// Exit vehicles are numbered 1 to 8: fragment i of unit 1 is exit vehicle 2i - 1,
// fragment i of unit 2 is exit vehicle 2i. Arrays indexed by exit vehicle have 9
// elements and leave element 0 unused.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/quantity.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::momentum {

inline constexpr int MaxExitVehicles = 8;
inline constexpr int MaxFragments = 4;
// Indexed 1..8 by exit vehicle; element 0 unused.
template <typename T>
using PerExitVehicle = std::array<T, MaxExitVehicles + 1>;
// Indexed 1..2 by unit; element 0 unused.
template <typename T>
using PerUnit = std::array<T, 3>;

// The exit vehicle of fragment `fragment` (1..4) of `unit` (1 or 2).
constexpr int ExitVehicleOf(int unit, int fragment) { return unit == 1 ? 2 * fragment - 1 : 2 * fragment; }
// The unit (1 or 2) an exit vehicle belongs to.
constexpr int UnitOfExitVehicle(int k) { return k % 2 == 1 ? 1 : 2; }
// The fragment number (1..4) of an exit vehicle.
constexpr int FragmentOfExitVehicle(int k) { return (k + 1) / 2; }

// The outcome of a momentum computation.
enum class MomentumStatus {
    Solved,
    Incomplete,  // an approach angle, departure angle or weight is missing: nothing shown
    NotSolved,   // the case cannot be solved (unit 1 has no weight, a weight or sum is 0,
                 // a result is not a finite number): outputs are marked "not solved"
    NoCrossing,  // the barrier-speed search found no crossing within its bound
};

// ---- Departure data of one exit vehicle ---------------------------------------------------

// The current inputs of one exit vehicle. An angle or weight counts as given only
// when its text is not empty (the `has...` flags); a typed departure speed counts
// when it is above 0.
struct ExitVehicleInput {
    bool hasAngle = false;   // the departure angle text is not empty
    double angle = 0;        // departure angle, internal frame
    bool hasWeight = false;  // the weight text is not empty
    double weight = 0;       // lb
    double speed = 0;        // typed departure speed "Speed (D)", ft/s; none when not above 0
    double mu = 0;           // drag factor measured on the test grade, g
    double gradeTest = 0;    // rise over run
    double gradeScene = 0;   // rise over run
    double braking = 0;      // percent of full braking
    double distance = 0;     // slide distance, ft
};

enum class ExitCheck {
    Ok,            // the departure speed is the typed speed or the slide speed
    CheckWeights,  // weight not above 0
    CheckAngles,   // weight given but the departure or the unit's approach angle is blank
    ErrorInFrag,   // a typed speed together with drag data: the departure speed is 0
    Failed,        // the slide speed cannot be formed (negative scene drag factor)
};

struct ExitVehicleCheck {
    ExitCheck status = ExitCheck::Ok;
    double levelDragFactor = 0;  // mu brought from the test grade to level ground
    double sceneDragFactor = 0;  // on the scene grade with the braking percentage
    // The departure speed the solve uses, ft/s. 0 when the check fails: a solve
    // takes nothing from an exit vehicle whose data are incomplete.
    double departureSpeed = 0;
    // "Check Weights", "Check Angles", "Error in Frag 2" (the fragment number as
    // number text) or empty.
    QString message;
    bool ok() const { return status == ExitCheck::Ok; }
};

// The drag factors, the departure speed and the unit's message for one exit
// vehicle: the typed speed, or sqrt(2 g d f) from the slide distance at the scene
// drag factor (0 without a distance). `hasApproachAngle` is whether the unit's
// approach-angle text is not empty; `fragment` goes into "Error in Frag n".
ExitVehicleCheck CheckExitVehicleInputs(const ExitVehicleInput& in, bool hasApproachAngle, int fragment,
                                        double gravity);

// ---- Plane solution -------------------------------------------------------------------

// |sin A2| below this counts as 0 (parallel approaches): the sine is then taken as 1.
inline constexpr double ParallelSineLimit = 1e-9;

struct PlaneSolution {
    MomentumStatus status = MomentumStatus::NotSolved;
    double v1 = 0;  // ImpactSpeed1, ft/s
    double v2 = 0;  // ImpactSpeed2, ft/s
    bool solved() const { return status == MomentumStatus::Solved; }
};

// The two momentum equations in the plane, with unit 2 travelling along A2 - 180:
//   W1 V1 + W2 V2 cos(A2 - 180) = Px,   W2 V2 sin(A2 - 180) = Py.
// V2 = -Py / (W2 sin A2) (a sine below ParallelSineLimit taken as 1), or the known
// V2 when given; then V1 = (W2 V2 cos A2 + Px) / W1. NotSolved when W1 is 0, when
// W2 is 0 without a known V2, or when a result is not finite.
PlaneSolution SolvePlane(double px, double py, double w1, double w2, double a2, std::optional<double> knownV2);

// One fragment a unit: the departure momenta from the exit speeds, weights and
// angles, then SolvePlane. The row solver of the iteration tables and of the
// uncertainty analysis.
struct PlaneInputs {
    double w1 = 0, w2 = 0;  // weights of units 1 and 2 (and of their exit vehicles)
    double v3 = 0, v4 = 0;  // departure speeds of exit vehicles 1 and 2
    double a3 = 0, a4 = 0;  // departure angles
    double a2 = 0;          // approach angle of unit 2, internal frame
    std::optional<double> knownV2;
};
struct PlaneMomenta {
    double px = 0, py = 0;
    PlaneSolution solution;
};
PlaneMomenta SolvePlaneTwoUnits(const PlaneInputs& in);

// ---- Inline collisions ----------------------------------------------------------------

// The search for V1 and V2 from momentum and energy with equivalent barrier speeds
// EB1, EB2: stepping V1 from 50 ft/s by 25, halving the step at every change of
// direction, until the energy and momentum values of V2 agree within 1e-5 or the
// step falls below 5e-6. Bounded to EbsMaxPasses passes.
inline constexpr int EbsMaxPasses = 9999;
struct EbsResult {
    MomentumStatus status = MomentumStatus::NoCrossing;
    double v1 = 0, v2 = 0;  // V1 of the last pass and V2 by energy from it
    int passes = 0;
    bool solved() const { return status == MomentumStatus::Solved; }
};
// v3, v4: departure speeds; wa, wb: weights of exit vehicles 1 and 2.
EbsResult EbsSearch(double v3, double v4, double wa, double wb, double eb1, double eb2);

// The common post-impact velocity (V3 W1 + V4 W2) / (W1 + W2), shown as V1 (minimum)
// and V2 (maximum). None when the weights sum to 0.
std::optional<double> CommonVelocity(double v3, double w1, double v4, double w2);

// The closing speed of a collinear impact from the delta-V of vehicle 1, both weights
// and the coefficient of restitution: DV1 (W1 + W2) / (W2 (1 + e)). None when W2 or
// 1 + e is 0, or the result is not finite.
std::optional<double> CollinearClosingSpeed(double deltaV1, double w1, double w2, double restitution);

// The inline collision from the common post-impact velocity V' and either DeltaV1 or
// the damage energy.
struct InlineAcceptInput {
    double commonSpeed = 0;         // V', ft/s
    std::optional<double> deltaV1;  // ft/s, given when typed and not 0
    std::optional<double> energy;   // ft*lbf, given when typed and not 0 (used without DeltaV1)
    double w1 = 0, w2 = 0;          // UnitWeight1, UnitWeight2 of the last solve
    double restitution = 0;         // e (RestitutionBySpeeds of the last solve)
    double gravity = 32.2;
};
enum class InlineAcceptStatus {
    Solved,
    NoCommonSpeed,  // V' not above 0: nothing happens, the panel stays open
    LeaveInline,    // neither DeltaV1 nor energy: the inline option is left
    NotSolved,      // a weight (or their sum, or 1 + e) is 0, or a result is not finite
};
struct InlineAcceptResult {
    InlineAcceptStatus status = InlineAcceptStatus::NotSolved;
    bool byDeltaV = false;    // true: from DeltaV1; false: from the energy
    double impactSpeed1 = 0;  // V1
    double impactSpeed2 = 0;  // |V2|, as stored
    double signedSpeed2 = 0;  // V2 before it is made positive
    double closingSpeed = 0;  // InlineClosingSpeed
    double deltaV2 = 0;       // InlineDeltaV2 (DeltaV1 case only)
    // The collinear angles the window enters: A1 is 0; A2, A3, A4 are 0 or 180.
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    bool solved() const { return status == InlineAcceptStatus::Solved; }
};
InlineAcceptResult InlineAccept(const InlineAcceptInput& in);

// ---- Delta-V triangle ---------------------------------------------------------------------

// Departure speeds of exit vehicles 1 and 2 from a measured delta-V of unit 1 with
// its PDOF and slip angle, the two weights and three angles in the user's
// convention (a2 approach of unit 2, a3 and a4 departures). A speed whose angle test
// fails (a3 not above 0; the triangle angle A not above 0) has no value and the
// caller keeps its previous one.
//
// The crush analysis solves the same triangle from its total delta-V along the PDOF
// (`alongPdof`: no division by the cosine of slip and PDOF) and takes every angle that
// is not 0 (`TriangleAngleTest::NonZero`); it also reads the impact speeds.
enum class TriangleAngleTest {
    Positive,  // a3 above 0 for speeds 1 and 3, A above 0 for speeds 2 and 4
    NonZero,   // a3 not 0, A not 0
};
struct DeltaVTriangleInput {
    double deltaV = 0;      // ft/s
    double pdof = 0;        // degrees, as typed
    double slipAngle = 0;   // degrees, as typed (only its magnitude counts)
    double w1 = 0, w2 = 0;  // ExitWeights(1), ExitWeights(2)
    double a2 = 0, a3 = 0, a4 = 0;
    bool alongPdof = false;  // deltaV is already the delta-V of unit 1 along its PDOF
    TriangleAngleTest angleTest = TriangleAngleTest::Positive;
};
struct DeltaVTriangleResult {
    MomentumStatus status = MomentumStatus::NotSolved;  // NotSolved: w2 is 0 or a value not finite
    double dv1 = 0, dv2 = 0;                            // the delta-V of each unit along the triangle
    std::optional<double> speed3, speed4;               // ProposedSpeed3, ProposedSpeed4
    // Impact speeds of units 1 and 2 from the same triangle, under the tests of
    // speed 3 and speed 4: dv1 sin(180 - (a3 + PDOF)) / sin a3, dv2 sin B / sin A.
    std::optional<double> speed1, speed2;
    bool solved() const { return status == MomentumStatus::Solved; }
};
DeltaVTriangleResult DeltaVTriangle(const DeltaVTriangleInput& in);
// The triangle of a delta-V entry as typed, as linear momentum and the digital momentum
// diagram propose departure speeds from it: without the measured delta-V or PDOF1 there
// is nothing to propose (NotSolved), while a slip angle left blank is one of 0 (the
// vehicle travelled along its axis). `rest` gives the weights, the angles and the tests.
// The PDOF window's delta-V panel does not come here: it reads each of the three left
// blank as 0 and solves DeltaVTriangle itself.
struct DeltaVEntryTyped {
    Quantity deltaV, pdof, slip;
    bool complete() const { return deltaV.given() && pdof.given(); }
};
DeltaVTriangleResult DeltaVEntryTriangle(const DeltaVEntryTyped& typed, DeltaVTriangleInput rest);

// The three angles of the delta-V mode from the stored internal angles: A2 turned
// back into the user's approach convention, A3 and A4 into the departure
// convention, each cut to the display precision as its degrees text shows it.
struct DeltaVModeAngles {
    double a2 = 0, a3 = 0, a4 = 0;
};
DeltaVModeAngles DeltaVAnglesFromInternal(double approachAngle2, double exitAngle1, double exitAngle2, double offset,
                                          const Settings& s);

// ---- The whole case ----------------------------------------------------------------------

enum class MomentumCaseKind {
    Plane,           // V2 from the y-momentum, V1 from the x-momentum
    PlaneKnownV2,    // the known V2 overrides
    EbsIteration,    // inline, both barrier speeds: the search
    CommonVelocity,  // inline without both barrier speeds: V' as minimum and maximum
    InlineVPrime,    // inline with V': nothing is solved, the inline Accept's speeds stand
};

// What one solve of a two-unit case reads. The window fills it from its stored
// inputs (internal units and frame) on every solve.
struct MomentumCase {
    PerExitVehicle<ExitVehicleInput> exits{};
    double approachAngle2 = 0;                    // ApproachAngles(2), internal frame
    PerUnit<bool> hasApproachAngle{};             // the approach-angle text of each unit is not empty
    PerUnit<int> selectedFragment{0, 1, 1};       // SelectedFragment(1), (2): 1..4
    bool inlineEbs = false;                       // "Inline Collision (EBS)" ticked
    bool inlineVPrime = false;                    // "Inline Collision (V' && Ed or Dv1)" ticked
    std::optional<double> knownV2;                // "V2 Speed (Known)" holds text: its value in ft/s
    double barrierSpeed1 = 0, barrierSpeed2 = 0;  // EBSpeed 1, 2 in ft/s (used when both above 0)
    double gravity = 32.2;
};

// Everything one solve produces. Working values come from the current inputs only:
// an exit vehicle without an angle, weight or departure speed adds nothing to the
// sums, whatever an earlier solve found (with EBS the angles are not needed, so a
// blank angle there still lets the speed count, while the unit's message asks for
// it).
struct MomentumSolution {
    MomentumStatus status = MomentumStatus::Incomplete;
    MomentumCaseKind kind = MomentumCaseKind::Plane;
    // Per exit vehicle. Angles and weights for 1..8 from their inputs; drag factors,
    // departure and post-impact speeds for 1..DiagramExitVehicle (0 elsewhere).
    PerExitVehicle<double> levelDragFactors{};
    PerExitVehicle<double> sceneDragFactors{};
    PerExitVehicle<double> departureSpeeds{};   // DepartureSpeeds
    PerExitVehicle<double> solverExitAngles{};  // 0 in the inline EBS mode
    PerExitVehicle<double> solverExitWeights{};
    PerExitVehicle<double> postImpactSpeeds{};
    PerUnit<QString> unitMessages;                     // Label00(1), Label00(2): the last checked fragment's
    int exitVehicleIndex1 = 1, exitVehicleIndex2 = 2;  // the selected exit vehicles e1, e2
    int diagramExitVehicle = 2;
    double unitWeight1 = 0, unitWeight2 = 0;
    double px = 0, py = 0;                      // post-impact momentum sums, lb*ft/s
    double impactSpeed1 = 0, impactSpeed2 = 0;  // V1, V2 (0 when not solved)
    double solverApproachAngle2 = 0;
    int ebsPasses = 0;        // passes of the barrier-speed search
    bool showMinMax = false;  // "(Minimum)"/"(Maximum)" beside the speeds
    bool solved() const { return status == MomentumStatus::Solved; }
};

// The departure data, their completeness and the solution by mode. In the inline V'
// mode only the departure data and their messages are found (kind InlineVPrime):
// the speeds are those of the last inline Accept.
MomentumSolution SolveMomentumCase(const MomentumCase& c);

// Each unit's weight as the case gives it: its exit vehicles' weights up to its
// selected fragment (a weight not entered counts 0).
struct UnitWeights {
    double unit1 = 0, unit2 = 0;
};
UnitWeights UnitWeightsOf(const MomentumCase& c);

}  // namespace molvane::momentum
