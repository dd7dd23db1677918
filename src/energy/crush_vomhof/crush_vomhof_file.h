#pragma once
// The ".clt" case file: line 1 the format marker 2000, line 2 the crush factor and the
// maximum crush depth (ft) in print zones; a blank input is the blank marker.

#include "core/case_file.h"
#include "energy/crush_vomhof/crush_vomhof_model.h"

namespace molvane::clt {

void WriteCltFile(CaseWriter& w, const CrushCase& c);
void ReadCltFile(CaseReader& r, CrushCase& c);

}  // namespace molvane::clt
