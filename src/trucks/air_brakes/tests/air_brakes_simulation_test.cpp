// The stopping simulation on the shipped charts: a two-axle stop checked against figures
// worked out by hand, the terminations, the matrix rows (air released, spring brake,
// locks), the bounds on runs and on the initial-speed solver, and a run compared step
// by step with its replay.
#include "trucks/air_brakes/air_brakes_simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "trucks/air_brakes/tests/air_brakes_cases.h"

namespace molvane::abk {
namespace {

using test::OldChart;
using test::TwoAxles;

// The speed is in ft/s and the distance in ft, and the checks go from the whole stop down to the
// single wheel. A mean deceleration of 88 / 5.1, about 17.25 ft/s², gives a distance near 224.4,
// close to the 224.57 expected.
TEST(AirBrakeRun, TwoAxleStopOnTheOldChart) {
    const AirBrakeCase c = TwoAxles();
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    const RunState& s = sim.state();
    EXPECT_EQ(sim.end(), RunEnd::FinalSpeed);
    EXPECT_NEAR(s.runTime, 5.1, 0.005);
    EXPECT_NEAR(s.runDistance, 224.57, 0.005);
    EXPECT_DOUBLE_EQ(s.runFinalSpeed, 0);
    // The last step is shortened: the time is no whole number of steps.
    EXPECT_NE(std::fmod(s.runTimeMs, 10.0), 0.0);
    const double averageF = (88 - s.runFinalSpeed) / (32.2 * s.runTime);
    // The hand figures are cut, not rounded, so floor is needed: 88 / (32.2 * 5.1) is about 0.536
    // and must read 0.53. Over a friction of 0.7 that is about 0.766, which reads 76 percent
    // below.
    EXPECT_NEAR(std::floor(averageF * 100) / 100, 0.53, 1e-9);
    EXPECT_EQ(std::floor(averageF / s.effectiveFrictionLeft * 100), 76);
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        const WheelRun& r = sim.wheel(w);
        EXPECT_EQ(std::floor(sim.wheelData(w).thermalStrokeIncrease * 100), 51);
        EXPECT_EQ(std::floor(r.pushrodForce), 2491);
        EXPECT_EQ(std::floor(r.attainableBrakeForce), 5179);
        EXPECT_EQ(std::floor(r.availableBrakeForce), 7000);
        EXPECT_EQ(std::floor(sim.brakeForce(w)), 5179);
        // 5179 / 7000 is 0.7399, so cutting gives 73 where rounding would give 74.
        EXPECT_EQ(std::floor(r.attainableBrakeForce / r.availableBrakeForce * 100), 73);
        EXPECT_EQ(r.status, StatusOperating);
    }
    // The window data is not changed by the run, and a second run gives the same.
    const BrakeSimulation again = RunStoppingSimulation(c, OldChart());
    // The comparison is exact on purpose: the same case and chart must repeat the same arithmetic,
    // so a tolerance would only hide state carried between runs.
    EXPECT_EQ(again.state().runTimeMs, s.runTimeMs);
    EXPECT_EQ(again.state().runDistance, s.runDistance);
}

TEST(AirBrakeRun, Terminations) {
    AirBrakeCase c = TwoAxles();
    c.terminationTime = 2.0;
    BrakeSimulation byTime = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(byTime.end(), RunEnd::TerminationTime);
    EXPECT_NEAR(byTime.state().runTime, 2.0, 1e-9);
    EXPECT_GT(byTime.state().runFinalSpeed, 0);

    // Starting again from a fresh case drops the 2 s limit, so that only the distance can end this
    // run early.
    c = TwoAxles();
    c.terminationDistance = 100.0;
    BrakeSimulation byDistance = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(byDistance.end(), RunEnd::TerminationDistance);
    EXPECT_GE(byDistance.state().runDistance, 100);
    // The step that passes the limit is not cut back to it, so the overshoot may reach one step's
    // travel: at most 88 ft/s * 0.01 s = 0.88 ft.
    EXPECT_LT(byDistance.state().runDistance, 100 + 88 * 0.01);

    // A final speed at or above the initial speed ends at the first step.
    c = TwoAxles();
    c.finalSpeed = 90.0;
    BrakeSimulation none = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(none.end(), RunEnd::FinalSpeed);
    EXPECT_EQ(none.state().steps, 1);
    // A time below 0 is accepted, because the final speed of 90 lies above the starting 88 and a
    // step cut to meet it would run backwards.
    EXPECT_LE(none.state().runTimeMs, 0);
}

// With no force on any wheel from the start, the run gives up after one step and leaves the speed
// at 88. PrematureStop tells this end from one that reached a requested limit.
TEST(AirBrakeRun, NoServicePressureEndsPrematurely) {
    AirBrakeCase c = TwoAxles();
    for (int w = 1; w <= 4; ++w) c.wheel(w).applicationPressure = 0;
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(sim.end(), RunEnd::NoBrakeForce);
    EXPECT_TRUE(PrematureStop(sim.end()));
    EXPECT_EQ(sim.state().steps, 1);
    EXPECT_DOUBLE_EQ(sim.state().runFinalSpeed, 88);
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(sim.wheel(w).status, StatusInoperative);
}

TEST(AirBrakeRun, MatrixRowReleasingTheAirStopsAtTheBound) {
    AirBrakeCase c = TwoAxles();
    // The values are distance, left friction, right friction, grade and air pressure.
    c.matrix[1] = {50, 0.7, 0.7, 0, 0};  // air released at 50 ft, no other limit
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    // Losing the air to a matrix row does not end the run with NoBrakeForce, as having none at the
    // start does, since a later row may bring it back. The vehicle coasts without reaching its
    // final speed, so the 600 s bound is what ends the loop.
    EXPECT_EQ(sim.end(), RunEnd::TimeLimit);
    EXPECT_TRUE(PrematureStop(sim.end()));
    EXPECT_GE(sim.state().runTime, 600);
    EXPECT_GT(sim.state().runFinalSpeed, 0);
    EXPECT_TRUE(sim.state().matrixRowApplied);
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(sim.wheel(w).status, StatusInoperative);

    // Without the matrix the same case stops as before.
    RunOptions off;
    off.matrixOff = true;
    EXPECT_EQ(RunStoppingSimulation(c, OldChart(), off).end(), RunEnd::FinalSpeed);
}

// Releasing the air makes the wheels inoperative, and the row that restores it must give them back
// the status they had before, or they would coast to the time limit.
TEST(AirBrakeRun, AirComesBackWithTheSavedStatuses) {
    AirBrakeCase c = TwoAxles();
    c.matrix[1] = {30, 0.7, 0.7, 0, 0};
    // The air is gone from 30 to 40 ft, which adds about 10 ft to the stop.
    c.matrix[2] = {40, 0.7, 0.7, 0, 100};
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(sim.end(), RunEnd::FinalSpeed);
    // Once rows 1 and 2 are applied, the row number stands one past them.
    EXPECT_EQ(sim.state().matrixRow, 3);
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(sim.wheel(w).status, StatusOperating);
    // The coast between the rows makes the stop longer than the plain one.
    EXPECT_GT(sim.state().runDistance, 224.57);
}

TEST(AirBrakeRun, SpringBrakeKeepsTheWheelBraking) {
    AirBrakeCase c = TwoAxles();
    c.matrix[1] = {30, 0.7, 0.7, 0, 0};
    // Both tables are indexed by matrix row, then by wheel: row 1 sets the spring brake of wheel 3
    // with 60 psi.
    c.springBrake[1][3] = 1;
    c.springAir[1][3] = 60;
    // The limit keeps the released case below from coasting to the 600 s bound, and it ends both
    // runs at the same time so that their speeds can be compared.
    c.terminationTime = 2.0;
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(sim.end(), RunEnd::TerminationTime);
    AirBrakeCase released = c;
    released.springBrake[1][3] = 0;
    // At 88 ft/s the row's 30 ft are passed after about 0.34 s, leaving some 1.6 s in which wheel
    // 3 alone brakes. The margin of 3 ft/s puts the difference well beyond rounding.
    EXPECT_LT(sim.state().runFinalSpeed, RunStoppingSimulation(released, OldChart()).state().runFinalSpeed - 3);
    EXPECT_EQ(sim.wheel(3).status, StatusOperating);
    EXPECT_GT(sim.wheel(3).attainableBrakeForce, 0);
    for (int w : {1, 2, 4}) EXPECT_EQ(sim.wheel(w).status, StatusInoperative);
}

TEST(AirBrakeRun, LocksAndTheirForces) {
    AirBrakeCase c = TwoAxles();
    // Wheel 2 is locked from the start, while wheel 4 locks only when row 1 is reached at 20 ft.
    c.wheel(2).lockWheel = true;
    c.matrix[1] = {20, 0.7, 0.7, 0, -1};  // a negative air entry leaves the air as it is
    c.lockMark[1][4] = 1;
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(sim.wheel(2).status, StatusLocked);
    // A locked wheel uses all the force its tire has available, whereas an operating one here is
    // limited by its brake, 5179 of 7000 in the plain stop.
    EXPECT_DOUBLE_EQ(sim.wheel(2).attainableBrakeForce, sim.wheel(2).availableBrakeForce);
    EXPECT_EQ(sim.wheel(4).status, StatusLocked);
    EXPECT_EQ(sim.wheel(1).status, StatusOperating);
    EXPECT_DOUBLE_EQ(sim.airPressure(), 100);
}

// The stroke grows by 0.034 per second from 0.05, except on a wheel with ABS, which gets no
// dynamic increase. A wheel's activation time is added to the run time.
TEST(AirBrakeRun, DynamicStrokeAndAbs) {
    AirBrakeCase c = TwoAxles();
    c.wheel(1).absOn = 1;
    c.wheel(3).brakeActivationTime = 1.0;
    c.terminationTime = 1.0;
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_DOUBLE_EQ(sim.wheelData(1).dynamicStrokeIncrease, 0);
    // The wheel data belongs to the start of the last step, so t is about 0.99, not 1.0. Wheel 2
    // then has about 0.0837 and wheel 3 about 0.1177.
    const double t = sim.state().runTimeMs / 1000 - 0.01;  // the last step started here
    EXPECT_NEAR(sim.wheelData(2).dynamicStrokeIncrease, 0.05 + 0.034 * t, 1e-9);
    EXPECT_NEAR(sim.wheelData(3).dynamicStrokeIncrease, 0.05 + 0.034 * (t + 1), 1e-9);
}

TEST(AirBrakeRun, RightSurfaceZeroDeceleratesAtTheMeanFriction) {
    AirBrakeCase c = TwoAxles();
    c.surfaceFrictionRight = 0.0;
    c.terminationTime = 0.5;
    const BrakeSimulation sim = RunStoppingSimulation(c, OldChart());
    EXPECT_DOUBLE_EQ(sim.state().stepEfficiency, 1);
    // The mean of 0.7 and 0 is 0.35, so half a second takes off 0.35 * 32.2 * 0.5 = 5.635 and
    // leaves 82.365.
    EXPECT_NEAR(sim.state().runFinalSpeed, 88 - 0.35 * 32.2 * 0.5, 1e-9);
}

TEST(AirBrakeSolver, FindsTheSpeedForADistance) {
    AirBrakeCase c = TwoAxles();
    c.initialSpeed = 60.0;
    const SpeedSolve r = SolveInitialSpeed(c, OldChart(), 224.57);
    EXPECT_TRUE(r.met);
    // The target is rounded to 0.005 ft, and near 88 a change of 1 ft/s moves the distance by
    // about 5.1 ft, so the speed found may be off by about 0.001.
    EXPECT_NEAR(r.initialSpeed, 88, 0.01);
    EXPECT_NEAR(r.distance, 224.57, 1e-6);
    EXPECT_GT(r.passes, 1);

    // The speed already entered: one run, no change.
    c.initialSpeed = 88.0;
    // The unrounded distance is needed here, as 224.57 could miss the solver's tolerance and cost
    // further passes.
    const double d = RunStoppingSimulation(c, OldChart()).state().runDistance;
    const SpeedSolve same = SolveInitialSpeed(c, OldChart(), d);
    EXPECT_EQ(same.passes, 1);
    EXPECT_DOUBLE_EQ(same.initialSpeed, 88);
}

TEST(AirBrakeSolver, AnUnreachableTargetStopsAtThePassLimit) {
    AirBrakeCase c = TwoAxles();
    // A coarser step keeps the many long runs up to the pass limit short.
    c.timeStep = 0.1;
    const SpeedSolve r = SolveInitialSpeed(c, OldChart(), 1e6);
    EXPECT_FALSE(r.met);
    EXPECT_EQ(r.passes, SolverPassLimit);
    // Distance grows roughly with the square of the speed, so 1e6 ft would take nearly 5900 ft/s.
    // The solver holds the speed at 300 instead.
    EXPECT_NEAR(r.initialSpeed, 300, 1e-6);
}

// Records every value a replay writes, to compare a run with its replay.
struct Recorder : StepObserver {
    // The callbacks carry at most a wheel number, so the values are read from here. It must point
    // to the simulation being stepped and be set before the first step.
    const BrakeSimulation* sim = nullptr;
    std::vector<double> values;
    void wheelComputed(int w) override {
        values.push_back(sim->wheel(w).pushrodForce);
        values.push_back(sim->wheel(w).attainableBrakeForce);
        values.push_back(sim->wheel(w).status);
    }
    void wheelsComputed() override { values.push_back(sim->state().stepEfficiency); }
};

TEST(AirBrakeRun, ReplayStepsEqualTheRun) {
    AirBrakeCase c = TwoAxles();
    // Changed friction, a grade and a wheel's brake switched off partway make the two runs agree
    // across a matrix row too, not just in a plain stop.
    c.matrix[1] = {60, 0.6, 0.5, 0.02, 100};
    c.brakeOff[1][2] = 1;
    BrakeSimulation ran(c, OldChart());
    BrakeSimulation replay(c, OldChart());
    Recorder rec;
    rec.sim = &replay;
    while (!ran.finished()) {
        ran.step();
        replay.step(&rec);
        // The loop watches only the first run, so this must stop the test at once if the replay
        // ends at another step.
        ASSERT_EQ(ran.finished(), replay.finished());
        ASSERT_EQ(ran.state().runTimeMs, replay.state().runTimeMs);
        ASSERT_EQ(ran.state().runDistance, replay.state().runDistance);
        ASSERT_EQ(ran.state().runFinalSpeed, replay.state().runFinalSpeed);
    }
    EXPECT_EQ(ran.end(), replay.end());
    // Each step records three values for each of the four wheels and one efficiency, 4 * 3 + 1 =
    // 13.
    EXPECT_EQ(rec.values.size(), std::size_t(ran.state().steps) * 13);
    const BrakeSimulation whole = RunStoppingSimulation(c, OldChart());
    EXPECT_EQ(whole.state().runDistance, replay.state().runDistance);
}

}  // namespace
}  // namespace molvane::abk
