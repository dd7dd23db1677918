#include "momentum/vector/vector_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "momentum/vector/tests/vector_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

using examples::CaseOf;

double Sin(double deg) { return std::sin(deg * std::numbers::pi / 180); }
double Cos(double deg) { return std::cos(deg * std::numbers::pi / 180); }

TEST(VectorModel, DeltaVOfTheRecordedComponent) {
    const VectorResult r = SolveVectorMomentum(CaseOf({{DV1Lng, 20}, {Pdof1, 30}}), test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.dv1.or0(), 23.0940, 5e-5);
    EXPECT_NEAR(r.dv1Lat.or0(), 11.5470, 5e-5);
    EXPECT_NEAR(LateralDeltaV(20, 30, 0).or0(), 11.5470, 5e-5);
    // The lateral component gives PDOF1 back; the slip angle's magnitude comes off it.
    EXPECT_NEAR(PdofFromComponents(10, 5, 3).or0(), std::atan(0.5) * 180 / std::numbers::pi - 3, 1e-12);
    EXPECT_FALSE(PdofFromComponents(0, 5, 0).given());
}

TEST(VectorModel, AngleModeClosesBothTrianglesByTheLawOfSines) {
    const VectorCase c = CaseOf({{DV1Lng, 20},
                                 {Pdof1, 30},
                                 {SlipAngle, 2},
                                 {Angle2, 140},
                                 {Angle3, 20},
                                 {Angle4, 60},
                                 {Weight1, 3000},
                                 {Weight2, 3500}});
    const VectorResult r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    const double dv1 = 20 / Cos(32), dv2 = 3000.0 / 3500 * dv1;
    const double alpha2 = 180 - (30 + 140), angleA = 140 - 60, angleB = 180 - (alpha2 + angleA);
    EXPECT_NEAR(r.dv1.or0(), dv1, 1e-9);
    EXPECT_NEAR(r.dv2.or0(), dv2, 1e-9);
    EXPECT_NEAR(r.pdof2.or0(), -alpha2, 1e-12);
    EXPECT_NEAR(r.angleC.or0(), 130, 1e-12);
    EXPECT_NEAR(r.v1.or0(), Sin(130) * dv1 / Sin(20), 1e-9);
    EXPECT_NEAR(r.v3.or0(), Sin(30) * dv1 / Sin(20), 1e-9);
    EXPECT_NEAR(r.v2.or0(), Sin(angleB) * dv2 / Sin(angleA), 1e-9);
    EXPECT_NEAR(r.v4.or0(), Sin(180 - (angleA + angleB)) * dv2 / Sin(angleA), 1e-9);
    EXPECT_TRUE(r.restitution.given());
}

TEST(VectorModel, MissingAnglesAndWeightsLeaveTheirSpeedsBlank) {
    const Settings s = test::FpsWithMphSecondary();
    // A3 = 0: no V1, V3; A2 = A4: no V2, V4; never the values of an earlier solve.
    VectorResult r = SolveVectorMomentum(
        CaseOf({{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 60}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3000}}), s);
    ASSERT_TRUE(r.solved());
    for (const Quantity* q : {&r.v1, &r.v2, &r.v3, &r.v4, &r.restitution}) EXPECT_FALSE(q->given());
    // A weight of 0 or below has no meaning: no result at all (V2 = V4 = 0 is none), and
    // the weight says why.
    for (double w2 : {0.0, -3000.0}) {
        const VectorCase c = CaseOf(
            {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, w2}});
        r = SolveVectorMomentum(c, s);
        EXPECT_FALSE(r.solved());
        for (const Quantity* q : {&r.dv1, &r.dv2, &r.v1, &r.v2, &r.v3, &r.v4}) EXPECT_FALSE(q->given());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &c.input(Weight2));
    }
    // PDOF1 + slip of 90: a delta-V grown beyond any case (1e17 ft/s) is no result.
    r = SolveVectorMomentum(CaseOf({{DV1Lng, 20}, {Pdof1, 90}}), s);
    EXPECT_FALSE(r.solved());
    EXPECT_FALSE(r.dv1.given());
}

