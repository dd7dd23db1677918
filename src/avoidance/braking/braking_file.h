#pragma once
// The braking-manoeuvre case file (".bta", "LastFile.bta"): the format marker 2000 on
// line 1; on line 2 inputs 1 to 9 (Mu, Grade (Test), Grade (Scene), % Braking,
// Speed (Veh 1), Impact Distance, Reaction Time, Speed (Veh 2), Clear Distance) in
// internal units, each followed by a move to the next print zone, the blank marker
// for a blank input, no line end after the last.

#include <vector>

#include "avoidance/braking/braking_model.h"
#include "avoidance/maneuver_base/maneuver_file.h"

namespace molvane::bta {

// The input indices in file order.
const std::vector<int>& BtaFileOrder();

void WriteBtaFile(CaseWriter& w, const ManeuverInputs& inputs);
ManeuverRead ReadBtaFile(CaseReader& r);

}  // namespace molvane::bta
