#include "avoidance/crossing/crossing_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace molvane::caa {
namespace {

constexpr double G = 32.2;

CrossingUnit Unit(std::int16_t motion, double f, double vi, double vf, double tr, double d, double l = 16,
                  double w = 6) {
    return {motion, f, vi, vf, tr, d, l, w};
}

CrossingCase Case(CrossingUnit u1, CrossingUnit u2, double angle = 90, double N = 1000, double stop = 0) {
    CrossingCase c;
    c.unit = {u1, u2};
    c.InterceptAngle = angle;
    c.StepsPerSecond = N;
    c.StopTime = stop;
    return c;
}

// Runs to the end; returns the number of steps made.
std::int64_t RunOut(CrossingSimulation& sim) { return sim.Run(std::numeric_limits<std::int64_t>::max()); }

TEST(CrossingModel, UnitsAtRestEndAfterTwoStepsAndTheStopTimeEndsAfterItsStep) {
    CrossingSimulation rest(
        Case(Unit(MotionConstantVelocity, 0, 0, 0, 0, 100), Unit(MotionConstantVelocity, 0, 0, 0, 0, 100)), G);
    EXPECT_EQ(RunOut(rest), 2);
    EXPECT_EQ(rest.end(), CrossingSimulation::End::BothDone);
    EXPECT_DOUBLE_EQ(rest.t(), 0.002);
    EXPECT_FALSE(rest.Step());

    // "Run to" 1.0: the step with t = 1.001 ends the run and moves nothing.
    CrossingSimulation limited(Case(Unit(MotionConstantVelocity, 0, 10, 0, 0, 1000),
                                    Unit(MotionConstantVelocity, 0, 10, 0, 0, 1000), 90, 1000, 1.0),
                               G);
    EXPECT_EQ(RunOut(limited), 1000);
    EXPECT_EQ(limited.end(), CrossingSimulation::End::StopTime);
    EXPECT_DOUBLE_EQ(limited.t(), 1.001);
    EXPECT_DOUBLE_EQ(limited.unit(0).distance, 10.0);
}

TEST(CrossingModel, MotionThroughReactionManoeuvreAndFinalSpeed) {
    // Deceleration at .5 g from 60 ft/s after 1 s: the speed counts from Tr, the
    // distance from the last reaction step (t = .999).
    CrossingSimulation sim(
        Case(Unit(MotionDeceleration, .5, 60, 0, 1, 1000), Unit(MotionConstantVelocity, 0, 0, 0, 0, 100)), G);
    sim.Run(500);
    EXPECT_DOUBLE_EQ(sim.unit(0).speed, 60);
    EXPECT_DOUBLE_EQ(sim.unit(0).distance, 30);
    EXPECT_EQ(sim.unit(0).state, PathState::Reaction);
    sim.Run(1500);
    EXPECT_NEAR(sim.unit(0).speed, 60 - 1 * .5 * G, 1e-9);
    EXPECT_NEAR(sim.unit(0).distance, 60 * 2 - 1.001 * 1.001 * .5 * G / 2, 1e-9);
    EXPECT_EQ(sim.unit(0).state, PathState::Maneuver);
    // It stops being active once its speed reaches 0, and the run ends with it.
    RunOut(sim);
    EXPECT_EQ(sim.end(), CrossingSimulation::End::BothDone);
    EXPECT_EQ(sim.unit(0).speed, 0);
    EXPECT_NEAR(sim.t(), 1 + 60 / (.5 * G), 0.002);

    // A factor of 0 keeps the initial speed; a final speed above the initial one is
    // taken at the first manoeuvre step, with d = Vf t from then on; an acceleration
    // ends at its final speed.
    const struct {
        CrossingUnit unit;
        double speed, distance;
    } cases[] = {
        {Unit(MotionDeceleration, 0, 30, 0, 0, 1000), 30, 30},
        {Unit(MotionDeceleration, .5, 30, 40, 0, 1000), 40, 40},
        {Unit(MotionAcceleration, .5, 30, 31, 0, 1000), 31, -1},
        {Unit(MotionNone, .5, 30, 40, 0, 1000), 30, 0},
    };
    for (const auto& c : cases) {
        CrossingSimulation s(Case(c.unit, Unit(MotionConstantVelocity, 0, 0, 0, 0, 100)), G);
        s.Run(1000);
        EXPECT_NEAR(s.unit(0).speed, c.speed, 1e-9);
        if (c.distance >= 0) {
            EXPECT_NEAR(s.unit(0).distance, c.distance, 1e-9);
        }
    }
}

// A unit at rest is not active after the second step, but it is still moved: once
// its reaction time is over it accelerates while the other unit keeps the run going.
TEST(CrossingModel, AUnitAtRestStillStartsAfterItsReactionTime) {
    CrossingSimulation sim(
        Case(Unit(MotionAcceleration, .5, 0, 20, 1, 1000), Unit(MotionConstantVelocity, 0, 10, 0, 0, 1000)), G);
    sim.Run(1500);
    EXPECT_FALSE(sim.ended());
    EXPECT_NEAR(sim.unit(0).speed, .5 * .5 * G, 1e-9);
    EXPECT_GT(sim.unit(0).distance, 0);
}

TEST(CrossingModel, ACrossingEntersAndLeavesTheCollisionZoneOnce) {
    // Both at 40 ft/s, 100 ft out, at right angles: they meet at the crossing.
    CrossingSimulation sim(
        Case(Unit(MotionConstantVelocity, 0, 40, 0, 0, 100), Unit(MotionConstantVelocity, 0, 40, 0, 0, 100)), G);
    int entries = 0, exits = 0;
    bool collided = false;
    while (sim.Step()) {
        entries += sim.enteredThisStep();
        exits += sim.exitedThisStep();
        collided = collided || sim.unit(0).state == PathState::Collision;
        if (sim.unit(0).state == PathState::Collision) {
            EXPECT_EQ(sim.unit(1).state, PathState::Collision);
        }
    }
    EXPECT_TRUE(collided);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(exits, 1);
    ASSERT_TRUE(sim.entry() && sim.exit());
    // The zone opens before both reach the crossing and closes after.
    EXPECT_LT(sim.entry()->time, 100.0 / 40);
    EXPECT_GT(sim.exit()->time, 100.0 / 40);
    EXPECT_DOUBLE_EQ(sim.entry()->speed[0], 40);
    EXPECT_NEAR(sim.entry()->distance[0], 40 * sim.entry()->time, 1e-9);

    // Unit 2 well behind: it crosses after unit 1 has cleared, no zone.
    CrossingSimulation late(
        Case(Unit(MotionConstantVelocity, 0, 40, 0, 0, 100), Unit(MotionConstantVelocity, 0, 40, 0, 0, 200)), G);
    RunOut(late);
    EXPECT_FALSE(late.entry());
    EXPECT_FALSE(late.exit());
}

// At 90 degrees unit 2's extent along unit 1's path is half its length; at 0 degrees
// (one line) unit 1's path is encroached at every step while the units have a width.
TEST(CrossingModel, AngleDecidesTheExtentsAcrossThePaths) {
    CrossingSimulation right(Case(Unit(MotionConstantVelocity, 0, 0, 0, 0, 100, 16, 6),
                                  Unit(MotionConstantVelocity, 0, 0, 0, 0, 50, 16, 6), 90),
                             G);
    right.Step();
    EXPECT_EQ(right.unit(0).state, PathState::Maneuver);  // 50 ft off its path
    EXPECT_EQ(right.unit(1).state, PathState::Maneuver);
    for (double angle : {0.0, 180.0}) {
        CrossingSimulation line(
            Case(Unit(MotionConstantVelocity, 0, 0, 0, 0, 100), Unit(MotionConstantVelocity, 0, 0, 0, 5, 50), angle),
            G);
        line.Step();
        EXPECT_EQ(line.unit(0).state, PathState::Encroachment) << angle;
        EXPECT_EQ(line.unit(1).state, PathState::Reaction) << angle;
    }
}

TEST(CrossingModel, DistancesThatGiveNoDrawingScaleAreRefused) {
    const struct {
        double d1, d2;
        CrossingRefusal refusal;
    } cases[] = {
        {100, 100, CrossingRefusal::None},
        {0, 100, CrossingRefusal::Unit1Distance},
        {-99.9999, 100, CrossingRefusal::Unit1Distance},
        {100, -5, CrossingRefusal::Unit2Distance},
        {100, std::numeric_limits<double>::quiet_NaN(), CrossingRefusal::Unit2Distance},
        {std::numeric_limits<double>::infinity(), 100, CrossingRefusal::Unit1Distance},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckCrossingCase(Case(Unit(1, 0, 0, 0, 0, c.d1), Unit(1, 0, 0, 0, 0, c.d2))), c.refusal)
            << c.d1 << " " << c.d2;
}

// Blank inputs (the blank marker) and huge speeds end the run without a step that
// never ends.
TEST(CrossingModel, BlankAndHugeInputsEndTheRun) {
    const double B = -99.9999;
    const CrossingUnit units[] = {Unit(MotionDeceleration, 0, B, B, B, 100, B, B),
                                  Unit(MotionAcceleration, 1e300, 1e300, 1e308, 0, 100),
                                  Unit(MotionConstantVelocity, 0, 1e308, 0, 0, 1e-300)};
    for (const CrossingUnit& u : units) {
        CrossingSimulation sim(Case(u, u), G);
        EXPECT_LT(sim.Run(100000), 100000);
        EXPECT_TRUE(sim.ended());
    }
}

}  // namespace
}  // namespace molvane::caa
