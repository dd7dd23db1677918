// The meaningful inputs of the animation windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsAnimation() { return {}; }

}  // namespace molvane::test
