#include "avoidance/following/following_file.h"

#include <cmath>

namespace molvane::caf {

void WriteCafFile(CaseWriter& w, const CaseInputs& inputs) {
    w.numberLine(DefaultFormatMarker);
    for (const std::optional<double>& v : inputs) w.number(v).zone();
}

CafRead ReadCafFile(CaseReader& r) {
    CafRead out;
    double marker = 0;
    if (!r.read(marker)) return out;
    out.started = true;
    for (int n = 0; n <= LastInput; ++n) {
        double x = 0;
        if (!r.read(x)) break;
        out.present[size_t(n)] = true;
        // A value that is not a finite number is taken as blank rather than
        // reaching the solver.
        if (!IsBlankMarker(x) && std::isfinite(x)) out.values[size_t(n)] = x;
    }
    return out;
}

}  // namespace molvane::caf
