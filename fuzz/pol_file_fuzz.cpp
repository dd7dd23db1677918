// The pole impact window's read step on arbitrary bytes: the ".POL" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs,
// whose every shown value is finite and whose speeds are never negative.
#include <array>

#include "energy/pole/pole_file.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::pol;
using fuzz::Require;

namespace {
constexpr auto Fields = fuzz::InputFields<InputCount, PoleCase>;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    PoleCase c;
    ReadPolFile(reader, c);
    for (const Quantity* q : Fields(c)) fuzz::RequireReadFields({q});
    Require(c.surface >= NoSurface && c.surface <= Left, "the surface is one of the four or none");
    fuzz::RequireRoundTrip(c, WritePolFile, ReadPolFile, Fields);
    const PoleResult r = ComputePoleImpact(c, fuzz::SettingsFor(fuzz::LastByte(data, size)));
    for (const MethodResult& m : r.methods) {
        for (const Quantity* q :
             {&m.barrierSpeed, &m.averageForce, &m.coefficient, &m.effectiveForce, &m.collisionEnergy,
              &m.poleDamageEnergy, &m.poleTranslationEnergy, &m.postImpactEnergy, &m.totalEnergy, &m.impactSpeed})
            fuzz::RequireFiniteResult(*q, "a shown value is finite or blank");
        Require(m.impactSpeed.or0() >= 0 && m.poleTranslationEnergy.or0() >= 0, "no negative speed or pole energy");
        Require(m.averageForce.or0() >= 0, "no negative average force");
    }
    for (double v : r.impactSpeeds) Require(std::isfinite(v) && v >= 0, "the range speeds are finite, 0 or more");
    Require(std::isfinite(r.coefficient) && std::isfinite(r.surfaceAngle), "the coefficient and angle are finite");
    return 0;
}
