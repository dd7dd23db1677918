/*
 * Fills the caller's module registry with the calculator windows, one RegisterModule call for each
 * window class, and keeps no state of its own.
 */
#include "calculators/register.h"

#include "calculators/conversions/conversions_window.h"
#include "calculators/draw_pad/draw_pad_window.h"
#include "calculators/hydroplane/hydroplane_window.h"
#include "calculators/lean_angle/mla_window.h"
#include "calculators/photogrammetry/photogrammetry_window.h"
#include "calculators/rpm_speed/rpm_window.h"
#include "calculators/tangent_offset/tangent_offset_window.h"
#include "calculators/weight_shift/weight_shift_window.h"
#include "calculators/yaw/yaw_window.h"
#include "forms/module_window.h"

namespace molvane {

// Each window is passed as a type, not as an object, so adding a calculator takes two edits here:
// the include of its window header and a call in this list.
void RegisterCalculatorModules(ModuleRegistry& registry) {
    RegisterModule<pgm::frmPhoto>(registry);
    RegisterModule<rpm::frmRPM>(registry);
    RegisterModule<h2o::frmH2O>(registry);
    RegisterModule<toff::frmTOFF>(registry);
    RegisterModule<wst::frmWShift>(registry);
    RegisterModule<yaw::frmYaw>(registry);
    RegisterModule<mla::frmMCleanA>(registry);
    RegisterModule<conv::frmConvert>(registry);
    RegisterModule<pad::frmDrawPad>(registry);
}

}  // namespace molvane
