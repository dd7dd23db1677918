#pragma once
// Registration of the calculator windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every calculator window.
void RegisterCalculatorModules(ModuleRegistry& registry);

}  // namespace molvane
