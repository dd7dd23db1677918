/*
 * Pins down the text of fixed-width cards, from single numbers to whole lines. Numbers become
 * fields of 8 columns, either from typed text or from a double, and CardLine sets the fields
 * before the numbers that end the line. CardColumns and CardFieldSlice go the other way and cut
 * columns out of a line. Digits that do not fit are cut, not rounded, so the expected texts are
 * exact to the last blank.
 */
#include "core/card_deck.h"

#include <gtest/gtest.h>

#include <limits>

namespace molvane {
namespace {

TEST(CardDeckTest, FitRule) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"0", "0.0     "},        {"", "0.0     "},          {"12", "12.0    "},  {"1234567", "1234567."},
        {"12345678", "12345678"}, {"123456789", "12345678"}, {".5", ".5      "},  {"-.5", "-.5     "},
        {"  7.25", "7.25    "},   {"-1", "-1.0    "},        {"abc", "0.0     "}, {"0.04606", "0.04606 "},
    };
    // A whole number gains .0 before the cut to 8 columns, so 1234567 keeps only the point; text
    // that is no number gives 0.0.
    for (const auto& c : cases)
        EXPECT_EQ(FitCardField(QString::fromLatin1(c.text)), QString::fromLatin1(c.field)) << c.text;
}

TEST(CardDeckTest, ExponentRule) {
    const struct {
        double value;
        const char* field;
    } cases[] = {
        {0.04606, "0.04606 "},
        {0.01, "0.01    "},
        {0.001, "1.0000-3"},
        {0.0017547, "1.7547-3"},
        {0.000016711, "1.6711-5"},
        {1234567, "1.2345+6"},
        {123456, "123456.0"},
        {-0.0005, "-0.0005 "},
        {0, "0.0     "},
        {12345678.9, "1.2345+7"},
        {-1234567.5, "-.1234+7"},
        {5, "5.0     "},
        // Two- and three-digit powers shorten the mantissa to stay in 8 columns.
        {1.5e-10, "1.500-10"},
        {2.5e12, "2.500+12"},
        {1e-300, "1.00-300"},
    };
    // The exponent stands without an E, and its width is taken from the mantissa: 1234567 is
    // 1.234567+6, cut to 1.2345+6.
    for (const auto& c : cases) EXPECT_EQ(FormatCardNumber(c.value), QString::fromLatin1(c.field)) << c.value;
    EXPECT_EQ(FormatCardNumber(std::numeric_limits<double>::quiet_NaN()), "0.0     ");
}

TEST(CardDeckTest, FieldOfAValueCutToItsPlaces) {
    EXPECT_EQ(FormatCardField(0.1), ".1      ");
    EXPECT_EQ(FormatCardField(-12.345), "-12.34  ");
    // The second argument is the number of decimal places; without it two are kept, so -0.004 is
    // cut to zero and loses its sign.
    EXPECT_EQ(FormatCardField(19679.54, 1), "19679.5 ");
    EXPECT_EQ(FormatCardField(-0.004), "0.0     ");
}

TEST(CardDeckTest, PlainNumberTextHasNoExponent) {
    EXPECT_EQ(PlainNumberText(0.5), ".5");
    EXPECT_EQ(PlainNumberText(0.5, true), "0.5");
    EXPECT_EQ(PlainNumberText(-0.000016711, true), "-0.000016711");
    EXPECT_EQ(PlainNumberText(1e16), "10000000000000000");
    EXPECT_EQ(PlainNumberText(3000), "3000");
    EXPECT_EQ(PlainNumberText(-12.25), "-12.25");
    EXPECT_EQ(PlainNumberText(0), "0");
    EXPECT_EQ(PlainNumberText(std::numeric_limits<double>::infinity()), "0");
}

TEST(CardDeckTest, CardLineEndsInItsNumbers) {
    const QString row = CardLine(QStringLiteral(".5      0.0     0.0     0.0     0.0     "), 10, 1);
    ASSERT_EQ(row.size(), CardLineWidth);
    // The third argument takes the one column before the four of the line number; left out, as in
    // the next check, it stays blank.
    EXPECT_EQ(row.mid(75, 5), "1  10");
    EXPECT_EQ(CardLine(QString(), 9999).right(8), "    9999");
    EXPECT_EQ(CardLine(QString(), 1, 1).right(5), "1   1");
    // Fields beyond column 72 are cut, never pushed into the numbers.
    EXPECT_EQ(CardLine(QString(90, QLatin1Char('x')), 12).size(), CardLineWidth);
}

TEST(CardDeckTest, ColumnsOfAShortLine) {
    EXPECT_EQ(CardColumns(u"12345", 2, 3), u"23");
    EXPECT_EQ(CardColumns(u"12345", 4, 9), u"45");
    EXPECT_TRUE(CardColumns(u"12345", 7, 9).isEmpty());
    // Fields count from 0 while CardColumns counts from 1, so index 2 is the third field, here
    // only two characters long.
    EXPECT_EQ(CardFieldSlice(u"aaaaaaaabbbbbbbbcc", 2), u"cc");
}

}  // namespace
}  // namespace molvane
