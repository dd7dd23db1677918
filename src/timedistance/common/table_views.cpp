/*
 * Builds the list of menu and table views as named actions that run only when a view is invoked.
 * Each action starts again from the example case, so no view depends on one shown before it.
 */
#include "timedistance/common/table_views.h"

#include "forms/form.h"

namespace molvane {

std::vector<FormView> TableViews(const TableViewCommands& c) {
    const auto menuRow = [c](int row) {
        // The commands are captured by value because the actions outlive this call; the window is
        // only a pointer and must outlive them.
        return [c, row] {
            c.withCase();
            c.openMenu();
            c.chooseRow(row);
        };
    };
    return {
        {QStringLiteral("Iteration/FD menu"),
         [c] {
             c.withCase();
             c.openMenu();
         }},
        {QStringLiteral("Iteration/FD menu, Distance row"), menuRow(2)},
        {QStringLiteral("Iteration/FD menu, Time row"), menuRow(3)},
        {QStringLiteral("Iteration/FD menu, final speed row"), menuRow(5)},
        // A time table over the solved case: its interval is the one cell it needs.
        {QStringLiteral("iteration tables"),
         [c] {
             c.withCase();
             c.openMenu();
             c.autoFill();
             c.chooseRow(3);
             // Goes in after the time row is chosen and before the tables are made from it.
             c.window->enterInput(c.timeIntervalCell, QStringLiteral(".5"));
             c.iterate();
         }},
        {QStringLiteral("finite difference table"),
         [c] {
             c.withCase();
             c.openMenu();
             c.autoFill();
             c.finiteDifference();
         }},
    };
}

}  // namespace molvane
