#pragma once
// The vehicle-following case file ".vfl", 24 lines in the DUVER3 layout: the header
// "DUVER3 VFL File", the case name, the nine option groups (transition, experiment
// type, driving, response complexity, lighting, road type, topography, stimuli, brake
// lights), inputs 1 to 11 in internal units (the blank marker for a blank one), the
// RSAVT threshold and the RSAVT choice. A file of 23 lines reads with the nominal
// choice 3. The precision and the included studies are not kept.

#include "driver_response/following/following_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::vfl {

inline constexpr char FileKind[] = "VFL";

void WriteVflFile(CaseWriter& w, const VflCase& c);
// Reads as far as the file goes: a missing field keeps what `c` held, an option index
// outside its group keeps the group's choice, a value that is not finite reads blank,
// the eccentricity is held to 0 to 50, and the threshold is always the chosen button's.
void ReadVflFile(CaseReader& r, VflCase& c);

}  // namespace molvane::vfl
