#pragma once
// Registration of the collision-avoidance windows: the one place the program learns
// which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every collision-avoidance window.
void RegisterAvoidanceModules(ModuleRegistry& registry);

}  // namespace molvane
