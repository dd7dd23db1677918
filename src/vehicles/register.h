#pragma once
// Registration of the vehicle windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the vehicle look-up ("DAZ") and the exchange-file window ("AS").
void RegisterVehicleModules(ModuleRegistry& registry);

}  // namespace molvane
