#include "driver_response/register.h"

#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterDriverResponseModules(ModuleRegistry& registry) {
    RegisterModule<pia::frmPathIF>(registry);
    RegisterModule<pia::frmPathIS>(registry);
}

}  // namespace molvane
