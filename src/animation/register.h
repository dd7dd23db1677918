#pragma once
// Registration of the animation windows: the one place the program learns which
// windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers every animation window.
void RegisterAnimationModules(ModuleRegistry& registry);

}  // namespace molvane
