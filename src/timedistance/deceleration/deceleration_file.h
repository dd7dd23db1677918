#pragma once
// The ".tdd" case file of the deceleration window: the format marker 2000 on a line
// of its own, then 29 numbers on one line in print zones (no line end after the
// last): inputs 1..9, the iteration cells 16..30, the reaction times 31..33, the
// range and interval percent 14 and 15, in internal units. A blank value is written
// as the blank marker and comes back blank. Results are not stored.

#include <array>
#include <vector>

#include "timedistance/deceleration/deceleration_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::tdd {

// The case's fields in file order, after the marker.
std::vector<Quantity*> TddFileFields(DecelerationCase& c);

void WriteTddFile(CaseWriter& w, const DecelerationCase& c);

// The reset before a read: the iteration and reaction cells are blank, so a file
// that cannot be opened or ends early leaves them empty.
void ResetTddCase(DecelerationCase& c);

// Reads the file over `c` (the marker first): every value read sets its field (blank
// for the blank marker); a value missing at the end leaves its field as it was. The
// percentages fall back to 5 and 1 when blank or above 100 and 200.
void ReadTddFile(CaseReader& r, DecelerationCase& c);

}  // namespace molvane::tdd
