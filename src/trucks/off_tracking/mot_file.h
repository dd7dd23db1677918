#pragma once
// The ".mot" case file: the format marker, the fourteen inputs (1 to 13, then 0) in
// internal units, each in a print zone, and the steer radius choice when there is one.

#include "trucks/off_tracking/mot_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::mot {

void WriteMotFile(CaseWriter& w, const MotCase& c);
// Reads as far as the file goes; inputs it does not hold stay blank and the choice 0.
void ReadMotFile(CaseReader& r, MotCase& c);
void ResetMotCase(MotCase& c);

}  // namespace molvane::mot
