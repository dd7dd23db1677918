#pragma once
// The single-surface acceleration case: a vehicle that speeds up uniformly at fa x g.
// The user gives fa (or a rate) and two of distance, time, initial and final speed;
// SolveAcceleration completes the other two, the distance and time from rest to the
// final speed and the two formulae of the "Formulae" panel.
// Everything here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/input_count.h"
#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tda {

// The window's control indices (its Label array), named once: the window's binding
// table ties each to its field of the case.
inline constexpr int Factor = 1, Distance = 5, Time = 6, SpeedInitial = 7, SpeedFinal = 8;
inline constexpr int RangePercent = 9, IntervalPercent = 10;
inline constexpr int FirstCell = 16, LastCell = 30;
// The rows of the Iteration/FD menu.
enum MenuRow { FactorRow = 1, DistanceRow, TimeRow, SpeedInitialRow, SpeedFinalRow, MenuRows = SpeedFinalRow };
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 13; }

// What the user types into the acceleration window, in internal units.
struct AccelerationCase {
    Quantity factor;                              // fa, a factor of g (typed as a factor or a rate)
    Quantity distance;                            // ft
    Quantity time;                                // s
    Quantity speedInitial;                        // ft/s
    Quantity speedFinal;                          // ft/s
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    Quantity rangePercent, intervalPercent;       // AutoFill's percentages
};

// The count check: how many values are given and the two messages.
struct InputCount {
    int FactorGiven = 0;
    int GivenCount = 0;
    GivenValueCount values;  // the distance, time and speeds counted, by field
    bool SpeedError = false;
    QString countMessage;  // "", "Increase by 1", "Decrease by 2"
    QString speedMessage;  // "" or "ERROR: Speed 1 >= Speed 2"
    bool complete() const { return FactorGiven == 1 && GivenCount == 2 && !SpeedError; }
};
InputCount CheckInputCount(const AccelerationCase& c);

struct AccelerationFormulae {
    std::array<QString, 3> first, second;  // LabelF1(1..3), LabelF2(1..3)
};

struct AccelerationResult {
    // NotEnoughInputs: factor missing, count not two, or the speed conflict;
    // NoSolution: the inputs admit no uniform acceleration (e.g. Vf^2 < 2 g fa D), or a
    // value typed no acceleration can have (said in `notes`).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    InputCount count;
    std::vector<FieldNote> notes;
    // The completed event in internal units; blank unless solved. The time is cut to
    // the display decimals once the formulae were written, as the window keeps it.
    Quantity factor, distance, time, speedInitial, speedFinal;
    Quantity distanceFromRest, timeFromRest;  // from rest to the final speed
    AccelerationFormulae formulae;            // empty unless solved
    bool solved() const { return status == SolveStatus::Solved; }
};

AccelerationResult SolveAcceleration(const AccelerationCase& c, const Settings& s);

// The values the tables, the graph and AutoFill work on: the completed event when the
// case solved, else the typed values (0 where blank).
struct EventValues {
    double fa = 0, D = 0, T = 0, Vi = 0, Vf = 0;
};
EventValues EventOf(const AccelerationCase& c, const AccelerationResult& r);

// ---- Table rows ---------------------------------------------------------------------

// One iteration-table row: fa given; D, T, Vi, Vf completed in place where 0. False
// when a step cannot be computed (a factor of 0); the values then hold what was
// computed so far.
bool SolveTableRow(double fa, double& D, double& T, double& Vi, double& Vf, double g);

// The finite-difference working set (internal units) and which inputs the case gives.
struct FdWorkingSet {
    double FdFactor = 0;
    double FdSpeedInitial = 0, FdSpeedFinal = 0, FdDistance = 0, FdTime = 0;
};
struct FdGiven {
    bool distance = false, time = false, speedInitial = false, speedFinal = false;
    double timeNumber = 0, distanceNumber = 0, speedFinalNumber = 0;  // the typed values, 0 where blank
};
FdGiven GivenOf(const AccelerationCase& c);
// The chosen result (1 distance, 2 time, 3 initial speed, 4 final speed) in its
// display unit (seconds for a time); nullopt when it cannot be computed.
std::optional<double> SolveFdResult(FdWorkingSet& w, int FdResultChoice, const FdGiven& given, const Settings& s);

}  // namespace molvane::tda
