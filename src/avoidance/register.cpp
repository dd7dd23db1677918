/*
 * Enters the four avoidance windows in the caller's registry, one RegisterModule call per window
 * type; a further window needs its header included here and its own call.
 */
#include "avoidance/register.h"

#include "avoidance/braking/braking_window.h"
#include "avoidance/following/following_window.h"
#include "avoidance/passing/passing_window.h"
#include "avoidance/separation/separation_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterAvoidanceModules(ModuleRegistry& registry) {
    RegisterModule<caf::frmTDcaF>(registry);
    RegisterModule<bta::frmTDBta>(registry);
    RegisterModule<psm::frmTDPsm>(registry);
    RegisterModule<msd::frmTDMSD>(registry);
}

}  // namespace molvane
