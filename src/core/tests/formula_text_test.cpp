/*
 * Checks how a double becomes the short text of a formula line and how such text is set into a
 * pattern with names in braces. Both steps report failure through an empty optional. A number that
 * cannot be written may therefore go into FillFormula unchecked, and the whole line then fails.
 */
#include "core/formula_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace molvane {
namespace {

TEST(FormulaText, NumbersAreCutAndShort) {
    struct Case {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {4.905, 2, "4.9"},
        {16.1, 2, "16.1"},
        {0.25, 4, ".25"},
        {-0.5, 4, "-.5"},
        {0, 4, "0"},
        {2.0, 4, "2"},
        {0.124224, 4, ".1242"},
        {1.95208, 4, "1.952"},
        {-0.00001, 4, "0"},
        {112.499999999, 4, "112.5"},
    };
    // Digits past the given places are cut, not rounded: 4.905 at 2 places becomes 4.90 and then
    // loses its trailing zero. 112.499999999 shows the exception, since it lies so near 112.5 that
    // it must not come out as 112.4999.
    for (const Case& c : cases) {
        const auto t = FormulaNumber(c.value, NumberFormat{c.places});
        ASSERT_TRUE(t.has_value()) << c.value;
        EXPECT_EQ(*t, QString::fromLatin1(c.text)) << c.value << " at " << c.places;
    }
    EXPECT_FALSE(FormulaNumber(std::numeric_limits<double>::infinity(), NumberFormat{4}));
    EXPECT_FALSE(FormulaNumber(std::nan(""), NumberFormat{4}));
}

TEST(FormulaText, InPlaceCutsTheStoredValueOnly) {
    double k = 0.123456;
    EXPECT_EQ(FormulaNumberInPlace(k, NumberFormat{4}).value(), QStringLiteral(".1234"));
    EXPECT_DOUBLE_EQ(k, 0.1234);
    double bad = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(FormulaNumberInPlace(bad, NumberFormat{4}));
    EXPECT_TRUE(std::isinf(bad));
}

TEST(FormulaText, TemplatesFillWholeOrNotAtAll) {
    const auto line = FillFormula(u"D = {Vi}*{T}+{k}*{g}", {{u"Vi", QStringLiteral("10")},
                                                            {u"T", QStringLiteral("5")},
                                                            {u"k", FormulaNumber(0.124224, NumberFormat{4})},
                                                            {u"g", QStringLiteral("32.2")}});
    EXPECT_EQ(line.value(), QStringLiteral("D = 10*5+.1242*32.2"));
    // A piece that could not be formed leaves the line unwritten.
    EXPECT_FALSE(FillFormula(u"V = {D}/{T}", {{u"D", QStringLiteral("100")}, {u"T", std::nullopt}}));
    // A piece the pattern names but nobody gave, and a brace left open.
    EXPECT_FALSE(FillFormula(u"{missing}", {}));
    EXPECT_FALSE(FillFormula(u"T = {T", {{u"T", QStringLiteral("1")}}));
    // A doubled opening brace gives one literal brace, and a closing brace outside a name is plain
    // text, so only the second {x} is filled.
    EXPECT_EQ(FillFormula(u"{{x} = {x}", {{u"x", QStringLiteral("2")}}).value(), QStringLiteral("{x} = 2"));
    EXPECT_EQ(FillFormula(u"Basic Formula", {}).value(), QStringLiteral("Basic Formula"));
}

}  // namespace
}  // namespace molvane
