#include "avoidance/separation/separation_file.h"

#include <cmath>

#include "avoidance/separation/separation_model.h"

namespace molvane::msd {

const std::vector<int>& MsdFileOrder() {
    static const std::vector<int> order{Factor1Input,      Speed1Input,  ReactionTimeInput,
                                        SafeDistanceInput, Factor2Input, Speed2Input};
    return order;
}

void WriteMsdFile(CaseWriter& w, const ManeuverInputs& inputs) {
    w.numberLine(DefaultFormatMarker);
    const std::vector<int>& order = MsdFileOrder();
    for (std::size_t k = 0; k < inputs.size() && k < order.size(); ++k) {
        const bool factor = order[k] == Factor1Input || order[k] == Factor2Input;
        // A value beyond the number range is written as blank, so it cannot stop a
        // later read short of the values after it.
        std::optional<double> v = inputs[k];
        if (v && !std::isfinite(*v)) v.reset();
        w.number(factor ? v.value_or(0) : v);
    }
}

ManeuverRead ReadMsdFile(CaseReader& r) { return ReadManeuverValues(r, int(MsdFileOrder().size())); }

}  // namespace molvane::msd
