/*
 * Adds the `smac::frmSMAC` window to the module registry it is given.
 */
#include "smac/register.h"

#include "forms/module_window.h"
#include "smac/window/smac_window.h"

namespace molvane {

void RegisterSmacModules(ModuleRegistry& registry) { RegisterModule<smac::frmSMAC>(registry); }

}  // namespace molvane
