#include "calculators/hydroplane/hydroplane_file.h"

#include "core/case_file.h"

namespace molvane::h2o {

namespace {

template <class Case, class Q>
std::array<Q*, 15> H2oFields(Case& c) {
    std::array<Q*, 15> f{&c.pressure, &c.aspectRatio, &c.width, &c.length, &c.diameterH, &c.diameterV};
    size_t k = 6;
    for (int r = PressureRow; r <= LengthRow; ++r) {
        f[k++] = &c.cells[size_t(r)].minimum;
        f[k++] = &c.cells[size_t(r)].maximum;
    }
    f[k] = &c.rangePercent;
    return f;
}

}  // namespace

void WriteH2oFile(CaseWriter& w, const H2oCase& c) {
    w.numberLine(DefaultFormatMarker);
    w.boolean(c.normalWear).endLine();
    for (const Quantity* q : H2oFields<const H2oCase, const Quantity>(c)) {
        w.number(*q);
        w.zone();
    }
}

void ReadH2oFile(CaseReader& r, H2oCase& c) {
    double marker = 0;
    r.read(marker);
    c = H2oCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    QString wear;
    r.readLine(wear);
    c.normalWear = wear.trimmed() == QLatin1String("True");
    for (Quantity* q : H2oFields<H2oCase, Quantity>(c)) r.readBlankable(*q);
    if (c.rangePercent.blank() || c.rangePercent.or0() > 100) c.rangePercent = 5;
}

}  // namespace molvane::h2o
