#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "core/shown_formats.h"
#include "core/typed_number.h"

using molvane::FullNumberText;
using molvane::NumberText;
using molvane::OrdinaryNumberText;
using molvane::Val;

TEST(NumberText, ClassicForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, " .5"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {12.3456, " 12.3456"},
        {100, " 100"},
        {-0.25, "-.25"},
        {1e15, " 1E+15"},
        {1.5e20, " 1.5E+20"},
        {1e-5, " 1E-05"},
        {0.0001, " .0001"},
        {-99.9999, "-99.9999"},
        {2000, " 2000"},
        {0.1 + 0.2, " .3"},
        {123456789012345.0, " 123456789012345"},
        {999999999999999.9, " 1E+15"},
        {1.0 / 3.0, " .333333333333333"},
        {-1234.5e-8, "-1.2345E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value).toStdString(), c.text) << c.value;
}

// The form a value is copied into an input or a cell in: the classic digits with a zero
// before the point and no sign place; a small number keeps its exponent form.
TEST(NumberText, OrdinaryFormHasAZeroBeforeThePoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.5"},    {-0.25, "-0.25"},    {0, "0"},          {12, "12"}, {-3.5, "-3.5"},
                 {1e-5, "1E-05"}, {1.5e20, "1.5E+20"}, {0.0001, "0.0001"}};
    for (const auto& c : cases) EXPECT_EQ(OrdinaryNumberText(c.value).toStdString(), c.text) << c.value;
}

TEST(Val, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
        bool found;
    } cases[] = {
        {"12.5", 12.5, true},   {"  -3", -3, true},   {"1.25abc", 1.25, true}, {".5", 0.5, true},
        {"abc", 0, false},      {"", 0, false},       {"-", 0, false},         {"1 2 3", 123, true},
        {"1e3", 1000, true},    {"1D2", 100, true},   {"2e", 2, true},         {"2e+", 2, true},
        {"-.75x", -0.75, true}, {"1.2.3", 1.2, true}, {"&HFF", 255, true},     {"&HFFFF", -1, true},
        {"&O17", 15, true},     {"+4", 4, true},      {"-0", 0, true},         {" -99.9999 ", -99.9999, true},
    };
    for (const auto& c : cases) {
        bool found = !c.found;
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text), &found), c.value) << c.text;
        EXPECT_EQ(found, c.found) << c.text;
    }
    EXPECT_FALSE(std::signbit(Val(u"-0")));
}

