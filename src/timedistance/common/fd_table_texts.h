#pragma once
// The uncertainty table of a one-event time-distance window as texts: its tables layer
// builds them from case and result, the window shows them (fd_table_page.h).

#include <QtCore/QString>
#include <array>
#include <utility>
#include <vector>

namespace molvane {

struct FdTableTexts {
    std::array<QString, 7> summary;  // the summary's places
    // cell[c][r]: the panel's column c - 1 (c from 1 to 9), row r (0 the heading, 1 to 16).
    std::array<std::array<QString, 17>, 10> cell{};
    std::vector<std::pair<int, int>> boldCells;  // (row, panel column)
};

}  // namespace molvane
