#include "vehicles/vehicle_registration.h"

#include "core/module_registry.h"
#include "vehicles/exchange/exchange_window.h"
#include "vehicles/lookup/lookup_window.h"

namespace molvane {

void RegisterVehicleModules(ModuleRegistry& registry) {
    ModuleInfo daz;
    daz.tag = QStringLiteral("DAZ");
    daz.title = QStringLiteral("ZezoVadur® Lite");
    daz.formName = QStringLiteral("frmDAZ");
    daz.helpPdf = QStringLiteral("asdef-v4.2.pdf");
    daz.create = &NewModuleWindow<frmDAZ>;
    registry.add(std::move(daz));

    ModuleInfo as;
    as.tag = QStringLiteral("AS");
    as.title = QStringLiteral("ZezoVadur® Vehicle Exchange Files");
    as.formName = QStringLiteral("frmAS");
    as.create = &NewModuleWindow<frmAS>;
    registry.add(std::move(as));
}

}  // namespace molvane
