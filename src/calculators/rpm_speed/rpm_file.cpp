#include "calculators/rpm_speed/rpm_file.h"

#include "core/case_file.h"

namespace molvane::rpm {

namespace {

// The case's fields in file order after the marker; nullptr is the slot without an
// input (value 6).
template <class Case, class Q>
std::array<Q*, 23> RpmFields(Case& c) {
    std::array<Q*, 23> f{&c.engineRpm, &c.transmission, &c.differential, &c.tireRadius, &c.targetSpeed, nullptr};
    size_t k = 6;
    for (int r = RpmRow; r <= RadiusRow; ++r) {
        auto& m = c.cells[size_t(r)];
        f[k++] = &m.minimum;
        f[k++] = &m.maximum;
        f[k++] = &m.interval;
    }
    f[k++] = &c.tireWidth;
    f[k++] = &c.aspectRatio;
    f[k++] = &c.rimDiameter;
    f[k++] = &c.rangePercent;
    f[k] = &c.intervalPercent;
    return f;
}

}  // namespace

void WriteRpmFile(CaseWriter& w, const RpmCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : RpmFields<const RpmCase, const Quantity>(c)) {
        if (q)
            w.number(*q);
        else
            w.number(c.spare);
        w.zone();
    }
}

void ReadRpmFile(CaseReader& r, RpmCase& c) {
    double marker = 0;
    r.read(marker);
    const double spare = c.spare;
    c = RpmCase{};
    c.spare = spare;
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    for (Quantity* q : RpmFields<RpmCase, Quantity>(c)) {
        if (q) {
            r.readBlankable(*q);
        } else {
            double v = 0;
            if (r.read(v)) c.spare = v;
        }
    }
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5;
    if (c.intervalPercent.blank() || c.intervalPercent.or0() > 200) c.intervalPercent = 1;
}

}  // namespace molvane::rpm
