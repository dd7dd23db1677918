// The DUVER3 study table, estimates, comparison grid, number texts, motion, eccentricity
// and sight line, read from their named results.
#include "driver_response/common/duver3_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <cmath>

#include "core/number_format.h"
#include "core/settings.h"
#include "driver_response/common/sight_line.h"

using namespace molvane;
using namespace molvane::duver3;

namespace {

// Anticipation, experiment type and road type are left at the defaults of CaseLevels, so a change
// of those defaults can move the figures expected below.
CaseLevels FirstReactionDay() {
    CaseLevels c;
    c.eccentricity = 0;
    c.transition = 1;
    c.lighting = 1;
    c.stimuli = 1;
    c.topography = 1;
    c.moving = 0;
    c.turning = 0;
    c.driving = 1;
    return c;
}

}  // namespace

TEST(Duver3Estimate, TheTwoEquationsOfTheWorkedCases) {
    const NumberFormat four{4};
    Estimate e = EstimateResponse(FirstReactionDay(), 0, Equation::Drt2006, {true, true, true});
    EXPECT_DOUBLE_EQ(e.sae, 892);
    EXPECT_DOUBLE_EQ(e.drt2006, 864);
    EXPECT_EQ(WholeMsText(e.sae), "892 ms");
    // The fixed text pads to the four decimals and the short text drops trailing zeros; both leave
    // out the zero before the point.
    EXPECT_EQ(FixedSecondsText(e.sae / 1000, four), ".8920 s");
    EXPECT_EQ(WholeMsText(e.drt2006), "864 ms");
    EXPECT_EQ(ShortSecondsText(e.drt2006 / 1000, four), ".864 s");

    // Levels well away from the first case, with an adjustment of 100 ms, so that a wrong weight
    // in either equation shows up in its total.
    CaseLevels c;
    c.eccentricity = 10;
    c.transition = 3;
    c.lighting = 2;
    c.stimuli = 2;
    c.topography = 2;
    c.moving = 1;
    c.turning = 1;
    c.driving = 0;
    e = EstimateResponse(c, 100, Equation::Sae, {true, true, true});
    EXPECT_DOUBLE_EQ(e.sae, 2836);
    EXPECT_DOUBLE_EQ(e.drt2006, 2281);
    // Both equations are worked out whichever is asked for; the choice decides just which one is
    // carried on as the chosen value.
    EXPECT_DOUBLE_EQ(e.chosen, 2836);
}

TEST(Duver3Estimate, StudiesMoveWithTheCaseAndTheAdjustment) {
    // A case equal to Barrett's levels leaves Barrett at its reported time plus the
    // adjustment; the adjustment shifts every study by itself.
    CaseLevels barrett;
    barrett.anticipation = 5, barrett.driving = 1, barrett.lighting = 1, barrett.eccentricity = 5;
    barrett.experimentType = 2, barrett.roadType = 1, barrett.stimuli = 1, barrett.topography = 1;
    barrett.transition = 3, barrett.moving = 0, barrett.turning = 0;
    const Estimate a = EstimateResponse(barrett, 0, Equation::Drt2006, {true, true, true});
    const Estimate b = EstimateResponse(barrett, 250, Equation::Drt2006, {true, true, true});
    EXPECT_DOUBLE_EQ(a.adjusted[0], 1498);
    // Comparing differences keeps the check free of each study's own time: 250 ms typed must move
    // each adjusted time by exactly 250.
    for (int r = 0; r < StudyCount; ++r) EXPECT_DOUBLE_EQ(b.adjusted[size_t(r)] - a.adjusted[size_t(r)], 250);
    // The first group has eight studies, indices 0 to 7, and averages 1445.125 ms before any
    // adjustment.
    EXPECT_DOUBLE_EQ(a.reportedAverage[0], 11561.0 / 8);
    EXPECT_EQ(WholeMsText(a.reportedAverage[1]), "1107 ms");
    EXPECT_EQ(WholeMsText(a.reportedAverage[2]), "1245 ms");
}

