#pragma once
// The vehicle import of the card 4/5 panel: the dimensions and inertia of one vehicle
// from the look-up window's "DAZ2SMAC.txt" or from an exchange file of the outside
// vehicle-data program, converted into the deck's unit system and cut to the shown
// decimals, as the field editor then enters them one by one.

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "core/number_format.h"
#include "smac/deck/smac_model.h"

namespace molvane {
struct SmacTransfer;
struct ExchangeDimensions;
}  // namespace molvane

namespace molvane::smac {

// Card field k (0 A, 1 B, 2 TR, 3 FIZ, 4 FMASS, 5 PSIR, 6 XF, 7 XR, 8 YS) of vehicle v
// (1 or 2).
inline int VehicleField(int vehicle, int k) { return 9 * (vehicle - 1) + 29 + k; }

struct ImportEntry {
    int field = 0;
    double value = 0;  // in the deck's units, cut to the shown decimals
    bool operator==(const ImportEntry&) const = default;
};
struct VehicleImport {
    std::optional<QString> description;
    std::vector<ImportEntry> entries;  // in the order they are entered
};

// What an import needs of the window.
struct ImportTarget {
    int vehicle = 1;
    DeckUnitSystem units = DeckUnitSystem::Default;
    bool keepMass = false;  // the deck came from the linear momentum window: FMASS stays
    NumberFormat places;
};

// "DAZ2SMAC.txt": A, B, TR, FIZ, FMASS, XF, XR, YS in that order, up to the first value
// the file lacks.
VehicleImport ImportFromDatabase(const SmacTransfer& t, const ImportTarget& target);
// An exchange file: FMASS, YS, B, A, PSIR (0), XF, XR, TR, YS halved when it is more
// than twice the track, FIZ; as far as the file reaches.
VehicleImport ImportFromExchange(const ExchangeDimensions& d, const ImportTarget& target);

}  // namespace molvane::smac
