#include "momentum/core/momentum_solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

namespace molvane::momentum {
namespace {

ExitVehicleInput Exit(double weight, double speed, double angle) {
    ExitVehicleInput e;
    e.hasAngle = true;
    e.angle = angle;
    e.hasWeight = true;
    e.weight = weight;
    e.speed = speed;
    return e;
}

// Two units, one fragment each: 3000 and 4000 lb, departing at 40 and 30 ft/s along 30
// and 60 degrees, unit 2 coming from 270 (travelling along 90).
MomentumCase PlaneExample() {
    MomentumCase c;
    c.exits[1] = Exit(3000, 40, 30);
    c.exits[2] = Exit(4000, 30, 60);
    c.approachAngle2 = 270;
    c.hasApproachAngle = {false, true, true};
    return c;
}

TEST(MomentumSolverTest, PlaneWorkedExample) {
    const MomentumSolution r = SolveMomentumCase(PlaneExample());
    ASSERT_EQ(r.status, MomentumStatus::Solved);
    EXPECT_EQ(r.kind, MomentumCaseKind::Plane);
    EXPECT_NEAR(r.px, 163923.05, 0.005);
    EXPECT_NEAR(r.py, 163923.05, 0.005);
    EXPECT_NEAR(r.impactSpeed2, 40.98076, 1e-5);
    EXPECT_NEAR(r.impactSpeed1, 54.64102, 1e-5);
    EXPECT_EQ(r.unitWeight1, 3000);
    EXPECT_EQ(r.unitWeight2, 4000);
    EXPECT_EQ(r.solverApproachAngle2, 270);
    EXPECT_EQ(r.diagramExitVehicle, 2);
    EXPECT_EQ(r.postImpactSpeeds[1], 40);
    EXPECT_EQ(r.postImpactSpeeds[2], 30);

    // The row solver gives the same from the seven values.
    const PlaneMomenta m = SolvePlaneTwoUnits({3000, 4000, 40, 30, 30, 60, 270, std::nullopt});
    EXPECT_NEAR(m.solution.v1, r.impactSpeed1, 1e-9);
    EXPECT_NEAR(m.solution.v2, r.impactSpeed2, 1e-9);
}

TEST(MomentumSolverTest, PlaneSpecialCases) {
    // A known V2 overrides; V1 follows from the x equation.
    MomentumCase known = PlaneExample();
    known.knownV2 = 20;
    MomentumSolution r = SolveMomentumCase(known);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.kind, MomentumCaseKind::PlaneKnownV2);
    EXPECT_EQ(r.impactSpeed2, 20);
    EXPECT_NEAR(r.impactSpeed1, (4000 * 20 * std::cos(270 * M_PI / 180) + r.px) / 3000, 1e-9);

    // Parallel approaches: the sine of 180 degrees counts as 0 and is taken as 1, so
    // V2 = -Py / W2 instead of a number near 1e16.
    const PlaneSolution parallel = SolvePlane(1000, 2000, 3000, 4000, 180, std::nullopt);
    ASSERT_TRUE(parallel.solved());
    EXPECT_DOUBLE_EQ(parallel.v2, -0.5);
    EXPECT_NEAR(parallel.v1, (4000 * -0.5 * -1 + 1000) / 3000.0, 1e-12);
    // Coming from 0 (travelling along 180): the sine is exactly 0, also 1.
    EXPECT_DOUBLE_EQ(SolvePlane(1000, 2000, 3000, 4000, 0, std::nullopt).v2, -0.5);

