// The stiffness window's read step on arbitrary bytes: the ".abg" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs.
#include <array>

#include "energy/stiffness/stiffness_file.h"
#include "energy/stiffness/stiffness_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::abg;
using fuzz::Require;

namespace {
std::array<const Quantity*, 27> Fields(const StiffnessCase& c) {
    std::array<const Quantity*, 27> f{&c.testSpeed,   &c.noDamageSpeed, &c.averageCrush, &c.testWeight,
                                      &c.damageWidth, &c.count,         &c.measurement};
    for (std::size_t k = 0; k < c.measurements.size(); ++k) f[7 + k] = &c.measurements[k];
    return f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    StiffnessCase c;
    ReadAbgFile(reader, c);
    for (const Quantity* q : Fields(c)) fuzz::RequireReadFields({q});
    fuzz::RequireRoundTrip(c, WriteAbgFile, ReadAbgFile, Fields);
    const StiffnessResult r = ComputeCoefficients(c, fuzz::SettingsFor(fuzz::LastByte(data, size)));
    for (const Quantity* q : {&r.a, &r.b, &r.g, &r.kv})
        fuzz::RequireFiniteResult(*q, "a coefficient is finite or blank");
    const CountTaken t = TakeMeasurementCount(c.count.or0());
    Require(t.count >= MinMeasurements && t.count <= MaxMeasurements, "a count read is bounded");
    return 0;
}
