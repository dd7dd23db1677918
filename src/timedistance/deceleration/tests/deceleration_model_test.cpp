/*
 * Runs the deceleration solver on cases whose answers can be worked out by hand, and checks the
 * numbers, the shown text and the formula lines together. Cases are written as pairs of input
 * number and typed text; Typed turns these into a DecelerationCase in internal units, and Solve
 * passes it on with the same settings. Results are Quantity values that can be blank, so the tests
 * read or0() for a number and blank() or given() for its presence. Later tests call the input
 * count, the turnaway search and the slow-motion start point directly.
 */
#include "timedistance/deceleration/deceleration_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "support/settings_presets.h"

namespace molvane::tdd {
namespace {

// Under these settings g is 32.2 and a typed speed of 60 stays 60 f/s, which the expected numbers
// below rely on.
Settings Imperial() { return test::FpsWithFpsSecondary(); }

// A case as typed into inputs 1 (Mu) to 9 (lateral distance), kept in internal units
// as the window keeps it; inputs not named stay blank.
DecelerationCase Typed(const std::vector<std::pair<int, const char*>>& items, const Settings& s = Imperial()) {
    DecelerationCase c;
    // The input number is the index, so slot 0 is a null filler and an item's number has to lie
    // between 1 and 9.
    Quantity* field[10] = {nullptr,     &c.mu,   &c.testGrade,    &c.sceneGrade, &c.braking,
                           &c.distance, &c.time, &c.speedInitial, &c.speedFinal, &c.lateral};
    // Runs parallel to field: the converter for the same input number, or null where the typed
    // number is stored unchanged. A new input needs an entry in both tables.
    void (*in[10])(double&, const Settings&) = {nullptr,    InAccel, nullptr, nullptr, nullptr,
                                                InLengthFt, nullptr, InSpeed, InSpeed, InLengthFt};
    // A typed "0" is assigned like other numbers, so it becomes a given 0 and not a blank. The
    // stop cases with a final speed of 0 depend on this.
    for (auto [i, t] : items) {
        double v = Val(QString::fromLatin1(t));
        if (in[i]) in[i](v, s);
        *field[i] = v;
    }
    return c;
}

// One settings object serves both the typing and the solving, so the units of the input and of the
// solver cannot differ.
DecelerationResult Solve(const std::vector<std::pair<int, const char*>>& items, const Settings& s) {
    return SolveDeceleration(Typed(items, s), s);
}

// The deceleration is f * g = .7 * 32.2 = 22.54 f/s per second. In 2 s the speed falls by 45.08 to
// 14.92 f/s, and the distance is 120 - 45.08 = 74.92 ft.
TEST(DecelerationSolver, InitialSpeedAndTime) {
    Settings s = Imperial();
    const DecelerationResult r = Solve({{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}}, s);
    ASSERT_TRUE(r.solved());
    EXPECT_DOUBLE_EQ(r.levelFactor.or0(), 0.7);
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), 0.7);
    EXPECT_NEAR(r.speedFinal.or0(), 14.92, 1e-9);
    EXPECT_NEAR(r.distance.or0(), 74.92, 1e-9);
    EXPECT_EQ(shows::Number(r.mu.or0(), s), ".7");
    EXPECT_EQ(shows::Length(r.distance.or0(), s), " 74.92  ft");
    EXPECT_EQ(shows::Length(r.stopDistance.or0(), s), " 79.858  ft");
    EXPECT_EQ(shows::Seconds(r.stopTime.or0(), s), " 2.6619  seconds");
    EXPECT_EQ(shows::SpeedPrimary(r.speedFinal.or0(), s), " 14.92  f/s");
    EXPECT_NEAR(r.stopDistance.or0(), 3600 / (2 * 32.2 * 0.7), 1e-9);
    EXPECT_NEAR(r.stopTime.or0(), 60 / (32.2 * 0.7), 1e-9);
    // With no lateral distance typed there is no swerve to solve, and its distance is blank, not
    // 0.
    EXPECT_FALSE(r.swerveSolved);
    EXPECT_TRUE(r.swerveDistance.blank());

