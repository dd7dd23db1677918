#pragma once
// The wheel-force and steer tables of cards 8 to 11 as the table window edits them:
// each table's three time fields, the page layout of 100 cells (the fixed time
// interval and "#Entries" states, one or two pages), storing and showing a page, the
// resize of a table to its entry count and the clearing keys. Pure functions on the
// case; the window lays the cells out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "smac/deck/smac_model.h"

namespace molvane::smac {

inline constexpr int WheelPageCells = 100;
inline constexpr int WheelTablePages = 2;
// The columns of a page: 0 time, 1 right front, 2 left front, 3 right rear, 4 left rear.
inline constexpr int WheelColumns = 5;

// The begin, end and third time fields of table t (1..4): 55..57, 58..60, 61..63, 64..66.
inline int BeginTimeField(int table) { return 3 * table + 52; }
inline int EndTimeField(int table) { return 3 * table + 53; }
// The table whose time fields hold `index` (0 for another field).
int TableOfTimeField(int index);

// The table window's caption ("Wheel Forces - Vehicle 1") and its reset button's.
QString WheelTableCaption(int table);
QString WheelTableResetCaption(int table);

// Brings table t's entries to `count`, keeping the first ones and adding zero entries;
// a count below 1 leaves the table as it was.
void ResizeWheelTable(SmacCase& c, int table, int count);
inline void ResizeWheelTable1(SmacCase& c, int count) { ResizeWheelTable(c, 1, count); }
inline void ResizeWheelTable2(SmacCase& c, int count) { ResizeWheelTable(c, 2, count); }

// The layout of page `page` (0 or 1) of table t from its time fields.
struct WheelPageLayout {
    int entries = 0;  // the entry count of the "#Entries" state, 0 in the fixed interval state
    double begin = 0, end = 0, step = 0;
    int lastPage = 0;                                // 0 or 1
    int rows = 0;                                    // rows shown on this page (the cells the keys walk)
    int count = 0;                                   // entries shown over every page: the table's count when opened
    std::array<bool, WheelPageCells + 1> shown{};    // row r shown (1..100)
    std::array<double, WheelPageCells + 1> times{};  // the computed time of row r
    QString pageCaption;                             // "Page 1  of  1", "Page  2  of  2"
    QString thirdCaption;                            // "Number of Entries: 12" or empty
    // The fixed interval's times go on past the last entry a table holds (two pages of
    // 100): the table ends at lastTime, before the end time.
    bool cutAtLimit = false;
    double lastTime = 0;
    bool timesEditable() const { return entries > 0; }
};
WheelPageLayout LayOutWheelPage(const SmacCase& c, int table, int page);
// Why a table laid out as `l` shows no row, by the time field that decides it.
enum class EmptyTableCause { StepZero, BeginPastEnd, BeforeZero };
EmptyTableCause WhyNoRows(const WheelPageLayout& l);

// A page's cell texts, row r (1..100) and column k as above.
using WheelPageCellTexts = std::array<std::array<QString, WheelColumns>, WheelPageCells + 1>;
// The texts page `page` shows of table t: the stored entries, the times as laid out in
// the fixed interval state.
WheelPageCellTexts ShowWheelTablePage(const SmacCase& c, int table, const WheelPageLayout& layout, int page);
// Stores the rows 1..layout.rows of a page into table t: a blank cell stores 0, a cell
// that is no number keeps the entry's value and is returned (row, column) so the
// window can mark it; every other cell is stored.
std::vector<std::pair<int, int>> StoreWheelTablePage(SmacCase& c, int table, const WheelPageLayout& layout, int page,
                                                     const WheelPageCellTexts& cells);

// The "#Entries" box unticked: the third field's whole part, held to 1..50.
double EntriesStateCount(double third);
// Closing the table window in the "#Entries" state: the begin and end fields take the
// times of the first and last entry.
void TakeTableTimes(SmacCase& c, int table);

// The clearing keys of the table page: Ctrl+C (the column below the cell), Ctrl+Enter
// (the whole page) and Ctrl+R (the row). The cells (row, column) to blank; nothing in
// the time column and nothing outside rows 1..100.
enum class WheelClear { ColumnBelow, Page, Row };
std::vector<std::pair<int, int>> CellsToClear(WheelClear what, int row, int column);
QString WheelClearQuestion(WheelClear what);

}  // namespace molvane::smac
