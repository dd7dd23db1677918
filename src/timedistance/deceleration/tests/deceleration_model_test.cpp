#include "timedistance/deceleration/deceleration_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molvane::tdd {
namespace {

Settings Imperial(bool fpsSecondary = true) {
    Settings s = Settings::imperialDefaults();
    if (fpsSecondary) {
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Fps);
    }
    s.Gravity = 32.2;
    return s;
}

TddCaptions Captions(std::initializer_list<std::pair<int, const char*>> items) {
    TddCaptions c;
    for (auto [i, t] : items) c[i] = QString::fromLatin1(t);
    return c;
}

TEST(DecelerationSolver, InitialSpeedAndTime) {
    Settings s = Imperial();
    DecelerationData d;
    const auto out = CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}}), s);
    ASSERT_TRUE(out.solved());
    EXPECT_DOUBLE_EQ(d.InputValues[10], 0.7);
    EXPECT_DOUBLE_EQ(d.InputValues[11], 0.7);
    EXPECT_NEAR(d.InputValues[8], 14.92, 1e-9);
    EXPECT_NEAR(d.InputValues[5], 74.92, 1e-9);
    EXPECT_EQ(out.Dataout[1], ".7");
    EXPECT_EQ(out.Dataout[6], ".7");
    EXPECT_EQ(out.Dataout[9], " 74.92  ft");
    EXPECT_EQ(out.Dataout[10], " 79.858  ft");
    EXPECT_EQ(out.Dataout[12], " 2.6619  seconds");
    EXPECT_EQ(out.Dataout[15], " 14.92  f/s");
    EXPECT_NEAR(d.Solved.StopDistance, 3600 / (2 * 32.2 * 0.7), 1e-9);
    EXPECT_NEAR(d.EventTime, 60 / (32.2 * 0.7), 1e-9);
    EXPECT_FALSE(d.SwerveSolved);
    EXPECT_FALSE(out.showSwervePanels);

    const TddFormulae& f = d.Formulae;
    EXPECT_EQ(f.F1[1], "D = Vi * T - f * g * T^2 / 2");
    EXPECT_EQ(f.F1[2], "D = 60*2-.7*32.2*2^2/2");
    EXPECT_EQ(f.F1[3], "74.92 = 60*2-.7*32.2*4/2");
    EXPECT_EQ(f.F2[1], "Vf = Vi - T * f * g");
    EXPECT_EQ(f.F2[2], "Vf = 60 - 2*.7*32.2");
    EXPECT_EQ(f.F2[3], "14.92 = 60 - 2*22.54");
    EXPECT_FALSE(f.F3Visible);
}

// Every pair of given motion values resolves to the same consistent case:
// Mu .7, Vi 60 f/s braked for 2 s (D 74.92 ft, Vf 14.92 f/s).
TEST(DecelerationSolver, EveryPairOfGivenValues) {
    struct Case {
        const char* name;
        TddCaptions c;
        const char* first;
        const char* second;
    };
    const std::vector<Case> cases = {
        {"D,T", Captions({{5, "74.92"}, {6, "2"}}), "Vi = D/T + T * f * g/2", "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {"Vi,T", Captions({{6, "2"}, {7, "60"}}), "D = Vi * T - f * g * T^2 / 2", "Vf = Vi - T * f * g"},
        {"Vi,D", Captions({{5, "74.92"}, {7, "60"}}), "T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)",
         "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {"Vi,Vf", Captions({{7, "60"}, {8, "14.92"}}), "D = Vi * T - f * g * T^2 / 2", "T = (Vi - Vf) / (f * g)"},
        {"Vf,T", Captions({{6, "2"}, {8, "14.92"}}), "D = (Vf + f * g * T) * T - f * g * T^2 / 2",
         "Vi = Vf + T * f * g"},
        {"Vf,D", Captions({{5, "74.92"}, {8, "14.92"}}), "T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)",
         "Vi = Sqr(Vf^2 + D * f * g * 2)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Settings s = Imperial();
        DecelerationData d;
        TddCaptions c = k.c;
        c[1] = ".7";
        c[4] = "100";
        ASSERT_TRUE(CheckAndSolve(d, c, s).solved());
        EXPECT_NEAR(d.InputValues[5], 74.92, 1e-6);
        EXPECT_NEAR(d.InputValues[6], 2, 1e-6);
        EXPECT_NEAR(d.InputValues[7], 60, 1e-6);
        EXPECT_NEAR(d.InputValues[8], 14.92, 1e-6);
        EXPECT_EQ(d.Formulae.F1[1], k.first);
        EXPECT_EQ(d.Formulae.F2[1], k.second);
    }
}

TEST(DecelerationSolver, StopsAndLongDistances) {
    Settings s = Imperial();
    DecelerationData d;
    // A final speed of 0 counts as given: the stop.
    CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}}), s);
    EXPECT_NEAR(d.InputValues[6], 60 / (32.2 * .7), 1e-6);
    EXPECT_NEAR(d.InputValues[5], d.Solved.StopDistance, 1e-9);

    // A distance beyond the stopping distance: the second time form, a negative final speed.
    d = {};
    CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {5, "100"}, {7, "60"}}), s);
    const double gf = 32.2 * .7;
    EXPECT_NEAR(d.InputValues[6], (60 + std::sqrt(2 * gf * 100 - 3600)) / gf, 1e-9);
    EXPECT_LT(d.InputValues[8], 0);
    EXPECT_EQ(d.Formulae.F1[1], "T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)");
}