TEST(VectorModel, AnglesBeyondAnyCaseGiveNoResult) {
    // Found by fuzzing: A3 and PDOF1 near the largest number sum beyond it. Neither
    // that nor an angle of 1e308 alone is a case: nothing is shown, never a number that
    // is not finite or that the label cannot hold.
    for (const VectorCase& c : {CaseOf({{DV1Lng, 20}, {Pdof1, -9.99e307}, {Angle3, -9.99e307}}),
                                CaseOf({{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 1e308}, {Angle3, 20}, {Angle4, 60}})}) {
        const VectorResult r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
        EXPECT_FALSE(r.solved());
        for (const Quantity* q : {&r.dv1, &r.v1, &r.v3, &r.a3, &r.angleC, &r.restitution}) EXPECT_FALSE(q->given());
    }
}

TEST(VectorModel, ALargeDeltaVIsAResultWhileItIsWrittenPlainly) {
    // No fixed bound: a recorded delta-V past a trillion ft/s solves, with its speeds,
    // in the window and in a table row; one that needs exponent form does neither.
    const struct {
        double dv1Lng;
        bool solved;
    } cases[] = {{5e13, true}, {-5e13, true}, {5e15, false}};
    for (const auto& c : cases) {
        const VectorResult r = SolveVectorMomentum(CaseOf({{DV1Lng, c.dv1Lng},
                                                           {Pdof1, 30},
                                                           {Angle2, 140},
                                                           {Angle3, 20},
                                                           {Angle4, 60},
                                                           {Weight1, 3000},
                                                           {Weight2, 3500}}),
                                                   test::FpsWithMphSecondary());
        EXPECT_EQ(r.solved(), c.solved) << c.dv1Lng;
        EXPECT_EQ(r.v1.given(), c.solved) << c.dv1Lng;
        if (c.solved) {
            EXPECT_NEAR(r.dv1.or0(), std::fabs(c.dv1Lng) / Cos(30), 1e-3 * std::fabs(c.dv1Lng));
        }
        TrialInputs t;
        t.dv1Lng = c.dv1Lng, t.pdof1 = 30, t.a2 = 140, t.a3 = 20, t.a4 = 60, t.w1 = 3000, t.w2 = 3500;
        EXPECT_EQ(SolveVectorTrial(t).solved, c.solved) << c.dv1Lng;
    }
}

TEST(VectorModel, AdjustmentAngleTurnsVehicleTwoInTheAngleModeOnly) {
    VectorCase c = CaseOf({{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 30}, {Angle4, 10}, {AdjustmentAngle, 5}});
    VectorResult r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
    EXPECT_EQ(r.a2, 35);
    EXPECT_EQ(r.a4, 15);
    c.mode = InputMode::SpeedV1;
    c.speedV1 = 50.0;
    r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
    EXPECT_EQ(r.a2, 30);
    EXPECT_EQ(r.a4, 10);
}

TEST(VectorModel, SpeedV1GivenClosesVehicleOnesTriangleByTheLawOfCosines) {
    VectorCase c = CaseOf(
        {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3000}, {SpeedV1, 60}});
    c.mode = InputMode::SpeedV1;
    const VectorResult r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    const double dv1 = 20 / Cos(30);
    const double v3 = std::sqrt(60 * 60 + dv1 * dv1 - 2 * 60 * dv1 * Cos(30));
    EXPECT_NEAR(r.v1.or0(), 60, 0);
    EXPECT_NEAR(r.v3.or0(), v3, 1e-9);
    // The angle between V1 and V3 and the one between V3 and DV1.
    EXPECT_NEAR(r.a3.or0(), std::acos((v3 * v3 + 3600 - dv1 * dv1) / (2 * v3 * 60)) * 180 / std::numbers::pi, 1e-9);
    EXPECT_NEAR(r.angleC.or0(), std::acos((v3 * v3 + dv1 * dv1 - 3600) / (2 * v3 * dv1)) * 180 / std::numbers::pi,
                1e-9);
    EXPECT_TRUE(r.v2.given());
}

