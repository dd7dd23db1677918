#include "momentum/core/momentum_results.h"

namespace molvane::momentum {}  // namespace molvane::momentum
