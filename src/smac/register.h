#pragma once
// Registration of the SMAC collision-simulation windows: the one place the program
// learns which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every SMAC window.
void RegisterSmacModules(ModuleRegistry& registry);

}  // namespace molvane
