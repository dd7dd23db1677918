#pragma once
// The air-brake window's stopping simulation: a heavy vehicle brakes from its initial
// speed in fixed time steps until it reaches the final speed, or until a set time or
// distance has passed. Each time step first lets the distance-domain matrix change the
// conditions, then works out every wheel (pushrod stroke and force, the brake force the
// brake can attain and the force the road can take, the wheel's status) and the
// vehicle's braking efficiency, then lowers the speed and advances clock and distance.
//
// BrakeSimulation is the one stepping object: made from a copy of the window data, it
// does one pass of the time-step loop per step(). A run drives it to its end; the
// graph's replay drives the very same object step by step with an observer that draws
// and writes the output files, so a run and its replay cannot differ. Everything here is
// pure and Qt-free apart from the case's text fields; the window's data is never
// changed by a run.

#include <cstdint>
#include <vector>

#include "trucks/air_brakes/air_brakes_model.h"

namespace molvane::abk {

// Wheel status codes. 5 and 6 are 2 and 3 once the graph has marked the wheel.
enum WheelStatusCode {
    StatusInoperative = 1,
    StatusFailed = 2,
    StatusLocked = 3,
    StatusOperating = 4,
    StatusFailedMarked = 5,
    StatusLockedMarked = 6
};

// What a run works out for one wheel, beside the wheel's own working strokes and
// braking time (kept in the case copy's Wheel record).
struct WheelRun {
    double availableBrakeForce = 0;   // lb, side friction x load
    double attainableBrakeForce = 0;  // lb, at the tyre, grade share included
    double pushrodForce = 0;          // lb, at the current stroke and pressure
    double previousStroke = 0;        // in
    int status = StatusOperating;
    int savedStatus = 0;          // kept while the master air pressure is 0
    int absActive = 0;            // the wheel had ABS when the run started
    double savedApplication = 0;  // the application value and sensor when the run started
    int savedSensor = 0;
    const pushrod::TypeTable* table = nullptr;  // the chamber type's chart table
};

enum class RunEnd {
    Running,
    FinalSpeed,           // the speed reached the final speed
    TerminationTime,      // the set time passed
    TerminationDistance,  // the set distance passed
    NoBrakeForce,         // air applied and the brakes hold nothing
    TimeLimit             // the simulated time reached its bound with the speed above the final speed
};

// A run that ended with the speed still above the final speed without reaching a set
// time or distance.
inline bool PrematureStop(RunEnd e) { return e == RunEnd::NoBrakeForce || e == RunEnd::TimeLimit; }

// The run's clock, speeds and totals.
struct RunState {
    double runFinalSpeed = 0, runPrevSpeed = 0, runInitialSpeed = 0;  // ft/s
    double runTimeMs = 0, runTime = 0, runDistance = 0, lastStepTime = 0;
    double segStartSpeed = 0, segStartTime = 0, segStartDistance = 0;
    double totalLoad = 0, totalBrakeForce = 0;
    double effectiveFrictionLeft = 0, effectiveFrictionRight = 0;  // g, on the run's grade
    double brakingEfficiency = 1, brakingEfficiencyLeft = 0, brakingEfficiencyRight = 0, stepEfficiency = 1;
    double firstStepEfficiency = 0, firstStepEfficiencyLeft = 0, firstStepEfficiencyRight = 0;
    double releasedTime = 0, releaseStart = 0;
    bool releaseOn = false;
    int matrixRow = 1;
    bool matrixRowApplied = false, wheelStatusSaved = false, runHasAbs = false;
    long long steps = 0;  // passes of the time-step loop
};

struct RunOptions {
    bool matrixOff = false;  // leave the distance-domain matrix out
    double gravity = 32.2;   // ft/s^2
    // A run whose vehicle does not slow down would not end: it stops after this much
    // simulated time, and after maxSteps passes whatever the time step.
    double timeLimit = 600;
    long long maxSteps = 2'000'000;
};

// What one step did, for an observer that draws it or writes it.
class StepObserver {
public:
    virtual ~StepObserver() = default;
    // A matrix row took effect at the start of the step (the graph marks it).
    virtual void matrixRowApplied(int /*row*/) {}
    // A wheel's turn of the step is done (its data row is written here).
    virtual void wheelComputed(int /*wheel*/) {}
    // The step computed the wheels and the efficiency (the efficiency line follows the rows).
    virtual void wheelsComputed() {}
};

class BrakeSimulation {
public:
    // Prepares a run of `inputs` (copied): statuses 4, no overrides, matrix row 1,
    // clock and distance 0, the effective frictions of the entered surface and grade.
    BrakeSimulation(const AirBrakeCase& inputs, const pushrod::ChartTable& chart, RunOptions options = {});

