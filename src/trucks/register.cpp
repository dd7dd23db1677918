#include "trucks/register.h"

#include "forms/module_window.h"
#include "trucks/air_brakes/air_brakes_window.h"

namespace molvane {

// The pushrod force charts have no window; the air-brake, load-check, weight-and-
// balance, off-tracking and rollover windows register here.
void RegisterTruckModules(ModuleRegistry& registry) { RegisterModule<abk::frmScam5>(registry); }

}  // namespace molvane
