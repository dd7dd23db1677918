// The kinetic energy window's read step on arbitrary bytes: the ".ker" reader into the
// typed case, a save that reads back the same, and the computation its refresh runs
// on the phase the case opens on.
#include <algorithm>
#include <vector>

#include "energy/kinetic_energy/kinetic_energy_file.h"
#include "energy/kinetic_energy/kinetic_energy_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::ker;
using fuzz::Require;

namespace {
std::vector<const Quantity*> Fields(const KineticEnergyCase& c) {
    std::vector<const Quantity*> f{&c.criticalWeight};
    for (int i = 1; i <= MaxPhases; ++i) {
        const Phase& p = c.phases[size_t(i)];
        for (const Quantity* q : {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed})
            // An entry of 0 is written as a blank one.
            f.push_back(q);
    }
    return f;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    KineticEnergyCase c;
    ReadKerFile(reader, c);
    Require(c.phaseEnd >= 0 && c.phaseEnd <= MaxPhases + 1, "the phase end lies in 0 to 16");
    const std::vector<const Quantity*> read = Fields(c);
    for (const Quantity* q : read) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }

    // Written and read back: the same case to the last bit (the file keeps every digit),
    // except that an entry of 0 comes back blank.
    CaseWriter w;
    WriteKerFile(w, c);
    CaseReader r(w.bytes());
    KineticEnergyCase back;
    ReadKerFile(r, back);
    Require(back.phaseEnd == c.phaseEnd, "the phase end reads back");
    const std::vector<const Quantity*> again = Fields(back);
    for (std::size_t k = 0; k < read.size(); ++k) {
        const bool zero = k > 0 && read[k]->given() && read[k]->or0() == 0;
        Require(zero ? again[k]->blank() : read[k]->optional() == again[k]->optional(), "a saved case reads back");
    }

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const int phase = std::clamp(c.phaseEnd - 1, 0, MaxPhases);
    const KineticEnergyResult res = ComputePhase(c, phase, s);
    for (const Quantity* q :
         {&res.energy, &res.weight, &res.speed, &res.total, &res.criticalSpeed, &res.criticalEnergy})
        fuzz::RequireFiniteResult(*q, "a result is finite or blank");
    Require(res.total.blank() || res.total.or0() >= 0, "the total is 0 or more");
    for (double e : res.phaseEnergies) Require(!(e < 0), "no phase has a negative energy");
    return 0;
}
