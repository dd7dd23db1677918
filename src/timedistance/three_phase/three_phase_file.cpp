#include "timedistance/three_phase/three_phase_file.h"

namespace molvane::atd {

void WriteAtdFile(CaseWriter& w, const ThreePhaseValues& v) {
    w.numberLine(AtdFormatMarker);
    for (int n = 1; n < ValueCount; ++n) w.numberLine(v[size_t(n)]);
}

bool ReadAtdFile(CaseReader& r, ThreePhaseValues& v) {
    double marker = 0;
    if (!r.read(marker)) return false;
    auto take = [&](int n) {
        double x = BlankMarker;
        r.read(x);
        v[size_t(n)] = x;
    };
    for (int n = 1; n <= MainInputs; ++n) take(n);
    if (!r.atEnd())
        for (int n = FirstCell; n <= IntervalPercent; ++n) take(n);
    double& range = v[RangePercent];
    double& interval = v[IntervalPercent];
    if (!(range <= 100) || IsBlankMarker(range)) range = 5;
    if (!(interval <= 200) || IsBlankMarker(interval)) interval = 1;
    return true;
}

}  // namespace molvane::atd
