#pragma once
// The following manoeuvre: a vehicle V1 follows a vehicle V2, reacts for the
// reaction time, then brakes at its maximum deceleration until its speed matches
// V2's. The solver finds the stop distance, the turn and lane-change geometry that
// would avoid V2 instead, the largest lateral offsets within the stop distance, the
// critical turnaway speeds and the speed match with its distances, speeds and times.
// Pure: the typed case and settings in, named results out.
//
// Internal units: ft, ft/s, s, factors of g.

#include <QtCore/QString>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::caf {

// The window's inputs Label(0..11).
enum Input : int {
    TimeIntervalInput = 0,
    V1SpeedInput = 1,
    V2SpeedInput = 2,
    RsavtInput = 3,
    V2DimensionInput = 4,
    MinLateralInput = 5,
    ReactionTimeInput = 6,
    SafeDistanceInput = 7,
    V1AccelInput = 8,
    V1LateralInput = 9,
    V2AccelInput = 10,
    V1MaxDecelInput = 11,
};
inline constexpr int LastInput = 11;

// What the user types, in internal units; a blank input reads as 0.
struct FollowingCase {
    Quantity timeInterval;  // the tables' interval, s
    Quantity speed1, speed2;
    Quantity rsavt;       // the visual threshold, rad/s
    Quantity dimension2;  // V2's height or width
    Quantity minLateral, reactionTime, safeDistance;
    Quantity accel1, lateral1, accel2, maxDecel1;  // factors of g
};

// The lateral factor and the maximum deceleration are kept by their size: a factor
// typed negative is kept positive (the window applies it before each solve).
void KeepFactorSizes(FollowingCase& c);

// What a solving run keeps for the tables, the graph and the hand-overs; values a
// failed run did not reach are 0.
struct FollowingMotion {
    double ReactionTime = 0, SafeDistance = 0, V1Accel = 0, V2Accel = 0, V1MaxDecel = 0, V2Speed = 0;
    double V1BrakeSpeed = 0;       // V1 when the maximum deceleration begins
    double V1BrakeStartSpeed = 0;  // the same, read by the tables and the hand-over
    double V1BrakeSpeedShown = 0;  // V1BrakeSpeed cut to the shown decimals
    double V2BrakeStartSpeed = 0;  // V2 at that moment, cut to the shown decimals
    double ClosureSpeed = 0;
    double SpeedMatchTime = 0, EventTime = 0;
    double V1FinalSpeed = 0, V2FinalSpeed = 0;
    double V1SpeedMatchDistance = 0, V2SpeedMatchDistance = 0, V1MaxDecelDistance = 0, EventMaxDistance = 0;
    double V1StopDistance = 0, V1StopTime = 0;
    double TurnDistX = 0, TurnHypotenuse = 0, ArcRadius = 0, TurnArcLength = 0, TurnArcTime = 0;
    double LaneChangeDistX = 0, LaneChangeHypotenuse = 0, LaneChangeArcLength = 0, LaneChangeArcTime = 0;
    double MaxDecelRadius = 0;
};

// A steering panel ("Turn", "Lane Cng"): the combined arcs, then the critical
// turnaway (blank when its search did not meet its tolerance).
struct SteeringRows {
    Quantity distanceX, hypotenuse, angle, radius, distance, time;
    Quantity turnawayDistance, turnawayTime, turnawaySpeed;
};

struct FollowingResult {
    // The window shows whatever the run formed and leaves the rest blank.
    SolveStatus status = SolveStatus::Solved;

    // The output column (formed before anything can fail, but the final speeds and
    // the closure at the maximum deceleration, which come with the speed match: blank
    // where the speeds cannot match); the echo of a blank input is blank.
    Quantity speed1, speed2, closure, speed1Final, speed2Final, closureAtMaxDecel;
    Quantity reactionTime, safeDistance, accel1, lateral1, accel2, maxDecel1;
    // The speed-match panels: the match's distances and times are blank where the
    // speeds cannot match; the stop and the speeds as the braking begins stay.
    Quantity distance1AtMatch, distance2AtMatch, eventTime, stopDistance, stopTime, maxDecel;
    Quantity maxDecelDistance, maxDecelTime, speed1AtMaxDecel, speed2AtMaxDecel, eventMaxDistance, eventMaxTime;
    // "From Stop Distance (Dss)": formed only when the vehicle can steer (a lateral
    // factor and distance).
    Quantity maxLateralTurn, maxLateralLaneChange;
    SteeringRows turn, laneChange;

    // The panels' titles and heads; an empty one was not reached (the window keeps
    // what it showed).
    QString turnTitle, laneChangeTitle, stopTitle, turnawayHead;
    bool matchHeads = false;         // the speed-match heads were reached
    bool safeDistanceHeads = false;  // ... for a safe distance ("V1 Dist@SpdM:")

    bool noSolution = true;  // the "Error" panel; "Animation" and "Tables" need false
    // Nothing is typed into the inputs the run reads: the empty form says nothing, so
    // it shows no "Error" panel and no reason either.
    bool nothingTyped = false;
    FollowingMotion motion;
    // The critical turnaway searches met their tolerance (turn, lane change).
    bool turnawayFound = false, laneTurnawayFound = false;
    double TurnawaySpeed = 0, LaneTurnawaySpeed = 0;
    // Why an input's value forms nothing.
    std::vector<FieldNote> notes;
    bool solved() const { return !noSolution; }
};

// The bound on the passes of each search of the solver.
inline constexpr int SearchPasses = 100;

FollowingResult SolveFollowing(const FollowingCase& c, const Settings& s);

// The text the error panel shows.
QString NoSolutionText();
// Why the speeds cannot match, said at the value that makes it so: V1 slowed below 0
// before its braking, V2 faster than V1 as V1 brakes, V2's speed below 0 before the match.
QString SlowsV1BelowZero();
QString V2FasterThanV1();
QString SlowsV2BelowZero();

}  // namespace molvane::caf
