#pragma once
// The factor calculator's case file ".adf": the format marker 2000 on the first line,
// then the values of the 15 inputs on one line in print zones, each in internal units
// (speeds ft/s, lengths ft, times s, sled weights as typed, the range in percent), the
// blank marker for an input left blank.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/settings.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::adf {

inline constexpr const char* AdfCaseExt = "adf";

struct AdfCase {
    // Inputs 1 to 15 (index 0 unused); empty: a blank input.
    std::array<std::optional<double>, 16> values;
    // The range was above 100 or blank in the file and fell back to 5.
    bool rangeDefaulted = false;
};

void WriteAdfCase(CaseWriter& w, const AdfCase& c);

// Reads the marker and 15 values in file order whatever lines they stand on; a value
// that is missing or cannot be read, and the blank marker, give a blank input. A range
// above 100, or a blank one, becomes 5.
AdfCase ReadAdfCase(CaseReader& r, std::int16_t* marker = nullptr);

// The range a loaded case falls back to.
inline constexpr double AdfDefaultRange = 5;

// The text a loaded value shows until the refresh re-displays it: speeds and lengths
// in display units, cut; times, sled weights and the range as read; each with the
// sign blank.
QString LoadedInputText(int index, double value, const Settings& s);

}  // namespace molvane::adf
