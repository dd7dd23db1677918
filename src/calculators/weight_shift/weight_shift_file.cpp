#include "calculators/weight_shift/weight_shift_file.h"

#include <limits>

#include "core/case_file.h"

namespace molvane::wst {

namespace {

// A weight-shift case begins with its own marker; the reader takes any first value, one
// below 2001 as the older wheel order. A file that ends before the case does would leave
// the inputs it does not reach as they were: it is refused, and so is one whose last
// value is no state of "Roll Over".
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("wst"),
                      {{{WstFormatMarker, WstFormatMarker}, AnyFirstValue}, [](CaseReader& r) {
                           WeightShiftCase c;
                           return ReadWstFile(r, c) || !r.atEnd() || r.endedEarly()
                                      ? QString()
                                      : QStringLiteral("ends with a value for \"Roll Over\" that is neither 0 nor 1");
                       }});

}  // namespace

int InputAtPosition(int p, double marker) {
    if (marker >= WheelOrderMarker) return p;
    // Older files: LR, LF, RF, RR in each of the three wheel groups; RR kept its place.
    for (int first : {DragFactorLF, SkidLF, LevelWeightLF}) {
        if (p == first) return first + LR;
        if (p == first + 1) return first + LF;
        if (p == first + 2) return first + RF;
    }
    return p;
}

void WriteWstFile(CaseWriter& w, const WeightShiftCase& c) {
    w.numberLine(WstFormatMarker);
    for (int i = 1; i <= InputCount; ++i) w.number(InputOf(c, i)).endLine();
    w.numberLine(c.rollOver ? 1 : 0);
}

bool ReadWstFile(CaseReader& r, WeightShiftCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    for (int p = 1; p <= InputCount; ++p) {
        Quantity value;
        if (!r.readBlankable(value)) return false;
        InputOf(c, InputAtPosition(p, marker)) = value;
    }
    double rollOver = 0;
    if (!r.read(rollOver) || (rollOver != 0 && rollOver != 1)) return false;
    c.rollOver = rollOver == 1;
    return true;
}

}  // namespace molvane::wst
