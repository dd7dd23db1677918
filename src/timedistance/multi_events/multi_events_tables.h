#pragma once
// The data screen's two kinds of table and the output run's files, as plain
// computations over a solved case:
//  - the event data table: one row per event with its inputs, solved values and the
//    running totals from the start of the chain, 15 rows a page;
//  - the distance and time iteration tables: one row every `interval` feet (or
//    seconds) from the start of event 1, and a red row at the end of every event;
//  - the time-step output files "TDMEO.out", "TDMEC.csv", "TDMES.asc" (surfaces:
//    "TDMS..."), one line per iteration-table row.
// The iteration table is built whole (bounded by MaxTableRows) and then paged, so the
// page count is the table's own and the output files get every row exactly once.
// Nothing here changes the case.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/multi_events/multi_events_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdme {

// Grid columns, left to right: "#", "Mu/f(a)", "Grd(T)", "f(Level)", "Grd(S)",
// "Brake", "f(d/a)", "Rate", "Dist(E)", "Time(E)", "Speed(1)", "Speed(2)",
// "Dist(I)", "Time(I)", "Speed(A)" (iteration tables: "Speed(I)").
inline constexpr int TableColumns = 15;
enum TableColumn : int {
    ColNumber = 0,
    ColMu,
    ColGradeTest,
    ColLevel,
    ColGradeScene,
    ColBrake,
    ColFactor,
    ColRate,
    ColDistance,
    ColTime,
    ColSpeed1,
    ColSpeed2,
    ColElapsedDistance,
    ColElapsedTime,
    ColSpeedAverage,
};
using TableRowCells = std::array<QString, TableColumns>;

struct TableHead {
    QString head;  // "Dist(E)"
    QString hint;  // tooltip: "Distance (Total for Event)"
};
// Heads of the event data table (the window's grid arrays lblPhase .. lblFlr).
std::array<TableHead, TableColumns> EventTableHeads(const DirectionPolicy& policy);
// Head of the last column and caption of "Previous Page" while an iteration table
// is shown, and while the event data table is.
inline QString IterationSpeedHead() { return QStringLiteral("Speed(I)"); }
inline QString EventTableSpeedHead() { return QStringLiteral("Speed(A)"); }
inline QString IterationFirstPageCaption() { return QStringLiteral("Reset to Page 1"); }
inline QString EventTableFirstPageCaption() { return QStringLiteral("Previous Page"); }

// "Page 1 of 2".
QString DataScreenPageCaption(int PageIndex, int PageCount);

// ---- Event data table ---------------------------------------------------------------

struct EventTablePage {
    int PageIndex = 0;                                 // the page shown (the surfaces window always shows page 0)
    int PageCount = 1;                                 // whole part of CurrentEvent / 15, plus 1
    QString caption;                                   // "Page 1 of 2"
    bool pageButtonsVisible = false;                   // from 16 events on
    std::array<TableRowCells, TableRowsPerPage> rows;  // rows past the last event empty
    // Running totals through the last event on the page (the sums never reach past
    // CurrentEvent, whatever page is asked for).
    double TotalDistance = 0, TotalTime = 0;
};

// ShowEventTablePage: events 1 to CurrentEvent, page `PageIndex`.
EventTablePage ShowEventTablePage(const MultipleEventsCase& c, int PageIndex, const DirectionPolicy& policy,
                                  const Settings& s);

// ---- Iteration tables ---------------------------------------------------------------

struct IterationTableRequest {
    bool distanceTable = true;  // DistanceTable 1: a row every interval of distance; 0: of time
    Quantity interval;          // the interval typed, in the length unit or seconds (blank: none)
    int lastEvent = 1;          // CurrentEvent when the table is started
};

struct IterationRow {
    int event = 1;               // the event the row lies in
    bool endOfEvent = false;     // a red row: clamped to the end of its event
    double elapsedTime = 0;      // s from the start of event 1 (cut as "Time(I)" shows it)
    double elapsedDistance = 0;  // ft from the start of event 1
    double speed = 0;            // ft/s at the row
    TableRowCells cells;         // the grid texts
    QStringList fileItems;       // the "O.out" line's ten items
    MotionRecord motion;         // the "C.csv" / "S.asc" line (display units)
};

struct IterationTable {
    bool started = false;  // the interval was above 0 ("Interval must be greater than zero." otherwise)
    double interval = 0;   // ft or s
    std::vector<IterationRow> rows;
    bool cut = false;       // the table reached MaxTableRows rows and stops there
    int pageCount() const;  // pages the rows fill, at least 1
};

// The interval typed, converted from the length unit to feet for a distance table;
// 0 or less (or blank) means no table.
double IterationInterval(const Quantity& interval, bool distanceTable, const Settings& s);
// "Interval must be greater than zero."
QString IntervalMessage();

IterationTable BuildIterationTable(const MultipleEventsCase& c, const IterationTableRequest& request,
                                   const DirectionPolicy& policy, const Settings& s);

struct IterationPageView {
    int PageIndex = 0;  // kept within the table
    int PageCount = 1;
    QString caption;                                   // "Page 1 of 3"
    bool pageButtonsVisible = false;                   // two pages or more
    std::array<TableRowCells, TableRowsPerPage> rows;  // empty past the table's end
    std::array<bool, TableRowsPerPage> red{};          // the row's text is red
};
IterationPageView IterationTablePage(const IterationTable& table, int PageIndex);

// ---- Output files -----------------------------------------------------------------

// "TDMEO.out" / "TDMEC.csv" / "TDMES.asc" with their title and heads
// ("SpeedI (f/s)", "f", "Event" after the seven motion heads of the list file).
TableOutputSpec EventsOutputSpec(const DirectionPolicy& policy, const Settings& s);
// The three files of an output run: every row of the table, in order.
TableOutputFiles EventsOutputFiles(const IterationTable& table, const DirectionPolicy& policy, const Settings& s,
                                   const QDateTime& when);

}  // namespace molvane::tdme
