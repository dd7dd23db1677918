#pragma once
// The factor calculator's case file ".adf": the format marker 2000 on the first line,
// then the values of the 15 inputs on one line in print zones, each in internal units
// (speeds ft/s, lengths ft, times s, sled weights as typed, the range in percent), the
// blank marker for an input left blank.

#include <array>
#include <cstdint>

#include "timedistance/adf/adf_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::adf {

inline constexpr const char* AdfCaseExt = "adf";

// The range a loaded case falls back to.
inline constexpr double AdfDefaultRange = 5;

void WriteAdfCase(CaseWriter& w, const FactorCase& c);

// Reads the marker and the 15 values into `c` in file order, whatever lines they stand
// on; every field is blank first, so a value that is missing or cannot be read, and
// the blank marker, give a blank field. A range above 100, or a blank one, becomes 5.
void ReadAdfCase(CaseReader& r, FactorCase& c, std::int16_t* marker = nullptr);

// What a file that cannot be read leaves: every field blank, the range 5.
void ResetAdfCase(FactorCase& c);

}  // namespace molvane::adf
