// The meaningful inputs of the avoidance windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsAvoidance() { return {}; }

}  // namespace molvane::test
