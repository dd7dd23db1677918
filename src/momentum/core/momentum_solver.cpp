#include "momentum/core/momentum_solver.h"

namespace molvane::momentum {}  // namespace molvane::momentum