TEST(Duver3Estimate, TheMeanAndRangeValuesFollowTheTickedGroups) {
    const CaseLevels c = FirstReactionDay();
    const Estimate veh = EstimateResponse(c, 0, Equation::Drt2006, {false, true, false});
    // Five studies of the second group, indices 8 to 12, and the equation's value appended last.
    ASSERT_EQ(veh.rangeValues.size(), 6u);
    for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(veh.rangeValues[size_t(k)], veh.adjusted[size_t(8 + k)]);
    EXPECT_DOUBLE_EQ(veh.rangeValues.back(), 864);
    // The equation weighs as much as the whole group of studies: the group's average and 864 are
    // halved together.
    EXPECT_DOUBLE_EQ(veh.mean, (veh.adjustedAverage[1] + 864) / 2);

    const Estimate none = EstimateResponse(c, 0, Equation::Drt2006, {false, false, false});
    // With no group ticked the mean is 0 and does not fall back on the equation, although the
    // equation's value still goes to the range.
    EXPECT_EQ(none.mean, 0);
    ASSERT_EQ(none.rangeValues.size(), 1u);
    EXPECT_DOUBLE_EQ(none.rangeValues[0], 864);

    const Estimate all = EstimateResponse(c, 0, Equation::Sae, {true, true, true});
    // Eight, five and four studies plus the equation's value.
    EXPECT_EQ(all.rangeValues.size(), 18u);
    // The three group averages count equally although the groups differ in size, so this is not
    // the mean of the seventeen studies.
    EXPECT_DOUBLE_EQ(all.mean,
                     ((all.adjustedAverage[0] + all.adjustedAverage[1] + all.adjustedAverage[2]) / 3 + 892) / 2);
}

TEST(Duver3Grid, CellsAreCutToThreeDecimalsAndTotalsSumUncut) {
    // Barrett's levels except eccentricity 0 and experiment type 4.
    CaseLevels c;
    c.anticipation = 5, c.driving = 1, c.lighting = 1, c.eccentricity = 0, c.experimentType = 4;
    c.roadType = 1, c.stimuli = 1, c.topography = 1, c.transition = 3, c.moving = 0, c.turning = 0;
    const ComparisonGrid g = BuildComparisonGrid(c);
    // A cell gives the study's level, then (case - study) x weight in seconds. Here (0 - 5) x 17.5
    // ms is -87.5 ms, cut toward zero to -.087.
    EXPECT_EQ(g.cells[0][3].text, "5 | -.087");  // Eccentricity
    EXPECT_EQ(g.cells[0][4].text, "2 | .159");   // Exp. Type
    // The uncut sum is -87.5 + 159 = 71.5 ms, shown as .071; adding the cut cells would give .072.
    EXPECT_EQ(g.totals[0], ".071");
    // Equal levels contribute nothing and show a plain 0.
    EXPECT_EQ(g.cells[0][0].text, "5 | 0");
    EXPECT_EQ(g.cells[0][3].tip, "Eccentricity in degrees - Straight ahead = 0");
    // Phelps: not driving, anticipation 1; Shutko: air brake; the SCARS and WATAI light.
    EXPECT_EQ(g.cells[6][1].text, "0 | .175");
    EXPECT_EQ(g.cells[6][1].tip, "Not Driving");
    EXPECT_EQ(g.cells[6][0].text, "1 | .096");
    CaseLevels first = c;
    first.transition = 1;
    const ComparisonGrid s = BuildComparisonGrid(first);
    // (1 - 4) x 350 ms is -1050 ms, and the trailing zero is dropped.
    EXPECT_EQ(s.cells[16][9].text, "4 | -1.05");
    EXPECT_EQ(s.cells[16][9].tip, "Air Brake");
    // Lighting may take a half level: (1 - 1.5) x 224 ms is -112 ms.
    EXPECT_EQ(g.cells[3][2].text, "1.5 | -.112");
    EXPECT_EQ(g.cells[3][2].tip, "Dawn/Dusk");
    EXPECT_EQ(g.cells[2][2].text, "2 | -.224");
    // The weights in milliseconds for one step of level, in column order; the cells above are
    // products of these, so both must change together.
    const QStringList adjust{"24", "175", "224", "17.5", "79.5", "0", "63", "716", "-496", "350", "-164", "261"};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(g.adjustRow[size_t(k)], adjust[k]);
    EXPECT_EQ(g.caseRow[2].text, "1");
}

