#include "vault/airborne/airborne_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/zoned_fields.h"
#include "vault/airborne/airborne_model.h"

namespace molvane::flv {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("flv"), {{}, ReadingOnto<AirborneCase>(ReadFlvFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The sixteen numbers after the marker, in order.
template <class Case, class Q>
std::vector<Q*> Places(Case& c) {
    std::vector<Q*> p{&c.landingX, &c.landingY, &c.angle, &c.thirdX, &c.thirdY};
    AddMenuCells(p, c.cells, DistanceRow, AngleRow);
    p.insert(p.end(), {&c.rangePercent, &c.intervalPercent});
    return p;
}

}  // namespace

void WriteFlvFile(CaseWriter& w, const AirborneCase& c) {
    WriteZonedFields(w, Places<const AirborneCase, const Quantity>(c), FlvMarker, true);
}

void ResetFlvCase(AirborneCase& c) {
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

void ReadFlvFile(CaseReader& r, AirborneCase& c) {
    ResetFlvCase(c);
    const std::vector<Quantity*> places = Places<AirborneCase, Quantity>(c);
    size_t next = 0;
    // The marker, or (in a file written without it) the landing X already.
    Quantity first;
    if (r.readBlankable(first) && !(first.given() && first.or0() == FlvMarker)) *places[next++] = first;
    for (; next < places.size(); ++next)
        if (!r.readBlankable(*places[next])) break;
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::flv
