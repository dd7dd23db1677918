// Feeds arbitrary bytes to the crush vehicle file reader the vehicle outline draws
// from. Besides staying inside its memory and ending, the reader must keep its
// promises for any file: at least two crush depths, a damaged side within its range,
// and only finite lengths, so no outline is ever drawn from a NaN or an infinity.
#include "fuzz_support.h"
#include "vehicles/outline/crush_vehicle_file.h"

using namespace molvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    bool complete = false;
    const VehicleGeometry g = ParseCrushVehicle(reader, &complete);
    if (g.crushDepths.size() < 2 || g.crushDepths.size() > 20) std::abort();
    for (double c : g.crushDepths)
        if (!std::isfinite(c)) std::abort();
    const int side = int(g.side);
    if (side < 0 || side > 5) std::abort();
    const VehicleDimensions& d = g.dims;
    for (double v : {d.wheelbase, d.cgToFrontAxle, d.cgToFront, d.length, d.width, d.damageWidth, d.damageOffset,
                     d.frontTrack, d.rearTrack, d.frontTireRadius, d.rearTireRadius, d.frontTireWidth,
                     d.rearTireWidth})
        if (!std::isfinite(v)) std::abort();
    return 0;
}