TEST(Duver3Texts, TimesAreCutNeverRounded) {
    const NumberFormat two{2};
    EXPECT_EQ(FixedSecondsText(1.5, two), "1.50 s");
    EXPECT_EQ(ShortSecondsText(1.5, two), "1.5 s");
    // Rounding would give 1.68.
    EXPECT_EQ(ShortSecondsText(1.6769, two), "1.67 s");
    // Whole milliseconds are cut downward, not toward zero, so a negative half becomes -1; the
    // grid's cells cut a negative toward zero.
    EXPECT_EQ(WholeMsText(-0.5), "-1 ms");
    EXPECT_EQ(WholeMsText(1234.9), "1234 ms");
    EXPECT_EQ(ShortSecondsText(4, NumberFormat{4}), "4 s");
}

TEST(Duver3Motion, BrakingAcceleratingAndTheUndefinedCases) {
    // The squared end speed is 3600 - 2 x 50 x 0.7 x 32.2 = 1346, whose root is 36.688 ft/s; the
    // time is the speed lost over 22.54 ft/s per second.
    Motion m = MotionOver(60, 0.7, 50, 32.2);
    ASSERT_TRUE(m.reached());
    EXPECT_NEAR(m.speedAtEnd, 36.68787, 1e-5);
    EXPECT_NEAR(m.time, 1.03426, 1e-5);
    // Over 100 ft the square is 3600 - 4508, below zero, so the stop comes before the distance is
    // covered.
    EXPECT_EQ(MotionOver(60, 0.7, 100, 32.2).status, Motion::Stops);
    m = MotionOver(0, -0.5, 100, 32.2);  // from rest, speeding up
    ASSERT_TRUE(m.reached());
    EXPECT_NEAR(m.speedAtEnd, std::sqrt(2 * 100 * 0.5 * 32.2), 1e-9);
    EXPECT_GT(m.time, 0);
    // With neither speed nor acceleration the distance is never covered, so there is no time to
    // give.
    EXPECT_EQ(MotionOver(0, 0, 50, 32.2).status, Motion::Undefined);
    // The square should be 0 but rounding may leave it slightly off, and the root magnifies that.
    // The case must still count as reached, hence the wide tolerance.
    m = MotionOver(std::sqrt(2 * 50 * 0.7 * 32.2), 0.7, 50, 32.2);  // arrives at rest
    EXPECT_TRUE(m.reached());
    EXPECT_NEAR(m.speedAtEnd, 0, 1e-5);
}

TEST(Duver3Eccentricity, CutToATenthAndHeldToItsRange) {
    // The arctangent of 5 / 10 is 26.565 degrees, which rounding would make 26.6.
    EXPECT_DOUBLE_EQ(*EccentricityFrom(5, 10), 26.5);
    EXPECT_DOUBLE_EQ(*EccentricityFrom(10, 100), 5.7);
    // A zero in either argument gives no value, not an angle of 0 or 90.
    EXPECT_FALSE(EccentricityFrom(0, 100));
    EXPECT_FALSE(EccentricityFrom(10, 0));
    EXPECT_EQ(ClampEccentricity(75), 50);
    EXPECT_EQ(ClampEccentricity(-5), 0);
    EXPECT_EQ(ClampEccentricity(12.5), 12.5);
    // The warning depends on the value differing from its default, and it names that default.
    EXPECT_EQ(ResearchWarning(3, 5), "Research Input - Use with caution.  Default = 5");
    EXPECT_EQ(ResearchWarning(4, 4), "");
}

