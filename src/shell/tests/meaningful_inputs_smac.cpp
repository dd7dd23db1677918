// The meaningful inputs of the smac windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsSmac() {
    return {
        // A rear overhang stands behind the centre of gravity: XR is negative by design.
        {"SI5",
         "a negative XR1 is the rear behind the centre of gravity",
         {{35, "100"}, {36, "-70"}},
         {{"Label36", "-70"}}},
        // One blank stores 0 in a card field.
        {"SI5", "a blank card field holds 0", {{35, "100"}, {35, " "}}, {{"Label35", "0"}}},
    };
}

}  // namespace molvane::test
