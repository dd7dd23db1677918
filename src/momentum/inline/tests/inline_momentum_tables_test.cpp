/*
 * Checks the iteration table, the auto-fill base and the finite-difference grid against one
 * head-on impact worked by hand. HeadOn supplies the five inputs with blank menu cells, and a test
 * then sets the range of the row it is about before it builds a table. The results are mostly
 * compared as shown text, cut to four decimals, so the expected strings end in 6.3636 or 3.6363
 * without rounding. Caption stands in for the window's controls when the grid asks for an input by
 * number.
 */
#include "momentum/inline/inline_momentum_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "momentum/inline/inline_momentum_model.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vim {
namespace {

using examples::MetricKgSettings;

// The head-on example with its menu cells blank.
InlineCase HeadOn() {
    InlineCase c;
    // With no range in any row, a test varies just the inputs it sets itself.
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.deltaV1 = 20;
    c.weight1 = 3000;
    c.weight2 = 3000;
    c.restitution = .1;
    c.impactSpeed1 = 30;
    return c;
}

std::vector<double> FirstColumn(const IterationPage& p) {
    std::vector<double> out;
    // Column 0 holds the table variable as text, so it is turned back into a number here.
    for (const TableRowResult& r : p.rows) out.push_back(Val(r.cells.value(0)));
    return out;
}

TEST(InlineMomentumTables, RowsRunToTheMaximumAndPage) {
    // The maximum closes the table even when the steps miss it: 10, 15, 20, then 22. A page takes
    // 15 rows, so 1 to 16 puts the single row 16 on the second page.
    const struct {
        double minimum, maximum, interval;
        int page;
        std::vector<double> rows;
        const char* caption;
    } cases[] = {
        {10, 20, 5, 0, {10, 15, 20}, "Page 1 of 1"},
        {10, 22, 5, 0, {10, 15, 20, 22}, "Page 1 of 1"},
        {30, 20, 5, 0, {20}, "Page 1 of 1"},  // minimum above maximum: one row at the maximum
        {1, 15, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Page 1 of 1"},
        {1, 16, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "Page 1 of 2"},
        {1, 16, 1, 1, {16}, "Page 2 of 2"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.minimum << " " << k.maximum << " " << k.interval << " page " << k.page);
        InlineCase c = HeadOn();
        c.cells[DeltaV1Row] = {k.minimum, k.maximum, k.interval};
        const InlineTable t = BuildInlineTable(c, DeltaV1Row, k.page, test::FpsWithFpsSecondary());
        ASSERT_TRUE(t.page.usable);
        EXPECT_EQ(FirstColumn(t.page), k.rows);
        EXPECT_EQ(t.page.caption, k.caption);
        // Pages count from 0 in the code and from 1 in the caption.
        EXPECT_EQ(t.page.previousEnabled, k.page > 0);
        EXPECT_EQ(t.page.nextEnabled, t.page.page + 1 < t.page.pageCount);
    }
}

TEST(InlineMomentumTables, RowsShowTheSolutionOfEachValue) {
    InlineCase c = HeadOn();
    c.cells[DeltaV1Row] = {10.0, 20.0, 10.0};
    const InlineTable t = BuildInlineTable(c, DeltaV1Row, 0, test::FpsWithFpsSecondary());
    // Each result has a primary (P) and a secondary (S) column. Both units are ft/s here, so the
    // values below stand in equal pairs.
    EXPECT_EQ(t.heading, "Delta V1");
    EXPECT_EQ(t.headings.value(1), "Delta V2 (P)");
    EXPECT_EQ(t.headings.value(8), "Speed V4 (S)");
    ASSERT_EQ(t.page.rows.size(), 2u);
    // The second row is the head-on example itself.
    EXPECT_EQ(t.page.rows[1].cells, QStringList({"20.0000", "20.0000", "20.0000", "6.3636", "6.3636", "10.0000",
                                                 "10.0000", "13.6363", "13.6363"}));
    EXPECT_EQ(t.page.minimumText, " 10  f/s");
}

TEST(InlineMomentumTables, RefusedAndFailingRanges) {
    InlineCase c = HeadOn();
    // Steps of a blank, zero or negative interval would never climb to the maximum, so the page is
    // refused.
    for (Quantity interval : {Quantity(), Quantity(0.0), Quantity(-1.0)}) {
        c.cells[Weight2Row] = {0.0, 3000.0, interval};
        EXPECT_FALSE(BuildInlineTable(c, Weight2Row, 0, test::FpsWithFpsSecondary()).page.usable);
    }
    // A row whose value gives no solution says so instead of showing another row's.
    c.cells[Weight2Row] = {0.0, 3000.0, 3000.0};
    const InlineTable t = BuildInlineTable(c, Weight2Row, 0, test::FpsWithFpsSecondary());
    ASSERT_EQ(t.page.rows.size(), 2u);
    EXPECT_FALSE(t.page.rows[0].solved);
    EXPECT_EQ(t.page.rows[0].cells.value(1), FdFailedText());
    EXPECT_TRUE(t.page.rows[0].cells.value(3).isEmpty());
    EXPECT_TRUE(t.page.rows[1].solved);
    // Restitution: its range as numbers, the interval as a short number.
    c.cells[RestitutionRow] = {.1, .5, .05};
    // From .1 to .5 by .05 makes nine rows. As .05 has no exact binary form, the count also shows
    // that rounding neither drops the last row nor adds one.
    const InlineTable e = BuildInlineTable(c, RestitutionRow, 0, test::FpsWithFpsSecondary());
    EXPECT_EQ(e.heading, "Restitution");
    EXPECT_EQ(e.page.minimumText, ".1000");
    EXPECT_EQ(e.page.intervalText, " .05");
    EXPECT_EQ(e.page.rows.size(), 9u);
}

TEST(InlineMomentumTables, AutoFillBaseIsTheInputAsShown) {
    InlineCase c = HeadOn();
    Settings mph = test::FpsWithFpsSecondary();
    mph.set(opt::SpeedFps, 0);
    mph.set(opt::SpeedMph);
    const auto [display, internal] = AutoFillBase(ImpactSpeed1Row, c, mph);
    // 30 ft/s is 20.4545 mph: the first number follows the unit on show, the second stays in
    // internal units.
    EXPECT_NEAR(display, 30 * 3600.0 / 5280, 1e-12);
    EXPECT_EQ(internal, 30);
    c.weight1 = Quantity();
    EXPECT_EQ(AutoFillBase(Weight1Row, c, mph), (std::pair{0.0, 0.0}));
}

QString Caption(const InlineCase& c, int n) {
    // A blank main input reads as 0, whereas a blank menu cell below gives an empty text, which
    // keeps a limit not given apart from a limit of 0.
    if (n >= DeltaV1 && n <= ImpactSpeed1) return TrimmedNumberText(MainInput(c, n).or0(), NumberFormat{4});
    // From 13 on the numbers run through the menu cells in threes: 17 gives r = 1 and col = 1, the
    // maximum of cells[1].
    const int r = (n - 13) / 3, col = (n - 13) % 3;
    const MenuCells& m = c.cells[size_t(r)];
    const Quantity& q = col == 0 ? m.minimum : (col == 1 ? m.maximum : m.interval);
    return q.given() ? TrimmedNumberText(q.or0(), NumberFormat{4}) : QString();
}

TEST(InlineMomentumTables, UncertaintyOfImpactV2) {
    const Settings s = test::FpsWithFpsSecondary();
    InlineCase c = HeadOn();
    // The case is captured by reference, so each call builds the grid from the cells as they are
    // then; after a change to c, g is out of date until grid() runs again.
    const auto grid = [&c, &s] {
        return BuildInlineFdTable(
            c, [&c](int n) { return Caption(c, n); }, s);
    };
    // Nothing varied: every difference 0.
    InlineFdGrid g = grid();
    EXPECT_EQ(g.summary[0], "Finite Difference Analysis");
    EXPECT_EQ(g.summary[3], "Impact V2");
    EXPECT_EQ(g.summary[4], " 6.3636  f/s");
    EXPECT_EQ(g.summary[6], " 0  f/s");
    EXPECT_EQ(g.cell[9][15], ".0000");
    EXPECT_EQ(g.cell[3][1], "20.0000");
    EXPECT_EQ(g.cell[3][4], "3000");

    // Delta V1 alone: the uncertainty is the root of its average. V2 = Vc - V1 with
    // Vc = DV1 x 6000 / 3300, so each 1 f/s of DV1 moves V2 by 20/11.
    c.cells[DeltaV1Row] = {18.0, 22.0, 1.0};
    g = grid();
    // At 22, Vc = 40 and V2 = 10; at 18, V2 = 2.7272. Both lie 40/11 = 3.6363 from the base
    // 6.3636, which is the uncertainty.
    EXPECT_NEAR(g.fd.uncertainty, 2 * 20.0 / 11, 1e-9);
    EXPECT_EQ(g.cell[4][1], "22");
    EXPECT_EQ(g.cell[5][1], "10.0000");
    // A difference is the limit's Impact V2 less the base: 2.7272 - 6.3636 at the minimum 18.
    EXPECT_EQ(g.cell[6][2], "-3.6363");
    EXPECT_EQ(g.fd.inputs[1].average, 0);

    // A symmetric restitution range: differences of opposite sign, a positive average.
    c.cells[RestitutionRow] = {.05, .15, .05};
    g = grid();
    const FdRow* high = g.fd.row(3, true);
    const FdRow* low = g.fd.row(3, false);
    // Either row may be null, so both are checked before use. A restitution of .15 gives V2 =
    // 4.7826, below the base, and .05 gives 8.0952, above it.
    ASSERT_TRUE(high && low);
    EXPECT_LT(high->difference, 0);
    EXPECT_GT(low->difference, 0);
    EXPECT_GT(g.fd.inputs[3].average, 0);

    // A limit without a solution is a failed row, never another row's Impact V2.
    c.cells[Weight2Row] = {0.0, 3300.0, 1.0};
    g = grid();
    EXPECT_EQ(g.cell[5][7], FdFailedText());
    // The maximum 3300 does solve; the one failed limit at 0 is enough to leave the analysis
    // incomplete.
    EXPECT_FALSE(g.fd.complete());
}

}  // namespace
}  // namespace molvane::vim
