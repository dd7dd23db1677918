#pragma once
// The braking-manoeuvre computation: a vehicle (vehicle 1) reacts for tr and then
// brakes at the scene's drag factor towards the point where a crossing vehicle
// (vehicle 2) is struck. Three cases:
//  - impact by time and by distance: braking from the actual speed over the impact
//    distance, and the speed at impact (none when the vehicle stops short);
//  - brake to stop: the highest speed from which it stops at the impact point;
//  - brake to clear: the highest speed from which it reaches the impact point only
//    when vehicle 2 has travelled the clear distance.
// Pure: inputs and settings in, every text the window shows out. A result that
// cannot be formed (a drag factor of 0 or below, no impact, a zero divisor, a value
// out of range) is an empty text, never a number left from an earlier run.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"

namespace molvane::bta {

// InputValues: element 0 the format marker read from a case file; 1..9 the inputs in
// internal units (0 for a blank input); 10 f (Level) and 11 f (Drag), set by the
// computation; 12, 13 not used.
enum BrakingIndex {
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
    LevelFactorValue = 10,
    DragFactorValue = 11,
};
using BrakingValues = std::array<double, 14>;

// Every text of the window the computation writes, by the window's control indices.
struct BrakingDisplay {
    std::array<QString, 16> Dataout;       // the output column, 0..15
    std::array<QString, 19> Labela;        // Time panel 0..6, stop panel 7..18
    std::array<QString, 21> Labelb;        // Distance panel 0..6, clear panel 7..20
    std::array<QString, 18> Label2;        // the diagram's numbers
    QString timeCaption, distanceCaption;  // "Time @ ...", "Distance @ ..."
    // Why an input's value keeps results from being formed, by input index (1..9);
    // empty where the input is usable. The window shows it as that input's hint.
    std::array<QString, LastInput + 1> inputNotes;
    bool resultsShown = false;  // the four result panels
    bool clearShown = false;    // the brake-to-clear panel among them
};

struct BrakingSolution {
    BrakingValues values{};   // the inputs with f (Level) and f (Drag)
    double ClearTime = 0;     // s; 0 also when it cannot be formed (vehicle 2 not moving)
    double StopDistance = 0;  // ft (0 when it cannot be formed)
    double StopTime = 0;      // s
    bool impact = false;      // vehicle 1 reaches the impact point braking from V1
    BrakingDisplay display;
};

BrakingSolution ComputeBrakingManeuver(const BrakingValues& inputs, const Settings& s);

}  // namespace molvane::bta
