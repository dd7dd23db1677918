#pragma once
// The ".trk" case file of the air-brake window, line by line in the case-file text
// form: the marker 2012, the axle and wheel counts, the main inputs, the wheel rows
// (values, chamber type), the run state, the finite-difference menu, the per-wheel
// and per-axle boxes, the options, the distance-domain matrix and the maximum
// pressures. Files of the older layout 2000 (no right-friction limits, no per-axle
// modulator boxes, no right friction in the matrix rows) are read as well.
//
// The writer puts a filler number into a few places the layout reserves; where it
// comes from is the caller's choice (tests fix it), and the reader skips it.

#include <functional>

#include "trucks/air_brakes/air_brakes_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::abk {

inline constexpr double TrkMarker = 2012, TrkOldMarker = 2000;

// A number in [0, 1) for each filler the writer puts down.
using FillerSource = std::function<double()>;
// The program's filler: the next value of a pseudo-random generator.
FillerSource RandomFiller();

void WriteTrkFile(CaseWriter& w, const AirBrakeCase& c, const FillerSource& filler);

// The reset a load starts from: no matrix, no sensor links, no surface frictions.
void ResetTrkCase(AirBrakeCase& c);
// Reads into `c` (after ResetTrkCase): a value that cannot be read keeps what `c`
// held, a count or size out of the model's range is cut to it, and the reading goes
// on with the next item.
void ReadTrkFile(CaseReader& r, AirBrakeCase& c);

}  // namespace molvane::abk
