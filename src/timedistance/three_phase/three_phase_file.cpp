#include "timedistance/three_phase/three_phase_file.h"

#include <array>

#include "core/case_file.h"

namespace molvane::atd {

namespace {

// The case's fields in file order, after the marker and the main inputs: the cells
// row by row, then the percentages.
template <class Case, class Q>
std::array<Q*, 23> CellFields(Case& c) {
    std::array<Q*, 23> f{};
    size_t k = 0;
    for (int r = 1; r <= MainInputs; ++r) {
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
    if (!(c.rangePercent.or0() <= 100) || c.rangePercent.blank()) c.rangePercent = 5;
    if (!(c.intervalPercent.or0() <= 200) || c.intervalPercent.blank()) c.intervalPercent = 1;
    return true;
}

}  // namespace molvane::atd
