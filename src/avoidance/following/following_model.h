#pragma once
// The following manoeuvre: a vehicle V1 follows a vehicle V2, reacts for the
// reaction time, then brakes at its maximum deceleration until its speed matches
// V2's. The solver finds the stop distance, the turn and lane-change geometry that
// would avoid V2 instead, the largest lateral offsets within the stop distance, the
// critical turnaway speeds and the speed match with its distances, speeds and times.
// No widgets: the window hands in its inputs and shows the texts that come back.
//
// Internal units: ft, ft/s, s, factors of g.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"
#include "core/solver_support.h"

namespace molvane::caf {

// The inputs by index, as the window's input labels.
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
// Indices 0 to 13; 12 and 13 belong to no input and stay 0.
using FollowingValues = std::array<double, 14>;

// What a solving run keeps for the tables, the graph and the hand-overs.
struct FollowingResults {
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

// The texts a run shows; empty where the run did not reach.
struct FollowingDisplay {
    std::array<QString, 23> Dataout;  // 1..22
    std::array<bool, 23> DataoutDarkRed{};
    std::array<QString, 41> Labela;  // 0..40
    std::array<bool, 41> LabelaDarkRed{};
    QString Labelsnr0, Labelsnr0Tip, Labelsnr11, Labelsnr12, Labelsnr12Tip;
    QString Labelsnr2, Labelsar2;  // the critical-turnaway heads
    QString TurnFrameCaption, LaneChangeFrameCaption, StopFrameCaption;
    bool showError = false;        // the "Error" panel
    bool commandsEnabled = false;  // "Animation" and "Tables"
};

struct FollowingSolution {
    FollowingValues values{};  // the inputs as the solver read them (factors 9, 11 made positive)
    FollowingResults results;  // values a failed run did not reach are 0
    FollowingDisplay display;
    // The critical turnaway searches met their tolerance (turn, lane change).
    bool turnawayFound = false, laneTurnawayFound = false;
    double TurnawaySpeed = 0, LaneTurnawaySpeed = 0;
    bool solved() const { return !display.showError; }
};

// The bound on the passes of each search of the solver.
inline constexpr int SearchPasses = 100;

// The whole run on the inputs in internal units (blank inputs 0).
FollowingSolution SolveFollowing(const FollowingValues& inputs, const Settings& s);

// The captions the error panel shows.
QString NoSolutionText();

}  // namespace molvane::caf
