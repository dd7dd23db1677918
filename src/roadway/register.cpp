/*
 * Hands the registry this area's five window classes, one RegisterModule call apiece; a further
 * window needs its header included above and its own call here, or this function leaves it
 * unregistered.
 */
#include "roadway/register.h"

#include "forms/module_window.h"
#include "roadway/aashto/sight_triangle_window.h"
#include "roadway/aashto_va/alignment_window.h"
#include "roadway/rail_circuits/rail_circuit_window.h"
#include "roadway/school_bus/school_bus_window.h"
#include "roadway/work_zone/work_zone_window.h"

namespace molvane {

void RegisterRoadwayModules(ModuleRegistry& registry) {
    RegisterModule<ava::frmAASHTOva>(registry);
    RegisterModule<ast::frmAASHTO>(registry);
    RegisterModule<erc::frmAASHTO3>(registry);
    RegisterModule<sbs::frmSchoolBus>(registry);
    RegisterModule<wkz::frmWorkZone>(registry);
}

}  // namespace molvane
