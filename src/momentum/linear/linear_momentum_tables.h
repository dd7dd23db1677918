#pragma once
// The 360 linear momentum window's iteration tables and uncertainty analysis as plain
// computations. The window reads its menu grid and the values of its last solve into
// an LmTableCase; every row and every uncertainty solve works on its own copy of the
// case (the shared engines make the copies), so the window's inputs, its solved values
// and its OffsetAngle stay as they were.
//
// A row solves the two units in the plane (or inline) through the momentum core, with
// the first fragment of each unit, and derives delta-V, PDOF and the delta-V
// components through the same rule as the window's result panels: a table row equals
// what the window shows for the same inputs.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/quantity.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lm {

// The grid columns: 1 A1, 2 A2, 3 A3, 4 A4, 5 V3, 6 V4, 7 W1, 8 W2.
inline constexpr int TableColumnCount = 11;

// The grid cells as the case keeps them: [column 1..8][0 "Minimum", 1 "Maximum",
// 2 "Interval"]; an angle in degrees as typed (its ends in the user's convention), a
// speed in ft/s, a weight in lb; blank where nothing was typed.
using LmGridCells = std::array<std::array<Quantity, 3>, 9>;

// The seven values a row solves with (internal units and frame) and the options the
// solution reads.
struct LmRowInputs {
    double a2 = 0, a3 = 0, a4 = 0;  // degrees, internal frame
    double v3 = 0, v4 = 0;          // ft/s
    double w1 = 0, w2 = 0;          // lb
    bool inlineEbs = false;         // "Inline Collision (EBS)"
    Quantity knownV2;               // "V2 Speed (Known)", ft/s
};

struct ImpactSpeeds {
    double v1 = 0, v2 = 0;  // ft/s
};

// V1 and V2 of the row inputs; nullopt when a weight the solution divides by is 0 or
// a result is not finite. Inline: a given "V2 Speed (Known)" is V2 (a blank one gives
// the common velocity); in the plane only a value above 0 is.
std::optional<ImpactSpeeds> SolveImpactSpeeds(const LmRowInputs& in, const Settings& s);

struct LmTableCase {
    LmRowInputs nominal;
    double OffsetAngle = 0;      // the window's, kept as it is
    int IterationVariable1 = 1;  // 1..8
    int IterationVariable2 = 0;  // 0 none, 1..8
    LmGridCells grid;
    std::array<Quantity, 9> bounds;  // [1..8] the delta-V bounds, ft/s
    bool linkAngles = false;         // A3 with A4 (ticked and equal)
    bool linkSpeeds = false;         // V3 with V4 (ticked and equal)
};

// "Angle 3", "Speed 1", "Weight 2".
QString TableVariableName(int column);
// The kind letter of a column: "A", "S", "W"; empty for 0.
QString TableVariableKind(int column);

// Which of the four delta-V components a row shows (dV1 Lat, dV2 Lat, dV1 Lng,
// dV2 Lng, display units) lie outside the bounds typed for them (lower and upper of
// each in that order, ft/s, compared in display units). A blank bound tests nothing.
std::array<bool, 4> MarkDeltaVComponentRanges(const std::array<double, 4>& components,
                                              const std::array<Quantity, 9>& bounds, const Settings& s);

struct LmTablePage {
    bool usable = false;                     // false: "Insufficient Variable Data"
    QString title;                           // the variable's name, " + ", the second's name, " @" and its value
    QStringList headings;                    // the eleven column headings
    IterationPage page;                      // the rows of the page; pageCount and caption over both variables
    std::vector<std::array<bool, 4>> marks;  // per row of `page.rows`: components outside the bounds
};

// Page `page` (from 0) of the tables. Each value of the second variable starts on new
// pages; the first variable runs from its minimum by its interval up to its maximum
// (not clamped), the second ends with its maximum.
LmTablePage BuildLmTablePage(const LmTableCase& c, int page, const Settings& s);

// ---- Uncertainty ---------------------------------------------------------------------

struct LmFdCase {
    LmRowInputs nominal;
    double OffsetAngle = 0;
    LmGridCells grid;  // as in LmTableCase
    bool linkAngles = false, linkSpeeds = false;
};

struct LmFdTable {
    FdResult v1, v2;  // per speed; inputs 0..7 are the grid columns 1..8
};

// Each input whose Minimum and Maximum are not both blank or 0 is solved at its High
// (Maximum) and Low (Minimum) value, High then Low; A1 is never varied.
LmFdTable RunLmFiniteDifference(const LmFdCase& c, const Settings& s);

}  // namespace molvane::lm
