#pragma once
// The ".rot" case file of the rotation factor window: line 1 the format marker 2000,
// line 2 the sixteen values 1 to 16 in print zones (value 4 the direction of rotation,
// 1 counter-clockwise, 0 clockwise); a blank input is the blank marker.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::rot {

struct RotCase;

inline constexpr int RotFormatMarker = 2000;

void WriteRotFile(CaseWriter& w, const RotCase& c);

// Every value starts at 0 and takes what the file holds (the blank marker: blank); a
// weight the file does not hold at all becomes 25, one saved as 0 stays 0.
void ReadRotFile(CaseReader& r, RotCase& c);

// A new window's case: every input blank, clockwise.
void ResetRotCase(RotCase& c);

}  // namespace molvane::rot
