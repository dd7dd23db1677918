// The factor computation, its formula texts, the sled factor and the case-file layout.

#include "timedistance/adf/adf_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "timedistance/adf/adf_file.h"

namespace molvane::adf {
namespace {

// f/s primary, M/H secondary, Imperial, 2 decimal places, g 32.2.
Settings Imperial2() {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 2;
    s.CfgOpt[0] = 2;
    return s;
}

// Inputs as typed in f/s and ft; "" leaves an input blank.
FactorInputs Typed(const QString& vi, const QString& vf, const QString& d, const QString& t) {
    FactorInputs in;
    const QString texts[] = {vi, vf, d, t};
    for (int i = 1; i <= 4; ++i) {
        in.text[size_t(i)] = texts[i - 1];
        in.value[size_t(i)] = texts[i - 1].toDouble();
    }
    return in;
}

struct Case {
    const char *vi, *vf, *d, *t;
    int formula;
    const char* factor;    // Dataout(1)
    const char* out4;      // time
    const char* out5;      // distance
    const char* out8;      // final speed or vF-Acc, primary
    const char* out10;     // Dec speed, primary
    const char* out12;     // alternative distance
    const char* formula3;  // LabelF(3); "" when not checked
};

TEST(AdfComputeFactor, WorkedExamples) {
    const Case cases[] = {
        {"30", "", "50", "", 1, " .27", " 3.33  seconds", " 50  ft", "", "", "", ".27 = Abs((900-0)/(2*50*32.2))"},
        {"30", "10", "", "2", 2, " .31", " 2  seconds", " 40  ft", " 10  f/s", "", "", ".31 = Abs((30-10)/(32.2*2))"},
        {"30", "", "60", "3", 3, " .2", " 3  seconds", " 60  ft", " 50  f/s", " 10  f/s", " 120  ft",
         ".2 = Abs(30 / (3 * 16.1) - 60 / (9 * 16.1))"},
        {"30", "", "30", "3", 3, " .41", " 3  seconds", " 30  ft", " 70  f/s", "-10  f/s", " 150  ft", ""},
        {"", "10", "60", "3", 4, " .2", " 3  seconds", " 60  ft", " 10  f/s", " 30  f/s", " 30  ft", ""},
        {"", "", "60", "3", 5, " .41", " 3  seconds", " 60  ft", "", "", "", ".41 = Abs(2*60/(9*32.2))"},
        {"30", "10", "", "", 0, " 0", "", "", " 10  f/s", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.vi, c.vf, c.d, c.t).toStdString());
        Settings s = Imperial2();
        const FactorResult r = ComputeFactor(Typed(c.vi, c.vf, c.d, c.t), s);
        ASSERT_TRUE(r.computed);
        EXPECT_EQ(r.formulaNumber, c.formula);
        EXPECT_EQ(r.Dataout[1], QString::fromLatin1(c.factor));
        EXPECT_EQ(r.Dataout[4], QString::fromLatin1(c.out4));
        EXPECT_EQ(r.Dataout[5], QString::fromLatin1(c.out5));
        EXPECT_EQ(r.Dataout[8], QString::fromLatin1(c.out8));
        EXPECT_EQ(r.Dataout[10], QString::fromLatin1(c.out10));
        EXPECT_EQ(r.Dataout[12], QString::fromLatin1(c.out12));
        if (*c.formula3) {
            ASSERT_TRUE(r.formula.has_value());
            EXPECT_EQ((*r.formula)[2], QString::fromLatin1(c.formula3));
        }
        EXPECT_EQ(r.formula.has_value(), c.formula != 0);
    }
}

TEST(AdfComputeFactor, FormulaThreeInFull) {
    Settings s = Imperial2();
    const FactorResult r = ComputeFactor(Typed("30", "", "60", "3"), s);
    EXPECT_EQ((*r.formula)[0], QStringLiteral("F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))"));
    EXPECT_EQ((*r.formula)[1], QStringLiteral("F = Abs(30 / (3 * 32.2 / 2) - 60 / (3^2 * 32.2 / 2))"));
    EXPECT_EQ(r.LabelD[8], QStringLiteral("Speed (vF-Acc):"));
    EXPECT_EQ(r.LabelD[10], QStringLiteral("Speed (vF-Dec):"));
    EXPECT_EQ(r.LabelD[12], QStringLiteral("Distance (Alt):"));
    EXPECT_EQ(r.Dataout[9], QStringLiteral(" 34.09  M/H"));
    EXPECT_EQ(r.Dataout[11], QStringLiteral(" 6.81  M/H"));
    EXPECT_EQ(r.Dataout[2], QStringLiteral(" 6.66  f/s/s"));
    EXPECT_EQ(r.Dataout[3], QStringLiteral(" 4.54  M/H/s"));
    EXPECT_EQ(r.transferCaption, QStringLiteral("Transfer Factor (.2) and Exit"));
    EXPECT_FALSE(r.red[10]);
}

TEST(AdfComputeFactor, FormulaOneEchoesAndRates) {
    Settings s = Imperial2();
    const FactorResult r = ComputeFactor(Typed("30", "", "50", ""), s);
    EXPECT_EQ((*r.formula)[1], QStringLiteral("F = Abs((30^2-0^2)/(2*50*32.2))"));
    EXPECT_EQ(r.Dataout[2], QStringLiteral(" 9  f/s/s"));
    EXPECT_EQ(r.Dataout[3], QStringLiteral(" 6.13  M/H/s"));
    EXPECT_EQ(r.Dataout[6], QStringLiteral(" 30  f/s"));
    EXPECT_EQ(r.Dataout[7], QStringLiteral(" 20.45  M/H"));
    EXPECT_TRUE(r.Dataout[9].isEmpty());
    EXPECT_EQ(r.transferCaption, QStringLiteral("Transfer Factor (.27) and Exit"));
}

TEST(AdfComputeFactor, ImpossibleSpeedsAreRed) {
    Settings s = Imperial2();
    const FactorResult dec = ComputeFactor(Typed("30", "", "30", "3"), s);
    EXPECT_TRUE(dec.red[10] && dec.red[11]);
    EXPECT_FALSE(dec.red[8]);
    const FactorResult acc = ComputeFactor(Typed("", "10", "60", "3"), s);
    EXPECT_EQ(acc.LabelD[6], QStringLiteral("Speed (vI-Acc):"));
    EXPECT_EQ(acc.Dataout[6], QStringLiteral("-10  f/s"));
    EXPECT_TRUE(acc.red[6] && acc.red[7]);
    EXPECT_FALSE(acc.red[10]);
}

TEST(AdfComputeFactor, OverDeterminedWritesOnlyEmptyOutputs) {
    Settings s = Imperial2();
    const FactorResult r = ComputeFactor(Typed("30", "10", "60", "3"), s);
    EXPECT_FALSE(r.computed);
    EXPECT_FALSE(r.formula.has_value());
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(r.Dataout[size_t(i)].isEmpty());
}

TEST(AdfComputeFactor, TruncatesTimeAndFactorNeverRounds) {
    Settings s = Imperial2();
    const FactorResult r = ComputeFactor(Typed("", "", "60", "3.456"), s);
    EXPECT_DOUBLE_EQ(r.time, 3.45);
    EXPECT_NEAR(r.factor, 2 * 60 / (3.45 * 3.45 * 32.2), 1e-12);

    // 0.80165 at 4 places: .8016. D 50, Vi chosen so that Vi^2 / (2*50*32.2) = .80165.
    Settings s4 = Settings::imperialDefaults();
    s4.DecimalPlaces = 4;
    FactorInputs in = Typed("", "", "50", "");
    in.text[1] = QStringLiteral("x");
    in.value[1] = std::sqrt(0.80165 * 2 * 50 * 32.2);
    EXPECT_EQ(ComputeFactor(in, s4).Dataout[1], QStringLiteral(" .8016"));
}

TEST(AdfComputeFactor, EqualSpeedsLeaveTheTimeEmpty) {
    Settings s = Imperial2();
    const FactorResult r = ComputeFactor(Typed("30", "30", "50", ""), s);
    EXPECT_EQ(r.Dataout[1], QStringLiteral(" 0"));
    EXPECT_TRUE(r.Dataout[4].isEmpty());
}

TEST(AdfComputeFactor, MetricLengthUsesTheMetricGFigure) {
    Settings s = Imperial2();
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    FactorInputs in = Typed("", "", "", "3");
    in.text[3] = QStringLiteral("20");
    in.value[3] = 20 / 0.3048;
    const FactorResult r = ComputeFactor(in, s);
    EXPECT_EQ((*r.formula)[1], QStringLiteral("F = Abs(2*20/(3^2* 9.81))"));
}

TEST(AdfSledFactor, PullOverWeight) {
    Settings s = Imperial2();
    const auto sled = ComputeSledFactor(50, 200, s);
    ASSERT_TRUE(sled.has_value());
    EXPECT_EQ(sled->factorText, QStringLiteral(".25"));
    EXPECT_EQ(sled->transferCaption, QStringLiteral("Transfer Factor (.25) and Exit"));
    EXPECT_EQ(sled->ratePrimary, QStringLiteral(" 8.05  f/s/s"));
    EXPECT_EQ(sled->rateSecondary, QStringLiteral(" 5.48  M/H/s"));
    EXPECT_FALSE(ComputeSledFactor(50, 0, s).has_value());
    EXPECT_FALSE(ComputeSledFactor(0, 200, s).has_value());
}

TEST(AdfCaseFile, LayoutAndRoundTrip) {
    AdfCase c;
    c.values[1] = 44;
    c.values[4] = 44.0 / 3;  // a long value pushes the next one a zone on
    c.values[15] = 0;
    CaseWriter w;
    WriteAdfCase(w, c);
    const QString text = w.content();
    const QString zone14 = QStringLiteral("%1");
    const QString expected = QStringLiteral(" 2000 \r\n") + zone14.arg(QStringLiteral(" 44 "), -14) +
                             zone14.arg(QStringLiteral("-99.9999 "), -14) +
                             zone14.arg(QStringLiteral("-99.9999 "), -14) +
                             zone14.arg(QStringLiteral(" 14.6666666666667 "), -28);
    EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));

    CaseReader r(text);
    std::int16_t marker = 0;
    const AdfCase back = ReadAdfCase(r, &marker);
    EXPECT_EQ(marker, 2000);
    EXPECT_EQ(back.values[1], std::optional<double>(44));
    EXPECT_FALSE(back.values[2].has_value());
    EXPECT_NEAR(*back.values[4], 44.0 / 3, 1e-12);
    EXPECT_EQ(back.values[15], std::optional<double>(0));
    EXPECT_FALSE(back.rangeDefaulted);
}

