#include "calculators/weight_shift/weight_shift_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "calculators/weight_shift/weight_shift_file.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::wst {
namespace {

// The front axle raised: the rear wheels weighed at 40 in.
WeightShiftCase FrontRaised() {
    WeightShiftCase c;
    c.rollOver = false;
    c.wheelbase = 108;
    c.track = 60;
    c.levelAxleHeight = 12;
    c.raisedAxleHeight = 40;
    c.levelWeight = {1000, 950, 800, 750};
    c.raisedWeight = {0, 0, 840, 790};
    c.cgVertical = 0;
    c.cgLateral = 0;
    c.cgLongitudinal = 0;
    c.vehicleWeight = 0;
    c.dragFactor = {0.7, 0.7, 0.7, 0.7};
    c.skidDistance = {50, 50, 40, 40};
    return c;
}

TEST(WeightShiftModel, AxleRaisingFindsTheCentreOfGravityShiftAndSpeed) {
    const WeightShiftResult r = ComputeWeightShift(FrontRaised(), molvane::test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.cgLateral.or0(), 29.142857, 1e-6);
    EXPECT_NEAR(r.cgLongitudinal.or0(), 60.171429, 1e-6);
    EXPECT_NEAR(r.cgVertical.or0(), 21.196067, 1e-6);
    EXPECT_NEAR(r.weightShifted.or0(), 480.8367, 1e-3);
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), 0.7);
    EXPECT_NEAR(r.brakingPercent.or0(), 100, 1e-9);
    EXPECT_NEAR(r.speed.or0(), 46.00317, 1e-5);
    const double loaded[] = {1233.549, 1197.287, 566.451, 502.713};
    const double atRest[] = {1000, 950, 800, 750};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(r.loadedWeight[k].or0(), loaded[k], 1e-3) << k;
        EXPECT_EQ(r.wheelWeight[k].or0(), atRest[k]) << k;
    }
    EXPECT_TRUE(r.curve.radius.blank());  // "Roll Over" unchecked
}

TEST(WeightShiftModel, ManualPlacementSharesTheWeightOverTheWheels) {
    WeightShiftCase c;
    c.levelAxleHeight = 0;
    c.vehicleWeight = 3000;
    c.cgLongitudinal = 60;
    c.cgLateral = 24;
    c.wheelbase = 100;
    c.track = 60;
    WeightShiftResult r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    const double wheels[] = {720, 1080, 480, 720};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(r.wheelWeight[k].or0(), wheels[k], 1e-9) << k;
    EXPECT_DOUBLE_EQ(r.cgLateral.or0(), 24);
    // No height and no raise difference: the height, and all that needs it, has no value.
    EXPECT_TRUE(r.cgVertical.blank());
    EXPECT_TRUE(r.weightShifted.blank());
    // No drag factor: no deceleration, and nothing of it shows as 0.
    for (const Quantity* q : {&r.dragFactor, &r.brakingPercent, &r.speed, &r.loadedWeight[LF]}) EXPECT_TRUE(q->blank());

    c.cgLateral = 0;  // the right wheels take it all
    c.cgVertical = 20;
    c.dragFactor = {0.7, 0.7, 0.7, 0.7};
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    EXPECT_DOUBLE_EQ(r.cgLateral.or0(), 60);
    EXPECT_EQ(r.wheelWeight[LF].or0(), 0);
    EXPECT_DOUBLE_EQ(r.cgVertical.or0(), 20);
    EXPECT_TRUE(r.weightShifted.given());
}

TEST(WeightShiftModel, GateCountsOnlyEnteredValues) {
    WeightShiftCase c;
    EXPECT_FALSE(ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).solved());
    c.wheelbase = 4.9;
    EXPECT_FALSE(ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).solved());
    c.wheelbase = 108;  // the blanks add nothing to the sum the gate checks
    EXPECT_TRUE(ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).solved());
}

TEST(WeightShiftModel, WheelsWithoutDragFactorTakeNoSkidDistance) {
    WeightShiftCase c = FrontRaised();
    c.dragFactor[RR] = Quantity();
    c.dragFactor[LR] = 0;
    const WeightShiftResult r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(r.skidDisabled, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), 0.7);
    EXPECT_TRUE(r.speed.given());
}

// The speed is the work of the braking wheels over their own skid distances: with none
// given it waits and says nothing; once one is given, a braking wheel without its own
// is missing (a wheel without a drag factor needs none).
TEST(WeightShiftModel, TheSpeedWaitsForTheSkidDistanceOfEveryBrakingWheel) {
    WeightShiftCase c = FrontRaised();
    c.skidDistance = {Quantity(), Quantity(), Quantity(), Quantity()};
    WeightShiftResult r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    EXPECT_TRUE(r.speed.blank());
    EXPECT_TRUE(r.notes.empty());
    EXPECT_DOUBLE_EQ(r.dragFactor.or0(), 0.7);
    c.skidDistance[LF] = 50;
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    EXPECT_TRUE(r.speed.blank());
    ASSERT_EQ(r.notes.size(), 3u);
    EXPECT_EQ(r.notes[0].field, &c.skidDistance[RF]);
    EXPECT_EQ(r.notes[0].reason, "Missing");
    c.dragFactor = {0.7, 0, Quantity(), 0};
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
    EXPECT_TRUE(r.notes.empty());
    EXPECT_TRUE(r.speed.given());
}

