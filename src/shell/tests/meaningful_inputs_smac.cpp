// The meaningful inputs of the smac windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsSmac() { return {}; }

}  // namespace molvane::test
