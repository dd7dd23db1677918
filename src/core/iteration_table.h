#pragma once
// The iteration-table engine every calculation window shares.
//
// A table runs one variable of the window over a range (minimum, maximum, interval,
// internal units): row k (from 1) takes minimum + (k - 1) x interval, and the first
// value at or above the maximum becomes the maximum itself and is the last row.
// Fifteen rows make a page. A window plugs in:
//  - its variables (`TableVariable`): the display converters of the range cells and
//    of the range column, and the rules the range must meet;
//  - a row solver (`TableRowSolver`), made with `MakeTableRowSolver` from a COPY of
//    the window's data, so a table never changes what the window's solver showed;
//  - its layout: the texts of a row come back in `TableRowResult::cells`, one per
//    column, and the window puts them where its table shows them.
// The engine reads the range, refuses an unusable one ("Insufficient Variable
// Data"), counts rows and pages, solves the rows of one page (or of the whole table
// for the output files) and fills the AutoFill cells and the mismatch test.
// Every loop is bounded: a table holds at most `MaxTableRows` rows.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/number_format.h"
#include "core/quantity.h"

namespace molvane {

struct Settings;

// One row of an Iteration/FD menu as a typed case keeps it: Minimum, Maximum and
// Interval in internal units, blank where the cell is empty. A window that read no
// case shows 0 in every cell.
struct MenuCells {
    Quantity minimum = 0.0, maximum = 0.0, interval = 0.0;
};
// The first cell (Minimum) of row `row` (from 1) of a menu whose rows of three cells,
// Minimum, Maximum and Interval side by side, begin at cell `firstCell`.
constexpr int MenuRowCell(int firstCell, int row) { return firstCell + 3 * (row - 1); }

inline constexpr int TableRowsPerPage = 15;
inline constexpr int MaxTableRows = 32767;

// The message of an unusable range.
QString InsufficientVariableDataText();

// A display-to-internal converter (InSpeed, InLengthFt, InAccel, ...).
using InConverter = std::function<void(double&, const Settings&)>;
// An internal-to-display converter (FmtSpeedPrimary, FmtLengthFt, FmtAccel, ...).
using FmtConverter = std::function<Shown(double, const Settings&)>;

// ---- Range ---------------------------------------------------------------------------

struct IterationRange {
    double minimum = 0;
    double maximum = 0;
    double interval = 0;
};

// What a variable's range must meet beyond a finite, positive interval and a row
// count within MaxTableRows (always required).
struct RangeRule {
    bool minimumAboveZero = false;
    bool maximumAboveZero = false;
};

// Rows of a usable range; nullopt for an unusable one: an interval of 0 or below or
// not finite, a minimum or maximum not finite, a rule not met, or more rows than
// MaxTableRows.
std::optional<int> IterationRowCount(const IterationRange& r, const RangeRule& rule = {});

// The value of table row `row` (from 1): clamped to the maximum, or, with `clamp`
// false, the plain step value (a range that is no whole number of intervals then
// ends below the maximum: 0 to 10 by 4 gives 0, 4, 8).
double IterationRowValue(const IterationRange& r, int row, bool clamp = true);

int TablePageCount(int rows);

// "Page  3 of  12": each number as its number text (a blank in front).
QString PageCaption(int page, int pageCount);

// ---- Variables and rows --------------------------------------------------------------

struct TableVariable {
    QString code;      // "T", "D", "S", "F", ... as the window names it
    QString heading;   // range-column heading, e.g. "Time (sec)"
    InConverter in;    // display -> internal for its cells (empty: none)
    FmtConverter fmt;  // internal -> display for the range column (empty: FmtPlain)
    RangeRule rule;
};

struct TableRowRequest {
    int row = 1;       // table row number from 1 (the first row has its own rules)
    double value = 0;  // the variable's value for this row, internal units
    // The second variable's value for this row's group (IterationBuild::second).
    std::optional<double> value2;
};

// One record of the motion history files (display units, seconds).
struct MotionRecord {
    double time = 0, x = 0, y = 0, z = 0, pitch = 0, roll = 0, yaw = 0;
};

struct TableRowResult {
    bool solved = true;                  // false: the row solver failed; cells say so
    QStringList cells;                   // one text per column of the window's layout
    QStringList fileItems;               // the row of the "O.out" table file
    std::optional<MotionRecord> motion;  // the row of "C.csv" / "S.asc"
};

using TableRowSolver = std::function<TableRowResult(const TableRowRequest&)>;

// A row solver that works on a fresh copy of `data` for every row: `solve` gets the
// copy by reference and may change it freely.
template <class Data, class F>
TableRowSolver MakeTableRowSolver(const Data& data, F solve) {
    return [snapshot = data, solve](const TableRowRequest& request) {
        Data work = snapshot;
        return solve(work, request);
    };
}

// ---- One build -----------------------------------------------------------------------

struct IterationPage {
    bool usable = false;  // false: "Insufficient Variable Data"
    IterationRange range;
    int rowCount = 0;
    int pageCount = 1;
    int page = 0;     // the page shown, kept within the table
    QString caption;  // "Page  1 of  2"
    bool previousEnabled = false;
    bool nextEnabled = false;
    // Range column texts (minimum, maximum, interval with their unit labels).
    QString minimumText, maximumText, intervalText;
    // With a second variable: the value of the page's group and the number of groups.
    std::optional<double> value2;
    int groupCount = 1;
    std::vector<int> rowNumbers;  // table row numbers of the page, from 1 (within the group)
    std::vector<TableRowResult> rows;
    // Every row of the table in order, when asked for (the output files need them).
    std::vector<TableRowResult> allRows;
};

struct IterationBuild {
    IterationRange range;
    RangeRule rule;
    int page = 0;          // wanted page, from 0
    bool allRows = false;  // also solve every row (for the output files)
    // false: the last value is not clamped to the maximum; a step value beyond the
    // maximum is no row.
    bool clampLast = true;
    // The momentum tables count rowCount / 15 + 1 pages: a table that fills its last
    // page exactly is followed by a page of headings only.
    bool pageAfterFullPage = false;
    // A second variable, nested outside the first: each of its values (from its
    // minimum by its interval, the last one clamped to its maximum) is a group of
    // pages over the whole first variable, and every row of the group gets it as
    // TableRowRequest::value2. Its range must be usable as the first one's.
    std::optional<IterationRange> second;
};

// Solves the page (and, when asked, every row) with `solve`. With an unusable range
// nothing is solved and `usable` is false.
IterationPage BuildIterationPage(const IterationBuild& build, const TableRowSolver& solve, const FmtConverter& fmt,
                                 const Settings& s);

// Range-column text of a value: the converter's text with its unit label.
QString IterationValueText(double value, const FmtConverter& fmt, const Settings& s);

// ---- AutoFill ------------------------------------------------------------------------

// How the range (+/-) and interval percentages are read.
enum class ToleranceReading {
    AutoFill,       // a text that is not a number, or above the limit, becomes the limit
    LeadingNumber,  // the leading number; above the limit becomes the limit
};

struct ToleranceLimits {
    double range = 100;
    double interval = 200;
    bool hasInterval = true;                // the factor window has none
    bool limitIntervalToTwiceRange = true;  // AutoFill: TolRange <= 2 x TolStep
};

struct Tolerances {
    double TolStep = 0;   // range (+/-) as a fraction
    double TolRange = 0;  // interval as a fraction
    // The percentages read, each the limit where it took the limit's place.
    double rangePercent = 0, intervalPercent = 0;
    // New captions of the range and interval labels when they had to change.
    std::optional<QString> rangeCaption, intervalCaption;
};

// The range and interval percentages from the values their inputs' rows keep (blank:
// an empty input, or one whose text holds no number), never from their texts.
Tolerances ReadTolerances(const Quantity& range, const Quantity& interval, ToleranceReading reading,
                          const ToleranceLimits& limits = {});

enum class AutoFillKind {
    Percent,          // (1 -/+ TolStep) x base, interval base x TolRange
    AdditiveDegrees,  // base -/+ range degrees, interval = the interval setting in degrees
    PercentOfSize,    // base -/+ |base| x TolStep, interval |base| x TolRange: a row whose
                      // nominal may be negative (a height below) still runs upwards
};

struct AutoFillCells {
    QString minimumText, maximumText, intervalText;  // display, FormatDecimals texts
    double minimum = 0, maximum = 0, interval = 0;   // internal, truncated
};

// The cells AutoFill writes for one variable. `TolBase` is the nominal in display
// units and `internal` the same value in internal units (both 0 when the input is
// not given).
AutoFillCells AutoFillRow(double TolBase, double internal, const Tolerances& t, const Settings& s,
                          AutoFillKind kind = AutoFillKind::Percent);

// True when each cell's value (as its row keeps it, in the unit on show; a blank cell
// counts as 0) is the number of AutoFill's text; a conversion's last bit aside. The
// interval is compared only where asked (windows without an interval cell).
bool CellsMatchAutoFill(const Quantity& minimum, const Quantity& maximum, const Quantity& interval,
                        const AutoFillCells& expected, bool compareInterval = true);

// Whether the mismatch question is asked: only with a positive range (and, where
// there is an interval, a positive interval) and a mismatch.
bool AskAutoFillMismatch(bool mismatch, const Tolerances& t, bool requireInterval = true);

}  // namespace molvane
