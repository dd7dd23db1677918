/*
 * Writes and reads a case as a marker line followed by its fields in list order; the
 * initializer-list forms only wrap their list in a span and pass it on.
 */
#include "energy/common/calculator_file.h"

#include "core/quantity.h"

namespace molvane::energy {

void WriteZonedFields(CaseWriter& w, std::initializer_list<const Quantity*> fields, double marker) {
    WriteZonedFields(w, std::span<const Quantity* const>(fields.begin(), fields.size()), marker);
}

bool ReadZonedFields(CaseReader& r, std::initializer_list<Quantity*> fields) {
    return ReadZonedFields(r, std::span<Quantity* const>(fields.begin(), fields.size()));
}

void WriteZonedFields(CaseWriter& w, std::span<const Quantity* const> fields, double marker, bool everyDigit) {
    w.numberLine(marker);
    for (const Quantity* q : fields) {
        // A blank field goes through number() even with everyDigit: or0() would make it a 0, and
        // the blank would be lost on reading.
        if (!everyDigit || q->blank())
            w.number(q->optional());
        else
            w.fullNumber(q->or0());
        w.zone();
    }
}

bool ReadZonedFields(CaseReader& r, std::span<Quantity* const> fields) {
    double marker = 0;
    if (!r.read(marker)) return false;
    for (Quantity* q : fields)
        if (!r.readBlankable(*q)) return false;
    return true;
}

}  // namespace molvane::energy
