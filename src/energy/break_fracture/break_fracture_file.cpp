#include "energy/break_fracture/break_fracture_file.h"

#include "core/zoned_fields.h"
#include "energy/break_fracture/break_fracture_model.h"

namespace molvane::bfe {

void WriteBfeFile(CaseWriter& w, const BreakFractureCase& c) { WriteZonedFields(w, {&c.weight, &c.circumference}); }

void ReadBfeFile(CaseReader& r, BreakFractureCase& c) { ReadZonedFields(r, {&c.weight, &c.circumference}); }

}  // namespace molvane::bfe
