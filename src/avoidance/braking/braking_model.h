#pragma once
// The braking-manoeuvre computation: a vehicle (vehicle 1) reacts for tr and then
// brakes at the scene's drag factor towards the point where a crossing vehicle
// (vehicle 2) is struck. Three cases:
//  - impact by time and by distance: braking from the actual speed over the impact
//    distance, and the speed at impact (none when the vehicle stops short);
//  - brake to stop: the highest speed from which it stops at the impact point;
//  - brake to clear: the highest speed from which it reaches the impact point only
//    when vehicle 2 has travelled the clear distance.
// Pure: the typed case and settings in, named results out. A result that cannot be
// formed (a drag factor of 0 or below, no impact, a zero divisor, a value out of
// range) is blank, never a number left from an earlier run.

#include <QtCore/QString>
#include <vector>

#include "avoidance/common/avoidance_notes.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::bta {

// The window's inputs Label(1..9), top to bottom.
enum BrakingInput {
    MuInput = 1,
    GradeTestInput = 2,
    GradeSceneInput = 3,
    BrakingPercentInput = 4,
    Speed1Input = 5,
    ImpactDistanceInput = 6,
    ReactionTimeInput = 7,
    Speed2Input = 8,
    ClearDistanceInput = 9,
    LastInput = 9,
};

// What the user types, in internal units (g, ft/s, ft, s); a blank input reads as 0.
struct BrakingCase {
    Quantity mu, gradeTest, gradeScene, brakingPercent;
    Quantity speed1, impactDistance, reactionTime;
    Quantity speed2, clearDistance;
};

struct BrakingResult {
    SolveStatus status = SolveStatus::Solved;  // the window shows whatever could be formed

    // The output column: the inputs as typed (a blank one blank), the level and drag
    // factors once anything is typed (a blank read as 0) and vehicle 2's clear time
    // (blank while vehicle 2 cannot clear).
    Quantity mu, gradeTest, gradeScene, brakingPercent, speed1, impactDistance, typedReactionTime, speed2;
    Quantity clearDistance, levelFactor, dragFactor, clearTime;
    // The reaction time the panels compute with: a blank one is none, 0 s.
    Quantity reactionTime;

    // Braking from V1 towards the impact point; the impact rows stay blank when the
    // vehicle stops short.
    Quantity stopTime, stopDistance, reactionDistance;
    Quantity impactTime, impactBrakingDistance, impactTotalTime, stopTotalTime;
    Quantity impactTotalDistance, stopTotalDistance, impactSpeedByTime, impactSpeedByDistance;

    // Brake to stop before impact: the highest speed, its braking time and distance.
    Quantity stopSpeed, stopBrakingTime, stopBrakingDistance, stopReactionDistance;
    Quantity stopSpeedTotalTime, stopSpeedTotalDistance;

    // Brake to clear: the highest speed, the speed at clear, the braking time until
    // vehicle 2 clears, the stop from the clear speed.
    Quantity clearSpeed, clearEndSpeed, clearBrakingTime, clearTotalTime;
    Quantity clearStopTime, clearStopTotalTime, clearStopDistance, clearStopTotalDistance;
    Quantity clearReactionDistance, clearBrakingDistance, clearTotalDistance;

    bool impact = false;        // vehicle 1 reaches the impact point braking from V1
    bool resultsShown = false;  // the four result panels
    bool clearShown = false;    // the brake-to-clear panel among them
    // Why an input's value keeps results from being formed.
    std::vector<FieldNote> notes;
};

using avoidance::NoBrakingOnThisGrade;
// Why the impact rows are empty: braking from V1, vehicle 1 stops before the impact point.
QString StopsShortOfImpact();

BrakingResult SolveBraking(const BrakingCase& c, const Settings& s);

}  // namespace molvane::bta
