// The meaningful inputs of the statistics windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsStatistics() { return {}; }

}  // namespace molvane::test
