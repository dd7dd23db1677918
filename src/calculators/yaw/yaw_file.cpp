#include "calculators/yaw/yaw_file.h"

#include "core/case_file.h"

namespace molvane::yaw {

namespace {

// The case's fields in file order after the marker.
template <class Case, class Q>
std::array<Q*, 20> YawFields(Case& c) {
    std::array<Q*, 20> f{&c.radius, &c.chord, &c.middleOrdinate, &c.mu, &c.superelevation, &c.track};
    size_t k = 6;
    for (int r = RadiusRow; r <= FrictionRow; ++r) {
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

void WriteYawFile(CaseWriter& w, const YawCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : YawFields<const YawCase, const Quantity>(c)) {
        w.number(*q);
        w.zone();
    }
}

void ReadYawFile(CaseReader& r, YawCase& c) {
    double marker = 0;
    r.read(marker);
    c = YawCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    for (Quantity* q : YawFields<YawCase, Quantity>(c)) r.readBlankable(*q);
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5;
    if (c.intervalPercent.blank() || c.intervalPercent.or0() > 200) c.intervalPercent = 1;
}

}  // namespace molvane::yaw
