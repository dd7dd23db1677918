#pragma once
// The ".mla" case file: line 1 the format marker 2000, line 2 speed (ft/s), turn radius
// (ft), friction factor and lean angle (degrees) in print zones; a blank input is the
// blank marker. The second line has no line end.

#include "calculators/lean_angle/mla_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::mla {

void WriteMlaFile(CaseWriter& w, const MlaCase& c);

// Reads into `c` at full precision: every value starts blank and one that cannot be
// read stays blank.
void ReadMlaFile(CaseReader& r, MlaCase& c);

}  // namespace molvane::mla
