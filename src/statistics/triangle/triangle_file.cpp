#include "statistics/triangle/triangle_file.h"

#include <cmath>

namespace molvane::tri {

void WriteTriangleFile(CaseWriter& w, const EnteredInputs& inputs) {
    w.numberLine(TriangleFileMarker);
    for (const auto& v : inputs) w.number(v && std::isfinite(*v) ? v : std::nullopt).zone();
}

TriangleFileRead ReadTriangleFile(CaseReader& r) {
    TriangleFileRead out;
    if (!r.read(out.marker)) return out;
    out.numbersRead = 1;
    for (auto& v : out.inputs) {
        double x = 0;
        if (!r.read(x)) break;
        ++out.numbersRead;
        if (!IsBlankMarker(x) && std::isfinite(x)) v = x;
    }
    return out;
}

}  // namespace molvane::tri
