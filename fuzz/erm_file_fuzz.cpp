// The reduced mass window's read step on arbitrary bytes: the ".erm" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs.
#include <array>

#include "energy/reduced_mass/reduced_mass_file.h"
#include "energy/reduced_mass/reduced_mass_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::erm;
using fuzz::Require;

namespace {
std::array<const Quantity*, 5> Fields(const ReducedMassCase& c) {
    return {&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    ReducedMassCase c;
    ReadErmFile(reader, c);
    fuzz::RequireReadFields({&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle});
    fuzz::RequireRoundTrip(c, WriteErmFile, ReadErmFile, Fields);
    const ReducedMassResult r = ComputeEnergies(c, fuzz::SettingsFor(fuzz::LastByte(data, size)));
    for (const Quantity* q : {&r.emax, &r.ertm, &r.edmg, &r.ratio})
        fuzz::RequireFiniteResult(*q, "an energy is finite or blank");
    Require(std::isfinite(r.s1) && std::isfinite(r.s2) && r.s1 >= 0 && r.s2 >= 0, "the speeds are finite, 0 or more");
    Require(r.correction >= 1 && r.correction <= 2, "the correction factor lies in 1 to 2");
    return 0;
}
