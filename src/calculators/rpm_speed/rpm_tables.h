#pragma once
// The speed-from-engine-speed window's iteration tables and finite-difference table
// on the shared engines: this file gives the variables (engine speed, the two ratios,
// the tire radius), the row solver, the columns and the uncertainty grid; paging,
// AutoFill and the uncertainty arithmetic come from core.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "calculators/rpm_speed/rpm_model.h"
#include "core/finite_difference.h"
#include "core/iteration_table.h"

namespace molvane::rpm {

// Engine RPM, Tran Gear Ratio, Diff Gear Ratio, Tire Radius, the two speeds.
inline constexpr int RpmTableColumns = 6;

struct RpmTable {
    IterationPage page;       // usable == false: "Insufficient Variable Data"
    QString variableHeading;  // "Engine RPM", "Tire Radius (cm)"
    QStringList headings;
};

// Page `page` (from 0) of the table of menu row `row` (RpmRow..RadiusRow). Every row
// starts from the case's engine speed, ratios and radius and varies the row's input.
RpmTable BuildRpmTable(const RpmCase& c, int row, int page, bool allRows, const Settings& s);

// The nominal of menu row r in display and internal units (the radius in the length
// unit on show); both 0 when the input is blank.
std::pair<double, double> AutoFillBase(int r, const RpmCase& c, const Settings& s);

// The uncertainty page: cell[column 0..5][row 0..16] (row 0 the heads), the bold
// cells and the summary line.
struct RpmFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 17>, RpmTableColumns> cell{};
    std::vector<std::pair<int, int>> boldCells;  // (row, column)
    FdResult fd;
};

// `cellTexts` gives the shown text of a window input or menu cell (the Nominal and
// Value columns).
RpmFdGrid BuildRpmFdTable(const RpmCase& c, const std::function<QString(int index)>& cellTexts, const Settings& s);

}  // namespace molvane::rpm
