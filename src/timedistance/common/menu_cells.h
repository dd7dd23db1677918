#pragma once
// The cells of a time-distance window's Iteration/FD menu: each row's Minimum,
// Maximum and Interval, bound to that row's MenuCells of the typed case and kept in
// the row's unit.

#include <functional>
#include <span>
#include <vector>

#include "core/input_unit.h"

namespace molvane {

struct MenuCells;
struct InputField;

// The unit of a row of the menu over one event: 1 the factor, 2 the distance, 3 the
// time, 4 and 5 the initial and final speed.
InputUnit EventMenuRowUnit(int row);

// Appends the cells of rows `first` to `last` to `fields`: row r's three cells stand
// at rowCell(r), rowCell(r) + 1 and rowCell(r) + 2 and keep cells[r], in unitOf(r).
void AppendMenuCellFields(std::vector<InputField>& fields, std::span<MenuCells> cells, int first, int last,
                          const std::function<int(int)>& rowCell, const std::function<InputUnit(int)>& unitOf);

}  // namespace molvane
