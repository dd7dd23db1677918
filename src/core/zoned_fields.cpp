/*
 * Moves a list of quantities to and from the zoned line of a case file, with the same order
 * serving both directions. The overloads taking a braced list wrap it in a span; the span
 * overloads handle the marker and leave the values to the fields-only routines. Nothing is rolled
 * back: fields read before a failure keep their new values.
 */
#include "core/zoned_fields.h"

#include "core/quantity.h"

namespace molvane {

void WriteZonedFields(CaseWriter& w, std::initializer_list<const Quantity*> fields, double marker) {
    WriteZonedFields(w, std::span<const Quantity* const>(fields.begin(), fields.size()), marker);
}

void WriteZonedFields(CaseWriter& w, std::span<const Quantity* const> fields, double marker, bool everyDigit) {
    w.numberLine(marker);
    WriteZonedFieldsOnly(w, fields, everyDigit);
}

void WriteZonedFieldsOnly(CaseWriter& w, std::span<const Quantity* const> fields, bool everyDigit) {
    for (const Quantity* q : fields) {
        // A blank goes through optional() even with `everyDigit`, so it is still written as the
        // blank marker.
        if (!q)
            w.number(0);  // a spare slot
        else if (!everyDigit || q->blank())
            w.number(q->optional());
        else
            w.fullNumber(q->or0());
        w.zone();
    }
}

bool ReadZonedFields(CaseReader& r, std::initializer_list<Quantity*> fields, ZonedReading how) {
    return ReadZonedFields(r, std::span<Quantity* const>(fields.begin(), fields.size()), how);
}

bool ReadZonedFields(CaseReader& r, std::span<Quantity* const> fields, ZonedReading how) {
    double marker = 0;
    const bool markerRead = r.read(marker);
    if (!markerRead && how == ZonedReading::EndsAtUnreadable) return false;
    // The field reading stands first in the condition so that a bad marker cannot skip it under
    // PassesUnreadable.
    return ReadZonedFieldsOnly(r, fields, how) && markerRead;
}

int ReadZonedFieldsReached(CaseReader& r, std::initializer_list<Quantity*> fields) {
    double marker = 0;
    if (!r.read(marker)) return -1;
    int reached = 0;
    // With four fields and the third unreadable the result is 2; a null slot counts too.
    for (Quantity* q : fields) {
        Quantity spare;
        if (!r.readBlankable(q ? *q : spare)) break;
        ++reached;
    }
    return reached;
}

bool ReadZonedFieldsOnly(CaseReader& r, std::span<Quantity* const> fields, ZonedReading how) {
    bool all = true;
    for (Quantity* q : fields) {
        Quantity spare;
        if (r.readBlankable(q ? *q : spare)) continue;
        all = false;
        if (how == ZonedReading::EndsAtUnreadable) break;
    }
    return all;
}

void SettleAutoFillPercents(Quantity& range, Quantity* interval) {
    // Only the upper limit is tested: 100 stays, 100.5 becomes 5, and 0 is kept.
    if (range.blank() || range.or0() > 100) range = 5.0;
    if (interval && (interval->blank() || interval->or0() > 200)) *interval = 1.0;
}

}  // namespace molvane
