#pragma once
// The ".erm" case file: line 1 the format marker 2000, line 2 the closing and
// separation velocities (ft/s), the two weights (lb) and the angle (degrees) in print
// zones; a blank input is the blank marker.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::erm {

struct ReducedMassCase;

void WriteErmFile(CaseWriter& w, const ReducedMassCase& c);
void ReadErmFile(CaseReader& r, ReducedMassCase& c);

}  // namespace molvane::erm
