// The low speed collisions window's read step on arbitrary bytes: the ".lsc" reader
// into the window's typed case, the written case read back, then what its refresh
// runs: the solve, the echo, the formula panel and one of the tables. Values read are
// finite; a result is finite or blank, and blank unless solved; no text shows a
// number that is not finite.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/lowspeed/low_speed_file.h"
#include "momentum/lowspeed/low_speed_formulae.h"
#include "momentum/lowspeed/low_speed_model.h"
#include "momentum/lowspeed/low_speed_tables.h"

using namespace molvane;
using namespace molvane::lsc;
using fuzz::Require;

namespace {

bool ShowsBrokenNumber(const QString& text) {
    return text.contains(QLatin1String("Inf"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("NaN"), Qt::CaseInsensitive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    LowSpeedCase c;
    ReadLscFile(reader, c);
    for (const Quantity* q : {&c.friction, &c.deltaT, &c.restitution, &c.weight1, &c.weight2, &c.deltaV1, &c.deltaV2}) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    fuzz::RequireFinite(c.speedV2, "the spare slot is finite");

    CaseWriter w;
    WriteLscFile(w, c);
    CaseReader again(w.bytes());
    LowSpeedCase back;
    ReadLscFile(again, back);
    CaseWriter w2;
    WriteLscFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const LowSpeedResult r = SolveLowSpeedCollision(c, s);
    for (const Quantity* q : {&r.closingSpeed, &r.deltaV1, &r.deltaV2}) {
        fuzz::RequireFinite(q->or0(), "a result is finite");
        Require(r.solved() == q->given(), "results are given exactly when solved");
    }
    // A wrong count of delta-Vs is named as such unless a typed value has no meaning,
    // which is said first; either way nothing solves. A weight left blank is missing.
    Require(r.status != SolveStatus::NotEnoughInputs || r.wrongInputCount() || c.weight1.blank() || c.weight2.blank(),
            "the count fault or a missing weight is named");
    Require(!r.wrongInputCount() || !r.solved(), "a wrong count solves nothing");
    for (const QString& t : EchoTexts(c, s)) Require(!ShowsBrokenNumber(t), "the echo shows finite numbers");
    const FormulaPanel p = FormulaPanelFor(c, r, s);
    for (int b = 0; b < FormulaBlocks; ++b)
        Require(!ShowsBrokenNumber(p.numbers[size_t(b)]), "the formula numbers are finite");
    // The window builds one table at a time; the input's length picks which. A table
    // formats its whole grid, the costliest step here by far, so one input in eight
    // builds one and the reader and solve get the rest of the time.
    if (size % 8 != 0) return 0;
    const CollisionTableView v = BuildCollisionTable(CollisionTable(1 + (size / 8) % 4), c, r, s);
    for (const QString& text : {v.friction, v.weight1, v.weight2, v.constant})
        Require(!ShowsBrokenNumber(text), "the title row shows finite numbers");
    for (const auto& row : v.cells)
        for (const QString& cell : row) Require(!ShowsBrokenNumber(cell), "a table cell is finite or empty");
    return 0;
}
