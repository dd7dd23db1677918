#pragma once
// The case-file layout the braking and pass windows share: the format marker on a
// line of its own, then the inputs in internal units, each followed by a move to the
// next 14-column print zone, the blank marker for a blank input. The reader takes the
// values in order whatever separates them; a file that ends early leaves the inputs
// it does not reach as they were.

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/case_file.h"
#include "core/quantity.h"

namespace molvane {

// One input's value on disk: empty = blank.
using ManeuverInputs = std::vector<std::optional<double>>;

void WriteManeuverValues(CaseWriter& w, const ManeuverInputs& inputs);

struct ManeuverRead {
    bool started = false;  // the marker was read
    double marker = 0;
    std::vector<bool> present;  // the file reached this input
    ManeuverInputs values;      // empty = blank on disk (or not a finite number)
};
// Reads the marker and up to `count` values.
ManeuverRead ReadManeuverValues(CaseReader& r, int count);

// The layout as a list of a typed case's fields in file order: the marker, then each
// field (a blank one as the blank marker). The reader fills the fields it reaches (a
// blank or not finite value on disk: blank) and leaves the rest as they were; it
// returns how many fields the file reached, or -1 when it holds not even the marker.
void WriteManeuverFields(CaseWriter& w, std::initializer_list<const Quantity*> fields);
int ReadManeuverFields(CaseReader& r, std::initializer_list<Quantity*> fields);

}  // namespace molvane
