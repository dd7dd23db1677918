// The omni window's read step on arbitrary bytes: the ".tcb" reader over a new
// window's values, then what the window does with them: the event solved from the
// typed inputs the file gives, every uncertainty evaluation, one page of the table of each
// quantity, and the case written again and read back unchanged.
#include "core/case_file.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/omni/omni_file.h"
#include "timedistance/omni/omni_model.h"
#include "timedistance/omni/omni_tables.h"

using namespace molvane;
using namespace molvane::tcb;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    OmniCase c;
    if (!ReadTcbFile(reader, c)) return 0;
    Require(c.menu.rangePercent.or0() <= 100 && c.menu.intervalPercent.or0() <= 200, "the percentages are in range");
    Require(c.rows.size() <= std::size_t(MaxArrayCount), "the data table keeps its bound");
    Require(c.mode >= 1 && c.mode <= 3, "a mode is one of the three");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    EventInputs in;
    in.mode = c.mode;
    in.typed = c.event;
    const EventSolution r = SolveEvent(in, s);
    const EventOutputs& o = r.shown;
    for (const Quantity* q : {&o.factor, &o.ratePrimary, &o.rateSecondary, &o.distance, &o.restDistance, &o.time,
                              &o.restTime, &o.initialPrimary, &o.initialSecondary, &o.finalPrimary, &o.finalSecondary})
        if (q->given()) fuzz::RequireFinite(q->or0(), "a result shown is a number");

    FdEventShape shape;
    shape.mode = c.mode;
    shape.typed = in.typed;
    for (int k = 0; k <= 5; ++k) {
        const auto e = EvaluateEvent(k, {r.factor, r.initial, r.final, r.distance, r.time}, shape, s);
        if (e) fuzz::RequireFinite(*e, "an evaluation that succeeds is finite");
    }
    // The window shows one quantity's table at a time: one input in eight builds all
    // five, every other one the quantity its length picks.
    for (int k = 1; k <= 5; ++k) {
        if (size % 8 != 0 && k != 1 + int(size % 5)) continue;
        OmniTableRequest q;
        q.mode = c.mode;
        q.event = r.event();
        q.typed = in.typed;
        q.menu = c.menu;
        q.variable = k;
        q.SolveFor = 1 + k % 3;
        BuildOmniTable(q, s);
    }
    // The report's shown texts: the cells as the file holds them.
    ShownTexts shown;
    for (int k = FactorRow; k <= FinalSpeedRow; ++k) {
        const auto text = [](const Quantity* q) { return q->given() ? NumberText(q->or0()).trimmed() : QString(); };
        shown.low[std::size_t(k)] = text(MenuField(c.menu, GroupCell(k)));
        shown.high[std::size_t(k)] = text(MenuField(c.menu, GroupCell(k) + 1));
    }
    BuildOmniFdGrid(c.mode, r.event(), in.typed, c.menu, shown, 1 + size % 5, s);

    // A count of up to 32,767 table rows makes the written file that long, whatever the
    // few rows a 1 KB file holds: past 32 rows, one input in eight writes and reads
    // back its case, the reader and the solves get the rest.
    if (c.rows.size() > 32 && size % 8 != 0) return 0;
    CaseWriter w;
    WriteTcbFile(w, c);
    CaseReader back(w.content());
    OmniCase again;
    Require(ReadTcbFile(back, again), "a written case reads back");
    Require(again.rows.size() == c.rows.size(), "the table comes back whole");
    return 0;
}
