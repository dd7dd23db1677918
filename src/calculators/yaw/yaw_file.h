#pragma once
// The ".yaw" case file: line 1 the format marker 2000, line 2 values 1 to 20 of the
// window in print zones, in internal units: radius, chord, middle ordinate (ft), Mu,
// superelevation, track (ft), the twelve menu cells (ft, Mu as a factor) and the
// AutoFill range and interval (%). A blank value is stored as the blank marker. The
// second line has no line end.

#include "calculators/yaw/yaw_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::yaw {

void WriteYawFile(CaseWriter& w, const YawCase& c);

// Reads into `c` at full precision: every value starts blank and one that cannot be
// read stays blank; a range above 100 or blank becomes 5, an interval above 200 or
// blank becomes 1.
void ReadYawFile(CaseReader& r, YawCase& c);

}  // namespace molvane::yaw
