#include "energy/break_fracture/break_fracture_file.h"

#include "energy/break_fracture/break_fracture_model.h"
#include "energy/common/calculator_file.h"

namespace molvane::bfe {

void WriteBfeFile(CaseWriter& w, const BreakFractureCase& c) {
    energy::WriteZonedFields(w, {&c.weight, &c.circumference});
}

void ReadBfeFile(CaseReader& r, BreakFractureCase& c) { energy::ReadZonedFields(r, {&c.weight, &c.circumference}); }

}  // namespace molvane::bfe
