#pragma once
// Registration of the railroad-crossing and traffic-engineering windows: the one place
// the program learns which windows this area has.

namespace molvane {

class ModuleRegistry;

// Registers the AASHTO/AREA vertical alignment ("AVA"), the AASHTO sight triangle
// ("AST") and the one electronic rail circuits window ("ERC").
void RegisterRoadwayModules(ModuleRegistry& registry);

}  // namespace molvane
