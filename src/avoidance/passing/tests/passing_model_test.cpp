#include "avoidance/passing/passing_model.h"

#include <gtest/gtest.h>

#include "avoidance/passing/passing_diagram.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"

namespace molvane::psm {
namespace {

// V1 88 ft/s behind V2 at 66 ft/s, both 16 ft long, lanes 12 ft apart, separations of
// 20 ft, lateral factors 0.3, no longitudinal acceleration.
PassCase Example(TurnModel model = TurnModel::Circle) {
    PassCase v;
    v.speed1 = 88;
    v.speed2 = 66;
    v.length1 = 16;
    v.length2 = 16;
    v.laneCenters = 12;
    v.separationInitial = 20;
    v.separationFinal = 20;
    v.lateral1 = 0.3;
    v.lateral2 = 0.3;
    v.model = model;
    return v;
}

TEST(PassModel, ConstantSpeedsPassInGapOverClosingSpeed) {
    for (TurnModel m : {TurnModel::Circle, TurnModel::Parabola}) {
        const PassResult r = SolvePass(Example(m), test::FpsWithFpsSecondary());
        ASSERT_TRUE(r.complete);
        ASSERT_TRUE(r.passing.found);
        EXPECT_NEAR(r.passing.Tp, 72.0 / 22, 1e-6);
        EXPECT_NEAR(r.passing.Dp, 88 * 72.0 / 22, 1e-4);
        // No acceleration: every phase runs at V1.
        EXPECT_EQ(r.first->exit, 88);
        EXPECT_EQ(r.second->entry, 88);
        EXPECT_EQ(r.speed1Final, Quantity(88.0));
        EXPECT_EQ(r.speed2Final, Quantity(66.0));
        EXPECT_TRUE(r.secondShown);
        EXPECT_FALSE(r.errorShown);
        // The lane change's arc is longer than its chord and shorter than its run.
        EXPECT_GT(r.first->Arc, r.first->H);
        EXPECT_GT(r.first->T, 0);
    }
}

// The search for the moment the gap is gained closes in to a hundred-thousandth of a
// foot; what it shows is the moment itself, so a pass of 288 ft reads 288, not
// 287.9999, with or without accelerations.
TEST(PassModel, ThePassingPhaseIsTheExactMomentTheGapIsGained) {
    const struct {
        double VF1, V2, a0, a2, gap;
    } cases[] = {{88, 66, 0, 0, 72}, {88, 66, 0, 0.1, 72}, {88, 66, 0.1, 0.3, 64}, {70, 60, -0.05, 0.2, 100}};
    for (const auto& c : cases) {
        const double g = 32.2;
        const PassingPhase p = SolvePassingPhase(c.VF1, c.V2, c.a0, c.a2, c.gap, g);
        ASSERT_TRUE(p.found) << c.a2;
        const double D2 = 0.5 * c.a0 * g * p.Tp * p.Tp + c.V2 * p.Tp + c.gap;
        EXPECT_NEAR(p.Dp, D2, 1e-9) << c.a0 << " " << c.a2;
    }
    const PassingPhase atConstantSpeeds = SolvePassingPhase(88, 66, 0, 0, 72, 32.2);
    double shown = atConstantSpeeds.Dp;
    EXPECT_EQ(FormatDecimals(shown, test::FpsWithFpsSecondary()).toStdString(), "288.0000");
}

TEST(PassModel, CircleAtConstantSpeedIsTheArcThroughTheLaneChange) {
    const std::optional<LaneChange> c = SolveLaneChange(88, 0, 0.3, 12, 32.2, TurnModel::Circle);
    ASSERT_TRUE(c);
    const double R = 88.0 * 88 / (2 * 32.2 * 0.3);
    EXPECT_NEAR(c->X2, 2 * std::sqrt(2 * 12 * R - 36), 1e-9);
    EXPECT_NEAR(c->T, c->Arc / 88, 1e-12);
    // Parabola: the time needs no speed.
    const std::optional<LaneChange> p = SolveLaneChange(88, 0.1, 0.3, 12, 32.2, TurnModel::Parabola);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->T, 2 * std::sqrt(12 / (32.2 * 0.3)), 1e-12);
    EXPECT_NEAR(p->exit, 88 + 0.1 * 32.2 * p->T, 1e-12);
}

// No crossing within 100 s: the "No Solution" panel, and none of the numbers a pass
// would give (no passing phase of 0 ft and 0 s, no lane change back, no totals, no
// final speeds); the first lane change stands, and V1's speed says why.
TEST(PassModel, NoCrossingShowsNoSolutionAndNothingThePassWouldGive) {
    const struct { double V2, a0; } cases[] = {{88, 0}, {100, 0}, {87.5, 0}, {66, 0.2}};
    for (const auto& c : cases) {
        PassCase v = Example();
        v.speed2 = c.V2;
        v.passAccelV2 = c.a0;
        const PassResult r = SolvePass(v, test::FpsWithFpsSecondary());
        EXPECT_FALSE(r.passing.found) << c.V2;
        EXPECT_LE(r.passing.passes, 10001);
        EXPECT_TRUE(r.errorShown);
        EXPECT_FALSE(r.secondShown);
        for (const Quantity* q : {&r.passingDistance, &r.passingTime, &r.totalDistance, &r.totalTime, &r.secondRows.arc,
                                  &r.secondRows.time, &r.speed1Final, &r.speed2Final})
            EXPECT_TRUE(q->blank()) << c.V2;
        EXPECT_TRUE(r.firstRows.arc.given());
        EXPECT_EQ(r.lateralDistance, Quantity(12.0));
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &v.speed1);
        EXPECT_EQ(r.notes[0].reason, NoPass());
    }
}

