#include "timedistance/three_phase/three_phase_file.h"

#include <vector>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::atd {

namespace {

// A three-phase case begins with its own marker: the reader would take any first value,
// but another module's file read so is no three-phase case. An older file ends after
// the seven main inputs.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("atd"), {{{AtdFormatMarker, AtdFormatMarker}}, ReadingOnto<ThreePhaseCase>(ReadAtdFile)});

}  // namespace

namespace {

// The case's fields in file order, after the marker and the main inputs: the cells
// row by row, then the percentages.
template <class Case, class Q>
std::vector<Q*> CellFields(Case& c) {
    std::vector<Q*> f;
    AddMenuCells(f, c.cells, 1, MainInputs);
    f.insert(f.end(), {&c.rangePercent, &c.intervalPercent});
    return f;
}

}  // namespace

void WriteAtdFile(CaseWriter& w, const ThreePhaseCase& c) {
    w.numberLine(AtdFormatMarker);
    for (int k = 1; k <= MainInputs; ++k) w.number(c.input(k)).endLine();
    for (const Quantity* q : CellFields<const ThreePhaseCase, const Quantity>(c)) w.number(*q).endLine();
}

bool ReadAtdFile(CaseReader& r, ThreePhaseCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    const auto take = [&](Quantity& q) {
        if (!r.readBlankable(q)) q = Quantity();
    };
    for (int k = 1; k <= MainInputs; ++k) take(c.input(k));
    if (!r.atEnd())
        for (Quantity* q : CellFields<ThreePhaseCase, Quantity>(c)) take(*q);
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
    return true;
}

}  // namespace molvane::atd
