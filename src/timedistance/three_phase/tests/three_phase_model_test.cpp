#include "timedistance/three_phase/three_phase_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "timedistance/three_phase/three_phase_file.h"
#include "timedistance/three_phase/three_phase_tables.h"

namespace molvane::atd {
namespace {

constexpr double g = 32.2;

ThreePhaseInputs Example() { return {30, .2, 1, .1, .7, 0, 150}; }

Settings FourDecimals();

ThreePhaseCase CaseOf(ThreePhaseInputs in) {
    ThreePhaseCase c;
    for (int k = 1; k <= MainInputs; ++k) c.input(k) = in[k];
    return c;
}

// The text an input or cell of a case shows, as the window's labels would.
QString ShownOf(const ThreePhaseCase& c, int n) {
    const Quantity& q = n <= MainInputs ? c.input(n)
                        : n % 3 == 2    ? c.cells[size_t((n - 5) / 3)].minimum
                        : n % 3 == 0    ? c.cells[size_t((n - 5) / 3)].maximum
                                        : c.cells[size_t((n - 5) / 3)].interval;
    return q.blank() ? QString() : TrimmedNumberText(q.or0(), FourDecimals());
}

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
                 {"no acceleration", 0, .7, 105.7012, 28.39, 15.9088, 2.1881}};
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

TEST(ThreePhaseSolver, CaseSolveGivesNamedResults) {
    const Settings s = FourDecimals();
    ThreePhaseCase c = CaseOf(Example());
    const ThreePhaseResult r = SolveThreePhase(c, s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(shows::SpeedPrimary(r.speedTransitionStart.or0(), s), QStringLiteral(" 42.9816  f/s"));
    EXPECT_EQ(shows::SpeedPrimary(r.speedTransitionEnd.or0(), s), QStringLiteral(" 39.7616  f/s"));
    EXPECT_EQ(shows::Length(r.distanceAcc.or0(), s), QStringLiteral(" 73.5576  ft"));
    EXPECT_EQ(shows::Length(r.distanceTrn.or0(), s), QStringLiteral(" 41.3716  ft"));
    EXPECT_EQ(shows::Length(r.distanceDec.or0(), s), QStringLiteral(" 35.0707  ft"));
    EXPECT_EQ(SecondsText(r.timeAcc.or0(), s), QStringLiteral(" 2.0157  s"));  // 2.01578 cut
    EXPECT_EQ(SecondsText(r.timeDec.or0(), s), QStringLiteral(" 1.764  s"));
    EXPECT_EQ(SecondsText(r.timeTotal.or0(), s), QStringLiteral(" 4.7798  s"));
    EXPECT_EQ(FactorText(r.factorAcc.or0(), s), QStringLiteral(" .2"));
    // A blank main input: nothing formed, nothing to say; a typed 0 is a value.
    c.speedFinal = Quantity();
    EXPECT_EQ(SolveThreePhase(c, s).status, SolveStatus::NotEnoughInputs);
    EXPECT_TRUE(SolveThreePhase(c, s).distanceAcc.blank());
    c.speedFinal = 0.0;
    EXPECT_TRUE(SolveThreePhase(c, s).solved());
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
        // No deceleration: the 44.14 f/s the transition leaves never comes down to 0,
        // nor to any final speed below it.
        {"no deceleration to stop", {30, .2, 1, .1, 0, 0, 150}, false},
        {"no deceleration to slow", {30, .1, 1, 0, 0, 20, 150}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThreePhaseSolution r = SolveThreePhase(c.in, g);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        EXPECT_EQ(r.resultsShown, c.resultsShown);
        const ThreePhaseResult shown = SolveThreePhase(CaseOf(c.in), FourDecimals());
        EXPECT_EQ(shown.status, SolveStatus::NoSolution);
        EXPECT_EQ(shown.shown(), c.resultsShown);
        EXPECT_EQ(shown.distanceAcc.given(), c.resultsShown);
        // What is shown belongs to one pass: its distances make its sum.
        if (c.resultsShown) {
            EXPECT_DOUBLE_EQ(r.PhaseDistances[1] + r.PhaseDistances[2] + r.PhaseDistances[3], r.DistanceSum);
        }
    }
    // The reversed transition and a stop without deceleration are failed cases for the
    // tables too.
    EXPECT_EQ(SolveThreePhase({10, .0, 5, .5, .7, 0, 60}, g, TableLimits).status, SolveStatus::NoSolution);
    EXPECT_EQ(SolveThreePhase({30, .2, 1, .1, 0, 0, 150}, g, TableLimits).status, SolveStatus::NoSolution);
}

TEST(ThreePhaseSolver, TableCaseIsTheSameBisectionOnACopy) {
    ThreePhaseCase v = CaseOf(Example());
    const auto r = SolveTableCase(v, 2, 0, g);  // fa replaced by 0
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->PhaseDistances[1], 105.7012, 1e-4);
    EXPECT_DOUBLE_EQ(v.factorAcc.or0(), .2);
    // A final speed above S3 is shown as computed in a table row (negative time).
    const auto high = SolveTableCase(v, 6, 45, g);
    ASSERT_TRUE(high);
    EXPECT_LT(high->PhaseTimes[3], 0);
    // A blank stored input is no number to solve with.
    v.factorDec = Quantity();
    EXPECT_FALSE(SolveTableCase(v, 0, 0, g));
    EXPECT_TRUE(SolveTableCase(v, 5, .7, g));
}

// Every field of a case in file order: the main inputs, the cells row by row, the
// percentages.
std::vector<Quantity*> FieldsOf(ThreePhaseCase& c) {
    std::vector<Quantity*> f;
    for (int k = 1; k <= MainInputs; ++k) f.push_back(&c.input(k));
    for (int k = 1; k <= MainInputs; ++k)
        for (Quantity* q : {&c.cells[size_t(k)].minimum, &c.cells[size_t(k)].maximum, &c.cells[size_t(k)].interval})
            f.push_back(q);
    f.push_back(&c.rangePercent);
    f.push_back(&c.intervalPercent);
    return f;
}

TEST(ThreePhaseFile, RoundTripsThirtyValuesAndReloadsBlanks) {
    ThreePhaseCase v;
    const std::vector<Quantity*> fields = FieldsOf(v);
    ASSERT_EQ(fields.size(), 30u);
    for (size_t n = 0; n < fields.size(); ++n) *fields[n] = 1.0 / double(n + 3) + double(n + 1);
    v.timeTrn = Quantity();
    v.cells[2].maximum = Quantity();
    v.rangePercent = 50;
    v.intervalPercent = 2;
    CaseWriter w;
    WriteAtdFile(w, v);
    EXPECT_TRUE(w.content().startsWith(QStringLiteral(" 2003 \r\n")));
    EXPECT_EQ(w.content().count(QStringLiteral("\r\n")), 31);
    EXPECT_EQ(w.content().count(QStringLiteral("-99.9999 \r\n")), 2);
    ThreePhaseCase back;
    CaseReader r(w.content());
    ASSERT_TRUE(ReadAtdFile(r, back));
    const std::vector<Quantity*> read = FieldsOf(back);
    for (size_t n = 0; n < fields.size(); ++n) {
        EXPECT_EQ(read[n]->given(), fields[n]->given()) << n;
        EXPECT_NEAR(read[n]->or0(), fields[n]->or0(), 1e-13 * std::abs(fields[n]->or0())) << n;
    }
    EXPECT_TRUE(back.timeTrn.blank());

    // A fresh case writes its untouched cells and percentages as 0, its inputs blank.
    CaseWriter fresh;
    WriteAtdFile(fresh, ThreePhaseCase{});
    EXPECT_EQ(fresh.content().count(QStringLiteral("-99.9999 \r\n")), 7);
    EXPECT_EQ(fresh.content().count(QStringLiteral(" 0 \r\n")), 23);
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
        ThreePhaseCase v;
        v.rangePercent = 9, v.intervalPercent = 9;
        CaseReader r{QString::fromLatin1(c.text)};
        ASSERT_TRUE(ReadAtdFile(r, v));
        EXPECT_EQ(v.rangePercent.or0(), c.range);
        EXPECT_EQ(v.intervalPercent.or0(), c.interval);
    }
    ThreePhaseCase v;
    CaseReader empty{QString()};
    EXPECT_FALSE(ReadAtdFile(empty, v));
}

