#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/settings.h"
#include "support/settings_presets.h"

using namespace molvane;

namespace {
Settings AtPlaces(int n) { return test::AtPlaces(test::FpsWithMphSecondary(), n); }
}  // namespace

TEST(FormatDecimals, CutsAndWritesBackAtFourPlaces) {
    const struct {
        double in, back;
        const char* text;
    } cases[] = {
        {0.5, 0.5, ".5000"},
        {-0.5, -0.5, "-.5000"},
        {0, 0, ".0000"},
        {-0.0, 0, ".0000"},
        {12.34567, 12.3456, "12.3456"},
        {-12.34567, -12.3456, "-12.3456"},
        {100, 100, "100.0000"},
        {0.99999, 0.9999, ".9999"},
        {0.00004, 0, ".0000"},
        {-0.00004, 0, ".0000"},
        {123456.78912, 123456.7891, "123456.7891"},
        {0.0113, 0.0113, ".0113"},
        {-0.99999, -0.9999, "-.9999"},
        {1e20, 1e20, "100000000000000000000.0000"},
        {-3.3e22, -3.3e22, "-33000000000000000000000.0000"},
        {1e15, 1e15, "1000000000000000.0000"},
    };
    for (const auto& c : cases) {
        Settings s = AtPlaces(4);
        double v = c.in;
        EXPECT_EQ(FormatDecimals(v, s).toStdString(), c.text) << c.in;
        EXPECT_EQ(v, c.back) << c.in;
        EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero kept for " << c.in;
    }
}

TEST(FormatDecimals, OtherPrecisionsTruncateNotRound) {
    const struct {
        int places;
        double in;
        const char* text;
        double back;
    } cases[] = {
        {1, 12.34567, "12.3", 12.3}, {2, 12.34567, "12.34", 12.34}, {3, 12.34567, "12.345", 12.345},
        {1, 0.5, ".5", 0.5},         {2, 0.5, ".50", 0.5},          {3, 0.5, ".500", 0.5},
        {2, 1.13, "1.13", 1.13},     {2, 2.675, "2.67", 2.67},      {2, -2.675, "-2.67", -2.67},
        {2, 0.29, ".29", 0.29},      {2, -1.13, "-1.13", -1.13},    {2, 3.14159, "3.14", 3.14},
    };
    for (const auto& c : cases) {
        Settings s = AtPlaces(c.places);
        double v = c.in;
        EXPECT_EQ(FormatDecimals(v, s).toStdString(), c.text) << c.in << " at " << c.places;
        EXPECT_EQ(v, c.back) << c.in << " at " << c.places;
        // The cut without its text is the same cut.
        EXPECT_EQ(CutDecimals(c.in, NumberFormat{c.places}), c.back) << c.in << " at " << c.places;
    }
}

// A value that is a whole number, or a number of the shown decimals, to twelve
// significant digits is that number before it is cut, so no unit conversion's noise
// shows as a last digit one below ("99.9999" for a typed 100 K/H). A value whose own
// digits lie below a shown decimal keeps them, and so does one too large for twelve
// digits to reach its decimals.
TEST(FormatDecimals, AConversionsNoiseNeverShowsInTheLastDigit) {
    const double kmh = 30.48 / 100000 * 3600;  // ft/s to K/H
    const double mph = 3600.0 / 5280;          // ft/s to M/H
    const struct {
        double in;
        int places;
        const char* text;
    } cases[] = {
        {100 / kmh * kmh, 4, "100.0000"},
        {33.3 / kmh * kmh, 4, "33.3000"},
        {55 / mph * mph, 4, "55.0000"},
        {62.1371 / mph * mph, 4, "62.1371"},
        {100 / kmh * mph, 4, "62.1371"},
        {54.99999999999, 4, "55.0000"},
        {-14.99999999999, 4, "-15.0000"},
        {1234567.999999999, 4, "1234568.0000"},
        {54.99999999999999, 10, "55.0000000000"},
        {99.99999999999997, 8, "100.00000000"},
        {12345677.99999999, 4, "12345678.0000"},
        {0.299999999999996, 2, ".30"},
        {59.99999999999999, 4, "60.0000"},
        // Digits that are the value's own stay cut: a speed worked out again from an
        // engine speed cut to its decimals is a hair below the speed it was cut from.
        {59.99999853481271, 4, "59.9999"},
        {54.99995, 4, "54.9999"},
        {287.9999997, 4, "287.9999"},
        {0.99999, 4, ".9999"},
        {2933333333333.33, 2, "2933333333333.33"},
    };
    for (const auto& c : cases) {
        double v = c.in;
        EXPECT_EQ(FormatDecimalsAt(v, c.places).toStdString(), c.text) << c.in << " at " << c.places;
    }
}

// The settings are only read, whether or not the caller may change them: a precision
// below 1 shows four decimals and the user's settings stay as they were.
TEST(FormatDecimals, APrecisionBelowOneShowsFourDecimalsAndLeavesTheSettingsAlone) {
    const struct {
        int places, inForce;
        double in;
        const char* text;
    } cases[] = {{3, 0, 12.34567, "12.345"}, {0, 0, 12.34567, "12.3456"}, {-1, -2, 1, "1.0000"}};
    for (const auto& c : cases) {
        Settings s = AtPlaces(c.places);
        s.CfgOpt[0] = std::int16_t(c.inForce);
        const Settings before = s;
        double v = c.in;
        EXPECT_EQ(FormatDecimals(v, s).toStdString(), c.text) << c.places;
        v = c.in;
        EXPECT_EQ(FormatDecimals(v, std::as_const(s)).toStdString(), c.text) << c.places;
        EXPECT_EQ(s.DecimalPlaces, before.DecimalPlaces) << c.places;
        EXPECT_EQ(s.CfgOpt, before.CfgOpt) << c.places;
    }
}

