// The angular momentum window's read step on arbitrary bytes: the ".amo" reader into
// the window's typed case, then the solve its refresh runs, the formula lines, and one
// iteration page and the uncertainty grid of its tables.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/rotation/amo_file.h"
#include "momentum/rotation/amo_formulae.h"
#include "momentum/rotation/amo_model.h"
#include "momentum/rotation/amo_tables.h"

using namespace molvane;
using namespace molvane::amo;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    AmoCase c;
    ResetAmoCase(c);
    ReadAmoFile(reader, c);
    for (const Quantity& q : c.inputs) fuzz::RequireFinite(q.or0(), "an input read is finite");
    for (const MenuCells& m : c.cells)
        for (const Quantity* q : {&m.minimum, &m.maximum, &m.interval})
            fuzz::RequireFinite(q->or0(), "a menu cell read is finite");
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range percentage is within 100");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval percentage is within 200");
    for (int v : {c.sliderScale, c.sliderX, c.sliderY}) Require(v >= -10 && v <= 10, "a slider stays in its range");

    // What is written reads back to the same bytes.
    CaseWriter w;
    WriteAmoFile(w, c);
    CaseReader again(w.bytes());
    AmoCase back;
    ResetAmoCase(back);
    ReadAmoFile(again, back);
    Require(back.inertiaEntered == c.inertiaEntered && back.axle == c.axle &&
                back.counterClockwise == c.counterClockwise && back.frontDamage == c.frontDamage,
            "the modes read back as written");
    CaseWriter w2;
    WriteAmoFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const AmoResult r = SolveAngularMomentum(c, s);
    for (const Quantity* q : {&r.inertia, &r.torque, &r.angularVelocity, &r.deltaV2, &r.impactSpeed2})
        fuzz::RequireFinite(q->or0(), "a result is finite");
    Require(r.solved() == r.deltaV2.given(), "a solved case has its delta-V, an unsolved one none");
    Require(r.solved() || r.impactSpeed2.blank(), "no impact speed without a solution");
    const AmoFormulae f = AngularMomentumFormulae(c, r, s);
    Require(r.solved() || f.lines[2][2].isEmpty(), "an unsolved case has no formula results");

    // One page of one variable's table and the uncertainty grid, for one input length
    // in four: every loop is bounded whatever the cells hold.
    if (size % 4 != 0) return 0;
    const AmoTable t = BuildAmoTable(c, 1 + int(size % MenuRows), 0, s);
    Require(!t.page.usable || t.page.rows.size() <= 15, "a page holds at most 15 rows");
    const AmoFdGrid g = BuildAmoFdTable(
        c, [](int) { return QString(); }, s);
    Require(!g.impactSpeed.nominalSolved || std::isfinite(g.impactSpeed.uncertainty), "an uncertainty is finite");
    return 0;
}
