/*
 * Compares the texts of the formula panel with whole expected strings, for cases solved by
 * SolveVectorMomentum in each input mode. The strings pin down the rounding, the trimmed zeros and
 * the spacing as well as the numbers, so a change of wording or number format shows up here even
 * when the solution stays right.
 */
#include "momentum/vector/vector_formulae.h"

#include <gtest/gtest.h>

#include "momentum/vector/tests/vector_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

using examples::CaseOf;

TEST(VectorFormulae, AnglesInTheLinearMomentumConventionMarkTheAdjustment) {
    const Settings s = test::FpsWithMphSecondary();
    // The adjustment turns both vehicle 2 angles: 30 + 5 = 35 for A2 and 10 + 5 = 15 for A4, while
    // PDOF1 stays at 30.
    VectorCase c = CaseOf({{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 30}, {Angle3, 20}, {Angle4, 10}, {AdjustmentAngle, 5}});
    LmAngleLines l = LmAngles(c, SolveVectorMomentum(c, s), s);
    EXPECT_EQ(l.adjustment, "Adjustment Angle = 5");
    EXPECT_EQ(l.a1, "A1 = 0");
    EXPECT_EQ(l.a2, "A2 = 35");
    EXPECT_EQ(l.a4, "A4 = 15");
    EXPECT_TRUE(l.adjusted);
    EXPECT_EQ(l.pdof1, "PDOF1 (LM) = 30");
    EXPECT_EQ(l.pdof2, "PDOF2 (LM) = -115");  // -(180 - (30 + 35))
    c.adjustmentAngle = 0.0;
    c.input(Angle2) = -10.5;
    l = LmAngles(c, SolveVectorMomentum(c, s), s);
    EXPECT_EQ(l.adjustment, "");
    // A minus sign takes the place of the space after the equals sign.
    EXPECT_EQ(l.a2, "A2 =-10.5");
    EXPECT_FALSE(l.adjusted);
}

TEST(VectorFormulae, RowsFollowTheModeAndCutOnlyTheirTexts) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = CaseOf(
        {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}});
    const VectorResult r = SolveVectorMomentum(c, s);
    auto rows = VectorFormulaRows(r, s);
    EXPECT_EQ(rows[0].numbers, "23.094 = 20 / Cos(30 + 0)");
    EXPECT_EQ(rows[2].numbers, "130 = 180 - (20 + 30)");
    EXPECT_EQ(rows[6].symbols, "V1 = DV1 * Sin(AngleC) / Sin(A3)");
    EXPECT_EQ(rows[6].mark, FormulaMark::Plain);
    c.mode = InputMode::SpeedV1;
    c.speedV1 = 60.0;
    rows = VectorFormulaRows(SolveVectorMomentum(c, s), s);
    EXPECT_EQ(rows[6].numbers, "60 = Input Variable");
    EXPECT_EQ(rows[6].mark, FormulaMark::Entered);
    EXPECT_EQ(rows[8].mark, FormulaMark::FromEntered);
    // The squares are of the numbers the V1 and DV1 rows show.
    EXPECT_EQ(rows[8].numbers, "41.6333 = Sqr(3600 + 533.3328 - 2 * 60 * 23.094 * Cos(30)))");
    // V3 of 40 is above DV1 of 23.094, so the quadratic for V1 has a single positive root.
    c.mode = InputMode::SpeedV3;
    c.speedV3 = 40.0;
    rows = VectorFormulaRows(SolveVectorMomentum(c, s), s);
    EXPECT_EQ(rows[6].symbols, "V1 = Proprietary Formula");
    EXPECT_EQ(rows[8].numbers, "40 = Input Variable");
    // Both weights entered as 0: the DV2 line reads 0 / 0 (and has no DV2 to show).
    c = CaseOf({{DV1Lng, 20}, {Pdof1, 30}});
    EXPECT_EQ(VectorFormulaRows(SolveVectorMomentum(c, s), s)[1].numbers, "");
    // The legend: each speed in both units, nothing for a speed the case has not.
    const auto legend = SpeedLegend(r, s);
    // r is still the first angle mode solution, whatever c has become since: 23.094 * 3600 / 5280
    // = 15.7459.
    EXPECT_EQ(legend[0][0], "DV1 = 23.094  f/s");
    EXPECT_EQ(legend[0][1], "DV1 = 15.7459  M/H");
    EXPECT_EQ(SpeedLegend(SolveVectorMomentum(c, s), s)[2][0], "");
}

}  // namespace
}  // namespace molvane::vec
