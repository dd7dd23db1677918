#pragma once
// The ".h2o" case file: line 1 the format marker 2000, line 2 "True" for normal wear
// or "False" for bald tires, line 3 the fifteen values in print zones in internal
// units: pressure, aspect ratio, footprint width and length, the two diameters, the
// Minimum and Maximum of pressure, aspect ratio, width and length, the range. A blank
// value is stored as the blank marker; line 3 has no line end.

#include "calculators/hydroplane/hydroplane_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::h2o {

void WriteH2oFile(CaseWriter& w, const H2oCase& c);

// Reads into `c` at full precision: a value that cannot be read is blank; any wear
// text but "True" means bald tires; a range above 100 or blank becomes 5.
void ReadH2oFile(CaseReader& r, H2oCase& c);

}  // namespace molvane::h2o
