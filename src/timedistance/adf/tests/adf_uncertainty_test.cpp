// The factor window's uncertainty: range reading, AutoFill and the table's numbers.

#include "timedistance/adf/adf_uncertainty.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

namespace molvane::adf {
namespace {

Settings ImperialTwoPlaces() {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 2;
    s.CfgOpt[0] = 2;
    return s;
}

std::array<QString, 16> Texts(std::initializer_list<std::pair<int, const char*>> items) {
    std::array<QString, 16> t;
    for (const auto& [i, text] : items) t[size_t(i)] = QString::fromLatin1(text);
    return t;
}

TEST(AdfUncertainty, RangeReading) {
    QString initial = QStringLiteral("1-100");
    EXPECT_DOUBLE_EQ(ReadAdfRange(initial), 0.01);
    QString big = QStringLiteral("150");
    EXPECT_DOUBLE_EQ(ReadAdfRange(big), 1.0);
    EXPECT_EQ(big, QStringLiteral("100"));
    QString empty;
    EXPECT_DOUBLE_EQ(ReadAdfRange(empty), 0);
}

TEST(AdfUncertainty, AutoFillAtTheLimitsAndNegativeRange) {
    Settings s = ImperialTwoPlaces();
    std::array<double, 16> values{};
    values[1] = 30;
    values[4] = 3;
    auto fill = ComputeAdfAutoFill(values, 1.0, s);
    EXPECT_EQ(fill[5].text, QStringLiteral(".00"));
    EXPECT_EQ(Val(fill[6].text), 60);
    EXPECT_DOUBLE_EQ(fill[12].value, 6);
    fill = ComputeAdfAutoFill(values, -0.1, s);
    EXPECT_EQ(Val(fill[5].text), 33);
    EXPECT_EQ(Val(fill[6].text), 27);
}

TEST(AdfUncertainty, EmptyCellsGiveNoUncertainty) {
    Settings s = ImperialTwoPlaces();
    const AdfUncertaintyTable t = BuildAdfUncertaintyTable(Texts({{1, "30"}, {3, "50"}}), s);
    EXPECT_NEAR(t.nominal, 900.0 / (2 * 50 * 32.2), 1e-12);
    EXPECT_DOUBLE_EQ(t.uncertainty, 0);
    for (int row : {1, 2, 4, 5, 6, 7, 9, 10}) EXPECT_TRUE(t.TDA[2][size_t(row)].isEmpty());
    EXPECT_EQ(t.TDA[3][1], t.TDA[3][10]);
    EXPECT_EQ(t.TDA[6][11], QStringLiteral("Average Squares:"));
    EXPECT_EQ(t.TDA[4][13], QStringLiteral("Sum of Squares:"));
    EXPECT_EQ(t.TDA[0][5], QStringLiteral("Uncertainty (+/-) ="));
}

TEST(AdfUncertainty, OnlyAMaximumCountsHalf) {
    Settings s = ImperialTwoPlaces();
    const AdfUncertaintyTable t = BuildAdfUncertaintyTable(Texts({{1, "30"}, {3, "50"}, {6, "33"}}), s);
    const double high = 33.0 * 33 / (2 * 50 * 32.2) - t.nominal;
    EXPECT_NEAR(t.meanSquares[0], high * high / 2, 1e-12);
    EXPECT_NEAR(t.uncertainty, std::sqrt(high * high / 2), 1e-12);
    EXPECT_EQ(t.TDA[2][1], QStringLiteral("33"));
    EXPECT_EQ(t.TDA[6][1], QStringLiteral("30"));
}

TEST(AdfUncertainty, SpeedNominalsHiddenWithDistanceAndTimeAndZeroTimeSwitchesFormula) {
    Settings s = ImperialTwoPlaces();
    const AdfUncertaintyTable t = BuildAdfUncertaintyTable(Texts({{1, "30"}, {3, "60"}, {4, "3"}, {11, "0"}}), s);
    EXPECT_TRUE(t.TDA[6][1].isEmpty());
    EXPECT_EQ(t.TDA[6][9], QStringLiteral("3"));
    // Low time 0: the speed-squared formula.
    EXPECT_NEAR(t.results[8], 900.0 / (2 * 60 * 32.2), 1e-12);
}

TEST(AdfUncertainty, RateMode) {
    Settings s = ImperialTwoPlaces();
    s.CfgOpt[opt::AccelFactor] = 0;
    s.CfgOpt[opt::AccelRate] = 1;
    const AdfUncertaintyTable t = BuildAdfUncertaintyTable(Texts({{1, "30"}, {3, "50"}}), s);
    EXPECT_EQ(t.TDA[3][0], QStringLiteral("Rate"));
    EXPECT_EQ(t.TDA[0][3], QStringLiteral("Rate"));
    EXPECT_EQ(t.TDA[0][4], QStringLiteral(" 9  f/s/s"));
}

}  // namespace
}  // namespace molvane::adf
