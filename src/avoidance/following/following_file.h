#pragma once
// The following-manoeuvre case file (".caf", "LastFile.caf"):
//   line 1  the format marker 2000 (read, not tested)
//   line 2  inputs 0 to 11 in internal units, each in its own 14-column print zone,
//           the blank marker -99.9999 for a blank input; the line is not ended.
// Reading takes the values in order; a file that ends early fills the inputs it
// holds and leaves the others as they were.

#include <array>
#include <optional>

#include "avoidance/following/following_model.h"
#include "core/case_file.h"

namespace molvane::caf {

// Inputs 0 to 11; empty = blank.
using CaseInputs = std::array<std::optional<double>, LastInput + 1>;

void WriteCafFile(CaseWriter& w, const CaseInputs& inputs);

// What a read found: for each input, nothing (the file ended before it), or the
// value, or blank (the marker on disk).
struct CafRead {
    bool started = false;  // the marker was read
    std::array<bool, LastInput + 1> present{};
    CaseInputs values{};
};
CafRead ReadCafFile(CaseReader& r);

}  // namespace molvane::caf
