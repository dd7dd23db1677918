// The meaningful inputs of the calculators windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsCalculators() { return {}; }

}  // namespace molvane::test
