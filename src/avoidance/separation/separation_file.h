#pragma once
// The separation-distance case file (".msd", "LastFile.msd"): the format marker 2000
// on line 1; on line 2 F1, V1, Tr, Do, F2, V2 in internal units (g, ft/s, s, ft), each
// followed at once by the next, the line not ended. A blank factor is written as 0
// (and a factor of 0 read back blank), any other blank input as the blank marker. The
// reader takes the values in order whatever separates them; a file that ends early
// leaves the fields it does not reach as they were.

#include "avoidance/separation/separation_model.h"
#include "core/zoned_fields.h"

namespace molvane::msd {

void WriteMsdFile(CaseWriter& w, const SeparationCase& c);
// False when the file holds not even the marker.
bool ReadMsdFile(CaseReader& r, SeparationCase& c);

}  // namespace molvane::msd
