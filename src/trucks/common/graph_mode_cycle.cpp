/*
 * Routes cycle() through toggle(): from mode 1 the increment gives 2, which toggle() keeps, while
 * 2 and 0 both end at 0.
 */
#include "trucks/common/graph_mode_cycle.h"

namespace molvane::trucks {

void GraphModeCycle::toggle() {
    if (GraphMode == 0)
        GraphMode = 1;
    else if (GraphMode == 1)
        GraphMode = 0;
    if (GraphMode == 1) PictureIndex = 0;
    if (GraphMode == 2) PictureIndex = 1;
}

void GraphModeCycle::cycle() {
    if (GraphMode == 2) GraphMode = 0;
    ++GraphMode;
    toggle();
}

}  // namespace molvane::trucks
