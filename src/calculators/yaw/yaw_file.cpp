#include "calculators/yaw/yaw_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::yaw {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("yaw"), {{}, ReadingOnto<YawCase>(ReadYawFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields in file order after the marker.
template <class Case, class Q>
std::vector<Q*> YawFields(Case& c) {
    std::vector<Q*> f{&c.radius, &c.chord, &c.middleOrdinate, &c.mu, &c.superelevation, &c.track};
    AddMenuCells(f, c.cells, RadiusRow, FrictionRow);
    f.insert(f.end(), {&c.rangePercent, &c.intervalPercent});
    return f;
}

}  // namespace

void WriteYawFile(CaseWriter& w, const YawCase& c) { WriteZonedFields(w, YawFields<const YawCase, const Quantity>(c)); }

void ReadYawFile(CaseReader& r, YawCase& c) {
    c = YawCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    ReadZonedFields(r, YawFields<YawCase, Quantity>(c), ZonedReading::PassesUnreadable);
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::yaw
