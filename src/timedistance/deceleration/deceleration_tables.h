#pragma once
// The deceleration window's iteration and uncertainty tables as plain computations:
// the range of the chosen variable, one table row (the texts of its nine columns, its
// "TDDecO.out" items and its motion record), the column headings, the output-file
// description, and the finite-difference run of the chosen result. The window reads
// its labels into these structs, calls the shared table engine and shows the texts.
//
// Every row and every uncertainty solve works on its own copy of the case: nothing
// here can change what the window's solver showed.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/common/fd_table_texts.h"
#include "timedistance/deceleration/deceleration_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdd {

// The columns of the iteration table (TDD1 to TDD9).
inline constexpr int TddTableColumns = 9;

// The event values by input index as the row procedures read them (internal units):
// 1 Mu, 2 test grade, 3 scene grade, 4 braking, 5 distance, 6 time, 7 initial and 8
// final speed, 9 lateral distance, 10 level, 11 drag and 12 full-braking factor.
inline constexpr int TddInputCount = 13;
using TddEventValues = std::array<double, TddInputCount>;
TddEventValues EventValuesOf(const DecelerationEvent& e);

// What a table row needs of the window: the event values, which of inputs 5 to 8 were
// given, the menu cells and the table choices.
struct TddTableCase {
    TddEventValues InputValues{};
    std::array<bool, 10> given{};  // index 5 distance, 6 time, 7 initial, 8 final speed
    std::array<MenuCells, MenuRows + 1> cells{};
    QString IterationVariable;  // "T", "D", "S", "F"
    int SolveFor = 1;
    int IterationColumn = 0;
    double g = 32.2;
};

// One row of the table for the variable's value `q.value` (internal units).
TableRowResult TddTableRow(TddTableCase& row, const TableRowRequest& q, const Settings& s);

// The table case of the window's case and its last solve.
TddTableCase TableCaseOf(const DecelerationCase& c, const DecelerationResult& r);

// The range of the variable, from the menu cells, with the rule it must meet and the
// heading of the range column.
struct TddTableRange {
    IterationRange range;
    RangeRule rule;
    bool choiceMade = true;  // SolveFor above 0 where the variable needs it
    QString heading;         // "Time (sec)", "Distance (ft)", ...
};
TddTableRange TddIterationRange(const TddTableCase& c, bool initialSpeedOption, const Settings& s);

// The nine column headings.
QStringList TddTableHeadings(const TddTableCase& c, const Settings& s);

// The range column's texts of a usable range (minimum, maximum, interval).
void TddRangeTexts(const QString& variable, IterationPage& page, const Settings& s);

// "TDDecO.out" / "TDDecC.csv" / "TDDecS.asc".
TableOutputSpec TddTableOutputSpec(const Settings& s);
// Those files with every row of `page`.
TableOutputFiles TddOutputFiles(const IterationPage& page, const QDateTime& when, const Settings& s);

// One page of the iteration table (every row with `allRows`) with its headings; an
// unusable page (nothing built) when the variable needs a solve choice not made.
struct TddTable {
    IterationPage page;  // usable == false: "Insufficient Variable Data"
    QString heading;     // the range column's
    QStringList headings;
};
TddTable BuildTddTable(const TddTableCase& c, bool initialSpeedOption, int page, bool allRows, const Settings& s);

// ---- Uncertainty table ---------------------------------------------------------------

// Inputs of the uncertainty table, in the order of its High rows.
enum TddFdInput { FdFactorInput = 0, FdDistanceInput, FdTimeInput, FdInitialInput, FdFinalInput, FdReactionInput };

struct TddFdCase {
    DecelerationCase typed;     // the cells varied, which inputs were given, the reaction times
    DecelerationResult solved;  // the nominal event
    // The shown text of input n (the grid's Value column shows the cells as they read).
    std::function<QString(int n)> texts;
    int ResultChoice = 0;  // 1 Distance, 2 Time, 3 Speed (I), 4 Speed (F)
};

struct TddFdTable {
    FdResult fd;
    double nominalFactor = 0;  // the factor row's nominal in its cells' unit (factor or rate)
    int inputs = 5;            // 6 with the perception-reaction time (Distance result)
};

TddFdTable RunTddFiniteDifference(const TddFdCase& c, const Settings& s);

// The uncertainty table's texts: each input's High and Low rows with its name and its
// nominal as shown (the factor cut to the decimals, the others as their inputs read),
// the rows' values, results, differences and squares, the averages, the sum and its
// square root (row 16), and the summary's nominal and uncertainty of the result.
struct TddFdGrid : FdTableTexts {
    FdResult fd;
};
TddFdGrid BuildTddFdTable(const TddFdCase& c, const Settings& s);

// The result name ("Distance", "Time", "Speed (I)", "Speed (F)"; empty for another choice).
QString TddFdResultName(int choice);
// A result (in its display unit) as text with its unit: length or speed text, or the
// fixed-decimal seconds followed by " s".
QString TddFdResultText(int choice, double value, const Settings& s);
// The table rows of an input's High and Low ends (1..15).
int TddFdRow(int input, bool high);

}  // namespace molvane::tdd
