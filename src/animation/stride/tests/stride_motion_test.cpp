/*
 * Checks the arithmetic behind a run with hand-worked numbers: the solve of a unit's phase, the
 * clock, the motion of vehicles frame by frame, the view's scale, and the turn and return curves.
 * A case starts blank or from TwoVehicles and has just the fields under test filled in. The clock
 * and the UnitProgress array carry state from one call to the next, so the tests step them forward
 * in time and reuse the same object. The expected values follow from constant-acceleration
 * formulas with G at 32.2 ft/s².
 */
#include "animation/stride/stride_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "animation/stride/stride_model.h"
#include "animation/stride/tests/stride_test_support.h"

namespace molvane::zs {
namespace {

using testing::G;

// Units count from 1, so slot 0 of each array is a filler. Both units decelerate but have no
// factor, speed, distance or time yet; a test that leaves unit 2 alone therefore has an unsolved
// unit in its case.
StrideCase TwoVehicles() {
    StrideCase c;
    c.VehicleCount = 2;
    c.PhaseMode = {0, PhaseDeceleration, PhaseDeceleration, 0, 0};
    return c;
}

// The mean speed is 100 / 2 = 50 ft/s and the rate .7 G = 22.54 ft/s², so the speeds lie 22.54 * 2
// / 2 = 22.54 above and below the mean: 72.54 and 27.46.
TEST(StrideSolveTest, DecelerationFromDistanceAndTime) {
    StrideCase c = TwoVehicles();
    c.PhaseFactor[1] = .7;
    c.Unit[1].distance = 100;
    c.Unit[1].time = 2;
    const UnitPhases r = SolveUnitPhases(c, G);
    EXPECT_NEAR(r.unit[1].initialSpeed, 72.54, 1e-9);
    EXPECT_NEAR(r.unit[1].finalSpeed, 27.46, 1e-9);
    EXPECT_NEAR(r.unit[1].time, 2, 1e-9);
    EXPECT_NEAR(r.unit[1].distance, 100, 1e-9);
    // Unit 2 decelerates with no input: not solved, yet every value formed.
    EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs);
    EXPECT_EQ(r.unit[2].initialSpeed, 0);
    // The typed inputs stay as they were.
    EXPECT_TRUE(c.Unit[1].initialSpeed.blank());
}

// A final speed typed as 0 is an input, not a blank, and together with the distance it is enough:
// Vi = sqrt(2 * 22.54 * 80) = 60.05 ft/s, and 60.05 / 22.54 gives 2.66 s.
TEST(StrideSolveTest, DecelerationToRestFromDistance) {
    StrideCase c = TwoVehicles();
    c.PhaseFactor[1] = .7;
    c.Unit[1].distance = 80;
    c.Unit[1].finalSpeed = 0;
    const UnitPhases r = SolveUnitPhases(c, G);
    const double a = G * .7;
    EXPECT_NEAR(r.unit[1].initialSpeed, std::sqrt(2 * a * 80), 1e-9);
    EXPECT_NEAR(r.unit[1].time, std::sqrt(2 * a * 80) / a, 1e-9);
}

// Gaining speed over 50 ft and ending at 0 has no real solution: Vi² would be 0 - 2 * 9.66 * 50 =
// -966. The initial speed must come out as 0, not as the NaN of a negative root.
TEST(StrideSolveTest, AccelerationWithFinalSpeedZeroKeepsInitialSpeedZero) {
    StrideCase c = TwoVehicles();
    c.PhaseMode[2] = PhaseAcceleration;
    c.PhaseFactor[2] = .3;
    c.Unit[2].distance = 50;
    c.Unit[2].finalSpeed = 0;
    const UnitPhases r = SolveUnitPhases(c, G);
    EXPECT_EQ(r.unit[2].initialSpeed, 0);
}

// With a factor of 0 the rate is 0, so a time worked out as speed change over rate would divide by
// zero; the typed 2 s has to survive and gives 100 / 2 = 50 ft/s. The final speed is only required
// to be finite.
TEST(StrideSolveTest, ZeroFactorKeepsTypedTimeAndConstantVelocityIsNotSolved) {
    StrideCase c = TwoVehicles();
    c.PhaseFactor[1] = 0;
    c.Unit[1].distance = 100;
    c.Unit[1].time = 2;
    c.PhaseMode[2] = PhaseConstantVelocity;
    c.Unit[2].initialSpeed = 40;
    c.Unit[2].finalSpeed = 40;
    const UnitPhases r = SolveUnitPhases(c, G);
    EXPECT_EQ(r.status, SolveStatus::Solved);  // a constant velocity needs no count
    EXPECT_NEAR(r.unit[1].initialSpeed, 50, 1e-9);
    EXPECT_NEAR(r.unit[1].time, 2, 1e-9);
    EXPECT_TRUE(std::isfinite(r.unit[1].finalSpeed));
    EXPECT_EQ(r.unit[2].finalSpeed, 40);
    EXPECT_EQ(r.unit[2].time, 0);
}

// Two of a unit's four phase inputs given is the count a unit needs; an input given
// as 0 counts.
TEST(StrideSolveTest, UnitInputCount) {
    // The count for unit 1 runs 0, 1, 2, 3 and, after two are cleared and one is added, 2 again.
    // Just the two states with exactly two inputs pass, so too many is refused like too few.
    StrideCase c = TwoVehicles();
    EXPECT_FALSE(UnitInputCountRight(c, 1));
    c.Unit[1].distance = 100;
    EXPECT_FALSE(UnitInputCountRight(c, 1));
    c.Unit[1].finalSpeed = 0;
    EXPECT_TRUE(UnitInputCountRight(c, 1));
    c.Unit[1].time = 2;
    EXPECT_FALSE(UnitInputCountRight(c, 1));
    // clear() makes the input blank; assigning 0 would leave it counted.
    c.Unit[1].time.clear();
    c.Unit[1].distance.clear();
    c.Unit[1].initialSpeed = 30;
    EXPECT_TRUE(UnitInputCountRight(c, 1));
    EXPECT_FALSE(UnitInputCountRight(c, 2));
}

// Steps the clock at most the given number of frames and returns the elapsed time after each. The
// clock is taken by reference, so a second call goes on where the first stopped, which the
// step-switching tests rely on.
std::vector<double> Tick(RunClock& clock, double total, bool autoTime, int frames) {
    std::vector<double> seen;
    for (int i = 0; i < frames; ++i) {
        // The tick that reports the end is left out of the list, so its size is the number of
        // running frames.
        if (AdvanceClock(clock, total, autoTime).finished) break;
        seen.push_back(clock.elapsed);
    }
    return seen;
}

// 5 s in hundredths is 500 frames. The 10000 is only a bound that stops the test if the clock
// never finishes.
TEST(StrideClockTest, HundredthStepsEndAtTotalTime) {
    RunClock clock;
    const std::vector<double> t = Tick(clock, 5, false, 10000);
    ASSERT_EQ(t.size(), 500u);
    EXPECT_DOUBLE_EQ(t.back(), 5.0);
}

// A total time of 0 sets no end, so all ten frames are seen. The tenth turns ten thousandths into
// one hundredth, and the elapsed time must pass through that fold without a jump: .009, then .010.
TEST(StrideClockTest, ThousandthsFoldIntoAHundredth) {
    RunClock clock;
    clock.step = TimeStep::Thousandth;
    const std::vector<double> t = Tick(clock, 0, false, 10);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(t[size_t(i)], 0.001 * (i + 1), 1e-12);
    EXPECT_EQ(clock.count100, 1);
    EXPECT_EQ(clock.count1000, 0);
}

TEST(StrideClockTest, AutoTimeSlowsTheLastTwentiethOfASecond) {
    RunClock clock;
    int nearEndFrames = 0;
    std::vector<double> t;
    for (int i = 0; i < 100000; ++i) {
        const ClockTick tick = AdvanceClock(clock, 1, true);
        if (tick.finished) break;
        if (tick.nearEnd) ++nearEndFrames;
        t.push_back(clock.elapsed);
    }
    // 0.95 is the last hundredth step; 0.9501 ... 1.0000 follow in ten-thousandths.
    EXPECT_NEAR(t.back(), 1.0, 1e-9);
    EXPECT_EQ(clock.step, TimeStep::TenThousandth);
    // 95 hundredths reach .95, and the remaining .05 s takes .05 / .0001 = 500 fine steps. nearEnd
    // has to be set in those 500 frames and in no earlier one.
    EXPECT_EQ(t.size(), 95u + 500u);
    EXPECT_EQ(nearEndFrames, 500);
}

// Five ten-thousandths (.0005 s) are counted before the switch. Ten thousandths later the clock
// reads .0100, not .0105, because the switch discards the finer count.
TEST(StrideClockTest, SwitchToThousandthsDropsCountedTenThousandths) {
    RunClock clock;
    clock.step = TimeStep::TenThousandth;
    Tick(clock, 0, false, 5);
    clock.step = TimeStep::Thousandth;
    Tick(clock, 0, false, 10);
    EXPECT_NEAR(clock.elapsed, 0.01, 1e-12);
}

// A request for the coarse step waits for the next full hundredth. After 99 fine steps the clock
// is at .0099; the hundredth step makes .01 and changes the step size, and the frame after it
// gives .02.
TEST(StrideClockTest, ReturnToHundredthsCarriesOneHundredthAtAFold) {
    RunClock clock;
    clock.step = TimeStep::TenThousandth;
    Tick(clock, 0, false, 99);
    clock.coarseStepPending = true;
    Tick(clock, 0, false, 1);
    EXPECT_EQ(clock.step, TimeStep::Hundredth);
    EXPECT_NEAR(clock.elapsed, 0.01, 1e-12);
    Tick(clock, 0, false, 1);
    EXPECT_NEAR(clock.elapsed, 0.02, 1e-12);

    // Thousandths and ten-thousandths that complete a hundredth together carry it.
    RunClock mixed;
    mixed.step = TimeStep::Thousandth;
    Tick(mixed, 0, false, 5);
    mixed.step = TimeStep::TenThousandth;
    // The request is pending for all 50 fine steps, yet the clock ends at .005 + .005 = .01. Had
    // the step changed at the first of them, the remaining frames would have added hundredths and
    // run far past that.
    mixed.coarseStepPending = true;
    Tick(mixed, 0, false, 50);
    EXPECT_EQ(mixed.step, TimeStep::Hundredth);
    EXPECT_NEAR(mixed.elapsed, 0.01, 1e-12);
}

// For the 1.5 s reaction time the vehicle keeps 32.2 ft/s and covers 48.3 ft. Braking at .5 G =
// 16.1 ft/s² then takes 2 s and 32.2 ft, so it rests at about 3.5 s and 80.5 ft, well before the
// loop ends at 6 s.
TEST(StrideAdvanceTest, ReactionThenDecelerationToRestHolds) {
    StrideCase c = TwoVehicles();
    c.PhaseFactor[1] = .5;
    c.PhaseInitialSpeed[1] = 32.2;
    c.PhaseFinalSpeed[1] = 0;
    c.Prt[1] = 1.5;
    c.StopAtFinalSpeed = true;
    c.PhaseMode[2] = PhaseConstantVelocity;
    c.VehicleSpeed[2] = 20;
    c.PhaseFinalSpeed[2] = 20;
    std::array<UnitProgress, 3> units{};
    AdvanceVehicles(c, 1.5, G, units);
    EXPECT_EQ(units[1].speed, 32.2);
    EXPECT_NEAR(units[1].distance, 48.3, 1e-9);
    EXPECT_TRUE(units[2].done);  // a constant velocity is at its final speed at once
    AdvanceVehicles(c, 1.51, G, units);
    EXPECT_LT(units[1].speed, 32.2);
    double stopAt = 0;
    for (double t = 1.52; t < 6; t += .01) {
        AdvanceVehicles(c, t, G, units);
        // Keeps the distance of the first frame in which the unit is done; the exact comparison
        // after the loop then shows that later frames do not move it.
        if (units[1].done && stopAt == 0) stopAt = units[1].distance;
    }
    EXPECT_TRUE(units[1].done);
    EXPECT_EQ(units[1].speed, 0);
    EXPECT_NEAR(stopAt, 48.3 + 32.2, 0.5);
    EXPECT_EQ(units[1].distance, stopAt);
}

// A vehicle slowed by friction stops at 0 and stays where it stopped, whether it was
// given as a deceleration to a final speed below 0 or as an acceleration with a
// negative factor; it never runs backwards. With "Terminate Motion at Final Speed" a
// vehicle stopped at its final speed of 0 is done.
TEST(StrideAdvanceTest, ASlowedVehicleStopsAtZero) {
    // The rates are 9.66 and 16.1 ft/s², so the stops come after 30² / 19.32 = 46.58 ft in 3.1 s
    // and 40² / 32.2 = 49.69 ft in 2.5 s. Twelve seconds of frames leave a long time at rest in
    // which a reversal would show.
    const struct {
        std::int16_t mode;
        double factor, vi, vf;
        double stopsAt;  // ft
    } cases[] = {
        {PhaseAcceleration, -.3, 0, 0, 0},                         // from rest: it never moves
        {PhaseAcceleration, -.3, 30, 50, 30 * 30 / (2 * .3 * G)},  // 30 f/s slowed to rest
        {PhaseDeceleration, .5, 40, -10, 40 * 40 / (2 * .5 * G)},  // a final speed below 0
    };
    for (const auto& k : cases) {
        // The trace number tells the rows apart: 0, 3050 and 3990.
        SCOPED_TRACE(k.vi * 100 + k.vf);
        StrideCase c = TwoVehicles();
        c.PhaseMode[2] = k.mode;
        c.PhaseFactor[2] = k.factor;
        c.PhaseInitialSpeed[2] = k.vi;
        c.PhaseFinalSpeed[2] = k.vf;
        c.StopAtFinalSpeed = true;
        std::array<UnitProgress, 3> units{};
        for (double t = .01; t < 12; t += .01) {
            AdvanceVehicles(c, t, G, units);
            EXPECT_GE(units[2].speed, 0) << t;
            EXPECT_GE(units[2].distance, 0) << t;
        }
        EXPECT_EQ(units[2].speed, 0);
        EXPECT_NEAR(units[2].distance, k.stopsAt, 1e-9);
        // Final speeds of 50 and -10 are never reached by a vehicle that stops at 0, so those two
        // rows rest without being done.
        EXPECT_EQ(units[2].done, k.vf == 0);
    }
}

// A unit moves by its law, Vi tau + rate tau^2 / 2 after the reaction time, up to its
// final speed and holds that speed from there on: slowed from 20 M/H (29.33 f/s) at
// .3 g, given as a deceleration or as an acceleration with a factor below 0, it runs on
// at the 21.77 f/s it has after 20 ft, or stops 44.53 ft on; the distance never runs
// back, and a reaction time of 1 s adds its 29.33 ft.
TEST(StrideAdvanceTest, TheLawUpToTheFinalSpeedThenTheSpeedHeld) {
    const double vi = 29.3333, slowed = std::sqrt(vi * vi - 2 * .3 * G * 20);
    const struct {
        const char* name;
        std::int16_t mode;
        double factor, vf, prt;
        double reachedAt, reachedDistance;  // tau, ft
    } cases[] = {
        {"acceleration below 0 to its 20 ft speed", PhaseAcceleration, -.3, slowed, 0, (vi - slowed) / (.3 * G), 20},
        {"deceleration to its 20 ft speed", PhaseDeceleration, .3, slowed, 0, (vi - slowed) / (.3 * G), 20},
        {"acceleration below 0 to a stop", PhaseAcceleration, -.3, 0, 0, vi / (.3 * G), vi * vi / (2 * .3 * G)},
        {"deceleration to a stop", PhaseDeceleration, .3, 0, 0, vi / (.3 * G), vi * vi / (2 * .3 * G)},
        {"deceleration to a stop after 1 s", PhaseDeceleration, .3, 0, 1, vi / (.3 * G), vi * vi / (2 * .3 * G)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        StrideCase c = TwoVehicles();
        c.PhaseMode[2] = k.mode;
        c.PhaseFactor[2] = k.factor;
        c.PhaseInitialSpeed[2] = vi;
        c.PhaseFinalSpeed[2] = k.vf;
        c.Prt[2] = k.prt;
        std::array<UnitProgress, 3> units{};
        double last = 0;
        for (long n = 1; n <= 600; ++n) {
            // The time is formed from the frame number instead of by adding .01 repeatedly, so
            // rounding does not build up against the 1e-9 tolerances. Six seconds cover the
            // longest row, 1 s of reaction and 3.04 s of braking.
            const double t = n * .01, tau = t - k.prt;
            AdvanceVehicles(c, t, G, units);
            const UnitProgress& p = units[2];
            ASSERT_GE(p.distance, last - 1e-12) << t;
            last = p.distance;
            if (tau <= 0) {
                EXPECT_NEAR(p.distance, vi * t, 1e-9) << t;
            } else if (tau < k.reachedAt - 1e-9) {
                EXPECT_NEAR(p.speed, vi - .3 * G * tau, 1e-9) << t;
                EXPECT_NEAR(p.distance, vi * k.prt + vi * tau - .3 * G * tau * tau / 2, 1e-9) << t;
            } else {
                EXPECT_EQ(p.speed, k.vf) << t;
                EXPECT_NEAR(p.distance, vi * k.prt + k.reachedDistance + k.vf * (tau - k.reachedAt), 1e-9) << t;
            }
        }
    }
}

// A blank vehicle count and a count of 5 are refused; 4 is still accepted.
TEST(StrideAdvanceTest, RunRefusesWithoutVehicles) {
    StrideCase c;
    EXPECT_FALSE(RunCanStart(c));
    c.VehicleCount = 4;
    EXPECT_TRUE(RunCanStart(c));
    c.VehicleCount = 5;
    EXPECT_FALSE(RunCanStart(c));
}

// Swerve and return halves both factors, .6 to .3 and .4 to .2; a further swerve halves only the
// first. A plain swerve uses them as typed, even with TurnSets at 2.
TEST(StrideAdvanceTest, WorkingTurnFactors) {
    StrideCase c;
    c.TurnLateralFactor = {0, .6, .4, 0};
    c.TurnType1 = TurnSwerveReturn;
    c.TurnSets = 2;
    EXPECT_EQ(WorkingTurnFactors(c), (std::array<double, 3>{0, .3, .2}));
    c.TurnType1 = TurnSwerveReturnSwerve;
    EXPECT_EQ(WorkingTurnFactors(c), (std::array<double, 3>{0, .3, .4}));
    c.TurnType1 = TurnSwerve;
    EXPECT_EQ(WorkingTurnFactors(c), (std::array<double, 3>{0, .6, .4}));
}

// The scale is 180 over the size of the zoom, so -100 acts as 100. The bar's length in units is
// its feet times the scale over 10: 250 * .18 / 10 = 4.5. Offsets in feet move the reference point
// from (319, 198), with y growing downwards.
TEST(StrideViewTest, ZoomScalesAndScaleBar) {
    struct Row {
        double zoom, scale;
        int feet;
        double units;
    };
    for (const Row& r :
         {Row{100, 1.8, 10, 1.8}, Row{10, 18, 2, 3.6}, Row{1000, .18, 250, 4.5}, Row{-100, 1.8, 10, 1.8}}) {
        SCOPED_TRACE(r.zoom);
        StrideCase c = TwoVehicles();
        c.ZoomDistance = r.zoom;
        c.StartDistance[1] = 100;
        c.HorizontalOffset = 10;
        c.VerticalOffset = 5;
        const ViewGeometry g = ComputeViewScale(c);
        EXPECT_NEAR(g.viewScale, r.scale, 1e-12);
        EXPECT_EQ(g.scaleBarFeet, r.feet);
        EXPECT_NEAR(g.scaleBarUnits, r.units, 1e-9);
        EXPECT_NEAR(g.referenceX, 319 + 10 * r.scale, 1e-9);
        EXPECT_NEAR(g.referenceY, 198 - 5 * r.scale, 1e-9);
    }
}

// Zero, negative, extreme and non-finite scales must still give a bar of 1 to 5 units, so the
// search for its length may not depend on the scale being usable.
TEST(StrideViewTest, ScaleBarAlwaysEnds) {
    int feet = 0;
    double units = 0;
    for (double scale : {0.0, -3.0, 1e-300, 1e300, std::nan(""), HUGE_VAL}) {
        ComputeScaleBar(scale, 100, feet, units);
        EXPECT_GE(units, 1);
        EXPECT_LE(units, 5);
    }
    ComputeScaleBar(18, 0, feet, units);  // no start distance: 5 ft whatever the zoom
    EXPECT_EQ(feet, 5);
}

TEST(StrideViewTest, AutoPlacementAndCentredPoint) {
    StrideCase c = TwoVehicles();
    c.VehicleLength[1] = 15;
    c.VehicleWidth[2] = 6;
    c.ApproachDirection[2] = 270;
    // At a scale of 1, vehicle 1's length and half of vehicle 2's width are taken from 620: 620 -
    // (15 + 3) = 602.
    EXPECT_EQ(ComputeViewScale(c).referenceX, 602);
    c.CenterMode = 1;
    c.HorizontalOffset = 40;
    const ViewGeometry g = ComputeViewScale(c);
    // In this mode the reference point stays in the centre and the offset of 40 has no effect.
    EXPECT_EQ(g.referenceX, 319);
    EXPECT_EQ(g.referenceY, 198);
    EXPECT_EQ(g.viewScale, 1);
    // A zoom that rounds to 0 keeps the "Auto" placement.
    c.CenterMode = 0;
    c.ZoomDistance = .3;
    const ViewGeometry tiny = ComputeViewScale(c);
    EXPECT_NEAR(tiny.viewScale, 600, 1e-9);
    EXPECT_EQ(tiny.referenceX, std::floor(620 - (15 * 600 + 300 * 6)));
}

TEST(StrideViewTest, NoseMarkDepths) {
    EXPECT_NEAR(NoseMarkDepthFor(20, 6), 6.67, .005);
    EXPECT_EQ(NoseMarkDepthFor(30, 8), 4);
    EXPECT_EQ(NoseMarkDepthFor(2, 6), 0);
    StrideCase c = TwoVehicles();
    c.VehicleLength = {0, 20, 30, 2, 2};
    c.VehicleWidth = {0, 6, 8, 6, 6};
    // Called for its side effect: besides returning the geometry it writes the nose mark depths
    // into the case, for the vehicles within VehicleCount.
    ComputeViewScale(c);
    EXPECT_NEAR(c.NoseMarkDepth[1], 20.0 / 3, 1e-12);
    EXPECT_EQ(c.NoseMarkDepth[2], 4);
    EXPECT_EQ(c.NoseMarkDepth[3], 0);  // beyond the vehicle count: untouched
}

// A zoom of 0 counts as 180, and each press moves it by 10. Zooming in stops at 10: from 15 the
// step would give 5, so the result is 10 with a beep. Zooming out from 5000 still goes on.
TEST(StrideViewTest, ZoomButtons) {
    bool beep = true;
    EXPECT_EQ(ZoomIn(0, &beep), 170);
    EXPECT_FALSE(beep);
    EXPECT_EQ(ZoomOut(0), 190);
    EXPECT_EQ(ZoomIn(15, &beep), 10);
    EXPECT_TRUE(beep);
    EXPECT_EQ(ZoomIn(10, &beep), 10);
    EXPECT_TRUE(beep);
    EXPECT_EQ(ZoomOut(5000), 5010);
}

// 44 ft along a radius of 100 ft is .44 rad or 25.21 degrees, with 100 (1 - cos) = 9.52 ft
// sideways and 100 sin = 42.59 ft ahead. A radius of 0 gives zeros instead of a division by zero.
TEST(StrideTurnTest, ArcGeometry) {
    const ArcPoint p = ArcAfter(44, 100);
    EXPECT_NEAR(p.heading, 25.21, .005);
    EXPECT_NEAR(p.lateral, 9.52, .005);
    EXPECT_NEAR(p.forward, 42.59, .005);
    // The body angle recomputed from the chord gives the same heading.
    EXPECT_NEAR(2 * std::atan(p.lateral / p.forward) * 180 / M_PI, p.heading, 1e-9);
    const ArcPoint none = ArcAfter(44, 0);
    EXPECT_EQ(none.heading, 0);
    EXPECT_EQ(none.lateral, 0);
}

// Half of the 12 ft is covered speeding up at .4 G = 12.88 ft/s², in sqrt(12 / 12.88) = .9652 s,
// and half slowing down. The whole return lasts 1.9304 s, which is why 1.93 has not ended and
// 1.9305 has. A negative offset mirrors the curve.
TEST(StrideTurnTest, TwoPhaseReturn) {
    const ReturnState mid = ReturnAfter(1, 12, .4, true, G);
    EXPECT_NEAR(mid.halfTime, .9652, 5e-5);
    EXPECT_NEAR(mid.midSpeed, 12.43, .005);
    EXPECT_NEAR(mid.offset, 6 + (1 - mid.halfTime) * mid.midSpeed - std::pow(1 - mid.halfTime, 2) * 12.88 / 2, 1e-9);
    EXPECT_FALSE(mid.ended);
    EXPECT_FALSE(ReturnAfter(1.93, 12, .4, true, G).ended);
    const ReturnState end = ReturnAfter(1.9305, 12, .4, true, G);
    EXPECT_TRUE(end.ended);
    EXPECT_NEAR(end.offset, 12, 1e-9);
    EXPECT_NEAR(ReturnAfter(1.9305, -12, .4, true, G).offset, -12, 1e-9);
    // A blank return set ends at once with no offset.
    const ReturnState blank = ReturnAfter(0, 0, 0, false, G);
    EXPECT_TRUE(blank.ended);
    EXPECT_EQ(blank.offset, 0);
}

// The result is one more than the longer track, 8 giving 9, so two empty tracks still give 1.
TEST(StrideReplayTest, PeriodsOfTracks) {
    EXPECT_EQ(ReplayPeriods(5, 8), 9);
    EXPECT_EQ(ReplayPeriods(0, 0), 1);
}

}  // namespace
}  // namespace molvane::zs
