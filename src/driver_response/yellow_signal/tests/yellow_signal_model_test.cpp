// The yellow-signal model and its ".ysr" file, read from named results and the texts the
// window shows.
#include "driver_response/yellow_signal/yellow_signal_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/yellow_signal/yellow_signal_file.h"

namespace molvane::ysr {

namespace {

// Takes values in the units the case keeps, not those typed: a grade of 2 is 2 percent, where the
// window takes .02. The adjustment is given as 0, not left blank.
YsrCase Signal(double speed, double grade, double y, double width, double sight) {
    YsrCase c;
    c.in(InitialSpeed) = speed;
    c.in(Grade) = grade;
    c.in(StopLineDistance) = y;
    c.in(Width) = width;
    c.in(Adjustment) = 0.0;
    c.in(SightLineInput) = sight;
    return c;
}

}  // namespace

// With Y/100 = 2 the DRT is 0.507 - 1.424 + 0.423 * 200 / 44 + 0.091 * 4 = 1.369727 s.
TEST(YellowSignal, TheWorkedCaseReadsAsShown) {
    const Settings s = Settings::imperialDefaults();
    const YsrCase c = Signal(44, 0, 200, 60, 300);
    const YsrResult r = SolveYellowSignal(c, s);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.drt, 1.369727, 1e-6);
    const auto t = OutputTexts(r, c, s);
    // The texts are cut, not rounded: 1369.727 ms reads 1369, and 300 / 44 = 6.81818 reads 6.8181.
    EXPECT_EQ(t[1], "1369 ms");
    EXPECT_EQ(t[2], "1.3697 s");
    EXPECT_EQ(t[3], "300  ft");
    EXPECT_EQ(t[4], "6.8181 s");
    EXPECT_EQ(t[5], ".2643 g");
    EXPECT_EQ(t[6], " 8.5126  f/s/s");
    EXPECT_EQ(t[7], "47 %");
    EXPECT_EQ(t[8], "200  ft");
    EXPECT_EQ(t[10], "200  ft");
    EXPECT_EQ(t[9], "4.5454 s");
    EXPECT_EQ(t[11], "5.1687 s");

    // The same result is shown again with another precision: decimals belong to the texts, not to
    // the solving, and the milliseconds stay whole.
    Settings two = s;
    two.DecimalPlaces = 2;
    const auto t2 = OutputTexts(r, c, two);
    EXPECT_EQ(t2[1], "1369 ms");
    EXPECT_EQ(t2[2], "1.36 s");
    EXPECT_EQ(t2[4], "6.81 s");
}

TEST(YellowSignal, TheProbabilityIsALogisticOnTheBaseItsFormulaShows) {
    const YsrResult r = SolveYellowSignal(Signal(40, 0, 150, 50, 0), Settings::imperialDefaults());
    EXPECT_NEAR(r.exponent, 1.5785, 1e-9);
    // 1 / (2.781281828^1.5785 + 1) = .166: 16 % (on base e it would be 17).
    EXPECT_EQ(r.probability.or0(), 16);
    // The base is written twice in the model, as a constant and inside this formula text, so a
    // change to one must be made to the other.
    EXPECT_NE(QString::fromLatin1(ProbabilityFormula).indexOf("2.781281828^("), -1);
    // An exponent beyond the double range is a probability of 0, never a failure.
    const YsrResult far = SolveYellowSignal(Signal(1e6, -1e6, 0, 0, 0), Settings::imperialDefaults());
    // The exponent is about 242005, itself finite, but the power overflows to infinity and 1 /
    // (infinity + 1) gives 0.
    ASSERT_TRUE(far.solved());
    EXPECT_EQ(far.probability.or0(), 0);
}

TEST(YellowSignal, AdjustmentGradeAndEmptyValues) {
    const Settings s = Settings::imperialDefaults();
    YsrCase c = Signal(44, 0, 200, 60, 300);
    const YsrResult base = SolveYellowSignal(c, s);
    c.in(Adjustment) = 0.25;
    const YsrResult adjusted = SolveYellowSignal(c, s);
    EXPECT_NEAR(adjusted.drt - base.drt, 0.25, 1e-12);
    // The DRT enters the deceleration as 0.044 * V * DRT, so 0.25 s more at 44 ft/s adds 0.484
    // ft/s/s.
    EXPECT_NEAR(adjusted.deceleration.or0() - base.deceleration.or0(), 0.044 * 44 * 0.25, 1e-12);
    EXPECT_EQ(OutputTexts(adjusted, c, s)[1], "1619 ms");

    // Y of 0: the DRT is the constant and the adjustment.
    c.in(StopLineDistance) = 0.0;
    EXPECT_NEAR(SolveYellowSignal(c, s).drt, 0.507 + 0.25, 1e-12);

    // A speed of 0 or below, or none, forms no result: every label is emptied.
    for (const Quantity& v : {Quantity(0.0), Quantity(-5.0), Quantity()}) {
        // A blank speed reads as 0 through or0(), so it stops at the same V > 0 test as a typed 0.
        c.in(InitialSpeed) = v;
        const YsrResult r = SolveYellowSignal(c, s);
        EXPECT_FALSE(r.solved());
        for (const QString& t : OutputTexts(r, c, s)) EXPECT_TRUE(t.isEmpty());
    }
}

