#include "calculators/hydroplane/hydroplane_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::h2o {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("h2o"), {{}, ReadingOnto<H2oCase>(ReadH2oFile, ShorterFiles::Taken)});

}  // namespace

namespace {

template <class Case, class Q>
std::vector<Q*> H2oFields(Case& c) {
    std::vector<Q*> f{&c.pressure, &c.aspectRatio, &c.width, &c.length, &c.diameterH, &c.diameterV};
    AddMenuCells(f, c.cells, PressureRow, LengthRow, false);
    f.push_back(&c.rangePercent);
    return f;
}

}  // namespace

void WriteH2oFile(CaseWriter& w, const H2oCase& c) {
    w.numberLine(DefaultFormatMarker);
    w.boolean(c.normalWear).endLine();
    WriteZonedFieldsOnly(w, H2oFields<const H2oCase, const Quantity>(c));
}

void ReadH2oFile(CaseReader& r, H2oCase& c) {
    double marker = 0;
    r.read(marker);
    c = H2oCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    QString wear;
    r.readLine(wear);
    c.normalWear = wear.trimmed() == QLatin1String("True");
    ReadZonedFieldsOnly(r, H2oFields<H2oCase, Quantity>(c), ZonedReading::PassesUnreadable);
    SettleAutoFillPercents(c.rangePercent, nullptr);
}

}  // namespace molvane::h2o
