#pragma once
// The critical-speed window's iteration tables and finite-difference table on the
// shared engines: this file gives the variables (radius, chord, middle ordinate,
// surface friction), the row solver, the columns and the uncertainty grid; paging,
// AutoFill and the uncertainty arithmetic come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "calculators/yaw/yaw_model.h"
#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::yaw {

// The variable, the radius (or Mu), time, distance and the two speeds.
inline constexpr int YawTableColumns = 6;

struct YawTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // "Radius (ft)", "Surface Friction"
    QStringList headings;
};

// Page `page` (from 0) of the table of menu row `row` (RadiusRow..FrictionRow). Every
// row starts from the case's curve and Mu and varies the row's input; a row whose
// curve has no speed (a middle ordinate above its radius) shows "NA".
YawTable BuildYawTable(const YawCase& c, int row, int page, bool allRows, const Settings& s);

// The nominal of menu row r in display and internal units (lengths in the length unit
// on show); both 0 when the input is blank.
std::pair<double, double> AutoFillBase(int r, const YawCase& c, const Settings& s);

// The uncertainty page: cell[column 0..5][row 0..16] (row 0 the heads), the bold
// cells and the summary line.
struct YawFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 17>, YawTableColumns> cell{};
    std::vector<std::pair<int, int>> boldCells;  // (row, column)
    FdResult fd;
};

// `cellTexts` gives the shown text of a window input or menu cell (the Nominal and
// Value columns). A case whose curve has no speed is a failed row, never a speed
// left from another case.
YawFdGrid BuildYawFdTable(const YawCase& c, const std::function<QString(int index)>& cellTexts, const Settings& s);

}  // namespace molvane::yaw
