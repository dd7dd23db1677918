/*
 * Sorts exchange items into descriptive and data ones, and turns the texts of a shown vehicle into
 * display file values.
 */
#include "vehicles/exchange/exchange_model.h"

namespace molvane::as {

bool IsDescriptiveItem(int item) {
    return (item >= ModelYear && item <= BodyStyle) || item == Transmission || item == DriveAxle;
}

DisplayFileValues ExchangeDisplayValues(const ExchangeVehicle& shown, const QString& vehicleName) {
    const auto text = [&](Item item) { return shown.labels[std::size_t(item)]; };
    // Filled by position, so the order must match the fields of ExchangeTexts.
    const ExchangeTexts t{text(Wheelbase), text(Length),           text(Width),           text(FrontTrack),
                          text(RearTrack), text(FrontAxlePercent), text(RearAxlePercent), text(FrontOverhang)};
    return DisplayValuesFromExchange(t, vehicleName);
}

}  // namespace molvane::as
