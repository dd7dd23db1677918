/*
 * Checks the calculation behind the momentum window, from typed boxes to displayed results.
 * TakeValue converts a box into the shared DigitalMomentumData, the headings and speeds come from
 * its points or are typed, and SolveImpactSpeeds feeds ComputeDeltaVAndPdof. A quantity that
 * cannot be computed stays without a value and is shown as blank text. Later tests cover the
 * vector end points, the speeds found from a measured delta-V, and the exchange of the two
 * vehicles.
 */
#include "momentum/digital/dlm_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/angles.h"
#include "momentum/digital/tests/dlm_test_support.h"

namespace molvane::dlm {
namespace {

using dlm_tests::Four;

// Digits past the fourth are cut, not rounded, and a zero before the decimal point is dropped, so
// 0 becomes .0000.
QString CutToFour(double v) { return FormatDecimals(v, Four); }

// A window's data after its load: the default boxes 1..18 taken in coordinate mode.
DigitalMomentumData LoadedWindowData() {
    DigitalMomentumData d;
    const BoxTexts t = DefaultBoxTexts();
    for (int i = 1; i <= 18; ++i) TakeValue(d, i, ReadNumber(t[i]), Four);
    return d;
}

// One box unit is 50 diagram units, so the V1 boxes 10 and -40 give (500, -2000). The headings
// 63.4349 and 14.0362 are the angles whose tangents are 2 and 1/4.
TEST(DlmModelTest, DefaultPointsGiveTheDefaultHeadings) {
    const DigitalMomentumData d = LoadedWindowData();
    EXPECT_EQ(d.V1(), (DiagramPoint{500, -2000}));
    EXPECT_EQ(d.C2(), (DiagramPoint{0, 500}));
    EXPECT_EQ(d.VehicleWeight[1], 2000);
    EXPECT_EQ(d.VehicleWeight[2], 3000);
    const Headings h = CoordinateModeHeadings(d);
    EXPECT_EQ(CutToFour(h.AngleA1), ".0000");
    EXPECT_EQ(CutToFour(h.AngleA2), "90.0000");  // a vertical vector keeps the preset
    EXPECT_EQ(CutToFour(h.AngleA3), "63.4349");
    EXPECT_EQ(CutToFour(h.AngleA4), "14.0362");
}

// In a DiagramPoint the first number, X, runs up and the second, Y, runs to the right, so {10, 0}
// is straight up at 90. Headings grow counterclockwise from the right. Coinciding points and
// points that are not numbers give 90.
TEST(DlmModelTest, HeadingFromPointsInEveryDirection) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        DiagramPoint end;
        double heading;
    } cases[] = {
        {"right", {0, 10}, 0},
        {"left", {0, -10}, 180},
        {"up", {10, 0}, 90},
        {"down", {-10, 0}, 270},
        {"same point", {0, 0}, 90},
        {"left and below", {-10, -10}, 225},
        {"right and below", {-10, 10}, 315},
        {"left and above", {10, -10}, 135},
        {"infinitely far right", {0, inf}, 0},
        {"not a number", {nan, nan}, 90},
    };
    for (const Case& c : cases) EXPECT_NEAR(HeadingFromPoints({0, 0}, c.end), c.heading, 1e-9) << c.name;
}

TEST(DlmModelTest, TakingABoxStoresByTheModeAndEchoesTheCutValue) {
    DigitalMomentumData d;
    EXPECT_EQ(TakeValue(d, box::V1X, 12.34567, Four), "12.3456");
    // The stored value keeps the digits that the echo loses: 12.34567 x 50 = 617.2835, where the
    // cut text would give 617.28.
    EXPECT_NEAR(d.V1PointX, 617.2835, 1e-9);
    d.displayUnit = DisplayUnit::Kph;
    EXPECT_EQ(TakeValue(d, box::W1, 1000, Four), "1000");
    EXPECT_NEAR(d.VehicleWeight[1], 2204.5855, 1e-9);
    EXPECT_EQ(TakeValue(d, box::A3, std::nan(""), Four), "0");  // no number reads as 0
    d.AnalyticalModeOn = true;
    // In analytical mode a coordinate box is not taken: there is no echo and the stored point
    // stays as it was. A box number past 20 is turned away in the same manner.
    EXPECT_FALSE(TakeValue(d, box::C1Y, 5, Four).has_value());
    EXPECT_EQ(d.C1PointY, 0);
    EXPECT_FALSE(TakeValue(d, 21, 5, Four).has_value());
}

