#pragma once
// The case-file layout most calculators share: line 1 the format marker, line 2 the
// case's fields in order, each followed by the move to the next print zone, a blank
// field written as the blank marker. A window's file lists its fields once and both
// directions follow that list.

#include <initializer_list>
#include <span>

#include "core/case_file.h"

namespace molvane {
class Quantity;
}  // namespace molvane

namespace molvane::energy {

void WriteZonedFields(CaseWriter& w, std::initializer_list<const Quantity*> fields,
                      double marker = DefaultFormatMarker);
// Reads the marker (not compared) and then the fields in order; a value that cannot be
// read ends the reading, the fields from there on keeping what they held. False when
// the reading ended early.
bool ReadZonedFields(CaseReader& r, std::initializer_list<Quantity*> fields);
// The same for a list of fields built at run time. With `everyDigit` each value is
// written with as many digits as it takes to read back as the very same number.
void WriteZonedFields(CaseWriter& w, std::span<const Quantity* const> fields, double marker = DefaultFormatMarker,
                      bool everyDigit = false);
bool ReadZonedFields(CaseReader& r, std::span<Quantity* const> fields);

}  // namespace molvane::energy
