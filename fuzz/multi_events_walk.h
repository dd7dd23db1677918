#pragma once
// What the multiple-events window does with a case it has just read or imported:
// every event shown and solved in order from the first, then the event data table,
// the iteration tables and the output files (for one input in four to sixteen, see
// below). Shared by the ".td3" and surface-list targets; the promises checked are the
// ones the window relies on.

#include <QtCore/QDateTime>
#include <algorithm>
#include <cmath>

#include "fuzz_support.h"
#include "timedistance/multi_events/multi_events_model.h"
#include "timedistance/multi_events/multi_events_tables.h"

namespace molvane::fuzz {

// Events walked: enough for three pages of the data table (more only slow the run).
inline constexpr int WalkedEvents = 40;

// `size` is the input's length: it picks the inputs that build the iteration tables
// (see below), so a run gives the same result for an input whatever ran before it.
inline void WalkEvents(tdme::MultipleEventsCase& c, const tdme::DirectionPolicy& p, const Settings& s,
                       std::size_t size) {
    using namespace molvane::tdme;
    Require(c.EventCount >= 1 && c.EventCount <= c.EventCapacity(), "the count is within the events held");
    const int last = std::min(c.EventCount, WalkedEvents);
    for (int i = 1; i <= last; ++i) {
        c.CurrentEvent = i;
        EventPanel panel;
        panel.inputs = NavigationInputs(c, i, p, s).values;
        const int mode = c.event(i).EventMode;
        panel.selectedMode = mode >= ModeAcceleration && mode <= ModeConstantSpeed ? mode : 0;
        const EventsSolution r = SolveEvents(c, panel, p, s);
        Require(r.mode >= ModeAcceleration || !r.modeDefaulted, "an event without a mode is solved as a deceleration");
        if (r.status != SolveStatus::Solved)
            for (const QString& d : r.Data) Require(d.isEmpty(), "an unsolved event shows no results");
        const EventData& e = c.event(i);
        for (int k = 1; k <= InputCount; ++k) RequireFinite(e.input(k), "every stored input is a number");
    }
    ResizeInputs(c, last, p, s);
    // The data table formats every cell of its page the same way for any case: one
    // input in four shows it.
    if (size % 4 != 0) return;
    const EventTablePage page = ShowEventTablePage(c, 0, p, s);
    Require(page.PageCount >= 1, "the data table has a page");
    // An interval of a sixteenth of the motion keeps the tables short (two pages); the
    // bound on their length has its own tests. The tables and the output files format
    // every row the same way for any case and took most of an input's time: one input
    // in eight (by its length) builds both tables, one in sixteen their output files.
    if (size % 8 != 0) return;
    for (bool distance : {true, false}) {
        double total = 0;
        for (int i = 1; i <= c.CurrentEvent; ++i)
            total += std::abs(distance ? c.event(i).EventDistance : c.event(i).EventTime);
        const double interval = std::isfinite(total) && total > 1 ? total / 16 : 1;
        const IterationTable t = BuildIterationTable(c, {distance, interval, c.CurrentEvent}, p, s);
        Require(t.started, "a positive interval starts a table");
        Require(int(t.rows.size()) <= MaxTableRows, "a table is bounded");
        const IterationPageView v = IterationTablePage(t, t.pageCount());
        Require(v.PageIndex == t.pageCount() - 1, "a page past the end shows the last page");
        if (size % 16 != 0) continue;
        const TableOutputFiles files = EventsOutputFiles(t, p, s, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        Require(!files.tableFileBytes().isEmpty(), "the list file has its heads");
    }
}

}  // namespace molvane::fuzz
