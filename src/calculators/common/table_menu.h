#pragma once
// The Iteration / FDA menu of a calculator window (speed from RPM, the critical speed
// of a curve, hydroplaning), written once: its cells bound to the case, the option of
// each variable with "Send to Doc" and the table buttons, the tables page, what the
// table description says of that page, the commands of the menu's buttons and the
// views over them. A window names its panels, buttons and first input in a
// `TableMenuWindow` and keeps what is its own: which variables the menu offers as it
// opens, its formula panel's command, the page build and the uncertainty grid.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <span>
#include <vector>

#include "calculators/common/calculator_views.h"
#include "calculators/common/window_commands.h"
#include "core/iteration_table.h"
#include "forms/form.h"
#include "forms/table_panel.h"

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace molvane {
class GridBuilder;
struct TableDescription;
class TableWorkflow;
}  // namespace molvane

namespace molvane::calc {

// What the shared menu code knows of its window. A button the window does not have
// is -1.
struct TableMenuWindow {
    Form* window = nullptr;
    ControlArray<QPushButton>* command = nullptr;
    TableWorkflow* tables = nullptr;
    std::function<void(int button)> click;  // the window's command handler
    int menuPanel = 0;
    int commandPanel = 0;
    std::vector<int> mainPanels;      // the inputs, outputs and commands
    QWidget* formulaPanel = nullptr;  // in the menu's place: hidden by the menu and the tables
    int menuButton = -1;              // opens the menu; disabled while it is open
    int iterationButton = -1, finiteDifferenceButton = -1, cancelButton = -1;
    int clearTableButton = -1, autoFillButton = -1;
    int openButton = -1, saveButton = -1;
    int firstInput = 1;  // Cancel goes back to editing it
};

// The menu window of a window class that names its panels, buttons and members as the
// menu windows do (MenuPanel, InputPanel, OutputPanel, CommandPanel; MenuButton,
// CancelButton, ClearTableButton, AutoFillButton, OpenButton, SaveButton and, where it
// has them, IterationButton and FiniteDifferenceButton; Command, Command_Click, FrameF,
// tables); Cancel goes back to `firstInput`.
template <class W>
TableMenuWindow MenuWindowOf(W& w, int firstInput) {
    TableMenuWindow m;
    m.window = &w;
    m.command = &w.Command;
    m.tables = w.tables.get();
    m.click = [&w](int i) { w.Command_Click(i); };
    m.formulaPanel = w.FrameF;
    m.firstInput = firstInput;
    if constexpr (requires { W::IterationButton; }) m.iterationButton = W::IterationButton;
    if constexpr (requires { W::FiniteDifferenceButton; }) m.finiteDifferenceButton = W::FiniteDifferenceButton;
    m.menuPanel = W::MenuPanel;
    m.commandPanel = W::CommandPanel;
    m.mainPanels = {W::InputPanel, W::OutputPanel, W::CommandPanel};
    m.menuButton = W::MenuButton;
    m.cancelButton = W::CancelButton;
    m.clearTableButton = W::ClearTableButton;
    m.autoFillButton = W::AutoFillButton;
    m.openButton = W::OpenButton;
    m.saveButton = W::SaveButton;
    return m;
}

// Runs the command of button `index` when it is one the menu windows share: open and
// save, the iteration and finite-difference tables, Cancel, "Clear Table" and
// AutoFill. False for a button of the window's own.
bool RunTableMenuCommand(const TableMenuWindow& m, int index);

// The menu shown in the formula panel's place, its button disabled while it is open.
void ShowTableMenu(const TableMenuWindow& m);
void ShowMainPanels(const TableMenuWindow& m);

// The menu's cells: a row of Minimum, Maximum (and Interval) cells per variable, bound
// to the case's MenuCells, and the percentages kept with their design captions
// ("1-100", "1-200").
struct TableMenuCellsLayout {
    QStringList variables;  // the rows' captions, row 1 first
    bool hasInterval = true;
    int firstCell = 0;  // row r's cells from firstCell + (2 or 3) (r - 1)
    int rangeIndex = 0, intervalIndex = -1;
    Quantity* rangePercent = nullptr;
    Quantity* intervalPercent = nullptr;
    std::span<MenuCells> cells;  // by row, element 0 unused
    std::function<InputUnit(int row)> unit;
};
// The layout of a case that keeps its percentages in `rangePercent` (and
// `intervalPercent` with an Interval column) and its rows in `cells`.
template <class Case>
TableMenuCellsLayout MenuCellsOf(Case& c, QStringList variables, int firstCell, int rangeIndex, int intervalIndex,
                                 std::function<InputUnit(int row)> unit) {
    TableMenuCellsLayout l;
    l.variables = std::move(variables);
    l.firstCell = firstCell;
    l.rangeIndex = rangeIndex;
    l.intervalIndex = intervalIndex;
    l.rangePercent = &c.rangePercent;
    if constexpr (requires(Case & x) { x.intervalPercent; })
        l.intervalPercent = &c.intervalPercent;
    else
        l.hasInterval = false;
    l.cells = c.cells;
    l.unit = std::move(unit);
    return l;
}

// Adds the cells to `menu` and binds them; AutoFill and "Clear Table" run `m`'s
// buttons of theirs.
TableMenuCells* AddTableMenuCells(GridBuilder& menu, const TableMenuCellsLayout& layout, const TableMenuWindow& m);

// The cells' part of the table description: the rows, where the cells and the
// percentages stand, AutoFill's short number texts and what it writes kept in the case.
void DescribeMenuCells(TableDescription& d, const TableMenuCellsLayout& layout, Form& w);

// Below the cells of an iteration menu: an option per variable, the one of row r under
// firstOption + r - 1, "Send to Doc" (returned), and the "Iteration Tables",
// "Finite Difference" and "Cancel" buttons.
QCheckBox* AddIterationMenuCommands(GridBuilder& menu, ControlArray<QRadioButton>& options, int firstOption,
                                    const QStringList& variables, const TableMenuWindow& m);

// The tables page across the window, hidden until a table is on.
TablePanel* AddTablesPage(Form& w, QBoxLayout* root, int panel, const QString& title, int columns);

// What the table description says of the page: its frame and panel, the panels a
// table covers (the menu, the main panels, the formula panel, then what `alsoHide`
// hides), the main panels and the menu shown again after a refusal and on "Return"
// (which edits `returnTo()`), and the buttons the Auto~Cycler runs.
void DescribeTablesPage(TableDescription& d, const TableMenuWindow& m, int tablesPanel, TablePanel* panel,
                        std::function<int()> returnTo, std::function<void()> alsoHide = {});

// The menu's cell captions by Label index, as the uncertainty grids read them.
std::function<QString(int)> CellCaptions(Form& w);

// An uncertainty page whose totals row shows the speed's limits (columns 4 and 5, the
// primary speed's in bold).
template <class Grid>
void ShowSpeedFdPage(TablePanel& p, const Grid& g, int columns) {
    ShowFdGridPage(p, g, columns);
    p.setCell(16, 4, g.cell[4][16]);
    p.setCell(16, 5, g.cell[5][16]);
    p.setCellBold(16, 4, true);
}

// The views of the menu over the typical case: "menu" (opened and filled by
// AutoFill), "iteration table" where the menu has one, "finite difference".
std::vector<CaseView> TableMenuViews(const TableMenuWindow& m);

}  // namespace molvane::calc
