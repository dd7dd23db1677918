#pragma once
// The views a time-distance window's Iteration/FD menu and tables bring, as the
// window declares them for the layout check: the menu on each kind of row, a page of
// an iteration table and the uncertainty table, each reached through the window's
// own commands from its example case.

#include <functional>
#include <vector>

namespace molvane {

class Form;
struct FormView;

struct TableViewCommands {
    std::function<void()> withCase;          // the window re-displayed with its example case
    std::function<void()> openMenu;          // "Iteration / FD Menu"
    std::function<void(int row)> chooseRow;  // the menu's variable: 2 distance, 3 time, 5 final speed
    std::function<void()> autoFill;
    std::function<void()> iterate;           // "Iteration Tables"
    std::function<void()> finiteDifference;  // "Finite Difference"
    Form* window = nullptr;
    int timeIntervalCell = 0;  // the Interval cell of the time row
};

std::vector<FormView> TableViews(const TableViewCommands& c);

}  // namespace molvane
