#include "timedistance/three_phase/three_phase_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/settings.h"
#include "timedistance/three_phase/three_phase_file.h"
#include "timedistance/three_phase/three_phase_tables.h"

namespace molvane::atd {
namespace {

constexpr double g = 32.2;

ThreePhaseInputs Example() { return {30, .2, 1, .1, .7, 0, 150}; }

Settings FourDecimals() {
    Settings s = Settings::imperialDefaults();
    s.Gravity = g;
    s.DecimalPlaces = 4;
    return s;
}

TEST(ThreePhaseSolver, ExampleCasesMeetTheTotalDistance) {
    struct Case {
        const char* name;
        double fa, fD;
        double D1, D2, D3, total;
    } cases[] = {{"acceleration", .2, .7, 73.5576, 41.3716, 35.0707, 4.7798},
                 {"no acceleration", 0, .7, 105.7012, 28.39, 15.9088, 2.1881},
                 {"no deceleration", .2, 0, 104.2521, 45.7479, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreePhaseInputs in = Example();
        in.fa = c.fa;
        in.fD = c.fD;
        const ThreePhaseSolution r = SolveThreePhase(in, g);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        EXPECT_NEAR(r.PhaseDistances[1], c.D1, 1e-4);
        EXPECT_NEAR(r.PhaseDistances[2], c.D2, 1e-4);
        EXPECT_NEAR(r.PhaseDistances[3], c.D3, 1e-4);
        if (c.total > 0) {
            EXPECT_NEAR(r.TimeTotal, c.total, 1e-4);
        }
        // One pass: the distances add up to the total.
        EXPECT_NEAR(r.PhaseDistances[1] + r.PhaseDistances[2] + r.PhaseDistances[3], 150, 1e-6);
    }
}

TEST(ThreePhaseSolver, OutputsTruncateToTheShownDecimals) {
    const Settings s = FourDecimals();
    const ThreePhaseInputs in = Example();
    const ThreePhaseOutputs o = OutputTexts(in, SolveThreePhase(in, g), s);
    EXPECT_EQ(o[3], QStringLiteral(" 42.9816  f/s"));
    EXPECT_EQ(o[5], QStringLiteral(" 39.7616  f/s"));
    EXPECT_EQ(o[19], QStringLiteral(" 73.5576  ft"));
    EXPECT_EQ(o[20], QStringLiteral(" 41.3716  ft"));
    EXPECT_EQ(o[21], QStringLiteral(" 35.0707  ft"));
    EXPECT_EQ(o[23], QStringLiteral(" 2.0157  s"));  // 2.01578 cut
    EXPECT_EQ(o[25], QStringLiteral(" 1.764  s"));
    EXPECT_EQ(o[22], QStringLiteral(" 4.7798  s"));
}

TEST(ThreePhaseSolver, CasesWithoutASolution) {
    struct Case {
        const char* name;
        ThreePhaseInputs in;
        bool resultsShown;
    } cases[] = {
        // The transition would stop the vehicle within its time and turn it round.
        {"reversed transition", {10, .0, 5, .5, .7, 0, 60}, false},
        // A final speed above the end-of-transition speed: negative deceleration time.
        {"final speed too high", {30, .2, 1, .1, .7, 80, 150}, true},
        // Negative acceleration that cannot reach the distance.
        {"acceleration cannot cover", {10, -.5, 1, .1, .7, 0, 150}, false},
        // Even no acceleration distance overshoots the total: the distances miss it.
        {"total too short", {60, .2, 3, .1, .7, 0, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThreePhaseSolution r = SolveThreePhase(c.in, g);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        EXPECT_EQ(r.resultsShown, c.resultsShown);
        const ThreePhaseOutputs o = OutputTexts(c.in, r, FourDecimals());
        EXPECT_EQ(o[19].isEmpty(), !c.resultsShown);
        // What is shown belongs to one pass: its distances make its sum.
        if (c.resultsShown) {
            EXPECT_DOUBLE_EQ(r.PhaseDistances[1] + r.PhaseDistances[2] + r.PhaseDistances[3], r.DistanceSum);
        }
    }
    // The reversed transition is a failed case for the tables too.
    EXPECT_EQ(SolveThreePhase({10, .0, 5, .5, .7, 0, 60}, g, TableLimits).status, SolveStatus::NoSolution);
}

TEST(ThreePhaseSolver, TableCaseIsTheSameBisectionOnACopy) {
    ThreePhaseValues v{};
    const ThreePhaseInputs in = Example();
    for (int k = 1; k <= 7; ++k) v[size_t(k)] = const_cast<ThreePhaseInputs&>(in)[k];
    const auto r = SolveTableCase(v, 2, 0, g);  // fa replaced by 0
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->PhaseDistances[1], 105.7012, 1e-4);
    EXPECT_DOUBLE_EQ(v[2], .2);
    // A final speed above S3 is shown as computed in a table row (negative time).
    const auto high = SolveTableCase(v, 6, 45, g);
    ASSERT_TRUE(high);
    EXPECT_LT(high->PhaseTimes[3], 0);
    // A blank stored input is no number to solve with.
    v[5] = BlankMarker;
    EXPECT_FALSE(SolveTableCase(v, 0, 0, g));
    EXPECT_TRUE(SolveTableCase(v, 5, .7, g));
}

TEST(ThreePhaseFile, RoundTripsThirtyValuesAndReloadsBlanks) {
    ThreePhaseValues v{};
    for (int n = 1; n < ValueCount; ++n) v[size_t(n)] = 1.0 / (n + 2) + n;
    v[3] = BlankMarker;
    v[29] = 50;
    v[30] = 2;
    CaseWriter w;
    WriteAtdFile(w, v);
    EXPECT_TRUE(w.content().startsWith(QStringLiteral(" 2003 \r\n")));
    EXPECT_EQ(w.content().count(QStringLiteral("\r\n")), 31);
    ThreePhaseValues back{};
    CaseReader r(w.content());
    ASSERT_TRUE(ReadAtdFile(r, back));
    for (int n = 1; n < ValueCount; ++n) EXPECT_NEAR(back[size_t(n)], v[size_t(n)], 1e-13 * std::abs(v[size_t(n)]));
    EXPECT_TRUE(IsBlankMarker(back[3]));
}

TEST(ThreePhaseFile, PercentageDefaultsAndShortFiles) {
    struct Case {
        const char* text;
        double range, interval;
    } cases[] = {{"2003 1 2 3 4 5 6 7", 9, 9},  // ends after the main inputs: kept
                 {"2003 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 150 250", 5, 1},
                 {"2003 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 100 200", 100, 200},
                 {"2003 1 2 3 4 5 6 7 8", 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ThreePhaseValues v{};
        v[29] = 9, v[30] = 9;
        CaseReader r{QString::fromLatin1(c.text)};
        ASSERT_TRUE(ReadAtdFile(r, v));
        EXPECT_EQ(v[29], c.range);
        EXPECT_EQ(v[30], c.interval);
    }
    ThreePhaseValues v{};
    CaseReader empty{QString()};
    EXPECT_FALSE(ReadAtdFile(empty, v));
}

TEST(ThreePhaseTables, RowsOfARange) {
    const Settings s = FourDecimals();
    ThreePhaseValues v{};
    const ThreePhaseInputs in = Example();
    for (int k = 1; k <= 7; ++k) v[size_t(k)] = const_cast<ThreePhaseInputs&>(in)[k];
    ThreePhaseCaptions c;
    c[RowCell(1)] = "20", c[RowCell(1) + 1] = "31", c[RowCell(1) + 2] = "5";
    ThreePhaseTable t = BuildThreePhaseTable(v, c, 1, 0, s);
    ASSERT_TRUE(t.page.usable);
    ASSERT_EQ(t.page.rows.size(), 4u);
    const char* want[] = {"20.0000", "25.0000", "30.0000", "31.0000"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.page.rows[size_t(i)].cells[0], QString::fromLatin1(want[i]));
    EXPECT_EQ(t.page.rows[2].cells[3], QStringLiteral("73.5576"));  // the window's own case
    EXPECT_EQ(t.page.rows[2].cells[9], QStringLiteral("4.7798"));

    c[RowCell(2)] = "0", c[RowCell(2) + 1] = "1", c[RowCell(2) + 2] = ".05";
    t = BuildThreePhaseTable(v, c, 2, 1, s);
    EXPECT_EQ(t.page.rowCount, 21);
    EXPECT_EQ(t.page.pageCount, 2);
    EXPECT_EQ(t.page.rows.size(), 6u);
    EXPECT_FALSE(t.page.nextEnabled);

    // An interval of 0 builds nothing rather than looping.
    c[RowCell(2) + 2] = "0";
    EXPECT_FALSE(BuildThreePhaseTable(v, c, 2, 0, s).page.usable);
}

TEST(ThreePhaseTables, FiniteDifferenceSquaresTheShownDifference) {
    const Settings s = FourDecimals();
    ThreePhaseValues v{};
    const ThreePhaseInputs in = Example();
    for (int k = 1; k <= 7; ++k) v[size_t(k)] = const_cast<ThreePhaseInputs&>(in)[k];
    ThreePhaseCaptions c;
    c[RowCell(1)] = "28.5", c[RowCell(1) + 1] = "31.5";
    const ThreePhaseFdGrid blank = BuildFiniteDifferenceTable(v, ThreePhaseCaptions{}, 8, s);
    EXPECT_EQ(blank.summary[6], QStringLiteral("0 s"));
    const ThreePhaseFdGrid gr = BuildFiniteDifferenceTable(v, c, 3, s);
    ASSERT_TRUE(gr.fd.complete());
    for (const FdRow& r : gr.fd.rows) {
        double d = r.difference;
        EXPECT_EQ(r.square, std::trunc(d * d * 1e4) / 1e4);
    }
    EXPECT_EQ(gr.cell[5][0], QStringLiteral("Dist (Acc)"));
    for (const auto& [col, head] : {std::pair{2, "Variable"},
                                    {3, "Nominal"},
                                    {4, "Value"},
                                    {6, "Difference"},
                                    {7, "Difference^2"},
                                    {9, "Average"}})
        EXPECT_EQ(gr.cell[size_t(col)][0], QString::fromLatin1(head)) << col;
    EXPECT_EQ(gr.summary[0], "Finite Difference Analysis");
    EXPECT_EQ(gr.summary[3], gr.cell[5][0]);
    EXPECT_EQ(gr.cell[1][1], QStringLiteral("High:"));
    EXPECT_EQ(gr.cell[1][9], QStringLiteral("Low:"));
    EXPECT_TRUE(gr.summary[6].endsWith(QStringLiteral("ft")));
}

}  // namespace
}  // namespace molvane::atd
