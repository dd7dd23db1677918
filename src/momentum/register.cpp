#include "momentum/register.h"

#include "forms/module_window.h"
#include "momentum/crush/crush_window.h"

namespace molvane {

void RegisterMomentumModules(ModuleRegistry& registry) {
    static_cast<void>(registry);
    RegisterModule<crush::frmCrush>(registry);
}

}  // namespace molvane
