#pragma once
// The path-intrusion case files: ".pia" (front, 28 lines) and ".pin" (side, 27 lines),
// in the DUVER3 layout: the header line, the description, the option groups, the
// inputs (the blank marker for a blank one), "Turning", the illumination threshold and
// the headlamp height, one item a line, values in internal units. The range and study
// group choices, the threshold buttons and the precision are not kept.

#include "driver_response/path_intrusion/path_intrusion_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::pia {

// "PIA" / "PIN": the kind named in the header line.
QString FileKind(Variant v);

void WritePathIntrusionFile(CaseWriter& w, const PathIntrusionCase& c, Variant v);
// Reads as far as the file goes: a missing field keeps what `c` held, an option index
// outside its group keeps the group's choice, a value that is not finite reads blank,
// and the eccentricity is held to 0 to 50.
void ReadPathIntrusionFile(CaseReader& r, PathIntrusionCase& c, Variant v);
// True when the first line of `bytes` is a DUVER3 header the variant's window takes.
bool IsPathIntrusionFile(const QString& firstLine, Variant v);

}  // namespace molvane::pia
