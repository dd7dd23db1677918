#pragma once
// The vector momentum window's case layout as the other momentum windows hand a
// solution over to it (format 2011, inputs 0 to 8): the one writer of that layout.

#include <array>

#include "core/settings.h"

namespace molvane {
class CaseWriter;
}

namespace molvane::momentum {

struct VectorFileValues {
    double pdof1 = 0;                 // force direction of unit 1, degrees
    double deltaV1 = 0;               // delta-V of unit 1, ft/s
    std::array<double, 3> angles{};   // "Angle2", "Angle3", "A4", degrees
    double weight1 = 0, weight2 = 0;  // lb
};

// Ten lines: 2011; cos(pdof1) x deltaV1 ("DV Lat"); the blank marker ("DV Lng");
// pdof1; the three angles; the blank marker (slip angle); the two weights. The
// angles and "DV Lat" are cut to the precision in force; the blank markers are
// written exactly, whatever the precision, so the receiver reads them as blanks.
void WriteVectorFile(CaseWriter& w, const VectorFileValues& v, const Settings& s);

}  // namespace molvane::momentum
