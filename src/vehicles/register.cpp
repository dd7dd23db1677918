/*
 * Passes the two vehicle window types to the caller's registry, with one RegisterModule call for
 * each.
 */
#include "vehicles/register.h"

#include "forms/module_window.h"
#include "vehicles/exchange/exchange_window.h"
#include "vehicles/lookup/lookup_window.h"

namespace molvane {

void RegisterVehicleModules(ModuleRegistry& registry) {
    RegisterModule<frmDAZ>(registry);
    RegisterModule<frmAS>(registry);
}

}  // namespace molvane