    // Each formula has three lines: 1 is in symbols, 2 has the numbers put in, and 3 is partly
    // worked out with the answer on the left.
    const TddFormulae& f = r.formulae;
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
        std::vector<std::pair<int, const char*>> c;
        const char* first;
        const char* second;
    };
    // All six pairs lead to the same numbers, so the formula texts are what tells which form was
    // used. For example, Vf and D give Vi = Sqr(14.92^2 + 74.92 * 22.54 * 2) = Sqr(3600) = 60.
    const std::vector<Case> cases = {
        {"D,T", {{5, "74.92"}, {6, "2"}}, "Vi = D/T + T * f * g/2", "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {"Vi,T", {{6, "2"}, {7, "60"}}, "D = Vi * T - f * g * T^2 / 2", "Vf = Vi - T * f * g"},
        {"Vi,D",
         {{5, "74.92"}, {7, "60"}},
         "T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)",
         "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {"Vi,Vf", {{7, "60"}, {8, "14.92"}}, "D = Vi * T - f * g * T^2 / 2", "T = (Vi - Vf) / (f * g)"},
        {"Vf,T", {{6, "2"}, {8, "14.92"}}, "D = (Vf + f * g * T) * T - f * g * T^2 / 2", "Vi = Vf + T * f * g"},
        {"Vf,D",
         {{5, "74.92"}, {8, "14.92"}},
         "T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)",
         "Vi = Sqr(Vf^2 + D * f * g * 2)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Settings s = Imperial();
        DecelerationCase c = Typed(k.c, s);
        // Mu and braking are the same in each row and complete the friction inputs, leaving the
        // pair as the sole motion values.
        c.mu = .7;
        c.braking = 100;
        const DecelerationResult r = SolveDeceleration(c, s);
        ASSERT_TRUE(r.solved());
        EXPECT_NEAR(r.distance.or0(), 74.92, 1e-6);
        EXPECT_NEAR(r.time.or0(), 2, 1e-6);
        EXPECT_NEAR(r.speedInitial.or0(), 60, 1e-6);
        EXPECT_NEAR(r.speedFinal.or0(), 14.92, 1e-6);
        EXPECT_EQ(r.formulae.F1[1], k.first);
        EXPECT_EQ(r.formulae.F2[1], k.second);
    }
}

TEST(DecelerationSolver, StopsAndLongDistances) {
    Settings s = Imperial();
    // A final speed of 0 counts as given: the stop.
    DecelerationResult r = Solve({{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}}, s);
    EXPECT_NEAR(r.time.or0(), 60 / (32.2 * .7), 1e-6);
    EXPECT_NEAR(r.distance.or0(), r.stopDistance.or0(), 1e-9);

    // A distance beyond the stopping distance: the second time form, a negative final speed.
    r = Solve({{1, ".7"}, {4, "100"}, {5, "100"}, {7, "60"}}, s);
    const double gf = 32.2 * .7;
    // Vi^2 - 2 * f * g * D is 3600 - 4508 = -908 here, so the root is taken of its absolute value,
    // about 30.1, and added to Vi. The time comes to about 4 s.
    EXPECT_NEAR(r.time.or0(), (60 + std::sqrt(2 * gf * 100 - 3600)) / gf, 1e-9);
    EXPECT_LT(r.speedFinal.or0(), 0);
    EXPECT_EQ(r.formulae.F1[1], "T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)");
}

// A case the counts do not let through has no results at all: nothing of an earlier
// case can stand beside it. The drag factors are formed whatever the counts.
TEST(DecelerationSolver, GateGivesNoResults) {
    Settings s = Imperial();
    // Distance, time and initial speed are three motion values where the solver takes two, hence
    // the message to drop one.
    const DecelerationResult r = Solve({{1, ".7"}, {4, "100"}, {5, "10"}, {6, "2"}, {7, "60"}}, s);
    EXPECT_FALSE(r.solved());
    EXPECT_EQ(r.count.countMessage, "Decrease by 1");
    for (const Quantity* q :
         {&r.mu, &r.distance, &r.time, &r.speedInitial, &r.speedFinal, &r.stopDistance, &r.stopTime, &r.swerveDistance})
        EXPECT_TRUE(q->blank());
    EXPECT_FALSE(r.swerveSolved);
    EXPECT_TRUE(r.formulae.F1[2].isEmpty());
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), .7);
}

