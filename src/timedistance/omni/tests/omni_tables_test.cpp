/*
 * Checks the omni table builder and the uncertainty evaluation without opening a window. The table
 * tests put an event and the typed range cells into a request, pass it to BuildOmniTable and read
 * back the page, whose cells are compared as formatted text. One page goes on to OmniOutputFiles,
 * so the written file is checked against the same rows. The uncertainty tests call EvaluateEvent
 * for single formulas and BuildOmniFdGrid for the whole report. Expected numbers follow from
 * constant acceleration with g = 32.2 ft/s², with speeds entered in f/s.
 */
#include "timedistance/omni/omni_tables.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "support/settings_presets.h"

namespace molvane::tcb {
namespace {

// The event keeps its defaults and the menu cells start empty, so a test has to fill in whatever
// its table reads.
OmniTableRequest Request(int mode, int variable, int SolveFor) {
    OmniTableRequest q;
    q.mode = mode;
    q.variable = variable;
    q.SolveFor = SolveFor;
    q.menu = OmniMenu::Empty();
    return q;
}

TEST(OmniTables, FactorTableClampsItsLastRow) {
    for (int mode : {Acceleration, Deceleration}) {
        OmniTableRequest q = Request(mode, 1, 2);
        q.event.distance = 100;
        q.event.initial = 20;
        *MenuField(q.menu, 16) = 0.2;
        *MenuField(q.menu, 17) = 0.75;
        *MenuField(q.menu, 18) = 0.1;
        const OmniTable t = BuildOmniTable(q, test::FpsWithMphSecondary());
        ASSERT_TRUE(t.page.usable);
        // Steps of .1 from .2 give .2, .3, .4, .5, .6 and .7. The next step would be .8, past the
        // maximum, so the seventh row is set to .75 itself.
        EXPECT_EQ(t.page.rowCount, 7);
        EXPECT_EQ(t.page.caption, QStringLiteral("Page  1 of  1"));
        EXPECT_FALSE(t.page.previousEnabled);
        EXPECT_FALSE(t.page.nextEnabled);
        EXPECT_EQ(t.page.rows.back().cells[0], QStringLiteral(".7500"));
        EXPECT_EQ(t.page.minimumText, QStringLiteral(".2000"));
        EXPECT_EQ(t.page.maximumText, QStringLiteral(".7500"));
        EXPECT_EQ(t.page.intervalText, QStringLiteral("0.1"));
    }
}

// Minimum and maximum are equal in these cases, so the factor comes from the cells while
// event.factor stays 0. First case: sqrt(20² + 2 * 32.2 * .25 * 100) = 44.8330 f/s, reached after
// (44.8330 - 20) / 8.05 = 3.0848 s. In the deceleration case 30 f/s at .7 stops after about 20 ft,
// so the row keeps the 100 ft asked for, with final speed 0 and the time to the stop, 30 / 22.54 =
// 1.3309 s.
TEST(OmniTables, RowSolversMeetTheWorkedRows) {
    struct Case {
        const char* name;
        int mode, variable, SolveFor;
        double f, d, t, vi, vf;
        const char *cell16, *cell17, *cell18;
        int row;
        std::vector<std::pair<int, const char*>> cells;  // column -> text
    } cases[] = {
        {"acc final speed from D and S1",
         Acceleration,
         1,
         2,
         0,
         100,
         0,
         20,
         0,
         ".25",
         ".25",
         ".1",
         0,
         {{4, "3.0848"}, {8, "44.8330"}}},
        {"acc initial speed from D and S2",
         Acceleration,
         1,
         1,
         0,
         100,
         0,
         0,
         60,
         ".25",
         ".25",
         ".1",
         0,
         {{6, "44.6094"}, {4, "1.9118"}}},
        {"acc dist + time",
         Acceleration,
         1,
         3,
         0,
         0,
         0,
         20,
         60,
         ".25",
         ".25",
         ".1",
         0,
         {{4, "4.9689"}, {2, "198.7577"}}},
        {"dec stop before the distance",
         Deceleration,
         1,
         2,
         0,
         100,
         0,
         30,
         0,
         ".7",
         ".7",
         ".1",
         0,
         {{8, ".0000"}, {1, "100.0000"}, {2, "1.3309"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OmniTableRequest q = Request(c.mode, c.variable, c.SolveFor);
        q.event.factor = c.f;
        q.event.distance = c.d;
        q.event.time = c.t;
        q.event.initial = c.vi;
        q.event.final = c.vf;
        // The cells keep the numbers typed into them.
        *MenuField(q.menu, 16) = Val(QString::fromLatin1(c.cell16));
        *MenuField(q.menu, 17) = Val(QString::fromLatin1(c.cell17));
        *MenuField(q.menu, 18) = Val(QString::fromLatin1(c.cell18));
        const OmniTable t = BuildOmniTable(q, test::FpsWithMphSecondary());
        ASSERT_TRUE(t.page.usable);
        ASSERT_FALSE(t.page.rows.empty());
        // Column numbers depend on the mode: distance and time are columns 2 and 4 for
        // acceleration, but 1 and 2 for deceleration.
        for (const auto& [column, text] : c.cells)
            EXPECT_EQ(t.page.rows[size_t(c.row)].cells[column], QString::fromLatin1(text)) << column;
    }
}

// Only the interval cell is filled. The rows then run from 0 to the event's own time: 0, .5, 1,
// 1.5 and 2 s, five in all.
TEST(OmniTables, TimeTableStartsAtRestOfTheEvent) {
    OmniTableRequest q = Request(Deceleration, 3, 1);
    q.event.factor = .3;
    q.event.time = 2;
    q.event.initial = 30;
    *MenuField(q.menu, 24) = .5;
    q.allRows = true;
    const OmniTable t = BuildOmniTable(q, test::FpsWithMphSecondary());
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.page.rowCount, 5);
    EXPECT_EQ(t.page.rows[0].cells[2], QStringLiteral(".0000"));    // time
    EXPECT_EQ(t.page.rows[0].cells[8], QStringLiteral("30.0000"));  // final = initial
    EXPECT_EQ(t.page.rows[0].cells[5], QStringLiteral("N/A"));
    const TableOutputFiles files = OmniOutputFiles(Deceleration, t.page, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
                                                   test::FpsWithMphSecondary());
    EXPECT_EQ(files.tableFileName(), QStringLiteral("TDDecO.out"));
    const QStringList lines =
        QString::fromUtf8(files.tableFileBytes()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 2 + 5);  // title, heads, five rows (the empty second line skipped)
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("f-Surface")));
}

// Each case must come back as an unusable page rather than an endless or huge table. An interval
// of 0 would never get from 10 to 20, and 0 to 1e9 in steps of .001 would need about 1e12 rows.
TEST(OmniTables, UnusableRangesAreRefused) {
    struct Case {
        const char* name;
        int mode, variable, SolveFor;
        const char *min, *max, *interval;
    } cases[] = {
        {"factor from 0", Deceleration, 1, 1, "0", ".7", ".1"},
        {"distance as interval of nothing", Deceleration, 2, 2, "", "", "5"},
        {"speed interval 0", Acceleration, 4, 1, "10", "20", "0"},
        {"letters", Acceleration, 2, 1, "a", "b", "c"},
        {"too many rows", Deceleration, 2, 1, "0", "1e9", ".001"},
        {"no solve choice", Deceleration, 1, 0, ".1", ".7", ".1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OmniTableRequest q = Request(c.mode, c.variable, c.SolveFor);
        // A variable's cells lie side by side in the order minimum, maximum, interval; for the
        // factor they are 16, 17 and 18.
        const int first = GroupCell(c.variable);
        *MenuField(q.menu, first) = Val(QString::fromLatin1(c.min));
        *MenuField(q.menu, first + 1) = Val(QString::fromLatin1(c.max));
        *MenuField(q.menu, first + 2) = Val(QString::fromLatin1(c.interval));
        EXPECT_FALSE(BuildOmniTable(q, test::FpsWithMphSecondary()).page.usable);
    }
}

// The factor solved here is 2 * D / (g * T²), so 100 ft in 4 s gives 200 / 515.2 = .38819. The
// shown text is cut, not rounded, hence .3881.
TEST(OmniUncertainty, DecelerationFactorFromDistanceAndTime) {
    EventValues v;
    v.factor = 2 * 100 / (16 * 32.2);
    v.distance = 100;
    v.time = 4;
    v.initial = 50;
    // Only the given inputs go in here. The factor and the initial speed are set in v but stay
    // empty in typed, which leaves them as solved values.
    EventCase typed;
    typed.distance = 100.0;
    typed.time = 4.0;
    ShownTexts c;  // the texts shown
    c.input[DistanceRow] = QStringLiteral("100");
    c.input[TimeRow] = QStringLiteral("4");
    c.low[DistanceRow] = QStringLiteral("90");
    c.high[DistanceRow] = QStringLiteral("110");
    c.low[TimeRow] = QStringLiteral("3.6");
    c.high[TimeRow] = QStringLiteral("4.4");
    OmniMenu menu = OmniMenu::Empty();
    // The third value, the interval, stays empty: this report works from the low and high values
    // alone.
    menu.cells[DistanceRow] = {90.0, 110.0, Quantity()};
    menu.cells[TimeRow] = {3.6, 4.4, Quantity()};
    const OmniFdGrid g = BuildOmniFdGrid(Deceleration, v, typed, menu, c, 1, test::FpsWithMphSecondary());
    EXPECT_EQ(g.summary[4], QStringLiteral(".3881"));
    EXPECT_EQ(g.summary[6], QStringLiteral(".0390"));
    EXPECT_NEAR(g.fd.uncertainty, 0.039033, 1e-6);
    EXPECT_EQ(g.cell[5][0], QStringLiteral("Friction (Mu)"));
    // These two are the factor at the ends of the distance range: 180 / 515.2 = .34938 for 90 ft,
    // cut to .3493, and 220 / 515.2 = .4270 for 110 ft.
    EXPECT_EQ(g.cell[5][4], QStringLiteral(".3493"));  // High: 110
    EXPECT_EQ(g.cell[5][5], QStringLiteral(".4270"));
}

// The braces hold factor, initial speed, final speed, distance and time, in that order. The first
// argument picks the result: 1 is the factor, 3 the time, 4 the initial speed. A failed evaluation
// returns an empty value, so test the result before dereferencing it.
TEST(OmniUncertainty, EvaluationsThatCannotBeFormedFail) {
    const Settings s = test::FpsWithMphSecondary();
    FdEventShape dec;
    dec.mode = Deceleration;
    dec.typed.distance = 100.0;
    // Beyond the stop: no time.
    EXPECT_FALSE(EvaluateEvent(3, {.7, 44, 0, 100, 0}, dec, s));
    // From 44 f/s at .7 the stop comes after 1936 / 45.08 = 42.9 ft, so 40 ft is still reached.
    // The smaller root, about 1.44 s, is the first passage; the larger one lies after the stop. At
    // 100 ft the root's argument is 1936 - 4508, below 0.
    EXPECT_NEAR(*EvaluateEvent(3, {.7, 44, 0, 40, 0}, dec, s),
                (44 - std::sqrt(44 * 44 - 2 * 32.2 * .7 * 40)) / (32.2 * .7), 1e-12);
    // Constant speed has no factor: every time divides by zero.
    FdEventShape constant;
    constant.mode = ConstantSpeed;
    EXPECT_FALSE(EvaluateEvent(3, {0, 50, 0, 0, 2}, constant, s));
    // No formula for the initial speed when every other input is given.
    FdEventShape all;
    all.mode = Deceleration;
    all.typed = {Quantity(), 1.0, 1.0, 1.0, 1.0};
    EXPECT_FALSE(EvaluateEvent(4, {.5, 1, 1, 1, 1}, all, s));
    EXPECT_FALSE(EvaluateEvent(0, {.5, 1, 1, 1, 1}, all, s));
    EXPECT_FALSE(EvaluateEvent(1, {.5, 10, 0, 0, 0}, all, s));  // neither distance nor time
    // Rate display: the factor comes back as a rate in f/s per second.
    Settings rate = s;
    // Factor and rate display are separate flags, so one is cleared as the other is set.
    rate.CfgOpt[opt::AccelFactor] = 0;
    rate.CfgOpt[opt::AccelRate] = 1;
    // 2 * 100 / 4² = 12.5; as a factor the same event would be 12.5 / 32.2 = .388.
    EXPECT_NEAR(*EvaluateEvent(1, {0, 0, 0, 100, 4}, dec, rate), 12.5, 1e-9);
}

// The stored factor must stay a factor even when rates are displayed. With f = .5 the stop from 60
// f/s takes 3.727 s and 111.8 ft; .5 taken as a rate would give 3600 ft.
TEST(OmniUncertainty, RateDisplayWithMetricLengthsEvaluatesTheNominalFactor) {
    Settings s = test::FpsWithMphSecondary();
    s.CfgOpt[opt::AccelFactor] = 0;
    s.CfgOpt[opt::AccelRate] = 1;
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    EventValues v;
    v.factor = .5;
    v.initial = 60;
    EventCase typed;
    typed.initial = 60.0;
    ShownTexts c;
    c.input[InitialSpeedRow] = QStringLiteral("60");
    // Result distance, nothing varied: the nominal is the stop with f = .5 itself.
    const OmniFdGrid g = BuildOmniFdGrid(Deceleration, v, typed, OmniMenu::Empty(), c, 2, s);
    const double t = 60 / (32.2 * .5);
    const double d = 60 * t - 32.2 * .5 * t * t / 2;
    // The nominal is in display units, so the 111.8 ft are converted to about 34.08 m before
    // comparing.
    EXPECT_NEAR(g.fd.nominal, FmtLengthFt(d, s).display, 1e-9);
}

}  // namespace
}  // namespace molvane::tcb
