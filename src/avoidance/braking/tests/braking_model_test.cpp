#include "avoidance/braking/braking_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "avoidance/braking/braking_diagram.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"

namespace molvane::bta {
namespace {

// Mu 0.7, grades blank, braking 100 %, V1 88 ft/s, D 100 ft, tr 1.5 s, V2 44 ft/s, Dc 12 ft.
BrakingCase Example() {
    BrakingCase c;
    c.mu = 0.7;
    c.brakingPercent = 100;
    c.speed1 = 88;
    c.impactDistance = 100;
    c.reactionTime = 1.5;
    c.speed2 = 44;
    c.clearDistance = 12;
    return c;
}

TEST(BrakingModel, WorkedExampleFormsEveryPanelAndTheDiagram) {
    const Settings s = test::FpsWithFpsSecondary();
    const BrakingResult r = SolveBraking(Example(), s);
    EXPECT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.levelFactor.or0(), 0.7, 1e-12);
    EXPECT_NEAR(r.dragFactor.or0(), 0.7, 1e-12);
    EXPECT_NEAR(r.clearTime.or0(), 12.0 / 44, 1e-12);
    const struct {
        const Quantity& value;
        double expected;
    } rows[] = {
        {r.stopDistance, 171.7834},      {r.stopTime, 3.9041},           {r.impactTime, 1.3803},
        {r.impactBrakingDistance, 100},  {r.impactSpeedByTime, 56.8858}, {r.impactSpeedByDistance, 56.8858},
        {r.stopSpeed, 73.901},           {r.stopBrakingTime, 3.2786},    {r.stopBrakingDistance, 121.1483},
        {r.stopSpeedTotalDistance, 232}, {r.clearSpeed, 83.3455},        {r.clearEndSpeed, 46.0841},
        {r.clearStopDistance, 154.0922}, {r.clearStopTime, 3.6976},      {r.clearTotalDistance, 232},
    };
    for (const auto& row : rows) EXPECT_NEAR(row.value.or0(), row.expected, 1e-4) << row.expected;
    // Braking from the highest speed stops at the impact point: reaction plus braking
    // covers the reaction distance plus D.
    EXPECT_NEAR(r.stopSpeedTotalDistance.or0(), 1.5 * 88 + 100, 1e-9);
    EXPECT_TRUE(r.impact);
    EXPECT_TRUE(r.resultsShown);
    EXPECT_TRUE(r.clearShown);
    // The diagram shows the numbers of the panels.
    const auto numbers = DiagramNumbers(r, s);
    EXPECT_EQ(numbers[12], shows::SpeedPrimary(r.stopSpeed.or0(), s));
    EXPECT_EQ(numbers[17], shows::SpeedSecondary(r.clearEndSpeed.or0(), s));
    EXPECT_EQ(numbers[1], QStringLiteral(" 232  ft"));
    for (const QString& n : numbers) EXPECT_FALSE(n.isEmpty());
}

TEST(BrakingModel, GradesAndBrakingPercentSetTheDragFactor) {
    const Settings s = test::FpsWithFpsSecondary();
    const double k = std::cos(std::atan(0.05)) * 0.7, sine = std::sin(std::atan(0.05));
    const struct {
        double sceneGrade, percent, f;
    } cases[] = {{0, 50, 0.35}, {0.05, 100, k + sine}, {-0.05, 100, k - sine}};
    for (const auto& c : cases) {
        BrakingCase v = Example();
        v.gradeScene = c.sceneGrade;
        v.brakingPercent = c.percent;
        const BrakingResult r = SolveBraking(v, s);
        EXPECT_NEAR(r.dragFactor.or0(), c.f, 1e-12) << c.sceneGrade << " " << c.percent;
        EXPECT_NEAR(r.levelFactor.or0(), 0.7, 1e-12);
    }
}

// With Dc 0 vehicle 2 clears at once: the clear speed is the actual speed and the
// speed at clear the impact speed, with the configured gravity too.
TEST(BrakingModel, ZeroClearDistanceClearsAtTheActualSpeed) {
    for (double gravity : {32.2, 32.185}) {
        Settings s = test::FpsWithFpsSecondary();
        s.Gravity = gravity;
        BrakingCase v = Example();
        v.clearDistance = 0;
        const BrakingResult r = SolveBraking(v, s);
        EXPECT_EQ(r.clearTime.or0(), 0);
        EXPECT_NEAR(r.clearSpeed.or0(), 88, 1e-9) << gravity;
        EXPECT_NEAR(r.clearEndSpeed.or0(), r.impactSpeedByTime.or0(), 1e-9) << gravity;
    }
}

// Which panels are on show, by the inputs that guard them; why vehicle 2 cannot clear.
TEST(BrakingModel, PanelsFollowTheirRequiredInputs) {
    const struct {
        Quantity BrakingCase::*input;
        Quantity value;
        bool results, clear;
    } cases[] = {{&BrakingCase::speed2, 0, true, false},
                 {&BrakingCase::mu, 0, false, false},
                 {&BrakingCase::brakingPercent, {}, false, false},
                 {&BrakingCase::speed1, 0, false, false}};
    for (const auto& c : cases) {
        BrakingCase v = Example();
        v.*c.input = c.value;
        const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.resultsShown, c.results) << c.value.or0();
        EXPECT_EQ(r.clearShown, c.clear) << c.value.or0();
        // The output column still echoes the inputs.
        EXPECT_TRUE(r.speed1.given());
        EXPECT_TRUE(r.dragFactor.given());
        if (!c.clear && c.results) {
            ASSERT_EQ(r.notes.size(), 1u);
            EXPECT_EQ(r.notes[0].field, &(v.*c.input));
        }
    }
}