    // No weight for unit 1: not solved, and the sums are not passed off as speeds.
    EXPECT_EQ(SolvePlane(1000, 2000, 0, 4000, 270, std::nullopt).status, MomentumStatus::NotSolved);
    MomentumCase noWeight = PlaneExample();
    noWeight.exits[1].weight = 0;
    r = SolveMomentumCase(noWeight);
    EXPECT_EQ(r.status, MomentumStatus::NotSolved);
    EXPECT_EQ(r.impactSpeed1, 0);
    EXPECT_EQ(r.impactSpeed2, 0);
    EXPECT_EQ(r.unitMessages[1], "Check Weights");
    // No weight for unit 2 without a known V2: a division by zero, not solved.
    EXPECT_EQ(SolvePlane(1000, 2000, 3000, 0, 270, std::nullopt).status, MomentumStatus::NotSolved);
    EXPECT_TRUE(SolvePlane(1000, 2000, 3000, 0, 270, 10.0).solved());
}

TEST(MomentumSolverTest, MissingInputsLeaveTheCaseIncomplete) {
    struct Case {
        const char* name;
        void (*blank)(MomentumCase&);
    };
    const Case cases[] = {
        {"weight of unit 2", [](MomentumCase& c) { c.exits[2].hasWeight = false; }},
        {"departure angle of unit 1", [](MomentumCase& c) { c.exits[1].hasAngle = false; }},
        {"approach angle of unit 2", [](MomentumCase& c) { c.hasApproachAngle[2] = false; }},
    };
    for (const Case& k : cases) {
        MomentumCase c = PlaneExample();
        k.blank(c);
        EXPECT_EQ(SolveMomentumCase(c).status, MomentumStatus::Incomplete) << k.name;
    }
    // With EBS the angles may be blank; the weight may not.
    MomentumCase ebs = PlaneExample();
    ebs.inlineEbs = true;
    ebs.exits[1].hasAngle = false;
    ebs.hasApproachAngle[2] = false;
    MomentumSolution r = SolveMomentumCase(ebs);
    EXPECT_EQ(r.status, MomentumStatus::Solved);
    EXPECT_EQ(r.unitMessages[1], "Check Angles");
    EXPECT_EQ(r.departureSpeeds[1], 40) << "the blank angle does not drop the speed with EBS";
    ebs.exits[2].hasWeight = false;
    EXPECT_EQ(SolveMomentumCase(ebs).status, MomentumStatus::Incomplete);
}

TEST(MomentumSolverTest, CheckExitVehicleInputs) {
    ExitVehicleInput e = Exit(3000, 0, 10);
    // Slide speed: sqrt(2 g d f) at the scene factor (full braking on the level).
    e.mu = 0.7;
    e.braking = 100;
    e.distance = 50;
    ExitVehicleCheck k = CheckExitVehicleInputs(e, true, 1, 32.2);
    EXPECT_TRUE(k.ok());
    EXPECT_NEAR(k.sceneDragFactor, 0.7, 1e-12);
    EXPECT_NEAR(k.departureSpeed, std::sqrt(2 * 32.2 * 50 * 0.7), 1e-12);
    EXPECT_EQ(k.message, "");
    // A test grade lowers the level factor; a scene grade raises the scene factor.
    e.gradeTest = 0.1;
    e.gradeScene = 0.05;
    k = CheckExitVehicleInputs(e, true, 1, 32.2);
    const double level = (0.7 - std::sin(std::atan(0.1))) / std::cos(std::atan(0.1));
    EXPECT_NEAR(k.levelDragFactor, level, 1e-12);
    EXPECT_NEAR(k.sceneDragFactor, std::cos(std::atan(0.05)) * level + std::sin(std::atan(0.05)), 1e-12);

    struct Case {
        ExitVehicleInput in;
        bool approach;
        ExitCheck status;
        const char* message;
        double speed;
    };
    ExitVehicleInput noAngle = Exit(3000, 25, 0);
    noAngle.hasAngle = false;
    ExitVehicleInput both = Exit(3000, 25, 0);
    both.distance = 40;
    ExitVehicleInput negative = Exit(3000, 0, 0);
    negative.mu = 0.5;
    negative.braking = 100;
    negative.gradeScene = -2;  // steep enough downhill to give a negative scene factor
    negative.distance = 30;
    const Case cases[] = {
        {Exit(3000, 25, 0), true, ExitCheck::Ok, "", 25},
        {Exit(3000, 0, 0), true, ExitCheck::Ok, "", 0},  // no distance: 0
        {Exit(0, 25, 0), true, ExitCheck::CheckWeights, "Check Weights", 0},
        {Exit(-5, 25, 0), false, ExitCheck::CheckWeights, "Check Weights", 0},
        {noAngle, true, ExitCheck::CheckAngles, "Check Angles", 0},
        {Exit(3000, 25, 0), false, ExitCheck::CheckAngles, "Check Angles", 0},
        {both, true, ExitCheck::ErrorInFrag, "Error in Frag 3", 0},
        {negative, true, ExitCheck::Failed, "", 0},
    };
    for (const Case& c : cases) {
        const ExitVehicleCheck r = CheckExitVehicleInputs(c.in, c.approach, 3, 32.2);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.departureSpeed, c.speed) << c.message;
    }

