/*
 * Maps a menu row number to its input unit; rows outside the listed ones fall back to no unit.
 */
#include "timedistance/common/menu_cells.h"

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

}  // namespace molvane
