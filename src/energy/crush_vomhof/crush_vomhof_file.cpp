#include "energy/crush_vomhof/crush_vomhof_file.h"

#include "core/zoned_fields.h"
#include "energy/crush_vomhof/crush_vomhof_model.h"

namespace molvane::clt {

void WriteCltFile(CaseWriter& w, const CrushCase& c) { WriteZonedFields(w, {&c.crushFactor, &c.depth}); }

void ReadCltFile(CaseReader& r, CrushCase& c) { ReadZonedFields(r, {&c.crushFactor, &c.depth}); }

}  // namespace molvane::clt
