#include "timedistance/acceleration/acceleration_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/case_file.h"
#include "core/units.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "timedistance/acceleration/acceleration_tables.h"

namespace molvane::tda {
namespace {

Settings Imperial() { return Settings::imperialDefaults(); }

AccelerationSolution Solve(const AccelerationCaptions& c, Settings& s) {
    return SolveAcceleration(c, CheckInputCount(c), s);
}

TEST(AccelerationCount, MessagesAndSpeedConflict) {
    struct Case {
        AccelerationCaptions c;
        int count;
        const char* message;
        bool speedError;
    } cases[] = {
        {{"0.3", "100", "2", "", ""}, 2, "", false},
        {{"0.3", "100", "", "", ""}, 1, "Increase by 1", false},
        {{"0.3", "100", "2", "10", "40"}, 4, "Decrease by 2", false},
        {{"0.3", "", "2", "0", ""}, 2, "", false},               // initial speed 0 counts
        {{"0.3", "", "2", "", "0"}, 1, "Increase by 1", false},  // final speed 0 does not
        {{"0.3", "", "", "30", "30"}, 2, "", true},
    };
    for (const Case& k : cases) {
        const InputCount n = CheckInputCount(k.c);
        EXPECT_EQ(n.GivenCount, k.count) << k.c.distance.toStdString();
        EXPECT_EQ(n.countMessage, k.message);
        EXPECT_EQ(n.SpeedError, k.speedError);
        if (k.speedError) {
            EXPECT_EQ(n.speedMessage, "ERROR: Speed 1 >= Speed 2");
        }
    }
}

TEST(AccelerationSolver, InitialSpeedAndTimeGiveBlockAAndH2) {
    Settings s = Imperial();
    const AccelerationSolution r = Solve({"0.3", "", "2", "10", ""}, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.Vf, 10 + 32.2 * 0.3 * 2, 1e-9);
    EXPECT_NEAR(r.D, 10 * 2 + 32.2 * 0.3 * 4 / 2, 1e-9);
    EXPECT_EQ(r.formulae.first[0], "D = Vi * T + fa * g * T^2 / 2");
    EXPECT_EQ(r.formulae.first[1], "D = 10*2+.3*32.2*2^2/2");
    EXPECT_EQ(r.formulae.first[2], "39.32 = 10*2+.3*32.2*4/2");
    EXPECT_EQ(r.formulae.second[0], "Vf = Vi + T * fa * g");
    EXPECT_EQ(r.formulae.second[2], "29.32 = 10+2*9.66");
    EXPECT_EQ(r.Dataout[1], ".3");
    EXPECT_EQ(r.Dataout[4], " 39.32  ft");
    EXPECT_EQ(r.Dataout[10], " 29.32  f/s");
    // From rest to the final speed: S0 = Vf^2 / (2 g fa), T0 = Vf / (g fa).
    EXPECT_NEAR(r.S0, r.Vf * r.Vf / (2 * 32.2 * 0.3), 1e-9);
    EXPECT_NEAR(r.T0, r.Vf / (32.2 * 0.3), 1e-9);
}

TEST(AccelerationSolver, EveryPairSolvesTheSameEvent) {
    // fa .25, Vi 10 f/s, T 3 s: Vf = 34.15, D = 66.225.
    const double Vf = 10 + 32.2 * 0.25 * 3, D = 10 * 3 + 32.2 * 0.25 * 9 / 2;
    const QString vf = QString::number(Vf, 'g', 15), d = QString::number(D, 'g', 15);
    struct Pair {
        AccelerationCaptions c;
        const char* first;
        const char* second;
    } pairs[] = {
        {{".25", "", "3", "10", ""}, "D = Vi * T + fa * g * T^2 / 2", "Vf = Vi + T * fa * g"},
        {{".25", "", "3", "", vf}, "D = (Vf - fa * g * T) * T + fa * g * T^2 / 2", "Vi = Vf - T * fa * g"},
        {{".25", "", "", "10", vf}, "D = Vi * T + fa * g * T^2 / 2", "T = (Vf - Vi) / (fa * g)"},
        {{".25", d, "", "10", ""},
         "T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)",
         "Vf = Sqr(Vi^2 + D * fa * g * 2)"},
        {{".25", d, "", "", vf}, "T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)", "Vi = Sqr(Vf^2 - D * fa * g * 2)"},
        {{".25", d, "3", "", ""}, "Vi = D/T - T * fa * g/2", "Vf = Vi + T * fa * g"},
    };
    for (const Pair& p : pairs) {
        Settings s = Imperial();
        const AccelerationSolution r = Solve(p.c, s);
        ASSERT_EQ(r.status, SolveStatus::Solved) << p.first;
        EXPECT_NEAR(r.Vi, 10, 1e-6) << p.first;
        EXPECT_NEAR(r.Vf, Vf, 1e-6) << p.first;
        EXPECT_NEAR(r.D, D, 1e-6) << p.first;
        EXPECT_NEAR(r.T, 3, 1e-4) << p.first;
        EXPECT_EQ(r.formulae.first[0], p.first);
        EXPECT_EQ(r.formulae.second[0], p.second);
    }
}

TEST(AccelerationSolver, StartFromRestRateSettingAndCutTime) {
    Settings s = Imperial();
    AccelerationSolution r = Solve({"0.2", "", "2", "0", ""}, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.Vf, 12.88, 1e-9);
    EXPECT_NEAR(r.D, 12.88, 1e-9);
    EXPECT_NEAR(r.S0, r.D, 1e-9);
    EXPECT_NEAR(r.T0, 2, 1e-9);

    // A rate of 6.44 f/s/s is a factor of .2.
    s.set(opt::AccelFactor, 0);
    s.set(opt::AccelRate, 1);
    r = Solve({"6.44", "", "2", "0", ""}, s);
    EXPECT_EQ(r.Dataout[1], ".2");

    // A computed time of 1.23456.. s is kept as shown with 2 decimals.
    s = Imperial();
    s.DecimalPlaces = 2;
    r = Solve({"0.5", "", "", "10", "29.877"}, s);  // T = 19.877 / 16.1 = 1.2346
    EXPECT_DOUBLE_EQ(r.T, 1.23);
}

TEST(AccelerationSolver, UnreachableFinalSpeedShowsNoStaleResults) {
    Settings s = Imperial();
    const AccelerationSolution r = Solve({"0.5", "100", "", "", "20"}, s);  // 400 < 2*32.2*100*.5
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    for (const QString& t : r.Dataout) EXPECT_TRUE(t.isEmpty());
    const AccelerationSolution none = Solve({"", "100", "2", "", ""}, s);
    EXPECT_EQ(none.status, SolveStatus::NotEnoughInputs);
}

// Values no vehicle can have show no results rather than impossible ones.
TEST(AccelerationSolver, ImpossibleInputsGiveNoResults) {
    Settings s = Imperial();
    const AccelerationCaptions cases[] = {
        {"-0.3", "100", "2", "", ""},  // a negative acceleration
        {"0.3", "100", "-2", "", ""},  // a negative time
        {"0.3", "-100", "2", "", ""},  // a negative distance
        {"0.3", "", "2", "-10", ""},   // a negative initial speed
        {"0.3", "100", "", "", "-40"},
    };
    for (const AccelerationCaptions& c : cases) {
        const AccelerationSolution r = Solve(c, s);
        EXPECT_EQ(r.status, SolveStatus::NoSolution) << c.factor.toStdString() << " " << c.distance.toStdString();
        for (const QString& t : r.Dataout) EXPECT_TRUE(t.isEmpty());
    }
    EXPECT_EQ(Solve({"0.3", "100", "2", "", ""}, s).status, SolveStatus::Solved);
}

TEST(AccelerationRows, TableRowCases) {
    const double g = 32.2;
    double D = 0, T = 0, Vi = 12, Vf = 0;
    ASSERT_TRUE(SolveTableRow(0.2, D, T, Vi, Vf, g));  // nothing but Vi: Vf = Vi, T = D = 0
    EXPECT_EQ(Vf, 12);
    EXPECT_EQ(T, 0);
    EXPECT_EQ(D, 0);
    D = 0, T = 2, Vi = 0, Vf = 0;
    ASSERT_TRUE(SolveTableRow(0.2, D, T, Vi, Vf, g));
    EXPECT_NEAR(Vf, 12.88, 1e-12);
    EXPECT_NEAR(D, 12.88, 1e-12);
    D = 0, T = 0, Vi = 10, Vf = 26.1;
    ASSERT_TRUE(SolveTableRow(0.5, D, T, Vi, Vf, g));
    EXPECT_NEAR(T, 1, 1e-12);
    EXPECT_NEAR(D, 10 + 16.1 / 2 * 1 * 1 * 2 / 2, 1e-9);
    // An unreachable final speed leaves Vi as it was; a factor of 0 fails, no hang.
    D = 100, T = 0, Vi = 0, Vf = 20;
    SolveTableRow(0.5, D, T, Vi, Vf, g);
    EXPECT_EQ(Vi, 0);
    D = 0, T = 0, Vi = 5, Vf = 0;
    EXPECT_FALSE(SolveTableRow(0, D, T, Vi, Vf, g));
}

TEST(AccelerationTables, TimeTableOfTheWorkedExample) {
    Settings s = Imperial();
    AccelerationTableRequest q;
    q.values[tda::Factor] = 0.2;
    q.values[tda::Time] = 2;
    q.captions[tda::Factor] = ".2";
    q.captions[tda::Time] = "2";
    q.captions[tda::SpeedInitial] = "0";
    q.captions[24] = "1";
    q.variable = "T";
    q.allRows = true;
    const AccelerationTable t = BuildAccelerationTable(q, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.variableHeading, "Time (sec)");
    EXPECT_EQ(t.headings[0], "f (Acc)");
    EXPECT_EQ(t.page.caption, "Page  1 of  1");
    ASSERT_EQ(t.page.rows.size(), 3u);
    const char* dist[] = {".0000", "3.2200", "12.8800"};
    const char* vf[] = {".0000", "6.4400", "12.8800"};
    for (int i = 0; i < 3; ++i) {
        const QStringList& c = t.page.rows[size_t(i)].cells;
        EXPECT_EQ(c[0], ".2000");
        EXPECT_EQ(c[2], dist[i]);
        EXPECT_EQ(c[4], QString::number(i) == "0" ? ".0000" : QString("%1.0000").arg(i));
        EXPECT_EQ(c[6], ".0000");
        EXPECT_EQ(c[8], vf[i]);
    }
    QDateTime when(QDate(2024, 5, 1), QTime(10, 0, 0));
    const TableOutputFiles f = AccelerationOutputFiles(t.page, when, s);
    const QStringList out = QString::fromUtf8(f.tableFileBytes()).split("\r\n");
    ASSERT_GE(out.size(), 6);
    EXPECT_TRUE(out[0].startsWith("Molvane Time-Distance Acceleration"));
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2].simplified(), "fa-Acc Dist(ft) Time Initial Spd Final Spd");
    EXPECT_EQ(out[5].simplified(), ".2000 12.8800 2.0000 .0000 12.8800");
    const QStringList csv = QString::fromUtf8(f.csvBytes()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(csv.size(), 5);  // title, heads, three rows
    EXPECT_EQ(csv.last(), "2,12.88,0,0,0,0,0");
}

TEST(AccelerationTables, UnusableRangesAndSpeedHeadings) {
    Settings s = Imperial();
    AccelerationTableRequest q;
    q.values[tda::Factor] = 0.2;
    q.variable = "F";
    q.captions[16] = "0";
    q.captions[17] = ".4";
    q.captions[18] = ".1";
    EXPECT_FALSE(BuildAccelerationTable(q, s).page.usable);  // a factor minimum of 0
    q.variable = "T";
    q.captions[24] = "";
    EXPECT_FALSE(BuildAccelerationTable(q, s).page.usable);
    q.variable = "S";
    q.IterationColumn = 1;
    q.captions[28] = "10";
    q.captions[29] = "20";
    q.captions[30] = "5";
    q.values[tda::SpeedInitial] = 5;
    q.captions[tda::SpeedInitial] = "5";
    const AccelerationTable t = BuildAccelerationTable(q, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.variableHeading, "Final Speed (f/s)");
    EXPECT_EQ(t.page.rows[0].cells[8], "10.0000");
    EXPECT_EQ(t.page.rows[0].cells[6], "5.0000");
}

TEST(AccelerationFd, BlankCellsGiveZeroAndAHighCellCountsHalf) {
    Settings s = Imperial();
    AccelerationValues v{};
    v[tda::Factor] = 0.25;
    v[tda::SpeedInitial] = 10;
    v[tda::Time] = 3;
    v[tda::SpeedFinal] = 34.15;
    v[tda::Distance] = 66.225;
    AccelerationCaptionArray c;
    c[tda::Factor] = ".25";
    c[tda::SpeedInitial] = "10";
    c[tda::Time] = "3";
    AccelerationFdGrid g = BuildAccelerationFdTable(v, c, 1, s);
    EXPECT_EQ(g.cell[5][0], "Distance");
    for (const auto& [col, head] : {std::pair{2, "Variable"},
                                    {3, "Nominal"},
                                    {4, "Value"},
                                    {6, "Difference"},
                                    {7, "Difference^2"},
                                    {9, "Average"}})
        EXPECT_EQ(g.cell[size_t(col)][0], QString::fromLatin1(head)) << col;
    EXPECT_EQ(g.summary[0], "Finite Difference Analysis");
    EXPECT_EQ(g.summary[3], g.cell[5][0]);
    EXPECT_EQ(g.cell[2][1], "Friction (Mu)");
    EXPECT_EQ(g.cell[8][14], "Sum:");
    EXPECT_EQ(g.cell[9][15], ".0000");
    EXPECT_EQ(g.summary[4], " 66.225  ft");
    EXPECT_EQ(g.summary[6], " 0  ft");
    c[23] = "3.3";  // time High only
    g = BuildAccelerationFdTable(v, c, 1, s);
    const double dHigh = 10 * 3.3 + 32.2 * .25 * 3.3 * 3.3 / 2 - 66.225;
    EXPECT_NEAR(g.fd.inputs[2].average, dHigh * dHigh / 2, 1e-9);
    EXPECT_EQ(g.cell[4][6], "3.3");
    EXPECT_EQ(g.cell[4][7], "");
    // Time result, two decimals: "3.50 s" style text.
    s.DecimalPlaces = 2;
    v[tda::Time] = 3.5;
    v[tda::SpeedFinal] = 10 + 32.2 * .25 * 3.5;
    g = BuildAccelerationFdTable(v, c, 2, s);
    EXPECT_EQ(g.summary[4], "3.50 s");
}

TEST(AccelerationFile, RoundTripAndLoaderRules) {
    TdaCase c;
    c.values[tda::Factor] = 0.5;
    c.values[tda::Distance] = 100;
    c.blank[tda::Time] = c.blank[tda::SpeedInitial] = true;
    c.values[tda::SpeedFinal] = 44;
    for (int n = 16; n <= 30; ++n) c.values[size_t(n)] = n;
    c.blank[20] = true;
    c.values[9] = 5;
    c.values[10] = 250;
    CaseWriter w;
    WriteTdaFile(w, c);
    const QString text = w.content();
    EXPECT_TRUE(text.startsWith(" 2000 \r\n .5            0             0             0             100"));
    EXPECT_FALSE(text.endsWith("\r\n"));
    CaseReader r(text);
    TdaCase back;
    ReadTdaFile(r, back);
    EXPECT_EQ(back.values[tda::Factor], 0.5);
    EXPECT_TRUE(back.blank[tda::Time]);
    EXPECT_EQ(back.values[tda::SpeedFinal], 44);
    EXPECT_TRUE(back.blank[20]);
    EXPECT_EQ(back.values[21], 21);
    EXPECT_EQ(back.values[9], 5);
    EXPECT_EQ(back.values[10], 1);  // above 200: 1
    // Only line 1: inputs keep their values, cells blank, range 5 and interval 1.
    CaseReader shortFile(QString(" 2000 \r\n"));
    TdaCase kept = back;
    ReadTdaFile(shortFile, kept);
    EXPECT_EQ(kept.values[tda::Factor], 0.5);
    EXPECT_TRUE(kept.blank[16]);
    EXPECT_EQ(kept.values[9], 5);
    EXPECT_EQ(kept.values[10], 1);
}

}  // namespace
}  // namespace molvane::tda
