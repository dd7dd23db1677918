#pragma once
// The vault window's tables on the shared engines: the iteration table of one author
// over one of f, Dt, Pcg and the launch angle, and the uncertainty (finite-difference)
// table of one author. This file gives the variables, the row solver, the columns and
// the grid; paging, AutoFill and the uncertainty arithmetic come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>

#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::p2d {

struct PedVaultCase;

// Columns left to right: f, Dt, Pcg, A, the speed in the primary and in the
// secondary unit.
inline constexpr int TableColumns = 6;

struct P2dIterationTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // the stepped input's head
    QStringList headings;     // one per column
    QString title;            // "Friction (f) - Searle"
};

// Page `page` (from 0) of `author` with `variable` (1 f, 2 Dt, 3 Pcg, 4 A) stepped
// over its menu row (the range in the unit shown); the other inputs keep the case's
// values. A column the author's formula does not read shows "N/A"; a fixed friction
// shows in the friction column; a row whose formula has no value shows "N/A" for its
// speeds; a launch angle of 90 degrees or more leaves its row empty.
P2dIterationTable BuildP2dIterationTable(const PedVaultCase& c, int author, int variable, int page, const Settings& s);

// The nominal of menu row `variable` in the unit shown and in internal units; both 0
// when its input is blank.
std::pair<double, double> P2dAutoFillBase(int variable, const PedVaultCase& c, const Settings& s);

// ---- Uncertainty ------------------------------------------------------------------------

struct P2dFdGrid {
    std::array<QString, 7> summary;                 // the summary column's places
    std::array<std::array<QString, 16>, 6> cell{};  // cell[column 0..5][row 0..15], row 0 the heads
    std::array<std::pair<int, int>, 3> boldCells{{{11, 1}, {13, 4}, {15, 4}}};  // (row, column)
    QString title;                                                              // "Finite Difference Analysis - Searle"
    FdResult fd;
};

// The uncertainty of `author`: each of f, Dt, Pcg and A at its High (Maximum) and Low
// (Minimum) cell, the others nominal. `caption` gives the shown text of input n (the
// Nominal and Value columns). Velocities and differences are speeds in the primary
// unit; the squares, their averages and their sum are squares of that unit and say so
// ("(M/H)^2"); the uncertainty is a speed again. A formula that fails for a varied
// value is a Failed row ("N/A"), never a speed of 0.
P2dFdGrid BuildP2dFdTable(const PedVaultCase& c, int author, const std::function<QString(int index)>& caption,
                          const Settings& s);

// The grid of an analysis already run (the layout of BuildP2dFdTable).
P2dFdGrid P2dFdGridOf(const FdResult& fd, int author, const std::function<QString(int index)>& caption,
                      const Settings& s);

}  // namespace molvane::p2d
