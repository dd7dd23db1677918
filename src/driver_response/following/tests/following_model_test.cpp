// The vehicle-following model, its study data, grid pages, range values and ".vfl" file,
// read from named results and the texts the window shows.
#include "driver_response/following/following_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/following/following_file.h"
#include "statistics/range/range_file.h"

namespace molvane::vfl {

namespace {

// Gives every input from DiscernibleSize to LastInput a typed 0, unlike a default case, whose
// inputs are blank. The difference matters: a headway of 0 counts as entered, so tests of the
// proposed headway set that input back to an empty Quantity.
VflCase Zeros() {
    VflCase c;
    for (int n = DiscernibleSize; n <= LastInput; ++n) c.in(n) = 0.0;
    return c;
}

}  // namespace

// Indexes run one below the slot numbers, so c[54] is slot 55. Spot values at the ends and in the
// middle catch a table that has lost or shifted an entry.
TEST(FollowingStudies, TheTablesHoldTheirConditions) {
    const auto& c = StudyConditions();
    EXPECT_EQ(c[0].baselineMs, 1271);
    EXPECT_EQ(c[8].codes[HeadwayCode], 3.2);
    EXPECT_EQ(c[54].baselineMs, 3600);  // slots 55 and 56 out of order
    EXPECT_EQ(c[55].baselineMs, 3410);
    EXPECT_EQ(c[104].baselineMs, 6080);
    int brakeOn = 0;
    // Indexes 9 to 104 are 96 conditions, and exactly half of them carry the brake light code 1.
    for (int j = 9; j < 105; ++j) brakeOn += c[size_t(j)].codes[BrkLight] == 1;
    EXPECT_EQ(brakeOn, 48);
    const auto& rows = StudyGridRows();
    // Pages count from 0. The first nine rows fill page 0, so row 9 opens the next page.
    EXPECT_EQ(rows[9].page, 1);
    EXPECT_EQ(rows[40].reportedMs, 5560);
    EXPECT_EQ(rows[40].codes[HeadwayCode], 3.6);
}

TEST(FollowingStudies, AdjustmentsAreWeightedCodeDifferences) {
    VflCase c = Zeros();
    const auto a = StudyAdjustments(CaseCodes(c, 2));
    EXPECT_NEAR(a[0], 506, 1e-9);
    EXPECT_NEAR(a[9], 992.3, 1e-9);
    // Road type and the two fixed codes change nothing; brake lights Off add 583 ms.
    c.roadType = 3, c.transition = 1, c.complexity = 1;
    // The whole array is compared exactly, so a weight on any of these three codes would show in
    // whichever condition it touched.
    EXPECT_EQ(StudyAdjustments(CaseCodes(c, 2)), a);
    c.brakeLights = 2;
    // Taking the difference within one condition cancels its other terms and leaves the brake
    // light weight alone.
    EXPECT_NEAR(StudyAdjustments(CaseCodes(c, 2))[50] - a[50], 583, 1e-9);
}

TEST(Following, TheDrtEstimateAndTheRsavtCorrection) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(Headway) = 1.5;
    c.stimuli = 2;
    c.in(EccentricityInput) = 10.0;
    VflResult r = SolveFollowing(c, s);
    EXPECT_NEAR(r.drt, 1972.6625, 1e-9);
    auto t = OutputTexts(r, c, s);
    // Output texts cut digits off instead of rounding: 1972.6625 ms would round to 1973 ms and
    // 1.9727 s.
    EXPECT_EQ(t[1], "1972 ms");
    EXPECT_EQ(t[2], "1.9726 s");

    VflCase curves = Zeros();
    curves.topography = 2;
    curves.in(Headway) = 1.5;
    // With topography 2 the threshold stays out of the estimate, so all four choices must give the
    // same 1027.5. RsavtThresholds is indexed by the choice itself, from 1, and the case holds
    // both the choice and its value, so both are set together.
    for (int k = 1; k <= 4; ++k) {
        curves.rsavtChoice = k;
        curves.rsavt = RsavtThresholds[size_t(k)];
        EXPECT_DOUBLE_EQ(SolveFollowing(curves, s).drt, 1027.5);
    }
    // A new case computes with the nominal threshold from the start.
    EXPECT_NEAR(RsavtCorrection(VflCase{}), 526.8375, 1e-9);
    EXPECT_EQ(RsavtCaption(0.006), "RSAVT = 0.006 r/s");
    EXPECT_EQ(RsavtCaption(0.0045), "RSAVT = 0.0045 r/s");
}

