#pragma once
// The crossing-path case file (".caa", "LastFile.caa"): the format marker 2000 on
// line 1; on line 2 for unit 1 and then unit 2 the motion and the unit's fields in
// input order (factor, initial and final speed, reaction time, distance to the
// crossing, length and width), then the intercept angle: 17 numbers, each followed by
// the next, the line ending after the angle. Values in internal units; a blank factor
// is written as 0, any other blank value as the blank marker, a blank angle as 0. The
// run's increment and "Run to:" are not kept.
//
// The reader takes the values in order whatever separates them, and a file that ends
// early leaves the fields it does not reach as they were.

#include "avoidance/crossing/crossing_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::caa {

inline constexpr int CaaValueCount = 17;

void WriteCaaFile(CaseWriter& w, const CrossingPathCase& c);

struct CaaRead {
    bool started = false;  // the marker was read
    double marker = 0;     // not tested: any marker is taken
    int valuesRead = 0;    // how many of the 17 values the file held
};
// Reads into `c`: each value read is taken at once. A factor of 0, the blank marker
// and a value that is not a finite number read blank (an angle that is not a finite
// number reads 0); a motion code that is not a whole number in range is taken as 0
// (no motion chosen).
CaaRead ReadCaaFile(CaseReader& r, CrossingPathCase& c);

}  // namespace molvane::caa
