#pragma once
// The omni window's iteration tables and uncertainty report on the shared engines:
// this file supplies the five menu quantities, the acceleration and deceleration row
// solvers (each on a copy of the solved event), the table columns and output files,
// the compact re-solve of one result (EvaluateEvent) and the uncertainty grid.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/omni/omni_model.h"

namespace molvane::tcb {

// What the uncertainty report shows as typed, by menu row: each input's text and the
// texts of its Low (minimum) and High (maximum) cells ("" for an empty one).
struct ShownTexts {
    std::array<QString, 6> input, low, high;
};

// TDD1..TDD9 of the table page.
inline constexpr int OmniTableColumns = 9;

// The menu quantity k (1..5): factor, distance, time, speed (I), speed (F).
QString QuantityCaption(int k);

struct OmniTableRequest {
    int mode = Deceleration;
    EventValues event;  // the event as the last solve left it
    EventCase typed;    // which event inputs are given
    OmniMenu menu;      // the cells as typed
    int variable = 1;   // the menu quantity 1..5
    int SolveFor = 1;   // the Option5 choice
    int page = 0;
    bool allRows = false;
};

// One page of the table of the event's mode (acceleration, or deceleration and
// constant speed); `usable` false: "Insufficient Variable Data".
struct OmniTable {
    IterationPage page;
    QString variableHeading;  // the range column's heading
    QStringList headings;     // the grid's nine column headings
};
OmniTable BuildOmniTable(const OmniTableRequest& q, const Settings& s);

// Whether a table of this quantity writes the output files ("TDAcc..." in
// acceleration, "TDDec..." otherwise): the time table.
inline bool WritesOutputFiles(int variable) { return variable == 3; }
TableOutputFiles OmniOutputFiles(int mode, const IterationPage& page, const QDateTime& when, const Settings& s);

// AutoFill's base of quantity k in display and internal units (0 when its input is
// empty).
std::pair<double, double> AutoFillBase(int k, const EventValues& v, const EventCase& typed, const Settings& s);

// ---- Uncertainty -----------------------------------------------------------------------------

// The working inputs of one evaluation: the factor in g (or, with the rate display, as
// a rate in ft/s per second), speeds ft/s, distance ft, time s.
struct FdWorking {
    double factor = 0, initial = 0, final = 0, distance = 0, time = 0;
};

// What the evaluation reads of the window: the event mode and which inputs are given
// (distance, time and the speeds are read).
struct FdEventShape {
    int mode = Deceleration;
    EventCase typed;
};

// The result quantity (1 factor, 2 distance, 3 time, 4 initial speed, 5 final speed)
// for the working inputs `w`, in its display unit (a factor, or a rate in the primary
// unit per second; the display length; seconds; the primary speed). nullopt when no
// formula applies or the arithmetic fails (a division by zero, the root of a negative
// number, a deceleration that stops before its distance), so the report shows a failed
// row instead of repeating another row's result.
std::optional<double> EvaluateEvent(int FdResultVariable, FdWorking w, const FdEventShape& e, const Settings& s);

struct OmniFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, 10> cell{};  // cell[column 1..9][row 0..15]
    FdResult fd;
};

// The uncertainty report of result `FdResultVariable` from the High and Low cells as
// `menu` keeps them; `shown` gives the texts of the inputs and cells as the window
// shows them, which are never read as numbers.
OmniFdGrid BuildOmniFdGrid(int mode, const EventValues& v, const EventCase& typed, const OmniMenu& menu,
                           const ShownTexts& shown, int FdResultVariable, const Settings& s);

}  // namespace molvane::tcb
