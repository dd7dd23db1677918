#pragma once
// Braking against steering away: a driver at speed V either brakes to a stop or
// moves the lateral distance L sideways along one arc (the turn) or two arcs (the
// lane change) at the lateral acceleration Afy. Instead of the speed the user may
// give the distance X ahead at which L must be cleared; the speed is then the one a
// circular arc through that point allows at Afy.
//
// A pure function of the inputs: the window formats what comes back. A value that
// cannot be formed (a division by zero, the root of a negative number, an arc that
// does not reach across its chord) is empty, and nothing else takes its place.
//
// Internal units: ft, ft/s, s, factors of g, grades as rise over run, percent.

#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::cam {

// The inputs by index, as the window's input labels.
enum Input : int {
    DistanceXInput = 0,
    MuInput = 1,
    TestGradeInput = 2,
    SceneGradeInput = 3,
    SpeedInput = 4,
    ReactionTimeInput = 5,
    LateralAccelInput = 6,
    LateralDistanceInput = 7,
    BrakingInTurnInput = 8,
};
inline constexpr int InputCount = 9;
// The inputs as the computation reads them, internal units; blank inputs are 0.
struct TurningInputs {
    double distanceX = 0, mu = 0, testGrade = 0, sceneGrade = 0, speed = 0, reactionTime = 0, lateralAccel = 0,
           lateralDistance = 0, brakingInTurn = 0;
};
// The fields by the window's input index.
inline constexpr double TurningInputs::*InputFields[InputCount] = {
    &TurningInputs::distanceX,    &TurningInputs::mu,
    &TurningInputs::testGrade,    &TurningInputs::sceneGrade,
    &TurningInputs::speed,        &TurningInputs::reactionTime,
    &TurningInputs::lateralAccel, &TurningInputs::lateralDistance,
    &TurningInputs::brakingInTurn};

// One arc manoeuvre at the lateral acceleration: empty when its arc cannot be formed.
struct ArcManeuver {
    double angle = 0;            // degrees
    double arcLength = 0;        // ft
    std::optional<double> time;  // s; empty at a speed of 0
};

// The speed at which steering and braking need the same distance.
struct CriticalTurnaway {
    double speed = 0;                // ft/s
    std::optional<double> distance;  // the stopping distance at that speed
    std::optional<double> time;      // the stopping time at that speed
    bool found = false;              // the search met its tolerance (not its bound)
};

// Steering with part of the braking kept up (reaction distance and time included).
struct BrakedManeuver {
    double distance = 0, time = 0, endSpeed = 0;
};

struct TurningResults {
    // The speed used: typed, or from the arc through Distance (X); empty when the
    // arc cannot be formed.
    std::optional<double> speed;
    std::optional<double> arcRadius;  // only when Distance (X) is given
    double levelFactor = 0;           // f (Level): Mu measured on the test grade
    double dragFactor = 0;            // f (Drag): full braking on the scene grade
    double turnBrakeFactor = 0;       // braking-in-turn share on the scene grade
    double reactionDistance = 0;      // V Tr

    // Mu and the lateral distance are both given: the rest below was computed.
    bool gatePassed = false;
    // At f (Drag) and at Afy; empty when the factor is 0 or below (no stop).
    std::optional<double> stopDistance, stopTime;
    std::optional<double> lateralStopDistance, lateralStopTime;
    // Signed forward runs at the path radius V^2 / (g Afy): negative when the radius
    // is below L (turn) or L/2 (lane change).
    std::optional<double> turnDistanceX, laneChangeDistanceX;
    std::optional<double> turnHypotenuse, laneChangeHypotenuse, turnRadius;
    std::optional<ArcManeuver> turn, laneChange;

    // L > 0 and Afy > 0: the result panels exist.
    bool maneuverResultsValid = false;
    std::optional<CriticalTurnaway> criticalTurn, criticalLaneChange;
    // Largest lateral reach within the stop distance; empty when the stop distance
    // is beyond the turn radius (turn) or twice it (lane change).
    std::optional<double> maxLateralTurn, maxLateralLaneChange;

    // Braking in turn above 0 %.
    bool brakingInTurn = false;
    std::optional<BrakedManeuver> brakedTurn, brakedLaneChange;
    // Lateral factor plus the braking share of Mu exceed Mu: the window warns once
    // when this begins, after the computation.
    bool frictionExceeded = false;
};

// The bound on the passes of each critical-turnaway search; an interval that
// collapses without meeting the tolerance ends after about 55.
inline constexpr int TurnawaySearchPasses = 200;

// The value, or empty when it is not a finite number.
std::optional<double> FiniteValue(double v);

// The radius of the arc that leaves tangentially and passes L to the side at X
// ahead, (X^2 + L^2) / (2 L), and the speed it allows at Afy; empty when either
// cannot be formed.
std::optional<double> ArcRadiusFromDistance(double X, double L);
std::optional<double> SpeedFromArc(double arcRadius, double Afy, double g);

// The whole computation. Distance (X) non-zero takes the place of the speed.
TurningResults ComputeBrakingVersusSteering(const TurningInputs& in, double g);

// What the user types, in internal units (a blank input reads as 0), and the
// finite-difference menu: the Minimum and Maximum of the four varied quantities
// (acceleration, speed, Distance (X), lateral distance) and the range percent.
struct TurningCase {
    Quantity distanceX, mu, testGrade, sceneGrade, speed, reactionTime, lateralAccel, lateralDistance, brakingInTurn;
    std::array<Quantity, 8> limits{};
    Quantity rangePercent;
};
// The case's inputs by index, as the computation and the pure parts read them.
TurningInputs InputsOf(const TurningCase& c);

// What the window shows of a computation, row by row: blank where a value cannot be
// formed, and everything blank until Mu and the lateral distance are given (the
// panels until the lateral distance and acceleration are above 0, the braked rows
// without braking in the turn). The forward runs include the reaction distance.
struct ArcRows {
    Quantity distanceX, hypotenuse, angle, radius, arcLength, time, criticalDistance, criticalTime, criticalSpeed;
};
struct BrakedRows {
    Quantity distance, time, endSpeed;
};
struct TurningOutputs {
    Quantity mu, testGrade, levelFactor, sceneGrade, brakingInTurn, dragFactor;
    Quantity reactionDistance, stopDistance, totalDistance, reactionTime, stopTime, totalTime;
    Quantity speed, lateralAccel, lateralDistance;
    ArcRows turn, laneChange;
    Quantity maxLateralTurn, maxLateralLaneChange;
    BrakedRows brakedTurn, brakedLaneChange;
};

struct TurningResult {
    // The window shows whatever the inputs form.
    SolveStatus status = SolveStatus::Solved;
    // The inputs the computation read, the speed it used in place of a typed one.
    TurningInputs inputs{};
    bool distanceXGiven = false;
    TurningResults computed;
    TurningOutputs shown;
    // Why an input's value forms nothing.
    std::vector<FieldNote> notes;
};
TurningResult SolveTurning(const TurningCase& c, const Settings& s);
// Why steering rows are empty: an arc that cannot be formed at the path radius, or
// braking in the turn that stops the vehicle first.
QString NoTurnArc();
QString NoLaneChangeArc();
QString NoArcs();
QString StopsBeforeTheManeuverEnds();

}  // namespace molvane::cam
