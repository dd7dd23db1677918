#include "timedistance/acceleration/acceleration_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::tda {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("tda"), {{}, ReadingOnto<AccelerationCase>(ReadTdaFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields in file order, after the marker: the inputs with the three spare
// slots (nullptr) between the factor and the distance, the cells row by row, the
// percentages.
template <class Case, class Q>
std::vector<Q*> TdaFields(Case& c) {
    std::vector<Q*> f{&c.factor, nullptr, nullptr, nullptr, &c.distance, &c.time, &c.speedInitial, &c.speedFinal};
    AddMenuCells(f, c.cells, FactorRow, SpeedFinalRow);
    f.insert(f.end(), {&c.rangePercent, &c.intervalPercent});
    return f;
}

}  // namespace

void WriteTdaFile(CaseWriter& w, const AccelerationCase& c) {
    WriteZonedFields(w, TdaFields<const AccelerationCase, const Quantity>(c));
}

void ResetTdaCase(AccelerationCase& c) {
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

void ReadTdaFile(CaseReader& r, AccelerationCase& c) {
    ResetTdaCase(c);
    c.rangePercent = c.intervalPercent = Quantity();
    ReadZonedFields(r, TdaFields<AccelerationCase, Quantity>(c), ZonedReading::PassesUnreadable);
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::tda
