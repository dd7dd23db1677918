// The meaningful inputs of the energy windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsEnergy() { return {}; }

}  // namespace molvane::test
