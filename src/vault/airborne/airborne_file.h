#pragma once
// The ".flv" case file: the marker 2000 on line 1, then in print zones the landing
// point, the angle, the third point, the three menu rows and the two percentages, each
// in internal units with every digit (a blank written as the blank marker). A file
// written without the marker is recognised as such and read from its first number.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::flv {

struct AirborneCase;

inline constexpr double FlvMarker = 2000;

void WriteFlvFile(CaseWriter& w, const AirborneCase& c);
void ReadFlvFile(CaseReader& r, AirborneCase& c);
void ResetFlvCase(AirborneCase& c);

}  // namespace molvane::flv
