#include "momentum/register.h"

#include "forms/module_window.h"

namespace molvane {

void RegisterMomentumModules(ModuleRegistry& registry) {
    static_cast<void>(registry);
}

}  // namespace molvane
