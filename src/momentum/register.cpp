#include "momentum/register.h"

#include "forms/module_window.h"
#include "momentum/linear/linear_momentum_window.h"

namespace molvane {

void RegisterMomentumModules(ModuleRegistry& registry) { RegisterModule<lm::frmLM>(registry); }

}  // namespace molvane
