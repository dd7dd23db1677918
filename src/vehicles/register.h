#pragma once
// The vehicle windows the program knows: the vehicle look-up "DAZ" and the
// exchange-files window "AS". The program calls this once at start.

namespace molvane {

class ModuleRegistry;

void RegisterVehicleModules(ModuleRegistry& registry);

}  // namespace molvane