TEST(Duver3SightLine, TheWorkedTableMarksAndResult) {
    const Settings s = Settings::imperialDefaults();
    const SightLine l = ComputeSightLine(0.3, 24);
    const SightLineTexts t = SightLineTextsOf(l, s);
    // Columns are T, X, Y and Z, for rows 1 to 9.
    const char* expected[9][4] = {
        {"20.4", "8", "8", "1.9"},        {"48.3", "48.2", "-1.2", "1.9"}, {"68.3", "68.3", "1.1", "1.9"},
        {"57.7", "57.7", "-1.5", "1.9"},  {"94.8", "94.7", "4.9", "1.9"},  {"100", "99.9", "-2.6", "-1.9"},
        {"163.2", "28.5", "1.9", "-1.9"}, {"258.1", "229", "5.9", "-1.9"}, {"316.2", "57.2", "1.9", "-1.9"}};
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(t.tCell[k], expected[k][0]) << k + 1;
        EXPECT_EQ(t.xCell[k], expected[k][1]) << k + 1;
        EXPECT_EQ(t.yCell[k], expected[k][2]) << k + 1;
        EXPECT_EQ(t.zCell[k], expected[k][3]) << k + 1;
    }
    // Marks hold row numbers from 1, so row 8 is index 7 of the texts.
    EXPECT_EQ(l.xMaxRow, 8);
    EXPECT_EQ(l.yMaxRow, 1);
    EXPECT_EQ(l.yMinRow, 6);
    // Rows 1 to 5 show the same 1.9, so the texts alone do not tell which of them holds the mark.
    EXPECT_EQ(l.zMaxRow, 4);
    EXPECT_EQ(l.zMinRow, 6);
    // The operands agree with row 8's T and X cells, 258.1 and 229, but keep two decimals.
    EXPECT_EQ(t.formula, "Level Surface Sight Line Distance = (258.19 + 229.09) / 2 = ");
    EXPECT_EQ(t.result, " 243.64  ft");
    EXPECT_DOUBLE_EQ(l.levelCut, 243.64);
    EXPECT_EQ(t.thresholdHeading, "Illumination Threshold (.3 fc)");
    EXPECT_EQ(t.optionCaptions[0], " .3 fc");
    EXPECT_EQ(t.optionCaptions[4], " .1 fc");

    Settings metric = Settings::imperialDefaults();
    metric.CfgOpt[opt::Imperial] = 0;
    metric.CfgOpt[opt::Metric] = 1;
    // The height converts back to 24 in, so this is the same sight line and just the texts differ.
    const SightLineTexts m = SightLineTextsOf(ComputeSightLine(0.3, 60.96 / 2.54), metric);
    EXPECT_EQ(m.tCell[8], "96.3");
    EXPECT_EQ(m.formula, "Level Surface Sight Line Distance = (78.69 + 69.82) / 2 = ");
    // 243.64 ft x 0.3048 is 74.26 m; the mean of the two metric operands shown in the formula
    // would be 74.255.
    EXPECT_EQ(m.result, " 74.26  m");
    EXPECT_EQ(m.thresholdHeading, "Illumination Threshold (3.3 lux)");
    EXPECT_EQ(m.optionCaptions[1], " 2.75 lux");
    EXPECT_EQ(m.heightHeading, "Headlight Height (cm)");
}

TEST(Duver3SightLine, ZeroHeightMarksNoRowAndADefaultThreshold) {
    const SightLine l = ComputeSightLine(0, 0);
    // A threshold of 0 is replaced by 0.3, while a height of 0 leaves the five marks empty and
    // still yields a result text.
    EXPECT_EQ(l.threshold, 0.3);
    EXPECT_FALSE(l.xMaxRow || l.yMaxRow || l.yMinRow || l.zMaxRow || l.zMinRow);
    EXPECT_EQ(SightLineTextsOf(l, Settings::imperialDefaults()).result, " 129.09  ft");
    // The aim by height: at 40 in the rows aimed up meet the road far beyond their reach.
    const SightLine h = ComputeSightLine(0.3, 40);
    EXPECT_NEAR(h.rows[3].x, h.rows[3].thresholdDistance * std::cos(1.5 * 3.14159265358979 / 180), 1e-9);
}
