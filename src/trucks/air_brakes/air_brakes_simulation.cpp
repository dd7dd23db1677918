/*
 * Integrates a vehicle's stop in fixed time steps and, by repeating whole runs, bisects for the
 * initial speed that gives a wanted stopping distance. The working case c_, the wheel records
 * runs_ and the totals s_ carry a run from one step to the next. A step checks the end conditions,
 * lets a due matrix row change c_, works out the wheels, then lowers the speed and moves the
 * clock. The effective frictions in s_ are a stored result, so changed conditions must be followed
 * by computeBrakeForces before the wheels are worked out.
 */
#include "trucks/air_brakes/air_brakes_simulation.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"

namespace molvane::abk {

namespace {

// A division whose result cannot be held leaves its target as it was.
void DivideKeeping(double& target, double numerator, double denominator) {
    if (denominator == 0) return;
    const double v = numerator / denominator;
    // Overflow and NaN end here too, so one bad quotient cannot spread through the run's totals.
    if (std::isfinite(v)) target = v;
}

}  // namespace

// The chart is held by address, not copied, so it must outlive the simulation and any copy of it.
BrakeSimulation::BrakeSimulation(const AirBrakeCase& inputs, const pushrod::ChartTable& chart, RunOptions options)
    : c_(inputs), chart_(&chart), o_(options) {
    ResizeWheelArrays(c_);
    // The window offers four increments; anything else a file may hold that is not a
    // usable step takes the default.
    if (!(c_.timeStep > 0) || !std::isfinite(c_.timeStep)) c_.timeStep = 0.01;
    // Wheels are numbered from 1; element 0 is there so that a wheel number indexes directly.
    runs_.assign(std::size_t(c_.wheelCount) + 1, WheelRun{});
    s_.runInitialSpeed = c_.initialSpeed.or0();
    for (int w = 1; w <= c_.wheelCount; ++w) {
        Wheel& wh = c_.wheel(w);
        WheelRun& r = runs_[std::size_t(w)];
        // A radius or load not entered brakes and weighs nothing.
        wh.rollingRadius = Entered(wh.rollingRadius);
        wh.verticalLoad = Entered(wh.verticalLoad);
        r.previousStroke = 0;
        wh.lookupStroke = wh.strokeCold;
        // Fixed for the whole run: a later change of absOn does not alter whether this wheel may
        // be marked as locked by its brake force.
        r.absActive = wh.absOn != 0 ? 1 : 0;
        s_.runHasAbs = s_.runHasAbs || r.absActive == 1;
        r.status = StatusOperating;
        r.table = ChamberTable(chart, wh.type);
        s_.totalLoad += wh.verticalLoad;
    }
    ClearWheelOverrides(c_);
    s_.brakingEfficiency = 1;
    s_.runFinalSpeed = s_.runInitialSpeed;
    s_.stepEfficiency = 1;
    s_.matrixRow = 1;
    // Taken before computeBrakeForces hands the case to AdjustAbsPressures, so a later restore
    // brings back the settings from before that call.
    saveWheelSettings();
    c_.runFrictionLeft = c_.surfaceFrictionLeft.or0();
    c_.runFrictionRight = c_.surfaceFrictionRight.or0();
    computeBrakeForces();
    s_.segStartSpeed = s_.runInitialSpeed;
    s_.runPrevSpeed = s_.runInitialSpeed;
}

void BrakeSimulation::computeBrakeForces() {
    const EffectiveFrictions e = ComputeEffectiveFrictions(c_);
    s_.effectiveFrictionLeft = e.effectiveFrictionLeft;
    s_.effectiveFrictionRight = e.effectiveFrictionRight;
    AdjustAbsPressures(c_, *chart_, e.effectiveFrictionLeft, e.effectiveFrictionRight);
}

void BrakeSimulation::saveWheelSettings() {
    for (int w = 1; w <= c_.wheelCount; ++w) {
        runs_[std::size_t(w)].savedApplication = c_.wheel(w).applicationPressure;
        runs_[std::size_t(w)].savedSensor = c_.wheel(w).sensorOn;
    }
}

void BrakeSimulation::restoreWheelSettings() {
    for (int w = 1; w <= c_.wheelCount; ++w) {
        c_.wheel(w).applicationPressure = runs_[std::size_t(w)].savedApplication;
        c_.wheel(w).sensorOn = runs_[std::size_t(w)].savedSensor;
    }
}

// The caller sets wheelStatusSaved first, as the flag picks the direction: true stores the
// statuses, false puts them back.
void BrakeSimulation::copyWheelStatus() {
    for (int w = 1; w <= c_.wheelCount; ++w) {
        WheelRun& r = runs_[std::size_t(w)];
        if (s_.wheelStatusSaved)
            r.savedStatus = r.status;
        else
            r.status = r.savedStatus;
    }
    computeBrakeForces();
}

void BrakeSimulation::computeRunDistance() {
    s_.runTime = s_.runTimeMs / 1000;
    const double d = s_.runTime - s_.segStartTime;
    if (d == 0) return;  // no time in the segment: the distance stays
    // Mean speed times time, measured from the segment's start rather than added up step by step.
    // From 88 ft/s to 0 in 4 s, starting at 0 ft: 0 + 4 * (88 + 0) / 2 = 176 ft.
    const double distance = s_.segStartDistance + d * (s_.segStartSpeed + s_.runFinalSpeed) / 2;
    if (std::isfinite(distance)) s_.runDistance = distance;
}

// applyMatrixRow sets matrixLockActive and does not clear it, so a wheel locked by one row stays
// locked in the rows after it.
bool BrakeSimulation::lockedByFlag(int w) const { return c_.wheel(w).lockWheel || c_.wheel(w).matrixLockActive; }

double BrakeSimulation::brakeForce(int w) const {
    const WheelRun& r = runs_[std::size_t(w)];
    return r.availableBrakeForce >= r.attainableBrakeForce ? r.attainableBrakeForce : r.availableBrakeForce;
}

// Takes at most one row per step, in row order. The row number moves on only when a row is
// applied, so a row without a distance above 0 holds back those behind it.
void BrakeSimulation::applyMatrixRow(StepObserver* observer) {
    const int k = s_.matrixRow;
    if (o_.matrixOff || k < 1 || k > MatrixRows) return;
    const MatrixRowValues& row = c_.matrix[std::size_t(k)];
    if (!(row.distance > 0) || s_.runDistance < row.distance) return;
    if (observer) observer->matrixRowApplied(k);
    // Each row starts from the settings saved at the start of the run; otherwise a brake or sensor
    // switched off by the row before would stay off.
    restoreWheelSettings();
    c_.runFrictionLeft = row.frictionLeft;
    c_.runFrictionRight = row.frictionRight;
    c_.gradeActual = row.grade;
    // A pressure below 0 keeps the one in force, while 0 is a real value that takes the air away.
    if (row.airPressure >= 0) c_.airPressure = row.airPressure;
    const double air = c_.airPressure.or0();
    // With no air, simulationStep turns operating wheels inoperative, and it has no way back from
    // that. The statuses are therefore stored as the pressure falls to 0 and returned when it
    // rises: a wheel at 4 goes to 1 while released, then back to 4. Further rows at 0 do not store
    // again, which would overwrite the 4 with the 1.
    if (air == 0 && !s_.wheelStatusSaved) {
        s_.wheelStatusSaved = true;
        copyWheelStatus();
    } else if (air != 0 && s_.wheelStatusSaved) {
        s_.wheelStatusSaved = false;
        copyWheelStatus();
    }
    for (int w = 1; w <= std::min(c_.wheelCount, MaxWheels); ++w) {
        Wheel& wh = c_.wheel(w);
        const std::size_t ki = std::size_t(k), wi = std::size_t(w);
        if (c_.brakeOff[ki][wi] > 0) wh.applicationPressure = 0;
        if (c_.sensorOff[ki][wi] > 0) wh.sensorOn = 0;
        if (c_.lockMark[ki][wi] > 0) wh.matrixLockActive = true;
        if (c_.springBrake[ki][wi] >= 1) {
            wh.wheelOverride = 1;
            wh.springBrakeActive = true;
            wh.wheelOverridePressure = c_.springAir[ki][wi];
        } else if (!wh.springBrakeActive) {
            // Reached only while no row has set a spring brake on this wheel; once set, its
            // override and pressure last through later rows.
            wh.wheelOverridePressure = 0;
            wh.wheelOverride = 0;
        }
    }
    s_.matrixRow = k + 1;
    // Conditions change here, so a new distance segment opens at the present speed, time and
    // distance.
    s_.segStartSpeed = s_.runFinalSpeed;
    s_.segStartTime = s_.runTime;
    s_.segStartDistance = s_.runDistance;
    computeBrakeForces();
    s_.matrixRowApplied = true;
}

void BrakeSimulation::simulationStep(StepObserver* observer) {
    const double t = s_.runTimeMs / 1000;
    const double air = c_.airPressure.or0();
    // Release accounting: the time the brakes were released does not count as braking.
    if (c_.runFrictionLeft > 0 && air > 0) {
        if (s_.releaseOn) {
            s_.releasedTime += s_.runTime - s_.releaseStart;
            s_.releaseOn = false;
        }
    } else {
        s_.releaseStart = s_.runTime;
        s_.releaseOn = true;
    }
    // No wheel is worked out on such a surface. An efficiency of 1 also keeps step() from ending
    // the run for lack of brake force.
    if (!(c_.runFrictionLeft > 0) || !(c_.runFrictionRight > 0)) {
        s_.stepEfficiency = 1;
        return;
    }
    s_.totalBrakeForce = 0;
    // The grade is a slope ratio: 0.06 gives a sine of about 0.0599, or some 599 lb on a 10,000 lb
    // wheel load.
    const double gradeSine = std::sin(std::atan(c_.gradeActual.or0()));
    const bool firstStep = t < c_.timeStep;
    for (int w = 1; w <= c_.wheelCount; ++w) {
        Wheel& wh = c_.wheel(w);
        WheelRun& r = runs_[std::size_t(w)];
        // Odd wheel numbers take the left friction and even ones the right, unless the frictions
        // are set equal.
        const double mu = (c_.equalFrictions || (w % 2) != 0) ? s_.effectiveFrictionLeft : s_.effectiveFrictionRight;
        const double gradeShare = gradeSine * wh.verticalLoad;
        const bool locked = lockedByFlag(w);
        const bool noService = wh.applicationPressure * air == 0;
        wh.lookupStroke = 0;
        r.attainableBrakeForce = 0;
        r.availableBrakeForce = mu * wh.verticalLoad;
        const auto cap = [&r] {
            // Within 100 lb of the road's limit counts as the limit: 5,950 against 6,000 becomes
            // 6,000.
            if (r.attainableBrakeForce + 100 >= r.availableBrakeForce) r.attainableBrakeForce = r.availableBrakeForce;
        };
        bool counts = true;
        // Relies on the numeric order of the codes: below StatusLocked are inoperative and failed.
        if (r.status < StatusLocked || r.status == StatusFailedMarked) {
            // A wheel out of action counts with its grade share only.
            r.attainableBrakeForce = gradeShare;
            cap();
        } else if (locked) {
            if (r.status != StatusLockedMarked) r.status = StatusLocked;
            r.attainableBrakeForce = r.availableBrakeForce;
            cap();
        } else if (noService && wh.wheelOverride == 0) {
            counts = false;  // no pressure at the chamber: nothing to add
        } else {
            // The heat part of the stroke is worked out in the first step and kept for the rest of
            // the run.
            if (firstStep) wh.thermalStrokeIncrease = StrokeAtTemperature(c_, w, false).increase;
            if (r.status == StatusLocked || r.status == StatusLockedMarked) {
                wh.dynamicStrokeIncrease = 0.05;
            } else if (r.status == StatusOperating) {
                // Without ABS the stroke grows with braking time: 2 s plus 0.5 s activation gives
                // 2.5 * 0.034 + 0.05 = 0.135 in. A locked wheel stays at 0.05.
                wh.dynamicStrokeIncrease =
                    wh.absOn > 0 ? 0 : (t - s_.releasedTime + wh.brakeActivationTime) * 0.034 + 0.05;
                wh.brakingTime = t - s_.releasedTime;
            }
            if (wh.airDiscShaft > 0 || wh.airDiscLever > 0) wh.thermalStrokeIncrease = 0;
            wh.lookupStroke = wh.strokeCold + wh.thermalStrokeIncrease + wh.dynamicStrokeIncrease;
            if (r.previousStroke == 0) r.previousStroke = wh.strokeCold;
            r.pushrodForce =
                InterpolatePushrodForce(r.table, wh.lookupStroke, ChamberPressure(c_, w, wh.applicationPressure)).force;
            const double F = r.pushrodForce, SL = wh.slackLength, fL = wh.liningFriction, rd = wh.drumRadius,
                         R = wh.rollingRadius;
            if (wh.airDiscLever > 0) {
                // With a rolling radius of 0 the force keeps the 0 set above, and an operating
                // wheel is then marked failed.
                DivideKeeping(r.attainableBrakeForce, 2 * F * SL * fL * rd * 0.95, R);
            } else if (wh.airDiscShaft > 0) {
                double x = 0;
                // The shaft acts as a screw: its torque F * SL becomes clamping force through the
                // lift, and a lift of 0 gives none.
                if (wh.discLift != 0) x = 2 * F * SL * Pi() / wh.discLift * 0.98;
                if (std::isfinite(x)) DivideKeeping(r.attainableBrakeForce, 2 * x * fL * rd, R);
            } else {
                // For F 1,000, SL 6, fL 0.4, rd 8 and R 20: 23,040 / 10 = 2,304 lb.
                DivideKeeping(r.attainableBrakeForce, 2 * F * SL * fL * rd * 0.6, 0.5 * R);
            }
            r.attainableBrakeForce += gradeShare;
        }
        if (counts) {
            // A lock flag outranks a failed or inoperative status, whose branch above gave the
            // grade share alone.
            if (locked) r.attainableBrakeForce = r.availableBrakeForce;
            s_.totalBrakeForce += std::min(r.availableBrakeForce, r.attainableBrakeForce);
        }
        if (r.status == StatusOperating) {
            // A wheel held by a spring brake brakes without service pressure.
            if (noService && wh.wheelOverride == 0)
                r.status = StatusInoperative;
            else if (r.attainableBrakeForce - gradeShare <= 0.1)
                r.status = StatusFailed;
            else if (r.attainableBrakeForce >= r.availableBrakeForce && r.absActive < 1)
                r.status = StatusLocked;
        }
        if (locked && r.status != StatusLockedMarked) r.status = StatusLocked;
        if (observer) observer->wheelComputed(w);
    }
    const double meanFriction = (s_.effectiveFrictionLeft + s_.effectiveFrictionRight) / 2;
    if (s_.totalLoad != 0) {
        const double share = s_.totalBrakeForce / s_.totalLoad;
        // A total force of 24,000 on a load of 40,000 is a share of 0.6; over a mean friction of
        // 0.75 the efficiency is 0.8.
        DivideKeeping(s_.brakingEfficiency, share, meanFriction);
        DivideKeeping(s_.brakingEfficiencyLeft, share, s_.effectiveFrictionLeft);
        DivideKeeping(s_.brakingEfficiencyRight, share, s_.effectiveFrictionRight);
    }
    s_.stepEfficiency = s_.brakingEfficiency;
    if (observer) observer->wheelsComputed();
}

void BrakeSimulation::step(StepObserver* observer) {
    if (finished()) return;
    if (c_.terminationDistance.or0() > 0 && s_.runDistance > 0 && s_.runDistance >= c_.terminationDistance.or0()) {
        end_ = RunEnd::TerminationDistance;
        return;
    }
    if (c_.terminationTime.or0() > 0 && s_.runTimeMs / 1000 >= c_.terminationTime.or0()) {
        end_ = RunEnd::TerminationTime;
        return;
    }
    // The pass limit matters for tiny steps: at 0.0001 s, 2,000,000 passes cover 200 s, well short
    // of the 600 s bound.
    if (s_.runTimeMs / 1000 >= o_.timeLimit || s_.steps >= o_.maxSteps) {
        end_ = RunEnd::TimeLimit;
        return;
    }
    ++s_.steps;
    applyMatrixRow(observer);
    simulationStep(observer);
    // Tested before the clock moves, so this records the pass made at time 0.
    if (s_.runTimeMs / 1000 < c_.timeStep) {
        s_.firstStepEfficiency = s_.brakingEfficiency;
        s_.firstStepEfficiencyLeft = s_.brakingEfficiencyLeft;
        s_.firstStepEfficiencyRight = s_.brakingEfficiencyRight;
    }
    // Friction 0.75 and efficiency 0.8 at 32.2 give 19.32 ft/s^2, or 0.1932 ft/s lost in a 0.01 s
    // step.
    const double deceleration =
        (s_.effectiveFrictionLeft + s_.effectiveFrictionRight) / 2 * s_.stepEfficiency * o_.gravity;
    const double speed = s_.runFinalSpeed - deceleration * c_.timeStep;
    if (std::isfinite(speed)) s_.runFinalSpeed = speed;
    const double finalSpeed = c_.finalSpeed.or0();
    if (s_.runFinalSpeed > finalSpeed) {
        s_.runTimeMs += c_.timeStep * 1000;
        computeRunDistance();
        s_.runPrevSpeed = s_.runFinalSpeed;
        // With the air at 0 the vehicle may roll on, since a later matrix row can bring the
        // pressure back.
        if (c_.airPressure.or0() > 0 && s_.stepEfficiency <= 0) end_ = RunEnd::NoBrakeForce;
        return;
    }
    // The speed reaches the final speed within this step: the step is shortened.
    DivideKeeping(s_.lastStepTime, s_.runPrevSpeed - finalSpeed, deceleration);
    s_.runTimeMs += s_.lastStepTime * 1000;
    // Set before computeRunDistance, which reads it as the segment's end speed.
    s_.runFinalSpeed = finalSpeed;
    computeRunDistance();
    end_ = RunEnd::FinalSpeed;
}

void BrakeSimulation::run(StepObserver* observer) {
    while (!finished()) step(observer);
}

BrakeSimulation RunStoppingSimulation(const AirBrakeCase& inputs, const pushrod::ChartTable& chart,
                                      RunOptions options) {
    BrakeSimulation sim(inputs, chart, options);
    sim.run();
    return sim;
}

InitialSpeedSolver::InitialSpeedSolver(const AirBrakeCase& inputs, const pushrod::ChartTable& chart,
                                       double targetDistance, RunOptions options)
    : trial_(inputs), chart_(&chart), options_(options), target_(targetDistance), bestMiss_(INFINITY) {
    // The first trial is the speed the data holds; then the middle of the bracket.
    speed_ = inputs.initialSpeed.or0();
}

void InitialSpeedSolver::step() {
    if (done_) return;
    ++pass_;
    // Trials differ in this speed alone; each run works on its own copy, so nothing carries over
    // between passes.
    trial_.initialSpeed = speed_;
    const BrakeSimulation sim = RunStoppingSimulation(trial_, *chart_, options_);
    const double distance = sim.state().runDistance;
    const double miss = std::abs(distance - target_);
    lastSpeed_ = speed_;
    lastDistance_ = distance;
    best_.passes = pass_;
    // The starting miss is infinite, so the first finite one is taken; a tie keeps the earlier
    // trial.
    if (!(miss >= bestMiss_)) {
        bestMiss_ = miss;
        best_.initialSpeed = speed_;
        best_.distance = distance;
    }
    if (miss < SolverTolerance) {
        best_.met = true;
        best_.initialSpeed = speed_;
        best_.distance = distance;
        done_ = true;
        return;
    }
    (distance > target_ ? high_ : low_) = speed_;
    // Bisection needs the distance to grow with speed. If 88 ft/s stops too long, it becomes the
    // upper end and the next trial is 88 - 87 / 2 = 44.5.
    speed_ = high_ - (high_ - low_) / 2;
    // A target that no speed in the bracket can meet ends here, with met still false and the
    // closest trial kept.
    if (pass_ >= SolverPassLimit) done_ = true;
}

SpeedSolve SolveInitialSpeed(const AirBrakeCase& inputs, const pushrod::ChartTable& chart, double targetDistance,
                             RunOptions options) {
    InitialSpeedSolver solver(inputs, chart, targetDistance, options);
    while (!solver.done()) solver.step();
    return solver.result();
}

}  // namespace molvane::abk
