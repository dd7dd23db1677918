// The lane-change model and its ".vcl" file, read from named results and the texts the
// window shows.
#include "driver_response/lane_change/lane_change_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/lane_change/lane_change_file.h"

namespace molvane::vcl {

namespace {

// Mirrors the window's constructor: inputs 1 to 8 are given zeros, whereas a plain VclCase leaves
// them blank.
VclCase Defaults() {
    VclCase c;
    for (int n = InitialSpeed; n <= LastInput; ++n) c.in(n) = 0.0;
    return c;
}

}  // namespace

TEST(LaneChange, TheWorkedCaseOfTheDefaults) {
    const Settings s = Settings::imperialDefaults();
    VclCase c = Defaults();
    const VclResult r = SolveLaneChange(c, s);
    // 932 + 13 * (0 - 5) = 867: at the defaults only the eccentricity differs from the first
    // study.
    EXPECT_DOUBLE_EQ(r.baselines[0], 867);
    EXPECT_DOUBLE_EQ(r.baselines[1], 614.5);
    // 588 + 91 (driving) - 260 (eccentricity) + 2 (experiment type) + 375 (transition) = 796.
    EXPECT_DOUBLE_EQ(r.baselines[2], 796);
    // The mean is 759.17, the squared differences add up to about 33913, and the root of half of
    // that is 130.2174.
    EXPECT_NEAR(r.deviation, 130.2174, 1e-4);
    // 303 + 340 + 113 = 756, and for SAE 331 + 254 + 199 = 784, both with a lighting level of 1.
    EXPECT_DOUBLE_EQ(r.drt2003, 756);
    EXPECT_DOUBLE_EQ(r.sae, 784);
    const auto t = OutputTexts(r, c, s);
    // The texts cut digits off instead of rounding: 757.58 shows as 757 ms and 1022.74 as 1022 ms.
    // Labels 2 and 6 use the short form, so .756 s has no trailing zero where .7840 s keeps one.
    const std::pair<int, const char*> shown[] = {
        {21, "784 ms"}, {22, ".7840 s"}, {1, "756 ms"},   {2, ".756 s"},    {5, "759 ms"},
        {6, ".7591 s"}, {7, "130 ms"},   {8, ".1302 s"},  {9, "757 ms"},    {10, ".7575 s"},
        {3, "265 ms"},  {4, ".2651 s"},  {23, "1022 ms"}, {24, "1.0227 s"},
    };
    for (const auto& [i, text] : shown) EXPECT_EQ(t[size_t(i)], QString::fromLatin1(text)) << "Label4(" << i << ")";

    c.equation = 1;
    const VclResult sae = SolveLaneChange(c, s);
    // The baselines are unchanged, so only the regression half moves: (759.1667 + 784) / 2.
    EXPECT_NEAR(sae.normal, 771.5833, 1e-4);
    const auto ts = OutputTexts(sae, c, s);
    EXPECT_EQ(ts[9], "771 ms");
    EXPECT_EQ(ts[10], ".7715 s");
    EXPECT_EQ(ts[3], "270 ms");
    EXPECT_EQ(ts[4], ".2700 s");
    EXPECT_EQ(ts[23], "1041 ms");
    EXPECT_EQ(ts[24], "1.0416 s");
}

TEST(LaneChange, AdjustmentZeroWeightsAndTheClampedEccentricity) {
    const Settings s = Settings::imperialDefaults();
    VclCase c = Defaults();
    const VclResult base = SolveLaneChange(c, s);
    c.in(Adjustment) = 100.0;
    const VclResult up = SolveLaneChange(c, s);
    // The adjustment enters the mean and the equation alike, so the full 100 ms reaches the normal
    // response. The deviation stays put because every baseline moved equally.
    EXPECT_NEAR(up.normal, 857.5833, 1e-4);
    EXPECT_NEAR(up.deviation, base.deviation, 1e-9);
    EXPECT_EQ(OutputTexts(up, c, s)[3], "300 ms");
    EXPECT_EQ(OutputTexts(up, c, s)[23], "1157 ms");

    // Anticipation, road type and topography weigh nothing.
    VclCase other = Defaults();
    other.anticipation = 1, other.roadType = 3, other.topography = 2;
    EXPECT_DOUBLE_EQ(SolveLaneChange(other, s).normal, base.normal);

    // An eccentricity beyond 50 enters as 50; the deviation never depends on the case.
    VclCase wide = Defaults(), fifty = Defaults();
    wide.in(EccentricityInput) = 75.0;
    fifty.in(EccentricityInput) = 50.0;
    // Both give 757.58 + 13 * 50 = 1407.58 ms.
    EXPECT_DOUBLE_EQ(SolveLaneChange(wide, s).normal, SolveLaneChange(fifty, s).normal);
    EXPECT_NEAR(SolveLaneChange(wide, s).deviation, base.deviation, 1e-9);
}

TEST(LaneChange, DataToImpact) {
    const Settings s = Settings::imperialDefaults();
    VclCase c = Defaults();
    c.in(InitialSpeed) = 44.0;
    c.in(Deceleration) = 0.7;
    c.in(Distance) = 30.0;
    c.in(SightLineInput) = 300.0;
    const VclResult r = SolveLaneChange(c, s);
    // The root of 44 * 44 - 2 * 0.7 * 32.2 * 30 = 583.6.
    EXPECT_NEAR(r.impact.impactSpeed.or0(), 24.1578, 1e-4);
    const auto t = OutputTexts(r, c, s);
    EXPECT_EQ(t[11], "300  ft");
    EXPECT_EQ(t[12], "6.8181 s");
    EXPECT_EQ(t[13], "63.3336  ft");
    // 0.75758 s * 44 + 30 = 63.33367 ft, cut after four decimals.
    EXPECT_EQ(t[14], "1.6378 s");
    EXPECT_EQ(t[15], "30  ft");
    EXPECT_EQ(t[16], ".8803 s");
    EXPECT_EQ(t[17], "24.1578  f/s");
    EXPECT_EQ(t[19], "0.0  ft");
    EXPECT_EQ(t[20], "0.0 s");

    // A factor of 0 is a steady speed: 30 / 44 = 0.6818 s.
    c.in(Deceleration) = 0.0;
    EXPECT_EQ(OutputTexts(SolveLaneChange(c, s), c, s)[16], ".6818 s");
    c.in(Deceleration) = -0.3;
    const VclResult faster = SolveLaneChange(c, s);
    EXPECT_NEAR(faster.impact.impactSpeed.or0(), 50.1558, 1e-4);
    EXPECT_NEAR(faster.impact.maneuverTime.or0(), 0.6372, 1e-4);

    // Stopping short of the intrusion point empties the whole panel, not the response.
    c.in(Deceleration) = 0.7;
    // Stopping from 44 ft/s at 0.7 g takes about 43 ft, so 50 ft is out of reach while 30 ft was
    // not.
    c.in(Distance) = 50.0;
    const auto stops = OutputTexts(SolveLaneChange(c, s), c, s);
    for (int i = 11; i <= 20; ++i) EXPECT_TRUE(stops[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(stops[9], "757 ms");
    // No speed and no factor: no time can be given.
    c.in(InitialSpeed) = 0.0;
    c.in(Deceleration) = 0.0;
    const auto still = OutputTexts(SolveLaneChange(c, s), c, s);
    for (int i = 11; i <= 20; ++i) EXPECT_TRUE(still[size_t(i)].isEmpty()) << i;
}

TEST(LaneChangeFile, TwentyLinesThatReadBackByteForByte) {
    VclCase c = Defaults();
    c.description = QStringLiteral("Lane, 2");
    c.anticipation = 2;
    c.equation = 1;
    c.in(InitialSpeed) = 44.0;
    c.in(Deceleration) = -0.3;
    c.in(SightLineInput) = Quantity();
    CaseWriter w;
    WriteVclFile(w, c);
    const QStringList lines = w.content().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // An assertion that ends the test, since the lines below are read by index. Options fill 2 to
    // 11 and input n stands at 11 + n, so the blank sight line, input 6, is at 17.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "DUVER3 VCL File");
    EXPECT_EQ(lines[3], " 2 ");
    EXPECT_EQ(lines[11], " 1 ");
    EXPECT_EQ(lines[13], "-.3 ");
    EXPECT_EQ(lines[17], "-99.9999 ");
    VclCase back;
    CaseReader r(w.bytes());
    ReadVclFile(r, back);
    CaseWriter again;
    WriteVclFile(again, back);
    // Comparing the written bytes covers every stored field at once, including the blank.
    EXPECT_EQ(again.bytes(), w.bytes());
    EXPECT_EQ(back.description, "Lane, 2");

    // An option outside its group keeps the choice; an eccentricity read is held to 50.
    VclCase held = Defaults();
    // Transition 9 is outside its group, and the text ends after input 5, an eccentricity of 80.
    CaseReader odd(
        QByteArray("DUVER3 VCL File\r\nx\r\n 9 \r\n 1 \r\n 4 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
                   " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 80 \r\n"));
    ReadVclFile(odd, held);
    EXPECT_EQ(held.transition, 3);
    EXPECT_EQ(held.anticipation, 1);
    EXPECT_EQ(held.in(EccentricityInput).or0(), 50);
}

}  // namespace molvane::vcl
