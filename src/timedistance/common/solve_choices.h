#pragma once
// The iteration menu's solve choices, as every time-distance window shows them: the
// group head Label1(0), the column heads Label1(1..3) ("Minimum", "Maximum",
// "Interval") and the three options Option1(1..3) with their captions and tips, for
// the table variable of menu row `row` (1 factor, 2 distance, 3 time, 4 and 5 the
// speeds).

#include "forms/control_array.h"

class QLabel;
class QRadioButton;

namespace molvane {

// `lateralChoice`: the distance row offers a third choice, "Lateral" (a window with
// a lateral distance); otherwise the third option hides on that row.
void ShowSolveChoices(ControlArray<QLabel>& Label1, ControlArray<QRadioButton>& Option1, int row, bool lateralChoice);

}  // namespace molvane
