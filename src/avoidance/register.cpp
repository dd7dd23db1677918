#include "avoidance/register.h"

#include "avoidance/following/following_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterAvoidanceModules(ModuleRegistry& registry) { RegisterModule<caf::frmTDcaF>(registry); }

}  // namespace molvane
