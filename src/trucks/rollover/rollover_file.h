#pragma once
// The ".rol" case file: the format number 2000 on the first line, then the eight
// inputs (lengths in feet, the superelevation as typed) on one line in print zones,
// without a final line end. A blank input is the blank marker.

#include "trucks/rollover/rollover_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::rol {

void WriteRolFile(CaseWriter& w, const RolloverCase& c);
// Reads as far as the file goes: the format number (whatever its value), then the
// inputs in order; an input the file does not reach keeps what it held. A number no
// unit can show reads as blank. False when the file ended early or held something
// that is no number.
bool ReadRolFile(CaseReader& r, RolloverCase& c);

}  // namespace molvane::rol
