/*
 * Puts the seven driver-response window types into the registry the caller passes, one
 * RegisterModule call per type. The case-name test counts exactly five with a file extension, so
 * adding or dropping a window with a case file changes that count.
 */
#include "driver_response/register.h"

#include "driver_response/following/following_window.h"
#include "driver_response/information/information_windows.h"
#include "driver_response/lane_change/lane_change_window.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "driver_response/yellow_signal/yellow_signal_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterDriverResponseModules(ModuleRegistry& registry) {
    RegisterModule<pia::frmPathIF>(registry);
    RegisterModule<pia::frmPathIS>(registry);
    RegisterModule<ysr::frmYSR>(registry);
    RegisterModule<vcl::frmVCL>(registry);
    RegisterModule<vfl::frmVehF>(registry);
    RegisterModule<duver3::frmDuver3>(registry);
    RegisterModule<duver3::frmGSR>(registry);
}

}  // namespace molvane