TEST(ThreePhaseTables, RowsOfARange) {
    const Settings s = FourDecimals();
    ThreePhaseCase c = CaseOf(Example());
    c.cells[SpeedInitialInput] = {20.0, 31.0, 5.0};
    ThreePhaseTable t = BuildThreePhaseTable(c, 1, 0, s);
    ASSERT_TRUE(t.page.usable);
    ASSERT_EQ(t.page.rows.size(), 4u);
    const char* want[] = {"20.0000", "25.0000", "30.0000", "31.0000"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.page.rows[size_t(i)].cells[0], QString::fromLatin1(want[i]));
    EXPECT_EQ(t.page.rows[2].cells[3], QStringLiteral("73.5576"));  // the window's own case
    EXPECT_EQ(t.page.rows[2].cells[9], QStringLiteral("4.7798"));

    c.cells[FactorAccInput] = {0.0, 1.0, .05};
    t = BuildThreePhaseTable(c, 2, 1, s);
    EXPECT_EQ(t.page.rowCount, 21);
    EXPECT_EQ(t.page.pageCount, 2);
    EXPECT_EQ(t.page.rows.size(), 6u);
    EXPECT_FALSE(t.page.nextEnabled);

    // An interval of 0 builds nothing rather than looping.
    c.cells[FactorAccInput].interval = 0.0;
    EXPECT_FALSE(BuildThreePhaseTable(c, 2, 0, s).page.usable);
}

TEST(ThreePhaseTables, FiniteDifferenceSquaresTheShownDifference) {
    const Settings s = FourDecimals();
    ThreePhaseCase c = CaseOf(Example());
    const auto shown = [&](int n) { return ShownOf(c, n); };
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};  // every cell blank
    const ThreePhaseFdGrid blank = BuildFiniteDifferenceTable(c, shown, 8, s);
    EXPECT_EQ(blank.summary[6], QStringLiteral("0 s"));
    c.cells[SpeedInitialInput].minimum = 28.5, c.cells[SpeedInitialInput].maximum = 31.5;
    const ThreePhaseFdGrid gr = BuildFiniteDifferenceTable(c, shown, 3, s);
    EXPECT_EQ(gr.cell[4][1], QStringLiteral("31.5"));
    EXPECT_EQ(gr.cell[3][1], QStringLiteral("30"));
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
