#pragma once
// The triangle file (".tri"): the format marker 2011 on line 1, then the six inputs in
// the order Angle A, Angle B, Angle C, Side a, Side b, Side c on line 2, each in its
// 14-column print zone, a blank input as -99.9999; the file ends after the blanks of
// the sixth value. The reader takes seven numbers in order, whatever separates them.

#include <array>
#include <optional>

#include "statistics/triangle/triangle_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::tri {

inline constexpr double TriangleFileMarker = 2011;

// The layout is the case's PartFields in order; a blank part is written blank.
void WriteTriangleFile(CaseWriter& w, const TriangleCase& c);

struct TriangleFileRead {
    double marker = 0;
    TriangleCase parts;  // a value that is missing, blank or not finite stays blank
    int numbersRead = 0;
};
TriangleFileRead ReadTriangleFile(CaseReader& r);

}  // namespace molvane::tri
