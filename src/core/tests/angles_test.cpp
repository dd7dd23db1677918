/*
 * Pins down the angle routines by worked values and by round trips. The first tests run the
 * conversions under the four pairings of handedness and heading or radial; the later ones cover
 * inverse sines and cosines, grade factors and the four-angle ratio. Several expectations fix what
 * happens at the edge of a range, where a result is either a set number or an empty optional.
 */
#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

using namespace molvane;

namespace {
// Sets both flags of each pair to opposite values, so no default from the imperial settings can
// leave two conventions on at once.
Settings Convention(bool rightHand, bool heading) {
    Settings s = Settings::imperialDefaults();
    s.set(opt::RightHand, rightHand);
    s.set(opt::LeftHand, !rightHand);
    s.set(opt::Heading, heading);
    s.set(opt::Radial, !heading);
    return s;
}
}  // namespace

TEST(Angles, ConventionConversions) {
    const Settings lhRadial = Convention(false, false), lhHeading = Convention(false, true);
    const Settings rhRadial = Convention(true, false), rhHeading = Convention(true, true);
    EXPECT_EQ(HeadingToInternal(30, 0, lhRadial), 30);
    // With no offset, left-hand heading adds 180 to the angle, while right-hand radial takes it
    // from 90: 90 - 120 = -30, which wraps to 330.
    EXPECT_EQ(HeadingToInternal(30, 0, lhHeading), 210);
    EXPECT_EQ(AngleDiffConvention(210, 0, lhHeading), 30);
    EXPECT_EQ(HeadingToInternal(30, 0, rhRadial), 60);
    EXPECT_EQ(HeadingToInternal(120, 0, rhRadial), 330);
    EXPECT_EQ(AngleDiffConvention(330, 0, rhRadial), 120);
    EXPECT_EQ(AngleSumConvention(350, 45, lhRadial), 35);
    EXPECT_EQ(AngleDiffRhcs(35, 45, lhRadial), 350);
    EXPECT_EQ(HeadingToInternal(725, 0, lhRadial), 5);
    EXPECT_EQ(HeadingToInternal(-725, 0, lhRadial), 355);
    EXPECT_EQ(HeadingToInternal(360, 0, lhRadial), 0);
    // Negative zero compares equal to 0, so only the sign bit can show that a full negative turn
    // gives plain zero.
    EXPECT_FALSE(std::signbit(HeadingToInternal(-360, 0, lhRadial)));
    // Adding 360 to so small a negative number rounds to exactly 360, which lies outside the
    // range; 0 is expected instead.
    EXPECT_EQ(NormaliseDegrees(-1e-17), 0);
    EXPECT_TRUE(std::isnan(NormaliseDegrees(std::nan(""))));
    EXPECT_EQ(NormaliseDegrees(1e300), std::fmod(1e300, 360.0));

    // Each "diff" routine undoes its "sum" partner in every convention and offset.
    for (const Settings& s : {lhRadial, lhHeading, rhRadial, rhHeading}) {
        // The offsets include a negative one and one beyond a full turn. The angles all lie from 0
        // to below 360, so the round trip can be compared directly without wrapping.
        for (double offset : {0.0, 45.0, -120.0, 400.0}) {
            for (double a : {0.0, 30.0, 179.5, 359.0}) {
                EXPECT_NEAR(AngleDiffConvention(HeadingToInternal(a, offset, s), offset, s), a, 1e-9);
                EXPECT_NEAR(AngleDiffRhcs(AngleSumConvention(a, offset, s), offset, s), a, 1e-9);
            }
        }
    }
}

TEST(Angles, OffsetFromAReferenceTurnsItTo180) {
    ConventionOffset c = AngleFromConvention(30, Convention(false, false));
    EXPECT_EQ(c.reference, 30);
    EXPECT_EQ(c.offset, 150);
    EXPECT_EQ(HeadingToInternal(30, c.offset, Convention(false, false)), 180);

    c = AngleFromConvention(30, Convention(true, true));
    EXPECT_EQ(c.reference, 240);
    // The reference is 270 - 30 = 240, and 180 - 240 = -60: the offset keeps its sign and is not
    // wrapped to 300.
    EXPECT_EQ(c.offset, -60);

    for (bool rh : {false, true}) {
        for (bool heading : {false, true}) {
            const Settings s = Convention(rh, heading);
            for (double a : {0.0, 30.0, 135.0, 271.25, 359.0}) {
                const double offset = AngleFromConvention(a, s).offset;
                EXPECT_NEAR(HeadingToInternal(a, offset, s), 180, 1e-9) << a << " rh " << rh << " heading " << heading;
            }
        }
    }
}

