#include "timedistance/deceleration/deceleration_file.h"

#include "core/case_file.h"

namespace molvane::tdd {

std::array<Quantity*, 29> TddFileFields(DecelerationCase& c) {
    std::array<Quantity*, 29> f{&c.mu,   &c.testGrade,    &c.sceneGrade, &c.braking, &c.distance,
                                &c.time, &c.speedInitial, &c.speedFinal, &c.lateral};
    size_t k = 9;
    for (int r = MuRow; r <= SpeedFinalRow; ++r) {
        MenuCells& m = c.cells[size_t(r)];
        f[k++] = &m.minimum;
        f[k++] = &m.maximum;
        f[k++] = &m.interval;
    }
    f[k++] = &c.prtMinimum;
    f[k++] = &c.prtMaximum;
    f[k++] = &c.prtNominal;
    f[k++] = &c.rangePercent;
    f[k] = &c.intervalPercent;
    return f;
}

void WriteTddFile(CaseWriter& w, const DecelerationCase& c) {
    w.numberLine(DefaultFormatMarker);
    DecelerationCase copy = c;
    for (const Quantity* q : TddFileFields(copy)) w.number(*q).zone();
}

void ResetTddCase(DecelerationCase& c) {
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.prtMinimum = c.prtMaximum = c.prtNominal = Quantity();
}

void ReadTddFile(CaseReader& r, DecelerationCase& c) {
    double marker = 0;
    r.read(marker);  // not tested: any first number is taken as the marker
    c.rangePercent = c.intervalPercent = Quantity();
    for (Quantity* q : TddFileFields(c)) r.readBlankable(*q);
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5;
    if (c.intervalPercent.blank() || c.intervalPercent.or0() > 200) c.intervalPercent = 1;
}

}  // namespace molvane::tdd
