#include "timedistance/common/kinematic_unit_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace molvane {
namespace {

constexpr double StandardG = 32.2;

// The rules of the multiple-events window and of the animation's units.
KinematicRules EventRules() {
    KinematicRules r;
    r.faults = ArithmeticFaultRule::EndSolve;
    return r;
}
KinematicRules AnimationRules() {
    KinematicRules r;
    r.faults = ArithmeticFaultRule::SkipStep;
    r.accelerationRootNeedsFinalSpeed = true;
    r.solveConstantSpeed = false;
    return r;
}

// A unit typed in ft, s and ft/s: an empty optional is a blank input.
KinematicUnitInput Unit(KinematicMotion m, double factor, std::optional<double> D, std::optional<double> T,
                        std::optional<double> Vi, std::optional<double> Vf) {
    KinematicUnitInput in;
    in.motion = m;
    in.rate = StandardG * factor;
    in.D = D.value_or(0);
    in.T = T.value_or(0);
    in.Vi = Vi.value_or(0);
    in.Vf = Vf.value_or(0);
    in.shownD = in.D;
    in.shownT = in.T;
    in.shownVi = in.Vi;
    in.shownVf = in.Vf;
    in.distanceEmpty = !D;
    in.timeEmpty = !T;
    in.finalEmpty = !Vf;
    return in;
}

TEST(KinematicUnitSolver, AccelerationFromStandstillWithRest) {
    const double mu = .5, D = 100;
    KinematicUnitInput in = Unit(KinematicMotion::Acceleration, mu, D, {}, 0.0, {});
    in.wantRest = true;
    in.rest = {StandardG * mu, StandardG * mu};
    const KinematicUnitResult r = SolveKinematicUnit(in, EventRules());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    const double T = std::sqrt(2 * D / (StandardG * mu));
    EXPECT_NEAR(r.T, T, 1e-9);
    EXPECT_NEAR(r.Vf, StandardG * mu * T, 1e-9);
    EXPECT_DOUBLE_EQ(r.D, D);
    EXPECT_NEAR(r.RestDistance, D, 1e-9);
    EXPECT_NEAR(r.RestTime, T, 1e-9);
}

TEST(KinematicUnitSolver, TypedZeroInitialSpeedGivesWayToDistanceAndTime) {
    const KinematicUnitResult r =
        SolveKinematicUnit(Unit(KinematicMotion::Acceleration, .3, 100.0, 4.0, 0.0, {}), EventRules());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.Vi, 100.0 / 4 - StandardG * .3 * 4 / 2, 1e-9);
    EXPECT_NEAR(r.T, 4, 1e-9);  // consistent inputs reproduce the typed time
}

TEST(KinematicUnitSolver, DecelerationToAStop) {
    const double f = .7, D = 80;
    KinematicUnitInput in = Unit(KinematicMotion::Deceleration, f, D, {}, {}, 0.0);
    in.wantRest = true;
    in.rest = {StandardG * f, StandardG * f};
    for (const KinematicRules& rules : {EventRules(), AnimationRules()}) {
        const KinematicUnitResult r = SolveKinematicUnit(in, rules);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        const double Vi = std::sqrt(2 * StandardG * f * D);
        EXPECT_NEAR(r.Vi, Vi, 1e-9);
        EXPECT_NEAR(r.T, Vi / (StandardG * f), 1e-9);
        EXPECT_EQ(r.Vf, 0);  // typed as 0: stays
    }
}

TEST(KinematicUnitSolver, DecelerationFromDistanceAndTime) {
    // Vi = D / T + a T / 2 = 50 + 22.54; the passes give Vf and keep T.
    for (const KinematicRules& rules : {EventRules(), AnimationRules()}) {
        const KinematicUnitResult r =
            SolveKinematicUnit(Unit(KinematicMotion::Deceleration, .7, 100.0, 2.0, {}, {}), rules);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        EXPECT_NEAR(r.Vi, 72.54, 1e-9);
        EXPECT_NEAR(r.Vf, 27.46, 1e-9);
        EXPECT_NEAR(r.T, 2, 1e-9);
    }
}

TEST(KinematicUnitSolver, ThreeGivenValuesTheTimeFollowsTheDistance) {
    const double a = StandardG * .7, Vi = 60, D = 50;
    const KinematicUnitResult r =
        SolveKinematicUnit(Unit(KinematicMotion::Deceleration, .7, D, 9.0, Vi, {}), EventRules());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.T, (Vi - std::sqrt(Vi * Vi - 2 * a * D)) / a, 1e-9);
    EXPECT_EQ(r.D, D);
    EXPECT_EQ(r.Vi, Vi);
}

