/*
 * Registers the three vault windows, pedestrian vault, airborne and vault/slide, with one
 * RegisterModule call for each window type, in that order.
 */
#include "vault/register.h"

#include "forms/module_window.h"
#include "vault/airborne/airborne_window.h"
#include "vault/ped_vault/ped_vault_window.h"
#include "vault/vault_slide/vault_slide_window.h"

namespace molvane {

void RegisterVaultModules(ModuleRegistry& registry) {
    RegisterModule<p2d::frmPedVault2>(registry);
    RegisterModule<flv::frmVault>(registry);
    RegisterModule<vsi::frmVSI>(registry);
}

}  // namespace molvane
