#pragma once
// The braking-manoeuvre case file (".bta", "LastFile.bta"): the format marker 2000 on
// line 1; on line 2 Mu, Grade (Test), Grade (Scene), % Braking, Speed (Veh 1),
// Impact Distance, Reaction Time, Speed (Veh 2), Clear Distance in internal units,
// each followed by a move to the next print zone, the blank marker for a blank
// input, no line end after the last. A file that ends early leaves the fields it does
// not reach as they were.

#include "avoidance/braking/braking_model.h"
#include "core/zoned_fields.h"

namespace molvane::bta {

void WriteBtaFile(CaseWriter& w, const BrakingCase& c);
// False when the file holds not even the marker.
bool ReadBtaFile(CaseReader& r, BrakingCase& c);

}  // namespace molvane::bta