// A lane change alone: only the first phase; no "Error" for the passing phase it
// does not show.
TEST(PassModel, LaneChangeAloneShowsOnlyTheFirstPhase) {
    for (double lateral2 : {0.0, -1.0}) {
        SCOPED_TRACE(lateral2);
        PassCase v = Example();
        v.lateral2 = lateral2;
        v.speed2 = 88;
        const PassResult r = SolvePass(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::Solved);
        EXPECT_EQ(r.lateral2, Quantity(lateral2));
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].reason, LaneChangeAlone());
        EXPECT_FALSE(r.secondShown);
        EXPECT_FALSE(r.errorShown);
        EXPECT_EQ(r.speed1Final, Quantity(0.0));
        for (const Quantity* q :
             {&r.secondRows.distance, &r.secondRows.arc, &r.secondRows.time, &r.secondRows.speedFinal})
            EXPECT_TRUE(q->blank());
        EXPECT_TRUE(r.firstRows.distance.given());
        EXPECT_EQ(r.lateralDistance, Quantity(12.0));
        EXPECT_EQ(r.totalTime, r.firstRows.time);  // the total is the first lane change alone
    }
}

TEST(PassModel, ParabolaFirstLaneChangeUsesItsOwnFactorOnly) {
    PassCase v = Example(TurnModel::Parabola);
    v.accelInitial = 0.1;
    const PassResult a = SolvePass(v, test::FpsWithFpsSecondary());
    v.lateral2 = 0.6;
    const PassResult b = SolvePass(v, test::FpsWithFpsSecondary());
    for (Quantity LaneChangeRows::*row :
         {&LaneChangeRows::distance, &LaneChangeRows::hypotenuse, &LaneChangeRows::angle, &LaneChangeRows::radius,
          &LaneChangeRows::arc, &LaneChangeRows::time, &LaneChangeRows::speedInitial, &LaneChangeRows::speedFinal})
        EXPECT_EQ(a.firstRows.*row, b.firstRows.*row);
    EXPECT_NE(a.secondRows.time, b.secondRows.time);
}

