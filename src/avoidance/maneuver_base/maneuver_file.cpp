#include "avoidance/maneuver_base/maneuver_file.h"

#include <cmath>

namespace molvane {

void WriteManeuverValues(CaseWriter& w, const ManeuverInputs& inputs) {
    w.numberLine(DefaultFormatMarker);
    for (const std::optional<double>& v : inputs) w.number(v).zone();
}

ManeuverRead ReadManeuverValues(CaseReader& r, int count) {
    ManeuverRead out;
    out.present.assign(size_t(count), false);
    out.values.assign(size_t(count), std::nullopt);
    if (!r.read(out.marker)) return out;
    out.started = true;
    for (int n = 0; n < count; ++n) {
        double x = 0;
        if (!r.read(x)) break;
        out.present[size_t(n)] = true;
        // A value that is not a finite number is taken as blank rather than reaching
        // the computation.
        if (!IsBlankMarker(x) && std::isfinite(x)) out.values[size_t(n)] = x;
    }
    return out;
}

void WriteManeuverFields(CaseWriter& w, std::initializer_list<const Quantity*> fields) {
    ManeuverInputs inputs;
    for (const Quantity* f : fields) inputs.push_back(f->optional());
    WriteManeuverValues(w, inputs);
}

int ReadManeuverFields(CaseReader& r, std::initializer_list<Quantity*> fields) {
    const ManeuverRead read = ReadManeuverValues(r, int(fields.size()));
    if (!read.started) return -1;
    int k = 0;
    for (Quantity* f : fields) {
        if (!read.present[size_t(k)]) break;
        *f = read.values[size_t(k++)];
    }
    return k;
}

}  // namespace molvane