TEST(Following, StudyMeansAndTheStudiesIncluded) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(Headway) = 1.5;
    c.in(Adjustment) = 100.0;
    const VflResult all = SolveFollowing(c, s);
    // The typed adjustment of 100 enters the first study's mean, 1217 + 100 = 1317, but not the
    // second's, which stays 6690 / 3 = 2230.
    EXPECT_DOUBLE_EQ(all.studies[0].reported, (1271 + 1163) / 2.0 + 100);
    EXPECT_DOUBLE_EQ(all.studies[1].reported, (2530 + 2230 + 1930) / 3.0);
    EXPECT_EQ(all.included, 4);
    c.included = {false, false, true, false};
    const VflResult one = SolveFollowing(c, s);
    // With a single study included, the overall mean must equal that study's own mean; any share
    // from an excluded one would move it.
    EXPECT_DOUBLE_EQ(one.overall.adjusted, one.studies[2].adjusted);
    c.included = {false, false, false, false};
    const VflResult none = SolveFollowing(c, s);
    // No study leaves nothing to average, and the result has to be 0 and not a division by a zero
    // count.
    EXPECT_EQ(none.normal, 0);
    const auto t = OutputTexts(none, c, s);
    EXPECT_EQ(t[23], "0 ms");
    EXPECT_EQ(t[24], ".0000 s");
    EXPECT_EQ(t[3], "0 ms");
    EXPECT_EQ(t[4], "0 s");
    EXPECT_FALSE(t[5].isEmpty());
}

TEST(Following, AnEmptyHeadwayIsProposedFromTheThreshold) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(Headway) = Quantity();
    c.in(DiscernibleSize) = 6.0;
    c.in(InitialSpeed) = 88.0;
    c.in(LeadSpeed) = 44.0;
    // The distance is the square root of size times closing speed over the threshold: 6 x 44 /
    // 0.006 = 44000, whose root is 209.7618 ft.
    EXPECT_NEAR(ThresholdDistance(c), 209.7618, 1e-4);
    const auto h = ProposedHeadway(c, s);
    ASSERT_TRUE(h);
    // 209.7618 ft at 88 ft/s is 2.38366 s, cut to four decimals and not rounded to 2.3837.
    EXPECT_DOUBLE_EQ(*h, 2.3836);
    EXPECT_EQ(ProposedHeadwayMessage(*h, s),
              "No Headway entered!  Computed Headway of 2.3836 seconds will be used in computations!");
    // The solve uses the same headway the window enters.
    VflCase entered = c;
    entered.in(Headway) = *h;
    EXPECT_DOUBLE_EQ(SolveFollowing(c, s).drt, SolveFollowing(entered, s).drt);

    // Beyond 8 s it is used silently, never entered.
    VflCase slow = Zeros();
    slow.in(Headway) = Quantity();
    slow.in(DiscernibleSize) = 6.0;
    slow.in(InitialSpeed) = 10.0;
    // 6 x 10 / 0.006 = 10000, so 100 ft, which at 10 ft/s makes a headway of 10 s.
    EXPECT_NEAR(ThresholdDistance(slow), 100, 1e-9);
    EXPECT_FALSE(ProposedHeadway(slow, s));
    EXPECT_NEAR(SolveFollowing(slow, s).headway, 10, 1e-9);

    // A lead vehicle faster than the follower: no threshold, no proposal, rows "NA".
    VflCase faster = c;
    faster.in(LeadSpeed) = 100.0;
    // The closing speed is 88 - 100 = -12, which would put a negative number under the root; 0
    // stands for no threshold.
    EXPECT_EQ(ThresholdDistance(faster), 0);
    EXPECT_FALSE(ProposedHeadway(faster, s));
    const auto t = OutputTexts(SolveFollowing(faster, s), faster, s);
    for (int i : {27, 28, 33, 34, 35, 36}) EXPECT_EQ(t[size_t(i)], "NA") << i;
    // A typed headway is never replaced.
    c.in(Headway) = -1.0;
    // Being blank is what triggers a proposal, not the value: even -1 counts as typed and reaches
    // the result unchanged.
    EXPECT_FALSE(ProposedHeadway(c, s));
    EXPECT_EQ(SolveFollowing(c, s).headway, -1);
}