// Nothing typed forms nothing, not even the factors or a 0 echoed for a blank, and
// says nothing; once anything is typed, a blank of the inputs that guard the panels
// is missing, the blank echoes stay blank, and the factors read the blanks as 0.
TEST(BrakingModel, NothingTypedShowsNothingAndOneValueNamesWhatIsMissing) {
    const Settings s = test::FpsWithFpsSecondary();
    const BrakingResult none = SolveBraking(BrakingCase{}, s);
    for (const Quantity* q : {&none.mu, &none.gradeTest, &none.levelFactor, &none.dragFactor, &none.speed1,
                              &none.typedReactionTime, &none.clearTime})
        EXPECT_TRUE(q->blank());
    EXPECT_TRUE(none.notes.empty());

    BrakingCase one;
    one.impactDistance = 100;
    const BrakingResult r = SolveBraking(one, s);
    EXPECT_FALSE(r.resultsShown);
    EXPECT_EQ(r.impactDistance.or0(), 100);
    EXPECT_TRUE(r.mu.blank());
    EXPECT_TRUE(r.speed1.blank());
    EXPECT_EQ(r.levelFactor.or0(), 0);
    EXPECT_EQ(r.dragFactor.or0(), 0);
    std::vector<const Quantity*> missing;
    for (const FieldNote& n : r.notes)
        if (n.reason == QStringLiteral("Missing")) missing.push_back(n.field);
    EXPECT_EQ(missing, (std::vector<const Quantity*>{&one.mu, &one.brakingPercent, &one.speed1}));

    // With the panels on show, a blank V2 is what keeps the clear panel away.
    BrakingCase noV2 = Example();
    noV2.speed2 = Quantity();
    const BrakingResult c = SolveBraking(noV2, s);
    EXPECT_TRUE(c.resultsShown);
    EXPECT_FALSE(c.clearShown);
    ASSERT_EQ(c.notes.size(), 1u);
    EXPECT_EQ(c.notes[0].field, &noV2.speed2);
    EXPECT_EQ(c.notes[0].reason, QStringLiteral("Missing"));
}

// A distance or the reaction time below 0, or a braking above the whole, is no case:
// nothing is formed, not even the echo of the inputs, and the input says why. A grade
// below 0 is a downhill slope and solves.
TEST(BrakingModel, ImpossibleInputFormsNothing) {
    const struct {
        Quantity BrakingCase::*input;
        double value;
        QString reason;
    } cases[] = {{&BrakingCase::impactDistance, -1, rule::MustNotBeBelowZero()},
                 {&BrakingCase::reactionTime, -1, rule::MustNotBeBelowZero()},
                 {&BrakingCase::clearDistance, -1, rule::MustNotBeBelowZero()},
                 {&BrakingCase::brakingPercent, 150, rule::MustNotBeAbove100()}};
    for (const auto& c : cases) {
        BrakingCase v = Example();
        v.*c.input = c.value;
        const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs) << c.value;
        EXPECT_FALSE(r.speed1.given());
        EXPECT_FALSE(r.dragFactor.given());
        EXPECT_FALSE(r.resultsShown);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &(v.*c.input));
        EXPECT_EQ(r.notes[0].reason, c.reason);
    }
    BrakingCase full = Example();
    full.brakingPercent = 100;
    EXPECT_TRUE(SolveBraking(full, test::FpsWithFpsSecondary()).resultsShown);
    BrakingCase downhill = Example();
    downhill.gradeScene = -0.05;
    EXPECT_EQ(SolveBraking(downhill, test::FpsWithFpsSecondary()).status, SolveStatus::Solved);
}

