// The factor computation on the typed case, its formula texts, the sled factor and the
// case-file layout.

#include "timedistance/adf/adf_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"
#include "timedistance/adf/adf_file.h"

namespace molvane::adf {
namespace {

// Inputs as typed in f/s and ft; "" leaves an input blank.
FactorCase Typed(const QString& vi, const QString& vf, const QString& d, const QString& t) {
    // Only empty text becomes a blank Quantity. "0" and "-60" become given values, which the
    // over-determined test needs in order to show how such a distance or time is treated.
    const auto q = [](const QString& text) { return text.isEmpty() ? Quantity() : Quantity(text.toDouble()); };
    FactorCase c;
    c.speedInitial = q(vi);
    c.speedFinal = q(vf);
    c.distance = q(d);
    c.time = q(t);
    return c;
}

// A result field as its output shows it ("" while blank).
QString Shown(const Quantity& q, auto format, const Settings& s) { return q.given() ? format(q.or0(), s) : ""; }

// The number in each out field is the index of the window's Dataout label, so out8 is the primary
// final speed and out10 the primary speed of the other sense of motion. An empty expected text
// means that the result field must be blank, not zero.
struct Case {
    const char *vi, *vf, *d, *t;
    // From the typed inputs: 1 uses speeds and distance, 2 speeds and time, 3 initial speed,
    // distance and time, 4 final speed, distance and time, 5 distance and time alone. 0 means that
    // no formula applies.
    int formula;
    const char* factor;    // the factor output
    const char* out4;      // time
    const char* out5;      // distance
    const char* out8;      // final speed or vF-Acc, primary
    const char* out10;     // Dec speed, primary
    const char* out12;     // alternative distance
    const char* formula3;  // LabelF(3); "" when not checked
};

TEST(AdfComputeFactor, WorkedExamples) {
    // Expected texts are cut to two places. In the first row 900 / 3220 = .2795 reads .27. In the
    // third the rate is 2 * (30*3 - 60) / 3^2 = 6.67 f/s/s, a change of 20 f/s in 3 seconds, so
    // the final speed is 50 speeding up or 10 slowing down, and speeding up covers 120 ft.
    const Case cases[] = {
        {"30", "", "50", "", 1, " .27", " 3.33  seconds", " 50  ft", "", "", "", ".27 = Abs((900-0)/(2*50*32.2))"},
        {"30", "10", "", "2", 2, " .31", " 2  seconds", " 40  ft", " 10  f/s", "", "", ".31 = Abs((30-10)/(32.2*2))"},
        {"30", "", "60", "3", 3, " .2", " 3  seconds", " 60  ft", " 50  f/s", " 10  f/s", " 120  ft",
         ".2 = Abs(30 / (3 * 16.1) - 60 / (9 * 16.1))"},
        {"30", "", "30", "3", 3, " .41", " 3  seconds", " 30  ft", " 70  f/s", "-10  f/s", " 150  ft", ""},
        {"", "10", "60", "3", 4, " .2", " 3  seconds", " 60  ft", " 10  f/s", " 30  f/s", " 30  ft", ""},
        {"", "", "60", "3", 5, " .41", " 3  seconds", " 60  ft", "", "", "", ".41 = Abs(2*60/(9*32.2))"},
        {"30", "10", "", "", 0, "", "", "", " 10  f/s", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.vi, c.vf, c.d, c.t).toStdString());
        Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
        const FactorResult r = SolveFactor(Typed(c.vi, c.vf, c.d, c.t), s);
        // This holds for the last row too: two speeds alone count as solved, with formula 0 and a
        // blank factor, and the typed final speed is still shown.
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.formula, c.formula);
        EXPECT_EQ(Shown(r.factor, FactorWithSignText, s), QString::fromLatin1(c.factor));
        EXPECT_EQ(Shown(r.time, shows::Seconds, s), QString::fromLatin1(c.out4));
        EXPECT_EQ(Shown(r.distance, shows::Length, s), QString::fromLatin1(c.out5));
        EXPECT_EQ(Shown(r.speedFinal, shows::SpeedPrimary, s), QString::fromLatin1(c.out8));
        EXPECT_EQ(Shown(r.otherSenseSpeed, shows::SpeedPrimary, s), QString::fromLatin1(c.out10));
        EXPECT_EQ(Shown(r.otherSenseDistance, shows::Length, s), QString::fromLatin1(c.out12));
        if (*c.formula3) {
            ASSERT_TRUE(r.formulaLines.has_value());
            EXPECT_EQ((*r.formulaLines)[2], QString::fromLatin1(c.formula3));
        }
        // Formula lines exist exactly when a formula was chosen, so code that reads them must
        // check the optional first.
        EXPECT_EQ(r.formulaLines.has_value(), c.formula != 0);
    }
}