    // A failing slide speed ends the solve: not solved.
    MomentumCase bad = PlaneExample();
    bad.exits[2] = negative;
    EXPECT_EQ(SolveMomentumCase(bad).status, MomentumStatus::NotSolved);
}

TEST(MomentumSolverTest, EbsSearch) {
    struct Case {
        double v3, v4, wa, wb, eb1, eb2;
        MomentumStatus status;
        int passes;
        double v1, v2;
    };
    const Case cases[] = {
        // The answer is the pass that met the test: V1 the exact 46.18034 and 38.82186
        // (the second search ends on its step, V2 by energy a little off momentum's).
        {30, 40, 3000, 3000, 10, 10, MomentumStatus::Solved, 24, 46.18034, 23.81966},
        {20, 35, 3000, 2000, 15, 12, MomentumStatus::Solved, -1, 38.82186, 6.76715},
        // The first pass already agrees: V1 50, V2 30, with no move after it.
        {40, 40, 3000, 3000, 10, 10, MomentumStatus::Solved, 1, 50, 30},
        // Barrier speeds of practically 0: no crossing within the bound.
        {30, 40, 3000, 3000, 0.0001, 0.0001, MomentumStatus::NoCrossing, EbsMaxPasses, 0, 0},
    };
    for (const Case& c : cases) {
        const EbsResult r = EbsSearch(c.v3, c.v4, c.wa, c.wb, c.eb1, c.eb2);
        EXPECT_EQ(r.status, c.status) << c.v3 << " " << c.eb1;
        if (c.passes > 0) {
            EXPECT_EQ(r.passes, c.passes);
        }
        if (r.solved()) {
            EXPECT_NEAR(r.v1, c.v1, 1e-5);
            EXPECT_NEAR(r.v2, c.v2, 1e-5);
            // Momentum holds at the answer to within the search's last step.
            EXPECT_NEAR(r.v1 * c.wa + r.v2 * c.wb, c.v3 * c.wa + c.v4 * c.wb, 1e-4 * (c.wa + c.wb));
        }
    }
    EXPECT_EQ(EbsSearch(30, 40, 3000, 0, 10, 10).status, MomentumStatus::NotSolved);

    // Through the whole case: EBS ticked, both barrier speeds, no known V2.
    MomentumCase c;
    c.exits[1] = Exit(3000, 30, 0);
    c.exits[2] = Exit(3000, 40, 0);
    c.exits[1].hasAngle = c.exits[2].hasAngle = false;
    c.inlineEbs = true;
    c.barrierSpeed1 = c.barrierSpeed2 = 10;
    MomentumSolution r = SolveMomentumCase(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.kind, MomentumCaseKind::EbsIteration);
    EXPECT_EQ(r.ebsPasses, 24);
    EXPECT_NEAR(r.impactSpeed1, 46.18034, 1e-5);
    EXPECT_NEAR(r.impactSpeed2, 23.81966, 1e-5);
    c.barrierSpeed1 = c.barrierSpeed2 = 0.0001;
    EXPECT_EQ(SolveMomentumCase(c).status, MomentumStatus::NoCrossing);

    // One barrier speed only: the common velocity as minimum and maximum.
    c.barrierSpeed2 = 0;
    c.exits[2].weight = 1000;
    r = SolveMomentumCase(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.kind, MomentumCaseKind::CommonVelocity);
    EXPECT_TRUE(r.showMinMax);
    EXPECT_DOUBLE_EQ(r.impactSpeed1, (30 * 3000 + 40 * 1000) / 4000.0);
    EXPECT_EQ(r.impactSpeed2, r.impactSpeed1);
    EXPECT_FALSE(CommonVelocity(30, 0, 40, 0));

    // EBS with a known V2: the plane solution along 0 degrees.
    c.knownV2 = 12;
    r = SolveMomentumCase(c);
    EXPECT_EQ(r.kind, MomentumCaseKind::PlaneKnownV2);
    EXPECT_EQ(r.solverExitAngles[1], 0);
    EXPECT_EQ(r.impactSpeed2, 12);
}

