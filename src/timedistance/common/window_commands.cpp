/*
 * Maps a window's button indices to case file, formula panel and table workflow calls, and wraps
 * indices as click callbacks for the table views. CloseFormulaPanel has to run before
 * RunSharedCommand: in the other order a panel just shown would be hidden at once.
 */
#include "timedistance/common/window_commands.h"

#include <QtWidgets/QWidget>

#include "forms/form.h"
#include "forms/table_workflow.h"

namespace molvane {

bool RunSharedCommand(Form& w, TableWorkflow& tables, QWidget* formulaPanel, const TableCommands& c, int index) {
    // Absent commands hold -1, so a negative index would otherwise match the first of them.
    if (index < 0) return false;
    if (index == c.open) {
        w.openCaseCommand();
    } else if (index == c.save) {
        w.saveCaseCommand();
    } else if (index == c.formulae) {
        if (formulaPanel) formulaPanel->show();
    } else if (index == c.clearTable) {
        tables.clearTable();
    } else if (index == c.autoFill) {
        tables.autoFill();
    } else if (index == c.iteration) {
        tables.runIterationTables();
    } else if (index == c.finiteDifference) {
        tables.runFiniteDifference();
    } else {
        return false;
    }
    return true;
}

bool CloseFormulaPanel(QWidget* formulaPanel, const TableCommands& c, int index) {
    if (!formulaPanel || !formulaPanel->isVisible()) return false;
    formulaPanel->hide();
    // After false the caller still has its command to run.
    return index == c.formulae;
}

// The callbacks copy `click` and the indices, so `c` need not outlive them.
TableViewCommands ClickedTableViews(const TableCommands& c, std::function<void(int)> click) {
    TableViewCommands t;
    t.openMenu = [click, i = c.menu] { click(i); };
    t.autoFill = [click, i = c.autoFill] { click(i); };
    t.iterate = [click, i = c.iteration] { click(i); };
    t.finiteDifference = [click, i = c.finiteDifference] { click(i); };
    return t;
}

}  // namespace molvane