TEST(FormatDecimals, ThePrecisionIsAValueTheStoredRegisterDoesNotChange) {
    Settings s = AtPlaces(2);
    s.CfgOpt[0] = 4;  // the register no routine reads any more
    const Settings& fixed = s;
    double v = 1.23456;
    EXPECT_EQ(FormatDecimals(v, fixed), QStringLiteral("1.23"));
    v = 1.23456;
    EXPECT_EQ(FormatDecimals(v, NumberFormat{3}), QStringLiteral("1.234"));
    EXPECT_EQ(TrimmedNumberText(-0.456789, fixed), QStringLiteral("-.45"));
    EXPECT_EQ(TrimmedNumberText(30, NumberFormat{4}), QStringLiteral("30"));
    s.DecimalPlaces = 0;
    EXPECT_EQ(NumberFormat::From(fixed).places, 4);
}

TEST(FormatDecimals, ValuesOutsideTheRangeAreKept) {
    Settings s = AtPlaces(4);
    double nan = std::nan("");
    FormatDecimals(nan, s);
    EXPECT_TRUE(std::isnan(nan));

    double inf = INFINITY;
    EXPECT_EQ(FormatDecimals(inf, s), QStringLiteral("Inf"));
    EXPECT_TRUE(std::isinf(inf));

    // The scaled product overflows: the value stays and shows with 4 decimals.
    double huge = 1e305;
    const QString text = FormatDecimals(huge, s);
    EXPECT_EQ(huge, 1e305);
    EXPECT_EQ(text, QStringLiteral("1") + QString(305, u'0') + QStringLiteral(".0000"));
}

// The drawings' five-decimal cut goes down: a negative sine moves away from zero, where
// a shown number's cut moves toward it.
TEST(FloorToFiveDecimals, GoesDownWithoutTheDisplayLift) {
    EXPECT_DOUBLE_EQ(FloorToFiveDecimals(0.70710678), 0.7071);
    EXPECT_DOUBLE_EQ(FloorToFiveDecimals(-0.70710678), -0.70711);
    EXPECT_DOUBLE_EQ(FloorToFiveDecimals(1), 1);
    EXPECT_DOUBLE_EQ(CutDecimals(-0.70710678, 5), -0.7071);
}

TEST(DisplayWithoutUnit, CutsTheCallersValue) {
    Settings s = AtPlaces(2);
    double v = 3.14159;
    Shown r = FmtSeconds(v, s);
    EXPECT_EQ(v, 3.14);
    EXPECT_EQ(r.text, QStringLiteral(" 3.14  seconds"));
    EXPECT_EQ(r.value, 3.14);
    EXPECT_EQ(r.display, 3.14159);

    v = 3.14159;
    r = FmtDegrees(v, s);
    EXPECT_EQ(r.text, QStringLiteral("3.14  degrees"));
    EXPECT_EQ(v, 3.14159);
    EXPECT_EQ(r.value, 3.14);

    s = AtPlaces(4);
    const struct {
        Shown (*fmt)(double&, const Settings&);
        double in;
        const char* text;
    } cases[] = {
        {FmtSeconds, 12.34567, " 12.3456  seconds"},
        {FmtSecondsShort, 12.34567, " 12.3456  s"},
        {FmtDegreesText, 12.34567, " 12.3456  degrees"},
        {FmtPlain, 12.34567, " 12.3456"},
        {FmtPlain, 2, " 2"},
        {FmtPlain, -0.00004, " 0"},
        {FmtPlain, 0.5, " .5"},
        {FmtSecondsShort, -0.25, "-.25  s"},
    };
    for (const auto& c : cases) {
        double x = c.in;
        EXPECT_EQ(c.fmt(x, s).text.toStdString(), c.text) << c.in;
    }
    EXPECT_EQ(FmtDegrees(12.34567, s).text, QStringLiteral("12.3456  degrees"));
    EXPECT_EQ(FmtDegrees(2, s).text, QStringLiteral("2.0000  degrees"));
    EXPECT_EQ(FmtDegrees(-0.00001, s).text, QStringLiteral(".0000  degrees"));
}

TEST(ShowValue, NumberTextOfTheCutValueBeforeTheLabel) {
    Settings s = AtPlaces(4);
    const Shown r = ShowValue(-0.00004, s, QStringLiteral("  f/s"));
    EXPECT_EQ(r.text, QStringLiteral(" 0  f/s"));
    EXPECT_EQ(r.display, -0.00004);
    EXPECT_EQ(r.value, 0);
    EXPECT_FALSE(std::signbit(r.value));
    EXPECT_EQ(ShowValue(1e-7, s, {}).text, QStringLiteral(" 0"));
    EXPECT_EQ(ShowValue(1234567.891234, s, {}).text, QStringLiteral(" 1234567.8912"));
}
