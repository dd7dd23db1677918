/*
 * Checks what the window shows and writes from a data pass: the sampled track, the pages of the
 * data screen, the output files and the results panel. The track tests fill a pass by hand so that
 * the times are exact, and SampleTrack turns it into the records that MotionOutputFiles writes;
 * the page tests run the model. Numbers are compared as finished text, because cutting instead of
 * rounding, leading blanks and units are part of the result.
 */
#include "timedistance/motion_analysis/motion_analysis_output.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::man {
namespace {

// A pass with the phase times given and straight phases of 1 ft.
DataPass PassWithTimes(const std::vector<double>& times, MotionCase& c) {
    // Fills the case and the pass together, since sampling reads both and they must agree on the
    // number of phases. Index 0 is the start in both, so the given times begin at index 1.
    c.PhaseCount = int(times.size());
    c.phases.assign(times.size() + 1, PhaseInputs{});
    DataPass pass;
    pass.PhaseTimes.assign(1, 0);
    pass.PhaseHeadings.assign(times.size() + 1, 0);
    for (std::size_t k = 0; k < times.size(); ++k) {
        c.phases[k + 1].linear = 1;
        pass.PhaseTimes.push_back(times[k]);
    }
    // At 1 ft a phase, the extent equals the number of phases.
    pass.MaxDistance = double(times.size());
    return pass;
}

std::vector<double> TimesOf(const std::vector<MotionRecord>& rows) {
    std::vector<double> t;
    for (const MotionRecord& r : rows) t.push_back(r.time);
    return t;
}

TEST(MotionAnalysisOutputTest, TrackRowsEveryKeyFrameCarriedAcrossPhaseEnds) {
    MotionCase c;
    const DataPass pass = PassWithTimes({0.1, 0.05}, c);
    const std::vector<MotionRecord> rows = SampleTrack(c, pass, 0);
    // Rows come every 0.033 s. The step that crosses the phase end at 0.1 goes on to 0.132 without
    // starting again, and the end at 0.15 gets its own row although the step is not full.
    const std::vector<double> expected{0, .033, .066, .099, .132, .15};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_NEAR(rows[i].time, expected[i], 1e-12) << i;
    // The position passes through the phase end and ends at the extent.
    EXPECT_NEAR(rows[4].x, 1 + 0.032 / 0.05, 1e-12);
    // Compared exactly: the last position must be the extent itself, not a sum with rounding in
    // it.
    EXPECT_EQ(rows.back().x, 2);

    // From a key frame's time on.
    EXPECT_NEAR(SampleTrack(c, pass, 0.99).back().time, 1.14, 1e-12);
}

TEST(MotionAnalysisOutputTest, PhasesWithoutTimeAndEndlessTimesEnd) {
    MotionCase c;
    // Phases of no time write no row but the last still ends the track.
    DataPass pass = PassWithTimes({0, 0}, c);
    // The two rows are the start and the closing row, both at time 0.
    EXPECT_EQ(TimesOf(SampleTrack(c, pass, 0)), (std::vector<double>{0, 0}));
    // A time that is not a number is skipped; a huge one stops at the bound.
    pass = PassWithTimes({NAN, 1e12}, c);
    // At 0.033 s a row, 1e12 s would need about 3e13 rows, so the bound is what ends the loop and
    // limits the memory.
    EXPECT_EQ(SampleTrack(c, pass, 0).size(), std::size_t(MaxSampleRows));
}

TEST(MotionAnalysisOutputTest, PagesOfTwelvePhases) {
    // Twelve phases fill a page, and a part of a page counts as a whole one: 99 / 12 = 8.25 gives
    // 9.
    const struct { int phases, pages; } counts[] = {{1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {99, 9}};
    for (const auto& c : counts) EXPECT_EQ(DataPageCount(c.phases), c.pages) << c.phases;

    MotionCase c;
    c.CommonMu = 0.7;
    c.FrontWeight = 50;
    c.PhaseCount = 13;
    c.reserve(13);
    // Lengths equal to the phase numbers make a wrong row or a wrong running total easy to tell
    // apart.
    for (int p = 1; p <= 13; ++p) c.phases[std::size_t(p)].linear = p;
    const Settings s = test::FpsWithFpsSecondary();
    const DataPass pass = RunDataPass(c, 32.2);
    // Pages count from 0 here and from 1 in the caption. The page opens with row 12 again, the
    // state from which phase 13 starts.
    DataScreenPage page = BuildDataScreenPage(pass, 1, s);
    EXPECT_EQ(page.caption, "Page 2 of 2");
    EXPECT_EQ(page.cells[0][0], "12");
    EXPECT_EQ(page.cells[1][0], "13");
    // The running distance is that of all phases up to the row: 1 + 2 + ... + 13.
    EXPECT_EQ(page.cells[1][2], "91.00");
    EXPECT_TRUE(page.cells[2][0].isEmpty());
    // A page beyond the last shows the last.
    EXPECT_EQ(BuildDataScreenPage(pass, 7, s).page, 1);
    page = BuildDataScreenPage(pass, 0, s);
    EXPECT_EQ(page.caption, "Page 1 of 2");
    EXPECT_EQ(page.cells[0][0], "0");
    // The first page has 13 rows, the start and twelve phases.
    EXPECT_EQ(page.cells[12][0], "12");
}

TEST(MotionAnalysisOutputTest, DataScreenShowsTwoDecimalsAtMostAndLeavesTheSettingAlone) {
    MotionCase c;
    c.PhaseCount = 1;
    c.phases[1].linear = 1.23456;
    const DataPass pass = RunDataPass(c, 32.2);
    Settings s = test::FpsWithFpsSecondary();
    for (int places : {4, 3, 2, 1}) {
        s.DecimalPlaces = std::int16_t(places);
        // The number of places is held in two settings, which are kept equal here.
        s.CfgOpt[0] = std::int16_t(places);
        const DataScreenPage page = BuildDataScreenPage(pass, 0, s);
        // Cut to the places set but to no more than two: 4, 3 and 2 places show 1.23, and 1 place
        // shows 1.2.
        EXPECT_EQ(page.cells[1][1], places >= 2 ? "1.23" : "1.2") << places;
        EXPECT_EQ(s.CfgOpt[0], places);
    }
}

TEST(MotionAnalysisOutputTest, OutputFilesCarryTheTrackInTheLengthUnit) {
    MotionCase c;
    const DataPass pass = PassWithTimes({0.1, 0.05}, c);
    Settings s = test::FpsWithFpsSecondary();
    // A fixed time, so that the heading can be compared as text.
    const QDateTime when(QDate(2026, 12, 17), QTime(8, 30, 0));
    TableOutputFiles files = MotionOutputFiles(SampleTrack(c, pass, 0), s, when);
    EXPECT_EQ(files.tableFileName(), "mAnalysisO.out");
    const QStringList asc = QString::fromUtf8(files.ascBytes()).split("\r\n");
    EXPECT_EQ(asc[0], "Molvane Motion Analysis     2026-12-17    08:30:00");
    EXPECT_EQ(asc[1], " ");
    EXPECT_EQ(asc[2], "Time          XPos(ft)      YPos(ft)      ZPos(ft)      Pitch         Roll          Yaw");
    // The second row's time of 0.033 is cut to two decimals and filled with blanks to the column
    // width of 14.
    EXPECT_EQ(asc[4].left(14), ".03           ");
    EXPECT_EQ(QString::fromUtf8(files.tableFileBytes()), QString::fromUtf8(files.ascBytes()));
    const QStringList csv = QString::fromUtf8(files.csvBytes()).split("\r\n");
    EXPECT_EQ(csv[1], " ");
    EXPECT_EQ(csv[2], "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"");
    // Three heading lines and then the rows for 0 to 0.132 s come before it, so index 8 is the
    // closing row at 0.15 s and 2 ft.
    EXPECT_EQ(csv[8], ".15,2,0,0,0,0,0");

    // Imperial is switched off before Metric is switched on, so that one length unit is set.
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    files = MotionOutputFiles(SampleTrack(c, pass, 0), s, when);
    const QStringList metric = QString::fromUtf8(files.csvBytes()).split("\r\n");
    EXPECT_TRUE(metric[2].contains("XPos(m)"));
    EXPECT_EQ(metric[8], ".15,.6,0,0,0,0,0");  // 2 ft = .6096 m, cut to 2 decimals
}

TEST(MotionAnalysisOutputTest, ResultsPanelTextsAreCut) {
    MotionCase c;
    c.PhaseCount = 12;
    c.reserve(12);
    c.InitialSlipAngle = -0.5;
    // Added to the slip angle at the start of phase 3, this gives the wheel's value below: -0.5 +
    // 1.25 = 0.75.
    c.phases[3].slipAdjust[LF] = 1.25;
    c.phases[2].finalSlip = -0.5;
    PassState s;
    s.PhaseTime = 1.23456;
    Settings set = test::FpsWithFpsSecondary();
    set.DecimalPlaces = 2;
    PhaseResultTexts t = PhaseResults(c, 3, s, 40, set);
    EXPECT_EQ(t.phaseCaption, "Phase:  3 / 12");
    // Cut from 1.23456. A positive number keeps a blank where a negative one has its sign, as the
    // "-.5" below shows.
    EXPECT_EQ(t.values[1], " 1.23  seconds");
    EXPECT_EQ(t.values[13], "-.5");  // the slip angle at the start: phase 2's end
    EXPECT_EQ(t.values[15], " .75");
    // The start speed is filled in for phase 1 and left empty for phase 3.
    EXPECT_FALSE(t.startSpeeds);
    EXPECT_TRUE(t.values[11].isEmpty());
    EXPECT_FALSE(t.lastPhase);
    t = PhaseResults(c, 1, s, 40.129, set);
    EXPECT_EQ(t.values[13], "-.5");  // the initial slip angle
    // Rounding would give 40.13; the text is cut to 40.12.
    EXPECT_EQ(t.values[11], " 40.12  f/s");
    EXPECT_TRUE(PhaseResults(c, 12, s, 40, set).lastPhase);
}

}  // namespace
}  // namespace molvane::man
