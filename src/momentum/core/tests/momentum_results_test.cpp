#include "momentum/core/momentum_results.h"

#include <gtest/gtest.h>

#include <cmath>

#include "momentum/core/momentum_solver.h"

namespace molvane::momentum {
namespace {

const Settings ResultSettings = Settings::imperialDefaults();

double Rad(double degrees) { return degrees * M_PI / 180; }

// Unit 1 alone (unit 2 left without weight): travelling along 0 at v, its exit
// vehicle of the same weight departing at s along x3.
ImpulseResult Unit1(double v, double s, double x3, double w = 3000) {
    ImpulseInput in;
    in.v1 = v;
    in.w1 = w;
    in.s3 = s;
    in.w3 = 3000;
    in.x3 = x3;
    in.v2 = 10;
    in.w2 = 0;
    return ImpulseAndPdof(in, ResultSettings);
}

TEST(MomentumResultsTest, DeltaVAndPdofOfUnit1) {
    struct Case {
        const char* name;
        double v, s, x3;
        double deltaV, pdof;
        int star;  // 1 agrees, 0 does not, -1 left to rounding
    };
    const Case cases[] = {
        {"head-on push straight back", 30, 10, 0, 20, 0, 1},
        {"rear-end push straight ahead", 10, 30, 0, 20, -180, 1},
        {"no momentum change", 30, 30, 0, 0, 0, 1},
        // At rest before the impact: the delta-V is the departure speed, and the
        // cross-check starts from 0 before its fold (-180): no agreement.
        {"at rest", 0, 25, 80, 25, 100, 0},
        // A purely lateral momentum change has no arcsine: -180.
        {"at rest, pushed sideways", 0, 25, 90, 25, -180, -1},
        // Deflected 60 degrees to the left at the same speed: both angles give 60.
        {"deflected left", 30, 30, 60, 30, 60, 1},
    };
    for (const Case& c : cases) {
        const ImpulseResult r = Unit1(c.v, c.s, c.x3);
        ASSERT_TRUE(r.unit1.computed) << c.name;
        EXPECT_NEAR(r.unit1.deltaV, c.deltaV, 1e-9) << c.name;
        EXPECT_NEAR(r.unit1.pdof, c.pdof, 1e-9) << c.name;
        if (c.star >= 0) {
            EXPECT_EQ(r.unit1.crossCheckAgrees, c.star == 1) << c.name;
        }
        EXPECT_NEAR(r.unit1.impulse, r.unit1.deltaM / 32.2, 1e-9) << c.name;
        // The components are minus sin and cos of the PDOF times the delta-V.
        EXPECT_NEAR(r.unit1.lateral, -std::sin(Rad(c.pdof)) * c.deltaV, 1e-9) << c.name;
        EXPECT_NEAR(r.unit1.longitudinal, -std::cos(Rad(c.pdof)) * c.deltaV, 1e-9) << c.name;
        ASSERT_TRUE(r.pdofAngle1);
        EXPECT_NEAR(*r.pdofAngle1, c.pdof, 1e-9);
        EXPECT_FALSE(r.unit2.computed) << "unit 2 has no weight";
    }
    // With equal weights the impulse follows the delta-V: 3000 x 20 lb ft/s.
    EXPECT_NEAR(Unit1(30, 10, 0).unit1.deltaM, 60000, 1e-6);

    // No weight for unit 1: nothing for either unit, and no PdofAngle1.
    const ImpulseResult none = Unit1(30, 10, 0, 0);
    EXPECT_FALSE(none.unit1.computed);
    EXPECT_FALSE(none.unit2.computed);
    EXPECT_FALSE(none.pdofAngle1);
}

TEST(MomentumResultsTest, Unit2MirrorsUnit1AndTheConventionSignsTheComponents) {
    // Unit 2 comes from 270 (travels along 90) at 20 ft/s and departs along 90 at 5:
    // pushed straight back.
    ImpulseInput in;
    in.v1 = 30;
    in.w1 = 3000;
    in.s3 = 10;
    in.w3 = 3000;
    in.x3 = 0;
    in.v2 = 20;
    in.w2 = 2000;
    in.s4 = 5;
    in.w4 = 2000;
    in.x4 = 90;
    in.approachAngle2 = in.solverApproachAngle2 = 270;
    in.offset = 150;
    ImpulseResult r = ImpulseAndPdof(in, ResultSettings);
    ASSERT_TRUE(r.unit2.computed);
    EXPECT_NEAR(r.unit2.deltaV, 15, 1e-9);
    EXPECT_NEAR(r.unit2.pdof, 0, 1e-9);
    EXPECT_NEAR(*r.pdofAngle1, 150, 1e-9);

    // Without any momentum change unit 2 shows -180 without the star (unit 1: 0 with it).
    in.s4 = 20;
    r = ImpulseAndPdof(in, ResultSettings);
    EXPECT_EQ(r.unit2.deltaM, 0);
    EXPECT_NEAR(r.unit2.pdof, -180, 1e-12);
    EXPECT_FALSE(r.unit2.crossCheckAgrees);

    // Departing to its left at 30 degrees: the PDOF is the mirror of unit 1's.
    in.s4 = 20;
    in.x4 = 120;
    r = ImpulseAndPdof(in, ResultSettings);
    ImpulseInput mirrored = in;
    mirrored.x3 = -30;  // unit 1 in the same situation, turned to its right
    mirrored.v1 = 20;
    mirrored.s3 = 20;
    mirrored.w1 = mirrored.w3 = 2000;
    const ImpulseResult m = ImpulseAndPdof(mirrored, ResultSettings);
    EXPECT_NEAR(r.unit2.deltaV, m.unit1.deltaV, 1e-9);
    EXPECT_NEAR(std::fabs(r.unit2.pdof), std::fabs(m.unit1.pdof), 1e-9);

    // The components keep the product's sign under the other convention, and are
    // formed from the PDOF as shown (cut to the display precision).
    const ImpulseResult plain = ImpulseAndPdof(in, ResultSettings, PdofConvention{1});
    EXPECT_NEAR(plain.unit2.lateral, -r.unit2.lateral, 1e-12);
    double cut = r.unit2.pdof;
    cut = std::trunc(cut * 1e4 + (cut > 0 ? 1e-5 : -1e-5)) / 1e4;
    EXPECT_DOUBLE_EQ(r.unit2.lateral, -std::sin(cut / (180 / std::acos(-1.0))) * r.unit2.deltaV);
    const DeltaVComponents d = ComponentsOf(10, 90, PdofConvention{1});
    EXPECT_NEAR(d.lateral, 10, 1e-12);
    EXPECT_NEAR(d.longitudinal, 0, 1e-12);
}

EnergyInput Perpendicular() {
    // Unit 1 along 0 at 30 ft/s, unit 2 from 270 (along 90) at 20; both depart
    // together along 30 degrees.
    EnergyInput in;
    in.approachAngle1 = 180;
    in.approachAngle2 = 270;
    in.exitAngle1 = in.exitAngleOf1 = 30;
    in.exitAngle2 = in.exitAngleOf2 = 40;
    in.v1 = 30;
    in.v2 = 20;
    in.d1 = in.postImpact1 = 12;
    in.d2 = in.postImpact2 = 10;
    in.w1 = in.we1 = 3000;
    in.w2 = in.we2 = 2000;
    return in;
}

TEST(MomentumResultsTest, EnergyClosingAndSeparation) {
    const EnergyInput in = Perpendicular();
    const EnergyResult r = EnergyAndRestitution(in);
    ASSERT_TRUE(r.panelShown);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.approachAngleDifference, 90);
    EXPECT_EQ(r.exitAngleDifference, 10);
    EXPECT_NEAR(r.closingSpeed, std::sqrt(900.0 + 400), 1e-9);
    const double vs = std::sqrt(144 + 100 - 240 * std::cos(Rad(10)));
    EXPECT_NEAR(r.separationSpeed, vs, 1e-9);
    EXPECT_NEAR(r.momentumBefore, std::hypot(90000.0, 40000.0), 1e-6);
    EXPECT_NEAR(r.momentumAfter, std::sqrt(36000.0 * 36000 + 20000.0 * 20000 + 2 * 36000.0 * 20000 * std::cos(Rad(10))),
                1e-6);
    const double eb = 0.5 * 3000 / 32.2 * 900 + 0.5 * 2000 / 32.2 * 400;
    const double ea = 0.5 * 3000 / 32.2 * 144 + 0.5 * 2000 / 32.2 * 100;
    EXPECT_NEAR(r.energyBefore, eb, 1e-6);
    EXPECT_NEAR(r.energyAfter, ea, 1e-6);
    EXPECT_NEAR(r.energyLost, eb - ea, 1e-6);
    // The plastic loss with the reduced mass: 1/2 m1 m2 / (m1 + m2) x Vrel^2.
    EXPECT_NEAR(r.largestLoss, 0.5 * (3000 / 32.2) * (2000 / 32.2) / (5000 / 32.2) * 1300, 1e-6);
    ASSERT_TRUE(r.restitutionBySpeeds);
    EXPECT_NEAR(*r.restitutionBySpeeds, vs / std::sqrt(1300.0), 1e-12);
    EXPECT_TRUE(r.restitutionAlongPdof);
}

TEST(MomentumResultsTest, RestitutionAlongThePdofLine) {
    // Head-on along the 0-180 line, PDOF 0: the components along the line are the
    // speeds themselves. Closing 30 - (-20) = 50, separating 15 - 5 = 10: e = 0.2.
    EnergyInput in;
    in.approachAngle1 = 180;
    in.approachAngle2 = 0;
    in.exitAngleOf1 = in.exitAngle1 = 0;
    in.exitAngleOf2 = in.exitAngle2 = 0;
    in.v1 = 30;
    in.v2 = 20;
    in.postImpact1 = in.d1 = 5;
    in.postImpact2 = in.d2 = 15;
    in.w1 = in.w2 = in.we1 = in.we2 = 3000;
    in.pdofAngle1 = 0;
    EnergyResult r = EnergyAndRestitution(in);
    ASSERT_TRUE(r.restitutionAlongPdof);
    EXPECT_DOUBLE_EQ(*r.restitutionAlongPdof, 0.2);
    // The offset turns the base and the headings alike.
    in.offset = 35;
    in.pdofAngle1 = 35;
    r = EnergyAndRestitution(in);
    EXPECT_DOUBLE_EQ(*r.restitutionAlongPdof, 0.2);

    // Equal closing components along the line: the ratio cannot be formed.
    in.offset = 0;
    in.v2 = 0;
    in.pdofAngle1 = 90;  // the line runs across the approach direction
    r = EnergyAndRestitution(in);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(r.panelShown);
    EXPECT_TRUE(r.restitutionBySpeeds);
    EXPECT_FALSE(r.restitutionAlongPdof);

    // More than one fragment a unit in use: only Vs/Vc.
    in.pdofAngle1 = 0;
    in.diagramExitVehicle = 3;
    r = EnergyAndRestitution(in);
    EXPECT_TRUE(r.restitutionBySpeeds);
    EXPECT_FALSE(r.restitutionAlongPdof);
    EXPECT_FALSE(r.failed);
}

TEST(MomentumResultsTest, InlineEbsAndDegenerateCases) {
    // Inline EBS without a known V2: no angle differences, no largest loss, and both
    // restitution figures not applicable.
    EnergyInput in = Perpendicular();
    in.inlineEbs = true;
    EnergyResult r = EnergyAndRestitution(in);
    EXPECT_TRUE(r.panelShown);
    EXPECT_EQ(r.approachAngleDifference, 0);
    EXPECT_EQ(r.exitAngleDifference, 0);
    EXPECT_EQ(r.largestLoss, 0);
    EXPECT_TRUE(r.restitutionNotApplicable);
    EXPECT_FALSE(r.restitutionBySpeeds);
    EXPECT_FALSE(r.restitutionAlongPdof);
    // With a known V2 they are computed again.
    in.hasKnownV2 = true;
    r = EnergyAndRestitution(in);
    EXPECT_FALSE(r.restitutionNotApplicable);
    EXPECT_TRUE(r.restitutionBySpeeds);

    // Equal speeds in the same direction: the relative speed is 0 (no failure from
    // rounding), the closing speed too, so Vs/Vc cannot be formed.
    in = Perpendicular();
    in.approachAngle2 = 180;
    in.v2 = 30;
    in.w2 = 3000;
    r = EnergyAndRestitution(in);
    EXPECT_TRUE(r.panelShown);
    EXPECT_EQ(r.largestLoss, 0);
    EXPECT_EQ(r.closingSpeed, 0);
    EXPECT_TRUE(r.failed);
    EXPECT_FALSE(r.restitutionBySpeeds);

    // No weight at all: the plastic loss divides by 0 before any value is shown.
    in = Perpendicular();
    in.w1 = in.w2 = 0;
    r = EnergyAndRestitution(in);
    EXPECT_TRUE(r.failed);
    EXPECT_FALSE(r.panelShown);
}

TEST(MomentumResultsTest, ExitOutsideTheApproachSector) {
    // Unit 2 from 90 (travelling along 270): the sector runs from 270 to 360, with
    // no wrap-around, so a heading of 0 counts as outside.
    struct Case {
        double a2, x3, x4;
        bool outside;
    };
    const Case cases[] = {
        {90, 300, 350, false}, {90, 0, 300, true},   {90, 300, 200, true}, {270, 30, 60, false},  // sector 0..90
        {270, 30, 100, true},  {270, -30, 60, true},  // a negative heading is brought into 0..360 first
    };
    for (const Case& c : cases) {
        EnergyInput in = Perpendicular();
        in.approachAngle2 = c.a2;
        in.exitAngle1 = c.x3;
        in.exitAngle2 = c.x4;
        EXPECT_EQ(EnergyAndRestitution(in).exitOutsideApproachSector, c.outside) << c.a2 << " " << c.x3 << " " << c.x4;
    }
}

TEST(MomentumResultsTest, PlaneExampleImpulsesBalance) {
    // The plane worked example: V1 along 0, V2 along 90, exit vehicles along 30 and 60.
    const PlaneMomenta m = SolvePlaneTwoUnits({3000, 4000, 40, 30, 30, 60, 270, std::nullopt});
    ImpulseInput in;
    in.v1 = m.solution.v1;
    in.v2 = m.solution.v2;
    in.w1 = in.w3 = 3000;
    in.w2 = in.w4 = 4000;
    in.s3 = 40;
    in.s4 = 30;
    in.x3 = 30;
    in.x4 = 60;
    in.approachAngle2 = in.solverApproachAngle2 = 270;
    const ImpulseResult r = ImpulseAndPdof(in, ResultSettings);
    ASSERT_TRUE(r.unit1.computed && r.unit2.computed);
    // Each delta-V is the difference of the velocity vectors...
    EXPECT_NEAR(r.unit1.deltaV, std::hypot(40 * std::cos(Rad(30)) - in.v1, 40 * std::sin(Rad(30))), 1e-9);
    EXPECT_NEAR(r.unit2.deltaV, std::hypot(30 * std::cos(Rad(60)), 30 * std::sin(Rad(60)) - in.v2), 1e-9);
    // ...and the two impulses are equal, since momentum is conserved.
    EXPECT_NEAR(r.unit1.impulse, r.unit2.impulse, 1e-6);
    // The forces on the two units are opposite; each points along its heading + 180 -
    // PDOF (unit 1 heads along 0, unit 2 along 90): 135 and 315 degrees.
    EXPECT_NEAR(r.unit1.pdof, 45, 1e-9);
    EXPECT_NEAR(r.unit2.pdof, -45, 1e-9);
    const double force1 = 0 + 180 - r.unit1.pdof;
    const double force2 = 90 + 180 - r.unit2.pdof;
    EXPECT_NEAR(std::remainder(force2 - force1 - 180, 360), 0, 1e-6) << r.unit1.pdof << " " << r.unit2.pdof;
    EXPECT_TRUE(r.unit1.crossCheckAgrees);
    EXPECT_TRUE(r.unit2.crossCheckAgrees);
}

}  // namespace
}  // namespace molvane::momentum
