#pragma once
// One vehicle of the card model as the vehicle display file "Vdisplay.si5" (the crush
// vehicle file layout the shared outline drawing reads): its dimensions, damage
// region and crush depths in inches whatever the deck units, its damaged side from
// its damage code, and its number where the layout wants a stiffness or an angle.

#include <QtCore/QString>
#include <optional>

#include "core/file_io.h"
#include "smac/deck/smac_model.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::smac {

struct VehicleDisplay {
    DisplayFileValues values;
    // The outline is drawn with its crush profile: the damage code names a side.
    bool drawDamage = true;
};

// The display values of vehicle 1 or 2 (none for any other number). `name` is the
// vehicle's description; `places` the configured decimals the wheelbase and overall
// length are shown to.
std::optional<VehicleDisplay> VehicleDisplayOf(const SmacCase& c, int vehicle, const QString& name, int places);

// Writes "Vdisplay.si5" in `folder` (replacing it) through the atomic save.
SaveResult WriteVehicleDisplay(const QString& folder, const VehicleDisplay& display);

}  // namespace molvane::smac
