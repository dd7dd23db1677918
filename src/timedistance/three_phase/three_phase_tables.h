#pragma once
// The three-phase window's iteration tables and finite-difference table on the
// shared engines: this file supplies the seven variables, the row solver (the window's
// bisection on a copy of the inputs with one of them replaced), the ten columns and
// the grid layout; paging, AutoFill and the uncertainty arithmetic come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "timedistance/three_phase/three_phase_model.h"

namespace molvane::atd {

// TDD1..TDD10: the varied value, two speeds, three distances, four times.
inline constexpr int ThreePhaseTableColumns = 10;
// The outputs the uncertainty grid can be taken of (Option2(1..8)).
inline constexpr int ThreePhaseFdOutputs = 8;

// The captions of the variable options Option1(1..7) and output options Option2(1..8).
QString VariableCaption(int k);
QString OutputCaption(int k);

// One table case: the case's inputs with input `VariedInput` (1..7; any other value
// replaces none) set to `TableValue` (internal units), solved by the window's
// bisection with the table's pass limit. nullopt when another main input is blank or
// the case has no solution.
std::optional<ThreePhaseSolution> SolveTableCase(const ThreePhaseCase& c, int VariedInput, double TableValue, double g);

struct ThreePhaseTable {
    IterationPage page;       // usable == false: no rows can be formed
    QString variableHeading;  // the range column's heading
    QStringList headings;     // the grid's ten column headings
};

// The page `page` (from 0) of the table over variable k (1..7), its range from the
// case's menu cells.
ThreePhaseTable BuildThreePhaseTable(const ThreePhaseCase& c, int TableVariable, int page, const Settings& s);

// The nominal of variable k (1..7) in display and internal units; both 0 when the
// input is blank.
std::pair<double, double> AutoFillBase(int k, const ThreePhaseCase& c, const Settings& s);

// The finite-difference page: TDD0(0..6) and TDD1..TDD10 rows 0..16.
struct ThreePhaseFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 17>, 11> cell{};  // cell[column 1..10][row 0..16]
    FdResult fd;
};

// Uncertainty of output `FdOutput` (1..8) from the Minimum and Maximum cells of the
// seven variables. `shownText` gives the text an input or cell shows (the grid's
// Nominal and Value columns).
ThreePhaseFdGrid BuildFiniteDifferenceTable(const ThreePhaseCase& c, const std::function<QString(int index)>& shownText,
                                            int FdOutput, const Settings& s);

// The text of a value of output `FdOutput` in its display unit: " 30.5  M/H", " 12  ft", ".25 s".
QString FdValueText(double x, int FdOutput, const Settings& s);

}  // namespace molvane::atd
