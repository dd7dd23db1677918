#pragma once
// The separation-distance case file (".msd", "LastFile.msd"): the format marker 2000
// on line 1; on line 2 F1, V1, Tr, Do, F2, V2 in internal units (g, ft/s, s, ft), each
// followed at once by the next, the line not ended. A blank factor is written as 0,
// any other blank input as the blank marker. The reader takes the values in order
// whatever separates them; a file that ends early leaves the inputs it does not reach
// as they were.

#include <vector>

#include "avoidance/maneuver_base/maneuver_file.h"

namespace molvane::msd {

// The input indices in file order.
const std::vector<int>& MsdFileOrder();

// `inputs` in file order; empty = blank.
void WriteMsdFile(CaseWriter& w, const ManeuverInputs& inputs);
ManeuverRead ReadMsdFile(CaseReader& r);

}  // namespace molvane::msd
