// The meaningful inputs of the trucks windows (see meaningful_inputs.h).

#include "meaningful_inputs.h"

namespace molvane::test {

std::vector<MeaningfulInputCase> MeaningfulInputsTrucks() { return {}; }

}  // namespace molvane::test
