#include "energy/register.h"

#include "energy/break_fracture/break_fracture_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterEnergyModules(ModuleRegistry& registry) {
    RegisterModule<bfe::frmBreakFrac>(registry);
}

}  // namespace molvane
