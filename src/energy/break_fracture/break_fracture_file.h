#pragma once
// The ".bfe" case file: line 1 the format marker 2000, line 2 the weight (lb) and the
// circumference (in) in print zones; a blank input is the blank marker.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::bfe {

struct BreakFractureCase;

void WriteBfeFile(CaseWriter& w, const BreakFractureCase& c);
// Reads the values in order; one that cannot be read ends the reading and keeps what
// `c` held from there on.
void ReadBfeFile(CaseReader& r, BreakFractureCase& c);

}  // namespace molvane::bfe
