/*
 * Passes the caller's registry to one RegisterModule call per momentum window, with the window
 * class as the template argument, so a new window needs both its header and a call here.
 */
#include "momentum/register.h"

#include "forms/module_window.h"
#include "momentum/crush/crush_window.h"
#include "momentum/digital/dlm_window.h"
#include "momentum/inline/inline_momentum_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/lowspeed/low_speed_window.h"
#include "momentum/pdof/pdof_window.h"
#include "momentum/rotation/amo_window.h"
#include "momentum/rotation/rot_window.h"
#include "momentum/vector/vector_window.h"

namespace molvane {

// A misspelled or undeclared window class stops the build here instead of failing at run time.
void RegisterMomentumModules(ModuleRegistry& registry) {
    RegisterModule<lm::frmLM>(registry);
    RegisterModule<crush::frmCrush>(registry);
    RegisterModule<pdof::frmPDOF>(registry);
    RegisterModule<dlm::frmDigitalMomentum>(registry);
    RegisterModule<lsc::frmLSC>(registry);
    RegisterModule<vim::frmVIM>(registry);
    RegisterModule<vec::frmVector>(registry);
    RegisterModule<amo::frmANGmo>(registry);
    RegisterModule<rot::frmROT>(registry);
}

}  // namespace molvane
