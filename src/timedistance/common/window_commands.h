#pragma once
// The commands the time-distance windows word alike: Open and Save, the "Formulae*"
// panel, and the commands of the Iteration/FD menu that do nothing but run the table
// workflow. A window names its own button indices; -1 is a command it does not have,
// or one it runs in a way of its own.

#include <functional>

#include "timedistance/common/table_views.h"

class QWidget;

namespace molvane {

class TableWorkflow;

struct TableCommands {
    int menu = -1;  // "Iteration / FD Menu": opened by the window itself, named for the views
    int clearTable = -1, autoFill = -1, iteration = -1, finiteDifference = -1;
    int open = -1, save = -1;
    int formulae = -1;  // "Formulae*": shows the formula panel
};

// Runs command `index` when it is one of `c`'s: the case file through the form, the
// formula panel shown, the table commands through `tables`. False for any other.
bool RunSharedCommand(Form& w, TableWorkflow& tables, QWidget* formulaPanel, const TableCommands& c, int index);

// "Formulae*" opens the formula panel, and every command closes it; the command that
// closes it by its own button then has nothing more to do (true).
bool CloseFormulaPanel(QWidget* formulaPanel, const TableCommands& c, int index);

// The table views reached through clicks on the window's own buttons (`click` with
// the button's index); the window adds its example case, its row choice and its
// time Interval cell.
TableViewCommands ClickedTableViews(const TableCommands& c, std::function<void(int)> click);

}  // namespace molvane
