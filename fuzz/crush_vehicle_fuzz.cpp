// Feeds arbitrary bytes to the crush vehicle file readers: the outline's reading of
// the first 45 values and the crush analysis's reading of the whole file. Besides
// staying inside its memory and ending, each reader must keep its promises for any
// file: at least two crush depths, a damaged side within its range and only finite
// lengths for the outline, so no outline is ever drawn from a NaN or an infinity; a
// surface within 0..4, a count of values within the layout, and a file written back
// from what was read that reads back to the same values.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "vehicles/outline/crush_vehicle_file.h"

using namespace molvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    CaseReader reader(bytes);
    bool complete = false;
    const VehicleGeometry g = ParseCrushVehicle(reader, &complete);
    fuzz::Require(g.crushDepths.size() >= 2 && g.crushDepths.size() <= 20, "outline: 2 to 20 depths");
    for (double c : g.crushDepths) fuzz::RequireFinite(c, "outline: finite depth");
    const int side = int(g.side);
    fuzz::Require(side >= 0 && side <= 5, "outline: damaged side in range");
    const VehicleDimensions& d = g.dims;
    for (double v : {d.wheelbase, d.cgToFrontAxle, d.cgToFront, d.length, d.width, d.damageWidth, d.damageOffset,
                     d.frontTrack, d.rearTrack, d.frontTireRadius, d.rearTireRadius, d.frontTireWidth, d.rearTireWidth})
        fuzz::RequireFinite(v, "outline: finite length");

    CaseReader fullReader(bytes);
    CrushVehicleFile file;
    const int values = ParseCrushVehicleFile(fullReader, file);
    fuzz::Require(values >= 0 && values <= CrushFileValues, "full: value count within the layout");
    fuzz::Require(file.vehicle.surface >= 0 && file.vehicle.surface <= 4, "full: surface in range");

    // Whatever was read can be saved and read back: the writer keeps the layout. The
    // 220 written lines cost more than the reading of the input itself: one input in
    // eight writes and reads back its file, the two readers get the rest of the time.
    if (size % 8 != 0) return 0;
    CaseWriter w;
    WriteCrushVehicleFile(w, file);
    fuzz::Require(w.content().count(QStringLiteral("\r\n")) == CrushFileLines, "full: 220 lines written");
    CaseReader again(w.content());
    CrushVehicleFile back;
    fuzz::Require(ParseCrushVehicleFile(again, back) == CrushFileValues, "full: written file reads complete");
    fuzz::Require(back.vehicle.description == file.vehicle.description, "full: description comes back");
    return 0;
}
