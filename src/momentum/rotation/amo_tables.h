#pragma once
// The angular momentum window's iteration tables and finite-difference table on the
// shared engines: the twelve menu variables, the row solver (SolveAngularMomentum on a
// fresh copy of the typed case for every row), the columns and the uncertainty grid.
// A varied V1 weight enters a computed inertia too, since the row solves the case.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>

#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::amo {

struct AmoCase;
struct AmoResult;

// Variable, (empty), Inertia, Torque (T), V Rotation, (empty), Delta, DeltaV2, Delta,
// SpeedV2.
inline constexpr int AmoTableColumns = 10;

struct AmoTable {
    IterationPage page;    // usable == false: "Insufficient Variable Data"
    QString heading;       // the variable's caption ("Weight (A)")
    QStringList headings;  // the ten column heads
};

// The menu option's caption of row r ("Inertia", "Wght (A)", ...).
QString VariableCaption(int r);

// Page `page` (from 0) of the table of menu row `variable` (1..12).
AmoTable BuildAmoTable(const AmoCase& c, int variable, int page, const Settings& s);

// The case with menu row r's input set to `value` (internal units): row 1 sets the
// inertia in use (entered).
void SetRowValue(AmoCase& c, int r, double value);

// The nominal of menu row r in display and internal units (both 0 when not solved and
// the input is blank); the Inertia row's is the inertia in use.
std::pair<double, double> AutoFillBase(int r, const AmoCase& c, const AmoResult& result, const Settings& s);

// The uncertainty grid: summary places 0..6 and cell[column 0..9][row 0..15], rows in
// screen order (the vehicle 1 rows, then the vehicle 2 rows).
struct AmoFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, AmoTableColumns> cell{};
    FdResult impactSpeed, deltaV;  // per-second speed unit of the family
};

// `captionOf(n)` is the caption of Label(n) as it shows (the cells' High and Low texts).
AmoFdGrid BuildAmoFdTable(const AmoCase& c, const std::function<QString(int index)>& captionOf, const Settings& s);

}  // namespace molvane::amo
