#pragma once
// The pass and lane-change computation: vehicle V1 pulls out behind V2 (a first lane
// change over the lane-centre distance D), passes it in the other lane until it is
// ahead by both vehicles' lengths and the two separations, and, when a second
// lateral factor is given, changes back. Each lane change follows combined circular
// arcs ("Circle", three passes that refine the speed over the manoeuvre) or a
// parabolic path ("Parabola"); the arcs come from the shared steering geometry with
// this window's radius rule R = V^2 / (2 g f).
// Pure: the typed case and settings in, named results out. A step that cannot be
// formed ends the computation: the results it did not reach stay blank.

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::psm {

// The window's inputs Label(0..12), top to bottom.
enum PassInput {
    PassAccelV2Input = 0,   // a0, g
    V1SpeedInput = 1,       // ft/s
    V2SpeedInput = 2,       // ft/s
    V1LengthInput = 3,      // ft
    V2LengthInput = 4,      // ft
    LaneCentersInput = 5,   // D, ft
    SeparationIInput = 6,   // ft
    AccelInitialInput = 7,  // a1, g
    Lateral1Input = 8,      // f1, g
    PassAccelV1Input = 9,   // a2, g
    Lateral2Input = 10,     // f2, g
    AccelFinalInput = 11,   // a3, g
    SeparationFInput = 12,  // ft
    LastInput = 12,
};

enum class TurnModel { Circle, Parabola };
enum PassSide { LeftSide = 0, RightSide = 1 };

// What the user types, in internal units (factors in g, speeds in ft/s, lengths in
// ft; a blank input reads as 0), the turn model and the side V1 passes on.
struct PassCase {
    Quantity passAccelV2, speed1, speed2, length1, length2, laneCenters, separationInitial;
    Quantity accelInitial, lateral1, passAccelV1, lateral2, accelFinal, separationFinal;
    TurnModel model = TurnModel::Circle;
    PassSide side = LeftSide;
};

// One lane change: the forward run X2 ("Distance" under "Combined Arcs"), the
// hypotenuse, the arc's angle (degrees), radius and length, the time, and the speeds
// at its start and end.
struct LaneChange {
    double X2 = 0, H = 0, angle = 0, Rc = 0, Arc = 0, T = 0, entry = 0, exit = 0;
};
// Empty when a step cannot be formed (an arc over a chord longer than its diameter,
// a speed or factor of 0, a value out of range).
std::optional<LaneChange> SolveLaneChange(double V0, double a, double f, double D, double g, TurnModel model);

// The passing phase: the time in 0 to 100 s at which V1 (from VF1, accelerating at
// a2) has gained `gap` on V2 (accelerating at a0), by bisection of at most 10000
// passes. Not found: no crossing in that time.
struct PassingPhase {
    double Tp = 0, Dp = 0;
    bool found = false;
    int passes = 0;
};
PassingPhase SolvePassingPhase(double VF1, double V2, double a0, double a2, double gap, double g);

// A lane-change panel's rows; blank while the computation did not reach them.
struct LaneChangeRows {
    Quantity distance, hypotenuse, angle, radius, arc, time, speedInitial, speedFinal;
};

struct PassResult {
    SolveStatus status = SolveStatus::Solved;  // the window shows whatever could be formed

    // The output column: both speeds and the closure, the factors (a blank one as 0),
    // and, once the whole manoeuvre is formed, both speeds after it.
    Quantity speed1, speed2, closure;
    Quantity accelInitial, lateral1, passAccelV1, lateral2, accelFinal, passAccelV2;
    Quantity speed1Final, speed2Final;
    // The panels, all formed together once every step is: the lane changes (the
    // second only when a second lateral factor is given), the passing phase and the
    // whole manoeuvre, the lateral distance.
    LaneChangeRows firstRows, secondRows;
    Quantity passingDistance, passingTime, totalDistance, totalTime, lateralDistance;

    std::optional<LaneChange> first, second;
    PassingPhase passing;
    bool complete = false;     // every step was formed (a pass without a solution: the first lane change)
    bool secondShown = false;  // "2nd Lane Change Phase" and the passing and total panels
    // "Error" / "No Solution": a pass asked for (a second lateral factor above 0) that
    // never gains the gap within 100 s. Then nothing the pass would give is formed: the
    // passing, second lane change and total rows and both final speeds stay blank.
    bool errorShown = false;
    // Why an input's value forms nothing.
    std::vector<FieldNote> notes;
};

// Why a lane change's rows are empty: its arc cannot be formed; what a second
// lateral factor of 0 means; and why a pass has no solution: V1 never gains the gap
// on V2 within the 100 s the search looks through.
QString NoLaneChange();
QString LaneChangeAlone();
QString NoPass();

PassResult SolvePass(const PassCase& c, const Settings& s);

}  // namespace molvane::psm
