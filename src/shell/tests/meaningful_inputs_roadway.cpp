// The meaningful inputs of the roadway windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsRoadway() { return {}; }

}  // namespace molvane::test