// A sight line or a distance not typed forms no row of the data to impact: no "0 ft"
// from nothing; typed 0 beside a case, the rows show it.
TEST(Following, DistancesNotTypedFormNoRows) {
    const Settings s = Settings::imperialDefaults();
    // Blank, or the zeros a new window shows.
    for (const VflCase& none : {VflCase{}, Zeros()}) {
        const auto t = OutputTexts(SolveFollowing(none, s), none, s);
        for (const int cell : {31, 37, 38}) EXPECT_TRUE(t[size_t(cell)].isEmpty()) << cell;
    }
    VflCase typed = Zeros();
    // One typed speed is enough to make this a case, and the zero distances then appear as values.
    typed.in(InitialSpeed) = 88.0;
    const auto shown = OutputTexts(SolveFollowing(typed, s), typed, s);
    EXPECT_EQ(shown[31], "0  ft");
    EXPECT_EQ(shown[37], "0  ft");
}

TEST(Following, BrakingAndTheDataToImpact) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(InitialSpeed) = 88.0;
    c.in(Deceleration) = 0.7;
    c.in(Distance) = 100.0;
    c.in(LeadSpeed) = 44.0;
    c.in(Headway) = 1.5;
    c.topography = 2;
    VflResult r = SolveFollowing(c, s);
    // 88² - 2 x 0.7 x 32.2 x 100 = 3236, whose root is 56.8859 ft/s. The braking time is the speed
    // lost over the deceleration, 31.1141 / 22.54 = 1.3804 s.
    EXPECT_NEAR(r.impactSpeed, 56.8859, 1e-4);
    EXPECT_NEAR(r.brakingTime, 1.3804, 1e-4);
    auto t = OutputTexts(r, c, s);
    // The gap is 1.5 x 88 = 132 ft and closes at 44 ft/s in 3 s, during which the follower covers
    // 264 ft. Cell 27 is what braking leaves of those 3 s: 3 - 1.3804 = 1.6196, cut to 1619 ms.
    EXPECT_EQ(t[33], "264  ft");
    EXPECT_EQ(t[34], "3 s");
    EXPECT_EQ(t[35], "132  ft");
    EXPECT_EQ(t[36], "1.5 s");
    EXPECT_EQ(t[27], "1619 ms");
    EXPECT_EQ(t[41], "0.0  ft");
    EXPECT_EQ(t[42], "0.0 s");

    // Straight road, size 6 ft, sight line 500 ft.
    c.topography = 1;
    c.in(DiscernibleSize) = 6.0;
    c.in(SightLineInput) = 500.0;
    r = SolveFollowing(c, s);
    ASSERT_TRUE(r.applicable);
    // Here the threshold distance replaces the typed headway: 209.7618 / 44 = 4.7673 s to impact.
    // The distance shown is the follower's travel in that time, 4.7673 x 88 = 419.52 ft, twice the
    // gap itself.
    EXPECT_NEAR(r.timeToImpact.or0(), 4.7673, 1e-4);
    EXPECT_NEAR(r.thresholdDistanceShown.or0(), 419.5235, 1e-4);
    EXPECT_NEAR(r.gapTime.or0(), 2.38366, 1e-5);
    // A sight line of 0 leaves no threshold: the rows read "NA".
    c.in(SightLineInput) = 0.0;
    t = OutputTexts(SolveFollowing(c, s), c, s);
    EXPECT_EQ(t[33], "NA");

    // Stopping short: both speeds "NA", no braking time.
    c.in(Distance) = 1000.0;
    r = SolveFollowing(c, s);
    // Stopping from 88 ft/s at 0.7 g takes about 172 ft, well within 1000 ft.
    EXPECT_TRUE(r.stops);
    t = OutputTexts(r, c, s);
    EXPECT_EQ(t[39], "NA");
    EXPECT_EQ(t[38], "0 s");
    EXPECT_TRUE(t[29].isEmpty());

    // When the braking computes nothing the impact speed is the initial speed.
    for (double f : {0.0, -0.3}) {
        c.in(Deceleration) = f;
        c.in(Distance) = 100.0;
        EXPECT_EQ(SolveFollowing(c, s).impactSpeed, 88);
    }
    c.in(InitialSpeed) = 0.0;
    // The loop left -0.3 here, so a working deceleration is restored and only the zero speed can
    // cause the "NA".
    c.in(Deceleration) = 0.7;
    EXPECT_EQ(OutputTexts(SolveFollowing(c, s), c, s)[39], "NA");
}

TEST(Following, ThePercentileAndTheRangeDistance) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(InitialSpeed) = 88.0;
    c.in(LeadSpeed) = 44.0;
    c.in(Headway) = 1.5;
    c.topography = 2;
    VflResult r = SolveFollowing(c, s);
    // The mean is overwritten after the solve, which works because OutputTexts derives these cells
    // from it: 1.35 x 1800 = 2430 ms, and 0.4 x 1.8 s x 88 ft/s = 63.36 ft.
    r.normal = 1800;
    const auto t = OutputTexts(r, c, s);
    EXPECT_EQ(t[29], "2430 ms");
    EXPECT_EQ(t[30], "2.43 s");
    EXPECT_EQ(t[26], "+/- 63.36  ft");
}