// Mu, the braking percent or V1 below 0 hides the result panels, and no row of them is
// formed; the output column still shows the inputs, f (Level) and f (Drag) as they are
// formed from them. A V2 below 0 hides only the clear panel, as one of 0 does.
TEST(BrakingModel, NegativeGuardKeepsTheOutputColumn) {
    const struct {
        Quantity BrakingCase::*input;
        Quantity BrakingResult::*echo;
        double level, drag;
        bool results;
        QString reason;
    } cases[] = {
        {&BrakingCase::mu, &BrakingResult::mu, -1, -1, false, rule::MustBeAboveZero()},
        {&BrakingCase::brakingPercent, &BrakingResult::brakingPercent, 0.7, -0.007, false, rule::MustBeAboveZero()},
        {&BrakingCase::speed1, &BrakingResult::speed1, 0.7, 0.7, false, rule::MustBeAboveZero()},
        {&BrakingCase::speed2, &BrakingResult::speed2, 0.7, 0.7, true,
         QStringLiteral("Must be greater than 0 for vehicle 2 to clear")}};
    for (const auto& c : cases) {
        BrakingCase v = Example();
        v.*c.input = -1;
        const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::Solved);
        EXPECT_EQ(r.resultsShown, c.results) << c.reason.toStdString();
        EXPECT_FALSE(r.clearShown);
        EXPECT_NEAR(r.levelFactor.or0(), c.level, 1e-12);
        EXPECT_NEAR(r.dragFactor.or0(), c.drag, 1e-12);
        EXPECT_EQ((r.*c.echo).or0(), -1);
        EXPECT_EQ(r.clearTime.given(), c.input != &BrakingCase::speed2);
        EXPECT_EQ(r.stopSpeed.given(), c.results);
        EXPECT_EQ(r.reactionDistance.given(), c.results);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &(v.*c.input));
        EXPECT_EQ(r.notes[0].reason, c.reason);
    }
}

// Vehicle 1 stops short of the impact point: no impact, so no deceleration to
// impact, no Impact+ and no impact speed, while the stop rows still show.
TEST(BrakingModel, StoppingShortLeavesTheImpactRowsBlank) {
    BrakingCase v = Example();
    v.speed1 = 40;
    const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
    EXPECT_FALSE(r.impact);
    EXPECT_NEAR(r.stopDistance.or0(), 35.4924, 1e-4);
    EXPECT_TRUE(r.stopTime.given());
    EXPECT_TRUE(r.stopTotalTime.given());
    for (const Quantity* q : {&r.impactTime, &r.impactTotalTime, &r.impactSpeedByTime, &r.impactBrakingDistance,
                              &r.impactTotalDistance, &r.impactSpeedByDistance})
        EXPECT_TRUE(q->blank());
    // The clear case needs the actual braking time to the impact point too.
    for (const Quantity* q : {&r.clearSpeed, &r.clearEndSpeed, &r.clearBrakingTime, &r.clearTotalTime})
        EXPECT_TRUE(q->blank());
    EXPECT_TRUE(DiagramNumbers(r, test::FpsWithFpsSecondary())[13].isEmpty());
    // Braking to a stop before the impact point still has its answer.
    EXPECT_TRUE(r.stopSpeed.given());
}

// A drag factor of 0 or below forms no braking result: everything that divides by it
// is blank (never a number from an earlier run), the echoes remain.
TEST(BrakingModel, NoDragFactorLeavesTheBrakingResultsBlank) {
    for (double grade : {-0.8, -2.0}) {
        BrakingCase v = Example();
        v.gradeScene = grade;
        const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
        ASSERT_LE(r.dragFactor.or0(), 0);
        for (const Quantity* q :
             {&r.stopTime, &r.impactTime, &r.impactSpeedByTime, &r.stopSpeed, &r.stopBrakingTime,
              &r.stopBrakingDistance, &r.stopDistance, &r.clearSpeed, &r.clearStopTime, &r.clearEndSpeed})
            EXPECT_TRUE(q->blank()) << grade;
        EXPECT_TRUE(r.dragFactor.given());
    }
}

TEST(BrakingModel, HugeAndZeroInputsNeverGiveNumbersThatAreNot) {
    const struct {
        Quantity BrakingCase::*input;
        double value;
    } cases[] = {{&BrakingCase::speed1, 1e308},     {&BrakingCase::impactDistance, 1e308},
                 {&BrakingCase::impactDistance, 0}, {&BrakingCase::reactionTime, 1e308},
                 {&BrakingCase::mu, 1e308},         {&BrakingCase::speed2, 1e-308}};
    for (const auto& c : cases) {
        BrakingCase v = Example();
        v.*c.input = c.value;
        const BrakingResult r = SolveBraking(v, test::FpsWithFpsSecondary());
        for (const Quantity* q : {&r.stopTime, &r.stopDistance, &r.impactTime, &r.impactTotalDistance, &r.stopSpeed,
                                  &r.stopSpeedTotalDistance, &r.clearSpeed, &r.clearEndSpeed, &r.clearStopTime,
                                  &r.clearBrakingDistance, &r.clearTime})
            EXPECT_TRUE(std::isfinite(q->or0())) << c.value;
    }
}

}  // namespace
}  // namespace molvane::bta
