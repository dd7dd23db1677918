// The break fracture window's read step on arbitrary bytes: the ".bfe" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs.
#include <array>

#include "core/solve_status.h"
#include "energy/break_fracture/break_fracture_file.h"
#include "energy/break_fracture/break_fracture_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::bfe;
using fuzz::Require;

namespace {
std::array<const Quantity*, 2> Fields(const BreakFractureCase& c) { return {&c.weight, &c.circumference}; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    BreakFractureCase c;
    ReadBfeFile(reader, c);
    fuzz::RequireReadFields({&c.weight, &c.circumference});
    fuzz::RequireRoundTrip(c, WriteBfeFile, ReadBfeFile, Fields);
    const BreakFractureResult r = ComputeBreakFracture(c, fuzz::SettingsFor(fuzz::LastByte(data, size)));
    for (const Quantity* q : {&r.energy, &r.speed}) fuzz::RequireFiniteResult(*q, "a result is finite or blank");
    Require(r.status != SolveStatus::Solved || r.speed.or0() > 0, "a solved case has a positive speed");
    return 0;
}
