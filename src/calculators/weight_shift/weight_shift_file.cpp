#include "calculators/weight_shift/weight_shift_file.h"

#include <limits>

#include "core/case_file.h"

namespace molvane::wst {

namespace {

// A weight-shift case begins with its own marker; older ones with a lower one.
[[maybe_unused]] const bool MarkersDeclared =
    DeclareCaseMarkers(QStringLiteral("wst"),
                       {{-std::numeric_limits<double>::max(), WstFormatMarker}, {WstFormatMarker, WstFormatMarker}});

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

void ReadWstFile(CaseReader& r, WeightShiftCase& c) {
    double marker = 0;
    if (!r.read(marker)) return;
    for (int p = 1; p <= InputCount; ++p) {
        Quantity value;
        if (!r.readBlankable(value)) return;
        InputOf(c, InputAtPosition(p, marker)) = value;
    }
    double rollOver = 0;
    if (r.read(rollOver) && (rollOver == 0 || rollOver == 1)) c.rollOver = rollOver == 1;
}

}  // namespace molvane::wst