TEST(DecelerationSolver, InputCounts) {
    struct Case {
        std::vector<std::pair<int, const char*>> c;
        int motion;
        const char* message;
    };
    // The message gives the difference from two motion values, and is empty when the count is
    // right. Speeds of 0 and 0 count as one value between them, while 40 and 0 count as two.
    const std::vector<Case> cases = {
        {{{1, ".7"}, {4, "100"}}, 0, "Increase by 2"},
        {{{1, ".7"}, {4, "100"}, {5, "10"}}, 1, "Increase by 1"},
        {{{1, ".7"}, {4, "100"}, {5, "10"}, {6, "1"}, {7, "40"}}, 3, "Decrease by 1"},
        {{{1, ".7"}, {4, "100"}, {5, "10"}, {6, "1"}, {7, "40"}, {8, "0"}}, 4, "Decrease by 2"},
        {{{1, ".7"}, {4, "100"}, {7, "0"}, {8, "0"}}, 1, "Increase by 1"},
        {{{1, ".7"}, {4, "100"}, {7, "40"}, {8, "0"}}, 2, ""},
    };
    for (const Case& k : cases) {
        const InputCheck r = CheckInputCount(Typed(k.c));
        EXPECT_EQ(r.MotionInputCount, k.motion);
        EXPECT_EQ(r.countMessage, k.message);
        EXPECT_EQ(r.FrictionInputCount, 2);
    }
    // Equal speeds are an order error as well, not just a final speed above the initial one.
    EXPECT_TRUE(CheckInputCount(Typed({{7, "30"}, {8, "30"}})).SpeedOrderError);
    EXPECT_EQ(CheckInputCount(Typed({{7, "30"}, {8, "45"}})).speedOrderMessage, "ERROR: Speed 1 <= Speed 2");
    EXPECT_FALSE(CheckInputCount(Typed({{7, "30"}, {8, "0"}})).SpeedOrderError);
    // A braking of 0 is not counted as a friction input, unlike a final speed of 0 beside a moving
    // start.
    EXPECT_EQ(CheckInputCount(Typed({{1, ".7"}, {4, "0"}})).FrictionInputCount, 1);
}

TEST(DecelerationSolver, SwerveAndTurnaway) {
    Settings s = Imperial();
    const DecelerationResult r = Solve({{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {9, "12"}}, s);
    ASSERT_TRUE(r.swerveSolved);
    // R2 is V^2 / (2 * g * f) = 79.86 ft, so a 12 ft lateral distance needs about 60.7 ft to
    // swerve and about 86.7 ft to swerve and return.
    const double R2 = r.stopDistanceFull.or0(), L = 12;
    EXPECT_NEAR(r.swerveDistance.or0(), std::sqrt(4 * L * R2 - L * L), 1e-9);
    EXPECT_NEAR(r.swerveReturnDistance.or0(), 2 * std::sqrt(2 * L * R2 - L * L / 4), 1e-9);
    EXPECT_NEAR(r.swerveRadius.or0(), 2 * R2, 1e-6);  // the turning radius V^2/(g f)
    // At the critical turnaway speed braking and swerving take the same distance.
    ASSERT_TRUE(r.turnawaySpeed.given());
    // H is the stopping distance at the turnaway speed. The next check puts H in place of R2 in
    // the swerve distance, Sqr(4 * L * H - L^2), and expects H back.
    const double V = r.turnawaySpeed.or0(), H = V * V / (2 * 32.2 * .7);
    EXPECT_NEAR(std::sqrt(std::abs((4 * H - L) * 4 * L)) / 2, H, 1e-5);
    EXPECT_TRUE(r.turnawayReturnSpeed.given());
    EXPECT_EQ(r.lateral, Quantity(12.0));
    EXPECT_TRUE(r.formulae.F3Visible);
    EXPECT_TRUE(r.formulae.F3[1].startsWith("D(s) = Sqr("));

    // A lateral distance equal to the Mu stopping distance gives a swerve distance of 0.
    Settings s2 = Imperial();
    // The speed is picked so that the stopping distance is 32.2^2 / (2 * 32.2 * .5) = 32.2 ft,
    // exactly the lateral distance typed.
    const DecelerationResult exact = Solve({{1, ".5"}, {4, "100"}, {6, "1"}, {7, "32.2"}, {9, "32.2"}}, s2);
    EXPECT_DOUBLE_EQ(exact.stopDistanceMu.or0(), 32.2);
    EXPECT_EQ(exact.swerveDistance, Quantity(0.0));
    // The swerve's chord is then the arc's diameter: a ratio of exactly 1, which no
    // arc sine step takes. The swerve keeps the arc sine held before (the swerve and
    // return's, itself failed here), not a half circle.
    EXPECT_DOUBLE_EQ(exact.swerveChord.or0() / 2 / exact.swerveRadius.or0(), 1);
    EXPECT_EQ(exact.swerveAngle, Quantity(0.0));
    EXPECT_EQ(exact.swerveArcLength, Quantity(0.0));
}

// Values no vehicle can have show no results instead of impossible ones.
TEST(DecelerationSolver, ImpossibleInputsGiveNoResults) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> captions;
    };
    // Each row has two motion values beside its friction inputs, so it is the values that rule the
    // case out and not their number. In the last row a downgrade of .5 outweighs a Mu of .3,
    // leaving nothing to slow the vehicle.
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
        const DecelerationResult r = SolveDeceleration(Typed(c.captions, s), s);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        EXPECT_TRUE(r.distance.blank() && r.speedInitial.blank() && r.stopDistance.blank());
        EXPECT_FALSE(r.swerveSolved);
    }
    // The same cases with possible values solve.
    EXPECT_TRUE(Solve({{1, ".5"}, {4, "100"}, {7, "60"}, {8, "0"}}, s).solved());
    EXPECT_TRUE(Solve({{1, ".7"}, {4, "100"}, {5, "90"}, {6, "1.8"}}, s).solved());
    EXPECT_TRUE(Solve({{1, ".7"}, {3, "-.05"}, {4, "100"}, {6, "2"}, {7, "60"}}, s).solved());
}