TEST(Angles, ArcSinArcCosAndGrades) {
    EXPECT_DOUBLE_EQ(Pi(), M_PI);
    EXPECT_DOUBLE_EQ(*ArcSin(1), M_PI / 2);
    EXPECT_DOUBLE_EQ(*ArcSin(-1), -M_PI / 2);
    EXPECT_DOUBLE_EQ(*ArcSin(0.5), M_PI / 6);
    EXPECT_FALSE(ArcSin(1.0000001));
    EXPECT_FALSE(ArcSin(-2));
    EXPECT_FALSE(ArcSin(std::nan("")));
    // ArcCos runs opposite to the usual arc cosine: it gives pi at 1 and 0 at -1, that is, pi less
    // the usual angle. Callers wanting the usual angle subtract it from 180 degrees, so for 0.5
    // that is 180 - 120 = 60.
    EXPECT_DOUBLE_EQ(*ArcCos(1), M_PI);
    EXPECT_DOUBLE_EQ(*ArcCos(-1), 0);
    EXPECT_DOUBLE_EQ(*ArcCos(0), M_PI / 2);
    EXPECT_FALSE(ArcCos(1.5));
    // The angle whose cosine is r, as the momentum solver takes it.
    EXPECT_NEAR(180 - *ArcCos(0.5) * 180 / Pi(), 60, 1e-12);

    EXPECT_EQ(LevelFactorFromGrade(0.7, 0), 0.7);
    EXPECT_EQ(GradeDragFactor(0.7, 0, 100), 0.7);
    EXPECT_EQ(GradeDragFactor(0.7, 0, 50), 0.35);
    // The value agrees with (0.7 + 0.1) / sqrt(1 + 0.1 * 0.1) = 0.7960. The third argument is a
    // percentage that scales the drag factor.
    EXPECT_NEAR(GradeDragFactor(0.7, 0.1, 100), 0.7960, 5e-5);
    EXPECT_LT(GradeDragFactor(0.7, -0.1, 100), 0.7);
    // Measured on the grade, then back to level.
    EXPECT_NEAR(LevelFactorFromGrade(GradeDragFactor(0.7, 0.05, 100), 0.05), 0.7, 1e-12);
}

TEST(Angles, FourAngleSineRatioCutsToFourDecimals) {
    SineRatio q;
    q.SineRatioBase = 90;
    q.SineRatioOffsets = {0, 0, 0, 0};
    q.SineRatioMagnitudes = {3, 0, 2, 0};
    // With all sines 1 the ratio is (2 - 0) / (3 - 0) = 0.66666..., and the expected 0.6666 shows
    // that it is cut, not rounded to 0.6667.
    EXPECT_EQ(FourAngleSineRatio(q, 0), 0.6666);
    EXPECT_EQ(q.SineRatioAngles[0], 90);

    // Directions turn the magnitudes: offsets of 60 leave sin(30) = 0.5 of each.
    q.SineRatioBase = 90;
    q.SineRatioOffsets = {60, 60, 60, 60};
    q.SineRatioMagnitudes = {10, 4, 9, 1};
    // The magnitudes become 5, 2, 4.5 and 0.5, so the ratio is (4.5 - 0.5) / (5 - 2) = 1.3333.
    EXPECT_NEAR(*FourAngleSineRatio(q, 0), 1.3333, 1e-12);
    EXPECT_NEAR(q.SineRatioMagnitudes[0], 5, 1e-12);
    // The call before overwrote the magnitudes with their turned values, so they must be set again
    // before the next one.
    q.SineRatioMagnitudes = {10, 4, 9, 1};
    q.SineRatioOffsets = {90, 90, 90, 90};  // arg turns them back: angles 30 again
    EXPECT_NEAR(*FourAngleSineRatio(q, 30), 1.3333, 1e-12);

    q.SineRatioOffsets = {0, 0, 0, 0};
    // The first two magnitudes are equal, which makes the divisor 5 - 5 = 0, and no ratio is
    // returned.
    q.SineRatioMagnitudes = {5, 5, 1, 2};
    EXPECT_FALSE(FourAngleSineRatio(q, 0));
    EXPECT_EQ(q.SineRatioAngles[3], 90);  // written even when the ratio fails
}

TEST(Angles, ArcCosDegreesGivesZeroWhereThereIsNoAngle) {
    EXPECT_EQ(ArcCosDegrees(0), 90);
    EXPECT_NEAR(ArcCosDegrees(0.5), 60, 1e-12);
    EXPECT_NEAR(ArcCosDegrees(-0.5), 120, 1e-12);
    // Both ends count as having no angle here, so -1 gives 0 and not 180, although values just
    // above -1 come close to 180.
    for (double x : {1.0, -1.0, 1.2, -7.0, double(INFINITY), -double(INFINITY), double(NAN)})
        EXPECT_EQ(ArcCosDegrees(x), 0) << x;
    const double nearEnd = ArcCosDegrees(-0.999999);
    EXPECT_GT(nearEnd, 179);
    EXPECT_LT(nearEnd, 180);
}

TEST(Angles, ArcCosDegreesCheckedHasEveryAngleAndNoneBeyondOne) {
    EXPECT_EQ(*ArcCosDegreesChecked(0), 90);
    EXPECT_NEAR(*ArcCosDegreesChecked(0.5), 60, 1e-12);
    // The optional separates a true angle of 0 from no angle at all, and -1 gives its full 180
    // here, unlike in ArcCosDegrees.
    EXPECT_EQ(*ArcCosDegreesChecked(1), 0);
    EXPECT_EQ(*ArcCosDegreesChecked(-1), 180);
    EXPECT_NEAR(*ArcCosDegreesChecked(-0.5), 120, 1e-12);
    for (double x : {1.0000001, -1.0000001, 2.0, double(INFINITY), double(NAN)})
        EXPECT_FALSE(ArcCosDegreesChecked(x)) << x;
}
