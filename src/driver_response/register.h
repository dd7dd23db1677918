#pragma once
// Registration of the DUVER3 driver-response windows: the one place the program learns
// which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the path-intrusion windows from the front ("PIA") and from the side ("PIN").
void RegisterDriverResponseModules(ModuleRegistry& registry);

}  // namespace molvane
