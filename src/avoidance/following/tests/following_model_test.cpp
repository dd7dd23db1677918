#include "avoidance/following/following_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"

namespace molvane::caf {
namespace {

// V1 88, V2 44, Tr 1.5, f 0.7, no accelerations.
FollowingCase Example() {
    FollowingCase c;
    c.speed1 = 88;
    c.speed2 = 44;
    c.reactionTime = 1.5;
    c.maxDecel1 = 0.7;
    return c;
}

QString Len(const Quantity& q) { return shows::Length(q.or0(), test::FpsWithFpsSecondary()); }

TEST(FollowingModel, SpeedMatchOfTheWorkedExample) {
    const FollowingResult r = SolveFollowing(Example(), test::FpsWithFpsSecondary());
    ASSERT_TRUE(r.solved());
    const FollowingMotion& x = r.motion;
    EXPECT_NEAR(x.SpeedMatchTime, 44 / 22.54, 1e-6);
    EXPECT_NEAR(x.V1FinalSpeed, 44, 1e-5);
    EXPECT_NEAR(x.V2FinalSpeed, 44, 1e-12);
    EXPECT_NEAR(x.EventTime, 1.5 + 44 / 22.54, 1e-6);
    EXPECT_NEAR(x.V1SpeedMatchDistance, 132 + 88 * 44 / 22.54 - 22.54 * std::pow(44 / 22.54, 2) / 2, 1e-4);
    EXPECT_EQ(Len(r.distance1AtMatch), QStringLiteral(" 260.8376  ft"));
    EXPECT_EQ(Len(r.distance2AtMatch), QStringLiteral(" 151.8917  ft"));
    EXPECT_NEAR(r.maxDecelTime.or0(), 44 / 22.54, 1e-6);
    EXPECT_NEAR(r.eventTime.or0(), 1.5 + 44 / 22.54, 1e-6);
    EXPECT_EQ(shows::SpeedPrimary(r.speed1Final.or0(), test::FpsWithFpsSecondary()), QStringLiteral(" 44  f/s"));
    EXPECT_EQ(shows::SpeedPrimary(r.speed2Final.or0(), test::FpsWithFpsSecondary()), QStringLiteral(" 44  f/s"));
    EXPECT_TRUE(r.matchHeads);
    EXPECT_FALSE(r.safeDistanceHeads);
    EXPECT_EQ(r.status, SolveStatus::Solved);
}

// The turn's forward run at lateral distances measured against the turning radius
// R = V1^2 / (g fl), through the whole run.
TEST(FollowingModel, LateralDistanceAgainstTheTurningRadius) {
    FollowingCase v = Example();
    v.lateral1 = 0.5;
    const double R = 88.0 * 88 / (32.2 * 0.5);
    const struct {
        double yOverR;
        bool solved;
        double xOverR;
    } cases[] = {{1.2, true, -0.9798}, {1.5, false, 0}, {3, true, -1.7321}, {1, false, 0}};
    for (const auto& c : cases) {
        v.minLateral = c.yOverR * R;
        const FollowingResult r = SolveFollowing(v, test::FpsWithFpsSecondary());
        EXPECT_EQ(r.solved(), c.solved) << c.yOverR;
        if (c.solved) {
            EXPECT_NEAR(r.turn.distanceX.or0() / R, c.xOverR, 5e-5) << c.yOverR;
        }
        // A failed run leaves Animation and Tables off and no speed match.
        if (!c.solved) {
            EXPECT_TRUE(r.noSolution);
            EXPECT_EQ(r.motion.SpeedMatchTime, 0);
            EXPECT_TRUE(r.distance1AtMatch.blank());
        }
    }
}

TEST(FollowingModel, CriticalTurnawaySpeeds) {
    FollowingCase v = Example();
    v.minLateral = 12;
    v.lateral1 = 0.5;
    const FollowingResult r = SolveFollowing(v, test::FpsWithFpsSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(Len(r.turn.turnawayDistance), QStringLiteral(" 44.7846  ft"));
    EXPECT_NEAR(r.turn.turnawaySpeed.or0(), 44.932, 1e-3);
    EXPECT_EQ(Len(r.laneChange.turnawayDistance), QStringLiteral(" 94.4757  ft"));
    EXPECT_EQ(r.turnawayHead, QStringLiteral("Critical Turnaway (.7)"));
    EXPECT_EQ(r.turnTitle, QStringLiteral("Turn: (V1(I) - 12  ft @ .5)"));
    // Beyond the search's reach the rows stay empty rather than show its edge.
    v.minLateral = 5000;
    v.lateral1 = 0;
    const FollowingResult far = SolveFollowing(v, test::FpsWithFpsSecondary());
    ASSERT_TRUE(far.solved());
    EXPECT_FALSE(far.turnawayFound);
    EXPECT_TRUE(far.turn.turnawayDistance.blank());
    EXPECT_TRUE(far.turn.turnawaySpeed.blank());
}

// Inputs that admit no event, and values that cannot be formed: the error panel, never
// a crash, never a result that looks solved.
TEST(FollowingModel, NoSolutionCases) {
    const auto with = [](Quantity FollowingCase::*field, Quantity value) {
        FollowingCase v = Example();
        v.*field = value;
        return v;
    };
    const FollowingCase cases[] = {
        with(&FollowingCase::maxDecel1, 0),   // no stop
        with(&FollowingCase::maxDecel1, {}),  // blank: no stop either
        with(&FollowingCase::speed2, 100),    // V2 faster than V1 at the start of braking
        with(&FollowingCase::accel2, -0.5),   // V2 stops before the match
        with(&FollowingCase::speed1, 1e308),  // overflow
        with(&FollowingCase::speed1, 0),
    };
    for (const FollowingCase& v : cases) {
        const FollowingResult r = SolveFollowing(v, test::FpsWithFpsSecondary());
        EXPECT_TRUE(r.noSolution);
        EXPECT_FALSE(r.solved());
    }
    // A blank maximum deceleration shows the Output frame and the error panel only.
    const FollowingResult blank = SolveFollowing(with(&FollowingCase::maxDecel1, {}), test::FpsWithFpsSecondary());
    EXPECT_EQ(blank.speed1.or0(), 88);
    EXPECT_EQ(blank.maxDecel1.or0(), 0);
    EXPECT_TRUE(blank.stopDistance.blank());
    EXPECT_TRUE(blank.speed1Final.blank());
}

// Where the speeds cannot match as two vehicles move, none of the match's numbers is
// formed (no final speed below 0, no distance run backwards) and the value that makes
// it so says why; the stop, the steering and the speeds as V1 brakes stay.
TEST(FollowingModel, SpeedsThatCannotMatchFormNoMatch) {
    const auto with = [](Quantity FollowingCase::*field, double value) {
        FollowingCase v = Example();
        v.minLateral = 12;
        v.lateral1 = 0.5;
        v.*field = value;
        return v;
    };
    const struct {
        FollowingCase c;
        Quantity FollowingCase::*cause;
        QString reason;
    } cases[] = {
        {with(&FollowingCase::accel2, -1), &FollowingCase::accel2, SlowsV2BelowZero()},    // no match within 50 s
        {with(&FollowingCase::accel2, -0.3), &FollowingCase::accel2, SlowsV2BelowZero()},  // a match below 0
        {with(&FollowingCase::speed2, -10), &FollowingCase::speed2, SlowsV2BelowZero()},
        {with(&FollowingCase::speed2, 100), &FollowingCase::speed2, V2FasterThanV1()},
        {with(&FollowingCase::accel1, -1), &FollowingCase::accel1, V2FasterThanV1()},
        {with(&FollowingCase::accel1, -2), &FollowingCase::accel1, SlowsV1BelowZero()},
    };
    for (const auto& k : cases) {
        const FollowingResult r = SolveFollowing(k.c, test::FpsWithFpsSecondary());
        SCOPED_TRACE(k.reason.toStdString());
        EXPECT_TRUE(r.noSolution);
        for (const Quantity* q :
             {&r.speed1Final, &r.speed2Final, &r.closureAtMaxDecel, &r.distance1AtMatch, &r.distance2AtMatch,
              &r.eventTime, &r.maxDecelDistance, &r.maxDecelTime, &r.eventMaxDistance, &r.eventMaxTime})
            EXPECT_TRUE(q->blank());
        EXPECT_EQ(Len(r.stopDistance), QStringLiteral(" 171.7834  ft"));
        EXPECT_FALSE(r.turn.distanceX.blank());
        EXPECT_FALSE(r.speed1AtMaxDecel.blank());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &(k.c.*k.cause));
        EXPECT_EQ(r.notes[0].reason, k.reason);
    }
}

// V1 no faster than V2 when its braking would begin: the search closes on its lower
// end and V1 brakes for no time at all, exactly, not for the search's last step.
TEST(FollowingModel, EqualSpeedsBrakeForNoTime) {
    for (double tr : {0.0, 1.5}) {
        FollowingCase v = Example();
        v.speed2 = 88;
        v.reactionTime = tr;
        const FollowingResult r = SolveFollowing(v, test::FpsWithFpsSecondary());
        ASSERT_TRUE(r.solved()) << tr;
        EXPECT_EQ(r.motion.SpeedMatchTime, 0);
        EXPECT_EQ(r.motion.V1MaxDecelDistance, 0);
        EXPECT_EQ(r.motion.V1FinalSpeed, 88);
        EXPECT_EQ(r.motion.V2FinalSpeed, 88);
        EXPECT_EQ(r.motion.EventTime, tr);
        EXPECT_EQ(r.motion.V1SpeedMatchDistance, 88 * tr);
    }
    // V2 faster than V1 brakes for no time either, and the verdict stays no solution.
    FollowingCase faster = Example();
    faster.speed2 = 100;
    const FollowingResult r = SolveFollowing(faster, test::FpsWithFpsSecondary());
    EXPECT_TRUE(r.noSolution);
    EXPECT_EQ(r.motion.SpeedMatchTime, 0);
}

TEST(FollowingModel, SafeDistanceAndNegativeFactors) {
    FollowingCase v = Example();
    v.safeDistance = 20;
    v.maxDecel1 = -0.7;  // the size of the factor counts
    const FollowingResult r = SolveFollowing(v, test::FpsWithFpsSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.maxDecel1.or0(), 0.7);
    EXPECT_TRUE(r.safeDistanceHeads);
    EXPECT_NEAR(r.motion.EventMaxDistance, r.motion.V1SpeedMatchDistance + 20, 1e-9);
    // The window keeps the factors by their size.
    KeepFactorSizes(v);
    EXPECT_EQ(v.maxDecel1.or0(), 0.7);
    EXPECT_EQ(v.accel1.blank(), true);
}

}  // namespace
}  // namespace molvane::caf
