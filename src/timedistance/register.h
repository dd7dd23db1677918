#pragma once
// Registration of the time-distance windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the factor calculator ("ADF"), the deceleration window ("TDD") and the
// acceleration window ("TDA").
void RegisterTimeDistanceModules(ModuleRegistry& registry);

}  // namespace molvane
