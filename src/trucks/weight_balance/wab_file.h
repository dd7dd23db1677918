#pragma once
// The ".wab" case file: the format number 2000 on the first line, then the thirteen
// inputs on one line in print zones, in the file's own order, without a final line
// end. A blank input is the blank marker.

#include "trucks/weight_balance/wab_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::wab {

// The inputs in the order the file holds them.
inline constexpr int FileOrder[InputCount] = {1, 2, 3, 4, 10, 11, 8, 9, 5, 6, 12, 7, 13};

void WriteWabFile(CaseWriter& w, const WabCase& c);
// Reads as far as the file goes; false when it ended early or held something that is
// no number (the inputs read so far are kept).
bool ReadWabFile(CaseReader& r, WabCase& c);
void ResetWabCase(WabCase& c);

}  // namespace molvane::wab
