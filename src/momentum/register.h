#pragma once
// Registration of the momentum windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every momentum window.
void RegisterMomentumModules(ModuleRegistry& registry);

}  // namespace molvane
