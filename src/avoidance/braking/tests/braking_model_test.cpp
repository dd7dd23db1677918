#include "avoidance/braking/braking_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timedistance/common/tests/window_typing.h"

namespace molvane::bta {
namespace {

Settings Imperial() {
    Settings s = test::ImperialFpsSettings();
    s.DecimalPlaces = 4;
    s.Gravity = 32.2;
    return s;
}

// Mu 0.7, grades 0, braking 100 %, V1 88 ft/s, D 100 ft, tr 1.5 s, V2 44 ft/s, Dc 12 ft.
BrakingValues Example() {
    BrakingValues v{};
    v[MuInput] = 0.7;
    v[BrakingPercentInput] = 100;
    v[Speed1Input] = 88;
    v[ImpactDistanceInput] = 100;
    v[ReactionTimeInput] = 1.5;
    v[Speed2Input] = 44;
    v[ClearDistanceInput] = 12;
    return v;
}

TEST(BrakingModel, WorkedExampleFillsEveryPanelAndTheDiagram) {
    const BrakingSolution r = ComputeBrakingManeuver(Example(), Imperial());
    const BrakingDisplay& d = r.display;
    EXPECT_EQ(d.Dataout[3], QStringLiteral(".7"));
    EXPECT_EQ(d.Dataout[6], QStringLiteral(".7"));
    EXPECT_EQ(d.Dataout[0], QStringLiteral(" .2727  seconds"));
    EXPECT_EQ(d.timeCaption, QStringLiteral("Time @ 88  f/s"));
    EXPECT_NEAR(r.StopDistance, 171.7834, 1e-4);
    const struct {
        const QString& text;
        const char* expected;
    } rows[] = {
        {d.Labelb[0], " 171.7834  ft"},  {d.Labela[0], " 3.9041  s"},    {d.Labela[2], " 1.3803  s"},
        {d.Labelb[2], " 100  ft"},       {d.Labela[5], " 56.8858  f/s"}, {d.Labelb[5], " 56.8858  f/s"},
        {d.Labela[7], " 73.901  f/s"},   {d.Labela[9], " 3.2786  s"},    {d.Labela[14], " 121.1483  ft"},
        {d.Labela[17], " 232  ft"},      {d.Labelb[7], " 83.3455  f/s"}, {d.Labelb[19], " 46.0841  f/s"},
        {d.Labelb[14], " 154.0922  ft"}, {d.Labelb[9], " 3.6976  s"},    {d.Labelb[17], " 232  ft"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.text, QString::fromLatin1(row.expected));
    // The stop happens at the impact point: Impact+ equals Stop+.
    EXPECT_EQ(d.Labela[12], d.Labela[13]);
    EXPECT_EQ(d.Labela[17], d.Labela[18]);
    // Each diagram number is the text of the panel value it stands for.
    const struct {
        int diagram;
        const QString& panel;
    } same[] = {{12, d.Labela[7]},  {14, d.Labela[8]},  {2, d.Labela[10]}, {4, d.Labela[11]}, {10, d.Labela[12]},
                {3, d.Labela[15]},  {5, d.Labela[16]},  {0, d.Labela[17]}, {13, d.Labelb[7]}, {15, d.Labelb[8]},
                {16, d.Labelb[19]}, {17, d.Labelb[20]}, {6, d.Labelb[10]}, {8, d.Labelb[11]}, {11, d.Labelb[12]},
                {7, d.Labelb[15]},  {9, d.Labelb[16]},  {1, d.Labelb[17]}};
    for (const auto& s : same) {
        EXPECT_FALSE(s.panel.isEmpty()) << s.diagram;
        EXPECT_EQ(d.Label2[size_t(s.diagram)], s.panel) << s.diagram;
    }
    EXPECT_TRUE(d.resultsShown);
    EXPECT_TRUE(d.clearShown);
}

TEST(BrakingModel, GradesAndBrakingPercentSetTheDragFactor) {
    const Settings s = Imperial();
    const double k = std::cos(std::atan(0.05)) * 0.7, sine = std::sin(std::atan(0.05));
    const struct {
        double sceneGrade, percent, f;
    } cases[] = {{0, 50, 0.35}, {0.05, 100, k + sine}, {-0.05, 100, k - sine}};
    for (const auto& c : cases) {
        BrakingValues v = Example();
        v[GradeSceneInput] = c.sceneGrade;
        v[BrakingPercentInput] = c.percent;
        const BrakingSolution r = ComputeBrakingManeuver(v, s);
        EXPECT_NEAR(r.values[DragFactorValue], c.f, 1e-12) << c.sceneGrade << " " << c.percent;
        EXPECT_NEAR(r.values[LevelFactorValue], 0.7, 1e-12);
    }
}

TEST(BrakingModel, ZeroClearDistanceClearsAtTheActualSpeed) {
    BrakingValues v = Example();
    v[ClearDistanceInput] = 0;
    const BrakingSolution r = ComputeBrakingManeuver(v, Imperial());
    EXPECT_EQ(r.ClearTime, 0);
    EXPECT_EQ(r.display.Labelb[7], QStringLiteral(" 88  f/s"));
    EXPECT_EQ(r.display.Labelb[19], r.display.Labela[5]);
}

// Which panels are on show, by the inputs that guard them.
TEST(BrakingModel, PanelsFollowTheirRequiredInputs) {
    const struct {
        int input;
        double value;
        bool results, clear;
    } cases[] = {{Speed2Input, 0, true, false},          {MuInput, 0, false, false},
                 {BrakingPercentInput, 0, false, false}, {Speed1Input, 0, false, false},
                 {Speed1Input, -5, false, false},        {MuInput, -0.7, false, false}};
    for (const auto& c : cases) {
        BrakingValues v = Example();
        v[size_t(c.input)] = c.value;
        const BrakingDisplay d = ComputeBrakingManeuver(v, Imperial()).display;
        EXPECT_EQ(d.resultsShown, c.results) << c.input << " " << c.value;
        EXPECT_EQ(d.clearShown, c.clear) << c.input << " " << c.value;
        // The output column still echoes the inputs.
        EXPECT_FALSE(d.Dataout[9].isEmpty());
        EXPECT_FALSE(d.Dataout[6].isEmpty());
    }
}

// Vehicle 1 stops short of the impact point: no impact, so no deceleration to
// impact, no Impact+ and no impact speed, while the stop rows still show.
TEST(BrakingModel, StoppingShortLeavesTheImpactRowsEmpty) {
    BrakingValues v = Example();
    v[Speed1Input] = 40;
    const BrakingSolution r = ComputeBrakingManeuver(v, Imperial());
    const BrakingDisplay& d = r.display;
    EXPECT_FALSE(r.impact);
    EXPECT_EQ(d.Labelb[0], QStringLiteral(" 35.4924  ft"));
    EXPECT_FALSE(d.Labela[0].isEmpty());
    EXPECT_FALSE(d.Labela[4].isEmpty());
    for (int i : {2, 3, 5, 6}) {
        EXPECT_TRUE(d.Labela[size_t(i)].isEmpty()) << i;
        EXPECT_TRUE(d.Labelb[size_t(i)].isEmpty()) << i;
    }
    // The clear case needs the actual braking time to the impact point too.
    for (int i : {7, 8, 19, 20, 11, 12}) EXPECT_TRUE(d.Labelb[size_t(i)].isEmpty()) << i;
    EXPECT_TRUE(d.Label2[13].isEmpty());
    // Braking to a stop before the impact point still has its answer.
    EXPECT_FALSE(d.Labela[7].isEmpty());
}

// A drag factor of 0 or below forms no braking result: everything that divides by it
// is empty (never a number from an earlier run), the echoes remain.
TEST(BrakingModel, NoDragFactorEmptiesTheBrakingResults) {
    for (double grade : {-0.8, -2.0}) {
        BrakingValues v = Example();
        v[GradeSceneInput] = grade;
        const BrakingSolution r = ComputeBrakingManeuver(v, Imperial());
        ASSERT_LE(r.values[DragFactorValue], 0);
        const BrakingDisplay& d = r.display;
        for (int i : {0, 2, 5, 7, 9, 14}) EXPECT_TRUE(d.Labela[size_t(i)].isEmpty()) << grade << " " << i;
        for (int i : {0, 7, 9, 19}) EXPECT_TRUE(d.Labelb[size_t(i)].isEmpty()) << grade << " " << i;
        EXPECT_EQ(r.StopDistance, 0);
        EXPECT_FALSE(d.Dataout[6].isEmpty());
    }
}

// With a metric gravity the clear case uses the same g as the rest: with Dc 0 it
// clears at exactly the actual speed, and Vk is the impact speed.
TEST(BrakingModel, BrakeToClearUsesTheConfiguredGravity) {
    Settings s = Imperial();
    s.Gravity = 32.185;
    BrakingValues v = Example();
    v[ClearDistanceInput] = 0;
    const BrakingSolution r = ComputeBrakingManeuver(v, s);
    EXPECT_EQ(r.display.Labelb[7], QStringLiteral(" 88  f/s"));
    EXPECT_EQ(r.display.Labelb[19], r.display.Labela[5]);
}

TEST(BrakingModel, HugeAndZeroInputsNeverGiveNumbersThatAreNot) {
    const struct {
        int input;
        double value;
    } cases[] = {{Speed1Input, 1e308},     {ImpactDistanceInput, 1e308},
                 {ImpactDistanceInput, 0}, {ReactionTimeInput, 1e308},
                 {MuInput, 1e308},         {Speed2Input, 1e-308}};
    for (const auto& c : cases) {
        BrakingValues v = Example();
        v[size_t(c.input)] = c.value;
        const BrakingDisplay d = ComputeBrakingManeuver(v, Imperial()).display;
        for (const QString& t : d.Labela) EXPECT_FALSE(t.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        for (const QString& t : d.Labelb) EXPECT_FALSE(t.contains(QLatin1String("inf"), Qt::CaseInsensitive));
    }
}

}  // namespace
}  // namespace molvane::bta
