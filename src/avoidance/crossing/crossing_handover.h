#pragma once
// The crossing-path window's hand-overs, both in internal units through HandOver:
//  - "> Z-STRIDE": the two units as vehicles 1 and 2 of an animation case
//    ("CAA2ZSTRIDExfer.zsd"), vehicle 2's approach stored as 360 minus the intercept
//    angle, the total time the run's time;
//  - "> TDMV": the two units to the two-unit window ("CAA2TDMxfer.tdm", marker
//    2018), each unit's motion mapped onto that window's options.
// Each takes the case the run worked on (RunCaseOf), so a blank input goes over as the
// 0 the run read. A receiver already open takes the file through its `receive` entry.

#include "animation/stride/stride_model.h"
#include "avoidance/crossing/crossing_model.h"
#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::caa {

// Registry tags of the receivers.
inline constexpr const char* StrideTag = "ZSTRIDE";
inline constexpr const char* TwoUnitTag = "TDM";

zs::StrideCase CrossingAnimationCase(const CrossingCase& c, double RunTime);
tdmv::CrossingHandOver CrossingTwoUnitCase(const CrossingCase& c, double RunTime);

// Writes the file and opens (or reaches) the receiver's default window; false when
// the file could not be written (the user is told).
bool HandOverToStride(const CrossingCase& c, double RunTime);
bool HandOverToTwoUnit(const CrossingCase& c, double RunTime);

}  // namespace molvane::caa
