#include "timedistance/deceleration/deceleration_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::tdd {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
QString ReadAsItsCase(CaseReader& r) {
    r.mayEndHere();
    DecelerationCase c{};
    ReadTddFile(r, c);
    // A text where a number stands keeps the field's value: the file is read as a
    // shorter form, to which a whole case of another layout comes first.
    if (r.metUnreadable() && r.atEnd()) {
        double none = 0;
        r.read(none);
    }
    return QString();
}

[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(QStringLiteral("tdd"), {{}, ReadAsItsCase});

}  // namespace

std::vector<Quantity*> TddFileFields(DecelerationCase& c) {
    std::vector<Quantity*> f{&c.mu,   &c.testGrade,    &c.sceneGrade, &c.braking, &c.distance,
                             &c.time, &c.speedInitial, &c.speedFinal, &c.lateral};
    AddMenuCells(f, c.cells, MuRow, SpeedFinalRow);
    f.insert(f.end(), {&c.prtMinimum, &c.prtMaximum, &c.prtNominal, &c.rangePercent, &c.intervalPercent});
    return f;
}

void WriteTddFile(CaseWriter& w, const DecelerationCase& c) {
    DecelerationCase copy = c;
    const std::vector<Quantity*> fields = TddFileFields(copy);
    WriteZonedFields(w, std::vector<const Quantity*>(fields.begin(), fields.end()));
}

void ResetTddCase(DecelerationCase& c) {
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.prtMinimum = c.prtMaximum = c.prtNominal = Quantity();
}

void ReadTddFile(CaseReader& r, DecelerationCase& c) {
    // Any first number is taken as the marker.
    c.rangePercent = c.intervalPercent = Quantity();
    ReadZonedFields(r, TddFileFields(c), ZonedReading::PassesUnreadable);
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
}

}  // namespace molvane::tdd
