/*
 * Enters the window classes of the energy modules in the registry it is given, passing each as a
 * type and creating no window here.
 */
#include "energy/register.h"

#include "energy/break_fracture/break_fracture_window.h"
#include "energy/coe/coe_window.h"
#include "energy/crush_vomhof/crush_vomhof_window.h"
#include "energy/kinetic_energy/kinetic_energy_window.h"
#include "energy/mc_crush/mc_crush_window.h"
#include "energy/pole/pole_window.h"
#include "energy/reduced_mass/reduced_mass_window.h"
#include "energy/stiffness/stiffness_window.h"
#include "forms/module_window.h"

namespace molvane {

void RegisterEnergyModules(ModuleRegistry& registry) {
    // The registry receives the modules in this order. A new one needs its header above and its
    // own line here.
    RegisterModule<bfe::frmBreakFrac>(registry);
    RegisterModule<clt::frmCrushLT>(registry);
    RegisterModule<ker::frmKE>(registry);
    RegisterModule<erm::frmERM>(registry);
    RegisterModule<abg::frmABG>(registry);
    RegisterModule<mcc::frmMCCrush>(registry);
    RegisterModule<pol::frmPOL>(registry);
    RegisterModule<coe::frmCOE>(registry);
}

}  // namespace molvane
