#include "timedistance/acceleration/acceleration_file.h"

namespace molvane::tda {

const std::array<int, 25>& TdaLayout() {
    static const std::array<int, 25> order{1,  2,  3,  4,  5,  6,  7,  8,  16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 9,  10};
    return order;
}

void WriteTdaFile(CaseWriter& w, const TdaCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (int n : TdaLayout()) {
        const bool hasLabel = !(n >= 2 && n <= 4);
        if (hasLabel && c.blank[size_t(n)])
            w.blank();
        else
            w.number(c.values[size_t(n)]);
        w.zone();
    }
}

void ReadTdaFile(CaseReader& r, TdaCase& c) {
    auto take = [&](int n) {
        double v = c.values[size_t(n)];
        if (r.read(v)) c.values[size_t(n)] = v;
        c.blank[size_t(n)] = IsBlankMarker(c.values[size_t(n)]);
    };
    for (int n = tda::FirstCell; n <= tda::LastCell; ++n) c.values[size_t(n)] = tda::BlankMarker;
    for (int n = 0; n <= 8; ++n) take(n);
    for (int n = tda::FirstCell; n <= tda::LastCell; ++n) take(n);
    for (int n : {tda::RangePercent, tda::IntervalPercent}) {
        c.values[size_t(n)] = tda::BlankMarker;
        take(n);
    }
    if (c.values[tda::RangePercent] > 100 || c.blank[tda::RangePercent]) {
        c.values[tda::RangePercent] = 5;
        c.blank[tda::RangePercent] = false;
    }
    if (c.values[tda::IntervalPercent] > 200 || c.blank[tda::IntervalPercent]) {
        c.values[tda::IntervalPercent] = 1;
        c.blank[tda::IntervalPercent] = false;
    }
}

}  // namespace molvane::tda
