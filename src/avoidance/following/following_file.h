#pragma once
// The following-manoeuvre case file (".caf", "LastFile.caf"):
//   line 1  the format marker 2000 (read, not tested)
//   line 2  the case's fields in input order (the interval, the speeds, ... the
//           maximum deceleration) in internal units, each in its own 14-column print
//           zone, the blank marker -99.9999 for a blank input; the line is not ended.
// Reading takes the values in order; a file that ends early fills the fields it holds
// and leaves the others as they were. A blank interval leaves the current one.

#include "avoidance/following/following_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::caf {

void WriteCafFile(CaseWriter& w, const FollowingCase& c);
// False when the file holds not even the marker.
bool ReadCafFile(CaseReader& r, FollowingCase& c);

}  // namespace molvane::caf
