/*
 * These tests pin the uniform-acceleration code to numbers worked out by hand. Most cases start as
 * typed strings, which CaseOf turns into a case in internal units and Solve passes to the solver;
 * the checks then read the result's numbers, its status and its formula texts. The later tests
 * feed the same kind of case to the iteration table, the finite-difference grid and the case file.
 * A blank quantity and a quantity of 0 are different things along this path, and several tests
 * exist to keep them apart. Each test builds its own settings, so a change of units or decimals
 * stays inside it.
 */
#include "timedistance/acceleration/acceleration_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/case_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "support/settings_presets.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "timedistance/acceleration/acceleration_tables.h"

namespace molvane::tda {
namespace {

// A case as typed into the five inputs ("" leaves an input blank), kept in internal
// units as the window keeps it.
struct Typed {
    // Rows fill these by position, so {"0.3", "", "2", "10", ""} is factor .3, time 2 and initial
    // speed 10. The members share one type, so swapping two of them still compiles.
    QString factor, distance, time, speedInitial, speedFinal;
};

// Takes the settings because the same text means different internal values under different units.
AccelerationCase CaseOf(const Typed& t, const Settings& s) {
    const auto keep = [&s](const QString& text, void (*in)(double&, const Settings&)) {
        // A blank input must stay blank and not become 0: an initial speed of 0 counts as a given
        // value, a blank one does not.
        if (text.isEmpty()) return Quantity();
        double v = Val(text);
        // The converters change the value in place through the reference. Time passes a null
        // pointer because seconds need no conversion.
        if (in) in(v, s);
        return Quantity(v);
    };
    AccelerationCase c;
    c.factor = keep(t.factor, InAccel);
    c.distance = keep(t.distance, InLengthFt);
    c.time = keep(t.time, nullptr);
    c.speedInitial = keep(t.speedInitial, InSpeed);
    c.speedFinal = keep(t.speedFinal, InSpeed);
    return c;
}

// The same settings serve the conversion and the solve; with two different ones the units of the
// input and of the gravity constant could disagree.
AccelerationResult Solve(const Typed& t, const Settings& s) { return SolveAcceleration(CaseOf(t, s), s); }

// The count leaves out the factor and aims at two other values: distance, time and both speeds
// make 4, hence "Decrease by 2". The speed conflict is judged separately, so 30 and 30 give a full
// count with no count message and still an error, equality included.
TEST(AccelerationCount, MessagesAndSpeedConflict) {
    struct Case {
        Typed c;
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
        const InputCount n = CheckInputCount(CaseOf(k.c, test::FpsWithMphSecondary()));
        EXPECT_EQ(n.GivenCount, k.count) << k.c.distance.toStdString();
        EXPECT_EQ(n.countMessage, k.message);
        EXPECT_EQ(n.SpeedError, k.speedError);
        if (k.speedError) {
            EXPECT_EQ(n.speedMessage, "ERROR: Speed 1 >= Speed 2");
        }
    }
}

// With fa * g = 9.66, the final speed is 10 + 9.66 * 2 = 29.32 and the distance 20 + 9.66 * 4 / 2
// = 39.32.
TEST(AccelerationSolver, InitialSpeedAndTimeGiveBlockAAndH2) {
    Settings s = test::FpsWithMphSecondary();
    const AccelerationResult r = Solve({"0.3", "", "2", "10", ""}, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.speedFinal.or0(), 10 + 32.2 * 0.3 * 2, 1e-9);
    EXPECT_NEAR(r.distance.or0(), 10 * 2 + 32.2 * 0.3 * 4 / 2, 1e-9);
    // Each block has three lines: the symbols, the numbers put in, and the result with part of the
    // arithmetic done, so 2^2 in the second line is 4 in the third.
    EXPECT_EQ(r.formulae.first[0], "D = Vi * T + fa * g * T^2 / 2");
    EXPECT_EQ(r.formulae.first[1], "D = 10*2+.3*32.2*2^2/2");
    EXPECT_EQ(r.formulae.first[2], "39.32 = 10*2+.3*32.2*4/2");
    EXPECT_EQ(r.formulae.second[0], "Vf = Vi + T * fa * g");
    EXPECT_EQ(r.formulae.second[2], "29.32 = 10+2*9.66");
    // Numbers are shown without a leading zero. Lengths and speeds start with a space where a
    // minus sign would stand and have two spaces before the unit.
    EXPECT_EQ(shows::Number(r.factor.or0(), s), ".3");
    EXPECT_EQ(shows::Length(r.distance.or0(), s), " 39.32  ft");
    EXPECT_EQ(shows::SpeedPrimary(r.speedFinal.or0(), s), " 29.32  f/s");
    // From rest to the final speed: S0 = Vf^2 / (2 g fa), T0 = Vf / (g fa).
    const double Vf = r.speedFinal.or0();
    // About 44.496 ft and 3.035 s, more than the 39.32 ft and 2 s of the event itself, because the
    // vehicle already moves at 10 f/s when the event begins.
    EXPECT_NEAR(r.distanceFromRest.or0(), Vf * Vf / (2 * 32.2 * 0.3), 1e-9);
    EXPECT_NEAR(r.timeFromRest.or0(), Vf / (32.2 * 0.3), 1e-9);
}

// Two known values out of distance, time and the two speeds can be chosen in six ways, and the
// rows cover all six. The numbers agree whichever way is taken, so only the formula texts show
// which branch the solver used.
TEST(AccelerationSolver, EveryPairSolvesTheSameEvent) {
    // fa .25, Vi 10 f/s, T 3 s: Vf = 34.15, D = 66.225.
    const double Vf = 10 + 32.2 * 0.25 * 3, D = 10 * 3 + 32.2 * 0.25 * 9 / 2;
    // Fifteen significant digits keep the trip through text far inside the 1e-6 tolerance used
    // below.
    const QString vf = QString::number(Vf, 'g', 15), d = QString::number(D, 'g', 15);
    struct Pair {
        Typed c;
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
        Settings s = test::FpsWithMphSecondary();
        const AccelerationResult r = Solve(p.c, s);
        ASSERT_EQ(r.status, SolveStatus::Solved) << p.first;
        EXPECT_NEAR(r.speedInitial.or0(), 10, 1e-6) << p.first;
        EXPECT_NEAR(r.speedFinal.or0(), Vf, 1e-6) << p.first;
        EXPECT_NEAR(r.distance.or0(), D, 1e-6) << p.first;
        // Looser than the other tolerances because a computed time is cut to the configured
        // decimals.
        EXPECT_NEAR(r.time.or0(), 3, 1e-4) << p.first;
        EXPECT_EQ(r.formulae.first[0], p.first);
        EXPECT_EQ(r.formulae.second[0], p.second);
    }
}

// From rest at 6.44 f/s/s for 2 s, speed and distance are both 12.88, since T^2 / 2 equals T when
// T is 2. The from-rest results must then match the event's own.
TEST(AccelerationSolver, StartFromRestRateSettingAndCutTime) {
    Settings s = test::FpsWithMphSecondary();
    AccelerationResult r = Solve({"0.2", "", "2", "0", ""}, s);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.speedFinal.or0(), 12.88, 1e-9);
    EXPECT_NEAR(r.distance.or0(), 12.88, 1e-9);
    EXPECT_NEAR(r.distanceFromRest.or0(), r.distance.or0(), 1e-9);
    EXPECT_NEAR(r.timeFromRest.or0(), 2, 1e-9);

