// The factor window's uncertainty table: its numbers from the typed case and cells.

#include "timedistance/adf/adf_uncertainty.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::adf {
namespace {

// A case typed in f/s, ft and s by input index (1 to 4, cells 5 to 12), and the texts
// its inputs and cells show.
struct TypedCase {
    FactorCase c;
    AdfShownTexts shown;
};
// Input index 5 and up alternates minimum and maximum, two per variable: 6 gives v 0, end 1, the
// first variable's maximum, and 11 gives v 3, end 0, the fourth variable's minimum. Indexes not
// listed keep their default value and text.
TypedCase TypedTable(std::initializer_list<std::pair<int, const char*>> items) {
    TypedCase t;
    for (const auto& [i, text] : items) {
        const QString caption = QString::fromLatin1(text);
        // The number and its shown text come from one string, so they cannot disagree. Text that
        // is no number would give 0 here, not a blank.
        const Quantity value(caption.toDouble());
        if (i <= 4) {
            NominalOf(t.c, i - 1) = value;
            t.shown.nominal[size_t(i - 1)] = caption;
        } else {
            const int v = (i - FirstCell) / 2, end = (i - FirstCell) % 2;
            (end == 0 ? t.c.cells[size_t(v)].minimum : t.c.cells[size_t(v)].maximum) = value;
            t.shown.cells[size_t(v)][size_t(end)] = caption;
        }
    }
    return t;
}
AdfUncertaintyTable Table(std::initializer_list<std::pair<int, const char*>> items, const Settings& s) {
    const TypedCase t = TypedTable(items);
    return BuildAdfUncertaintyTable(t.c, t.shown, s);
}

TEST(AdfUncertainty, EmptyCellsGiveNoUncertainty) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const AdfUncertaintyTable t = Table({{1, "30"}, {3, "50"}}, s);
    EXPECT_NEAR(t.nominal, 900.0 / (2 * 50 * 32.2), 1e-12);
    EXPECT_DOUBLE_EQ(t.uncertainty, 0);
    for (int row : {1, 2, 4, 5, 6, 7, 9, 10}) EXPECT_TRUE(t.TDA[2][size_t(row)].isEmpty());
    // With no cell typed, the first and tenth rows must show the same result.
    EXPECT_EQ(t.TDA[3][1], t.TDA[3][10]);
    EXPECT_EQ(t.TDA[6][11], QStringLiteral("Average Squares:"));
    EXPECT_EQ(t.TDA[4][13], QStringLiteral("Sum of Squares:"));
    EXPECT_EQ(t.TDA[0][5], QStringLiteral("Uncertainty (+/-) ="));
}

TEST(AdfUncertainty, OnlyAMaximumCountsHalf) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const AdfUncertaintyTable t = Table({{1, "30"}, {3, "50"}, {6, "33"}}, s);
    // High result less nominal: 1089/3220 - 900/3220, about .0587.
    const double high = 33.0 * 33 / (2 * 50 * 32.2) - t.nominal;
    // The untyped minimum adds nothing, yet the sum is still divided by two: .0587 squared,
    // halved, is about .00172, whose root is about .0415.
    EXPECT_NEAR(t.meanSquares[0], high * high / 2, 1e-12);
    EXPECT_NEAR(t.uncertainty, std::sqrt(high * high / 2), 1e-12);
    EXPECT_EQ(t.TDA[2][1], QStringLiteral("33"));
    EXPECT_EQ(t.TDA[6][1], QStringLiteral("30"));
}

TEST(AdfUncertainty, SpeedNominalsHiddenWithDistanceAndTimeAndZeroTimeSwitchesFormula) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    // Index 11 is the minimum time. Its typed 0 must count as a value, unlike an empty cell.
    const AdfUncertaintyTable t = Table({{1, "30"}, {3, "60"}, {4, "3"}, {11, "0"}}, s);
    EXPECT_TRUE(t.TDA[6][1].isEmpty());
    EXPECT_EQ(t.TDA[6][9], QStringLiteral("3"));
    // Low time 0: the speed-squared formula.
    EXPECT_NEAR(t.results[8], 900.0 / (2 * 60 * 32.2), 1e-12);
}

TEST(AdfUncertainty, RateMode) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    // Both options are switched, so that factor and rate are not selected together.
    s.CfgOpt[opt::AccelFactor] = 0;
    s.CfgOpt[opt::AccelRate] = 1;
    const AdfUncertaintyTable t = Table({{1, "30"}, {3, "50"}}, s);
    EXPECT_EQ(t.TDA[3][0], QStringLiteral("Rate"));
    EXPECT_EQ(t.TDA[0][3], QStringLiteral("Rate"));
    // The rate is 30 squared over twice 50, so 900/100 = 9, with no gravity term.
    EXPECT_EQ(t.TDA[0][4], QStringLiteral(" 9  f/s/s"));
}

}  // namespace
}  // namespace molvane::adf
