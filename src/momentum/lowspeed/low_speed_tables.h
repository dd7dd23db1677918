#pragma once
// The four sensitivity tables of the low speed collisions window: one result over 20
// contact times dT (rows, .06 s to .25 s) and 18 restitutions e (columns, 0 to .85),
// for the weights and friction of the case and one speed held constant:
//
//   1 "Delta V1 - Constant Vc"          dV1 at the solve's closing speed
//   2 "Delta V2 - Constant Vc"          dV2 at the solve's closing speed
//   3 " Vclosure - Constant Delta V1"   Vc at dV1 (given or solved)
//   4 "Vclosure - Constant Delta V2"    Vc at dV2 (given or solved)
//
// Cells are in the primary speed unit, cut to three decimals (a NumberFormat of their
// own; the display precision of every other text is left alone). A cell that cannot
// be formed (a divisor of 0) is empty; so are the cells of tables 1 and 2 when the
// case was not solved, since there is no closing speed to hold.

#include <QtCore/QString>
#include <array>

#include "core/number_format.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lsc {

struct LowSpeedCase;
struct LowSpeedResult;

enum class CollisionTable { None = 0, DeltaV1 = 1, DeltaV2 = 2, ClosingAtDeltaV1 = 3, ClosingAtDeltaV2 = 4 };
// The table a command button index names (None for any other index).
CollisionTable TableOfCommand(int index);

inline constexpr int TableRows = 20, TableColumns = 18;
inline constexpr NumberFormat TableFormat{3};

// The axes: row k (1..20) at dT = .05 + .01 k, column k (1..18) at e = .05 (k - 1),
// with their fixed headings (".06", "e = 0", ".05", ".1", ".15", ".20", ...).
double TableDeltaT(int row);
double TableRestitution(int column);
QString TableRowHeading(int row);
QString TableColumnHeading(int column);

struct CollisionTableView {
    QString caption;  // the panel's title, naming the table
    // The title row: "Friction = .5", "Weight 1 = 3000", "Weight 2 = 3000" and the
    // speed held constant ("Vc = 10  f/s"; empty for CollisionTable::None).
    QString friction, weight1, weight2, constant;
    std::array<std::array<QString, TableColumns>, TableRows> cells;  // [row - 1][column - 1]
};

// One table for the case and the result of its last solve.
CollisionTableView BuildCollisionTable(CollisionTable which, const LowSpeedCase& c, const LowSpeedResult& r,
                                       const Settings& s);

}  // namespace molvane::lsc
