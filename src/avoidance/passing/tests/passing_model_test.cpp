#include "avoidance/passing/passing_model.h"

#include <gtest/gtest.h>

#include "timedistance/common/tests/window_typing.h"

namespace molvane::psm {
namespace {

Settings Imperial() {
    Settings s = test::ImperialFpsSettings();
    s.DecimalPlaces = 4;
    return s;
}

// V1 88 ft/s behind V2 at 66 ft/s, both 16 ft long, lanes 12 ft apart, separations of
// 20 ft, lateral factors 0.3, no longitudinal acceleration.
PassValues Example() {
    PassValues v{};
    v[V1SpeedInput] = 88;
    v[V2SpeedInput] = 66;
    v[V1LengthInput] = 16;
    v[V2LengthInput] = 16;
    v[LaneCentersInput] = 12;
    v[SeparationIInput] = 20;
    v[SeparationFInput] = 20;
    v[Lateral1Input] = 0.3;
    v[Lateral2Input] = 0.3;
    return v;
}

TEST(PassModel, ConstantSpeedsPassInGapOverClosingSpeed) {
    for (TurnModel m : {TurnModel::Circle, TurnModel::Parabola}) {
        const PassSolution r = ComputePassManeuver(Example(), m, LeftSide, Imperial());
        ASSERT_TRUE(r.complete);
        ASSERT_TRUE(r.passing.found);
        EXPECT_NEAR(r.passing.Tp, 72.0 / 22, 1e-6);
        EXPECT_NEAR(r.passing.Dp, 88 * 72.0 / 22, 1e-4);
        // No acceleration: every phase runs at V1.
        EXPECT_EQ(r.first->exit, 88);
        EXPECT_EQ(r.second->entry, 88);
        EXPECT_EQ(r.display.Dataout[17], QStringLiteral(" 88  f/s"));
        EXPECT_EQ(r.display.Dataout[21], QStringLiteral(" 66  f/s"));
        EXPECT_TRUE(r.display.secondShown);
        EXPECT_FALSE(r.display.errorShown);
        // The lane change's arc is longer than its chord and shorter than its run.
        EXPECT_GT(r.first->Arc, r.first->H);
        EXPECT_GT(r.first->T, 0);
    }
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

// No crossing within 100 s: the "No Solution" panel with passing distance and time 0.
TEST(PassModel, NoCrossingShowsNoSolution) {
    const struct { double V2, a0; } cases[] = {{88, 0}, {100, 0}, {87.5, 0}, {66, 0.2}};
    for (const auto& c : cases) {
        PassValues v = Example();
        v[V2SpeedInput] = c.V2;
        v[PassAccelV2Input] = c.a0;
        const PassSolution r = ComputePassManeuver(v, TurnModel::Circle, LeftSide, Imperial());
        EXPECT_FALSE(r.passing.found) << c.V2;
        EXPECT_LE(r.passing.passes, 10001);
        EXPECT_TRUE(r.display.errorShown);
        EXPECT_EQ(r.display.Labela[0], QStringLiteral(" 0  ft"));
        EXPECT_EQ(r.display.Labela[1], QStringLiteral(" 0  seconds"));
        // The second lane change and the totals are still computed.
        EXPECT_FALSE(r.display.Labela[35].isEmpty());
        EXPECT_FALSE(r.display.Labela[2].isEmpty());
    }
}

// A lane change alone: only the first phase; no "Error" for the passing phase it
// does not show.
TEST(PassModel, LaneChangeAloneShowsOnlyTheFirstPhase) {
    PassValues v = Example();
    v[Lateral2Input] = 0;
    v[V2SpeedInput] = 88;
    const PassSolution r = ComputePassManeuver(v, TurnModel::Circle, LeftSide, Imperial());
    const PassDisplay& d = r.display;
    EXPECT_FALSE(d.secondShown);
    EXPECT_FALSE(d.errorShown);
    EXPECT_EQ(d.Dataout[17], QStringLiteral(" 0  f/s"));
    for (int i = 31; i <= 40; ++i) EXPECT_TRUE(d.Labela[size_t(i)].isEmpty()) << i;
    EXPECT_FALSE(d.Labela[21].isEmpty());
    EXPECT_EQ(d.Labela[9], QStringLiteral(" 12  ft"));
    EXPECT_EQ(d.Labela[3], d.Labela[26]);  // the total is the first lane change alone
}

TEST(PassModel, ParabolaFirstLaneChangeUsesItsOwnFactorOnly) {
    PassValues v = Example();
    v[AccelInitialInput] = 0.1;
    const PassDisplay a = ComputePassManeuver(v, TurnModel::Parabola, LeftSide, Imperial()).display;
    v[Lateral2Input] = 0.6;
    const PassDisplay b = ComputePassManeuver(v, TurnModel::Parabola, LeftSide, Imperial()).display;
    for (int i = 21; i <= 30; ++i) EXPECT_EQ(a.Labela[size_t(i)], b.Labela[size_t(i)]) << i;
    EXPECT_NE(a.Labela[36], b.Labela[36]);
}

// Side "R" puts every number at its mirrored label without changing it.
TEST(PassModel, RightSideMirrorsEveryDiagramNumber) {
    PassValues v = Example();
    v[AccelInitialInput] = 0.05;
    v[PassAccelV1Input] = 0.05;
    v[PassAccelV2Input] = 0.01;
    const PassDisplay l = ComputePassManeuver(v, TurnModel::Circle, LeftSide, Imperial()).display;
    const PassDisplay r = ComputePassManeuver(v, TurnModel::Circle, RightSide, Imperial()).display;
    const int mirror[14] = {5, 4, 3, 2, 1, 0, 6, 7, 9, 8, 13, 12, 11, 10};
    for (int i = 0; i < 14; ++i) {
        EXPECT_FALSE(l.Label3[size_t(i)].isEmpty()) << i;
        EXPECT_EQ(l.Label3[size_t(i)], r.Label3[size_t(mirror[i])]) << i;
    }
    EXPECT_EQ(l.Label3[10], l.Labela[27]);
    EXPECT_EQ(l.Label3[13], l.Labela[39]);
    EXPECT_EQ(l.Labela, r.Labela);
}

// A step that cannot be formed ends the computation: the echoes stay, every phase
// result and the final speeds are empty.
TEST(PassModel, UnformableLaneChangeLeavesOnlyTheEchoes) {
    const struct {
        int input;
        double value;
        TurnModel model;
    } cases[] = {{LaneCentersInput, 0, TurnModel::Circle}, {Lateral1Input, 0, TurnModel::Circle},
                 {V1SpeedInput, 0, TurnModel::Circle},     {Lateral1Input, 0, TurnModel::Parabola},
                 {V1SpeedInput, 1e308, TurnModel::Circle}, {Lateral1Input, -0.3, TurnModel::Parabola}};
    for (const auto& c : cases) {
        PassValues v = Example();
        v[size_t(c.input)] = c.value;
        const PassSolution r = ComputePassManeuver(v, c.model, LeftSide, Imperial());
        EXPECT_FALSE(r.complete) << c.input << " " << c.value;
        EXPECT_FALSE(r.display.Dataout[3].isEmpty());
        for (int i : {17, 18, 21, 22}) EXPECT_TRUE(r.display.Dataout[size_t(i)].isEmpty()) << c.input;
        for (const QString& t : r.display.Labela) EXPECT_TRUE(t.isEmpty()) << c.input << " " << c.value;
        for (const QString& t : r.display.Label3) EXPECT_TRUE(t.isEmpty()) << c.input;
    }
}

}  // namespace
}  // namespace molvane::psm
