#include "statistics/register.h"

#include "forms/module_window.h"

namespace molvane {

void RegisterStatisticsModules(ModuleRegistry& registry) {
    (void)registry;
}

}  // namespace molvane
