#pragma once
// The ".rpm" case file: line 1 the format marker 2000, line 2 values 1 to 23 of the
// window in print zones, in internal units: engine speed, transmission and
// differential ratios, tire radius (in), target speed (ft/s), a slot without an
// input, the twelve menu cells, tire width (mm), aspect ratio (%), rim diameter (in),
// the AutoFill range and interval (%). A blank value is stored as the blank marker.
// The second line has no line end.

#include "calculators/rpm_speed/rpm_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::rpm {

void WriteRpmFile(CaseWriter& w, const RpmCase& c);

// Reads into `c` at full precision: every value starts blank and one that cannot be
// read stays blank; a range above 100 or blank becomes 5, an interval above 200 or
// blank becomes 1.
void ReadRpmFile(CaseReader& r, RpmCase& c);

}  // namespace molvane::rpm
