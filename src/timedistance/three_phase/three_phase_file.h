#pragma once
// The ".ATD" case file of the three-phase window: the format marker 2003 and the
// thirty values of the case, one a line, in internal units (ft/s, g, s, ft, percent):
// the seven main inputs, the Minimum, Maximum and Interval of each menu row, the
// Range and Interval percentages. The blank marker -99.9999 stands for an empty
// input. Results are never stored.

#include "timedistance/three_phase/three_phase_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::atd {

inline constexpr int AtdFormatMarker = 2003;

void WriteAtdFile(CaseWriter& w, const ThreePhaseCase& c);

// Reads into `c` as the window's loader does: a main input that cannot be read is
// blank; when the file ends after the seven main inputs the table cells and
// percentages keep what `c` held, else each cell that cannot be read is blank. A
// Range (+/-) above 100 or blank becomes 5, an Interval above 200 or blank becomes 1.
// False when the file holds no marker (nothing read).
bool ReadAtdFile(CaseReader& r, ThreePhaseCase& c);

}  // namespace molvane::atd