// The closing speed of a collinear impact from vehicle 1's delta-V, which the inline
// Accept and the inline momentum window share: signed with the delta-V, none where a
// divisor is 0 or the result cannot be held.
TEST(MomentumSolverTest, CollinearClosingSpeed) {
    EXPECT_DOUBLE_EQ(*CollinearClosingSpeed(10, 3000, 3000, 0), 20);
    EXPECT_DOUBLE_EQ(*CollinearClosingSpeed(20, 3000, 3000, .1), 20 * 6000 / 3300.0);
    EXPECT_DOUBLE_EQ(*CollinearClosingSpeed(-20, 2000, 4000, 0), -30);
    EXPECT_FALSE(CollinearClosingSpeed(10, 3000, 0, 0));
    EXPECT_FALSE(CollinearClosingSpeed(10, 3000, 3000, -1));
    EXPECT_FALSE(CollinearClosingSpeed(1e300, 1e300, 1e-300, 0));
}

TEST(MomentumSolverTest, InlineAccept) {
    InlineAcceptInput in;
    in.commonSpeed = 10;
    in.deltaV1 = 20;
    in.w1 = in.w2 = 3000;
    InlineAcceptResult r = InlineAccept(in);
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.byDeltaV);
    EXPECT_DOUBLE_EQ(r.deltaV2, -20);
    EXPECT_DOUBLE_EQ(r.impactSpeed1, 30);
    EXPECT_DOUBLE_EQ(r.signedSpeed2, -10);
    EXPECT_DOUBLE_EQ(r.impactSpeed2, 10);
    EXPECT_DOUBLE_EQ(r.closingSpeed, 40);
    EXPECT_EQ(r.a1, 0);
    EXPECT_EQ(r.a2, 180);
    EXPECT_EQ(r.a3, 0);  // 10 x 3000 < 30 x 3000
    EXPECT_EQ(r.a4, 0);

    in.deltaV1.reset();
    in.energy = 20000;
    r = InlineAccept(in);
    ASSERT_TRUE(r.solved());
    EXPECT_FALSE(r.byDeltaV);
    EXPECT_NEAR(r.closingSpeed, 29.30302, 1e-5);
    EXPECT_NEAR(r.impactSpeed1, 24.65151, 1e-5);
    EXPECT_NEAR(r.signedSpeed2, -4.65151, 1e-5);
    EXPECT_NEAR(r.impactSpeed2, 4.65151, 1e-5);
    EXPECT_EQ(r.a2, 180);

    // Collinear angles: unit 2 still moving forwards gives 0 everywhere.
    struct Angles {
        double common, dv1, w1, w2;
        double a2;
    };
    const Angles angles[] = {
        {10, 4, 3000, 3000, 0},    // V2 = 6
        {1, 2, 100, 1000, 0},      // V2 = 0.8
        {1, 10, 3000, 1000, 180},  // V2 = -29
        {0.1, 0.1, 10, 10, 180},   // V2 = 0: not above 0
    };
    for (const Angles& k : angles) {
        InlineAcceptInput a;
        a.commonSpeed = k.common;
        a.deltaV1 = k.dv1;
        a.w1 = k.w1;
        a.w2 = k.w2;
        const InlineAcceptResult x = InlineAccept(a);
        EXPECT_EQ(x.a2, k.a2) << k.common << " " << k.dv1;
        EXPECT_EQ(x.a3, 0);  // with V' above 0 unit 1 always carries more momentum
        EXPECT_EQ(x.a4, 0);
    }

    struct Case {
        double common;
        std::optional<double> dv1, energy;
        double w1, w2;
        InlineAcceptStatus status;
    };
    const Case cases[] = {
        {0, 20.0, std::nullopt, 3000, 3000, InlineAcceptStatus::NoCommonSpeed},
        {5, std::nullopt, std::nullopt, 3000, 3000, InlineAcceptStatus::LeaveInline},
        {5, 0.0, 0.0, 3000, 3000, InlineAcceptStatus::LeaveInline},
        {5, 20.0, std::nullopt, 3000, 0, InlineAcceptStatus::NotSolved},
        {5, std::nullopt, 20000.0, 0, 3000, InlineAcceptStatus::NotSolved},
        {5, std::nullopt, -20000.0, 3000, 3000, InlineAcceptStatus::NotSolved},
    };
    for (const Case& c : cases) {
        InlineAcceptInput k;
        k.commonSpeed = c.common;
        k.deltaV1 = c.dv1;
        k.energy = c.energy;
        k.w1 = c.w1;
        k.w2 = c.w2;
        EXPECT_EQ(InlineAccept(k).status, c.status) << c.common << " " << c.w1 << " " << c.w2;
    }
}

