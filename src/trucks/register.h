#pragma once
// Registration of the heavy-truck windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every heavy-truck window.
void RegisterTruckModules(ModuleRegistry& registry);

}  // namespace molvane