TEST(AdfComputeFactor, FormulaThreeInFull) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const FactorResult r = SolveFactor(Typed("30", "", "60", "3"), s);
    EXPECT_EQ((*r.formulaLines)[0], QStringLiteral("F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))"));
    EXPECT_EQ((*r.formulaLines)[1], QStringLiteral("F = Abs(30 / (3 * 32.2 / 2) - 60 / (3^2 * 32.2 / 2))"));
    EXPECT_EQ(r.counterpart, Counterpart::FinalSpeeds);
    EXPECT_EQ(Shown(r.speedFinal, shows::SpeedSecondary, s), QStringLiteral(" 34.09  M/H"));
    EXPECT_EQ(Shown(r.otherSenseSpeed, shows::SpeedSecondary, s), QStringLiteral(" 6.81  M/H"));
    // The rate comes from the uncut factor: .20703 * 32.2 = 6.66, whereas the shown .2 would give
    // 6.44.
    EXPECT_EQ(Shown(r.factor, shows::AccelPrimary, s), QStringLiteral(" 6.66  f/s/s"));
    EXPECT_EQ(Shown(r.factor, shows::AccelSecondary, s), QStringLiteral(" 4.54  M/H/s"));
    EXPECT_EQ(TransferCaption(r, s), QStringLiteral("Transfer Factor (.2) and Exit"));
    EXPECT_FALSE(r.otherNegative);
}

TEST(AdfComputeFactor, FormulaOneEchoesAndRates) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const FactorResult r = SolveFactor(Typed("30", "", "50", ""), s);
    // A blank final speed enters the formula and its text as 0, while the result field itself
    // stays blank, as checked further down.
    EXPECT_EQ((*r.formulaLines)[1], QStringLiteral("F = Abs((30^2-0^2)/(2*50*32.2))"));
    EXPECT_EQ(Shown(r.factor, shows::AccelPrimary, s), QStringLiteral(" 9  f/s/s"));
    EXPECT_EQ(Shown(r.factor, shows::AccelSecondary, s), QStringLiteral(" 6.13  M/H/s"));
    EXPECT_EQ(Shown(r.speedInitial, shows::SpeedPrimary, s), QStringLiteral(" 30  f/s"));
    EXPECT_EQ(Shown(r.speedInitial, shows::SpeedSecondary, s), QStringLiteral(" 20.45  M/H"));
    EXPECT_TRUE(r.speedFinal.blank());
    EXPECT_EQ(TransferCaption(r, s), QStringLiteral("Transfer Factor (.27) and Exit"));
}

TEST(AdfComputeFactor, ImpossibleSpeedsAreRed) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const FactorResult dec = SolveFactor(Typed("30", "", "30", "3"), s);
    // The rate of 13.33 f/s/s changes the speed by 40 f/s in 3 seconds: 30 - 40 = -10 is flagged,
    // 30 + 40 = 70 is not.
    EXPECT_TRUE(dec.otherNegative);
    EXPECT_FALSE(dec.finalNegative);
    const FactorResult acc = SolveFactor(Typed("", "10", "60", "3"), s);
    EXPECT_EQ(acc.counterpart, Counterpart::InitialSpeeds);
    EXPECT_EQ(Shown(acc.speedInitial, shows::SpeedPrimary, s), QStringLiteral("-10  f/s"));
    EXPECT_TRUE(acc.initialNegative);
    EXPECT_FALSE(acc.otherNegative);
}

