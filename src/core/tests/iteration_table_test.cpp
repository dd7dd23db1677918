#include "core/iteration_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "support/settings_presets.h"

using namespace molvane;

namespace {

// A small module: distance d = v*t - a*t^2/2 over a range of times.
struct FakeData {
    double speed = 20;          // ft/s
    double decel = 4;           // ft/s^2
    double shownDistance = 32;  // what the window's own solver showed
};

TableRowSolver TimeRows(const FakeData& data, Settings& s) {
    return MakeTableRowSolver(data, [&s](FakeData& work, const TableRowRequest& q) {
        TableRowResult r;
        const double t = q.value;
        work.shownDistance = work.speed * t - work.decel * t * t / 2;  // scribbles on the copy
        double tt = t, d = work.shownDistance, v = work.speed - work.decel * t;
        r.cells = {FormatDecimals(tt, s), FormatDecimals(d, s), FormatDecimals(v, s)};
        r.fileItems = r.cells;
        r.motion = MotionRecord{tt, d, 0, 0, 0, 0, 0};
        return r;
    });
}

}  // namespace

TEST(IterationTable, RowCountAndClampFollowTheRange) {
    const struct {
        double min, max, interval;
        int rows;
        std::vector<double> values;  // every row that exists
    } cases[] = {
        {0, 10, 1, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {0, 10, 3, 5, {0, 3, 6, 9, 10}},
        {20, 31, 5, 4, {20, 25, 30, 31}},
        {20, 30, 5, 3, {20, 25, 30}},
        {10, 10, 1, 1, {10}},    // minimum at the maximum: one row showing it
        {10.5, 10, 1, 1, {10}},  // above, but below maximum + interval: clamped
        {12, 10, 1, 1, {}},      // at or above maximum + interval: no row, one page
    };
    Settings s = test::FpsWithMphSecondary();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " by " << c.interval);
        IterationBuild b;
        b.range = {c.min, c.max, c.interval};
        std::vector<double> seen;
        IterationPage p = BuildIterationPage(
            b,
            [&](const TableRowRequest& q) {
                seen.push_back(q.value);
                return TableRowResult{};
            },
            {}, s);
        ASSERT_TRUE(p.usable);
        EXPECT_EQ(p.rowCount, c.rows);
        EXPECT_EQ(p.pageCount, 1);
        EXPECT_EQ(seen, c.values);
    }
}

TEST(IterationTable, PagesOfFifteenRowsAndTheirButtons) {
    Settings s = test::FpsWithMphSecondary();
    const struct {
        double max;
        int pages;
    } cases[] = {{14, 1}, {15, 2}, {29, 2}, {30, 3}};  // 0..max by 1: max + 1 rows
    for (const auto& c : cases) {
        EXPECT_EQ(TablePageCount(*IterationRowCount({0, c.max, 1})), c.pages) << c.max;
    }
    // 16 rows: page 2 shows the one row 16 (value 15), page buttons follow the page.
    IterationBuild b;
    b.range = {0, 15, 1};
    b.page = 1;
    std::vector<int> rows;
    IterationPage p = BuildIterationPage(
        b,
        [&](const TableRowRequest& q) {
            rows.push_back(q.row);
            return TableRowResult{};
        },
        {}, s);
    EXPECT_EQ(p.caption, "Page  2 of  2");
    EXPECT_TRUE(p.previousEnabled);
    EXPECT_FALSE(p.nextEnabled);
    EXPECT_EQ(rows, std::vector<int>{16});
    EXPECT_EQ(p.rowNumbers, std::vector<int>{16});
    // A page past the end is brought back to the last page.
    b.page = 7;
    EXPECT_EQ(BuildIterationPage(b, {}, {}, s).page, 1);
    b.page = 0;
    p = BuildIterationPage(b, {}, {}, s);
    EXPECT_FALSE(p.previousEnabled);
    EXPECT_TRUE(p.nextEnabled);
    EXPECT_EQ(PageCaption(2, 12), "Page  3 of  12");
}

