#pragma once
// The ".tda" case file of the acceleration window: line 1 the format marker 2000,
// line 2 the 25 values the user gives, in internal units, in print zones:
// factor, the three spare slots, distance, time, initial and final speed, the fifteen
// menu cells and the AutoFill range and interval percentages. A blank value is
// stored as the blank marker. Results are never stored.

#include "timedistance/acceleration/acceleration_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::tda {

void WriteTdaFile(CaseWriter& w, const AccelerationCase& c);

// Reads into `c` as the window's loader does: the cells start blank, a value that
// cannot be read keeps what `c` held (inputs) or stays blank (cells); a range above
// 100 or blank becomes 5, an interval above 200 or blank becomes 1. The spare slots
// are read past.
void ReadTdaFile(CaseReader& r, AccelerationCase& c);

// The blank cells a load starts from.
void ResetTdaCase(AccelerationCase& c);

}  // namespace molvane::tda