// What is typed is a number only as a whole: the leading number Val reads from a file
// is not what a user meant by "12,5" or "80,000". A blank between digits ("1 2", "80
// 000") is no number either: it reads neither as 12 nor as 1, and a blank is no
// thousands separator here.
TEST(ReadTypedNumber, TheWholeTextIsTheNumber) {
    using Kind = molvane::TypedNumber::Kind;
    const struct {
        const char* text;
        Kind kind;
        double value;
        const char* reasonHas;  // a word the reason gives
    } cases[] = {
        {"12.5", Kind::Number, 12.5, ""},
        {" 12 ", Kind::Number, 12, ""},
        {"-3", Kind::Number, -3, ""},
        {"+4", Kind::Number, 4, ""},
        {".5", Kind::Number, 0.5, ""},
        {"1e5", Kind::Number, 1e5, ""},
        {"1D2", Kind::Number, 100, ""},
        {"&H1F", Kind::Number, 31, ""},
        // An exponent still to be typed reads as the number before it.
        {"1e", Kind::Number, 1, ""},
        {"1e-", Kind::Number, 1, ""},
        {"1.", Kind::Number, 1, ""},
        {"", Kind::Empty, 0, ""},
        {"   ", Kind::Empty, 0, ""},
        {"-", Kind::Started, 0, ""},
        {".", Kind::Started, 0, ""},
        {"-.", Kind::Started, 0, ""},
        {"12,5", Kind::NotNumber, 0, "comma"},
        {"1,000", Kind::NotNumber, 0, "comma"},
        {"80,000", Kind::NotNumber, 0, "comma"},
        {",5", Kind::NotNumber, 0, "comma"},
        {"1 2", Kind::NotNumber, 0, "blank"},
        {"80 000", Kind::NotNumber, 0, "blank"},
        {"- 5", Kind::NotNumber, 0, "blank"},
        {"abc", Kind::NotNumber, 0, "Not a number"},
        {"45 mph", Kind::NotNumber, 0, "Not a number"},
        {"12,5 mph", Kind::NotNumber, 0, "Not a number"},
        {"5ft", Kind::NotNumber, 0, "Not a number"},
        {"1.2.3", Kind::NotNumber, 0, "Not a number"},
        {"--5", Kind::NotNumber, 0, "Not a number"},
        {"1e5e", Kind::NotNumber, 0, "Not a number"},
        {"&H", Kind::NotNumber, 0, "Not a number"},
        {"&HFFFFFFFFF", Kind::NotNumber, 0, "Not a number"},
    };
    for (const auto& c : cases) {
        const molvane::TypedNumber r = molvane::ReadTypedNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(r.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
        if (c.kind == Kind::NotNumber) {
            // The reason names a comma or a blank only where the text is a number without it.
            const QString reason = QStringLiteral("Not a number") +
                                   (std::string(c.reasonHas) == "comma"   ? " (type it without a comma: 12.5 or 1000)"
                                    : std::string(c.reasonHas) == "blank" ? " (type it without a blank: 1000)"
                                                                          : "");
            EXPECT_EQ(r.reason, reason) << c.text;
        } else {
            EXPECT_TRUE(r.reason.isEmpty()) << c.text;
        }
    }
    // Val reads the leading number of a file's text: a comma ends it, a blank between
    // digits is passed over.
    EXPECT_EQ(Val(u"12,5"), 12);
    EXPECT_EQ(Val(u"80,000"), 80);
    EXPECT_EQ(Val(u"1 2"), 12);
}

// An exponent without its digits is a number still being typed, which a complete value
// must not be; a whole number never is, nor "&H1E", whose E is a digit.
TEST(ReadTypedNumber, AnExponentWithoutItsDigitsIsUnfinished) {
    for (const char* text : {"1e", "12E", "1e-", "2D+", " 3e "})
        EXPECT_TRUE(molvane::ReadTypedNumber(QString::fromLatin1(text)).exponentUnfinished) << text;
    for (const char* text : {"12", "1e5", "1e-5", "1.", "&H1E", "-", "", "abc", "12,5"})
        EXPECT_FALSE(molvane::ReadTypedNumber(QString::fromLatin1(text)).exponentUnfinished) << text;
    // Once its value is complete such a text is no number; every other reads as typed.
    for (const char* text : {"1e", "12E", "1e-", "2D+", " 3e "}) {
        const molvane::TypedNumber r = molvane::ReadCompleteNumber(QString::fromLatin1(text));
        EXPECT_EQ(r.kind, molvane::TypedNumber::Kind::NotNumber) << text;
        EXPECT_EQ(r.value, 0) << text;
        EXPECT_EQ(r.reason, "Not a number") << text;
    }
    for (const char* text : {"12", "1e5", "&H1E", "-", "", "abc", "12,5"}) {
        const molvane::TypedNumber typed = molvane::ReadTypedNumber(QString::fromLatin1(text));
        const molvane::TypedNumber complete = molvane::ReadCompleteNumber(QString::fromLatin1(text));
        EXPECT_EQ(complete.kind, typed.kind) << text;
        EXPECT_EQ(complete.value, typed.value) << text;
        EXPECT_EQ(complete.reason, typed.reason) << text;
    }
}

// Every number text the program writes reads back typed as it reads from a file.
TEST(ReadTypedNumber, ReadsEveryWrittenNumberAsValDoes) {
    for (double v : {0.0, 0.5, -0.25, 12.3456, 1e15, 1.5e20, 1e-5, -1234.5e-8, 1.0 / 3.0, 1e308, -1e308}) {
        for (const QString& text : {NumberText(v), FullNumberText(v)}) {
            const molvane::TypedNumber r = molvane::ReadTypedNumber(text);
            EXPECT_TRUE(r.isNumber()) << text.toStdString();
            EXPECT_EQ(r.value, Val(text)) << text.toStdString();
        }
    }
    const molvane::TypedNumber huge = molvane::ReadTypedNumber(u"1e999");
    EXPECT_TRUE(huge.isNumber());
    EXPECT_TRUE(std::isinf(huge.value));
}

TEST(NumberText, RoundTripsThroughVal) {
    for (double v : {0.7, -12.345678901234, 1e-7, 3.0e17, 44.0, -99.9999, 0.0113})
        EXPECT_DOUBLE_EQ(Val(NumberText(v)), std::stod(NumberText(v).toStdString())) << v;
}

TEST(NumberText, FullNumberTextReadsBackAsTheSameNumber) {
    // The classic form stays the shortest one where 15 digits already give the value.
    const struct {
        double value;
        const char* text;
    } shortest[] = {{0.5, " .5"}, {-12.25, "-12.25"}, {3000, " 3000"}, {0, " 0"}, {1e-7, " 1E-07"}};
    for (const auto& c : shortest) EXPECT_EQ(FullNumberText(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(FullNumberText(60.0 * 15 / 22).toStdString(), " 40.90909090909091");
    for (double v :
         {60.0 * 15 / 22, 1.0 / 3, 25 * 22.0 / 15, -0.1 - 0.2, 2.0 / 3 * 1e20, 5e-310, 1.7976931348623157e308})
        EXPECT_EQ(Val(FullNumberText(v)), v) << NumberText(v).toStdString();
}

TEST(NumberText, IgnoresTheRegionalDecimalComma) {
    // The GUI library sets the C locale from the user's regional settings; number
    // texts in files and labels must keep the point regardless.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        // No comma locale installed here: the point is the only separator anyway.
        std::setlocale(LC_NUMERIC, saved.c_str());
        EXPECT_EQ(NumberText(0.5).toStdString(), " .5");
        return;
    }
    EXPECT_EQ(NumberText(12.3456).toStdString(), " 12.3456");
    EXPECT_EQ(NumberText(1.5e20).toStdString(), " 1.5E+20");
    EXPECT_DOUBLE_EQ(Val(u".5"), 0.5);
    EXPECT_DOUBLE_EQ(Val(u"-12.25"), -12.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Val, OutOfRangeNumbers) {
    EXPECT_TRUE(std::isinf(Val(u"1e999")));
    EXPECT_LT(Val(u"-1e999"), 0);
    EXPECT_EQ(Val(u"1e-999"), 0);
}

// A shown text writes its numbers plainly up to 15 integer digits: a larger one (in
// exponent form, or as the fixed-decimal form writes 1e300) or one that is not finite
// is no result a user can read; a small number in exponent form is as written. Digits
// inside a word are no number.
TEST(IsPlainNumberText, NumbersAsResultsShowThem) {
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {" 4000000000000  ft*lbf", true},
        {" 123456789012345  ft", true},
        {" 1234567890123456  ft", false},
        {"-1234567890123456.0000", false},
        {" 1E+15  ft", false},
        {" 1.5e+20", false},
        {"2.5D+3", false},
        {" 1E-05", true},
        {"3.5E-12 ft", true},
        {"0001234", true},
        {"1,234,567", true},
        {" .5  seconds", true},
        {"V1 = 12 f/s; F10: 3", true},
        {"E1 and e2", true},
        {" Inf", false},
        {"-inf", false},
        {" NaN  M/H", false},
        {"Infinite", true},
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(molvane::IsPlainNumberText(QString::fromLatin1(c.text)), c.plain) << c.text;
}

// A value on its own is a result to show while its number text is plain: no fixed size
// cuts a large one (a variance of 4e12, 15 integer digits); beyond them, or not finite,
// it grew from an overflow. A small value is as written.
TEST(ShowsPlainly, AValueUpToFifteenIntegerDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        bool plain;
    } cases[] = {{4e12, true},  {999999999999999.0, true}, {-1e14, true}, {1e-20, true}, {0, true},
                 {1e15, false}, {-2.5e20, false},          {inf, false},  {-inf, false}, {std::nan(""), false}};
    for (const auto& c : cases) EXPECT_EQ(molvane::ShowsPlainly(c.value), c.plain) << c.value;
}
