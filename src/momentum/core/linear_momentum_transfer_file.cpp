#include "momentum/core/linear_momentum_transfer_file.h"

namespace molvane::momentum {}  // namespace molvane::momentum
