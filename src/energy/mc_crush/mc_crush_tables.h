#pragma once
// The motorcycle crush window's tables on the shared engines: the iteration table of
// one formula over one input, and the uncertainty (finite-difference) table of one
// formula. This file gives the variables, the row solver, the columns and the grid;
// paging, AutoFill and the uncertainty arithmetic come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>

#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::mcc {

struct McCrushCase;

// Columns left to right: the stepped value, L, C, W, the speed in the primary and in
// the secondary unit.
inline constexpr int TableColumns = 6;

struct McIterationTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // the stepped input's head
    QStringList headings;     // one per column
    QString title;            // "M/C Crush- Severy"
};

// Page `page` (from 0) of formula `formula` with input `variable` (1 L, 2 C, 3 W)
// stepped over its menu row (the range in the unit shown); the other inputs keep
// their values. A row whose formula has no value shows "N/A" for its speeds.
McIterationTable BuildMcIterationTable(const McCrushCase& c, int formula, int variable, int page, const Settings& s);

// The nominal of menu row `variable` in the unit shown and in internal units; both 0
// when its input is blank.
std::pair<double, double> McAutoFillBase(int variable, const McCrushCase& c, const Settings& s);

// ---- Uncertainty ------------------------------------------------------------------------

struct McFdGrid {
    std::array<QString, 7> summary;                 // the summary column's places
    std::array<std::array<QString, 16>, 6> cell{};  // cell[column 0..5][row 0..15], row 0 the heads
    std::array<std::pair<int, int>, 3> boldCells{{{11, 1}, {13, 4}, {15, 4}}};  // (row, column)
    QString title;                                                              // "Motorcycle Crush - Severy"
    FdResult fd;
};

// The uncertainty of formula `formula`: each input at its High (Maximum) and Low
// (Minimum) cell, the others nominal. `caption` gives the shown text of input n (the
// grid's Nominal and Value columns). Velocities and differences are speeds in the
// primary unit; the squares, their averages and their sum are squares of that unit
// and say so ("(M/H)^2"); the uncertainty is a speed again.
McFdGrid BuildMcFdTable(const McCrushCase& c, int formula, const std::function<QString(int index)>& caption,
                        const Settings& s);

}  // namespace molvane::mcc
