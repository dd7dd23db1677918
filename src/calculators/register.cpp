#include "calculators/register.h"

#include "calculators/tangent_offset/tangent_offset_window.h"
#include "calculators/weight_shift/weight_shift_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterCalculatorModules(ModuleRegistry& registry) {
    RegisterModule<toff::frmTOFF>(registry);
    RegisterModule<wst::frmWShift>(registry);
}

}  // namespace molvane
