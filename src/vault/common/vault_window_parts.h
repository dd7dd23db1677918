#pragma once
// What the airborne and the vault/slide windows build alike around their own inputs:
// the "Iteration / FDA Menu" with its cells bound to the case's menu rows, the row
// options, the angle choice, the table commands and "Send to Doc"; the "Vault Tables"
// page; and (vault_fd_grid.h) the uncertainty grid of a speed over the menu rows.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <span>

#include "forms/control_array.h"
#include "forms/form.h"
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

// Where a window's menu puts its parts and which of its commands the buttons run.
struct VaultMenuLayout {
    QStringList rows;                  // "H. Dist.", ...: one option and one row of cells each
    std::span<const InputUnit> units;  // by row, from row 1
    std::span<MenuCells> cells;        // by row, element 0 unused
    Quantity* rangePercent = nullptr;
    Quantity* intervalPercent = nullptr;
    int firstCell = 0, rangeIndex = 0, intervalIndex = 0;
    QString angleHeading;  // "Compute For:" above "Given Angle" / "Optimum Angle"
    // The commands of "Iteration Tables", "Finite Difference", "FDA - Animation",
    // "Cancel", "Clear Table" and "AutoFill".
    std::array<int, 6> commands{};
};

struct VaultMenu {
    TableMenuCells* cells = nullptr;
    QGroupBox* angleChoice = nullptr;  // "Given Angle" and "Optimum Angle" (AngleOption)
    QCheckBox* sendToDoc = nullptr;
};

// Builds the menu on `m` (the window's MenuFrame): the cells entered into the window's
// Label array and bound to the case, the percentages' design captions "1-100" and
// "1-200", Option1 1..rows, Option2's AngleOption pair in the angle choice, the buttons in Command
// and their clicks sent to `command`.
VaultMenu BuildVaultMenu(Form& w, GridBuilder& m, const VaultMenuLayout& layout, ControlArray<QRadioButton>& Option1,
                         ControlArray<QRadioButton>& Option2, ControlArray<QPushButton>& Command,
                         const std::function<void(int)>& command);

// The "Vault Tables" page with its panel, hidden, as the window's TablesFrame.
TablePanel* BuildVaultTablesPage(Form& w, QBoxLayout* into, int columns);

}  // namespace molvane::vault
