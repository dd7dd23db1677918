// Feeds arbitrary bytes to the damage readers: "Damage.dat" split by vehicle as
// SplitDamageFile does, and a vehicle's "DamageV1.DAT" as the damage views and the
// animation read it. Rows must be finite; a vehicle's file must read back the rows
// written; the vehicle drawn with the profile must stay finite on the picture.
#include <cstdint>

#include "core/drawing_recorder.h"
#include "fuzz_support.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/damage_file.h"

using namespace molvane;
using namespace molvane::smac;
using molvane::fuzz::Require;
using molvane::fuzz::RequireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const std::vector<DamageRow> own = ReadVehicleDamageRows(bytes);
    Require(qsizetype(own.size()) * 4 <= bytes.size(), "a row takes four numbers");
    for (const DamageRow& r : own)
        for (double v : {r.crush, r.angle, r.x, r.y}) RequireFinite(v, "a finite damage row");
    // Writing, reading back and drawing cost more than reading: one input length in eight.
    if (size % 8 != 0) return 0;
    const DamageProfiles split = ReadDamageRows(bytes);
    for (const auto& vehicle : split) {
        const std::vector<DamageRow> back = ReadVehicleDamageRows(VehicleDamageFileBytes(vehicle));
        Require(back.size() == vehicle.size(), "the vehicle's file holds every row");
    }
    VehicleShape shape;
    shape.xf = 100, shape.xr = -80, shape.ys = 70, shape.track = 60, shape.a = 50, shape.b = 60;
    DrawingRecorder picture(28800, 16200);
    ScaleReference ref;
    DrawAnimatedVehicle(picture, shape, VehicleFrame{1, 14400, 8100, 30, 0.5, 1}, 1, AnimationColours{}, own, 10, &ref);
    for (const Primitive& p : picture.primitives())
        for (double v : {p.x1, p.y1, p.x2, p.y2}) RequireFinite(v, "a finite mark");
    return 0;
}
