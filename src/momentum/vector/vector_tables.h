#pragma once
// The vector window's iteration tables and finite-difference table on the shared
// engines: one or two of the eight menu variables are varied around the working
// values of the window's last solve, every row solved by SolveVectorTrial on its own
// copy, so a table never changes what the window shows or hands over.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>

#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::vec {

struct VectorCase;
struct VectorResult;

// Variable, PDOF 1, PDOF 2, DeltaV1, DeltaV2, Vc | Vs, Restitution, Speed 1..4.
inline constexpr int VectorTableColumns = 11;

// "DeltaV1x", "Angle 2", "PDOF1", "SlipAngle", "Weight 1" as first variable; "Speed 1"
// for the delta-V as second variable.
QString VariableName(int row, bool second);
// "S" speed, "A" angle, "W" weight.
QChar VariableKind(int row);

struct VectorTable {
    IterationPage page;    // usable == false: "Insufficient Variable Data"
    QString title;         // the first variable's name, " + " the second's " @" its value
    QString heading;       // the range column's heading
    QStringList headings;  // the eleven column headings
};

// Page `page` (from 0) of the table of menu row `variable1` (1..8) and, when
// `variable2` is 1..8, nested over menu row `variable2`, from the case's cells.
VectorTable BuildVectorTable(const VectorCase& c, const VectorResult& r, int variable1, int variable2, int page,
                             const Settings& s);

// The nominal of menu row r for AutoFill, in display and internal units (working
// values of the solve; the delta-V and weights cut in their display unit).
std::pair<double, double> AutoFillBase(int r, const VectorResult& result, const Settings& s);

// The uncertainty of V1 and V2 over the Maximum (High) and Minimum (Low) cells, each
// varied as the case keeps it and named by `shownText` of its input, the text the cell
// shows for that value.
struct VectorFdTable {
    FdResult v1, v2;  // inputs 0..7 are the menu rows 1..8
};
VectorFdTable RunVectorFiniteDifference(const VectorCase& c, const VectorResult& r,
                                        const std::function<QString(int index)>& shownText, const Settings& s);

}  // namespace molvane::vec
