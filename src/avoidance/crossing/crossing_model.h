#pragma once
// The crossing-path run: two units on straight paths that cross at (0,0), stepped
// through time in fixed increments. Each unit keeps its initial speed for its
// reaction time, then decelerates or accelerates at its factor until it reaches its
// final speed (or keeps a constant velocity throughout). At every step the run
// decides from the distances still to go, the lengths, widths and the angle whether
// each unit's path is encroached by the other unit, and whether both occupy the
// crossing at once (the collision zone); the first entry into and the first exit
// from that zone are kept.
//
// The run works in the drawing frame of its picture, 500 by 500 drawing units: each
// unit is scaled by its own distance to the crossing (unit 1 travels 240 drawing
// units to it, unit 2 370), and a unit stays active only while it moves forward and
// has not left its drawn path. The limits are drawing units, so the run does not
// depend on the size of the picture it is shown on.
//
// The run has no clock: `Step` advances one increment, so a window can run it in
// slices between its events and a benchmark can run it flat out. It works on its
// own copy of the case.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane::caa {

inline constexpr int UnitCount = 2;

// The motion codes of the window and its case file.
enum MotionCode : std::int16_t {
    MotionNone = 0,
    MotionDeceleration = 1,
    MotionAcceleration = 2,
    MotionConstantVelocity = 3,
};

// What the user types for one unit, in internal units (ft, ft/s, s, factor of g),
// and its motion. A new window shows 0 for every value but the factor.
struct CrossingUnitCase {
    std::int16_t motion = MotionNone;
    Quantity factor;
    Quantity speedInitial = Quantity(0.0), speedFinal = Quantity(0.0), reactionTime = Quantity(0.0);
    Quantity distance = Quantity(0.0), length = Quantity(0.0), width = Quantity(0.0);
};
// A unit's values after its motion, in input order, which is also the case file's.
inline constexpr Quantity CrossingUnitCase::*UnitFields[] = {
    &CrossingUnitCase::factor,       &CrossingUnitCase::speedInitial, &CrossingUnitCase::speedFinal,
    &CrossingUnitCase::reactionTime, &CrossingUnitCase::distance,     &CrossingUnitCase::length,
    &CrossingUnitCase::width,
};

// The window's typed case: both units, the angle between the paths (degrees; 0 until
// typed, as the file has no blank for it), the run's increment and "Run to:" (0 or
// blank: no limit).
struct CrossingPathCase {
    std::array<CrossingUnitCase, UnitCount> unit{};  // [0] = unit 1, [1] = unit 2
    Quantity angle = 0.;
    Quantity stopTime;
    double stepsPerSecond = 1000;  // 1000, 10000 or 100000
};

// One unit of a run, internal units (ft, ft/s, s, factor of g).
struct CrossingUnit {
    std::int16_t UnitMotion = MotionNone;
    double DragFactor = 0;
    double InitialSpeed = 0;
    double FinalSpeed = 0;
    double ReactionTime = 0;
    double DistanceToOrigin = 0;
    double UnitLength = 0;
    double UnitWidth = 0;
};

// The case a run works on.
struct CrossingCase {
    std::array<CrossingUnit, UnitCount> unit{};  // [0] = unit 1, [1] = unit 2
    double InterceptAngle = 0;                   // degrees between the paths
    double StepsPerSecond = 1000;                // 1000, 10000 or 100000
    double StopTime = 0;                         // "Run to:"; 0 or less: no limit
};

// The run's case of a typed case: a blank value runs (and is handed over) as 0.
CrossingCase RunCaseOf(const CrossingPathCase& c);

// Drawing frame of the run, in drawing units of the 500 by 500 picture frame.
inline constexpr double Unit1Start = 10;         // unit 1's path starts here
inline constexpr double Unit2Start = 15;         // unit 2's position along its path at rest
inline constexpr double Unit1DrawnTravel = 240;  // unit 1's travel to the crossing
inline constexpr double Unit2DrawnTravel = 370;  // unit 2's travel to the crossing
inline constexpr double Unit1DrawLimit = 491;    // drawn and active up to here
inline constexpr double Unit2DrawLimit = 486;
inline constexpr double Unit1StateLimit = 470;  // path state evaluated below here
inline constexpr double Unit2StateLimit = 465;

