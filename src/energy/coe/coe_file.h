#pragma once
// The ".coe" case file: nineteen numbers, one a line: the format marker 2000, the
// head-on and rear-end presets (0 or 1), the angles A1 to A4 in the internal frame,
// and inputs 5 to 16 in internal units. An empty input and an unknown ("X") are both
// written as the blank marker, and the marker reads back as an unknown.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::coe {

struct CollinearCase;

void WriteCoeFile(CaseWriter& w, const CollinearCase& c);
// Reads in order; a value that cannot be read ends the reading and what was read
// stays. A first value other than 2000 is read all the same. False when it ended early.
bool ReadCoeFile(CaseReader& r, CollinearCase& c);

}  // namespace molvane::coe
