#pragma once
// The hydroplaning window's finite-difference analysis of one formula over the four
// tire variables (pressure, aspect ratio, footprint width and length), on the shared
// uncertainty engine; AutoFill's nominal values.

#include <QtCore/QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "calculators/hydroplane/hydroplane_model.h"
#include "core/finite_difference.h"

namespace molvane::h2o {

inline constexpr int H2oTableColumns = 6;  // Variable, Nominal, Value, Speed, Difference, Difference^2

// The nominal of menu row r in display and internal units (width and length in the
// length unit on show; the aspect ratio 0 while width and length give it).
std::pair<double, double> AutoFillBase(int r, const H2oCase& c, const Settings& s);

struct H2oFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, H2oTableColumns> cell{};  // [column][row 0..15]
    std::vector<std::pair<int, int>> boldCells;                   // (row, column)
    FdResult fd;
};

// `inputTexts` gives the shown text of input or cell n (the Nominal and Value columns).
H2oFdGrid BuildH2oFdTable(const H2oCase& c, Formula formula, const std::function<QString(int index)>& inputTexts,
                          const Settings& s);

}  // namespace molvane::h2o