TEST(AdfComputeFactor, OverDeterminedOrOverflowingGivesNoFactor) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const FactorResult r = SolveFactor(Typed("30", "10", "60", "3"), s);
    // Four given inputs report the same status name as too few would suggest, so overDetermined()
    // is what tells the two apart.
    EXPECT_EQ(r.status, SolveStatus::NotEnoughInputs);
    EXPECT_FALSE(r.formulaLines.has_value());
    EXPECT_FALSE(r.shownFactor().has_value());
    EXPECT_EQ(TransferCaption(r, s), QStringLiteral("Transfer Factor and Exit"));
    EXPECT_TRUE(r.overDetermined());
    // A distance or time of 0 or below is not given: beside both speeds it leaves a case
    // to compute.
    for (const FactorCase& c : {Typed("30", "10", "0", "2"), Typed("30", "10", "-60", "2")}) {
        const FactorResult notOver = SolveFactor(c, s);
        EXPECT_FALSE(notOver.overDetermined());
        EXPECT_EQ(notOver.formula, 2);
        EXPECT_EQ(Shown(notOver.factor, FactorWithSignText, s), QStringLiteral(" .31"));
    }
    // With the time not given, both speeds and the distance remain, which is formula 1: (900 -
    // 100) / (2 * 60 * 32.2).
    EXPECT_EQ(SolveFactor(Typed("30", "10", "60", "0"), s).formula, 1);
    // A speed whose square leaves the double range gives no factor, never "Inf".
    const FactorResult huge = SolveFactor(Typed("1e308", "", "50", ""), s);
    // Inputs were sufficient here but the arithmetic failed, hence NoSolution and not
    // NotEnoughInputs.
    EXPECT_EQ(huge.status, SolveStatus::NoSolution);
    EXPECT_FALSE(huge.shownFactor().has_value());
}

TEST(AdfComputeFactor, TruncatesTimeAndFactorNeverRounds) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    const FactorCase typed = Typed("", "", "60", "3.456");
    const FactorResult r = SolveFactor(typed, s);
    EXPECT_DOUBLE_EQ(r.time.or0(), 3.45);
    // The cut time of 3.45 goes into the factor, giving .3131. The typed 3.456 would give .3120,
    // which also shows as .31, so only the tight tolerance can tell them apart.
    EXPECT_NEAR(r.factor.or0(), 2 * 60 / (3.45 * 3.45 * 32.2), 1e-12);
    EXPECT_EQ(typed.time, Quantity(3.456));  // the case keeps what was typed

    // 0.80165 at 4 places: .8016. D 50, Vi chosen so that Vi^2 / (2*50*32.2) = .80165.
    Settings s4 = Settings::imperialDefaults();
    s4.DecimalPlaces = 4;
    FactorCase in = Typed("", "", "50", "");
    // The speed is set directly because it has more digits than a short typed text. It must reach
    // the formula uncut, or the factor would miss .80165 by more than the tolerance below.
    in.speedInitial = std::sqrt(0.80165 * 2 * 50 * 32.2);
    const FactorResult f = SolveFactor(in, s4);
    EXPECT_EQ(Shown(f.factor, FactorWithSignText, s4), QStringLiteral(" .8016"));
    // Despite its name, shownFactor() returns the full value and not the .8016 on display.
    EXPECT_NEAR(*f.shownFactor(), 0.80165, 1e-12);  // what a transfer hands back
}

TEST(AdfComputeFactor, EqualSpeedsLeaveTheTimeEmpty) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    // No change of speed gives a factor of 0, which is a given value and is shown. The time would
    // be a change of 0 over a rate of 0, so it is left blank.
    const FactorResult r = SolveFactor(Typed("30", "30", "50", ""), s);
    EXPECT_EQ(Shown(r.factor, FactorWithSignText, s), QStringLiteral(" 0"));
    EXPECT_TRUE(r.time.blank());
}

TEST(AdfComputeFactor, MetricLengthUsesTheMetricGFigure) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    FactorCase in = Typed("", "", "", "3");
    // The case holds its distance in feet whatever unit is displayed, so 20 m is entered as 20 /
    // 0.3048, about 65.6 ft, and the formula line must turn it back into 20.
    in.distance = 20 / 0.3048;
    const FactorResult r = SolveFactor(in, s);
    EXPECT_EQ((*r.formulaLines)[1], QStringLiteral("F = Abs(2*20/(3^2* 9.81))"));
}

