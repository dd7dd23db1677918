#include "energy/common/calculator_file.h"

#include "core/number_text.h"

namespace molvane::energy {

void WriteZonedFields(CaseWriter& w, std::initializer_list<const Quantity*> fields, double marker) {
    w.numberLine(marker);
    for (const Quantity* q : fields) w.number(q->optional()).zone();
}

bool ReadZonedFields(CaseReader& r, std::initializer_list<Quantity*> fields) {
    double marker = 0;
    if (!r.read(marker)) return false;
    for (Quantity* q : fields) {
        if (!r.readBlankable(*q)) return false;
        // A number a digit beyond the fifteenth away from the blank marker is written
        // back as the marker, so it is read as the blank it would become.
        if (q->given() && NumberText(q->or0()) == NumberText(BlankMarker)) q->clear();
    }
    return true;
}

}  // namespace molvane::energy
