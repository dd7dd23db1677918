#include "calculators/register.h"

#include "forms/module_window.h"

namespace molvane {

void RegisterCalculatorModules(ModuleRegistry& registry) { (void)registry; }

}  // namespace molvane
