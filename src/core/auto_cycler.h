#pragma once
// The Auto~Cycler's choice: from the current option it steps on (after the last
// option comes the first) to the next option that qualifies. The search is bounded
// to one full cycle, so with no option qualifying it ends without a choice.

#include <functional>
#include <vector>

#include "core/quantity.h"

namespace molvane {

// Next option in 1..count after `current` (a current below 1 starts the count at 1,
// so the first option tried is 2) that `qualifies`; the current option itself is
// tried last. 0 when none qualifies or count < 1.
int NextCycleOption(int current, int count, const std::function<bool(int)>& qualifies);

// Qualification rules the windows use for their menu rows, on the values the cells'
// rows keep: a blank cell (an empty one, or one whose text holds no number: "12,5",
// "12e") holds none, which counts as 0 here.
// Any cell holds a number other than 0;
bool AnyCellNonZero(const std::vector<Quantity>& cells);
// every cell holds a number and at least one is not 0;
bool AllCellsNumbersAnyNonZero(const std::vector<Quantity>& cells);
// a quantity the user did not vary: both cells hold 0, or one holds no number (empty,
// for example).
bool NotVaried(const Quantity& minimum, const Quantity& maximum);
// neither cell holds a number other than 0.
bool BothReadZero(const Quantity& minimum, const Quantity& maximum);

}  // namespace molvane
