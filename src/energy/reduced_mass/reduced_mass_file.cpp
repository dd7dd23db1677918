#include "energy/reduced_mass/reduced_mass_file.h"

#include "core/zoned_fields.h"
#include "energy/reduced_mass/reduced_mass_model.h"

namespace molvane::erm {

void WriteErmFile(CaseWriter& w, const ReducedMassCase& c) {
    WriteZonedFields(w, {&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle});
}

void ReadErmFile(CaseReader& r, ReducedMassCase& c) {
    ReadZonedFields(r, {&c.closing, &c.separation, &c.weight1, &c.weight2, &c.angle});
}

}  // namespace molvane::erm