TEST(DecelerationSolver, GateKeepsThePreviousRunAndEmptiesTheOutputs) {
    Settings s = Imperial();
    DecelerationData d;
    CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}}), s);
    const TddFormulae before = d.Formulae;
    const double stop = d.Solved.StopDistance;
    const auto out = CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {5, "10"}, {6, "2"}, {7, "60"}}), s);
    EXPECT_FALSE(out.solved());
    for (int i = 1; i <= 16; ++i) EXPECT_TRUE(out.Dataout[i].isEmpty());
    EXPECT_FALSE(out.showSwervePanels);
    EXPECT_EQ(d.Formulae.F1[2], before.F1[2]);
    EXPECT_EQ(d.Solved.StopDistance, stop);
}

TEST(DecelerationSolver, InputCounts) {
    struct Case {
        TddCaptions c;
        int motion;
        const char* message;
    };
    const std::vector<Case> cases = {
        {Captions({{1, ".7"}, {4, "100"}}), 0, "Increase by 2"},
        {Captions({{1, ".7"}, {4, "100"}, {5, "10"}}), 1, "Increase by 1"},
        {Captions({{1, ".7"}, {4, "100"}, {5, "10"}, {6, "1"}, {7, "40"}}), 3, "Decrease by 1"},
        {Captions({{1, ".7"}, {4, "100"}, {5, "10"}, {6, "1"}, {7, "40"}, {8, "0"}}), 4, "Decrease by 2"},
        {Captions({{1, ".7"}, {4, "100"}, {7, "0"}, {8, "0"}}), 1, "Increase by 1"},
        {Captions({{1, ".7"}, {4, "100"}, {7, "40"}, {8, "0"}}), 2, ""},
    };
    for (const Case& k : cases) {
        const InputCheck r = CheckInputCount(k.c);
        EXPECT_EQ(r.MotionInputCount, k.motion);
        EXPECT_EQ(r.countMessage, k.message);
        EXPECT_EQ(r.FrictionInputCount, 2);
    }
    EXPECT_TRUE(CheckInputCount(Captions({{7, "30"}, {8, "30"}})).SpeedOrderError);
    EXPECT_EQ(CheckInputCount(Captions({{7, "30"}, {8, "45"}})).speedOrderMessage, "ERROR: Speed 1 <= Speed 2");
    EXPECT_FALSE(CheckInputCount(Captions({{7, "30"}, {8, "0"}})).SpeedOrderError);
    EXPECT_EQ(CheckInputCount(Captions({{1, ".7"}, {4, "0"}})).FrictionInputCount, 1);
}

TEST(DecelerationSolver, SwerveAndTurnaway) {
    Settings s = Imperial();
    DecelerationData d;
    const auto out = CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {9, "12"}}), s);
    ASSERT_TRUE(d.SwerveSolved);
    EXPECT_TRUE(out.showSwervePanels);
    const double R2 = d.Solved.StopDistanceFull, L = 12;
    EXPECT_NEAR(d.Solved.SwerveDistance, std::sqrt(4 * L * R2 - L * L), 1e-9);
    EXPECT_NEAR(d.Solved.SwerveReturnDistance, 2 * std::sqrt(2 * L * R2 - L * L / 4), 1e-9);
    EXPECT_NEAR(d.Solved.SwerveRadius, 2 * R2, 1e-6);  // the turning radius V^2/(g f)
    // At the critical turnaway speed braking and swerving take the same distance.
    ASSERT_TRUE(out.TurnawayFound);
    const double V = out.TurnawaySpeed, H = V * V / (2 * 32.2 * .7);
    EXPECT_NEAR(std::sqrt(std::abs((4 * H - L) * 4 * L)) / 2, H, 1e-5);
    EXPECT_TRUE(out.TurnawayReturnFound);
    EXPECT_TRUE(out.Frame3Caption.startsWith("Given Lateral Distance:  12"));
    EXPECT_FALSE(out.Labela[29].isEmpty());
    EXPECT_TRUE(d.Formulae.F3Visible);
    EXPECT_TRUE(d.Formulae.F3[1].startsWith("D(s) = Sqr("));

    // A lateral distance equal to the Mu stopping distance gives a swerve distance of 0.
    d = {};
    Settings s2 = Imperial();
    const auto exact = CheckAndSolve(d, Captions({{1, ".5"}, {4, "100"}, {6, "1"}, {7, "32.2"}, {9, "32.2"}}), s2);
    EXPECT_DOUBLE_EQ(d.Solved.StopDistanceMu, 32.2);
    EXPECT_EQ(d.Solved.SwerveDistance, 0);
    // The swerve's chord is then the arc's diameter: a ratio of exactly 1, which no
    // arc sine step takes. The swerve keeps the arc sine held before (the swerve and
    // return's, itself failed here), not a half circle.
    EXPECT_DOUBLE_EQ(d.Solved.SwerveChord / 2 / d.Solved.SwerveRadius, 1);
    EXPECT_EQ(exact.SwerveAngle, 0);
    EXPECT_EQ(d.Solved.SwerveArcLength, 0);
}

