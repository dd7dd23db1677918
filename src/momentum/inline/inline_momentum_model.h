#pragma once
// The inline momentum case: two vehicles meeting on one line. From the delta-V of
// vehicle 1, both weights, the coefficient of restitution and the impact speed of
// vehicle 1, SolveInlineMomentum finds the closing and separation speeds, the delta-V
// and impact speed of vehicle 2, the momentum before impact and both post-impact
// speeds; InlineFormulae gives the formula lines of the "Formulae" panel.
//
// Signs: vehicle 1 moves in the positive direction; V2 is counted towards vehicle 1,
// so a positive V2 is a head-on approach and a negative one a vehicle 2 running ahead
// of vehicle 1 (a rear-end impact).
//
// Everything here is pure and works in internal units (ft/s, lb): the typed case and
// the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vim {

struct FormulaLines;

// The window's control indices (its Label array), named once: the binding table ties
// each to its field of the case.
inline constexpr int DeltaV1 = 1, Weight1 = 2, Weight2 = 3, Restitution = 4, ImpactSpeed1 = 5;
inline constexpr int RangePercent = 9, IntervalPercent = 10;
inline constexpr int FirstCell = 16, LastCell = 30;
// The rows of the Iteration/FD menu, in the order of the main inputs.
enum MenuRow { DeltaV1Row = 1, Weight1Row, Weight2Row, RestitutionRow, ImpactSpeed1Row, MenuRows = ImpactSpeed1Row };
// First cell (Minimum) of menu row r; Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 13; }
// Case-file slots that no control shows: they are read and written back as they came.
inline constexpr std::array<int, 8> SpareSlots{6, 7, 8, 11, 12, 13, 14, 15};

// What the user types into the inline momentum window, in internal units.
struct InlineCase {
    Quantity deltaV1;       // ft/s
    Quantity weight1;       // lb
    Quantity weight2;       // lb
    Quantity restitution;   // plain number
    Quantity impactSpeed1;  // ft/s
    // By MenuRow (element 0 unused); a window that read no case has every cell blank.
    std::array<MenuCells, MenuRows + 1> cells{};
    Quantity rangePercent = 0.0, intervalPercent = 0.0;  // AutoFill's percentages
    std::array<double, SpareSlots.size()> spare{};       // slots 6-8 and 11-15 as read
};

// The typed input of main input `index` (1..5); the delta-V for any other index.
const Quantity& MainInput(const InlineCase& c, int index);
Quantity& MainInput(InlineCase& c, int index);

struct InlineResult {
    // NoSolution: a delta-V of vehicle 1 or a weight of 0 or below, a restitution
    // outside 0 to 1 (`notes` say which), or a value that is not a finite number;
    // NotEnoughInputs: the delta-V or a weight left blank ("Missing" once anything is
    // typed). Every result is then blank.
    SolveStatus status = SolveStatus::NoSolution;
    std::vector<FieldNote> notes;
    // The inputs as the result panels repeat them.
    Quantity deltaV1, weight1, weight2, restitution, impactSpeed1;
    Quantity closingSpeed;     // Vc
    Quantity deltaV2;          // DV2 = DV1 x W1 / W2
    Quantity separationSpeed;  // Vs = Vc x e
    Quantity ratio;            // Vs / Vc; blank when Vc is 0
    Quantity impactSpeed2;     // V2 = Vc - V1
    Quantity momentumBefore;   // P, lb * ft/s
    // The post-impact speeds and the momentum they carry; blank when no post-impact
    // motion meets P (the slower vehicle would have to move backwards, or the weights
    // sum to 0): equal momenta head-on with a restitution above 0 are such a case.
    Quantity postImpactSpeed3, postImpactSpeed4, momentumAfter;
    bool solved() const { return status == SolveStatus::Solved; }
};

// The settings do not enter the solution (it works in ft/s and lb); they are the
// window's, as for every solver.
InlineResult SolveInlineMomentum(const InlineCase& c, const Settings& s);

// The "Formulae" panel's lines of a result, in the units on show; empty unless solved.
// Apart from the solver, so that table rows, which show no formulae, pay nothing for them.
FormulaLines InlineFormulae(const InlineResult& r, const Settings& s);

}  // namespace molvane::vim
