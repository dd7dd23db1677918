#pragma once
// The lane-change case file ".vcl", 20 lines in the DUVER3 layout: the header "DUVER3
// VCL File", the case name, the ten option groups (transition, anticipation,
// experiment type, driving, lighting, road type, topography, stimuli, lanes crossed,
// equation), then inputs 1 to 8 in internal units (the blank marker for a blank one).
// The precision is not kept.

#include "driver_response/lane_change/lane_change_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::vcl {

inline constexpr char FileKind[] = "VCL";

void WriteVclFile(CaseWriter& w, const VclCase& c);
// Reads as far as the file goes: a missing field keeps what `c` held, an option index
// outside its group keeps the group's choice, a value that is not finite reads blank,
// and the eccentricity is held to 0 to 50.
void ReadVclFile(CaseReader& r, VclCase& c);

}  // namespace molvane::vcl
