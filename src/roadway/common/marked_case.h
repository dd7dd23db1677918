#pragma once
// The case-file layout the crossing windows share: the format marker 2000 on its own
// line, then the inputs in internal units on one line in print zones, a blank input as
// the blank marker, with no line end after the last. A reader takes the marker (not
// tested) and as many inputs as the file holds; those it does not reach stay as they
// were.

#include <span>

#include "core/case_file.h"
#include "core/quantity.h"

namespace molvane::roadway {

inline void WriteMarkedFields(CaseWriter& w, std::span<const Quantity* const> fields) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : fields) w.number(*q).zone();
}

inline void ReadMarkedFields(CaseReader& r, std::span<Quantity* const> fields) {
    double marker = 0;
    r.read(marker);
    for (Quantity* q : fields)
        if (!r.readBlankable(*q)) break;
}

}  // namespace molvane::roadway
