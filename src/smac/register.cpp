#include "smac/register.h"

namespace molvane {

// The window is registered once it exists; until then the menu item stays disabled
// and the momentum window writes its hand-over deck without opening a window.
void RegisterSmacModules(ModuleRegistry&) {}

}  // namespace molvane
