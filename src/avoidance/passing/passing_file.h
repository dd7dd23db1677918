#pragma once
// The pass and lane-change case file (".psm", "LastFile.psm"): the format marker 2000
// on line 1; on line 2 inputs 1 to 12 and then input 0 in internal units, each
// followed by a move to the next print zone (the blank marker for a blank input),
// then "True" when the circle model is chosen, else "False", and the line end.

#include <vector>

#include "avoidance/maneuver_base/maneuver_file.h"
#include "avoidance/passing/passing_model.h"

namespace molvane::psm {

// The input indices in file order: 1 to 12, then 0.
const std::vector<int>& PsmFileOrder();

void WritePsmFile(CaseWriter& w, const ManeuverInputs& inputs, TurnModel model);

struct PsmRead {
    ManeuverRead values;
    // A short file, or a model text other than "False", selects the circle model.
    TurnModel model = TurnModel::Circle;
};
PsmRead ReadPsmFile(CaseReader& r);

}  // namespace molvane::psm
