#include "calculators/rpm_speed/rpm_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::rpm {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("rpm"), {{}, ReadingOnto<RpmCase>(ReadRpmFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields in file order after the marker; `spare` stands in the slot without
// an input (value 6).
template <class Case, class Q>
std::vector<Q*> RpmFields(Case& c, Q* spare) {
    std::vector<Q*> f{&c.engineRpm, &c.transmission, &c.differential, &c.tireRadius, &c.targetSpeed, spare};
    AddMenuCells(f, c.cells, RpmRow, RadiusRow);
    f.insert(f.end(), {&c.tireWidth, &c.aspectRatio, &c.rimDiameter, &c.rangePercent, &c.intervalPercent});
    return f;
}

}  // namespace

void WriteRpmFile(CaseWriter& w, const RpmCase& c) {
    const Quantity spare = c.spare;
    WriteZonedFields(w, RpmFields<const RpmCase, const Quantity>(c, &spare));
}

void ReadRpmFile(CaseReader& r, RpmCase& c) {
    Quantity spare = c.spare;
    c = RpmCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    ReadZonedFields(r, RpmFields<RpmCase, Quantity>(c, &spare), ZonedReading::PassesUnreadable);
    // The slot keeps any number, the blank marker's too.
    c.spare = spare.valueOr(BlankMarker);
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::rpm
