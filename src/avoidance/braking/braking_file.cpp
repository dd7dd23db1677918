#include "avoidance/braking/braking_file.h"

namespace molvane::bta {

const std::vector<int>& BtaFileOrder() {
    static const std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
    return order;
}

void WriteBtaFile(CaseWriter& w, const ManeuverInputs& inputs) { WriteManeuverValues(w, inputs); }

ManeuverRead ReadBtaFile(CaseReader& r) { return ReadManeuverValues(r, int(BtaFileOrder().size())); }

}  // namespace molvane::bta
