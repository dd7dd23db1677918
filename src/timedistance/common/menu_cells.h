#pragma once
// The units of a time-distance window's Iteration/FD menu over one event: each row's
// Minimum, Maximum and Interval are kept in the row's unit.

#include "core/input_unit.h"

namespace molvane {

// The unit of a row of the menu over one event: 1 the factor, 2 the distance, 3 the
// time, 4 and 5 the initial and final speed.
InputUnit EventMenuRowUnit(int row);

}  // namespace molvane