TEST(Following, TheRangeFileHoldsTheIncludedStudies) {
    const Settings s = Settings::imperialDefaults();
    VflCase c = Zeros();
    c.in(Headway) = 1.5;
    // Captures the case by reference, so the second call sees the changed study selection.
    const auto lines = [&] {
        CaseWriter w;
        rmc::WriteRangeHandOver(w, RangeOf(SolveFollowing(c, s), c, s));
        return w.content().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    QStringList all = lines();
    ASSERT_EQ(all.size(), 9);
    EXPECT_EQ(all[3], " 5 ");
    c.included = {false, false, false, false};
    QStringList none = lines();
    // Each excluded study takes one line with it, 9 - 4 = 5, and the count falls from 5 to 1: one
    // value remains without any study.
    ASSERT_EQ(none.size(), 5);
    EXPECT_EQ(none[3], " 1 ");
}

TEST(Following, TheGridPages) {
    Settings s = Settings::imperialDefaults();
    const StudyCodes codes = CaseCodes(Zeros(), 2);
    StudyGridPage p = BuildStudyGridPage(0, codes, QStringLiteral("44"), QStringLiteral("88"), s);
    EXPECT_EQ(p.counter, "Page 1 of 3");
    EXPECT_EQ(p.authors[1], "Vove");
    EXPECT_EQ(p.authors[10], "Zidarir");
    EXPECT_EQ(p.cells[1][11], "58.6667");  // 64.3738 km/h in f/s
    EXPECT_EQ(p.cells[7][6], "");          // RoRovov: no headway shown
    EXPECT_EQ(p.cells[7][11], "0");
    EXPECT_EQ(p.cells[7][13], "");
    EXPECT_EQ(p.cells[7][14], "2530");
    // On page 0, row 10 carries only the author heading of the next group, so its cells stay
    // empty.
    for (const QString& cell : p.cells[10]) EXPECT_TRUE(cell.isEmpty());
    EXPECT_EQ(p.cells[17][3], "97.5");
    EXPECT_EQ(p.cells[17][14], "milliseconds");
    EXPECT_EQ(p.cells[18][11], "44");
    p = BuildStudyGridPage(2, codes, {}, {}, s);
    EXPECT_EQ(p.authors[1], "Deredid 17");
    // The last row of the last page is rows[40], the 5560 ms condition checked in the study
    // tables.
    EXPECT_EQ(p.cells[16][14], "5560");
    EXPECT_EQ(RowColour(0, 1), 0xFFFFC0u);
    EXPECT_EQ(RowColour(0, 10), 0xC0FFC0u);
    EXPECT_EQ(RowColour(2, 16), 0xFFFFC0u);
}

TEST(FollowingFile, TwentyFourLinesAndAShortFile) {
    VflCase c = Zeros();
    c.description = QStringLiteral("Follow, me");
    c.rsavtChoice = 2;
    c.rsavt = RsavtThresholds[2];
    c.in(Headway) = Quantity();
    CaseWriter w;
    WriteVflFile(w, c);
    const QStringList lines = w.content().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], "DUVER3 VFL File");
    // A blank headway is written as -99.9999, which keeps it distinct from a typed 0 when read
    // back.
    EXPECT_EQ(lines[16], "-99.9999 ");
    EXPECT_EQ(lines[22], " .0045 ");
    EXPECT_EQ(lines[23], " 2 ");
    VflCase back;
    CaseReader r(w.bytes());
    ReadVflFile(r, back);
    CaseWriter again;
    WriteVflFile(again, back);
    // Comparing the bytes of a second write covers every line at once, including the comma in the
    // description.
    EXPECT_EQ(again.bytes(), w.bytes());

    // Without its last line the file reads with the nominal choice.
    QString text = w.content();
    text.chop(QStringLiteral(" 2 \r\n").size());
    VflCase shortCase = Zeros();
    // Starting from 1 shows that the reader sets the choice itself. The threshold line still says
    // .0045, yet the value becomes 0.006 to agree with choice 3.
    shortCase.rsavtChoice = 1;
    CaseReader shortFile(text);
    ReadVflFile(shortFile, shortCase);
    EXPECT_EQ(shortCase.rsavtChoice, 3);
    EXPECT_EQ(shortCase.rsavt, 0.006);
}

}  // namespace molvane::vfl
