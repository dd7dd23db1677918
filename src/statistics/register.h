#pragma once
// Registration of the statistics and solver windows: the one place the program learns
// which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the range, triangle, quadratic and combined-speed windows.
void RegisterStatisticsModules(ModuleRegistry& registry);

}  // namespace molvane
