// The motorcycle crush window's read step on arbitrary bytes: the ".mcc" reader into
// the typed case, a save that reads back the same, the computation its refresh runs,
// and the tables built from what was read.
#include <array>
#include <cmath>

#include "core/case_file.h"
#include "energy/mc_crush/mc_crush_file.h"
#include "energy/mc_crush/mc_crush_model.h"
#include "energy/mc_crush/mc_crush_tables.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::mcc;
using fuzz::Require;

namespace {
std::array<const Quantity*, 16> Fields(const McCrushCase& c) {
    const auto& m = c.cells;
    return {&c.wheelbaseChange, &c.carCrush,    &c.weight,      &c.spare4,     &m[1].minimum,   &m[1].maximum,
            &m[2].minimum,      &m[2].maximum,  &m[3].minimum,  &m[3].maximum, &c.rangePercent, &c.intervalPercent,
            &m[1].interval,     &m[2].interval, &m[3].interval, &c.spare16};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    McCrushCase c;
    ResetMccCase(c);
    ReadMccFile(reader, c);
    for (const Quantity* q : Fields(c)) fuzz::RequireReadFields({q});
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range percentage is corrected");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval percentage is corrected");
    fuzz::RequireRoundTrip(c, WriteMccFile, ReadMccFile, Fields);

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const McCrushResult r = SolveMcCrush(c, s);
    for (int k = 1; k <= FormulaCount; ++k) {
        fuzz::RequireFiniteResult(r.speeds[size_t(k)], "a speed is finite or blank");
        fuzz::RequireFinite(r.shownPrimary[size_t(k)], "a speed handed over is finite");
        Require(r.solved() || r.speeds[size_t(k)].blank(), "no speed without all three inputs");
    }
    fuzz::RequireFiniteResult(r.largest, "the bars' scale is finite or blank");

    // The tables of one formula and variable the bytes choose, for one input in eight
    // (a table page costs far more than the read and solve the target is for).
    if (size % 8 != 0) return 0;
    const int formula = 1 + fuzz::LastByte(data, size) % FormulaCount;
    const int variable = 1 + (size % 3);
    const McIterationTable t = BuildMcIterationTable(c, formula, variable, 0, s);
    Require(!t.page.usable || t.page.rows.size() <= size_t(TableRowsPerPage), "a page holds at most 15 rows");
    const McFdGrid g = BuildMcFdTable(
        c, formula, [](int) { return QString(); }, s);
    Require(std::isfinite(g.fd.sum) && std::isfinite(g.fd.uncertainty), "the uncertainty is finite");
    return 0;
}
