// The crush (Vomhof) window's read step on arbitrary bytes: the ".clt" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs.
#include <array>

#include "energy/crush_vomhof/crush_vomhof_file.h"
#include "energy/crush_vomhof/crush_vomhof_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::clt;
using fuzz::Require;

namespace {
std::array<const Quantity*, 2> Fields(const CrushCase& c) { return {&c.crushFactor, &c.depth}; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    CrushCase c;
    ReadCltFile(reader, c);
    fuzz::RequireReadFields({&c.crushFactor, &c.depth});
    fuzz::RequireRoundTrip(c, WriteCltFile, ReadCltFile, Fields);
    const CrushResult r = ComputeCrushSpeed(c, fuzz::SettingsFor(fuzz::LastByte(data, size)));
    for (const Quantity* q : {&r.speed, &r.speed21, &r.speed27})
        fuzz::RequireFiniteResult(*q, "a speed is finite or blank");
    Require(r.speed21.given() == r.speed27.given(), "both default speeds show, or neither");
    Require(r.speed21.given() || !(c.depth.or0() > 0) || !std::isfinite(c.depth.or0() * 21 * 2 * 64.4),
            "a positive depth shows the default speeds");
    return 0;
}
