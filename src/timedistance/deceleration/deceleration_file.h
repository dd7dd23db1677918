#pragma once
// The ".tdd" case file of the deceleration window: the format marker 2000 on a line
// of its own, then 29 numbers on one line in print zones (no line end after the
// last): inputs 1..9, the iteration cells 16..33, the range and interval percent 14
// and 15, in internal units. An input whose label is empty is written as the blank
// marker and comes back empty. Results are not stored.

#include <QtCore/QString>
#include <array>

#include "core/case_file.h"

namespace molvane::tdd {

// The InputValues slots after the marker, in file order.
inline constexpr std::array<int, 29> TddFileSlots = {1,  2,  3,  4,  5,  6,  7,  8,  9,  16, 17, 18, 19, 20, 21,
                                                     22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 14, 15};

// The window's side of the file: values in internal units and the captions of the
// input labels (index = slot; an empty caption is a blank input).
struct TddCase {
    std::array<double, 34> values{};
    std::array<QString, 34> captions;
};

void WriteTddFile(CaseWriter& w, const TddCase& c);

// The reset before a read: the iteration and reaction cells 16..33 are blank, so a
// file that cannot be opened or ends early leaves them empty.
void ResetTddCase(TddCase& c);

// Reads the file over `c`: every value read sets its slot and the slot's caption
// (empty for the blank marker, else the plain number); a value missing at the end
// leaves its slot as it was, its caption following the value. The percentages fall
// back to 5 and 1 when blank or above 100 and 200.
void ReadTddFile(CaseReader& r, TddCase& c);

}  // namespace molvane::tdd