TEST(MomentumSolverTest, DeltaVTriangle) {
    DeltaVTriangleInput in;
    in.deltaV = 20;
    in.pdof = 30;
    in.slipAngle = 0;
    in.w1 = in.w2 = 3000;
    in.a2 = 90;
    in.a3 = 30;
    in.a4 = 60;
    DeltaVTriangleResult r = DeltaVTriangle(in);
    ASSERT_TRUE(r.solved());
    const double dv1 = 20 / std::cos(30 * M_PI / 180);
    EXPECT_NEAR(r.dv1, dv1, 1e-12);
    ASSERT_TRUE(r.speed3 && r.speed4);
    EXPECT_NEAR(*r.speed3, dv1, 1e-9);                             // sin(PDOF) / sin(a3) = 1
    EXPECT_NEAR(*r.speed4, dv1 * std::sin(M_PI / 3) / 0.5, 1e-9);  // A = 30, B = 90

    // Only the magnitude of the slip angle counts; weights scale unit 2.
    in.slipAngle = -10;
    in.w2 = 1500;
    r = DeltaVTriangle(in);
    EXPECT_NEAR(r.dv1, 20 / std::cos(40 * M_PI / 180), 1e-12);
    EXPECT_NEAR(r.dv2, 2 * r.dv1, 1e-12);

    // Failing angle tests leave a speed without a value (the window keeps its own).
    in.a3 = 0;
    in.a4 = 90;
    r = DeltaVTriangle(in);
    EXPECT_FALSE(r.speed3);
    EXPECT_FALSE(r.speed4);
    in.w2 = 0;
    EXPECT_EQ(DeltaVTriangle(in).status, MomentumStatus::NotSolved);

    // As typed: no triangle without the delta-V or PDOF1 (a blank is no 0 to propose
    // speeds from); a blank slip angle is one of 0.
    DeltaVTriangleInput rest = in;
    rest.w2 = 3000;
    rest.a3 = 30;
    rest.a4 = 60;
    EXPECT_FALSE(DeltaVEntryTriangle({Quantity(), Quantity(30.0), Quantity(0.0)}, rest).solved());
    EXPECT_FALSE(DeltaVEntryTriangle({Quantity(20.0), Quantity(), Quantity(0.0)}, rest).solved());
    r = DeltaVEntryTriangle({Quantity(20.0), Quantity(30.0), Quantity()}, rest);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.dv1, dv1, 1e-12);

    // The crush analysis's form: the delta-V is already along the PDOF, angles that
    // are negative count, and the impact speeds come from the same triangle.
    DeltaVTriangleInput crush;
    crush.deltaV = 20;
    crush.pdof = 60;
    crush.w1 = crush.w2 = 3000;
    crush.a2 = 90;
    crush.a3 = -30;
    crush.a4 = 120;  // A = -30, B = 180
    crush.alongPdof = true;
    crush.angleTest = TriangleAngleTest::NonZero;
    r = DeltaVTriangle(crush);
    EXPECT_EQ(r.dv1, 20);
    ASSERT_TRUE(r.speed1 && r.speed2 && r.speed3 && r.speed4);
    EXPECT_NEAR(*r.speed1, -20, 1e-9);                   // sin(180 - (a3 + PDOF)) / sin a3
    EXPECT_NEAR(*r.speed3, -20 * std::sqrt(3.0), 1e-9);  // sin PDOF / sin a3
    EXPECT_NEAR(*r.speed2, 0, 1e-9);                     // sin B / sin A
    EXPECT_NEAR(*r.speed4, -20, 1e-9);                   // sin(180 - (A + B)) / sin A
    crush.angleTest = TriangleAngleTest::Positive;
    r = DeltaVTriangle(crush);
    EXPECT_FALSE(r.speed1 || r.speed2 || r.speed3 || r.speed4);

    // The angles come back into the user's convention, cut to the display precision.
    Settings s = Settings::imperialDefaults();
    const DeltaVModeAngles a = DeltaVAnglesFromInternal(240.123456, 45.55555, 10, 150, s);
    EXPECT_DOUBLE_EQ(a.a2, 90.1234);
    EXPECT_DOUBLE_EQ(a.a3, 255.5555);
    EXPECT_DOUBLE_EQ(a.a4, 220);
}