TEST(IterationTable, ASecondVariableMakesAGroupOfPagesForEachOfItsValues) {
    Settings s = test::FpsWithMphSecondary();
    // First variable 0..19 (20 rows, two pages a group), second 0..10 by 4: 0, 4, 8
    // and the clamped 10.
    IterationBuild b;
    b.range = {0, 19, 1};
    b.second = IterationRange{0, 10, 4};
    std::vector<std::pair<double, double>> seen;
    const auto solve = [&](const TableRowRequest& q) {
        seen.push_back({q.value, q.value2.value_or(-1)});
        return TableRowResult{};
    };
    b.page = 5;  // the second page of the third group
    IterationPage p = BuildIterationPage(b, solve, {}, s);
    ASSERT_TRUE(p.usable);
    EXPECT_EQ(p.groupCount, 4);
    EXPECT_EQ(p.pageCount, 8);
    EXPECT_EQ(p.caption, "Page  6 of  8");
    EXPECT_EQ(*p.value2, 8);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), (std::pair<double, double>{15, 8}));
    EXPECT_EQ(p.rowNumbers.front(), 16);  // row numbers count within the group
    b.page = 7;
    EXPECT_EQ(*BuildIterationPage(b, solve, {}, s).value2, 10);
    // An unusable second range refuses the table, as an unusable first one does.
    b.second = IterationRange{0, 10, 0};
    EXPECT_FALSE(BuildIterationPage(b, solve, {}, s).usable);
    // Without a second variable nothing is handed to the rows.
    b.second.reset();
    seen.clear();
    b.page = 0;
    p = BuildIterationPage(b, solve, {}, s);
    EXPECT_FALSE(p.value2);
    EXPECT_EQ(seen.front().second, -1);
}

TEST(IterationTable, UnusableRangesAreRefusedWithoutLooping) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        IterationRange r;
        RangeRule rule;
    } bad[] = {
        {{0, 10, 0}, {}},           {{0, 10, -1}, {}},  {{0, 10, nan}, {}},   {{nan, 10, 1}, {}},
        {{0, inf, 1}, {}},          {{0, 10, inf}, {}}, {{0, 1e9, 1e-3}, {}},  // more rows than a table holds
        {{0, 10, 1}, {true, true}},  // a factor table wants every value above 0
        {{1, 0, 1}, {false, true}},
    };
    Settings s = test::FpsWithMphSecondary();
    for (const auto& c : bad) {
        EXPECT_FALSE(IterationRowCount(c.r, c.rule).has_value());
        IterationBuild b;
        b.range = c.r;
        b.rule = c.rule;
        int calls = 0;
        const IterationPage p = BuildIterationPage(
            b,
            [&](const TableRowRequest&) {
                ++calls;
                return TableRowResult{};
            },
            {}, s);
        EXPECT_FALSE(p.usable);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(IterationRowCount({0, 32766, 1}).value_or(0), MaxTableRows);
    EXPECT_EQ(InsufficientVariableDataText(), "Insufficient Variable Data");
}