TEST(DlmModelTest, CoordinateModeDepartureSpeedFromThePoints) {
    DigitalMomentumData d = LoadedWindowData();
    d.V3PointX = d.C1PointX + 900;
    d.V3PointY = d.C1PointY + 1200;  // 1500 diagram units from C1
    const MomentumResults r = ComputeMomentumResults(d, Four);
    // The distance is the root of 900² + 1200² = 1500, and 100 diagram units stand for 1 ft/s. In
    // M/H that is 10.22727, shown cut as 10.2272 where rounding would give 10.2273.
    EXPECT_DOUBLE_EQ(r.SpeedV3, 15);
    EXPECT_EQ(SpeedBoxText(r.SpeedV3, DisplayUnit::Fps, Four), "15.0000");
    EXPECT_EQ(SpeedBoxText(r.SpeedV3, DisplayUnit::Mph, Four), "10.2272");
}

MomentumInputs AnalyticalInputs(double a1, double a2, double a3, double a4, double v3, double v4, double w1,
                                double w2) {
    // The braces fill MomentumInputs by position, so this order must match the order of its
    // fields.
    return {a1, a2, a3, a4, v3, v4, w1, w2};
}

TEST(DlmModelTest, AnalyticalSolutionConservesMomentum) {
    const MomentumInputs in = AnalyticalInputs(10, 120, 40, 75, 30, 25, 3000, 2000);
    const MomentumSolution s = SolveImpactSpeeds(in);
    ASSERT_TRUE(s.ImpactSpeedV1 && s.ImpactSpeedV2);
    // Momentum is summed along each axis from the inputs and the solved speeds, which tests the
    // answer without repeating the solver's formula.
    for (const auto& [trig, name] : {std::pair{&CosDeg, "horizontal"}, std::pair{&SinDeg, "vertical"}}) {
        const double before = in.W1 * *s.ImpactSpeedV1 * trig(in.AngleA1) + in.W2 * *s.ImpactSpeedV2 * trig(in.AngleA2);
        const double after = in.W1 * in.SpeedV3 * trig(in.AngleA3) + in.W2 * in.SpeedV4 * trig(in.AngleA4);
        EXPECT_NEAR(before, after, 1e-6) << name;
    }
    // Equal and opposite momentum changes.
    const VelocityChanges c = ComputeDeltaVAndPdof(in, s);
    ASSERT_TRUE(c.DeltaV1 && c.DeltaV2);
    EXPECT_NEAR(c.MomentumChange1, c.MomentumChange2, 1e-6);
    EXPECT_NEAR(in.W1 * *c.DeltaV1, in.W2 * *c.DeltaV2, 1e-6);
}

