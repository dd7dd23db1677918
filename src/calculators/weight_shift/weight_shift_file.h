#pragma once
// The ".wst" case file: the format marker 2011, the 29 inputs in internal units one a
// line (a blank input as the blank marker), and "Roll Over" (1 checked, 0 not).
// Files with a marker below 2001 hold the drag factors, the skid distances and the level
// weights in the wheel order LR, LF, RF, RR; they read into the right wheels and are
// saved in the order of today.

#include "calculators/weight_shift/weight_shift_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::wst {

inline constexpr double WstFormatMarker = 2011;
// The first marker whose wheel groups stand in the order LF, RF, LR, RR.
inline constexpr double WheelOrderMarker = 2001;

// The input that value p (1 to 29) of a file with `marker` belongs to.
int InputAtPosition(int p, double marker);

void WriteWstFile(CaseWriter& w, const WeightShiftCase& c);
// Reads as far as the file goes: a value that is missing or no number ends the read,
// and the inputs it did not reach keep their values; "Roll Over" changes only when the
// last value is 0 or 1. False when the file ends there or holds no such state.
bool ReadWstFile(CaseReader& r, WeightShiftCase& c);

}  // namespace molvane::wst
