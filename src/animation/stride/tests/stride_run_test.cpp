/*
 * Drives StrideRun with made-up times and a small two-vehicle case to check pacing, live commands,
 * how a run ends and what it does to the case. start writes computed speeds and exchanged turn
 * sets into the caller's StrideCase, frame advances the run when a step is due, and the end of the
 * run puts the typed values back. The same case therefore goes to start and to each frame call.
 */
#include "animation/stride/stride_run.h"

#include <gtest/gtest.h>

#include "animation/stride/stride_model.h"
#include "animation/stride/tests/stride_test_support.h"
#include "core/case_file.h"
#include "core/clock.h"

namespace molvane::zs {
namespace {

using testing::G;

// Entry 0 of the per-vehicle arrays is a filler. Vehicle 1 slows over 100 ft in 2 s at factor .7,
// and vehicle 2 keeps 30 ft/s.
StrideCase RunCase() {
    StrideCase c;
    c.VehicleCount = 2;
    c.PhaseMode = {0, PhaseDeceleration, PhaseConstantVelocity, 0, 0};
    c.PhaseFactor[1] = .7;
    c.Unit[1].distance = 100;
    c.Unit[1].time = 2;
    c.Unit[2].initialSpeed = 30;
    c.Unit[2].finalSpeed = 30;
    c.StartDistance = {0, 150, 120, 0, 0};
    c.ApproachDirection[2] = 270;
    c.TotalTime = 5;
    return c;
}

// Ticks the run every 10 ms of a fake clock until it ends; the times of drawn frames.
std::vector<double> Play(StrideRun& run, StrideCase& c, double& now, int maxTicks = 100000) {
    std::vector<double> times;
    for (int i = 0; i < maxTicks; ++i) {
        bool drawn = false;
        // False means the run is over. now is the caller's variable and stays at the time of that
        // call, and maxTicks bounds a run that does not end.
        if (!run.frame(c, now, &drawn)) break;
        if (drawn) times.push_back(run.state().clock.elapsed);
        now += 0.01;
    }
    return times;
}

TEST(StrideRunTest, HundredthsEndAtTotalTimeAndRestoreBlanks) {
    StrideCase c = RunCase();
    StrideRun run;
    double now = 100;
    ASSERT_TRUE(run.start(c, G, {}, now));
    // 100 ft in 2 s averages 50 ft/s, and half the speed change is .7 * 32.2 * 2 / 2 = 22.54, so
    // the ends are 72.54 and 27.46.
    EXPECT_NEAR(c.PhaseInitialSpeed[1], 72.54, 1e-9);
    EXPECT_NEAR(c.VehicleSpeed[1].or0(), 27.46, 1e-9);
    const std::vector<double> t = Play(run, c, now);
    ASSERT_EQ(t.size(), 500u);
    EXPECT_NEAR(t.back(), 5.0, 1e-12);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(c.PhaseDistance[1], 100);
    // Both speeds were blank until start computed them, so blanks return, while vehicle 2's typed
    // 30 stays.
    EXPECT_EQ(c.PhaseInitialSpeed[1], BlankMarker);
    EXPECT_EQ(c.PhaseFinalSpeed[1], BlankMarker);
    EXPECT_EQ(c.PhaseFinalSpeed[2], 30);
}

TEST(StrideRunTest, FramesOfAHundredthWaitForTheClock) {
    StrideCase c = RunCase();
    StrideRun run;
    ASSERT_TRUE(run.start(c, G, {}, 0));
    bool drawn = true;
    EXPECT_TRUE(run.frame(c, 0.005, &drawn));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(run.frame(c, 0.0101, &drawn));
    EXPECT_TRUE(drawn);
    // Late: the next frame follows at once but later ones do not hurry.
    EXPECT_TRUE(run.frame(c, 0.5, &drawn));
    EXPECT_TRUE(drawn);
    // The next frame is due .01 s after the late one, at 0.51.
    EXPECT_TRUE(run.frame(c, 0.505, &drawn));
    EXPECT_FALSE(drawn);
}

TEST(StrideRunTest, ThousandthsAreNotPaced) {
    StrideCase c = RunCase();
    c.TimeStepCode = 2;
    StrideRun run;
    ASSERT_TRUE(run.start(c, G, {}, 0));
    std::vector<double> t;
    for (int i = 0; i < 10; ++i) {
        bool drawn = false;
        // The time passed stays 0, yet each call draws and adds .001 s.
        ASSERT_TRUE(run.frame(c, 0, &drawn));
        ASSERT_TRUE(drawn);
        t.push_back(run.state().clock.elapsed);
    }
    EXPECT_NEAR(t.front(), .001, 1e-12);
    EXPECT_NEAR(t.back(), .010, 1e-12);
}

TEST(StrideRunTest, OnePendingCommandTheLastWins) {
    StrideCase c = RunCase();
    StrideRun run;
    double now = 0;
    ASSERT_TRUE(run.start(c, G, {}, now));
    run.post(LiveCommand::ZoomIn);
    run.post(LiveCommand::ZoomIn);
    run.post(LiveCommand::ZoomIn);
    now += .01;
    run.frame(c, now);
    EXPECT_EQ(c.ZoomDistance, 170);
    EXPECT_NEAR(run.state().view.viewScale, 180.0 / 170, 1e-12);
    run.post(LiveCommand::ZoomIn);
    run.post(LiveCommand::ZoomOut);
    now += .01;
    run.frame(c, now);
    // Running both commands would leave 170; only ZoomOut ran, 170 + 10.
    EXPECT_EQ(c.ZoomDistance, 180);
    c.ZoomDistance = 12;
    run.post(LiveCommand::ZoomIn);
    now += .01;
    run.frame(c, now);
    // 12 - 10 would be 2, so the value stops at the limit of 10 and leaves one beep, which
    // takeBeep clears.
    EXPECT_EQ(c.ZoomDistance, 10);
    EXPECT_TRUE(run.takeBeep());
    EXPECT_FALSE(run.takeBeep());
}

TEST(StrideRunTest, StopAndDoneVehiclesEndTheRun) {
    StrideCase c = RunCase();
    StrideRun run;
    double now = 0;
    ASSERT_TRUE(run.start(c, G, {}, now));
    run.requestStop();
    EXPECT_FALSE(run.frame(c, .01));
    EXPECT_FALSE(run.running());

    // Two constant-velocity units that stop at their final speed end after one frame.
    c = RunCase();
    c.PhaseMode[1] = PhaseConstantVelocity;
    c.Unit[1].finalSpeed = 20;
    c.StopAtFinalSpeed = true;
    // 0 means no time limit, so only finished vehicles can end this run.
    c.TotalTime = 0;
    ASSERT_TRUE(run.start(c, G, {}, 0));
    EXPECT_EQ(Play(run, c, now).size(), 1u);
}

TEST(StrideRunTest, RefusesWithoutVehiclesAndSurvivesZeroFactors) {
    StrideCase c = RunCase();
    c.VehicleCount = 0;
    StrideRun run;
    EXPECT_FALSE(run.start(c, G, {}, 0));
    EXPECT_FALSE(run.frame(c, 1));

    c = RunCase();
    c.PhaseFactor[1] = 0;
    c.TurnType1 = TurnSwerveReturnSwerve;
    c.TurnLateralFactor = {0, 0, 0, 0};
    c.Unit[1] = {};
    double now = 0;
    ASSERT_TRUE(run.start(c, G, {}, now));
    const std::vector<double> t = Play(run, c, now);
    EXPECT_EQ(t.size(), 500u);
    for (int v = 1; v <= 2; ++v) EXPECT_TRUE(std::isfinite(run.state().distance[size_t(v)]));
}

TEST(StrideRunTest, SwerveReturnSwerveRunsWithSetsExchangedAndKeepsTheTypedOnes) {
    StrideCase c = RunCase();
    c.TurnType1 = TurnSwerveReturnSwerve;
    c.TurnStartTime = {0, 1, 2, 0};
    c.TurnLateralFactor = {0, .5, .3, 0};
    StrideRun run;
    double now = 0;
    ASSERT_TRUE(run.start(c, G, {}, now));
    // Entry 1 holds what was typed into entry 2 for as long as the run lasts.
    EXPECT_EQ(c.TurnStartTime[1], 2);
    EXPECT_EQ(c.TurnLateralFactor[1], .3);
    Play(run, c, now);
    EXPECT_EQ(c.TurnStartTime[1], 1);
    EXPECT_EQ(c.TurnLateralFactor[1], .5);
}

}  // namespace
}  // namespace molvane::zs
