/*
 * Checks the motion model against values worked out by hand. The solver goes backwards from the
 * final speed to the initial speed, then forwards through the phases for speeds, times and
 * distances; RunDataPass does both, while other tests call the single steps on a PassState. That
 * state carries speed, direction and total time from one phase to the next, so a forward pass has
 * to be started first and its phases taken in order. The last test sends totals that are not
 * finite through the case file and back.
 */
#include "timedistance/motion_analysis/motion_analysis_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/case_file.h"
#include "core/settings.h"
#include "timedistance/motion_analysis/motion_analysis_case.h"

namespace molvane::man {
namespace {

// Feet per second squared, so the lengths here are feet and the speeds feet per second.
constexpr double g = 32.2;

// Gives the four wheels the same braking in percent; what is not set here keeps its default.
PhaseInputs Straight(double linear, double braking, double offset = 0) {
    PhaseInputs p;
    p.linear = linear;
    p.offset = offset;
    p.braking.fill(braking);
    return p;
}

MotionCase CaseOf(std::vector<PhaseInputs> phases, double mu, double rr, double finalSpeed, double frontWeight = 60) {
    MotionCase c;
    c.CommonMu = mu;
    c.CommonRollingResistance = rr;
    c.FinalSpeed = finalSpeed;
    c.FrontWeight = frontWeight;
    c.PhaseCount = int(phases.size());
    // Phases count from 1, so an unused entry is put at index 0 before the given ones. PhaseCount
    // leaves it out: one phase means two entries.
    c.phases.assign(1, PhaseInputs{});
    c.phases.insert(c.phases.end(), phases.begin(), phases.end());
    return c;
}

TEST(MotionAnalysisModelTest, OnePhaseOfFullBrakingStopsAtTheFinalSpeed) {
    // With 60 percent of the weight in front, a front wheel gives 0.7 x 0.6 / 2 = 0.21 and a rear
    // wheel 0.7 x 0.4 / 2 = 0.14. The four add up to the full 0.7.
    const MotionCase c = CaseOf({Straight(100, 100)}, 0.7, 0, 0);
    const DataPass pass = RunDataPass(c, g);
    const DataRow& r = pass.rows[1];
    EXPECT_NEAR(r.wheelDrag[LR], 0.14, 1e-12);
    EXPECT_NEAR(r.wheelDrag[LF], 0.21, 1e-12);
    EXPECT_NEAR(r.wheelDrag[RF], 0.21, 1e-12);
    EXPECT_NEAR(r.wheelDrag[RR], 0.14, 1e-12);
    EXPECT_NEAR(r.drag, 0.7, 1e-12);
    EXPECT_NEAR(pass.InitialSpeed, std::sqrt(2 * 100 * 0.7 * g), 1e-9);
    EXPECT_NEAR(pass.InitialSpeed, 67.1416, 5e-5);
    EXPECT_EQ(r.endSpeed, 0);  // the squared speed falls below the stop limit
    // Speed over deceleration: 67.1416 / (0.7 x 32.2) = 2.9788 s.
    EXPECT_NEAR(r.time, 2.978777, 5e-7);
    // Row 0 is the start: the initial speed, no time, no drag.
    EXPECT_EQ(pass.rows[0].endSpeed, pass.InitialSpeed);
    EXPECT_EQ(pass.rows[0].drag, 0);
    EXPECT_EQ(pass.rows[0].time, 0);
}

TEST(MotionAnalysisModelTest, TwoPhasesSolveBackwardsAndReturnForwards) {
    // Backwards from 20: the rolling phase gives 400 + 2 x 50 x 0.015 x 32.2 = 448.3, whose root
    // is 21.1731; the braked phase adds 2 x 50 x 0.7 x 32.2 = 2254, and the root of 2702.3 is
    // 51.9837. Going forwards must pass the same speeds and end at 20 again.
    const MotionCase c = CaseOf({Straight(50, 100), Straight(50, 0)}, 0.7, 0.015, 20);
    PassState back;
    const double initial = SolveInitialSpeed(c, back, g);
    EXPECT_NEAR(initial, 51.983651, 5e-7);
    EXPECT_EQ(back.CurrentSpeed, initial);

    const DataPass pass = RunDataPass(c, g);
    // A fully braked wheel is past its rolling resistance, so the 0.015 is not added to the 0.7.
    EXPECT_NEAR(pass.rows[1].drag, 0.7, 1e-12);
    EXPECT_NEAR(pass.rows[2].drag, 0.015, 1e-12);
    EXPECT_NEAR(pass.rows[1].endSpeed, 21.173096, 5e-7);
    EXPECT_NEAR(pass.rows[2].endSpeed, 20, 1e-9);
    EXPECT_NEAR(pass.rows[1].time, 1.3669, 5e-5);
    EXPECT_NEAR(pass.rows[2].time, 2.4287, 1e-4);
    EXPECT_NEAR(pass.rows[2].totalTime, 3.795698, 5e-7);
    EXPECT_NEAR(pass.rows[2].rowDistanceTotal, 100, 1e-12);
    EXPECT_EQ(pass.MaxDistance, 100);
    EXPECT_EQ(pass.TotalComDistance, 100);
}

TEST(MotionAnalysisModelTest, DragOfAPhaseByItsWheels) {
    struct Row {
        const char* what;
        double braking, slip, frontWeight, rr;
        int airborne;
        double drag;
        std::array<double, 4> wheels;
    } rows[] = {
        {"half braking", 50, 0, 60, 0, 0, 0.35, {0.07, 0.105, 0.105, 0.07}},
        {"sliding sideways, any braking", 30, 90, 60, 0, 0, 0.7, {0.14, 0.21, 0.21, 0.14}},
        {"rolling only: the rolling resistance", 0, 0, 60, 0.015, 0, 0.015, {0.003, 0.0045, 0.0045, 0.003}},
        {"all weight in front: no rear drag", 100, 0, 100, 0, 0, 0.7, {0, 0.35, 0.35, 0}},
        // A wheel braking less than its share of the rolling resistance gives that share.
        {"light braking under the rolling resistance", 10, 0, 50, 0.1, 0, 0.1, {0.025, 0.025, 0.025, 0.025}},
        {"airborne: no wheel drag, the rolling resistance stays", 100, 0, 60, 0.02, 1, 0.02, {0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The length plays no part in the drag. In the light braking row a wheel brakes with 0.7 x
        // 0.1 x 0.25 = 0.0175, below its rolling share of 0.1 x 0.25 = 0.025, so the larger value
        // counts.
        PhaseInputs p = Straight(50, r.braking);
        p.finalSlip = r.slip;
        p.airborne = r.airborne;
        MotionCase c = CaseOf({p}, 0.7, r.rr, 10, r.frontWeight);
        // The slip is the same at the start and the end of the phase, so the expected drag does
        // not depend on which of the two is used.
        c.InitialSlipAngle = r.slip;
        PassState s;
        ComputePhaseDrag(c, 1, s);
        EXPECT_NEAR(s.PhaseDrag, r.drag, 1e-12);
        for (int w = 0; w < WheelCount; ++w) EXPECT_NEAR(s.WheelDrag[std::size_t(w)], r.wheels[std::size_t(w)], 1e-12);
    }
    // The phase after an airborne one has no wheel drag either.
    PhaseInputs air = Straight(20, 100);
    air.airborne = 1;
    const MotionCase c = CaseOf({air, Straight(20, 100), Straight(20, 100)}, 0.7, 0, 0);
    PassState s;
    // Phase 1 was not computed on this state, so the airborne mark has to be found in the case
    // itself. Phase 3 shows that the effect reaches one phase further and no more.
    ComputePhaseDrag(c, 2, s);
    EXPECT_EQ(s.PhaseDrag, 0);
    ComputePhaseDrag(c, 3, s);
    EXPECT_NEAR(s.PhaseDrag, 0.7, 1e-12);
}

TEST(MotionAnalysisModelTest, PathDirectionAndCentreOfMassDistance) {
    // Offsets are positions across the datum line, not steps: the path goes from 0 to 5, 0, -3, 3
    // and 3. Phase 3 moves 4 ft along and 3 ft across, which makes 5 ft.
    MotionCase c = CaseOf(
        {Straight(0, 0, 5), Straight(0, 0, 0), Straight(4, 0, -3), Straight(0, 0, 3), Straight(0, 0, 3)}, 0.7, 0, 0);
    PassState s;
    ComputePhaseDrag(c, 1, s);
    EXPECT_EQ(s.TrackAngle, 90);
    ComputePhaseDrag(c, 2, s);
    EXPECT_EQ(s.TrackAngle, -90);
    ComputePhaseDrag(c, 3, s);
    EXPECT_NEAR(s.TrackAngle, std::atan(-3.0 / 4) * DegPerRad, 1e-12);
    EXPECT_EQ(ComDistance(c, 3), 5);
    // From -3 ft to +3 ft across the datum line: 6 ft sideways.
    EXPECT_EQ(ComDistance(c, 4), 6);
    // A phase without movement keeps the direction before it.
    ComputePhaseDrag(c, 4, s);
    // Phase 5 goes nowhere, so its direction is the 90 degrees that phase 4 left in the state;
    // without computing phase 4 first, the angle of phase 3 would still be there.
    ComputePhaseDrag(c, 5, s);
    EXPECT_EQ(s.TrackAngle, 90);
    EXPECT_EQ(ComDistance(c, 5), 0);
}

TEST(MotionAnalysisModelTest, PhaseTimesWhenTheVehicleStopsOrDoesNotDecelerate) {
    // Phase 1 runs out of speed; phase 2 brakes at rest; phase 3 rolls without
    // drag from rest.
    PhaseInputs free = Straight(30, 0);
    free.rrAdjust = -0.5;  // cancels every drag of the phase
    MotionCase c = CaseOf({Straight(100, 100), Straight(10, 100), free}, 0.7, 0.01, 0);
    PassState s;
    // The speed is set by hand instead of being solved backwards, so that it runs out early: 20
    // ft/s at 22.54 ft/s2 lasts about 8.9 ft of the 100.
    StartForwardPass(s, 20, 0, 0);
    for (int p = 1; p <= 3; ++p) {
        StepPhaseForward(c, p, s, g);
        ComputePhaseTime(c, p, s, g);
        EXPECT_TRUE(std::isfinite(s.PhaseTime)) << p;
        EXPECT_EQ(s.PhaseEndSpeed, 0) << p;
        // Phase 1 takes the time until the stop, 20 / 22.54 = 0.887 s, not a time for its full
        // length. Phases 2 and 3 start at rest, where dividing by speed or drag would give no
        // finite number, and must add 0.
        EXPECT_NEAR(s.PhaseTime, p == 1 ? 20 / (g * 0.7) : 0, 1e-12) << p;
    }
    EXPECT_NEAR(s.TotalTime, 20 / (g * 0.7), 1e-12);

    // Without drag the speed holds and the time is distance over speed.
    c = CaseOf({Straight(0, 0, 0), free}, 0.7, 0, 0);
    StartForwardPass(s, 15, 0, 0);
    StepPhaseForward(c, 1, s, g);
    ComputePhaseTime(c, 1, s, g);
    EXPECT_EQ(s.PhaseTime, 0);  // no movement, no drag
    StepPhaseForward(c, 2, s, g);
    ComputePhaseTime(c, 2, s, g);
    EXPECT_EQ(s.PhaseEndSpeed, 15);
    // 30 ft at a steady 15 ft/s.
    EXPECT_EQ(s.PhaseTime, 2);
}

TEST(MotionAnalysisModelTest, NegativeDragAddsSpeedBothWays) {
    PhaseInputs push = Straight(50, 0);
    push.muAdjust = -0.9;
    push.rrAdjust = -0.2;
    const MotionCase c = CaseOf({push}, 0.7, 0.01, 10);
    const DataPass pass = RunDataPass(c, g);
    EXPECT_LT(pass.rows[1].drag, 0);
    // The backward solve also gains speed from a negative drag, so the start lies above the typed
    // 10 and the forward pass ends higher still, not at 10.
    EXPECT_GT(pass.InitialSpeed, 10);
    EXPECT_GT(pass.rows[1].endSpeed, pass.InitialSpeed);
}

TEST(MotionAnalysisModelTest, PhasesBeyondTheArraysAreNotRead) {
    MotionCase c = CaseOf({Straight(10, 100)}, 0.7, 0, 0);
    c.PhaseCount = 5;  // more than the phases held
    EXPECT_EQ(c.count(), 1);
    // Row 0 for the start and one for the phase held; the count asked for must not lead past the
    // end of the phases.
    EXPECT_EQ(RunDataPass(c, g).rows.size(), 2u);
    c.reserve(5);
    EXPECT_EQ(c.count(), 5);
    EXPECT_EQ(c.phases[1].linear, 10);
}

// A huge entry overflows the pass's totals; the saved case still reads back whole, the
// totals blank, the flags and the friction after them kept.
TEST(MotionAnalysisModelTest, TotalsThatAreNotNumbersAreSavedBlank) {
    MotionInputs in;
    in.mu = 0.7;
    in.rollingResistance = 0.01;
    in.finalSpeed = 0.0;
    in.phaseCount = 2.0;
    in.reserve(2);
    in.phases[1].linear = 100.0;
    in.phases[1].braking = {100.0, 100.0, 100.0, 100.0};
    in.phases[2].linear = 50.0;
    Settings s;
    // SolveMotion takes gravity from the settings, where the other tests pass it directly.
    s.Gravity = g;
    const MotionResult solved = SolveMotion(in, s);
    EXPECT_EQ(solved.status, SolveStatus::Solved);
    DataPass pass = solved.pass;
    // Overwrites a good pass with both infinities and a NaN, so the writer meets the three kinds
    // of value that are not finite.
    pass.InitialSpeed = HUGE_VAL;
    pass.MaxDistance = std::nan("");
    pass.TotalComDistance = -HUGE_VAL;
    CaseWriter w;
    WriteMotionAnalysisFile(w, MotionFileOf(in, pass));
    const MotionAnalysisFile back = ReadMotionAnalysisFile(w.bytes());
    // Checked before the single values: a total written as text that is no number could shift or
    // end the reading of what follows it.
    ASSERT_TRUE(back.complete());
    EXPECT_EQ(back.phaseCount, 2);
    for (const std::optional<double>& total : {back.startSpeed, back.totalDistance, back.thirdTotal})
        EXPECT_EQ(total, BlankMarker);
    EXPECT_EQ(back.mu, 0.7);
    EXPECT_EQ(back.rollingResistance, 0.01);
}

}  // namespace
}  // namespace molvane::man