TEST(AdfSledFactor, PullOverWeight) {
    Settings s = test::AtPlaces(test::FpsWithMphSecondary(), 2);
    FactorCase c;
    c.sledPull = 50.0;
    c.sledWeight = 200.0;
    const FactorResult sled = SolveSled(c, s);
    ASSERT_TRUE(sled.solved());
    // 50 / 200 = .25. This format puts no space before the number, unlike the time-distance
    // factor's.
    EXPECT_EQ(Shown(sled.sledFactor, shows::Number, s), QStringLiteral(".25"));
    EXPECT_EQ(TransferCaption(sled, s), QStringLiteral("Transfer Factor (.25) and Exit"));
    EXPECT_EQ(Shown(sled.sledFactor, shows::AccelPrimary, s), QStringLiteral(" 8.05  f/s/s"));
    EXPECT_EQ(Shown(sled.sledFactor, shows::AccelSecondary, s), QStringLiteral(" 5.48  M/H/s"));
    EXPECT_TRUE(sled.factor.blank());
    // A zero weight would divide by zero. A zero pull also gives no factor, although 0 / 200 has a
    // value, so the sled differs here from equal speeds, which do give a factor of 0.
    for (const auto& [pull, weight] : {std::pair{50.0, 0.0}, {0.0, 200.0}}) {
        c.sledPull = pull;
        c.sledWeight = weight;
        EXPECT_FALSE(SolveSled(c, s).shownFactor().has_value()) << pull << " " << weight;
    }
}

TEST(AdfCaseFile, LayoutAndRoundTrip) {
    FactorCase c;
    c.speedInitial = 44.0;
    // The text of this number takes 18 characters with its spaces, more than one zone of 14, so it
    // fills up to 28.
    c.time = 44.0 / 3;  // a long value pushes the next one a zone on
    c.range = 0.0;
    CaseWriter w;
    WriteAdfCase(w, c);
    const QString text = w.content();
    const QString zone14 = QStringLiteral("%1");
    // The marker stands alone on the first line. Blank inputs are written as -99.9999, which keeps
    // the later values in their positions.
    const QString expected = QStringLiteral(" 2000 \r\n") + zone14.arg(QStringLiteral(" 44 "), -14) +
                             zone14.arg(QStringLiteral("-99.9999 "), -14) +
                             zone14.arg(QStringLiteral("-99.9999 "), -14) +
                             zone14.arg(QStringLiteral(" 14.6666666666667 "), -28);
    EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));

    CaseReader r(text);
    // Starting from 0 shows that the 2000 checked below really came from the text.
    std::int16_t marker = 0;
    FactorCase back;
    back.distance = 7.0;  // a read starts from a blank case
    ReadAdfCase(r, back, &marker);
    EXPECT_EQ(marker, 2000);
    EXPECT_EQ(back.speedInitial, Quantity(44.0));
    EXPECT_TRUE(back.speedFinal.blank());
    EXPECT_TRUE(back.distance.blank());
    // The file holds 14.6666666666667, so the value comes back close to 44 / 3 but not bit for
    // bit.
    EXPECT_NEAR(back.time.or0(), 44.0 / 3, 1e-12);
    // A stored range of 0 is a valid value: it comes back neither blank nor as the fallback of 5.
    EXPECT_EQ(back.range, Quantity(0.0));
}

TEST(AdfCaseFile, RangeAboveHundredOrMissingFallsBackToFive) {
    // Values are read by position: 1 to 4 are the speeds, distance and time, 5 to 12 the table
    // cells, 14 the sled weight and 15 the range. The 150 is above 100 and is replaced by 5.
    CaseReader big(QStringLiteral(" 2000 \r\n 1 2 3 4 5 6 7 8 9 10 11 12 13 14 150 "));
    FactorCase a;
    ReadAdfCase(big, a);
    EXPECT_EQ(a.range, Quantity(5.0));
    EXPECT_EQ(a.cells[TimeRow].maximum, Quantity(12.0));
    EXPECT_EQ(a.sledWeight, Quantity(14.0));
    // The text ends after two values, here separated by a comma. The inputs beyond them become
    // blank, except the range, which takes its fallback.
    CaseReader shortFile(QStringLiteral(" 2000 \r\n 1, 2"));
    FactorCase b;
    ReadAdfCase(shortFile, b);
    EXPECT_EQ(b.speedFinal, Quantity(2.0));
    EXPECT_TRUE(b.distance.blank());
    EXPECT_EQ(b.range, Quantity(5.0));
}

}  // namespace
}  // namespace molvane::adf