TEST(VectorModel, SpeedV3GivenSolvesTheQuadraticForV1) {
    const Settings s = test::FpsWithMphSecondary();
    const auto solve = [&s](double v3, double pdof) {
        VectorCase c = CaseOf({{DV1Lng, 20},
                               {Pdof1, pdof},
                               {Angle2, 140},
                               {Angle4, 60},
                               {Weight1, 3000},
                               {Weight2, 3000},
                               {SpeedV3, v3}});
        c.mode = InputMode::SpeedV3;
        return SolveVectorMomentum(c, s);
    };
    const double dv1 = 20 / Cos(30), b = 2 * dv1 * Cos(30);
    // V3 above DV1: one positive root, the larger one.
    VectorResult r = solve(40, 30);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.v1.or0(), (b + std::sqrt(b * b - 4 * (dv1 * dv1 - 1600))) / 2, 1e-9);
    EXPECT_TRUE(r.message.isEmpty());
    // Below the discriminant: the message, and no result at all.
    r = solve(5, 30);
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    EXPECT_EQ(r.message, NoSolutionMessage);
    for (const Quantity* q : {&r.dv1, &r.v1, &r.v2, &r.v3, &r.v4}) EXPECT_FALSE(q->given());
    // Two positive roots: no V1 (nor what comes of it), both named; V2 and V4 stand.
    r = solve(20, 30);
    ASSERT_TRUE(r.solved());
    ASSERT_TRUE(r.roots);
    EXPECT_FALSE(r.v1.given());
    EXPECT_FALSE(r.a3.given());
    EXPECT_FALSE(r.restitution.given());
    EXPECT_TRUE(r.v2.given());
    EXPECT_TRUE(r.v4.given());
    EXPECT_TRUE(r.message.contains(TrimmedNumberText(r.roots->first, NumberFormat{4})));
    EXPECT_TRUE(r.message.contains(TrimmedNumberText(r.roots->second, NumberFormat{4})));
    // PDOF1 of 0: both coefficients 0, V1 of 0.
    r = solve(30, 0);
    EXPECT_EQ(r.v1.or0(), 0);
    EXPECT_TRUE(r.v1.given());
}

TEST(VectorModel, RestitutionAlongTheForceLine) {
    const Settings s = test::FpsWithMphSecondary();
    const Quantity e = VectorRestitution(0, 0, 0, 0, 50, 0, 20, 35);
    EXPECT_NEAR(e.or0(), 0.3, 1e-12);
    EXPECT_EQ(RestitutionText(e, s), "eVelocity:   .3  -  (e)");
    EXPECT_EQ(RestitutionText(VectorRestitution(0, 0, 0, 0, 10, 0, 20, 35), s), "eVelocity:  N/A  -  (e)");
    // Equal closing components: no ratio.
    EXPECT_FALSE(VectorRestitution(0, 0, 0, 0, 10, 10, 20, 35).given());
    EXPECT_EQ(RestitutionText(Quantity(), s), "eVelocity:  N/A  -  (e)");
}

TEST(VectorModel, TrialSolutionAgreesWithTheWindowAndRefusesHeldWeights) {
    const VectorCase c = CaseOf(
        {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}});
    const VectorResult r = SolveVectorMomentum(c, test::FpsWithMphSecondary());
    const TrialResult t = SolveVectorTrial(TrialInputsOf(r));
    ASSERT_TRUE(t.solved);
    EXPECT_NEAR(t.v1.or0(), r.v1.or0(), 1e-12);
    EXPECT_NEAR(t.v2.or0(), r.v2.or0(), 1e-12);
    EXPECT_NEAR(t.v4.or0(), r.v4.or0(), 1e-12);
    TrialInputs held = TrialInputsOf(r);
    held.w2 = -1;
    EXPECT_FALSE(SolveVectorTrial(held).solved);
    // The trial takes the magnitudes of PDOF1 and the slip angle.
    TrialInputs negative = TrialInputsOf(r);
    negative.pdof1 = -30;
    EXPECT_NEAR(SolveVectorTrial(negative).v1.or0(), t.v1.or0(), 1e-12);
}

}  // namespace
}  // namespace molvane::vec
