#pragma once
// The crossing-path case file (".caa", "LastFile.caa"): the format marker 2000 on
// line 1; on line 2 for unit 1 and then unit 2 the motion, factor, initial and final
// speed, reaction time, distance to the crossing, length and width, then the
// intercept angle: 17 numbers, each followed by the next, the line ending after the
// angle. Values in internal units. The run's increment and "Run to:" are not kept.
//
// Blank inputs are written as the window decides (see CaseForFile); the reader takes
// the values in order whatever separates them, and a file that ends early leaves the
// values it does not reach as they were.

#include "avoidance/crossing/crossing_model.h"
#include "core/case_file.h"

namespace molvane::caa {

inline constexpr int CaaValueCount = 17;

// A unit's values after its motion code, in file order, which is also the order of
// the unit's inputs in the window.
inline constexpr double CrossingUnit::*CaaUnitFields[] = {
    &CrossingUnit::DragFactor,   &CrossingUnit::InitialSpeed,     &CrossingUnit::FinalSpeed,
    &CrossingUnit::ReactionTime, &CrossingUnit::DistanceToOrigin, &CrossingUnit::UnitLength,
    &CrossingUnit::UnitWidth,
};

void WriteCaaFile(CaseWriter& w, const CrossingCase& c);

struct CaaRead {
    bool started = false;  // the marker was read
    double marker = 0;     // not tested: any marker is taken
    int valuesRead = 0;    // how many of the 17 values the file held
};
// Reads into `c`: each value read is taken at once. A value that is not a finite
// number is taken as blank (the factor as 0, the others as the blank marker); a
// motion code that is not a whole number in range is taken as 0 (no motion chosen).
CaaRead ReadCaaFile(CaseReader& r, CrossingCase& c);

}  // namespace molvane::caa
