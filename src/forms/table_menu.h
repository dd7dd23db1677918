#pragma once
// The Iteration / FD menu of a calculation window, written once beside the table
// workflow: its cells bound to the case, the option of each variable with "Send to Doc"
// and the table buttons, the tables page, what the table description says of that
// page, the commands of the menu's buttons and the views over them. A window names its
// panels, buttons and first input in a `TableMenuWindow` and keeps what is its own:
// which variables the menu offers as it opens, its formula panel's command, the page
// build and the uncertainty grid.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <span>
#include <vector>

#include "core/input_unit.h"
#include "core/iteration_table.h"
#include "forms/form.h"
#include "forms/table_panel.h"

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {

class GridBuilder;
struct TableDescription;
class TableWorkflow;

// The buttons whose commands every table menu runs alike; -1 is a command the window
// does not have, or one it runs in a way of its own.
struct TableMenuCommands {
    int menu = -1;  // opens the menu; disabled while it is open (-1: none Cancel enables)
    int clearTable = -1, autoFill = -1, iteration = -1, finiteDifference = -1;
    int open = -1, save = -1;
    int formulae = -1;  // "Formulae*": shows the formula panel
    int cancel = -1;    // closes the menu and goes back to editing the first input
};

// What the shared menu code knows of its window.
struct TableMenuWindow {
    Form* window = nullptr;
    ControlArray<QPushButton>* command = nullptr;
    TableWorkflow* tables = nullptr;
    std::function<void(int button)> click;  // the window's command handler
    TableMenuCommands buttons;
    int menuPanel = 0;
    int commandPanel = 0;
    std::vector<int> mainPanels;         // the inputs, outputs and commands
    QWidget* formulaPanel = nullptr;     // in the menu's place: hidden by the menu and the tables
    int firstInput = 1;                  // Cancel goes back to editing it
    std::function<int()> firstInputNow;  // where the first input depends on the window's mode
    // A window whose main panels are more than a list of indices names what shows them
    // (empty: `mainPanels` shown) and what a table covers (empty: the menu, the main
    // panels and the formula panel hidden).
    std::function<void()> showMain;
    std::function<void()> hideMain;
    // Whether the menu comes back with the main panels after a table refused its range.
    bool menuAfterRefusal = true;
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
    if constexpr (requires { W::IterationButton; }) m.buttons.iteration = W::IterationButton;
    if constexpr (requires { W::FiniteDifferenceButton; }) m.buttons.finiteDifference = W::FiniteDifferenceButton;
    m.menuPanel = W::MenuPanel;
    m.commandPanel = W::CommandPanel;
    m.mainPanels = {W::InputPanel, W::OutputPanel, W::CommandPanel};
    m.buttons.menu = W::MenuButton;
    m.buttons.cancel = W::CancelButton;
    m.buttons.clearTable = W::ClearTableButton;
    m.buttons.autoFill = W::AutoFillButton;
    m.buttons.open = W::OpenButton;
    m.buttons.save = W::SaveButton;
    return m;
}

// The menu window of a window whose buttons `buttons` names and `click` runs.
TableMenuWindow MenuWindowOf(Form& w, const TableMenuCommands& buttons, std::function<void(int button)> click);

// Runs command `index` when it is one of `c`'s: the case file through the form, the
// formula panel shown, the table commands through `tables` (the formula panel hidden
// before a table). False for any other.
bool RunTableCommand(Form& w, TableWorkflow& tables, QWidget* formulaPanel, const TableMenuCommands& c, int index);

// The commands of RunTableCommand, and Cancel: the menu closed, the commands shown
// and editing back on the first input. False for a button of the window's own.
bool RunTableMenuCommand(const TableMenuWindow& m, int index);

// "Formulae*" opens the formula panel, and every command closes it; the command that
// closes it by its own button then has nothing more to do (true).
bool CloseFormulaPanel(QWidget* formulaPanel, const TableMenuCommands& c, int index);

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
    // The Interval cells' tip (empty: none).
    QString intervalTip = QStringLiteral("Not Required for Finite Difference Analysis");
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
// The same cells, bound and connected, for a window that places them itself (a menu
// whose panel is a grid of its own).
TableMenuCells* MakeTableMenuCells(const TableMenuCellsLayout& layout, const TableMenuWindow& m);

// The cells of a menu whose window binds them itself, on `menu`: row r's under
// cellAt(r, c) in the window's Label array, the percentages under their own indices;
// AutoFill and "Clear Table" run `m`'s buttons of theirs.
TableMenuCells* AddMenuCellsAt(GridBuilder& menu, const QStringList& rows,
                               const std::function<int(int row, int column)>& cellAt, int rangeIndex, int intervalIndex,
                               const TableMenuWindow& m);
// The cells of a menu without an Interval column whose window lays out its panel, on
// `grid`: the heads "Minimum" and "Maximum" over columns 1 and 2 of line 0, then on
// line r row r's caption in column 0 and its cells beside it, under firstCell + 2 (r - 1)
// and the next index ("Label<index>"; `namesCells`: a reason names them "Speed
// Minimum"). The window binds them. Returns the captions, row 1 first.
std::vector<QLabel*> AddMinMaxCellsOnGrid(QGridLayout& grid, Form& w, const QStringList& rows, int firstCell,
                                          bool namesCells);
// Below them "Send to .Doc" (returned, with `sendTip` where there is one) and the
// "Iteration", "FD Analysis" and "Cancel" buttons.
QCheckBox* AddAnalysisMenuCommands(GridBuilder& menu, const TableMenuWindow& m, const QString& sendTip = {});

// Appends the cells of rows `first` to `last` to `fields`: row r's Minimum, Maximum and
// Interval stand at cellAt(r, 0), cellAt(r, 1) and cellAt(r, 2) and keep cells[r], in
// unitOf(r).
void AppendMenuCellFields(std::vector<InputField>& fields, std::span<MenuCells> cells, int first, int last,
                          const std::function<int(int row, int column)>& cellAt,
                          const std::function<InputUnit(int)>& unitOf);
// The cell function of a menu whose rows are three cells side by side from rowCell(r).
std::function<int(int row, int column)> CellsFrom(std::function<int(int row)> rowCell);

// The cells' part of the table description: the rows, where the cells and the
// percentages stand, AutoFill's short number texts and what it writes kept in the case.
void DescribeMenuCells(TableDescription& d, const TableMenuCellsLayout& layout, Bindings& table);

// For a menu whose AutoFill writes its cells in the units they are typed in, cut to the
// texts it shows: each cell it writes is kept as the number its text reads, in its
// input's unit, as typing that text would keep it (the blank marker stays blank).
void StoreMenuCellsAsShown(TableDescription& d, Bindings& table);

// The same for cells that stand where cellAt(r, c) says, `rows` of them.
void DescribeMenuCellsAt(TableDescription& d, int rows, std::function<int(int row, int column)> cellAt, int rangeIndex,
                         int intervalIndex, Bindings& table);

// The table commands of a window class that names its buttons as the analysis windows
// do (ClearTable, AutoFill, Iteration, FdAnalysis, Cancel).
template <class W>
constexpr TableMenuCommands AnalysisMenuCommands() {
    return {.clearTable = W::ClearTable,
            .autoFill = W::AutoFill,
            .iteration = W::Iteration,
            .finiteDifference = W::FdAnalysis,
            .cancel = W::Cancel};
}

// Below the cells of an iteration menu: an option per variable, the one of row r under
// firstOption + r - 1, "Send to Doc" (returned), and the "Iteration Tables",
// "Finite Difference" and "Cancel" buttons.
QCheckBox* AddIterationMenuCommands(GridBuilder& menu, ControlArray<QRadioButton>& options, int firstOption,
                                    const QStringList& variables, const TableMenuWindow& m);

// How the Auto~Cycler chooses option `k` of `options` (a menu row or a result): the
// option checked, its signals held back where `quiet`, then click(k) as a click on it
// runs; an option the array lacks is only clicked.
std::function<void(int)> ChooseOption(ControlArray<QRadioButton>& options, std::function<void(int)> click,
                                      bool quiet = false);

// The tables page across the window, hidden until a table is on.
TablePanel* AddTablesPage(Form& w, QBoxLayout* root, int panel, const QString& title, int columns);

// What the table description says of the page: its frame and panel, the panels a
// table covers (the menu, the main panels, the formula panel, then what `alsoHide`
// hides, or what the window's `hideMain` hides), the main panels and the menu shown
// again after a refusal and on "Return" (which edits `returnTo()`; -1 when the window's
// own step there placed the editor), and the buttons the Auto~Cycler runs.
void DescribeTablesPage(TableDescription& d, const TableMenuWindow& m, int tablesPanel, TablePanel* panel,
                        std::function<int()> returnTo, std::function<void()> alsoHide = {});

// The menu's cell captions by Label index, as the uncertainty grids read them.
std::function<QString(int)> CellCaptions(const ControlArray<ValueLabel>& cells);

// An uncertainty page whose totals row shows the speed's limits (columns 4 and 5, the
// primary speed's in bold).
template <class Grid>
void ShowSpeedFdPage(TablePanel& p, const Grid& g, int columns) {
    ShowFdGridPage(p, g, columns);
    p.setCell(16, 4, g.cell[4][16]);
    p.setCell(16, 5, g.cell[5][16]);
    p.setCellBold(16, 4, true);
}

// The views of the menu over the typical case, each `show` the steps once the case
// is typed: "menu" (opened and filled by AutoFill), "iteration table" where the menu
// has one, "finite difference".
std::vector<FormView> TableMenuViews(const TableMenuWindow& m);

// The views of a menu over one event, each from the window's example case: the menu on
// each kind of row, a page of an iteration table and the uncertainty table.
struct EventTableViews {
    std::function<void()> withCase;          // the window re-displayed with its example case
    std::function<void()> openMenu;          // empty: a click on the menu's button
    std::function<void(int row)> chooseRow;  // the menu's variable: 2 distance, 3 time, 5 final speed
    int timeIntervalCell = 0;                // the Interval cell of the time row
};
std::vector<FormView> EventMenuViews(const TableMenuWindow& m, const EventTableViews& v);

}  // namespace molvane
