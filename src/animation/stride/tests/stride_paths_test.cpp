/*
 * Drives the two turning vehicles frame by frame and checks where their swerves and returns put
 * them. A turn state is made from the case by its start function and then updated by one Place
 * call per frame, in order of time, since the start, the end and the heading of a turn are
 * remembered there. Slot 1 of the turn arrays belongs to vehicle 1's swerve, slot 2 to its return
 * and slot 3 to vehicle 2's swerve.
 */
#include "animation/stride/stride_paths.h"

#include <gtest/gtest.h>

#include <cmath>

#include "animation/stride/stride_model.h"
#include "animation/stride/stride_motion.h"
#include "animation/stride/tests/stride_test_support.h"

namespace molvane::zs {
namespace {

using testing::G;

// Drives vehicle 1 at a constant speed through `seconds` of 1/100 s frames.
Vehicle1Turn DriveVehicle1(const StrideCase& c, double speed, double seconds, Vehicle1Turn s) {
    const std::array<double, 3> f = WorkingTurnFactors(c);
    // Rounding is needed because a product such as .29 * 100 falls just below 29 and plain
    // truncation would lose a frame.
    for (int i = 1; i <= int(std::lround(seconds * 100)); ++i) {
        const double t = i * 0.01;
        PlaceVehicle1(c, f, FrameMotion{t, 0.01, speed, speed, speed * t}, G, s);
    }
    return s;
}

// An arc of 100 ft radius reaches the 50 ft offset at 60 degrees, after about 105 ft. One second
// at 44 ft/s thus stays short of both the offset and the 90 degree limit.
StrideCase SwerveCase() {
    StrideCase c;
    c.VehicleCount = 2;
    c.TurnType1 = TurnSwerve;
    c.TurnRadius[1] = 100;
    c.TurnAngle1 = 90;
    c.TurnStartTime = {0, 0, 0, 0};
    c.TurnMaxOffset = {0, 50, 0, 0};
    return c;
}

// The radius, angle and offset are still filled in; with TurnNone they must have no effect.
TEST(StridePathsTest, NoManoeuvreRunsStraight) {
    StrideCase c = SwerveCase();
    c.TurnType1 = TurnNone;
    const Vehicle1Turn s = DriveVehicle1(c, 44, 1, StartVehicle1Turn(c, true, false));
    EXPECT_NEAR(s.distance, 44, 1e-9);
    EXPECT_EQ(s.shownLateral, 0);
}

TEST(StridePathsTest, SwerveAlongAnArc) {
    const StrideCase c = SwerveCase();
    // 44 ft of arc after one second at 44 ft/s.
    const Vehicle1Turn s = DriveVehicle1(c, 44, 1, StartVehicle1Turn(c, true, false));
    EXPECT_NEAR(s.bodyHeading, 25.21, .005);
    EXPECT_NEAR(s.lateral, 9.52, .005);
    EXPECT_NEAR(s.forward, 42.59, .005);
    // The arc already grows in the frame the manoeuvre starts (at 0.44 ft).
    EXPECT_NEAR(s.startDistance, .44, 1e-12);
    // The straight run before the swerve is added to the forward part of the arc: 42.59 + .44 =
    // 43.03 ft.
    EXPECT_NEAR(s.distance, s.forward + .44, 1e-12);
    EXPECT_FALSE(s.ended);
}

// A radius so small that the arc turns millions of times a frame (as a case file may
// give it) still places the vehicle, its heading kept below a whole turn.
TEST(StridePathsTest, AnArcOfCountlessTurnsKeepsItsHeadingBelowATurn) {
    StrideCase c = SwerveCase();
    // Each frame of .44 ft now turns the arc by 4.4e11 radians, while the angle limit of 1e300
    // stays out of reach.
    c.TurnRadius[1] = 1e-12;
    c.TurnAngle1 = 1e300;
    const Vehicle1Turn s = DriveVehicle1(c, 44, .1, StartVehicle1Turn(c, true, false));
    EXPECT_GE(s.heading, 0);
    EXPECT_LT(s.heading, 360);
}

TEST(StridePathsTest, SwerveEndingAtItsOffsetGoesOnStraight) {
    StrideCase c = SwerveCase();
    c.TurnMaxOffset[1] = 9.52;  // reached after about a second
    Vehicle1Turn s = DriveVehicle1(c, 44, 1.2, StartVehicle1Turn(c, true, false));
    ASSERT_TRUE(s.ended);
    const double heading = s.bodyHeading;
    const double d1 = s.distance, l1 = s.lateral;
    s = DriveVehicle1(c, 44, 0, s);
    const std::array<double, 3> f = WorkingTurnFactors(c);
    PlaceVehicle1(c, f, FrameMotion{1.21, .01, 44, 44, 44 * 1.21}, G, s);
    // After the end the .44 ft of a frame is split along the heading held at that moment, so the
    // vehicle leaves the arc on its tangent and does not turn back to its approach line.
    EXPECT_NEAR(s.distance - d1, .44 * std::cos(heading * M_PI / 180), 1e-9);
    EXPECT_NEAR(s.lateral - l1, .44 * std::sin(heading * M_PI / 180), 1e-9);
}

TEST(StridePathsTest, ZeroOffsetEndsAtOnceAndSidewaysShiftHoldsItsHeading) {
    StrideCase c = SwerveCase();
    c.TurnMaxOffset[1] = 0;
    Vehicle1Turn s = DriveVehicle1(c, 44, .01, StartVehicle1Turn(c, true, false));
    EXPECT_TRUE(s.ended);
    EXPECT_EQ(s.lateral, 0);

    c = SwerveCase();
    c.TurnType1 = TurnSwerveReturn;
    c.TurnSets = 2;
    c.TurnMaxOffset[1] = 3;
    c.TurnLateralFactor[1] = .8;
    s = DriveVehicle1(c, 44, 3, StartVehicle1Turn(c, false, false));
    // The shift stays at 3 ft without being marked as ended, and the heading stays straight, so
    // the full 44 * 3 = 132 ft counts as distance ahead.
    EXPECT_FALSE(s.ended);
    EXPECT_EQ(s.headingCos, 1);
    EXPECT_EQ(s.headingSin, 0);
    EXPECT_NEAR(s.lateral, 3, 1e-9);
    EXPECT_NEAR(s.distance, 44 * 3, 1e-9);
}

// The return's offset is signed and counted from 0 at its own start at 2 s; the shown offset is
// the sum, 6 + -6 = 0.
TEST(StridePathsTest, ReturnAddsToTheShownOffset) {
    StrideCase c = SwerveCase();
    c.TurnType1 = TurnSwerveReturn;
    c.TurnSets = 2;
    c.TurnLateralFactor = {0, .8, .8, 0};
    c.TurnMaxOffset = {0, 6, -6, 0};
    c.TurnStartTime = {0, 0, 2, 0};
    const Vehicle1Turn s = DriveVehicle1(c, 44, 5, StartVehicle1Turn(c, false, false));
    EXPECT_TRUE(s.returnEnded);
    EXPECT_NEAR(s.returnOffset, -6, 1e-9);
    EXPECT_NEAR(s.shownLateral, 0, 1e-9);
}

TEST(StridePathsTest, Vehicle2BeforeItsSwerveAndAlongItsArc) {
    StrideCase c;
    c.VehicleCount = 2;
    c.ApproachDirection[2] = 180;
    c.StartDistance[2] = 200;
    c.Vehicle2Swerve = true;
    c.TurnRadius[3] = 100;
    c.TurnAngle2 = 90;
    c.TurnMaxOffset[3] = 10;
    c.TurnStartTime[3] = 1;
    Vehicle2Turn s = StartVehicle2Turn(c);
    // Must be exactly 0: the sine of pi in floating point is about 1.2e-16, which would give a
    // straight approach a small cross offset.
    EXPECT_EQ(s.approachSin, 0);
    EXPECT_NEAR(s.sweep, 90, 1e-12);
    PlaceVehicle2(c, FrameMotion{.5, .01, 40, 40, 20}, s);
    EXPECT_FALSE(s.started);
    // Vehicle 2 is 200 - 20 = 180 ft from the reference point, and its direction of 180 degrees
    // makes that negative.
    EXPECT_NEAR(s.along, -180, 1e-9);
    EXPECT_EQ(s.cross, 0);
    // The frames run from the start time of 1 s to 5.99 s. Even the full quarter turn, 157 ft at
    // 40 ft/s, takes only about 3.9 s.
    for (int i = 100; i < 600; ++i) PlaceVehicle2(c, FrameMotion{i * .01, .01, 40, 40, 40 * i * .01}, s);
    EXPECT_TRUE(s.started);
    EXPECT_TRUE(s.angleReached);
    EXPECT_TRUE(std::isfinite(s.along));
    EXPECT_TRUE(std::isfinite(s.cross));
    EXPECT_NE(s.mirrorBase, 0);
}

// Distance is speed times time, 30 * 2 = 60 and 15 * 2 = 30.
TEST(StridePathsTest, ConstantSpeedVehicles) {
    StrideCase c;
    c.VehicleSpeed = {0, 0, 0, 30, 15};
    EXPECT_EQ(ConstantSpeedDistance(c, 3, 2), 60);
    EXPECT_EQ(ConstantSpeedDistance(c, 4, 2), 30);
    EXPECT_EQ(ConstantSpeedDistance(c, 1, 2), 0);
}

}  // namespace
}  // namespace molvane::zs
