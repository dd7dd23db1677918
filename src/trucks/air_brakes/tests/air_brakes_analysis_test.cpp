// The uncertainty analysis of the stopping distance and of the initial speed: every run
// a whole run or a whole solve of a copy of the data, blank cells, equal frictions, the
// combining of the squares.
#include "trucks/air_brakes/air_brakes_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_format.h"
#include "core/settings.h"
#include "trucks/air_brakes/tests/air_brakes_cases.h"

namespace molvane::abk {
namespace {

using test::OldChart;
using test::TwoAxles;

double DistanceAt(AirBrakeCase c, double speed) {
    c.initialSpeed = speed;
    return RunStoppingSimulation(c, OldChart()).state().runDistance;
}

TEST(AirBrakeAnalysis, EveryFilledCellIsAWholeRunHighsFirst) {
    const Settings s = Settings::imperialDefaults();
    AirBrakeCase c = TwoAxles();
    c.fdSpeedRange = {Quantity(80.0), Quantity(96.0)};
    c.fdTemperatureRange = {Quantity(), Quantity(400.0)};  // one blank cell of a pair
    const AirBrakeCase before = c;
    std::vector<int> order;
    const BrakeAnalysis a = RunBrakeAnalysis(c, OldChart(), {}, s, [&order](const AnalysisRun& r) {
        order.push_back(r.input);
        return true;
    });
    ASSERT_TRUE(a.made);
    ASSERT_TRUE(a.fd.complete());
    EXPECT_EQ(order, (std::vector<int>{-1, AnalysedSpeedOrDistance, AnalysedTemperature, AnalysedSpeedOrDistance}));
    EXPECT_TRUE(a.equalFrictions);

    const double d0 = DistanceAt(c, 88), dHigh = DistanceAt(c, 96), dLow = DistanceAt(c, 80);
    AirBrakeCase hot = c;
    hot.startTemperature = 400.0;
    const double dHot = RunStoppingSimulation(hot, OldChart()).state().runDistance;
    EXPECT_NEAR(a.fd.nominal, d0, 1e-9);
    EXPECT_TRUE(a.summary[4].startsWith("224.57"));
    EXPECT_EQ(a.summary[3], "Distance");
    EXPECT_EQ(a.summary[5], "Uncertainty (+/-) =");
    EXPECT_EQ(a.table[1][1], "High         Initial Speed");
    EXPECT_EQ(a.table[1][2], "Low          Initial Speed");
    EXPECT_EQ(a.table[1][4], "High         Surface (f)");
    EXPECT_EQ(a.table[1][6], "");  // no right-friction rows while the frictions are equal
    EXPECT_EQ(a.table[6][1], "88");
    EXPECT_EQ(a.table[2][1], "96");
    EXPECT_EQ(a.table[3][1], TrimmedNumberText(dHigh, s));
    double diff = dHigh - d0;
    EXPECT_EQ(a.table[4][1], FormatDecimals(diff, s));
    // The blank Low temperature made no run: its row keeps caption and nominal only.
    EXPECT_EQ(a.table[1][10], "Low          Start Temp");
    EXPECT_EQ(a.table[6][10], "300");
    EXPECT_EQ(a.table[2][10], "");
    EXPECT_EQ(a.table[3][10], "");
    // Each mean is over both rows: the blank one counts 0.
    const double speedMean = (std::pow(dHigh - d0, 2) + std::pow(dLow - d0, 2)) / 2;
    const double tempMean = std::pow(dHot - d0, 2) / 2;
    EXPECT_NEAR(a.fd.inputs[AnalysedSpeedOrDistance].average, speedMean, 1e-9);
    EXPECT_NEAR(a.fd.inputs[AnalysedTemperature].average, tempMean, 1e-9);
    EXPECT_NEAR(a.fd.uncertainty, std::sqrt(speedMean + tempMean), 1e-9);
    EXPECT_EQ(a.table[1][14], "Average Squares:");
    EXPECT_EQ(a.table[6][14], ".0000");  // left friction: both cells blank
    EXPECT_EQ(a.table[5][15], a.summary[6]);
    // The data it was given is the data it leaves.
    EXPECT_EQ(c.initialSpeed, before.initialSpeed);
    EXPECT_EQ(c.startTemperature, before.startTemperature);
}

TEST(AirBrakeAnalysis, SplitFrictionsAndTheInitialSpeedSolve) {
    const Settings s = Settings::imperialDefaults();
    AirBrakeCase c = TwoAxles();
    c.surfaceFrictionRight = 0.6;
    c.computeForInitialSpeed = true;
    c.targetDistance = 224.57;
    c.fdRightMin = 0.5;
    c.fdDistanceRange = {Quantity(), Quantity(250.0)};
    int solves = 0;
    const BrakeAnalysis a = RunBrakeAnalysis(c, OldChart(), {}, s, [&solves](const AnalysisRun& r) {
        solves += r.solve != nullptr;
        return true;
    });
    ASSERT_TRUE(a.made);
    EXPECT_EQ(solves, 3);  // nominal, the High distance, the Low right friction
    EXPECT_FALSE(a.equalFrictions);
    EXPECT_EQ(a.summary[3], "Initial Speed");
    EXPECT_EQ(a.table[3][0], "Initial Speed");
    EXPECT_EQ(a.table[1][1], "High         Distance");
    EXPECT_EQ(a.table[1][4], "High      L Surface (f1)");
    EXPECT_EQ(a.table[1][7], "Low       R Surface (f2)");
    EXPECT_EQ(a.table[6][7], ".6");
    EXPECT_EQ(a.table[2][7], ".5");
    // A longer stop needs a higher speed; a slipperier right side, a lower one.
    EXPECT_GT(a.fd.row(AnalysedSpeedOrDistance, true)->difference, 0);
    EXPECT_LT(a.fd.row(AnalysedRightFriction, false)->difference, 0);
    EXPECT_GT(a.fd.uncertainty, 0);
}

TEST(AirBrakeAnalysis, TitleNamesTheAbsAdjustmentOnlyWithAbs) {
    const Settings s = Settings::imperialDefaults();
    AirBrakeCase c = TwoAxles();
    c.absPressureAdjust = 5.0;
    EXPECT_EQ(AnalysisReportHeads(c, s).title, "ZUDU/Z-ERI V Air Brake - Finite Difference Analysis");
    c.wheel(3).absOn = 1;
    EXPECT_EQ(AnalysisReportHeads(c, s).title,
              "ZUDU/Z-ERI V Air Brake - Finite Difference Analysis - ABS Pressure Adjustment:  5  PSI");
    c.absAdjustAbsolute = false;
    EXPECT_TRUE(AnalysisReportHeads(c, s).title.endsWith("ABS Pressure Adjustment:  5%"));
}

TEST(AirBrakeAnalysis, NoNominalSpeedMakesNoRunAndARefusedNominalEndsIt) {
    const Settings s = Settings::imperialDefaults();
    AirBrakeCase c = TwoAxles();
    c.initialSpeed = Quantity();
    c.fdSpeedRange = {Quantity(80.0), Quantity(96.0)};
    int runs = 0;
    const auto count = [&runs](const AnalysisRun&) { return ++runs, true; };
    EXPECT_FALSE(RunBrakeAnalysis(c, OldChart(), {}, s, count).made);
    EXPECT_EQ(runs, 0);

    c.initialSpeed = 88.0;
    const BrakeAnalysis refused = RunBrakeAnalysis(c, OldChart(), {}, s, [&runs](const AnalysisRun&) {
        ++runs;
        return false;
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(refused.stopped);
    EXPECT_FALSE(refused.fd.nominalSolved);
}

}  // namespace
}  // namespace molvane::abk
