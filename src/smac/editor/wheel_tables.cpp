/*
 * Turns the three time fields of a wheel-force or steer table into a page of rows, fills those
 * rows with text and takes edited text back into the case. The layout comes first: showing and
 * storing both depend on it and must get the one made for the same table and page. Storing never
 * grows a table, so the entries have to be resized to the laid-out count beforehand. The captions
 * and the lists of cells to clear leave the case untouched.
 */
#include "smac/editor/wheel_tables.h"

#include <algorithm>
#include <cmath>

#include "core/card_deck.h"
#include "core/typed_number.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/card_editor.h"

namespace molvane::smac {

namespace {

// Times just above the end still count: the steps add up with rounding.
constexpr double EndTolerance = 0.000001;
// The fixed interval counts at most this many times.
constexpr int MaxCountedTimes = 201;

double Shown(const SmacCase& c, int index) { return c.CardValues[std::size_t(index)]; }

// Hands back a reference, so one mapping serves reading and writing; a column outside 0 to 3 lands
// on the left rear value.
double& CellOf(WheelEntry& e, int column) {
    switch (column) {
        case 0:
            return e.time;
        case 1:
            return e.rf;
        case 2:
            return e.lf;
        case 3:
            return e.rr;
        default:
            return e.lr;
    }
}

}  // namespace

// The ranges do not overlap, so the first match is the only one: index 59 is past table 1 (55 to
// 57) and falls in table 2.
int TableOfTimeField(int index) {
    for (int t = 1; t <= WheelTableCount; ++t)
        if (index >= BeginTimeField(t) && index <= ThirdTimeField(t)) return t;
    return 0;
}

QString WheelTableCaption(int table) {
    const QString kind = table <= 2 ? QStringLiteral("Wheel Forces") : QStringLiteral("Steer Angles");
    return kind + QStringLiteral(" - Vehicle ") + QString::number(table % 2 == 1 ? 1 : 2);
}

QString WheelTableResetCaption(int table) {
    switch (table) {
        case 1:
            return QStringLiteral(" V1 Wheel Forces (Card 8)");
        case 2:
            return QStringLiteral("  V2 Wheel Forces (Card 9)");
        case 3:
            return QStringLiteral(" V1 Steer Angles (Card 10)");
        default:
            return QStringLiteral(" V2 Steer Angles (Card 11)");
    }
}

void ResizeWheelTable(SmacCase& c, int table, int count) {
    if (table < 1 || table > WheelTableCount || count < 1) return;
    // Held to two pages of 100, so a count of 250 gives 200 entries; shrinking discards the values
    // of the dropped tail.
    c.table(table).entries.resize(std::size_t(std::min(count, WheelTablePages * WheelPageCells)));
}

WheelPageLayout LayOutWheelPage(const SmacCase& c, int table, int page) {
    WheelPageLayout l;
    l.begin = Shown(c, BeginTimeField(table));
    l.end = Shown(c, EndTimeField(table));
    l.step = Shown(c, ThirdTimeField(table));
    // Clamping before rounding keeps a huge field value from overflowing the integer. A value that
    // rounds to 0 leaves `entries` at 0, and the page is then laid out as a fixed interval.
    if (!c.table(table).timeInterval) l.entries = int(std::lround(std::clamp(l.step, 0.0, double(MaxTableEntries))));
    int counted = l.entries;
    if (l.entries <= 0) {
        counted = 0;
        // A step of 0 or below never reaches the end: the count stops at its bound.
        while (counted < MaxCountedTimes && l.begin + counted * l.step <= l.end + EndTolerance) ++counted;
        // The count may run to 201, one more than the 200 entries held, which is how an overrun
        // shows. With begin 0, end 3 and step 0.01 it stops at 201 and `lastTime` is 1.99.
        const int held = WheelTablePages * WheelPageCells;
        if (counted > held && l.step > 0) {
            l.cutAtLimit = true;
            l.lastTime = l.begin + (held - 1) * l.step;
        }
    }
    l.lastPage = counted > WheelPageCells ? 1 : 0;
    page = std::clamp(page, 0, l.lastPage);
    if (l.lastPage == 0)
        l.pageCaption = QStringLiteral("Page 1  of  1");
    else
        l.pageCaption = QStringLiteral("Page  ") + QString::number(page + 1) + QStringLiteral("  of  2");
    if (l.entries > 0) {
        // The end time is not itself a row: 0 to 1 with 10 entries gives a step of 0.1 and a last
        // row at 0.9.
        l.step = (l.end - l.begin) / l.entries;
        l.thirdCaption = QStringLiteral("Number of Entries: ") + QString::number(l.entries);
    }
    // `e` numbers the entry across both pages and gives its time, `r` is the row on its page.
    // Times before 0 are hidden: begin -0.1 with step 0.1 hides row 1 and shows row 2 at 0.
    auto rowShown = [&](int e, int r, double& t) {
        t = l.begin + (e - 1) * l.step;
        return std::isfinite(t) && t >= 0 && t <= l.end + EndTolerance && (l.step != 0 || l.entries != 0) &&
               (l.entries <= 0 || r <= l.entries);
    };
    // Both pages are walked to total `count`, while the row arrays and `rows` take just the
    // requested page.
    for (int p = 0; p <= l.lastPage; ++p)
        for (int r = 1; r <= WheelPageCells; ++r) {
            double t = 0;
            const bool shown = rowShown(p * WheelPageCells + r, r, t);
            if (shown) ++l.count;
            if (p != page) continue;
            l.shown[std::size_t(r)] = shown;
            l.times[std::size_t(r)] = shown ? t : 0;
            if (shown) ++l.rows;
        }
    return l;
}

// Meant for a layout whose `count` is 0. The order decides when several causes hold: a zero step
// is named before a begin time past the end.
EmptyTableCause WhyNoRows(const WheelPageLayout& l) {
    if (l.entries <= 0 && l.step == 0) return EmptyTableCause::StepZero;
    if (l.begin > l.end + EndTolerance) return EmptyTableCause::BeginPastEnd;
    return EmptyTableCause::BeforeZero;
}

WheelPageCellTexts ShowWheelTablePage(const SmacCase& c, int table, const WheelPageLayout& l, int page) {
    WheelPageCellTexts cells;
    const auto& entries = c.table(table).entries;
    for (int r = 1; r <= WheelPageCells; ++r) {
        auto& row = cells[std::size_t(r)];
        if (!l.shown[std::size_t(r)]) continue;
        const int e = page * WheelPageCells + r;
        // Rows beyond the stored entries show zeros instead of reading past the vector.
        WheelEntry entry = e <= int(entries.size()) ? entries[std::size_t(e - 1)] : WheelEntry{};
        row[0] = PlainNumberText(l.timesEditable() ? entry.time : l.times[std::size_t(r)]);
        for (int k = 1; k < WheelColumns; ++k) row[std::size_t(k)] = PlainNumberText(CellOf(entry, k));
    }
    return cells;
}

std::vector<std::pair<int, int>> StoreWheelTablePage(SmacCase& c, int table, const WheelPageLayout& l, int page,
                                                     const WheelPageCellTexts& cells) {
    std::vector<std::pair<int, int>> marked;
    auto& entries = c.table(table).entries;
    for (int r = 1; r <= l.rows; ++r) {
        const int e = page * WheelPageCells + r;
        if (e > int(entries.size())) break;
        WheelEntry& entry = entries[std::size_t(e - 1)];
        // Column 0 is stored too, so in the interval state the times in the cells become the
        // entries' times.
        for (int k = 0; k < WheelColumns; ++k) {
            const QString& text = cells[std::size_t(r)][std::size_t(k)];
            if (text.trimmed().isEmpty()) {
                CellOf(entry, k) = 0;
            } else if (const TypedNumber read = ReadCompleteNumber(text);
                       read.isNumber() && std::isfinite(read.value)) {
                // The reader every typed input goes through: what a cell's reason said
                // while it was typed is what the store takes.
                CellOf(entry, k) = read.value;
            } else {
                marked.emplace_back(r, k);
            }
        }
    }
    return marked;
}

// An interval such as 0.1 floors to 0 and becomes 1, 12.7 becomes 12, and a NaN or infinite field
// becomes 1.
double EntriesStateCount(double third) {
    const double whole = std::isfinite(third) ? std::floor(third) : 1;
    return std::clamp(whole, 1.0, double(MaxTableEntries));
}

void TakeTableTimes(SmacCase& c, int table) {
    const auto& entries = c.table(table).entries;
    if (entries.empty() || c.table(table).timeInterval) return;
    StoreCardField(c, BeginTimeField(table), entries.front().time);
    // With more than 100 entries just the begin field moves; the end field keeps its value.
    if (entries.size() <= std::size_t(WheelPageCells)) StoreCardField(c, EndTimeField(table), entries.back().time);
}

std::vector<std::pair<int, int>> CellsToClear(WheelClear what, int row, int column) {
    std::vector<std::pair<int, int>> cells;
    switch (what) {
        case WheelClear::ColumnBelow:
            // Row 0 or below clears from row 1; row 100 has nothing under it, so the list stays
            // empty.
            if (column >= 1 && column < WheelColumns)
                for (int r = std::max(row + 1, 1); r <= WheelPageCells; ++r) cells.emplace_back(r, column);
            break;
        case WheelClear::Page:
            for (int k = 1; k < WheelColumns; ++k)
                for (int r = 1; r <= WheelPageCells; ++r) cells.emplace_back(r, k);
            break;
        case WheelClear::Row:
            if (row >= 1 && row <= WheelPageCells)
                for (int k = 1; k < WheelColumns; ++k) cells.emplace_back(row, k);
            break;
    }
    return cells;
}

QString WheelClearQuestion(WheelClear what) {
    switch (what) {
        case WheelClear::ColumnBelow:
            return QStringLiteral("This action will clear all entries in this column below selected block!");
        case WheelClear::Page:
            return QStringLiteral("This action will clear ALL entries!");
        default:
            return QStringLiteral("This action will clear all entries in this row!");
    }
}

}  // namespace molvane::smac
