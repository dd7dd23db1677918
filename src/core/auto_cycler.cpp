#include "core/auto_cycler.h"

#include <algorithm>

namespace molvane {

int NextCycleOption(int current, int count, const std::function<bool(int)>& qualifies) {
    if (count < 1 || !qualifies) return 0;
    int option = current < 1 || current > count ? 1 : current;
    for (int tried = 0; tried < count; ++tried) {
        option = option >= count ? 1 : option + 1;
        if (qualifies(option)) return option;
    }
    return 0;
}

bool AnyCellNonZero(const std::vector<Quantity>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const Quantity& q) { return q.nonZero(); });
}

bool AllCellsNumbersAnyNonZero(const std::vector<Quantity>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const Quantity& q) { return q.given(); }) &&
           AnyCellNonZero(cells);
}

bool NotVaried(const Quantity& minimum, const Quantity& maximum) {
    return !minimum.given() || !maximum.given() || BothReadZero(minimum, maximum);
}

bool BothReadZero(const Quantity& minimum, const Quantity& maximum) { return !minimum.nonZero() && !maximum.nonZero(); }

}  // namespace molvane
