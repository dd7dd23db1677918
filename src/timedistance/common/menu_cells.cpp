#include "timedistance/common/menu_cells.h"

#include "core/iteration_table.h"
#include "forms/form.h"

namespace molvane {

InputUnit EventMenuRowUnit(int row) {
    switch (row) {
        case 1:
            return InputUnit::Factor;
        case 2:
            return InputUnit::Length;
        case 4:
        case 5:
            return InputUnit::Speed;
        default:
            return InputUnit::None;  // the time, in seconds
    }
}

void AppendMenuCellFields(std::vector<InputField>& fields, std::span<MenuCells> cells, int first, int last,
                          const std::function<int(int)>& rowCell, const std::function<InputUnit(int)>& unitOf) {
    for (int r = first; r <= last; ++r) {
        MenuCells& m = cells[size_t(r)];
        const int n = rowCell(r);
        for (auto [cell, q] : {std::pair{n, &m.minimum}, {n + 1, &m.maximum}, {n + 2, &m.interval}})
            fields.push_back({cell, unitOf(r), q, InputField::Kind::Cell});
    }
}

}  // namespace molvane