TEST(WeightShiftModel, CurveFromChordAndFromTypedRadius) {
    WeightShiftCase c = FrontRaised();
    c.rollOver = true;
    c.chord = 100;
    c.middleOrdinate = 5;
    c.radius = 400;  // the chord wins
    c.friction = 0.7;
    c.superelevation = 0.05;
    CurveResult r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).curve;
    EXPECT_DOUBLE_EQ(r.radius.or0(), 252.5);
    EXPECT_NEAR(r.criticalSpeed.or0(), 77.70135, 1e-5);
    EXPECT_NEAR(r.angle.or0(), 22.84237, 1e-5);
    EXPECT_NEAR(r.distance.or0(), 100.67896, 1e-5);
    EXPECT_NEAR(r.time.or0(), 1.295717, 1e-6);
    EXPECT_NEAR(r.frictionLeft.or0(), 1.374918, 1e-6);
    EXPECT_NEAR(r.speedLeft.or0(), 111.5371, 1e-4);
    EXPECT_NEAR(r.frictionRight.or0(), 1.455796, 1e-6);
    EXPECT_NEAR(r.speedRight.or0(), 114.9086, 1e-4);

    c.chord = Quantity();
    c.radius = 250;
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).curve;
    EXPECT_EQ(r.angle.or0(), 0);
    EXPECT_NEAR(r.criticalSpeed.or0(), 77.31187, 1e-5);
    EXPECT_NEAR(r.distance.or0(), 777.5442, 1e-4);
    EXPECT_NEAR(r.time.or0(), 10.05724, 1e-5);

    // A chord or a middle ordinate of 0 leaves the curve to the radius typed, as a
    // middle ordinate above half the chord does; a radius of 0 is refused only where
    // the curve takes it.
    const CurveResult typedRadius = r;
    for (const auto& [chord, middle] : {std::pair{100.0, 0.0}, std::pair{0.0, 5.0}}) {
        c.chord = chord;
        c.middleOrdinate = middle;
        const WeightShiftResult res = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary());
        EXPECT_TRUE(res.notes.empty()) << chord << " " << middle;
        EXPECT_DOUBLE_EQ(res.curve.radius.or0(), 250) << chord << " " << middle;
        EXPECT_EQ(res.curve.criticalSpeed.or0(), typedRadius.criticalSpeed.or0()) << chord << " " << middle;
    }
    c.chord = 100;
    c.middleOrdinate = 5;
    c.radius = 0;
    EXPECT_TRUE(ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).notes.empty());
    c.chord = 0;
    EXPECT_FALSE(ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).notes.empty());
    c.radius = 250;

    c.chord = 600;  // longer than the diameter: 180 degrees and half a circle
    c.middleOrdinate = 400;
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).curve;
    EXPECT_EQ(r.angle.or0(), 180);
    EXPECT_NEAR(r.distance.or0(), 777.5442, 1e-4);

    c.radius = 1;  // inside half a track: no critical speed, and no arc to travel
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).curve;
    EXPECT_TRUE(r.criticalSpeed.blank());
    EXPECT_EQ(r.distance.or0(), 0);
    EXPECT_EQ(r.time.or0(), 0);

    c.radius = 250;
    c.friction = Quantity();  // no friction, no superelevation: Vc 0, so no time
    c.superelevation = Quantity();
    r = ComputeWeightShift(c, molvane::test::FpsWithMphSecondary()).curve;
    EXPECT_EQ(r.criticalSpeed.or0(), 0);
    EXPECT_TRUE(r.time.blank());
}

TEST(WeightShiftModel, OlderFilesReadTheirWheelsIntoTheRightPlaces) {
    WeightShiftCase c = FrontRaised();
    c.chord = Quantity();
    CaseWriter w;
    WriteWstFile(w, c);
    const QString text = w.content();
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 2011 \r\n 108 \r\n 60 \r\n-99.9999 \r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 0 \r\n")));
    WeightShiftCase back;
    CaseReader r(w.bytes());
    ReadWstFile(r, back);
    CaseWriter again;
    WriteWstFile(again, back);
    EXPECT_EQ(again.bytes(), w.bytes());

    // Marker 2000: drag factors, distances and level weights stand LR, LF, RF, RR.
    QString old = QStringLiteral("2000\n108\n60\n0\n0\n0\n0\n0\n");
    old += QStringLiteral(".3\n.4\n.5\n.6\n");           // drag factors LR, LF, RF, RR
    old += QStringLiteral("13\n11\n12\n14\n");           // distances
    old += QStringLiteral("12\n800\n1000\n950\n750\n");  // level height, weights
    old += QStringLiteral("40\n0\n0\n840\n790\n0\n0\n0\n0\n1\n");
    WeightShiftCase fromOld;
    fromOld.rollOver = false;
    CaseReader o(old.toUtf8());
    ReadWstFile(o, fromOld);
    EXPECT_EQ(fromOld.dragFactor[LF].or0(), 0.4);
    EXPECT_EQ(fromOld.dragFactor[RF].or0(), 0.5);
    EXPECT_EQ(fromOld.dragFactor[LR].or0(), 0.3);
    EXPECT_EQ(fromOld.dragFactor[RR].or0(), 0.6);
    EXPECT_EQ(fromOld.skidDistance, (std::array<Quantity, 4>{11, 12, 13, 14}));
    EXPECT_EQ(fromOld.levelWeight, (std::array<Quantity, 4>{1000, 950, 800, 750}));
    EXPECT_EQ(fromOld.raisedWeight[RR].or0(), 790);
    EXPECT_TRUE(fromOld.rollOver);

    // A file that ends after the level weights keeps the rest as it was.
    WeightShiftCase cut = FrontRaised();
    CaseReader shortFile(QStringLiteral("2011 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20").toUtf8());
    ReadWstFile(shortFile, cut);
    EXPECT_EQ(cut.levelWeight[RR].or0(), 20);
    EXPECT_EQ(cut.raisedAxleHeight.or0(), 40);
    EXPECT_FALSE(cut.rollOver);
}

}  // namespace
}  // namespace molvane::wst
