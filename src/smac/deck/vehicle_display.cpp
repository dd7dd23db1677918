/*
 * Collects one vehicle's card values into the display file's structure and saves it. Card lengths
 * are divided by 25.4 in a metric deck, dimensions that are not above 0 are marked blank, and the
 * damage code picks the side. WriteVehicleDisplay writes the finished structure without looking at
 * the deck again.
 */
#include "smac/deck/vehicle_display.h"

#include "core/case_file.h"
#include "core/file_lookup.h"
#include "smac/deck/deck_units.h"
#include "smac/deck/deck_writer.h"

namespace molvane::smac {

std::optional<VehicleDisplay> VehicleDisplayOf(const SmacCase& c, int vehicle, const QString& name, int places) {
    if (vehicle != 1 && vehicle != 2) return std::nullopt;
    const bool second = vehicle == 2;
    auto shown = [&](int i) { return c.CardValues[std::size_t(i)]; };
    // Millimetres in METRIC, inches otherwise.
    const double factor = c.DeckUnits == DeckUnitSystem::Metric ? 25.4 : 1;
    auto dimension = [&](double v) { return DisplayFileValues::Length{v / factor, {}, v > 0}; };

    VehicleDisplay d;
    DisplayFileValues& f = d.values;
    f.description = name;
    f.stiffnessA = f.stiffnessB = f.forceDirection = f.yawRadius = vehicle;
    const int depths = second ? field::C1V2 : field::C1V1;
    for (int k = 0; k < 6; ++k) {
        const double depth = shown(depths + k);
        // A negative depth leaves its entry unset; 0 counts as a depth and is written.
        if (depth >= 0) f.crush[std::size_t(k)] = CrushDepthToInches(depth, c.DeckUnits);
    }
    const QString code = c.CdcCodes[second ? 1 : 0];
    const QChar sideLetter = code.size() >= 3 ? code[2].toUpper() : QChar();
    // The letters stand in the order of damagedSides: "06BDEW2" gives B, index 1. A code shorter
    // than three characters leaves a null letter.
    const int side = QStringLiteral("FBRL").indexOf(sideLetter);
    if (sideLetter.isNull() || side < 0)
        d.drawDamage = false;
    else
        f.damagedSides[std::size_t(side)] = true;

    const std::array<double, 4> lengths = VehicleLengthsOf(c, places);
    // Vehicle 2 has its A, XF and TR fields 9 places after those of vehicle 1.
    const int o = second ? 9 : 0;
    f.wheelbase = dimension(lengths[second ? 2 : 0]);
    const double a = shown(field::A1 + o), xf = shown(field::XF1 + o);
    f.frontAxleToCg = a > 0 ? a / factor : BlankMarker;
    f.frontBumperToCg = xf > 0 ? xf / factor : BlankMarker;
    f.length = dimension(lengths[second ? 3 : 1]);
    // The vehicle the run simulates, not necessarily as wide as shown.
    f.width = dimension(RunVehicleWidth(c, vehicle));
    f.damageWidth = dimension(shown(second ? field::L2 : field::L1));
    // The last member is fixed at true: an offset of 0 or below is a real position, unlike the
    // other dimensions.
    f.damageOffset = DisplayFileValues::Length{shown(second ? field::D2 : field::D1) / factor, {}, true};
    f.frontTrack = f.rearTrack = dimension(shown(field::TR1 + o));
    // Fixed sizes in inches, so the deck's factor must not be applied to them.
    f.tireRadius = 13;
    f.tireWidth = 7;
    return d;
}

SaveResult WriteVehicleDisplay(const QString& folder, const VehicleDisplay& display) {
    return SaveCaseFile(FindFileNoCase(folder, VehicleDisplayName),
                        [&](CaseWriter& w) { WriteVehicleDisplayFile(w, display.values); });
}

}  // namespace molvane::smac
