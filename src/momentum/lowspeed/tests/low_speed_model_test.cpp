// The low speed collision solve on typed cases: the worked examples, which delta-V
// counts as given, and the cases that cannot be formed.
#include "momentum/lowspeed/low_speed_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "momentum/lowspeed/tests/lsc_test_support.h"
#include "support/settings_presets.h"

namespace molvane::lsc {
namespace {

using test::WorkedCase;

TEST(LowSpeedModel, WorkedExamplesFromEitherDeltaV) {
    const struct {
        std::optional<double> dV1, dV2;  // typed, M/H
        GivenDeltaV given;
        double Vc, dV1Fps, dV2Fps;
    } cases[] = {
        {6, std::nullopt, GivenDeltaV::DeltaV1, 15.0838888889, 8.8, 9.3006666667},
        {std::nullopt, 6, GivenDeltaV::DeltaV2, 14.3090476190, 8.3708571429, 8.8},
        // A delta-V typed as 0 counts as not given; the other one is used.
        {0, 6, GivenDeltaV::DeltaV2, 14.3090476190, 8.3708571429, 8.8},
    };
    for (const auto& c : cases) {
        const LowSpeedResult r = SolveLowSpeedCollision(WorkedCase(c.dV1, c.dV2), molvane::test::MphWithFpsSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.given, c.given);
        EXPECT_NEAR(r.closingSpeed.or0(), c.Vc, 1e-9);
        EXPECT_NEAR(r.deltaV1.or0(), c.dV1Fps, 1e-9);
        EXPECT_NEAR(r.deltaV2.or0(), c.dV2Fps, 1e-9);
    }
}

// The relations are one system: solving from the delta-V one direction gave returns
// the same closing speed and the first delta-V.
TEST(LowSpeedModel, EitherDirectionSolvesTheSameImpact) {
    const LowSpeedResult a = SolveLowSpeedCollision(WorkedCase(6, std::nullopt), molvane::test::MphWithFpsSecondary());
    LowSpeedCase back = WorkedCase(std::nullopt, std::nullopt);
    back.deltaV2 = a.deltaV2;
    const LowSpeedResult b = SolveLowSpeedCollision(back, molvane::test::MphWithFpsSecondary());
    EXPECT_NEAR(b.closingSpeed.or0(), a.closingSpeed.or0(), 1e-9);
    EXPECT_NEAR(b.deltaV1.or0(), 8.8, 1e-9);
}

// Without an external impulse (friction or dT 0) the impulse term vanishes.
TEST(LowSpeedModel, WithoutFrictionOrContactTimeTheImpulseTermVanishes) {
    for (const auto& clear : {&LowSpeedCase::friction, &LowSpeedCase::deltaT}) {
        LowSpeedCase c = WorkedCase(6, std::nullopt);
        c.*clear = 0.0;
        const LowSpeedResult r = SolveLowSpeedCollision(c, molvane::test::MphWithFpsSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_NEAR(r.closingSpeed.or0(), 8.8 * 6500 / (3000 * 1.2), 1e-9);
        EXPECT_NEAR(r.deltaV2.or0(), 8.8 * 3500 / 3000, 1e-9);
    }
}

// Both delta-Vs or neither (a negative one counts as not given): no computation, no
// result, and the count fault is named.
TEST(LowSpeedModel, BothOrNeitherDeltaVGivenComputesNothing) {
    const struct {
        std::optional<double> dV1, dV2;
        GivenDeltaV given;
    } cases[] = {
        {6, 6, GivenDeltaV::Both},
        {std::nullopt, std::nullopt, GivenDeltaV::Neither},
        {0, 0, GivenDeltaV::Neither},
    };
    for (const auto& c : cases) {
        const LowSpeedResult r = SolveLowSpeedCollision(WorkedCase(c.dV1, c.dV2), molvane::test::MphWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs);
        EXPECT_EQ(r.given, c.given);
        EXPECT_TRUE(r.wrongInputCount());
        EXPECT_TRUE(r.closingSpeed.blank() && r.deltaV1.blank() && r.deltaV2.blank());
    }
}

// A divisor of 0 or a value beyond the double range gives no result at all, never a
// value that is not finite.
TEST(LowSpeedModel, ZeroDivisorsAndOverflowGiveNoResult) {
    const struct {
        const char* what;
        std::optional<double> dV1, dV2;
        double W1, W2, e, f;
    } cases[] = {
        {"W2 = 0, dV1 given", 6, std::nullopt, 3500, 0, .2, .25},
        {"W1 = 0, dV2 given", std::nullopt, 6, 0, 3000, .2, .25},
        {"e = -1", 6, std::nullopt, 3500, 3000, -1, .25},
        {"W1 + W2 = 0", 6, std::nullopt, -3000, 3000, .2, .25},
        {"overflow", 6, std::nullopt, 1e308, 1e308, .2, 1e308},
    };
    for (const auto& c : cases) {
        LowSpeedCase k = WorkedCase(c.dV1, c.dV2);
        k.weight1 = c.W1;
        k.weight2 = c.W2;
        k.restitution = c.e;
        k.friction = c.f;
        const LowSpeedResult r = SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NoSolution) << c.what;
        EXPECT_FALSE(r.wrongInputCount()) << c.what;
        EXPECT_TRUE(r.closingSpeed.blank() && r.deltaV1.blank() && r.deltaV2.blank()) << c.what;
    }
}

// A typed value that has no meaning gives no result and names its field: it never
// gave a case that looked good (W2 -3000 gave Vclosure -1.11 mph, e 1.5 6.93 mph).
TEST(LowSpeedModel, ValuesWithoutMeaningGiveNoResultAndSayWhich) {
    const struct {
        const char* what;
        Quantity LowSpeedCase::*field;
        double value;
        const char* reason;
    } cases[] = {
        {"W1 = 0", &LowSpeedCase::weight1, 0, "Must be above 0"},
        {"W2 = -3000", &LowSpeedCase::weight2, -3000, "Must be above 0"},
        {"e = 1.5", &LowSpeedCase::restitution, 1.5, "Must be from 0 to 1"},
        {"e = -0.1", &LowSpeedCase::restitution, -0.1, "Must be from 0 to 1"},
        {"f = -0.2", &LowSpeedCase::friction, -0.2, "Must not be below 0"},
        {"dT = -0.1", &LowSpeedCase::deltaT, -0.1, "Must not be below 0"},
    };
    for (const auto& c : cases) {
        LowSpeedCase k = WorkedCase(6, std::nullopt);
        k.*c.field = c.value;
        const LowSpeedResult r = SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::NoSolution) << c.what;
        EXPECT_TRUE(r.closingSpeed.blank() && r.deltaV1.blank() && r.deltaV2.blank()) << c.what;
        ASSERT_EQ(r.notes.size(), 1u) << c.what;
        EXPECT_EQ(r.notes[0].field, &(k.*c.field)) << c.what;
        EXPECT_EQ(r.notes[0].reason, QString::fromLatin1(c.reason)) << c.what;
    }
}

// A delta-V of 0 or below is one not given, as an empty one is: the other solves, and
// alone it leaves neither.
TEST(LowSpeedModel, ADeltaVAtZeroOrBelowCountsAsNotGiven) {
    for (double typed : {0.0, -6.0}) {
        LowSpeedCase k = WorkedCase(std::nullopt, 6);
        k.deltaV1 = typed;
        const LowSpeedResult r = SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary());
        EXPECT_EQ(r.status, SolveStatus::Solved) << typed;
        EXPECT_TRUE(r.notes.empty()) << typed;
        EXPECT_NEAR(r.closingSpeed.or0(), 14.309047, 1e-6) << typed;
        EXPECT_NEAR(r.deltaV1.or0(), 8.370857, 1e-6) << typed;
        k.deltaV2 = Quantity();
        const LowSpeedResult neither = SolveLowSpeedCollision(k, molvane::test::MphWithFpsSecondary());
        EXPECT_EQ(neither.status, SolveStatus::NotEnoughInputs) << typed;
        EXPECT_TRUE(neither.wrongInputCount()) << typed;
    }
}

