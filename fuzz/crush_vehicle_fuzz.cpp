// Feeds arbitrary bytes to the crush vehicle file reader the vehicle outline draws
// from. Besides staying inside its memory and ending, the reader must keep its
// promises for any file: at least two crush depths, a damaged side within its range,
// and only finite lengths, so no outline is ever drawn from a NaN or an infinity.
#include "vehicles/outline/crush_vehicle_file.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace molvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CaseReader reader(bytes);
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
