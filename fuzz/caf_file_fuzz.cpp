// The following window's read step on arbitrary bytes: the ".caf" reader, then what
// the window does with the values: the solve, the time table of the solved case and
// the first frames of its graph on a recorder.
#include "avoidance/common/band_graph.h"
#include "avoidance/following/following_file.h"
#include "avoidance/following/following_graph.h"
#include "avoidance/following/following_tables.h"
#include "band_graph_fuzz.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::caf;
using fuzz::Require;

namespace {

constexpr Quantity FollowingCase::*Fields[] = {
    &FollowingCase::timeInterval, &FollowingCase::speed1,       &FollowingCase::speed2,
    &FollowingCase::rsavt,        &FollowingCase::dimension2,   &FollowingCase::minLateral,
    &FollowingCase::reactionTime, &FollowingCase::safeDistance, &FollowingCase::accel1,
    &FollowingCase::lateral1,     &FollowingCase::accel2,       &FollowingCase::maxDecel1};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    FollowingCase c;
    if (!ReadCafFile(reader, c)) return 0;
    for (Quantity FollowingCase::*f : Fields) {
        const std::optional<double> x = (c.*f).optional();
        Require(!x || (std::isfinite(*x) && !IsBlankMarker(*x)), "a value read is finite and not the blank marker");
    }
    // A case written back reads back the same, to the digits a case file keeps.
    CaseWriter w;
    WriteCafFile(w, c);
    CaseReader again(w.bytes());
    FollowingCase back;
    Require(ReadCafFile(again, back), "a saved case reads back");
    for (Quantity FollowingCase::*f : Fields)
        Require(fuzz::SameToFifteenDigits((back.*f).optional(), (c.*f).optional()),
                "a saved case reads back (to the 15 digits a case file keeps)");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    KeepFactorSizes(c);
    const FollowingResult sol = SolveFollowing(c, s);
    if (!sol.solved()) return 0;
    Require(sol.motion.SpeedMatchTime >= 0 && sol.motion.SpeedMatchTime <= 50, "the speed match lies in its range");
    // The table grows with the event time over the interval (up to 32,766 rows) and
    // the graph's distance ticks with the distance (up to 100,000 a loop): more rows
    // and ticks run the same loops longer, at a cost that would keep the run from its
    // pace. The table is built when it has at most two pages, or more rows than a
    // table may have (refused). The graph's marks (band_graph_fuzz.h) took most of an
    // input's time, drawn the same way for any case: one input in eight draws it, while
    // they are a few hundred (more run the same loops longer).
    const double interval = c.timeInterval.or0();
    const double rows = interval > 0 ? sol.motion.EventTime / interval + 1 : 0;
    if (!(rows > 2 * TableRowsPerPage && rows <= MaxTableRows)) {
        const TimeTable t = BuildTimeTable(c, sol.motion, TableMode::Visual, s);
        Require(!t.usable || int(t.rows.size()) <= MaxTableRows, "the table keeps its row limit");
    }
    const FollowingGraphProvider p(c, sol.motion, s);
    if (size % 8 != 0) return 0;
    if (!(fuzz::BandGraphMarks(p, s) <= 200)) return 0;
    fuzz::CountingSurface pic(9600, 7500);
    GraphColours palette{};
    StandardColours qb{};
    BandGraph g;
    g.Setup(pic, p, s, palette, qb);
    for (double at : {0.0, 0.5, 1.0}) g.Frame(pic, p.duration() - at, s);
    g.Finish(pic, s, 1);
    return 0;
}
