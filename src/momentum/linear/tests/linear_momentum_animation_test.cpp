#include "momentum/linear/linear_momentum_animation.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "forms/animation_runner.h"
#include "support/molvane_test.h"

namespace molvane::lm {
namespace {

// Unit 1 at 50 f/s from the left, unit 2 at 40 f/s from below; both depart.
MomentumAnimationInput Crossing() {
    MomentumAnimationInput in;
    GraphicsCase& c = in.c;
    c.V1 = 50, c.A1 = 180, c.V2 = 40, c.A2 = 270;
    c.exitAngles[1] = c.enteredExitAngles[1] = 30, c.exitSpeeds[1] = 30, c.exitWeights[1] = 3000;
    c.exitAngles[2] = c.enteredExitAngles[2] = 60, c.exitSpeeds[2] = 25, c.exitWeights[2] = 4000;
    for (size_t i = 0; i < in.colours.palette.size(); ++i) in.colours.palette[i] = Rgb{std::uint8_t(i), 0, 0};
    return in;
}

// Unit 1 leaves along a motion-analysis path of three 20 ft phases.
MomentumAnimationInput WithPath(double distance, int timeFrame) {
    MomentumAnimationInput in = Crossing();
    in.c.maSpeeds[1] = 20, in.c.maDistances[1] = distance;
    in.pathFile[1] = true;
    in.paths[1] = {{0, 0, 0, 0}, {20, 1, 0, 5}, {20, 2, 0, 10}, {20, 2, 0, 15}};
    in.s.timeFrame = timeFrame;
    return in;
}

class MomentumAnimationTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentClock() = clock;
        window = new QWidget;
        runner = new AnimationRunner(window);
    }
    void TearDown() override {
        run.reset();
        delete window;
        MolvaneTest::TearDown();
    }
    void begin(const MomentumAnimationInput& in) {
        run = std::make_unique<MomentumAnimationRun>(*runner, picture, in);
        run->start();
    }
    // Ticks as the 10 ms timer would, until the runner ends or `limit` ticks.
    int tickUntilFinished(int limit) {
        int n = 0;
        while (runner->state() != AnimState::Finished && n < limit) {
            clock->advance(0.01);
            runner->tick();
            ++n;
        }
        return n;
    }
    QWidget* window = nullptr;
    AnimationRunner* runner = nullptr;
    DrawingRecorder picture{640 * 15 * 1.5, 480 * 15 * 1.5};
    std::unique_ptr<MomentumAnimationRun> run;
};

TEST_F(MomentumAnimationTest, RunsBothPhasesStepByStepAndEnds) {
    begin(Crossing());
    EXPECT_EQ(runner->state(), AnimState::Running);
    runner->tick();
    EXPECT_EQ(run->animation().phase(), 0);
    EXPECT_EQ(run->animation().step(), MomentumAnimation::Steps - 1);
    // The first step draws the start only through its ghost; later steps erase too.
    const int ticks = tickUntilFinished(5000);
    EXPECT_EQ(ticks, 2 * (MomentumAnimation::Steps + 1) - 1);
    EXPECT_EQ(runner->state(), AnimState::Finished);
    EXPECT_TRUE(run->animation().finished());
    for (const Primitive& p : picture.primitives()) ASSERT_TRUE(std::isfinite(p.x2) && std::isfinite(p.y2));
}

TEST_F(MomentumAnimationTest, PauseResumeAndStopFollowTheRunner) {
    begin(Crossing());
    for (int i = 0; i < 10; ++i) clock->advance(0.01), runner->tick();
    runner->pause();
    EXPECT_EQ(runner->state(), AnimState::Paused);
    const int at = run->animation().step();
    clock->advance(5);
    runner->tick();
    EXPECT_EQ(run->animation().step(), at);
    runner->resume();
    clock->advance(0.01), runner->tick();
    EXPECT_EQ(run->animation().step(), at - 1);
    // A stop during the approach skips to the post-impact phase; the next one ends it.
    run->stop();
    EXPECT_EQ(run->animation().phase(), 1);
    EXPECT_EQ(runner->state(), AnimState::Running);
    clock->advance(0.01), runner->tick();
    run->stop();
    EXPECT_EQ(runner->state(), AnimState::Finished);
}

TEST_F(MomentumAnimationTest, EachStampPausesOneTimeFrameOnTheRunnersClock) {
    begin(WithPath(60, 10));
    run->stop();  // straight to the post-impact phase
    clock->advance(0.01), runner->tick();
    EXPECT_EQ(run->animation().stamps(), 1);
    const int after = run->animation().step();
    clock->advance(0.5), runner->tick();
    EXPECT_EQ(run->animation().step(), after);  // still in the one second pause
    // A user pause does not eat the stamp pause.
    runner->pause();
    clock->advance(10);
    runner->resume();
    clock->advance(0.49), runner->tick();
    EXPECT_EQ(run->animation().step(), after);
    clock->advance(0.02), runner->tick();
    EXPECT_EQ(run->animation().step(), after - 1);
    tickUntilFinished(100000);
    EXPECT_EQ(run->animation().stamps(), 4);  // n + 1 stamps for n phases
}

TEST_F(MomentumAnimationTest, PathWithoutDistanceStampsNothingAndGoesOn) {
    begin(WithPath(0, 10));
    tickUntilFinished(5000);
    EXPECT_TRUE(run->animation().finished());
    EXPECT_EQ(run->animation().stamps(), 0);
}

TEST_F(MomentumAnimationTest, ScaleVehiclesAreDrawnAsOutlines) {
    MomentumAnimationInput in = Crossing();
    DrawingRecorder symbols(picture.Width(), picture.Height());
    MomentumAnimation plain(in);
    plain.Step(symbols), plain.Step(symbols);
    in.outlines[1] = VehicleGeometry::BuiltIn();
    MomentumAnimation outlined(in);
    outlined.Step(picture), outlined.Step(picture);
    // Unit 1's outline (body, axles, tyres) has far more lines than an arrowhead, and a
    // centre circle in the foreground colour.
    EXPECT_GT(picture.Of(Primitive::Shape::Line).size(), symbols.Of(Primitive::Shape::Line).size() + 10);
    EXPECT_GT(picture.Of(Primitive::Shape::Circle).size(), symbols.Of(Primitive::Shape::Circle).size());
    for (const Primitive& p : picture.primitives()) ASSERT_TRUE(std::isfinite(p.x2) && std::isfinite(p.y2));
}

TEST_F(MomentumAnimationTest, ClosingTheWindowStopsIt) {
    window->show();
    begin(Crossing());
    clock->advance(0.01), runner->tick();
    window->close();
    EXPECT_EQ(runner->state(), AnimState::Finished);
}

}  // namespace
}  // namespace molvane::lm
