// The meaningful inputs of the animation windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsAnimation() {
    return {
        // A start distance is measured from the central reference point, on either side.
        {"ZSTRIDE",
         "a negative start distance lies on the other side of the reference point",
         {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "-150"}},
         {{"Label33", "-150"}}},
    };
}

}  // namespace molvane::test
