#pragma once
// Registration of the vault windows: the one place the program learns which windows
// this area has.

namespace molvane {

class ModuleRegistry;

// Registers every vault window.
void RegisterVaultModules(ModuleRegistry& registry);

}  // namespace molvane