TEST(MomentumSolverTest, FragmentsAndWorkingValuesComeFromCurrentInputs) {
    MomentumCase c = PlaneExample();
    c.exits[3] = Exit(500, 20, 10);  // fragment 2 of unit 1
    c.selectedFragment[1] = 2;
    MomentumSolution r = SolveMomentumCase(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.diagramExitVehicle, 3);
    EXPECT_EQ(r.exitVehicleIndex1, 3);
    EXPECT_EQ(r.unitWeight1, 3500);
    EXPECT_EQ(r.unitWeight2, 4000);
    const double px = 3000 * 40 * std::cos(M_PI / 6) + 4000 * 30 * 0.5 + 500 * 20 * std::cos(M_PI / 18);
    EXPECT_NEAR(r.px, px, 1e-6);

    // An exit vehicle without a weight text adds nothing, whatever value it holds.
    c.exits[3].hasWeight = false;
    c.selectedFragment[1] = 1;
    c.selectedFragment[2] = 2;      // exit vehicles 1..4 in the sums; exit vehicle 3 is unit 1's unused fragment
    c.exits[4] = Exit(800, 0, 20);  // no speed and no distance: departs at 0
    r = SolveMomentumCase(c);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.diagramExitVehicle, 4);
    EXPECT_EQ(r.solverExitWeights[3], 0);
    EXPECT_EQ(r.postImpactSpeeds[4], 0);
    EXPECT_EQ(r.unitWeight1, 3000);
    EXPECT_EQ(r.unitWeight2, 4800);
    EXPECT_NEAR(r.px, 3000 * 40 * std::cos(M_PI / 6) + 4000 * 30 * 0.5, 1e-6);
    // One without an angle text fails its check, so it adds nothing either.
    c.exits[3].hasWeight = true;
    c.exits[3].hasAngle = false;
    r = SolveMomentumCase(c);
    EXPECT_EQ(r.solverExitAngles[3], 0);
    EXPECT_EQ(r.postImpactSpeeds[3], 0);
    EXPECT_EQ(r.unitWeight1, 3000) << "exit vehicle 3 lies beyond unit 1's selected fragment";
    EXPECT_NEAR(r.px, 3000 * 40 * std::cos(M_PI / 6) + 4000 * 30 * 0.5, 1e-6);
    // With its angle it counts in the sums, though not in unit 1's weight.
    c.exits[3].hasAngle = true;
    r = SolveMomentumCase(c);
    EXPECT_EQ(r.postImpactSpeeds[3], 20);
    EXPECT_EQ(r.unitWeight1, 3000);
    EXPECT_NEAR(r.px, 3000 * 40 * std::cos(M_PI / 6) + 4000 * 30 * 0.5 + 500 * 20 * std::cos(M_PI / 18), 1e-6);

    // In the inline V' mode the departure data are checked and nothing is solved.
    MomentumCase v = PlaneExample();
    v.inlineVPrime = true;
    r = SolveMomentumCase(v);
    EXPECT_TRUE(r.solved());
    EXPECT_EQ(r.kind, MomentumCaseKind::InlineVPrime);
    EXPECT_EQ(r.departureSpeeds[1], 40);
    EXPECT_EQ(r.impactSpeed1, 0);
}

}  // namespace
}  // namespace molvane::momentum
