/*
 * Turns a range into a row count, pages and solved rows, and computes the cells AutoFill writes.
 * BuildIterationPage drives the table half: it counts rows first, picks the page and its group,
 * and only then calls the solver row by row, so an unusable range returns before any solving. In
 * the AutoFill half, ReadTolerances yields the fractions that AutoFillRow applies to a nominal
 * value, and CellsMatchAutoFill compares cells with the resulting texts. Nothing is kept between
 * calls; all state travels in the arguments and results.
 */
#include "core/iteration_table.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"

namespace molvane {

QString InsufficientVariableDataText() { return QStringLiteral("Insufficient Variable Data"); }

std::optional<int> IterationRowCount(const IterationRange& r, const RangeRule& rule) {
    if (!std::isfinite(r.minimum) || !std::isfinite(r.maximum) || !std::isfinite(r.interval)) return std::nullopt;
    if (!(r.interval > 0)) return std::nullopt;
    if (rule.minimumAboveZero && !(r.minimum > 0)) return std::nullopt;
    if (rule.maximumAboveZero && !(r.maximum > 0)) return std::nullopt;
    // n is one more than the first k whose value reaches the maximum; an interval
    // too small to reach it within the table's limit makes the range unusable.
    for (int k = 0; k < MaxTableRows; ++k) {
        // 0 to 10 by 4 stops at k = 3, where 12 reaches 10, and gives 4 rows. A minimum at or
        // above the maximum stops at k = 0 and counts one row, which RowExists may still refuse.
        if (r.minimum + double(k) * r.interval >= r.maximum) return k + 1;
    }
    return std::nullopt;
}

// Row 4 of 0 to 10 by 4 has the raw value 12 and is clamped to 10; without the clamp it stays 12,
// and RowExists is what drops it.
double IterationRowValue(const IterationRange& r, int row, bool clamp) {
    const double v = double(row - 1) * r.interval + r.minimum;
    return clamp && v >= r.maximum ? r.maximum : v;
}

int TablePageCount(int rows) {
    if (rows < 1) return 1;
    // An exactly full last page adds no page: 15 rows make 1 page, 16 make 2.
    return rows / TableRowsPerPage + (rows % TableRowsPerPage != 0 ? 1 : 0);
}

QString PageCaption(int page, int pageCount) {
    return QStringLiteral("Page ") + NumberText(page + 1) + QStringLiteral(" of ") + NumberText(pageCount);
}

QString IterationValueText(double value, const FmtConverter& fmt, const Settings& s) {
    if (fmt) return fmt(value, s).text;
    // FmtPlain cuts its argument in place; that reaches only this function's own copy of the
    // value.
    return FmtPlain(value, s).text;
}

namespace {

// A row exists when it lies within the count and its raw value is below the maximum
// plus the interval (a minimum far above the maximum yields no row at all).
bool RowExists(const IterationRange& r, int rowCount, int row, bool clamp) {
    if (row < 1 || row > rowCount) return false;
    const double v = double(row - 1) * r.interval + r.minimum;
    // With 0 to 10 by 4, row 4 (raw 12) passes the clamped test, 12 < 14, and fails the unclamped
    // one, 12 <= 10. A range from 20 to 10 by 4 has a count of 1, but 20 < 14 fails, so the table
    // is empty.
    return clamp ? v < r.maximum + r.interval : v <= r.maximum;
}

TableRowResult SolveRow(const TableRowSolver& solve, const IterationRange& r, int row, bool clamp,
                        std::optional<double> value2) {
    TableRowRequest q;
    q.row = row;
    q.value = IterationRowValue(r, row, clamp);
    q.value2 = value2;
    // Calling an empty std::function throws, so a missing solver gives a row marked unsolved
    // instead.
    if (!solve) {
        TableRowResult failed;
        failed.solved = false;
        return failed;
    }
    return solve(q);
}

}  // namespace

IterationPage BuildIterationPage(const IterationBuild& build, const TableRowSolver& solve, const FmtConverter& fmt,
                                 const Settings& s) {
    IterationPage p;
    p.range = build.range;
    const std::optional<int> rows = IterationRowCount(build.range, build.rule);
    if (!rows) return p;
    p.rowCount = *rows;
    // With pageAfterFullPage 30 rows make 3 pages instead of 2, while 31 rows make 3 either way.
    const int groupPages = build.pageAfterFullPage ? p.rowCount / TableRowsPerPage + 1 : TablePageCount(p.rowCount);
    if (build.second) {
        const std::optional<int> groups = IterationRowCount(*build.second);
        // The limit counts whole pages, not rows, and the product is taken in 64 bits so that it
        // can't overflow an int. With 16 rows a group takes 2 pages, or 30 places: 1092 groups
        // (32760) fit, 1093 (32790) are refused. usable is still false on this return although
        // rowCount is already set.
        if (!groups || qint64(groupPages) * *groups * TableRowsPerPage > qint64(MaxTableRows)) return p;
        p.groupCount = *groups;
    }
    p.usable = true;
    p.pageCount = groupPages * p.groupCount;
    // Both counts are at least 1 here, so the upper bound is never below 0, as std::clamp
    // requires.
    p.page = std::clamp(build.page, 0, p.pageCount - 1);
    const int pageInGroup = p.page % groupPages;
    // Pages run through one group before the next begins. With 3 pages a group, page 7 is page 1
    // of group 2 (both from 0), so the second variable takes its row 3 value.
    if (build.second) p.value2 = IterationRowValue(*build.second, p.page / groupPages + 1);
    p.caption = PageCaption(p.page, p.pageCount);
    p.previousEnabled = p.page > 0;
    p.nextEnabled = p.page + 1 < p.pageCount;
    p.minimumText = IterationValueText(build.range.minimum, fmt, s);
    p.maximumText = IterationValueText(build.range.maximum, fmt, s);
    p.intervalText = IterationValueText(build.range.interval, fmt, s);

    // These are the rows of the group on show only, since each is solved with this page's value2.
    if (build.allRows) {
        p.allRows.reserve(size_t(p.rowCount));
        for (int j = 1; j <= p.rowCount; ++j) {
            if (!RowExists(build.range, p.rowCount, j, build.clampLast)) continue;
            p.allRows.push_back(SolveRow(solve, build.range, j, build.clampLast, p.value2));
        }
    }
    const int first = TableRowsPerPage * pageInGroup + 1;
    for (int j = first; j < first + TableRowsPerPage; ++j) {
        if (!RowExists(build.range, p.rowCount, j, build.clampLast)) continue;
        p.rowNumbers.push_back(j);
        // Row j sits at index j - 1 because values rise with the row number, so RowExists can skip
        // rows only at the end. Reusing the result keeps the solver from running twice for the
        // same row.
        if (build.allRows && size_t(j - 1) < p.allRows.size())
            p.rows.push_back(p.allRows[size_t(j - 1)]);
        else
            p.rows.push_back(SolveRow(solve, build.range, j, build.clampLast, p.value2));
    }
    return p;
}

// ---- AutoFill ------------------------------------------------------------------------------

Tolerances ReadTolerances(const Quantity& range, const Quantity& interval, ToleranceReading reading,
                          const ToleranceLimits& limits) {
    Tolerances t;
    // A percentage that holds no value reads 0 by its leading number (a blank), and takes
    // the limit's place where AutoFill reads it.
    auto read = [&](const Quantity& q, double limit, std::optional<QString>& replaced) {
        double v = q.or0();
        // A blank takes the limit only in the AutoFill reading; with LeadingNumber it stays 0. The
        // caption is set only when the limit replaced the value.
        if ((reading == ToleranceReading::AutoFill && q.blank()) || v > limit) {
            v = limit;
            replaced = NumberText(limit).trimmed();
        }
        return v;
    };
    t.rangePercent = read(range, limits.range, t.rangeCaption);
    // TolStep carries the range fraction and TolRange the interval fraction; the formulas in
    // AutoFillRow rely on this pairing.
    t.TolStep = t.rangePercent * 0.01;
    if (limits.hasInterval) {
        t.intervalPercent = read(interval, limits.interval, t.intervalCaption);
        t.TolRange = t.intervalPercent * 0.01;
        // This needs TolStep, so the range must be read first. A range of 5 % with an interval of
        // 20 % lowers the interval to 10 %, and the caption follows.
        if (limits.limitIntervalToTwiceRange && reading == ToleranceReading::AutoFill && 2 * t.TolStep < t.TolRange) {
            t.TolRange = 2 * t.TolStep;
            t.intervalPercent = t.TolRange * 100;
            t.intervalCaption = NumberText(t.intervalPercent).trimmed();
        }
    }
    return t;
}

AutoFillCells AutoFillRow(double TolBase, double internal, const Tolerances& t, const Settings& s, AutoFillKind kind) {
    AutoFillCells c;
    double dMin, dMax, dInt, iMin, iMax, iInt;
    if (kind == AutoFillKind::AdditiveDegrees) {
        // Multiplying by 100 turns the fraction back into the number entered, here taken as
        // degrees: a setting of 5 means 5 degrees either way, whatever the nominal.
        const double range = t.TolStep * 100, interval = t.TolRange * 100;
        dMin = TolBase - range;
        dMax = TolBase + range;
        dInt = interval;
        iMin = internal - range;
        iMax = internal + range;
        iInt = interval;
    } else if (kind == AutoFillKind::PercentOfSize) {
        // The absolute value keeps the minimum below the maximum for a negative nominal: -10 with
        // 0.1 runs from -11 to -9, where the Percent formula would run from -9 to -11.
        dMin = TolBase - std::abs(TolBase) * t.TolStep;
        dMax = TolBase + std::abs(TolBase) * t.TolStep;
        dInt = std::abs(TolBase) * t.TolRange;
        iMin = internal - std::abs(internal) * t.TolStep;
        iMax = internal + std::abs(internal) * t.TolStep;
        iInt = std::abs(internal) * t.TolRange;
    } else {
        dMin = (1 - t.TolStep) * TolBase;
        dMax = (1 + t.TolStep) * TolBase;
        dInt = TolBase * t.TolRange;
        iMin = (1 - t.TolStep) * internal;
        iMax = (1 + t.TolStep) * internal;
        iInt = internal * t.TolRange;
    }
    c.minimumText = FormatDecimals(dMin, s).trimmed();
    c.maximumText = FormatDecimals(dMax, s).trimmed();
    c.intervalText = FormatDecimals(dInt, s).trimmed();
    // Called for its side effect: it cuts the variable in place to the decimals of the settings,
    // and the text is dropped. Without these calls the internal values would keep all their
    // digits.
    FormatDecimals(iMin, s);
    FormatDecimals(iMax, s);
    FormatDecimals(iInt, s);
    c.minimum = iMin;
    c.maximum = iMax;
    c.interval = iInt;
    return c;
}

bool CellsMatchAutoFill(const Quantity& minimum, const Quantity& maximum, const Quantity& interval,
                        const AutoFillCells& expected, bool compareInterval) {
    const auto same = [](const Quantity& cell, const QString& text) {
        const double want = Val(text), kept = cell.or0();
        // The margin is relative above 1 and absolute below: 5e-6 for 5000, 1e-9 for 0.5.
        return std::abs(kept - want) <= 1e-9 * std::max(1.0, std::abs(want));
    };
    if (!same(minimum, expected.minimumText) || !same(maximum, expected.maximumText)) return false;
    return !compareInterval || same(interval, expected.intervalText);
}

bool AskAutoFillMismatch(bool mismatch, const Tolerances& t, bool requireInterval) {
    // With a zero range AutoFill would write the nominal as both minimum and maximum, so there is
    // nothing useful to ask about.
    if (!mismatch || !(t.TolStep > 0)) return false;
    return !requireInterval || t.TolRange > 0;
}

}  // namespace molvane
