#include "avoidance/maneuver_base/maneuver_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/quantity.h"

namespace molvane {

void WriteManeuverFields(CaseWriter& w, std::initializer_list<const Quantity*> fields) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* f : fields) w.number(f->optional()).zone();
}

int ReadManeuverFields(CaseReader& r, std::initializer_list<Quantity*> fields) {
    double marker = 0;
    if (!r.read(marker)) return -1;
    int reached = 0;
    for (Quantity* f : fields) {
        double x = 0;
        if (!r.read(x)) break;
        ++reached;
        // A value that is not a finite number is taken as blank rather than reaching
        // the computation.
        *f = !IsBlankMarker(x) && std::isfinite(x) ? Quantity(x) : Quantity();
    }
    return reached;
}

}  // namespace molvane
