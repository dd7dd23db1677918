// The airborne solver on the reference cases: speed, times and highest point for a
// given angle, the optimum angle, the angle through a third point, the position query,
// the formula lines and the input rules.

#include "vault/airborne/airborne_model.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"

namespace molvane::flv {
namespace {

// The value as shown with 4 decimals (cut, never rounded).
double Shown4(double v) { return CutDecimals(v, 4); }

AirborneCase Landing(double X, double Y) {
    AirborneCase c;
    c.landingX = X;
    c.landingY = Y;
    return c;
}

TEST(AirborneModel, GivenAngleGivesSpeedTimesAndHighestPoint) {
    AirborneCase c = Landing(50, -5);
    c.angle = 30.0;
    const AirborneResult r = SolveAirborne(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_FALSE(r.vaultImpossible);
    EXPECT_DOUBLE_EQ(Shown4(r.given.speed.or0()), 39.8071);
    EXPECT_DOUBLE_EQ(Shown4(r.given.flightTime.or0()), 1.4503);
    EXPECT_DOUBLE_EQ(Shown4(r.given.apexTime.or0()), 0.6181);
    EXPECT_DOUBLE_EQ(Shown4(r.given.maxHeight.or0()), 6.1514);
    EXPECT_DOUBLE_EQ(Shown4(r.given.apexDistance.or0()), 21.3091);
    EXPECT_DOUBLE_EQ(Shown4(r.optimumAngle.or0()), 42.1447);
    // The formula lines read as the numbers shown, g in the length unit.
    EXPECT_EQ(r.formula[1], "V = Sqr(32.2/2*50^2/(Cos(30)^2 * (50*Tan(30)-(-5)))");
    EXPECT_EQ(r.formula[2], "39.8071 = Sqr(16.1*2500/(.75 * (50*.5773-(-5)))");
    EXPECT_EQ(r.formula[3], shows::SpeedPrimary(r.given.speed.or0(), test::FpsWithMphSecondary()));
}

TEST(AirborneModel, OptimumAngleByLandingHeight) {
    const struct { double Y, angle; } cases[] = {{-5, 42.1447}, {5, 47.8553}, {0, 45}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Y);
        const AirborneResult r = SolveAirborne(Landing(50, k.Y), test::FpsWithMphSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_DOUBLE_EQ(Shown4(r.optimumAngle.or0()), k.angle);
        ASSERT_TRUE(r.optimumPath);
        EXPECT_TRUE(r.optimum.speed.given());
        EXPECT_FALSE(r.given.speed.given());     // no angle, no third point
        EXPECT_DOUBLE_EQ(r.angleUsed.or0(), 0);  // shown as 0 degrees
    }
}

TEST(AirborneModel, ThirdPointGivesTheAngleThroughIt) {
    AirborneCase c = Landing(50, -5);
    c.thirdX = 25.0;
    c.thirdY = 6.25;
    const AirborneResult r = SolveAirborne(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_DOUBLE_EQ(Shown4(r.angleUsed.or0()), 30.9637);
    EXPECT_TRUE(r.given.speed.given());
}

TEST(AirborneModel, AngleAtOrBelowZeroHasItsHighestPointAtTakeOff) {
    AirborneCase c = Landing(50, -20);
    c.angle = -5.0;
    const AirborneResult r = SolveAirborne(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.given.speed.given());
    EXPECT_EQ(r.given.apexTime.or0(), 0);
    EXPECT_EQ(r.given.maxHeight.or0(), 0);
    EXPECT_EQ(r.given.apexDistance.or0(), 0);
    EXPECT_GT(r.given.flightTime.or0(), 0);
}

TEST(AirborneModel, AngleThatCannotReachTheLandingIsImpossibleButTheOptimumStays) {
    AirborneCase c = Landing(50, 40);
    c.angle = 20.0;  // 50 tan 20 = 18.2 < 40
    const AirborneResult r = SolveAirborne(c, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.vaultImpossible);
    EXPECT_FALSE(r.given.speed.given());
    EXPECT_TRUE(r.optimum.speed.given());
    EXPECT_DOUBLE_EQ(r.angleUsed.or0(), 20);
    ASSERT_TRUE(r.shownPath());
    EXPECT_DOUBLE_EQ(r.shownPath()->angle, r.optimumAngle.or0());  // the formula follows the optimum
}

TEST(AirborneModel, InputCheckAndItsNote) {
    AirborneCase c;
    EXPECT_EQ(CheckInputs(c).note, "Third Point Input Incomplete");
    EXPECT_FALSE(SolveAirborne(c, test::FpsWithMphSecondary()).solved());
    c.landingX = 50.0;
    EXPECT_TRUE(CheckInputs(c).valid);
    c.angle = 20.0;
    c.thirdX = 10.0;
    const InputCheck k = CheckInputs(c);
    EXPECT_FALSE(k.valid);
    EXPECT_EQ(k.note, "Delete Angle or Third Point Input");
}

TEST(AirborneModel, AngleAndThirdPointExcludeEachOtherAndOutOfRangeIsNoted) {
    AirborneCase c = Landing(50, -2);
    c.thirdX = 10.0;
    c.angle = 20.0;
    EXPECT_EQ(ApplyInputRules(c, Angle), std::vector<int>{ThirdX});
    c.thirdX = 10.0;
    EXPECT_EQ(ApplyInputRules(c, ThirdX), std::vector<int>{Angle});
    EXPECT_TRUE(c.angle.blank());

    const struct {
        double angle, thirdX, thirdY;
        int outOfRange;
    } cases[] = {{90, 0, 0, 0},  {-90, 0, 0, 0}, {90.5, 0, 0, 1},  // the angle alone
                 {-1, 50, 1, 1},                                   // X at the landing X
                 {-1, 25, 0, 0},                                   // Y 0 is above -2
                 {-1, 25, -3, 1}};                                 // Y below both
    for (const auto& k : cases) {
        AirborneCase t = Landing(50, -2);
        if (k.angle >= -90 && k.thirdX == 0) t.angle = k.angle;
        if (k.thirdX > 0) t.thirdX = k.thirdX, t.thirdY = k.thirdY;
        const std::vector<FieldNote> notes = OutOfRange(t);
        EXPECT_EQ(int(notes.size()), k.outOfRange) << k.angle << " " << k.thirdX << " " << k.thirdY;
        const AirborneResult r = SolveAirborne(t, test::FpsWithMphSecondary());
        EXPECT_EQ(int(r.notes.size()), k.outOfRange);
        if (k.outOfRange) {
            EXPECT_EQ(r.notes[0].reason, "Out of range");
        }
    }
    // An angle out of range counts as none: the optimum alone is solved.
    AirborneCase t = Landing(50, -2);
    t.angle = 95.0;
    const AirborneResult r = SolveAirborne(t, test::FpsWithMphSecondary());
    EXPECT_TRUE(r.solved());
    EXPECT_TRUE(r.given.speed.blank());
}

TEST(AirborneModel, PositionQueryByTimeAndByDistance) {
    AirborneCase c = Landing(50, -5);
    c.angle = 30.0;
    c.query = PositionQuery::Time;
    AirborneResult r = SolveAirborne(c, test::FpsWithMphSecondary());
    EXPECT_TRUE(r.queryX.blank());  // no time typed
    EXPECT_EQ(r.queryY.or0(), 0);
    c.queryTime = 1.0;
    r = SolveAirborne(c, test::FpsWithMphSecondary());
    const double V = r.given.speed.or0();
    EXPECT_NEAR(r.queryX.or0(), V * std::cos(30 * M_PI / 180), 1e-9);
    EXPECT_NEAR(r.queryY.or0(), V * 0.5 - 16.1, 1e-9);

    c.query = PositionQuery::Distance;
    c.queryDistance = 50.0;  // at the landing point: the flight time and the landing height
    r = SolveAirborne(c, test::FpsWithMphSecondary());
    EXPECT_NEAR(r.queryTime.or0(), r.given.flightTime.or0(), 1e-9);
    EXPECT_NEAR(r.queryY.or0(), -5, 1e-9);
}

TEST(AirborneModel, ThirdPointSearchIsBounded) {
    // A third point no path through the landing point passes: the search gives up.
    EXPECT_FALSE(ThirdPointAngle(50, -5, 25, 1e6, 32.2));
    EXPECT_FALSE(ThirdPointAngle(0, 0, 0, 0, 32.2));
}

}  // namespace
}  // namespace molvane::flv

// ---- Case file ---------------------------------------------------------------------------

#include "core/case_file.h"
#include "vault/airborne/airborne_file.h"

namespace molvane::flv {
namespace {

TEST(AirborneFile, WritesTheMarkerAndSixteenZonedNumbers) {
    AirborneCase c = Landing(30, -5);
    c.angle = 20.0;
    c.rangePercent = 5.0;
    c.intervalPercent = 1.0;
    ResetFlvCase(c);
    CaseWriter w;
    WriteFlvFile(w, c);
    QString expected = QStringLiteral(" 2000 \r\n");
    QStringList items{" 30 ", "-5 ", " 20 ", "-99.9999 ", "-99.9999 "};
    for (int i = 0; i < 9; ++i) items << "-99.9999 ";
    items << " 5 "
          << " 1 ";
    for (const QString& it : items) expected += it.leftJustified(14, ' ');
    EXPECT_EQ(w.content().trimmed(), expected.trimmed());
}

TEST(AirborneFile, ReadsBackEveryDigitAndRecognisesAMissingMarker) {
    AirborneCase c = Landing(10 / 0.3048, -5);  // 10 m typed
    ResetFlvCase(c);
    c.thirdX = 4.0;
    c.thirdY = 1.0;
    c.cells[DistanceRow] = {1.0, 2.0, 0.5};
    c.rangePercent = 150.0;  // above 100: 5 on reading
    CaseWriter w;
    WriteFlvFile(w, c);
    AirborneCase back;
    CaseReader r(w.content());
    ReadFlvFile(r, back);
    EXPECT_EQ(back.landingX.or0(), 10 / 0.3048);
    EXPECT_TRUE(back.angle.blank());
    EXPECT_EQ(back.thirdY.or0(), 1.0);
    EXPECT_EQ(back.cells[DistanceRow].interval.or0(), 0.5);
    EXPECT_TRUE(back.cells[AngleRow].minimum.blank());
    EXPECT_EQ(back.rangePercent.or0(), 5);
    EXPECT_EQ(back.intervalPercent.or0(), 1);  // blank: 1

    // Without its marker the first number is the landing X, not one place off.
    AirborneCase noMarker;
    CaseReader r2(QStringLiteral("50 -5 30"));
    ReadFlvFile(r2, noMarker);
    EXPECT_EQ(noMarker.landingX.or0(), 50);
    EXPECT_EQ(noMarker.landingY.or0(), -5);
    EXPECT_EQ(noMarker.angle.or0(), 30);
}

}  // namespace
}  // namespace molvane::flv