    bool finished() const { return end_ != RunEnd::Running; }
    RunEnd end() const { return end_; }
    // One pass of the time-step loop; nothing once the run has ended.
    void step(StepObserver* observer = nullptr);
    // Steps to the end of the run.
    void run(StepObserver* observer = nullptr);

    const AirBrakeCase& data() const { return c_; }  // the run's working copy
    const RunState& state() const { return s_; }
    const WheelRun& wheel(int w) const { return runs_[std::size_t(w)]; }
    const Wheel& wheelData(int w) const { return c_.wheel(w); }
    int wheelCount() const { return c_.wheelCount; }
    double airPressure() const { return c_.airPressure.or0(); }
    const RunOptions& options() const { return o_; }
    // The brake force a wheel counts with: the smaller of available and attainable.
    double brakeForce(int w) const;
    // A status a graph has marked on a wheel (2 to 5, 3 to 6).
    void markStatus(int w, int status) { runs_[std::size_t(w)].status = status; }

private:
    void computeBrakeForces();
    void applyMatrixRow(StepObserver* observer);
    void simulationStep(StepObserver* observer);
    void saveWheelSettings();
    void restoreWheelSettings();
    void copyWheelStatus();
    void computeRunDistance();
    bool lockedByFlag(int w) const;

    AirBrakeCase c_;
    const pushrod::ChartTable* chart_;
    RunOptions o_;
    RunState s_;
    std::vector<WheelRun> runs_;
    RunEnd end_ = RunEnd::Running;
};

// A complete run of the window data.
BrakeSimulation RunStoppingSimulation(const AirBrakeCase& inputs, const pushrod::ChartTable& chart,
                                      RunOptions options = {});

// ---- The initial-speed solver ---------------------------------------------------------
struct SpeedSolve {
    double initialSpeed = 0;  // ft/s: the solution, or the best trial found
    double distance = 0;      // ft: the stopping distance of that speed
    int passes = 0;           // runs made
    bool met = false;         // the target was met within 1e-6 ft
};
inline constexpr int SolverPassLimit = 60;
inline constexpr double SolverTolerance = 1e-6;
// The initial speed from which the vehicle stops in `targetDistance` ft: bisection
// between 1 and 300 ft/s, the first trial the speed the case holds, each trial a full
// run. It stops after SolverPassLimit passes with the trial whose distance came
// closest.
SpeedSolve SolveInitialSpeed(const AirBrakeCase& inputs, const pushrod::ChartTable& chart, double targetDistance,
                             RunOptions options = {});

// The same solve one pass (one whole run) at a time, for a window that shows its
// progress between passes.
class InitialSpeedSolver {
public:
    InitialSpeedSolver(const AirBrakeCase& inputs, const pushrod::ChartTable& chart, double targetDistance,
                       RunOptions options = {});
    bool done() const { return done_; }
    // One pass: a run from the next trial speed; nothing once the solve has ended.
    void step();
    const SpeedSolve& result() const { return best_; }
    // The speed and the stopping distance of the last pass.
    double lastSpeed() const { return lastSpeed_; }
    double lastDistance() const { return lastDistance_; }

private:
    AirBrakeCase trial_;
    const pushrod::ChartTable* chart_;
    RunOptions options_;
    double target_ = 0, high_ = 300.0, low_ = 1.0, speed_ = 0, bestMiss_ = 0;
    double lastSpeed_ = 0, lastDistance_ = 0;
    int pass_ = 0;
    bool done_ = false;
    SpeedSolve best_;
};

}  // namespace molvane::abk
