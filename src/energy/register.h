#pragma once
// Registration of the energy calculator windows: the one place the program learns
// which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every energy calculator window.
void RegisterEnergyModules(ModuleRegistry& registry);

}  // namespace molvane
