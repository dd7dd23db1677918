#pragma once
// The ".POL" case file: line 1 the format marker 2000; lines 2 and 3 "True" or "False"
// for "Fractured" and for the equidistant measurements; lines 4 to 7 "True" or
// "False" for the surfaces Front, Rear, Right and Left; two lines of one blank each;
// then 31 numbers in print zones: the leading value no input shows, and inputs 1 to
// 30, a blank input written as the blank marker.

#include "energy/pole/pole_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::pol {

inline constexpr int PoleFileNumbers = InputCount + 1;

void WritePolFile(CaseWriter& w, const PoleCase& c);
// Reads in order; the first value that cannot be read ends the reading, and what was
// read until then stays. A switch line counts only when it reads exactly "True"; a
// surface line that reads "True" chooses that surface, and with none the surface
// chosen before stays. False when the reading ended early.
bool ReadPolFile(CaseReader& r, PoleCase& c);

}  // namespace molvane::pol
