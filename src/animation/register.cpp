/*
 * Puts the stride window's type into the caller's module registry through RegisterModule.
 */
#include "animation/register.h"

#include "animation/stride/stride_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterAnimationModules(ModuleRegistry& registry) { RegisterModule<zs::frmTDZSTRIDE>(registry); }

}  // namespace molvane
