/*
 * Checks the angular momentum solver and its formula texts against hand-worked numbers, with no
 * window involved. Two builders fill a reset AmoCase, one for computed and one for entered
 * inertia, and a test may change single inputs before SolveAngularMomentum takes the case. The
 * result then goes with the same case and settings to AngularMomentumFormulae, whose lines[i][j]
 * hold the formula, the formula with its numbers and the result, for inertia, torque, angular
 * speed, delta-V and V2 in turn. Results stay in feet, pounds and seconds under metric settings
 * too, so metric units appear only in the texts.
 */
#include "momentum/rotation/amo_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "core/units.h"
#include "momentum/rotation/amo_file.h"
#include "momentum/rotation/amo_formulae.h"
#include "support/settings_presets.h"

namespace molvane::amo {
namespace {

// The worked case: axle mode, computed inertia.
AmoCase WorkedCase() {
    AmoCase c;
    ResetAmoCase(c);
    c.axle = true;
    // With g = 32.2 the weights 3220 and 3864 lb are masses of 100 and 120, the round numbers that
    // the formula texts below contain.
    const std::pair<int, double> typed[] = {{Length, 15},         {CenterToCg, 1}, {Width, 6},      {Weight1, 3220},
                                            {Wheelbase, 9},       {WeightA, 1400}, {Friction, .7},  {RotationAngle, 90},
                                            {Dcom, 4.5},          {MomentArm, 3},  {Weight2, 3864}, {ApproachAngle, 0},
                                            {DepartureAngle, 30}, {SpeedV4, 20}};
    for (auto [i, v] : typed) Input(c, i) = v;
    return c;
}

// The row solver's case: entered inertia 2000.
AmoCase EnteredCase(bool axle) {
    AmoCase c;
    ResetAmoCase(c);
    c.inertiaEntered = true;
    c.axle = axle;
    // Length, Width and CenterToCg are left untyped: they only feed the computed inertia, which an
    // entered one replaces.
    const std::pair<int, double> typed[] = {{Inertia, 2000},     {Weight1, 3000},      {Wheelbase, 9},
                                            {WeightA, 1800},     {Friction, .7},       {RotationAngle, 90},
                                            {Dcom, 4},           {MomentArm, 5},       {Weight2, 3000},
                                            {ApproachAngle, 30}, {DepartureAngle, 10}, {SpeedV4, 20}};
    for (auto [i, v] : typed) Input(c, i) = v;
    return c;
}

TEST(AmoModel, WorkedAxleCaseWithComputedInertia) {
    const Settings s = test::FpsWithMphSecondary();
    const AmoResult r = SolveAngularMomentum(WorkedCase(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_DOUBLE_EQ(r.inertia.or0(), 2166.6);  // 2166.666... cut to its one shown decimal
    EXPECT_NEAR(r.torque.or0(), 8820, 1e-9);
    double omega = r.angularVelocity.or0();
    // The shown texts are cut, not rounded, and the solver goes on with the uncut number: V2 is
    // 45.53709..., shown as 45.5370.
    EXPECT_EQ(FormatDecimals(omega, s), "2.5711");
    double dv2 = r.deltaV2.or0(), v2 = r.impactSpeed2.or0();
    EXPECT_EQ(FormatDecimals(dv2, s), "29.9361");
    // Reads the result again instead of using dv2, which FormatDecimals has already cut to the
    // four decimals shown.
    EXPECT_EQ(FmtSpeedSecondary(r.deltaV2.or0(), s).text, " 20.411  M/H");
    EXPECT_EQ(FormatDecimals(v2, s), "45.5370");
}

TEST(AmoModel, RowSolverCasesInBothModes) {
    const Settings s = test::FpsWithMphSecondary();
    // Axle mode turns about one axle, so the torque is 9 * 1800 * .7 = 11340. About the CG both
    // axles resist: the loads 1800 and 1200 lb sit 3.6 and 5.4 ft from it, which gives .7 * (1800
    // * 3.6 + 1200 * 5.4) = 9072.
    struct Expect {
        bool axle;
        double torque, omega, dv2, v2;
    } cases[] = {{false, 9072, 3.7750, 16.2071, 33.4867}, {true, 11340, 3.1947, 23.9387, 41.7345}};
    for (const Expect& e : cases) {
        const AmoResult r = SolveAngularMomentum(EnteredCase(e.axle), s, false);
        ASSERT_TRUE(r.solved()) << e.axle;
        EXPECT_NEAR(r.torque.or0(), e.torque, 1e-9) << e.axle;
        EXPECT_NEAR(r.angularVelocity.or0(), e.omega, 5e-5) << e.axle;
        EXPECT_NEAR(r.deltaV2.or0(), e.dv2, 5e-5) << e.axle;
        EXPECT_NEAR(r.impactSpeed2.or0(), e.v2, 5e-5) << e.axle;
    }
}

// The units on show change neither the quantities nor the solution: the same case
// typed in metric settings solves to the same results (the family only chooses texts).
TEST(AmoModel, UnitsOnShowDoNotChangeTheSolution) {
    Settings metric = test::FpsWithMphSecondary();
    // The four imperial choices are cleared before their metric counterparts are set, so that no
    // pair of units is on at once.
    for (int o : {opt::SpeedFps, opt::Speed2Mph, opt::Imperial, opt::Pounds}) metric.set(o, 0);
    for (int o : {opt::SpeedKph, opt::Speed2Mps, opt::Metric, opt::Kilograms}) metric.set(o);
    const AmoResult a = SolveAngularMomentum(EnteredCase(true), test::FpsWithMphSecondary(), false);
    const AmoResult b = SolveAngularMomentum(EnteredCase(true), metric, false);
    ASSERT_TRUE(a.solved() && b.solved());
    EXPECT_DOUBLE_EQ(a.deltaV2.or0(), b.deltaV2.or0());
    EXPECT_DOUBLE_EQ(a.impactSpeed2.or0(), b.impactSpeed2.or0());
}

TEST(AmoModel, InputsThatGiveNoRotationLeaveEveryResultBlank) {
    const Settings s = test::FpsWithMphSecondary();
    // One change at a time spoils a case that otherwise solves. The load case also leaves axle
    // mode, because only a turn about the CG uses the other axle's load, here 3220 - 4000 = -780
    // lb.
    struct Bad {
        const char* what;
        void (*change)(AmoCase&);
    } cases[] = {
        {"zero weight, computed inertia", [](AmoCase& c) { Input(c, Weight1) = 0.0; }},
        {"zero moment arm", [](AmoCase& c) { Input(c, MomentArm) = 0.0; }},
        {"zero V2 weight", [](AmoCase& c) { Input(c, Weight2) = 0.0; }},
        {"negative rotation", [](AmoCase& c) { Input(c, RotationAngle) = -30.0; }},
        {"W(A) above W1 about the CG", [](AmoCase& c) { c.axle = false, Input(c, WeightA) = 4000.0; }},
        {"infinite input", [](AmoCase& c) { Input(c, Width) = INFINITY; }},
    };
    for (const Bad& b : cases) {
        // Built anew in each pass, so that one bad input can't hide behind the one before it.
        AmoCase c = WorkedCase();
        b.change(c);
        const AmoResult r = SolveAngularMomentum(c, s);
        EXPECT_FALSE(r.solved()) << b.what;
        EXPECT_TRUE(r.deltaV2.blank() && r.impactSpeed2.blank() && r.inertia.blank()) << b.what;
        EXPECT_TRUE(AngularMomentumFormulae(c, r, s).lines[0][2].isEmpty()) << b.what;
    }
}

// No impact speed meets a delta-V smaller than V4's sideways part: V2 is blank, the
// rest stands.
TEST(AmoModel, NoImpactSpeedLeavesOnlyV2Blank) {
    AmoCase c = WorkedCase();
    // At 90 degrees to the approach the whole 200 f/s is sideways, and the root would be taken of
    // about 896 - 40000, which is negative.
    Input(c, SpeedV4) = 200.0;
    Input(c, DepartureAngle) = 90.0;
    const AmoResult r = SolveAngularMomentum(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.deltaV2.given());
    EXPECT_TRUE(r.impactSpeed2.blank());
    const AmoFormulae f = AngularMomentumFormulae(c, r, test::FpsWithMphSecondary());
    // The line with its numbers still stands, so a reader can see the negative root; only the
    // result is empty.
    EXPECT_FALSE(f.lines[4][1].isEmpty());
    EXPECT_TRUE(f.lines[4][2].isEmpty());
}

TEST(AmoModel, SpecialAnglesAndSpeeds) {
    const Settings s = test::FpsWithMphSecondary();
    AmoCase c = WorkedCase();
    Input(c, ApproachAngle) = 30.0;  // A2 = A4: V2 = V4 + DV2
    AmoResult r = SolveAngularMomentum(c, s);
    EXPECT_NEAR(r.impactSpeed2.or0(), 20 + r.deltaV2.or0(), 1e-9);
    Input(c, SpeedV4) = 0.0;  // V4 = 0: V2 = |DV2|
    r = SolveAngularMomentum(c, s);
    EXPECT_NEAR(r.impactSpeed2.or0(), r.deltaV2.or0(), 1e-9);
    Input(c, Friction) = 0.0;  // no friction: nothing turns, V2 = V4 = 0
    r = SolveAngularMomentum(c, s);
    // A result of 0 is still a solved one. Asserting this first keeps the zeros below from being
    // mistaken for blanks.
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.angularVelocity.or0(), 0);
    EXPECT_EQ(r.deltaV2.or0(), 0);
}

TEST(AmoFormulae, WorkedCaseTexts) {
    const Settings s = test::FpsWithMphSecondary();
    const AmoCase c = WorkedCase();
    const AmoFormulae f = AngularMomentumFormulae(c, SolveAngularMomentum(c, s), s);
    // 224 is 15^2 - 1^2 and 36 is 6^2, so the inertia is 100 * 260 / 12.
    EXPECT_EQ(f.lines[0][1], "Inertia = 100 * (224 + 36) / 12");
    EXPECT_EQ(f.lines[0][2], "Inertia = 2166.6  lb/ft/sec^2");
    EXPECT_EQ(f.lines[1][1], "Torque(tire) = 9 * 1400 * .7");
    EXPECT_EQ(f.lines[1][2], "Torque  =  8820  lb*ft");
    // The texts carry cut numbers such as 1.5707, while the solver uses the full angle. Working
    // this line out by hand gives 2.57102 and not the 2.57110 of the result.
    EXPECT_EQ(f.lines[2][1], "Vang = Sqr(2 * 8820 * 1.5707 / (2166.6 + 100 * 4.5^2))");
    EXPECT_EQ(f.lines[3][1], "DV2 = (2166.6 + 100 * 20.25) * 2.5711 / (3 * 120)");
    // The angle is approach less departure, 0 - 30, hence a sine of -.5; its sign is lost in the
    // square. 896.1759 is the square of the uncut delta-V, since 29.9361^2 would give 896.1700.
    EXPECT_EQ(f.lines[4][1], "V2 = 20 * .866 + Sqr(896.1759 - (20 * -.5)^2)");
    EXPECT_EQ(f.lines[4][2], "V2 (Impact Speed)  =  45.537  f/s");

    // Entered inertia: no inertia formula, the entry cut to one decimal.
    AmoCase e = c;
    e.inertiaEntered = true;
    // The second decimal tells cutting from rounding: rounded, the entry would become 1234.6.
    Input(e, Inertia) = 1234.56;
    const AmoResult r = SolveAngularMomentum(e, s);
    const AmoFormulae g = AngularMomentumFormulae(e, r, s);
    EXPECT_TRUE(g.lines[0][0].isEmpty() && g.lines[0][1].isEmpty());
    EXPECT_EQ(g.lines[0][2], "Inertia = 1234.5  lb/ft/sec^2");
    EXPECT_DOUBLE_EQ(r.inertia.or0(), 1234.5);
}

// Metric settings choose the metric texts; the numbers are the same quantities in m,
// kg and m/s.
TEST(AmoFormulae, MetricFamilyShowsTheSameQuantitiesInMetricUnits) {
    Settings s = test::FpsWithMphSecondary();
    for (int o : {opt::SpeedFps, opt::Speed2Mph, opt::Imperial, opt::Pounds}) s.set(o, 0);
    for (int o : {opt::SpeedKph, opt::Speed2Mps, opt::Metric, opt::Kilograms}) s.set(o);
    const AmoCase c = WorkedCase();
    const AmoResult r = SolveAngularMomentum(c, s);
    ASSERT_TRUE(r.solved());
    const AmoFormulae f = AngularMomentumFormulae(c, r, s);
    EXPECT_EQ(f.lines[0][0], "Inertia = M1 * ((Len^2 - C2CG^2) + Width^2) / 12");
    EXPECT_EQ(f.lines[2][0], "Vang = Sqr(2 * Ttire * RAng(rad) / (Inertia / g + M1 / g * Dcom^2))");
    EXPECT_TRUE(f.lines[1][2].endsWith("  kg*m"));
    // The result is in f/s even though the case was solved with metric settings, so the expected
    // text needs the conversion here.
    double dv2 = r.deltaV2.or0() * 0.3048;
    // Called for its effect on dv2, which it cuts to the shown decimals; the expected text below
    // is built from the cut value.
    FormatDecimals(dv2, s);
    EXPECT_EQ(f.lines[3][2], QStringLiteral("V2 DeltaV  = ") + NumberText(dv2) + QStringLiteral("  m/s"));
    // 9 ft is 2.7432 m, and 1400 lb at .4536 kg each is 635.04 kg. A finer factor would change
    // this text.
    EXPECT_EQ(f.lines[1][1], "Torque(tire) = 2.7432 * 635.04 * .7");
}

}  // namespace
}  // namespace molvane::amo
