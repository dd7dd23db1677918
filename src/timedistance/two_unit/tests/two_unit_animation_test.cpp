/*
 * Tests the two-unit motion from the formulas up to the drawn run. One shared pair of unit
 * profiles feeds the state calculation, the run length and the animation, so a changed number
 * there shifts expected values throughout. The state tests compare with the single-row motion or
 * with hand-worked distances. The animation tests draw into a recorder, call begin once and then
 * pass rising elapsed times to frame, reading the run's state after each call.
 */
#include "timedistance/two_unit/two_unit_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/settings.h"
#include "support/settings_presets.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/two_unit/tests/two_unit_fixtures.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {
namespace {

// Unit 1 accelerating 20 to 40 ft/s at 10 ft/s^2 (2 s, 60 ft); unit 2 decelerating
// 40 ft/s to a stop at 20 ft/s^2 (2 s, 40 ft).
UnitProfiles Moving() {
    UnitMotionProfile a;
    a.motion = KinematicMotion::Acceleration;
    a.rate = 10;
    a.SpeedInitial = 20;
    a.SpeedFinal = 40;
    // Time and distance are entered by hand and must agree with the speeds and rate: 20 + 10 * 2 =
    // 40 ft/s, and a mean of 30 ft/s over 2 s gives 60 ft.
    a.PhaseTime = 2;
    a.PhaseDistance = 60;
    UnitMotionProfile d;
    d.motion = KinematicMotion::Deceleration;
    // The rate is a positive magnitude; the motion kind makes it a slowing, so 40 / 20 gives 2 s.
    d.rate = 20;
    d.SpeedInitial = 40;
    d.SpeedFinal = 0;
    d.PhaseTime = 2;
    d.PhaseDistance = 40;
    return {a, d};
}

TEST(TwoUnitMotion, EachUnitMovesAsItsRowMotionInBothModes) {
    const UnitProfiles u = Moving();
    for (bool fromStart : {false, true}) {
        AnimationSetup s;
        s.fromStart = fromStart;
        // Set in both modes on purpose: the expectations below add it only from the start, so it
        // must not leak into the mode where the units end together.
        s.initialSeparation = 5;
        const RowTiming timing = fromStart ? RowTiming::StartsTogether : RowTiming::EndsTogether;
        // 3.0 lies beyond both 2 s phases, so it covers the motion outside the phase as well.
        for (double t : {0.0, 0.5, 1.0, 2.0, 3.0}) {
            const auto st = ComputeUnitStates(u, s, t);
            const UnitMotionSample r1 = UnitMotionAt(u[0], t, timing), r2 = UnitMotionAt(u[1], t, timing);
            // From the start, unit 1 has the initial separation ahead of it.
            EXPECT_DOUBLE_EQ(st[0].distance, r1.distance + (fromStart ? 5 : 0)) << fromStart << " " << t;
            EXPECT_DOUBLE_EQ(st[0].speed, r1.speed);
            EXPECT_DOUBLE_EQ(st[1].distance, r2.distance);
            EXPECT_DOUBLE_EQ(st[1].speed, r2.speed);
        }
    }
}

TEST(TwoUnitMotion, UnitTwoGoesOnFromWhereItsReactionLeftIt) {
    UnitProfiles u = Moving();
    // PhaseTime stays 2 from the fixture, which still fits 20 to 40 ft/s at 10 ft/s^2.
    u[1].motion = KinematicMotion::Acceleration;
    u[1].rate = 10;
    u[1].SpeedInitial = 20;
    u[1].SpeedFinal = 40;
    u[1].PhaseDistance = 60;
    AnimationSetup s;
    s.fromStart = true;
    s.reactionTime = 1;
    double previous = -1;
    // The 4 s span covers the 1 s reaction, the 2 s phase and 1 s after it, so both joins are
    // crossed.
    for (int k = 0; k <= 40; ++k) {
        const double t = 0.1 * k;
        const auto st = ComputeUnitStates(u, s, t);
        EXPECT_GE(st[1].distance, previous) << "no jump back at " << t;
        previous = st[1].distance;
    }
    // During the reaction the unit holds its initial speed: 20 ft/s for 1 s is 20 ft.
    EXPECT_NEAR(ComputeUnitStates(u, s, 1).at(1).distance, 20, 1e-9);
    // A unit at constant speed keeps moving after its time and reaction.
    u[1] = {};
    u[1].SpeedInitial = u[1].SpeedFinal = 30;
    u[1].PhaseTime = 2;
    // 30 ft/s for 5 s is 150 ft, although reaction and phase together last only 3 s.
    EXPECT_NEAR(ComputeUnitStates(u, s, 5).at(1).distance, 150, 1e-9);
}

TEST(TwoUnitMotion, RunLengthFromTheTotals) {
    const UnitProfiles u = Moving();
    const struct {
        bool distanceTotal;
        double total;
        int unit;
        double reaction, scale, motionSeconds;
    } cases[] = {
        {false, 0, 1, 0, 1, 2},      // no total: the longer unit time
        {false, 3, 1, 0.5, 2, 3.5},  // a time total plus the reaction
        {true, 60, 1, 0, 1, 2},      // unit 1's whole distance: its time
        {true, 100, 1, 0, 1, 3},     // beyond it, at its final speed
        {true, 0, 2, 0, 1, 2},       // an empty distance total: the unit's distance
    };
    // In the 100 ft case, unit 1 covers 60 ft in 2 s, and the other 40 ft at 40 ft/s take 1 s
    // more.
    for (const auto& c : cases) {
        AnimationSetup s;
        s.distanceTotal = c.distanceTotal;
        (c.distanceTotal ? s.totalDistance : s.totalTime) = c.total;
        s.distanceUnit = c.unit;
        s.reactionTime = c.reaction;
        s.timeScale = c.scale;
        const RunLength r = ComputeRunLength(u, s);
        EXPECT_NEAR(r.motionSeconds, c.motionSeconds, 1e-9) << c.total;
        // The scale stretches only the clock: 3.5 s of motion at scale 2 plays for 7 s.
        EXPECT_NEAR(r.clockSeconds, c.motionSeconds * c.scale, 1e-9) << c.total;
    }
}

TEST(TwoUnitAnimationRun, FramesFollowTheClockAndEndAtTheEnd) {
    const Settings st = molvane::test::FpsWithFpsSecondary();
    const GraphColours palette = GraphPaletteFor(false, StandardColours{});
    for (bool is360 : {true, false}) {
        AnimationSetup s;
        s.is360 = is360;
        s.plotTrack = s.plotPointToPoint = true;
        s.ringInterval = 10;
        TwoUnitAnimation run(Moving(), s, st, palette, StandardColours{});
        DrawingRecorder pic;
        pic.Resize(19200, 14400);
        AnimationCanvas canvas{pic, {}, {}};
        run.begin(canvas);
        EXPECT_EQ(run.length().motionSeconds, 2);
        for (double e : {0.0, 0.5, 1.5}) {
            ASSERT_TRUE(run.frame(canvas, e));
            EXPECT_NEAR(run.animTime(), 2 - e, 1e-12) << "To Impact counts down";
            EXPECT_NEAR(run.states()[0].distance, UnitMotionAt(Moving()[0], 2 - e, RowTiming::EndsTogether).distance,
                        1e-9);
        }
        // An elapsed time past the 2 s run ends it, and the time to impact stops at 0 instead of
        // going to -0.5.
        EXPECT_FALSE(run.frame(canvas, 2.5));
        EXPECT_TRUE(run.finished());
        EXPECT_EQ(run.animTime(), 0);
        EXPECT_LE(run.trackCount(), 5);
        EXPECT_FALSE(pic.primitives().empty());
    }
}

TEST(TwoUnitAnimationRun, SeparationPauseFiresOnceWhenTheUnitsPass) {
    AnimationSetup s;
    s.is360 = false;
    s.fromStart = true;
    s.pauseAtSeparation = true;
    s.pauseSeparation = 10;  // unit 1 (from 0) passes unit 2 + 10 ft during the run
    TwoUnitAnimation run(Moving(), s, molvane::test::FpsWithFpsSecondary(), GraphPaletteFor(false, StandardColours{}),
                         StandardColours{});
    DrawingRecorder pic;
    pic.Resize(19200, 14400);
    AnimationCanvas canvas{pic, {}, {}};
    run.begin(canvas);
    int pauses = 0;
    // Unit 1 leads by 15t^2 - 20t: 9.35 ft at 1.7 s and 12.6 ft at 1.8 s, so the 10 ft crossing
    // shows only in the last frame. A shorter loop would miss it.
    for (int k = 0; k <= 18; ++k) {
        run.frame(canvas, 0.1 * k);
        // Counts frames that report a pause, so a request that stayed up would push the count
        // above 2.
        if (run.pauseRequested()) ++pauses;
    }
    EXPECT_EQ(pauses, 2);  // at once (d below the pause separation), then as the units pass it
}

}  // namespace
}  // namespace molvane::tdmv
