/*
 * Lays out the speed's uncertainty table: fixed heads and captions first, then a High and a Low
 * label for each input, whose row numbers tell SetSpeedFdGridBody where to put the figures.
 */
#include "vault/common/vault_fd_grid.h"

#include <span>
#include <vector>

#include "core/fd_grid.h"
#include "core/units.h"

namespace molvane::vault {

VaultFdGrid VaultFdGridOf(const FdResult& fd, const QString& title, const QStringList& names, const Settings& s) {
    VaultFdGrid g;
    g.fd = fd;
    auto& cell = g.cell;
    const char* heads[] = {"                Variable", "Nominal", "Value", "Velocity", "Difference", "Difference^2"};
    for (int col = 0; col < VaultFdColumns; ++col) cell[size_t(col)][0] = QString::fromLatin1(heads[col]);
    cell[1][11] = QStringLiteral("Average Squares:");
    cell[4][13] = QStringLiteral("Sum of Squares:");
    cell[4][15] = QStringLiteral("Square Root:");
    g.summary[0] = title;
    g.summary[3] = QStringLiteral("Nominal:");
    std::vector<int> high, low;
    // Cells are indexed by column, then row. Names after the fifth are dropped, because the fifth
    // takes rows 9 and 10 and row 11 holds the caption of the averages.
    for (int k = 0; k < int(names.size()) && k < 5; ++k) {
        high.push_back(2 * k + 1);
        low.push_back(2 * k + 2);
        cell[0][size_t(high.back())] = QStringLiteral("High         ") + names[k];
        cell[0][size_t(low.back())] = QStringLiteral("Low          ") + names[k];
    }
    SetSpeedFdGridBody(g, fd, std::span<const int>(high), std::span<const int>(low), LblSpeedPrimary(s).trimmed(), s);
    return g;
}

}  // namespace molvane::vault
