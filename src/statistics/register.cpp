/*
 * Hands four window classes to the caller's registry, each as a template argument, which is why
 * their headers are included here.
 */
#include "statistics/register.h"

#include "forms/module_window.h"
#include "statistics/combined/combined_speed_window.h"
#include "statistics/quadratic/quadratic_window.h"
#include "statistics/range/range_window.h"
#include "statistics/triangle/triangle_window.h"

namespace molvane {

void RegisterStatisticsModules(ModuleRegistry& registry) {
    // A further window in this area needs its header included above and its own call here.
    RegisterModule<rmc::frmRMC>(registry);
    RegisterModule<tri::frmTriangle>(registry);
    RegisterModule<quad::frmQuad>(registry);
    RegisterModule<csf::frmCSF>(registry);
}

}  // namespace molvane
