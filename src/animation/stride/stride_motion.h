#pragma once
// The motion of an animation run as pure functions of the run state, so that any
// frame can be computed and checked without drawing: the run clock, the solve of the
// two time-distance units, the per-frame advance of vehicles 1 and 2, the view scale
// and scale bar, and the geometry of the turn manoeuvres.
//
// Units: ft, s, ft/s, degrees; `gravity` in ft/s^2.

#include <QtCore/QString>
#include <array>

#include "core/solve_status.h"

namespace molvane::zs {

struct StrideCase;

// ---- Run clock --------------------------------------------------------------------------

enum class TimeStep { Hundredth, Thousandth, TenThousandth };

double StepSeconds(TimeStep step);
TimeStep StepOfCode(std::int16_t timeStepCode);  // 1, 2, 3; anything else 1/100 s

// The clock is three whole step counts, never a sum of repeated fractions, so the
// elapsed time stays an exact decimal multiple of the steps.
struct RunClock {
    long long count100 = 0, count1000 = 0, count10000 = 0;
    TimeStep step = TimeStep::Hundredth;
    bool coarseStepPending = false;  // return to 1/100 s at the next whole hundredth
    double elapsed = 0;
};

struct ClockTick {
    bool nearEnd = false;   // within the last 0.05 s: damage shown (and the fine step with AutoTime)
    bool finished = false;  // past the total time: the frame is not drawn
};

// Advances the clock by one frame. `totalTime` 0 or below: no limit.
ClockTick AdvanceClock(RunClock& clock, double totalTime, bool autoTime);

// ---- Time-distance units ----------------------------------------------------------------

// The phase values of one unit: distance, time, initial and final speed.
struct UnitPhase {
    double distance = 0, time = 0, initialSpeed = 0, finalSpeed = 0;
};
struct UnitPhases {
    // Solved when each unit that decelerates or accelerates has two of its four phase
    // inputs given; the values are formed either way (the run moves by them).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::array<UnitPhase, 3> unit{};  // units 1 and 2
};

// Completes the phase values of units 1 and 2 from their typed inputs with the shared
// kinematic solver (deceleration and acceleration; a constant velocity is not solved;
// an empty input reads as 0). A step whose arithmetic fails forms nothing and the
// solve goes on, so the run always has values to move by.
UnitPhases SolveUnitPhases(const StrideCase& c, double gravity);

// Whether unit u has two of its four phase inputs (distance, time, initial and final
// speed) given: the count the window marks when it is not.
bool UnitInputCountRight(const StrideCase& c, int u);

// Where one of vehicles 1 and 2 is along its straight path.
struct UnitProgress {
    double speed = 0, distance = 0, prtDistance = 0;
    bool finalReached = false;
    double cruiseStartDistance = 0, cruiseStartTime = 0;
    bool done = false;
};

// The progress of unit `u` at run time `t`, from the previous frame's progress.
void AdvanceUnit(const StrideCase& c, int u, double t, double gravity, UnitProgress& p);

// Both units; with `StopAtFinalSpeed` a unit at its final speed is done.
void AdvanceVehicles(const StrideCase& c, double t, double gravity, std::array<UnitProgress, 3>& units);

// A run cannot start without two to four vehicles.
bool RunCanStart(const StrideCase& c);

// The working lateral factors of vehicle 1's two manoeuvres. "S && R && S" uses the
// halved first factor with the full second one.
std::array<double, 3> WorkingTurnFactors(const StrideCase& c);

// ---- View ---------------------------------------------------------------------------

struct ViewGeometry {
    double viewScale = 1;  // grid units per foot on the 640 x 480 grid
    double referenceX = 319, referenceY = 198;
    std::array<double, 5> screenHalfLane{}, screenLaneOffset{}, screenHalfWidth{}, screenLength{}, screenNoseDepth{};
    double approachSin2 = 0, approachCos2 = 1;
    std::array<double, 5> dirSin{}, dirCos{}, halfLengthX{}, halfLengthY{};
    int scaleBarFeet = 5;
    double scaleBarUnits = 1;
};

// The depth of the nose mark behind the front of a vehicle figure.
double NoseMarkDepthFor(double length, double width);

// Scale, screen sizes, reference point and scale bar; stores the nose-mark depths of
// vehicles 1..VehicleCount in the case. A negative zoom distance is taken by its size.
ViewGeometry ComputeViewScale(StrideCase& c);

// The scale bar for a scale of `viewScale` grid units per foot; always ends.
void ComputeScaleBar(double viewScale, double startDistance1, int& feet, double& units);

// "Zoom +" and "Zoom -": from zoom off both start at 180; "+" stops at 10 and says
// to beep when it would go below.
double ZoomIn(double zoomDistance, bool* beep);
double ZoomOut(double zoomDistance);

// ---- Turn geometry ------------------------------------------------------------------

// A point on an arc of `radius` after `arcDistance` along it.
struct ArcPoint {
    double heading = 0;  // degrees turned
    double lateral = 0;  // offset across the initial direction
    double forward = 0;  // distance along the initial direction
};
ArcPoint ArcAfter(double arcDistance, double radius);

// The forward distance inside an arc for a lateral offset `d` (negated past a half
// turn, at most the radius).
double ForwardInArc(double d, double radius, double heading);

// Vehicle 1's return manoeuvre at `tau` after its start: offset and whether it ended.
struct ReturnState {
    double offset = 0;
    bool ended = false;
    double halfTime = 0;  // two-phase profile: time to half the offset
    double midSpeed = 0;  // two-phase profile: lateral speed at half the offset
};
ReturnState ReturnAfter(double tau, double maxOffset, double factor, bool twoPhase, double gravity);

// ---- Track replay ------------------------------------------------------------------

// Periods of 0.2 s a replay of tracks of `points1` and `points2` points takes (the
// beep sounds at the last one).
int ReplayPeriods(int points1, int points2);

}  // namespace molvane::zs
