#pragma once
// The omni time-distance event: one acceleration, deceleration or constant-speed run
// of one vehicle solved from whatever the user gave among factor, distance, time,
// initial speed and final speed.
//
// SolveEvent is a pure function of the typed event (EventCase) and of the few values
// one solve hands to the next (the held time, a final speed kept while its input is
// hidden, whether the time input holds a time a solve wrote there). A case shows the
// same results however its inputs were typed: no solve reads the times an earlier one
// formed. It returns every value the window keeps and every text it shows:
// the results, the hints, the formula lines and a new text for the time input when the
// solve changes it. It never shows a message: what cannot be solved stays empty.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tcb {

enum EventMode { Acceleration = 1, Deceleration = 2, ConstantSpeed = 3 };

// The window's control indices (its Label array), named once: the event inputs,
// AutoFill's percentages and the menu cells.
inline constexpr int FactorInput = 1, DistanceInput = 5, TimeInput = 6, InitialSpeedInput = 7, FinalSpeedInput = 8;
inline constexpr int RangePercent = 9, IntervalPercent = 10;
inline constexpr int FirstCell = 16, LastCell = 30;
// The event inputs in menu order: group k (1..5) is factor, distance, time, initial
// speed, final speed.
inline constexpr std::array<int, 6> GroupInput = {0,         FactorInput,       DistanceInput,
                                                  TimeInput, InitialSpeedInput, FinalSpeedInput};
// The menu rows (groups) in menu order.
enum MenuRow : int { FactorRow = 1, DistanceRow, TimeRow, InitialSpeedRow, FinalSpeedRow };
// The first menu cell of group k (Minimum; Maximum and Interval follow).
inline constexpr int GroupCell(int k) { return 3 * k + 13; }

// The event as the last solve completed it (internal units): what the graph, the data
// table, the tables and a re-display read.
struct EventValues {
    double factor = 0, distance = 0, time = 0, initial = 0, final = 0;
};

// The Iteration/FD menu as typed: each row's cells as the numbers typed (in the unit
// shown then), blank where empty, and AutoFill's percentages.
struct OmniMenu {
    std::array<MenuCells, 6> cells{};  // by MenuRow (element 0 unused)
    Quantity rangePercent = 0.0, intervalPercent = 0.0;
    // A new window's menu: every cell empty.
    static OmniMenu Empty();
};
// The menu field of input `index` (a cell or a percentage); nullptr for any other.
Quantity* MenuField(OmniMenu& m, int index);
const Quantity* MenuField(const OmniMenu& m, int index);

// The five values the formula display puts into the formulae (internal units).
struct FormulaValues {
    double factor = 0, distance = 0, time = 0, initial = 0, final = 0;
};

// What the user typed into the five event inputs: blank where the input is empty.
// Distance ft, time s, speeds ft/s; the factor as typed (a factor of g, taken as
// typed with the rate display too).
struct EventCase {
    Quantity factor, distance, time, initial, final;
};

// One event input as the solve sees it: whether it is empty, its value in the unit
// it shows, and its text as the input shows it (for the formulae that put it in).
struct InputShown {
    bool blank = true;
    double value = 0;
    QString text;
};
using InputsShown = std::array<InputShown, 9>;  // by input index (1, 5..8 are used)

// The inputs as the solve reads them for the typed event: each value in the unit on
// show to 12 significant digits (the inputs show it in the configured decimals).
InputsShown ShownInputs(const EventCase& c, const Settings& s);

struct EventInputs {
    int mode = Deceleration;
    EventCase typed;
    bool finalSpeedShown = true;  // the final speed input is hidden at constant speed
    double previousFinal = 0;     // the final speed the last solve completed (kept while hidden)
    double measuredTime = 0;      // the held time (stopwatch or a solved time); 0 none
    // The time input holds the time an earlier solve wrote into it (constant speed),
    // not one the user gave: it takes no part and is solved again, or goes.
    bool timeSolved = false;
};

// The six formula lines: block 1 and block 2, lines 1 (symbols), 2 (numbers put in)
// and 3 (worked out).
struct FormulaLines {
    std::array<QString, 3> first, second;
};

// What the outputs show, each in internal units and blank where its output shows
// nothing: the factor above 0, the event and rest distances and times above 0, the
// initial speed above 0 or typed as 0, the final speed (0 for one below 0, a stop
// passed). A value whose display overflows its unit is blank too.
struct EventOutputs {
    Quantity factor, ratePrimary, rateSecondary;
    Quantity distance, restDistance, time, restTime;
    Quantity initialPrimary, initialSecondary, finalPrimary, finalSecondary;
};

struct EventSolution {
    // Always Solved: what cannot be formed stays empty (a factor, distance or time
    // below 0 counts as missing).
    SolveStatus status = SolveStatus::Solved;
    // The completed event (internal units).
    double factor = 0, distance = 0, time = 0, initial = 0, final = 0;
    EventValues event() const { return {factor, distance, time, initial, final}; }
    double restDistance = 0, restTime = 0;  // between the event and zero speed
    // The time input shows a time this solve wrote (constant speed): "Time" and
    // "seconds" are greyed, and the next solve leaves it out.
    bool timeWritten = false;
    std::optional<QString> timeCaption;  // new text of the time input, when it changes
    FormulaValues formula;
    double measuredTime = 0;
    double offeredTime = 0;  // the time the hint offers and its click enters
    QString knownsHint;      // the note of which values are known
    // The inputs given that the solve takes as not given: a factor, distance or time
    // that reads 0 (a value worked out) or below (missing).
    std::vector<int> passedOver;
    QString timeHint;  // the note that offers the solved time
    EventOutputs shown;
    FormulaLines lines;
};

// The g of the factor solve and of the formula numbers: 32.2 with a primary speed unit
// of f/s, M/H or NM/H, else 9.81.
double DisplayGravity(const Settings& s);

EventSolution SolveEvent(const EventInputs& in, const Settings& s);

// ---- Formula display (omni_formulae.cpp) ------------------------------------------------

// What the formula display reads and may change.
struct FormulaContext {
    int mode = Deceleration;
    InputsShown input{};   // the inputs as shown (after the solve changed the time's)
    QString D, T, Vi, Vf;  // formula texts of the solved event
    double slot5 = 0, slot6 = 0, slot7 = 0, slot8 = 0, slot11 = 0;  // distance, time, speeds, factor
    double slot1 = 0;                                               // the factor
    FormulaValues formula;
    double gc = 32.2;  // DisplayGravity
};

// Fills the six lines; at constant speed it stores the third value from two typed ones
// (slots 5, 6 or 7 and the matching formula value), and it cuts the stored values it
// shows to the shown decimals.
FormulaLines ShowFormulae(FormulaContext& f, const Settings& s);

}  // namespace molvane::tcb