TEST(DecelerationSolver, TurnawaySearchEndsOutsideItsRange) {
    // Starts as true so that the first call has to clear it. The flag carries the failure, so a
    // caller must read it before using the returned speed.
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
    // Gravity is a stored setting, so it is derived again once the unit options are in place.
    s.Gravity = GravityFor(s);
    const DecelerationResult r = Solve({{1, ".7"}, {4, "100"}, {7, "72"}, {8, "36"}}, s);
    // 72 and 36 km/h are 20 and 10 m/s.
    EXPECT_EQ(r.formulae.F2[2], "T = (20-10)/(.7*9.81)");
    // Compared from the equals sign on, which leaves out the worked time in front of it. The
    // divisor is .7 * 9.81 = 6.867.
    EXPECT_EQ(r.formulae.F2[3].mid(r.formulae.F2[3].indexOf('=')), "= (10)/(6.867)");
}

TEST(DecelerationSolver, SlowMotionReplayPoint) {
    // T and D are the whole stop from 60 f/s: about 2.66 s and 79.86 ft.
    const double g = 32.2, f = .7, Vi = 60, T = 60 / (g * f), D = 3600 / (2 * g * f);
    ReplayPoint p = SlowMotionReplayPoint(1, T, 0, f, Vi, T, D, g);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.point, 0);
    // A basis of 1 goes by time. One second gives f * g / 2 = 11.27 ft, the distance a stop covers
    // in its last second, while the whole stop time above gives point 0.
    p = SlowMotionReplayPoint(1, 1, 0, f, Vi, T, D, g);
    EXPECT_NEAR(p.point, g * f / 2, 1e-12);
    // A basis of 2 goes by distance. The 60 ft beyond the stop are taken at the initial 60 f/s,
    // which adds 1 s to T.
    p = SlowMotionReplayPoint(2, 0, D + 60, f, Vi, T, D, g);
    EXPECT_NEAR(p.time, T + 1, 1e-12);
    // With an initial speed of 0 the extra distance could never be covered, so no point is given.
    EXPECT_FALSE(SlowMotionReplayPoint(2, 0, D + 60, f, 0, T, D, g).ok);
    // A basis of 0 means neither time nor distance is chosen, and that gives no point even with
    // both values present.
    EXPECT_FALSE(SlowMotionReplayPoint(0, 1, 1, f, Vi, T, D, g).ok);
}

}  // namespace
}  // namespace molvane::tdd