// Values no vehicle can have show no results instead of impossible ones.
TEST(DecelerationSolver, ImpossibleInputsGiveNoResults) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> captions;
    };
    const Case cases[] = {
        {"negative Mu", {{1, "-.5"}, {4, "100"}, {7, "60"}, {8, "0"}}},
        {"negative time", {{1, ".7"}, {4, "100"}, {5, "90"}, {6, "-1.8"}}},
        {"negative distance", {{1, ".7"}, {4, "100"}, {5, "-90"}, {7, "60"}}},
        {"negative initial speed", {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "-60"}}},
        {"negative braking", {{1, ".7"}, {4, "-50"}, {6, "2"}, {7, "60"}}},
        {"grade steeper than the friction", {{1, ".3"}, {3, "-.5"}, {4, "100"}, {6, "2"}, {7, "60"}}},
    };
    Settings s = Imperial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecelerationData d;
        const auto out = CheckAndSolve(d, Captions(c.captions), s);
        EXPECT_EQ(out.status, SolveStatus::NoSolution);
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(out.Dataout[size_t(i)], "") << i;
        EXPECT_FALSE(out.showSwervePanels);
    }
    // The same cases with possible values solve.
    DecelerationData d;
    EXPECT_TRUE(CheckAndSolve(d, Captions({{1, ".5"}, {4, "100"}, {7, "60"}, {8, "0"}}), s).solved());
    EXPECT_TRUE(CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {5, "90"}, {6, "1.8"}}), s).solved());
    EXPECT_TRUE(CheckAndSolve(d, Captions({{1, ".7"}, {3, "-.05"}, {4, "100"}, {6, "2"}, {7, "60"}}), s).solved());
}

TEST(DecelerationSolver, TurnawaySearchEndsOutsideItsRange) {
    bool found = true;
    CriticalTurnawaySpeed(5000, .7, .7, 32.2, false, found);
    EXPECT_FALSE(found);
    CriticalTurnawaySpeed(12, 0, .7, 32.2, false, found);
    EXPECT_FALSE(found);
}

TEST(DecelerationSolver, MetricFormulaeUseNineEightyOne) {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedKph);
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Mps);
    s.Gravity = GravityFor(s);
    DecelerationData d;
    CheckAndSolve(d, Captions({{1, ".7"}, {4, "100"}, {7, "72"}, {8, "36"}}), s);
    // 72 and 36 km/h are 20 and 10 m/s.
    EXPECT_EQ(d.Formulae.F2[2], "T = (20-10)/(.7*9.81)");
    EXPECT_EQ(d.Formulae.F2[3].mid(d.Formulae.F2[3].indexOf('=')), "= (10)/(6.867)");
}

TEST(DecelerationSolver, SlowMotionReplayPoint) {
    const double g = 32.2, f = .7, Vi = 60, T = 60 / (g * f), D = 3600 / (2 * g * f);
    ReplayPoint p = SlowMotionReplayPoint(1, T, 0, f, Vi, T, D, g);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.point, 0);
    p = SlowMotionReplayPoint(1, 1, 0, f, Vi, T, D, g);
    EXPECT_NEAR(p.point, g * f / 2, 1e-12);
    p = SlowMotionReplayPoint(2, 0, D + 60, f, Vi, T, D, g);
    EXPECT_NEAR(p.time, T + 1, 1e-12);
    EXPECT_FALSE(SlowMotionReplayPoint(2, 0, D + 60, f, 0, T, D, g).ok);
    EXPECT_FALSE(SlowMotionReplayPoint(0, 1, 1, f, Vi, T, D, g).ok);
}

}  // namespace
}  // namespace molvane::tdd
