// The bar graph that compares formulae: every bar against the largest value, and a
// value that cannot be drawn leaves its bar empty.

#include "forms/compare_bars.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <cmath>
#include <limits>

#include "support/molvane_test.h"

namespace molvane {
namespace {

TEST(CompareBarsTest, PartsStandAgainstTheLargestValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<std::optional<double>> values;
        std::vector<float> parts;
    } rows[] = {
        {{50.0, 100.0, 25.0}, {0.5f, 1.0f, 0.25f}},
        // Missing, negative and not-a-number values draw nothing; the rest still scale.
        {{std::nullopt, -10.0, nan, 40.0, 0.0}, {0, 0, 0, 1.0f, 0}},
        // Nothing above 0: every bar empty.
        {{-1.0, 0.0, std::nullopt}, {0, 0, 0}},
        {{}, {}},
    };
    for (const auto& r : rows) EXPECT_EQ(CompareBarParts(r.values), r.parts);
}

TEST(CompareBarsTest, AGivenScaleStandsForTheRowsOnOtherPages) {
    // The second page of a comparison whose largest value (80) is on the first.
    EXPECT_EQ(CompareBarParts({20.0, 40.0}, 80.0), (std::vector<float>{0.25f, 0.5f}));
    // A value above the scale fills its bar and no more; no usable scale draws nothing.
    EXPECT_EQ(CompareBarParts({100.0}, 80.0), (std::vector<float>{1.0f}));
    EXPECT_EQ(CompareBarParts({20.0}, 0.0), (std::vector<float>{0.0f}));
}

TEST(CompareBarsTest, RowsCarryTheirTextsAndBarsFollowTheValues) {
    CompareBars graph({QStringLiteral("A"), QStringLiteral("B")}, CompareBars::Layout::BarsOnly);
    EXPECT_EQ(graph.rows(), 2);
    EXPECT_EQ(graph.caption(2)->text(), "B");
    EXPECT_EQ(graph.symbols(1), nullptr);
    EXPECT_EQ(graph.bar(3), nullptr);
    graph.setValues({10.0, 40.0});
    EXPECT_EQ(graph.part(1), 0.25f);
    EXPECT_EQ(graph.bar(2)->value(), graph.bar(2)->maximum());
    // Fewer values than rows: the others are emptied, never left as they were.
    graph.setValues({10.0});
    EXPECT_EQ(graph.part(2), 0.0f);
    EXPECT_EQ(graph.bar(2)->value(), 0);

    CompareBars page({QStringLiteral("A")}, CompareBars::Layout::WithFormulae);
    for (QLabel* l : {page.symbols(1), page.numbers(1), page.primary(1), page.secondary(1)}) EXPECT_NE(l, nullptr);
}

}  // namespace
}  // namespace molvane