    // A rate of 6.44 f/s/s is a factor of .2.
    s.set(opt::AccelFactor, 0);
    // The two options are switched together, one off and one on, to have the input read as a rate.
    // The result still holds a factor.
    s.set(opt::AccelRate, 1);
    r = Solve({"6.44", "", "2", "0", ""}, s);
    EXPECT_EQ(shows::Number(r.factor.or0(), s), ".2");

    // A computed time of 1.23456.. s is kept as shown with 2 decimals.
    s = test::FpsWithMphSecondary();
    // Must be set before the solve, because the cut is made on the stored time and not just on its
    // text.
    s.DecimalPlaces = 2;
    r = Solve({"0.5", "", "", "10", "29.877"}, s);  // T = 19.877 / 16.1 = 1.2346
    EXPECT_DOUBLE_EQ(r.time.or0(), 1.23);
}

TEST(AccelerationSolver, UnreachableFinalSpeedShowsNoStaleResults) {
    Settings s = test::FpsWithMphSecondary();
    // The initial speed would be the root of 400 - 3220, which is negative, so no real speed fits.
    const AccelerationResult r = Solve({"0.5", "100", "", "", "20"}, s);  // 400 < 2*32.2*100*.5
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    // The factor, distance and final speed that were typed come back blank as well, so a result
    // without a solution carries nothing to display.
    for (const Quantity* q : {&r.factor, &r.distance, &r.time, &r.speedInitial, &r.speedFinal, &r.distanceFromRest})
        EXPECT_TRUE(q->blank());
    // Distance and time make a full count of two, yet the blank factor still leaves the case
    // short: it is required on top of the count.
    const AccelerationResult none = Solve({"", "100", "2", "", ""}, s);
    EXPECT_EQ(none.status, SolveStatus::NotEnoughInputs);
}

// Values no vehicle can have show no results rather than impossible ones.
TEST(AccelerationSolver, ImpossibleInputsGiveNoResults) {
    Settings s = test::FpsWithMphSecondary();
    // Every row has a factor and two other values, so NoSolution comes from the values themselves
    // and not from the count.
    const Typed cases[] = {
        {"0", "100", "2", "", ""},     // no acceleration
        {"0.3", "100", "-2", "", ""},  // a negative time
        {"0.3", "-100", "2", "", ""},  // a negative distance
        {"0.3", "", "2", "-10", ""},   // a negative initial speed
        {"0.3", "100", "", "", "-40"},
    };
    for (const Typed& c : cases) {
        const AccelerationResult r = Solve(c, s);
        EXPECT_EQ(r.status, SolveStatus::NoSolution) << c.factor.toStdString() << " " << c.distance.toStdString();
        EXPECT_TRUE(r.distance.blank() && r.speedFinal.blank());
    }
    // The control: the same settings with possible values do solve, so the refusals above are not
    // caused by the setup.
    EXPECT_EQ(Solve({"0.3", "100", "2", "", ""}, s).status, SolveStatus::Solved);
}

// A factor below 0 is a vehicle that slows at that rate: the uniform motion solves as
// it does for one that speeds up (fa -.3 from 60 f/s for 2 s: 9.66 f/s/s).
TEST(AccelerationSolver, ANegativeFactorSlowsTheVehicle) {
    const AccelerationResult r = Solve({"-0.3", "", "2", "60", ""}, test::FpsWithMphSecondary());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_NEAR(r.speedFinal.or0(), 40.68, 1e-9);
    EXPECT_NEAR(r.distance.or0(), 100.68, 1e-9);
    // The distance from rest takes the sign of the factor, here about -85.66 ft, while the time
    // stays positive at about 4.21 s.
    EXPECT_NEAR(r.distanceFromRest.or0(), -40.68 * 40.68 / (2 * 9.66), 1e-9);
    EXPECT_NEAR(r.timeFromRest.or0(), 40.68 / 9.66, 1e-9);
    // From 60 f/s over 100 ft it slows to sqrt(3600 - 2 * 9.66 * 100).
    const AccelerationResult d = Solve({"-0.3", "100", "", "60", ""}, test::FpsWithMphSecondary());
    ASSERT_EQ(d.status, SolveStatus::Solved);
    // The motion equation has two roots here. The smaller, about 1.98 s, is when the vehicle first
    // reaches 100 ft; the larger belongs to a return after the stop. The stop itself comes at 3600
    // / 19.32, about 186 ft, which is why 200 ft below has no solution.
    EXPECT_NEAR(d.time.or0(), (60 - std::sqrt(3600 - 1932.0)) / 9.66, 1e-4);  // the time is cut to the decimals
    // It cannot cover more than its stop: no time reaches the distance.
    EXPECT_EQ(Solve({"-0.3", "200", "", "60", ""}, test::FpsWithMphSecondary()).status, SolveStatus::NoSolution);
}

// SolveTableRow works on plain doubles in which 0 means unknown, and writes its answers back into
// the same variables.
TEST(AccelerationRows, TableRowCases) {
    const double g = 32.2;
    double D = 0, T = 0, Vi = 12, Vf = 0;
    ASSERT_TRUE(SolveTableRow(0.2, D, T, Vi, Vf, g));  // nothing but Vi: Vf = Vi, T = D = 0
    EXPECT_EQ(Vf, 12);
    EXPECT_EQ(T, 0);
    EXPECT_EQ(D, 0);
    // All four are set again before each call, since the previous one left its results in them and
    // they would count as known values.
    D = 0, T = 2, Vi = 0, Vf = 0;
    ASSERT_TRUE(SolveTableRow(0.2, D, T, Vi, Vf, g));
    EXPECT_NEAR(Vf, 12.88, 1e-12);
    EXPECT_NEAR(D, 12.88, 1e-12);
    D = 0, T = 0, Vi = 10, Vf = 26.1;
    ASSERT_TRUE(SolveTableRow(0.5, D, T, Vi, Vf, g));
    EXPECT_NEAR(T, 1, 1e-12);
    // This is 18.05 ft: 10 ft at the initial speed plus 16.1 / 2 from one second of acceleration.
    EXPECT_NEAR(D, 10 + 16.1 / 2 * 1 * 1 * 2 / 2, 1e-9);
    // An unreachable final speed leaves Vi as it was; a factor of 0 fails, no hang.
    D = 100, T = 0, Vi = 0, Vf = 20;
    // Only the untouched initial speed is checked here, not the returned flag.
    SolveTableRow(0.5, D, T, Vi, Vf, g);
    EXPECT_EQ(Vi, 0);
    D = 0, T = 0, Vi = 5, Vf = 0;
    // Both distance and time would need a division by fa * g, which is 0.
    EXPECT_FALSE(SolveTableRow(0, D, T, Vi, Vf, g));
}

TEST(AccelerationTables, TimeTableOfTheWorkedExample) {
    Settings s = test::FpsWithMphSecondary();
    AccelerationTableRequest q;
    q.typed = CaseOf({".2", "", "2", "0", ""}, s);
    // Time needs just an interval: the rows run from 0 up to the typed time, so 2 s in steps of 1
    // gives the rows 0, 1 and 2.
    q.typed.cells[TimeRow].interval = 1;
    // Solved only after the typed case is in place, because the request carries the inputs and
    // their solution side by side.
    q.solved = SolveAcceleration(q.typed, s);
    q.variable = "T";
    q.allRows = true;
    const AccelerationTable t = BuildAccelerationTable(q, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.variableHeading, "Time (sec)");
    EXPECT_EQ(t.headings[0], "f (Acc)");
    EXPECT_EQ(t.page.caption, "Page  1 of  1");
    // An ASSERT, because the loop below indexes three rows.
    ASSERT_EQ(t.page.rows.size(), 3u);
    // Distances follow 6.44 * t^2 / 2, so 3.22 after one second and 12.88 after two.
    const char* dist[] = {".0000", "3.2200", "12.8800"};
    const char* vf[] = {".0000", "6.4400", "12.8800"};
    for (int i = 0; i < 3; ++i) {
        // The values stand in the even columns: factor 0, distance 2, time 4, initial speed 6,
        // final speed 8.
        const QStringList& c = t.page.rows[size_t(i)].cells;
        EXPECT_EQ(c[0], ".2000");
        EXPECT_EQ(c[2], dist[i]);
        // Zero is written ".0000" without its leading digit, so row 0 cannot use the pattern of
        // the others.
        EXPECT_EQ(c[4], QString::number(i) == "0" ? ".0000" : QString("%1.0000").arg(i));
        EXPECT_EQ(c[6], ".0000");
        EXPECT_EQ(c[8], vf[i]);
    }
    // A fixed moment keeps the output independent of the clock.
    QDateTime when(QDate(2024, 5, 1), QTime(10, 0, 0));
    const TableOutputFiles f = AccelerationOutputFiles(t.page, when, s);
    // Empty parts are kept here because the blank second line is checked; the csv split drops them
    // so that a closing line break adds no row.
    const QStringList out = QString::fromUtf8(f.tableFileBytes()).split("\r\n");
    ASSERT_GE(out.size(), 6);
    EXPECT_TRUE(out[0].startsWith("Molvane Time-Distance Acceleration"));
    EXPECT_EQ(out[1], "");
    // simplified() folds runs of spaces, so the words and their order are tested but not the
    // column widths.
    EXPECT_EQ(out[2].simplified(), "fa-Acc Dist(ft) Time Initial Spd Final Spd");
    EXPECT_EQ(out[5].simplified(), ".2000 12.8800 2.0000 .0000 12.8800");
    const QStringList csv = QString::fromUtf8(f.csvBytes()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(csv.size(), 5);  // title, heads, three rows
    EXPECT_EQ(csv.last(), "2,12.88,0,0,0,0,0");
}

TEST(AccelerationTables, UnusableRangesAndSpeedHeadings) {
    Settings s = test::FpsWithMphSecondary();
    AccelerationTableRequest q;
    q.typed.factor = 0.2;
    q.variable = "F";
    // The cells go minimum, maximum, interval.
    q.typed.cells[FactorRow] = {0.0, .4, .1};
    EXPECT_FALSE(BuildAccelerationTable(q, s).page.usable);  // a factor minimum of 0
    q.variable = "T";
    EXPECT_FALSE(BuildAccelerationTable(q, s).page.usable);  // a blank interval
    q.variable = "S";
    q.IterationColumn = 1;
    // The first row starts at the minimum, 10, in the final speed column, while the initial speed
    // stays at the typed 5.
    q.typed.cells[SpeedFinalRow] = {10.0, 20.0, 5.0};
    q.typed.speedInitial = 5;
    const AccelerationTable t = BuildAccelerationTable(q, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.variableHeading, "Final Speed (f/s)");
    EXPECT_EQ(t.page.rows[0].cells[8], "10.0000");
    EXPECT_EQ(t.page.rows[0].cells[6], "5.0000");
}

TEST(AccelerationFd, BlankCellsGiveZeroAndAHighCellCountsHalf) {
    Settings s = test::FpsWithMphSecondary();
    AccelerationCase c = CaseOf({".25", "", "3", "10", ""}, s);
    // Emptied explicitly so that no cell takes part in the analysis.
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    // Sized 31 so that cell numbers up to 30 index it directly.
    std::array<QString, 31> texts;
    // Captured by reference, so a text set later is seen by the next build.
    const auto text = [&texts](int n) { return texts[size_t(n)]; };
    // The number before the settings picks the target: 1 is the distance, 2 the time. In the grid
    // the first index is the column and the second the row.
    AccelerationFdGrid g = BuildAccelerationFdTable(c, SolveAcceleration(c, s), text, 1, s);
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
    EXPECT_EQ(g.cell[3][6], "3");  // the time as its input shows it
    EXPECT_EQ(g.cell[8][14], "Sum:");
    EXPECT_EQ(g.cell[9][15], ".0000");
    EXPECT_EQ(g.summary[4], " 66.225  ft");
    EXPECT_EQ(g.summary[6], " 0  ft");
    c.cells[TimeRow].maximum = 3.3;  // time High only
    // The High value lives in two places: the case supplies the number for the calculation and
    // cell 23 the text for display, so both are set.
    texts[23] = "3.3";
    g = BuildAccelerationFdTable(c, SolveAcceleration(c, s), text, 1, s);
    const double dHigh = 10 * 3.3 + 32.2 * .25 * 3.3 * 3.3 / 2 - 66.225;
    // The difference is 76.83225 - 66.225 = 10.60725. Its square is halved although Low is blank,
    // because the blank side counts as 0 in the average.
    EXPECT_NEAR(g.fd.inputs[2].average, dHigh * dHigh / 2, 1e-9);
    EXPECT_EQ(g.cell[4][6], "3.3");
    EXPECT_EQ(g.cell[4][7], "");
    // Time result, two decimals: "3.50 s" style text.
    s.DecimalPlaces = 2;
    c.time = 3.5;
    g = BuildAccelerationFdTable(c, SolveAcceleration(c, s), text, 2, s);
    EXPECT_EQ(g.summary[4], "3.50 s");
}

TEST(AccelerationFile, RoundTripAndLoaderRules) {
    AccelerationCase c;
    c.factor = 0.5;
    c.distance = 100;
    c.speedFinal = 44;
    for (int r = FactorRow; r <= SpeedFinalRow; ++r) {
        // Each cell holds its own number, so a value read back into another position would show.
        const double n = RowCell(r);
        c.cells[size_t(r)] = {n, n + 1, n + 2};
    }
    c.cells[DistanceRow].maximum = Quantity();  // cell 20 blank
    c.rangePercent = 5;
    c.intervalPercent = 250;
    CaseWriter w;
    WriteTdaFile(w, c);
    const QString text = w.content();
    // Each number starts 14 characters after the one before it, with a space in place of a sign.
    EXPECT_TRUE(text.startsWith(" 2000 \r\n .5            0             0             0             100"));
    EXPECT_FALSE(text.endsWith("\r\n"));
    CaseReader r(text);
    // Starts blank, so whatever it holds after the read came from the file.
    AccelerationCase back;
    ReadTdaFile(r, back);
    EXPECT_EQ(back.factor, Quantity(0.5));
    EXPECT_TRUE(back.time.blank());
    EXPECT_TRUE(back.speedInitial.blank());
    EXPECT_EQ(back.speedFinal, Quantity(44.0));
    EXPECT_TRUE(back.cells[DistanceRow].maximum.blank());
    EXPECT_EQ(back.cells[DistanceRow].interval, Quantity(21.0));
    EXPECT_EQ(back.rangePercent, Quantity(5.0));
    EXPECT_EQ(back.intervalPercent, Quantity(1.0));  // above 200: 1
    // Only line 1: inputs keep their values, cells blank, range 5 and interval 1.
    CaseReader shortFile(QString(" 2000 \r\n"));
    // Begins as a filled case, which makes the two rules visible: the factor survives the short
    // file, while the cell that held a number is emptied.
    AccelerationCase kept = back;
    ReadTdaFile(shortFile, kept);
    EXPECT_EQ(kept.factor, Quantity(0.5));
    EXPECT_TRUE(kept.cells[FactorRow].minimum.blank());
    EXPECT_EQ(kept.rangePercent, Quantity(5.0));
    EXPECT_EQ(kept.intervalPercent, Quantity(1.0));
}

}  // namespace
}  // namespace molvane::tda