TEST(AdfCaseFile, RangeAboveHundredOrMissingFallsBackToFive) {
    CaseReader big(QStringLiteral(" 2000 \r\n 1 2 3 4 5 6 7 8 9 10 11 12 13 14 150 "));
    const AdfCase a = ReadAdfCase(big);
    EXPECT_EQ(a.values[15], std::optional<double>(5));
    EXPECT_TRUE(a.rangeDefaulted);
    CaseReader shortFile(QStringLiteral(" 2000 \r\n 1, 2"));
    const AdfCase b = ReadAdfCase(shortFile);
    EXPECT_EQ(b.values[2], std::optional<double>(2));
    EXPECT_FALSE(b.values[3].has_value());
    EXPECT_EQ(b.values[15], std::optional<double>(5));
}

TEST(AdfCaseFile, LoadedTextsShowDisplayUnits) {
    Settings s = Imperial2();
    s.CfgOpt[opt::SpeedFps] = 0;
    s.CfgOpt[opt::SpeedMph] = 1;
    EXPECT_EQ(LoadedInputText(1, 44, s), QStringLiteral(" 30"));
    EXPECT_EQ(LoadedInputText(4, 3.456, s), QStringLiteral(" 3.456"));
    EXPECT_DOUBLE_EQ(StoredInputValue(1, 30, s), 44);
    EXPECT_EQ(InputDisplayText(1, 44, s), QStringLiteral("30"));
}

}  // namespace
}  // namespace molvane::adf
