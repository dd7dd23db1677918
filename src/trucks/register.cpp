#include "trucks/register.h"

#include "forms/module_window.h"
#include "trucks/air_brakes/air_brakes_window.h"
#include "trucks/load_check/load_check_window.h"
#include "trucks/off_tracking/mot_window.h"
#include "trucks/rollover/rollover_window.h"
#include "trucks/weight_balance/wab_window.h"

namespace molvane {

// The pushrod force charts have no window; the air-brake, load-check, weight-and-
// balance, off-tracking and rollover windows register here.
void RegisterTruckModules(ModuleRegistry& registry) {
    RegisterModule<abk::frmScam5>(registry);
    RegisterModule<lck::frmLoadCKa>(registry);
    RegisterModule<lck::frmLoadCKb>(registry);
    RegisterModule<wab::frmWAB>(registry);
    RegisterModule<mot::frmMOT>(registry);
    RegisterModule<rol::frmROLLOVER>(registry);
}

}  // namespace molvane