TEST(IterationTable, RowsComeFromACopyAndAreHandComputed) {
    Settings s = test::FpsWithMphSecondary();
    FakeData data;
    IterationBuild b;
    b.range = {0, 2, 0.5};
    b.allRows = true;
    const IterationPage p = BuildIterationPage(
        b, TimeRows(data, s), [](double v, const Settings& st) { return FmtSeconds(v, st); }, s);
    ASSERT_EQ(p.rows.size(), 5u);
    // d = 20 t - 2 t^2
    const char* expected[][3] = {{".0000", ".0000", "20.0000"},
                                 {".5000", "9.5000", "18.0000"},
                                 {"1.0000", "18.0000", "16.0000"},
                                 {"1.5000", "25.5000", "14.0000"},
                                 {"2.0000", "32.0000", "12.0000"}};
    for (size_t i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(p.rows[i].cells[c], expected[i][c]) << i << "," << c;
    EXPECT_EQ(p.allRows.size(), 5u);
    EXPECT_EQ(p.minimumText, " 0  seconds");
    EXPECT_EQ(p.maximumText, " 2  seconds");
    EXPECT_EQ(p.intervalText, " .5  seconds");
    // The window's own values are untouched by the table.
    EXPECT_EQ(data.shownDistance, 32);
    EXPECT_EQ(data.speed, 20);
}

// The percentages come from the values their rows keep: blank is an empty input or
// one whose text holds no number ("1-100", "12e").
TEST(AutoFill, TolerancesFromTheRangeAndIntervalValues) {
    const Quantity none;
    const struct {
        Quantity range, interval;
        ToleranceReading reading;
        double step, tolRange;
        const char *rangeCaption, *intervalCaption;  // nullptr: unchanged
    } cases[] = {
        {none, none, ToleranceReading::AutoFill, 1.0, 2.0, "100", "200"},
        {none, none, ToleranceReading::LeadingNumber, 0, 0, nullptr, nullptr},
        {150.0, 250.0, ToleranceReading::AutoFill, 1.0, 2.0, "100", "200"},
        {150.0, 250.0, ToleranceReading::LeadingNumber, 1.0, 2.0, "100", "200"},
        {5.0, 20.0, ToleranceReading::AutoFill, 0.05, 0.10, nullptr, "10"},
        {5.0, 20.0, ToleranceReading::LeadingNumber, 0.05, 0.20, nullptr, nullptr},
        {5.0, 10.0, ToleranceReading::AutoFill, 0.05, 0.10, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.or0() << " / " << c.interval.or0() << " " << int(c.reading));
        const Tolerances t = ReadTolerances(c.range, c.interval, c.reading);
        EXPECT_NEAR(t.TolStep, c.step, 1e-12);
        EXPECT_NEAR(t.TolRange, c.tolRange, 1e-12);
        EXPECT_NEAR(t.rangePercent, c.step * 100, 1e-9);
        EXPECT_NEAR(t.intervalPercent, c.tolRange * 100, 1e-9);
        EXPECT_EQ(t.rangeCaption.value_or("unchanged"), c.rangeCaption ? c.rangeCaption : "unchanged");
        EXPECT_EQ(t.intervalCaption.value_or("unchanged"), c.intervalCaption ? c.intervalCaption : "unchanged");
    }
    ToleranceLimits noInterval;
    noInterval.hasInterval = false;
    const Tolerances f = ReadTolerances(150.0, none, ToleranceReading::AutoFill, noInterval);
    EXPECT_EQ(f.TolStep, 1.0);
    EXPECT_FALSE(f.intervalCaption.has_value());
}

TEST(AutoFill, CellsFromTheNominalAndTheMismatchQuestion) {
    Settings s = test::FpsWithMphSecondary();
    const Tolerances t = ReadTolerances(5.0, 1.0, ToleranceReading::AutoFill);
    // Distance 100 ft: 95, 105 and 1.
    AutoFillCells c = AutoFillRow(100, 100, t, s);
    EXPECT_EQ(c.minimumText, "95.0000");
    EXPECT_EQ(c.maximumText, "105.0000");
    EXPECT_EQ(c.intervalText, "1.0000");
    EXPECT_EQ(c.maximum, 105);
    // 30 M/H shown, 44 ft/s inside: texts from the display value, values from the
    // internal one, both cut.
    c = AutoFillRow(30, 44, t, s);
    EXPECT_EQ(c.minimumText, "28.5000");
    EXPECT_EQ(c.intervalText, ".3000");
    EXPECT_DOUBLE_EQ(c.minimum, 41.8);
    EXPECT_DOUBLE_EQ(c.interval, 0.44);
    // An input not given: zeros.
    c = AutoFillRow(0, 0, t, s);
    EXPECT_EQ(c.minimumText, ".0000");
    // Angles move by degrees: 355 with range 10 and interval 5 gives 345, 365, 5.
    const Tolerances deg = ReadTolerances(10.0, 5.0, ToleranceReading::LeadingNumber);
    c = AutoFillRow(355, 355, deg, s, AutoFillKind::AdditiveDegrees);
    EXPECT_EQ(c.minimumText, "345.0000");
    EXPECT_EQ(c.maximumText, "365.0000");
    EXPECT_EQ(c.intervalText, "5.0000");
    // A row that may stand below 0 runs upwards by its size: -10 at 5 % and 1 % gives
    // -10.5, -9.5, .1 (where plain percent would give -9.5, -10.5, -.1).
    const Tolerances five = ReadTolerances(5.0, 1.0, ToleranceReading::LeadingNumber);
    c = AutoFillRow(-10, -10, five, s, AutoFillKind::PercentOfSize);
    EXPECT_EQ(c.minimumText, "-10.5000");
    EXPECT_EQ(c.maximumText, "-9.5000");
    EXPECT_EQ(c.intervalText, ".1000");
    EXPECT_DOUBLE_EQ(AutoFillRow(20, 20, five, s, AutoFillKind::PercentOfSize).minimum, 19);

    const AutoFillCells d = AutoFillRow(100, 100, t, s);
    EXPECT_TRUE(CellsMatchAutoFill(95.0, 105.0, 1.0, d));
    EXPECT_FALSE(CellsMatchAutoFill(95.0, 106.0, 1.0, d));
    EXPECT_TRUE(CellsMatchAutoFill(95.0, 105.0, 7.0, d, /*compareInterval=*/false));
    // A value converted back to the unit on show matches but for its last bit; a blank
    // cell reads 0.
    EXPECT_TRUE(CellsMatchAutoFill(95.00000000000001, 105.0, 1.0, d));
    EXPECT_FALSE(CellsMatchAutoFill(Quantity(), 105.0, 1.0, d));

    EXPECT_TRUE(AskAutoFillMismatch(true, t));
    EXPECT_FALSE(AskAutoFillMismatch(false, t));
    EXPECT_FALSE(AskAutoFillMismatch(true, ReadTolerances(0.0, 1.0, ToleranceReading::LeadingNumber)));
    EXPECT_FALSE(AskAutoFillMismatch(true, ReadTolerances(5.0, 0.0, ToleranceReading::LeadingNumber)));
    EXPECT_TRUE(AskAutoFillMismatch(true, ReadTolerances(5.0, 0.0, ToleranceReading::LeadingNumber), false));
    EXPECT_FALSE(AskAutoFillMismatch(true, ReadTolerances(-10.0, Quantity(), ToleranceReading::LeadingNumber), false));
}
