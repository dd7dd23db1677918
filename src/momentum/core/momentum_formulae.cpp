#include "momentum/core/momentum_formulae.h"

namespace molvane::momentum {}  // namespace molvane::momentum
