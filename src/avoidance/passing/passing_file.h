#pragma once
// The pass and lane-change case file (".psm", "LastFile.psm"): the format marker 2000
// on line 1; on line 2 inputs 1 to 12 and then input 0 in internal units, each
// followed by a move to the next print zone (the blank marker for a blank input),
// then "True" when the circle model is chosen, else "False", and the line end. A file
// that ends early leaves the inputs it does not reach as they were.

#include "avoidance/passing/passing_model.h"
#include "core/zoned_fields.h"

namespace molvane::psm {

void WritePsmFile(CaseWriter& w, const PassCase& c);
// False when the file holds not even the marker. A short file, or a model text other
// than "False", selects the circle model. `modelRead`, where given, takes the model's
// text as it stood (empty where the file does not reach it).
bool ReadPsmFile(CaseReader& r, PassCase& c, QString* modelRead = nullptr);

}  // namespace molvane::psm
