#include "statistics/register.h"

#include "forms/module_window.h"
#include "statistics/range/range_window.h"

namespace molvane {

void RegisterStatisticsModules(ModuleRegistry& registry) {
    RegisterModule<rmc::frmRMC>(registry);
}

}  // namespace molvane