TEST(KinematicUnitSolver, DecelerationPastItsStop) {
    const double a = StandardG * .7, Vi = 30, D = 100;  // stops after 19.97 ft
    const KinematicUnitInput longDistance = Unit(KinematicMotion::Deceleration, .7, D, {}, Vi, {});
    // Both windows carry the uniform deceleration on: a time past the stop and a final
    // speed below 0 that says the vehicle stopped first.
    for (const KinematicRules& rules : {EventRules(), AnimationRules()}) {
        const KinematicUnitResult r = SolveKinematicUnit(longDistance, rules);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        EXPECT_NEAR(r.T, (Vi + std::sqrt(2 * a * D - Vi * Vi)) / a, 1e-9);
        EXPECT_NEAR(r.Vf, -std::sqrt(2 * a * D - Vi * Vi), 1e-9);
    }
    // Asked to, the solve stops at rest: no vehicle decelerates over that distance or
    // for that time.
    KinematicRules stops = EventRules();
    stops.decelerationStopsAtRest = true;
    EXPECT_EQ(SolveKinematicUnit(longDistance, stops).status, SolveStatus::NoSolution);
    EXPECT_EQ(SolveKinematicUnit(Unit(KinematicMotion::Deceleration, .7, {}, 3.0, Vi, {}), stops).status,
              SolveStatus::NoSolution);
    // Exactly to the stop is a solution.
    EXPECT_EQ(SolveKinematicUnit(Unit(KinematicMotion::Deceleration, .7, {}, Vi / a, Vi, {}), stops).status,
              SolveStatus::Solved);
}

TEST(KinematicUnitSolver, AccelerationRootRules) {
    // Final speed typed as 0 with a distance: no initial speed is formed.
    const KinematicUnitResult zero =
        SolveKinematicUnit(Unit(KinematicMotion::Acceleration, .2, 50.0, {}, {}, 0.0), AnimationRules());
    EXPECT_EQ(zero.Vi, 0);
    // A final speed below 0 forms one only where the root does not ask for a positive one.
    const KinematicUnitInput negative = Unit(KinematicMotion::Acceleration, .2, 10.0, {}, {}, -50.0);
    EXPECT_NEAR(SolveKinematicUnit(negative, EventRules()).Vi, std::sqrt(2500 - 2 * StandardG * .2 * 10), 1e-9);
    EXPECT_EQ(SolveKinematicUnit(negative, AnimationRules()).Vi, 0);
}

TEST(KinematicUnitSolver, FaultRules) {
    // A factor of 0: the animation skips the divisions and keeps the typed time; the
    // first rule still gives Vi = D / T.
    const KinematicUnitInput none = Unit(KinematicMotion::Deceleration, 0, 100.0, 2.0, {}, {});
    const KinematicUnitResult skipped = SolveKinematicUnit(none, AnimationRules());
    EXPECT_EQ(skipped.status, SolveStatus::Solved);
    EXPECT_TRUE(skipped.faulted);
    EXPECT_EQ(skipped.Vi, 50);
    EXPECT_EQ(skipped.T, 2);
    // The events window ends at the first fault, keeping what was stored before it.
    const KinematicUnitResult ended = SolveKinematicUnit(none, EventRules());
    EXPECT_EQ(ended.status, SolveStatus::NoSolution);
    EXPECT_EQ(ended.Vi, 50);
    // Constant speed with a distance and no speed: the division ends it.
    EXPECT_EQ(SolveKinematicUnit(Unit(KinematicMotion::ConstantSpeed, 0, 100.0, {}, {}, {}), EventRules()).status,
              SolveStatus::NoSolution);
}

TEST(KinematicUnitSolver, ConstantSpeed) {
    const KinematicUnitResult byDistance =
        SolveKinematicUnit(Unit(KinematicMotion::ConstantSpeed, 0, 100.0, {}, 50.0, {}), EventRules());
    EXPECT_EQ(byDistance.T, 2);
    EXPECT_EQ(byDistance.Vf, 50);
    const KinematicUnitResult byTime =
        SolveKinematicUnit(Unit(KinematicMotion::ConstantSpeed, 0, {}, 3.0, 50.0, {}), EventRules());
    EXPECT_EQ(byTime.D, 150);
    // The animation leaves a constant-speed unit as given.
    const KinematicUnitResult left =
        SolveKinematicUnit(Unit(KinematicMotion::ConstantSpeed, 0, 100.0, {}, 50.0, {}), AnimationRules());
    EXPECT_EQ(left.T, 0);
}

}  // namespace
}  // namespace molvane
