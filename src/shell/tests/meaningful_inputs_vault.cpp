// The meaningful inputs of the vault windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsVault() { return {}; }

}  // namespace molvane::test