enum class PathState : std::int8_t { Unset, Reaction, Maneuver, Encroachment, Collision };

// The five values of the result rows at one step.
struct ZoneValues {
    double time = 0;
    std::array<double, UnitCount> distance{}, speed{};
};

// The result rows of the entry into or the exit from the collision zone: blank until
// the run reaches it.
struct ZoneRows {
    Quantity time, distance1, speed1, distance2, speed2;
};
ZoneRows ZoneRowsOf(const ZoneValues& z);

// What a run shows: the zone's entry and exit as far as the run has come. The window
// shows whatever the run reached ("N/A" for the rest).
struct CrossingResult {
    SolveStatus status = SolveStatus::Solved;
    ZoneRows entry, exit;
};

// Why a case cannot run. A distance to the crossing of 0, below 0 or blank gives no
// drawing scale (the unit would be drawn moving away, never ending its path).
enum class CrossingRefusal { None, Unit1Distance, Unit2Distance, StepsPerSecond };
CrossingRefusal CheckCrossingCase(const CrossingCase& c);

// The typed values no run can take, each with its reason: a unit's factor, speeds,
// reaction time, distance, length or width below 0, of those its motion uses (the
// angle is a direction, "Run to:" 0 or below means no limit). Empty: the case may run.
std::vector<FieldNote> ImpossibleCrossingInputs(const CrossingPathCase& c);

// What a step of the run found for one unit.
struct UnitStep {
    double speed = 0;        // v(u), ft/s
    double distance = 0;     // d(u) travelled since the start, ft
    double drawnTravel = 0;  // s(u) = d(u) x k(u), drawing units
    PathState state = PathState::Unset;
};

class CrossingSimulation {
public:
    enum class End { Running, BothDone, StopTime };

    // The case must pass CheckCrossingCase; `gravity` in ft/s^2.
    CrossingSimulation(const CrossingCase& c, double gravity);

    // Advances one step. False (and nothing moved) when the run has ended: before the
    // step both units were done, or the step's time passed the stop time.
    bool Step();
    // Up to `steps` steps; returns how many were made.
    std::int64_t Run(std::int64_t steps);

    End end() const { return end_; }
    bool ended() const { return end_ != End::Running; }

    // The step count and the time of the last step (also of the step that ended the
    // run by the stop time, which moved nothing).
    double n() const { return n_; }
    double t() const { return t_; }
    const CrossingCase& inputs() const { return c_; }
    const UnitStep& unit(int u) const { return units_[std::size_t(u)]; }
    // Sine and cosine of the direction unit 2 comes from.
    double S() const { return S_; }
    double C() const { return C_; }

    // Unit 1's position along its path, and unit 2's, in drawing units.
    double p1() const { return Unit1Start + units_[0].drawnTravel; }
    double p2() const { return Unit2Start + units_[1].drawnTravel; }
    // Whether the last step drew unit u (it was inside its drawn path).
    bool drawn(int u) const { return u == 0 ? p1() < Unit1DrawLimit : p2() < Unit2DrawLimit; }

    // Entry into and exit from the collision zone, each written once per run.
    const std::optional<ZoneValues>& entry() const { return entry_; }
    const std::optional<ZoneValues>& exit() const { return exit_; }
    // Whether the last step wrote the entry or the exit.
    bool enteredThisStep() const { return enteredNow_; }
    bool exitedThisStep() const { return exitedNow_; }

private:
    struct Phase {
        double tR = 0;  // time of the last reaction step
        double tP = 0;  // time of the last manoeuvre step
        double dP = 0;  // distance at the last manoeuvre step
    };
    bool active(int u) const;
    void move(int u);
    void evaluateStates();
    ZoneValues values() const;

    CrossingCase c_;
    double g_;
    std::array<double, UnitCount> k_{};  // drawing units per ft
    std::array<UnitStep, UnitCount> units_{};
    std::array<Phase, UnitCount> phase_{};
    double S_ = 0, C_ = 0;
    double n_ = 0, t_ = 0;
    End end_ = End::Running;
    std::optional<ZoneValues> entry_, exit_;
    bool enteredNow_ = false, exitedNow_ = false;
};

}  // namespace molvane::caa
