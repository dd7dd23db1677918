// The meaningful inputs of the time-distance windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsTimeDistance() { return {}; }

}  // namespace molvane::test
