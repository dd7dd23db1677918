#pragma once
// The ".bfe" case file: line 1 the format marker 2000, line 2 the weight (lb) and the
// circumference (in) in print zones; a blank input is the blank marker.

#include "core/case_file.h"
#include "energy/break_fracture/break_fracture_model.h"

namespace molvane::bfe {

void WriteBfeFile(CaseWriter& w, const BreakFractureCase& c);
// Reads the values in order; one that cannot be read ends the reading and keeps what
// `c` held from there on.
void ReadBfeFile(CaseReader& r, BreakFractureCase& c);

}  // namespace molvane::bfe