TEST(DlmModelTest, AnalyticalStraightOnAndTheSideRule) {
    // Vehicle 1 departs along its approach line at 50 ft/s, vehicle 2 stands still after.
    MomentumInputs in = AnalyticalInputs(0, 90, 0, 0, 50, 0, 2000, 3000);
    MomentumSolution s = SolveImpactSpeeds(in);
    VelocityChanges c = ComputeDeltaVAndPdof(in, s);
    EXPECT_NEAR(*s.ImpactSpeedV2, 0, 1e-12);
    EXPECT_NEAR(*s.ImpactSpeedV1, 50, 1e-12);
    EXPECT_NEAR(*c.DeltaV1, 0, 1e-6);
    EXPECT_NEAR(*c.DeltaV2, 0, 1e-6);
    // With no change of velocity there is no direction to measure, and the angles come out as 0
    // and -180.
    EXPECT_EQ(c.PdofA1, 0);
    EXPECT_EQ(c.PdofA2, -180);

    // Vehicle 2 pushed along vehicle 1's line: vehicle 1 slows (PDOF 0) or, pulled
    // the other way, speeds up (the zero angle counts as negative: -180).
    in = AnalyticalInputs(0, 90, 0, 0, 50, 10, 1000, 1000);
    // Vehicle 1 must have come in at 50 + 10 = 60 and left at 50. With SpeedV4 at -10 it came in
    // at 40 and left at 50.
    c = ComputeDeltaVAndPdof(in, SolveImpactSpeeds(in));
    EXPECT_EQ(c.PdofA1, 0);
    in.SpeedV4 = -10;
    c = ComputeDeltaVAndPdof(in, SolveImpactSpeeds(in));
    EXPECT_EQ(c.PdofA1, -180);

    // Vehicle 1 thrown back faster than it came: the force was frontal. Only forward
    // momentum kept beyond the speed brought in folds the angle; a rebound does not.
    in = AnalyticalInputs(0, 90, 180, 0, 60, 110, 1000, 1000);
    const MomentumSolution rebound = SolveImpactSpeeds(in);
    c = ComputeDeltaVAndPdof(in, rebound);
    // Along the approach line the momentum after is -60 + 110 = 50, so vehicle 1 came in at 50.
    // Going from +50 to -60 is a change of 110.
    EXPECT_NEAR(*rebound.ImpactSpeedV1, 50, 1e-9);
    EXPECT_NEAR(*c.DeltaV1, 110, 1e-9);
    EXPECT_NEAR(c.PdofA1, 0, 1e-9);
}

// Equal approach headings or a zero W2 leave both speeds unsolved, while a zero W1 still allows
// the second. Negative weights give speeds, but a negative W1 removes both delta-V values and a
// negative W2 just the second. Angles that are not computed are 0 for vehicle 1 and -180 for
// vehicle 2.
TEST(DlmModelTest, ZeroDivisorsAndWeightsLeaveNoValueBehind) {
    struct Case {
        const char* name;
        MomentumInputs in;
        bool v1, v2, dv1, dv2;
        double pdof1, pdof2;
    } cases[] = {
        {"same approach headings", AnalyticalInputs(30, 30, 60, 10, 20, 20, 2000, 3000), false, false, false, false, 0,
         -180},
        {"W2 = 0", AnalyticalInputs(0, 90, 20, 60, 30, 40, 2000, 0), false, false, false, false, 0, -180},
        {"W1 = 0", AnalyticalInputs(0, 90, 20, 60, 30, 40, 0, 3000), false, true, false, false, 0, -180},
        {"W1 negative", AnalyticalInputs(0, 90, 20, 60, 30, 40, -5, 3000), true, true, false, false, 0, -180},
        {"W2 negative", AnalyticalInputs(0, 90, 20, 60, 30, 40, 3000, -5), true, true, true, false, 999, -180},
    };
    for (const Case& c : cases) {
        const MomentumSolution s = SolveImpactSpeeds(c.in);
        const VelocityChanges v = ComputeDeltaVAndPdof(c.in, s);
        EXPECT_EQ(s.ImpactSpeedV1.has_value(), c.v1) << c.name;
        EXPECT_EQ(s.ImpactSpeedV2.has_value(), c.v2) << c.name;
        EXPECT_EQ(v.DeltaV1.has_value(), c.dv1) << c.name;
        EXPECT_EQ(v.DeltaV2.has_value(), c.dv2) << c.name;
        // 999 marks the one row whose first PDOF is a computed angle and is not compared.
        if (c.pdof1 != 999) {
            EXPECT_EQ(v.PdofA1, c.pdof1) << c.name;
        }
        EXPECT_EQ(v.PdofA2, c.pdof2) << c.name;
        // A missing result must show as empty text, so that it cannot be mistaken for a delta-V of
        // 0.
        EXPECT_EQ(ResultText(v.DeltaV2, Four).isEmpty(), !c.dv2) << c.name;
    }
}