// The solve uses the gravity in force.
TEST(LowSpeedModel, ComputesWithTheGravityInForce) {
    Settings s = molvane::test::MphWithFpsSecondary();
    s.Gravity = 9.81 * 100 / 2.54 / 12;
    const LowSpeedResult r = SolveLowSpeedCollision(WorkedCase(6, std::nullopt), s);
    EXPECT_NEAR(r.closingSpeed.or0(), (6500 * 8.8 - s.Gravity * .25 * 3000 * .12) / 3600, 1e-9);
}

TEST(LowSpeedModel, EchoOfTheInputs) {
    const LowSpeedCase c = WorkedCase(6, std::nullopt);
    const std::array<QString, 5> echo = EchoTexts(c, molvane::test::MphWithFpsSecondary());
    EXPECT_EQ(echo, (std::array<QString, 5>{" .25", " .12  seconds", " .2", " 3500  lbs", " 3000  lbs"}));
    EXPECT_EQ(EchoTexts(c, test::MetricSettings())[3], " 1587.6  kgs");
    // A blank input echoes nothing, one typed 0 its 0.
    LowSpeedCase zero;
    zero.friction = 0.0;
    EXPECT_EQ(EchoTexts(LowSpeedCase{}, molvane::test::MphWithFpsSecondary()), (std::array<QString, 5>{}));
    EXPECT_EQ(EchoTexts(zero, molvane::test::MphWithFpsSecondary())[0], " 0");
}

}  // namespace
}  // namespace molvane::lsc
