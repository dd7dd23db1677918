#include "energy/kinetic_energy/kinetic_energy_file.h"

#include <array>
#include <cstddef>

#include "core/case_file.h"
#include "energy/kinetic_energy/kinetic_energy_model.h"

namespace molvane::ker {

namespace {

// A kinetic-energy case begins with its own marker. A file that ends before the case
// does would leave what it does not reach as it was: it is refused.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("ker"), {{{KerFormatMarker, KerFormatMarker}}, ReadingOnto<KineticEnergyCase>(ReadKerFile)});

}  // namespace

namespace {
std::array<Quantity*, 5> Fields(Phase& p) { return {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed}; }

// Every digit, so a value typed in other units (100 m, kept in feet) reads back as the
// very value kept and the case shows again what it showed.
void WriteValue(CaseWriter& w, const Quantity& q) {
    if (q.given())
        w.fullNumber(q.or0());
    else
        w.blank();
}
}  // namespace

void WriteKerFile(CaseWriter& w, const KineticEnergyCase& c) {
    w.numberLine(KerFormatMarker);
    w.numberLine(c.phaseEnd);
    WriteValue(w, c.criticalWeight);
    w.endLine();
    for (int i = 1; i <= MaxPhases; ++i) {
        Phase p = c.phases[size_t(i)];
        const auto fields = Fields(p);
        for (size_t k = 0; k < fields.size(); ++k) {
            const Quantity& q = *fields[k];
            // An emptied value (0) is written as a blank one.
            WriteValue(w, q.or0() != 0 ? q : Quantity());
            if (k + 1 < fields.size())
                w.zone();
            else
                w.endLine();
        }
    }
}

void ReadKerFile(CaseReader& r, KineticEnergyCase& c) {
    double marker = 0, end = 0;
    if (!r.read(marker) || !r.read(end)) return;
    c.phaseEnd = BoundedPhaseEnd(end);
    if (!r.readBlankable(c.criticalWeight)) return;
    for (int i = 1; i <= MaxPhases; ++i)
        for (Quantity* q : Fields(c.phases[size_t(i)]))
            if (!r.readBlankable(*q)) return;
}

void ResetKerCase(KineticEnergyCase& c) {
    // Phases a short file does not reach stay blank; the phase end and the critical
    // weight keep their values.
    for (Phase& p : c.phases) p = {};
}

}  // namespace molvane::ker
