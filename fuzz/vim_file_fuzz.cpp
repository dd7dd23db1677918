// The inline momentum window's read step on arbitrary bytes: the ".vim" reader into
// the window's typed case, then its refresh (the solve), the transfer it would hand
// over and one iteration page and the uncertainty grid of its tables.
#include <cmath>
#include <vector>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/inline/inline_momentum_file.h"
#include "momentum/inline/inline_momentum_formulae.h"
#include "momentum/inline/inline_momentum_model.h"
#include "momentum/inline/inline_momentum_tables.h"

using namespace molvane;
using namespace molvane::vim;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    InlineCase c;
    ResetVimCase(c);
    ReadVimFile(reader, c);
    std::vector<const Quantity*> fields{&c.deltaV1,      &c.weight1,      &c.weight2,        &c.restitution,
                                        &c.impactSpeed1, &c.rangePercent, &c.intervalPercent};
    for (const MenuCells& m : c.cells)
        for (const Quantity* q : {&m.minimum, &m.maximum, &m.interval}) fields.push_back(q);
    for (const Quantity* q : fields) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    for (double v : c.spare) fuzz::RequireFinite(v, "a spare slot read is finite");

    // What is written reads back the same.
    CaseWriter w;
    WriteVimFile(w, c);
    CaseReader again(w.bytes());
    InlineCase back;
    ReadVimFile(again, back);
    // The file keeps 15 significant digits, so a number the file cannot tell from the
    // blank marker (one a hair off -99.9999) comes back blank.
    const auto nearMarker = [](const Quantity& q) {
        return q.given() && fuzz::SameToFifteenDigits(q.or0(), std::optional<double>(BlankMarker));
    };
    for (int i = DeltaV1; i <= ImpactSpeed1; ++i)
        Require(fuzz::SameToFifteenDigits(MainInput(back, i), MainInput(c, i)) ||
                    (nearMarker(MainInput(c, i)) && MainInput(back, i).blank()),
                "an input reads back as written");
    CaseWriter w2;
    WriteVimFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const InlineResult r = SolveInlineMomentum(c, s);
    for (const Quantity* q : {&r.closingSpeed, &r.deltaV2, &r.separationSpeed, &r.ratio, &r.impactSpeed2,
                              &r.momentumBefore, &r.postImpactSpeed3, &r.postImpactSpeed4, &r.momentumAfter})
        fuzz::RequireFinite(q->or0(), "a result is finite");
    Require(r.solved() == r.closingSpeed.given(), "a solved case has its closing speed, an unsolved one none");
    // A number too large to write leaves its line empty, so only the converse holds.
    Require(r.solved() || InlineFormulae(r, s).symbols[0].isEmpty(), "an unsolved case has no formula lines");
    Require(r.postImpactSpeed3.given() == r.postImpactSpeed4.given(), "both post-impact speeds or neither");
    Require(!r.postImpactSpeed3.given() || (r.postImpactSpeed3.or0() >= 0 || r.postImpactSpeed4.or0() >= 0),
            "the slower vehicle does not move backwards");

    const momentum::LinearMomentumTransferFile f = InlineTransfer(c, r);
    Require(f.knownV2.has_value() == r.solved(), "the known V2 goes with a solution");

    // One page of the table the menu's first row asks for, and the uncertainty grid;
    // every loop is bounded whatever the cells hold. They cost some twenty solves and
    // their texts, so they run for one input length in four (the fuzzer steers lengths
    // as freely as bytes), which leaves the reader and the solve most of the time.
    if (size % 4 != 0) return 0;
    const InlineTable t = BuildInlineTable(c, 1 + int(size % 5), 0, s);
    Require(!t.page.usable || t.page.rows.size() <= 15, "a page holds at most 15 rows");
    const InlineFdGrid g = BuildInlineFdTable(
        c, [](int) { return QString(); }, s);
    Require(!g.fd.nominalSolved || std::isfinite(g.fd.uncertainty), "an uncertainty is finite");
    return 0;
}
