#pragma once
// What the airborne and the vault/slide windows build alike around their own inputs:
// the "Iteration / FDA Menu" with its cells bound to the case's menu rows, the row
// options, the angle choice, the table commands and "Send to Doc"; and
// (vault_fd_grid.h) the uncertainty grid of a speed over the menu rows.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <span>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/table_menu.h"
#include "vault/common/vault_fd_grid.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace molvane {
class GridBuilder;
struct MenuCells;
class TableMenuCells;
class TablePanel;
}  // namespace molvane

namespace molvane::vault {

// The frames and the angle choice every vault window has in the same places: the
// menu (Frame), the "Vault Tables" page (Frame) and the angle options (Option2).
enum VaultFrame : int { MenuFrame = 0, TablesFrame = 5 };
enum AngleOption : int { GivenAngleOption = 0, OptimumAngleOption = 1 };

// Where a window's menu puts its parts beyond its cells.
struct VaultMenuLayout {
    TableMenuCellsLayout cells;    // "H. Dist.", ...: one option and one row of cells each
    QString angleHeading;          // "Compute For:" above "Given Angle" / "Optimum Angle"
    int fdaAnimationCommand = -1;  // "FDA - Animation"
};

struct VaultMenu {
    TableMenuCells* cells = nullptr;
    QGroupBox* angleChoice = nullptr;  // "Given Angle" and "Optimum Angle" (AngleOption)
    QCheckBox* sendToDoc = nullptr;
};

// Builds the menu on `m` (the window's MenuFrame): the cells through the table-menu
// kit, Option1 1..rows, Option2's AngleOption pair in the angle choice, the buttons in
// `menu`'s Command and their clicks sent to `menu`'s handler.
VaultMenu BuildVaultMenu(GridBuilder& m, const VaultMenuLayout& layout, ControlArray<QRadioButton>& Option1,
                         ControlArray<QRadioButton>& Option2, const TableMenuWindow& menu);

// The cells of a vault menu: three a row, the percentages kept with the case, no tip.
template <class Case>
TableMenuCellsLayout VaultMenuCells(Case& c, QStringList rows, int firstCell, int rangeIndex, int intervalIndex,
                                    std::function<InputUnit(int row)> unit) {
    TableMenuCellsLayout l = MenuCellsOf(c, std::move(rows), firstCell, rangeIndex, intervalIndex, std::move(unit));
    l.intervalTip.clear();
    return l;
}

}  // namespace molvane::vault
