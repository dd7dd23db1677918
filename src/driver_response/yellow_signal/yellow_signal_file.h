#pragma once
// The yellow-signal case file ".ysr", 8 lines in the DUVER3 layout: the header "DUVER3
// YSR File", the case name, then the six inputs (the blank marker for a blank one):
// speed ft/s, grade in percent, distance to the stop line ft, width ft, adjustment in
// seconds, sight line ft. The precision is not kept.

#include "driver_response/yellow_signal/yellow_signal_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::ysr {

inline constexpr char FileKind[] = "YSR";

void WriteYsrFile(CaseWriter& w, const YsrCase& c);
// Reads as far as the file goes: a missing field keeps what `c` held, a value that is
// not finite reads blank.
void ReadYsrFile(CaseReader& r, YsrCase& c);

}  // namespace molvane::ysr
