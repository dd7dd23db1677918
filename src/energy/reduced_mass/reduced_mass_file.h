#pragma once
// The ".erm" case file: line 1 the format marker 2000, line 2 the closing and
// separation velocities (ft/s), the two weights (lb) and the angle (degrees) in print
// zones; a blank input is the blank marker.

#include "core/case_file.h"
#include "energy/reduced_mass/reduced_mass_model.h"

namespace molvane::erm {

void WriteErmFile(CaseWriter& w, const ReducedMassCase& c);
void ReadErmFile(CaseReader& r, ReducedMassCase& c);

}  // namespace molvane::erm
