#include "timedistance/acceleration/acceleration_file.h"

#include "core/case_file.h"

namespace molvane::tda {

namespace {

// The case's fields in file order, after the marker: the inputs with the three spare
// slots (nullptr) between the factor and the distance, the cells row by row, the
// percentages.
template <class Case, class Q>
std::array<Q*, 25> TdaFields(Case& c) {
    std::array<Q*, 25> f{&c.factor, nullptr, nullptr, nullptr, &c.distance, &c.time, &c.speedInitial, &c.speedFinal};
    size_t k = 8;
    for (int r = FactorRow; r <= SpeedFinalRow; ++r) {
        auto& m = c.cells[size_t(r)];
        f[k++] = &m.minimum;
        f[k++] = &m.maximum;
        f[k++] = &m.interval;
    }
    f[k++] = &c.rangePercent;
    f[k] = &c.intervalPercent;
    return f;
}

}  // namespace

void WriteTdaFile(CaseWriter& w, const AccelerationCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : TdaFields<const AccelerationCase, const Quantity>(c)) {
        if (q)
            w.number(*q);
        else
            w.number(0);  // a spare slot
        w.zone();
    }
}

void ResetTdaCase(AccelerationCase& c) {
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

void ReadTdaFile(CaseReader& r, AccelerationCase& c) {
    double marker = 0;
    r.read(marker);
    ResetTdaCase(c);
    c.rangePercent = c.intervalPercent = Quantity();
    for (Quantity* q : TdaFields<AccelerationCase, Quantity>(c)) {
        if (q) {
            r.readBlankable(*q);
        } else {
            double spare = 0;
            r.read(spare);
        }
    }
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5;
    if (c.intervalPercent.blank() || c.intervalPercent.or0() > 200) c.intervalPercent = 1;
}

}  // namespace molvane::tda