TEST(DlmModelTest, ResultsStageCutsThePdofToTheDisplayPrecision) {
    DigitalMomentumData d;
    d.AnalyticalModeOn = true;
    d.AngleA1 = 0, d.AngleA2 = 100, d.AngleA3 = 33, d.AngleA4 = 71;
    d.SpeedV3 = 31, d.SpeedV4 = 27;
    // Weights are indexed by vehicle number, which leaves entry 0 as filler.
    d.VehicleWeight = {0, 2800, 3300};
    const MomentumResults r = ComputeMomentumResults(d, NumberFormat{2});
    const VelocityChanges raw = ComputeDeltaVAndPdof(InputsOf(d), SolveImpactSpeeds(InputsOf(d)));
    EXPECT_EQ(r.SpeedV3, 31);  // typed speeds stand in analytical mode
    EXPECT_EQ(r.change.PdofA1, std::trunc(raw.PdofA1 * 100) / 100);
    EXPECT_EQ(r.change.PdofA2, std::trunc(raw.PdofA2 * 100) / 100);
    // This proves the inputs have digits past the second decimal; without it the two checks above
    // could pass with no cutting done.
    EXPECT_NE(r.change.PdofA1, raw.PdofA1);
}

TEST(DlmModelTest, HugeCoordinatesGiveFiniteHeadingsAndNoResults) {
    DigitalMomentumData d = LoadedWindowData();
    TakeValue(d, box::V3X, 1e308, Four);  // x 50 leaves the double range
    const Headings h = CoordinateModeHeadings(d);
    EXPECT_TRUE(std::isfinite(h.AngleA3));
    // CoordinateModeHeadings returns its angles without storing them, so they are copied into the
    // data before the results are computed from it.
    d.AngleA1 = h.AngleA1, d.AngleA2 = h.AngleA2, d.AngleA3 = h.AngleA3, d.AngleA4 = h.AngleA4;
    const MomentumResults r = ComputeMomentumResults(d, Four);
    EXPECT_FALSE(r.solution.ImpactSpeedV1.has_value());
    EXPECT_EQ(SpeedBoxText(r.SpeedV3, DisplayUnit::Fps, Four), "");
}

// The last argument places the free end behind the impact point when true and ahead when false. At
// 100 units per ft/s, speed 2 at heading 0 moves Y from 200 to 0, and speed 3 at heading 90 moves
// X from 100 to 400. Without a speed there is no end point.
TEST(DlmModelTest, VectorFreeEndsAndTheSecondFileTail) {
    const DiagramPoint c{100, 200};
    EXPECT_EQ(*VectorFreeEnd(c, 0, 2, true), (DiagramPoint{100, 0}));  // tail 200 units behind
    const DiagramPoint tip = *VectorFreeEnd(c, 90, 3, false);
    EXPECT_NEAR(tip.X, 400, 1e-9);
    EXPECT_NEAR(tip.Y, 200, 1e-9);
    EXPECT_FALSE(VectorFreeEnd(c, 0, std::nullopt, true));
    const PicturePoint t = *SecondFileTail({200, 120}, 90, 16);
    EXPECT_NEAR(t.x, 200, 1e-9);
    EXPECT_NEAR(t.y, 104, 1e-9);
}