TEST(YellowSignal, NoDecelerationLeavesOnlyTheStoppingTimeEmpty) {
    const Settings s = Settings::imperialDefaults();
    // D = 0.176 * 1 + 13.365 - 0 + 0.085 * G: a grade chosen to make it 0.
    YsrCase c = Signal(10, -(0.176 + 13.365 + 0.044 * 10 * 0.507) / 0.085, 0, 0, 0);
    // The grade comes to about -162 percent, far outside the studies' range, which adds a note but
    // does not stop the solving.
    const YsrResult r = SolveYellowSignal(c, s);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.deceleration.or0(), 0, 1e-9);
    const auto t = OutputTexts(r, c, s);
    EXPECT_FALSE(t[1].isEmpty());
    EXPECT_FALSE(t[9].isEmpty());
    // Rounding may leave the deceleration a hair off 0. Just above 0 the stopping time is huge but
    // finite and is shown, so the empty label is required only at exactly 0.
    if (r.deceleration.or0() == 0) {
        EXPECT_TRUE(t[11].isEmpty());
    }
    for (const QString& text : t) EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

TEST(YellowSignal, AValueBeyondTheDoubleRangeOnceShownLeavesItsLabelEmpty) {
    // A deceleration near the largest double overflows when shown in K/H/s.
    Settings s = Settings::imperialDefaults();
    s.CfgOpt[opt::SpeedFps] = 0;
    s.CfgOpt[opt::SpeedKph] = 1;
    YsrCase c = Signal(1.3e155, 0, 0, 0, 0);
    // The squared term gives about 0.176 * 1.69e308 = 2.97e307, still within a double.
    const YsrResult r = SolveYellowSignal(c, s);
    ASSERT_TRUE(r.solved());
    ASSERT_TRUE(r.deceleration.given());
    const auto t = OutputTexts(r, c, s);
    for (const QString& text : t)
        EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << text.toStdString();
    // Each label is guarded by itself: the value in g stays finite and is shown, while the
    // converted rate below it is emptied.
    EXPECT_FALSE(t[5].isEmpty());
    EXPECT_TRUE(t[6].isEmpty());
}

TEST(YellowSignalFile, EightLinesThatReadBackByteForByte) {
    YsrCase c = Signal(44, 2, 200, 60, 300);
    // Leading spaces, a comma and quotes must all survive, as the name is written as it stands.
    c.description = QStringLiteral("  Main, \"St\"");
    c.in(Adjustment) = 0.25;
    c.in(Width) = Quantity();
    CaseWriter w;
    WriteYsrFile(w, c);
    // Skipping empty parts drops the piece after the last line end. It would drop an empty case
    // name too, so the count of 8 needs a name here.
    const QStringList lines = w.content().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "DUVER3 YSR File");
    EXPECT_EQ(lines[1], "  Main, \"St\"");
    EXPECT_EQ(lines[3], " 2 ");
    EXPECT_EQ(lines[5], "-99.9999 ");
    EXPECT_EQ(lines[6], " .25 ");

    YsrCase back;
    CaseReader r(w.bytes());
    ReadYsrFile(r, back);
    EXPECT_EQ(back.description, c.description);
    EXPECT_TRUE(back.in(Width).blank());
    EXPECT_EQ(back.in(Grade).or0(), 2);
    CaseWriter again;
    // Writing the case read back and comparing bytes also covers the fields not checked one by
    // one.
    WriteYsrFile(again, back);
    EXPECT_EQ(again.bytes(), w.bytes());

    // A short file keeps what the case held past its end.
    YsrCase partial = Signal(1, 1, 1, 1, 1);
    // The file ends after the speed, so only the name and the speed are replaced and the later
    // inputs keep their 1.
    CaseReader shortFile(QByteArray("DUVER3 YSR File\r\nx\r\n 50 \r\n"));
    ReadYsrFile(shortFile, partial);
    EXPECT_EQ(partial.in(InitialSpeed).or0(), 50);
    EXPECT_EQ(partial.in(SightLineInput).or0(), 1);
}

}  // namespace molvane::ysr
