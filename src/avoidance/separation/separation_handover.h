#pragma once
// The separation window's hand-overs: the case as a two-vehicle animation
// ("MSD2ZSTRIDExfer.zsd", in the animation's ".zsd" layout) and as a two-unit case
// ("MDSxfer.tdm", marker 1996, in the two-unit ".tdm" layout), both in internal units.
// The inputs go over as they are (a blank factor as 0, another blank input as the
// blank marker); a separation, stopping distance or stopping time that could not be
// formed goes over as 0.

#include "animation/stride/stride_model.h"
#include "avoidance/separation/separation_model.h"
#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::msd {

// Vehicle 2 (front) starts Dss2 and vehicle 1 (rear) Dss2 + MSD from the reference
// point, both 7 ft wide and 20 ft long, decelerating; the total time is the later of
// the two stops (vehicle 1's after its reaction time).
zs::StrideCase SeparationAnimationCase(const SeparationCase& in, const SeparationResult& r);

// The front vehicle as unit 1, the rear one as unit 2; "Activate" on with MSD as the
// separation and vehicle 1's reaction time; the total is the later stopping time.
tdmv::TdmFile SeparationTwoUnitFile(const SeparationCase& in, const SeparationResult& r);

// Writes the file and opens the receiver's default window (an open one takes the file
// through its `receive`). False, and the user told why, when the file could not be
// written; the receiver is then not opened.
bool HandOverSeparationToAnimation(const SeparationCase& in, const SeparationResult& r);
bool HandOverSeparationToTwoUnit(const SeparationCase& in, const SeparationResult& r);

}  // namespace molvane::msd
