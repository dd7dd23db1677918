#pragma once
// The uncertainty grid of a vault window's speed (Variable, Nominal, Value, Velocity,
// Difference, Difference^2), built by its tables layer from the finite differences.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <utility>

#include "core/finite_difference.h"

namespace molvane {
struct Settings;
}

namespace molvane::vault {

// Input k's High in row 2k + 1 and Low in row 2k + 2, named after `names`.
struct VaultFdGrid {
    std::array<QString, 7> summary;
    std::array<std::array<QString, 16>, 6> cell{};
    std::array<std::pair<int, int>, 3> boldCells{{{11, 1}, {13, 4}, {15, 4}}};
    FdResult fd;
};
inline constexpr int VaultFdColumns = 6;
VaultFdGrid VaultFdGridOf(const FdResult& fd, const QString& title, const QStringList& names, const Settings& s);

}  // namespace molvane::vault
