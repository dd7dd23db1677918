#include "energy/crush_vomhof/crush_vomhof_file.h"

#include "energy/common/calculator_file.h"
#include "energy/crush_vomhof/crush_vomhof_model.h"

namespace molvane::clt {

void WriteCltFile(CaseWriter& w, const CrushCase& c) { energy::WriteZonedFields(w, {&c.crushFactor, &c.depth}); }

void ReadCltFile(CaseReader& r, CrushCase& c) { energy::ReadZonedFields(r, {&c.crushFactor, &c.depth}); }

}  // namespace molvane::clt
