// The meaningful inputs of the driver-response windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsDriverResponse() { return {}; }

}  // namespace molvane::test
