#pragma once
// Registration of the calculator windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the one tangent offset window ("TOF") and the weight shift window ("WST").
void RegisterCalculatorModules(ModuleRegistry& registry);

}  // namespace molvane