TEST(DlmModelTest, DeltaVModeSpeedsFromTheMeasuredDeltaV) {
    DeltaVModeResult r = DeltaVModeSpeeds({20, 30, -10}, 3000, 2000, 90, 20, 60);
    ASSERT_TRUE(r.solved);
    // The angle between the force and the vehicle is 30 - (-10) = 40, and 20 / cos 40 = 26.1081.
    // The weight ratio 3000 / 2000 turns that into 39.1622 for vehicle 2.
    EXPECT_EQ(CutToFour(r.DV1), "26.1081");
    EXPECT_EQ(CutToFour(r.DV2), "39.1622");
    // The first speed equals 26.1081 sin 30 / sin 20, and the second 39.1622 cos 30 / sin (90 -
    // 60). These divisors become zero when A3 is 0 or A2 equals A4, the cases tried next.
    EXPECT_EQ(SpeedBoxText(r.DeltaVSpeedV3, DisplayUnit::Fps, Four), "38.1675");
    EXPECT_EQ(SpeedBoxText(r.DeltaVSpeedV4, DisplayUnit::Fps, Four), "67.8309");

    // A3 = 0 and A2 = A4 leave those speeds as they were; W2 = 0 enters nothing.
    r = DeltaVModeSpeeds({20, 30, -10}, 3000, 2000, 60, 0, 60);
    EXPECT_TRUE(r.solved);
    EXPECT_FALSE(r.DeltaVSpeedV3.has_value());
    EXPECT_FALSE(r.DeltaVSpeedV4.has_value());
    EXPECT_FALSE(DeltaVModeSpeeds({20, 30, -10}, 3000, 0, 90, 20, 60).solved);

    // A slip angle left blank is one of 0; without the delta-V or PDOF1 nothing is
    // computed (a blank is no delta-V of 0).
    EXPECT_EQ(CutToFour(DeltaVModeSpeeds({20, 30, Quantity()}, 3000, 2000, 90, 20, 60).DV1),
              CutToFour(DeltaVModeSpeeds({20, 30, 0.0}, 3000, 2000, 90, 20, 60).DV1));
    EXPECT_FALSE(DeltaVModeSpeeds({Quantity(), 30, 0.0}, 3000, 2000, 90, 20, 60).solved);
    EXPECT_FALSE(DeltaVModeSpeeds({20, Quantity(), 0.0}, 3000, 2000, 90, 20, 60).solved);
}

// The turn is d = A2 - A1 = 90. The departure angles change places and lose d: A3 is 60 - 90 = 330
// and A4 is 20 - 90 = 290, both brought into 0 to 360. The second swap has d = 270 and leads back
// to 90, 20 and 60.
TEST(DlmModelTest, SwapTurnsTheDiagramAndSwappingTwiceRestoresIt) {
    const SwapAngles start{0, 90, 20, 60};
    const SwapBoxes once = SwapVehicleBoxes(start);
    EXPECT_EQ(once.A1, "0");
    EXPECT_EQ(once.A2, "270");
    EXPECT_EQ(once.A3, "330");
    EXPECT_EQ(once.A4, "290");
    const SwapBoxes twice =
        SwapVehicleBoxes({ReadNumber(once.A1), ReadNumber(once.A2), ReadNumber(once.A3), ReadNumber(once.A4)});
    EXPECT_EQ(twice.A1, "0");
    EXPECT_EQ(twice.A2, "90");
    EXPECT_EQ(twice.A3, "20");
    EXPECT_EQ(twice.A4, "60");

    // A1 other than 0: the new A2 is still -d; a blank angle reads as 0.
    const SwapBoxes odd = SwapVehicleBoxes({10, 100, 0, 0});
    EXPECT_EQ(odd.A1, "10");
    EXPECT_EQ(odd.A2, "270");
    EXPECT_EQ(odd.A3, "270");
    EXPECT_EQ(odd.A4, "270");
}

TEST(DlmModelTest, SwapPutsBothImpactPointsAtThePictureCentre) {
    DiagramView v;
    // The origin lies away from the centre and the zoom is not 1, so the point is right only if
    // both are undone. ToPicture must then give half of 10000 by 6000.
    v.OriginX = 4000, v.OriginY = 2500, v.SliderValue = 10;  // zoom 2
    const DiagramPoint c = SwapImpactPoint(10000, 6000, v);
    EXPECT_EQ(v.ToPicture(c), (PicturePoint{5000, 3000}));
    DigitalMomentumData d;
    d.SpnFile = {"", "a.spn", ""};
    d.CrsFile = {"", "a.crs", ""};
    // The .spn name moves from vehicle 1 to vehicle 2, unlike the crush file checked below.
    SwapVehicleNames(d);
    EXPECT_EQ(d.SpnFile[2], "a.spn");
    EXPECT_EQ(d.CrsFile[1], "a.crs");  // crush files stay with the vehicle number
}

}  // namespace
}  // namespace molvane::dlm
