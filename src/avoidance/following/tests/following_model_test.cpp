#include "avoidance/following/following_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "timedistance/common/tests/window_typing.h"

namespace molvane::caf {
namespace {

Settings Fps() {
    Settings s = test::ImperialFpsSettings();
    s.DecimalPlaces = 4;
    return s;
}

// V1 88, V2 44, Tr 1.5, f 0.7, no accelerations.
FollowingValues Example() {
    FollowingValues v{};
    v[V1SpeedInput] = 88;
    v[V2SpeedInput] = 44;
    v[ReactionTimeInput] = 1.5;
    v[V1MaxDecelInput] = 0.7;
    return v;
}

TEST(FollowingModel, SpeedMatchOfTheWorkedExample) {
    const FollowingSolution r = SolveFollowing(Example(), Fps());
    ASSERT_TRUE(r.solved());
    const FollowingResults& x = r.results;
    EXPECT_NEAR(x.SpeedMatchTime, 44 / 22.54, 1e-6);
    EXPECT_NEAR(x.V1FinalSpeed, 44, 1e-5);
    EXPECT_NEAR(x.V2FinalSpeed, 44, 1e-12);
    EXPECT_NEAR(x.EventTime, 1.5 + 44 / 22.54, 1e-6);
    EXPECT_NEAR(x.V1SpeedMatchDistance, 132 + 88 * 44 / 22.54 - 22.54 * std::pow(44 / 22.54, 2) / 2, 1e-4);
    EXPECT_EQ(r.display.Labela[0], QStringLiteral(" 260.8376  ft"));
    EXPECT_EQ(r.display.Labela[1], QStringLiteral(" 151.8917  ft"));
    EXPECT_EQ(r.display.Labela[6], QStringLiteral(" 1.952  sec"));
    EXPECT_EQ(r.display.Labela[2], QStringLiteral(" 3.452  sec"));
    EXPECT_EQ(r.display.Dataout[5], QStringLiteral(" 44  f/s"));
    EXPECT_EQ(r.display.Dataout[7], QStringLiteral(" 44  f/s"));
    EXPECT_EQ(r.display.Labelsnr0, QStringLiteral("V1 Dist@Contact:"));
    EXPECT_EQ(r.display.Labelsnr11, QStringLiteral("V2 Acc (") + QChar(0xB1) + QStringLiteral(") Time:"));
    EXPECT_TRUE(r.display.commandsEnabled);
    EXPECT_FALSE(r.display.showError);
}

// The turn's forward run at lateral distances measured against the turning radius
// R = V1^2 / (g fl), through the whole run.
TEST(FollowingModel, LateralDistanceAgainstTheTurningRadius) {
    FollowingValues v = Example();
    v[V1LateralInput] = 0.5;
    const double R = 88.0 * 88 / (32.2 * 0.5);
    const struct {
        double yOverR;
        bool solved;
        double xOverR;
    } cases[] = {{1.2, true, -0.9798}, {1.5, false, 0}, {3, true, -1.7321}, {1, false, 0}};
    for (const auto& c : cases) {
        v[MinLateralInput] = c.yOverR * R;
        const FollowingSolution r = SolveFollowing(v, Fps());
        EXPECT_EQ(r.solved(), c.solved) << c.yOverR;
        if (c.solved) {
            EXPECT_NEAR(r.results.TurnDistX / R, c.xOverR, 5e-5) << c.yOverR;
        }
        // A failed run leaves Animation and Tables off and no speed match.
        if (!c.solved) {
            EXPECT_FALSE(r.display.commandsEnabled);
            EXPECT_EQ(r.results.SpeedMatchTime, 0);
            EXPECT_TRUE(r.display.Labela[0].isEmpty());
        }
    }
}

TEST(FollowingModel, CriticalTurnawaySpeeds) {
    FollowingValues v = Example();
    v[MinLateralInput] = 12;
    v[V1LateralInput] = 0.5;
    const FollowingSolution r = SolveFollowing(v, Fps());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.display.Labela[27], QStringLiteral(" 44.7846  ft"));
    EXPECT_EQ(r.display.Labela[29].left(7), QStringLiteral(" 44.932"));
    EXPECT_EQ(r.display.Labela[37], QStringLiteral(" 94.4757  ft"));
    EXPECT_EQ(r.display.Labelsnr2, QStringLiteral("Critical Turnaway (.7)"));
    EXPECT_EQ(r.display.TurnFrameCaption, QStringLiteral("Turn: (V1(I) - 12  ft @ .5)"));
    // Beyond the search's reach the rows stay empty rather than show its edge.
    v[MinLateralInput] = 5000;
    v[V1LateralInput] = 0;
    const FollowingSolution far = SolveFollowing(v, Fps());
    ASSERT_TRUE(far.solved());
    EXPECT_FALSE(far.turnawayFound);
    EXPECT_TRUE(far.display.Labela[27].isEmpty());
    EXPECT_TRUE(far.display.Labela[29].isEmpty());
}

// Inputs that admit no event, and values that cannot be formed: the error panel, never
// a crash, never a result that looks solved.
TEST(FollowingModel, NoSolutionCases) {
    const auto with = [](int index, double value) {
        FollowingValues v = Example();
        v[size_t(index)] = value;
        return v;
    };
    const FollowingValues cases[] = {
        with(V1MaxDecelInput, 0),   // no stop
        with(V2SpeedInput, 100),    // V2 faster than V1 at the start of braking
        with(V2AccelInput, -0.5),   // V2 stops before the match
        with(V1SpeedInput, 1e308),  // overflow
        with(V1SpeedInput, 0),
    };
    for (const FollowingValues& v : cases) {
        const FollowingSolution r = SolveFollowing(v, Fps());
        EXPECT_TRUE(r.display.showError);
        EXPECT_FALSE(r.display.commandsEnabled);
    }
    // A blank maximum deceleration shows the Output frame and the error panel only.
    const FollowingSolution blank = SolveFollowing(with(V1MaxDecelInput, 0), Fps());
    EXPECT_EQ(blank.display.Dataout[1], QStringLiteral(" 88  f/s"));
    EXPECT_TRUE(blank.display.Labela[3].isEmpty());
    // V2's speed below zero at the match is shown dark red.
    const FollowingSolution stop = SolveFollowing(with(V2AccelInput, -0.5), Fps());
    EXPECT_TRUE(stop.display.DataoutDarkRed[7]);
}

TEST(FollowingModel, SafeDistanceAndNegativeFactors) {
    FollowingValues v = Example();
    v[SafeDistanceInput] = 20;
    v[V1MaxDecelInput] = -0.7;  // the size of the factor counts
    const FollowingSolution r = SolveFollowing(v, Fps());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.values[V1MaxDecelInput], 0.7);
    EXPECT_EQ(r.display.Labelsnr0, QStringLiteral("V1 Dist@SpdM:"));
    EXPECT_NEAR(r.results.EventMaxDistance, r.results.V1SpeedMatchDistance + 20, 1e-9);
}

}  // namespace
}  // namespace molvane::caf
