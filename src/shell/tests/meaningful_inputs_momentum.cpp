// The meaningful inputs of the momentum windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsMomentum() { return {}; }

}  // namespace molvane::test