// Side "R" puts every number at its mirrored label without changing it.
TEST(PassModel, RightSideMirrorsEveryDiagramNumber) {
    const Settings s = test::FpsWithFpsSecondary();
    PassCase v = Example();
    v.accelInitial = 0.05;
    v.passAccelV1 = 0.05;
    v.passAccelV2 = 0.01;
    const PassResult result = SolvePass(v, s);
    v.side = RightSide;
    EXPECT_EQ(SolvePass(v, s).totalDistance, result.totalDistance);  // the side changes no number
    const std::array<QString, 14> l = PassDiagramNumbers(result, LeftSide, s);
    const std::array<QString, 14> r = PassDiagramNumbers(result, RightSide, s);
    const int mirror[14] = {5, 4, 3, 2, 1, 0, 6, 7, 9, 8, 13, 12, 11, 10};
    for (int i = 0; i < 14; ++i) {
        EXPECT_FALSE(l[size_t(i)].isEmpty()) << i;
        EXPECT_EQ(l[size_t(i)], r[size_t(mirror[i])]) << i;
    }
    EXPECT_EQ(l[10], shows::SpeedPrimary(result.firstRows.speedInitial.or0(), s));
    EXPECT_EQ(l[13], shows::SpeedPrimary(result.secondRows.speedFinal.or0(), s));
}

// A step that cannot be formed ends the computation: the echoes stay, every phase
// result and the final speeds are empty.
TEST(PassModel, UnformableLaneChangeLeavesOnlyTheEchoes) {
    const struct {
        Quantity PassCase::*input;
        double value;
        TurnModel model;
    } cases[] = {{&PassCase::laneCenters, 0, TurnModel::Circle},
                 {&PassCase::lateral1, 0, TurnModel::Circle},
                 {&PassCase::speed1, 0, TurnModel::Circle},
                 {&PassCase::lateral1, 0, TurnModel::Parabola},
                 {&PassCase::speed1, 1e308, TurnModel::Circle}};
    for (const auto& c : cases) {
        PassCase v = Example(c.model);
        v.*c.input = c.value;
        const PassResult r = SolvePass(v, test::FpsWithFpsSecondary());
        EXPECT_FALSE(r.complete) << c.value;
        EXPECT_TRUE(r.speed2.given());
        for (const Quantity* q : {&r.speed1Final, &r.speed2Final, &r.passingDistance, &r.passingTime, &r.totalDistance,
                                  &r.totalTime, &r.lateralDistance, &r.firstRows.distance, &r.firstRows.time,
                                  &r.secondRows.arc, &r.secondRows.speedFinal})
            EXPECT_TRUE(q->blank()) << c.value;
        for (const QString& t : PassDiagramNumbers(r, LeftSide, test::FpsWithFpsSecondary()))
            EXPECT_TRUE(t.isEmpty()) << c.value;
    }
}

// A size below 0 is no case: nothing is formed, not even the echoes, and the input
// says why. An acceleration below 0 is a slowing down and solves.
TEST(PassModel, SizeBelowZeroFormsNothing) {
    for (Quantity PassCase::*input :
         {&PassCase::speed1, &PassCase::speed2, &PassCase::length1, &PassCase::length2, &PassCase::laneCenters,
          &PassCase::separationInitial, &PassCase::lateral1, &PassCase::separationFinal}) {
        PassCase v = Example(TurnModel::Circle);
        v.*input = -0.3;
        const PassResult r = SolvePass(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs);
        EXPECT_TRUE(r.speed2.blank());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &(v.*input));
        EXPECT_EQ(r.notes[0].reason, rule::MustNotBeBelowZero());
    }
    PassCase slowing = Example(TurnModel::Circle);
    slowing.accelInitial = -0.05;
    EXPECT_EQ(SolvePass(slowing, test::FpsWithFpsSecondary()).status, SolveStatus::Solved);
}

}  // namespace
}  // namespace molvane::psm
