/*
 * Puts every time-distance window type into the registry it is handed, so that callers can then
 * look a window up by its tag. The window headers are included because each type is a template
 * argument below. The function keeps no state of its own, and it has to run before the first
 * lookup.
 */
#include "timedistance/register.h"

#include "forms/module_window.h"
#include "timedistance/acceleration/acceleration_window.h"
#include "timedistance/adf/adf_window.h"
#include "timedistance/deceleration/deceleration_window.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"
#include "timedistance/multi_events/multi_events_window.h"
#include "timedistance/omni/omni_window.h"
#include "timedistance/recorded_speed/recorded_speed_window.h"
#include "timedistance/three_phase/three_phase_window.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane {

void RegisterTimeDistanceModules(ModuleRegistry& registry) {
    RegisterModule<adf::frmTDADF>(registry);
    RegisterModule<tdd::frmTDDec>(registry);
    RegisterModule<tda::frmTDAcc>(registry);
    RegisterModule<tdme::frmTDME>(registry);
    RegisterModule<tdme::frmTDMS>(registry);
    RegisterModule<atd::frmTDATD>(registry);
    RegisterModule<edm::frmTDEDM>(registry);
    RegisterModule<tcb::frmTCB>(registry);
    RegisterModule<man::frmManalysis>(registry);
    RegisterModule<tdmv::frmTDMV>(registry);
}

}  // namespace molvane
