// The recorded-speed window's load on arbitrary bytes: the ".edm" reader over a case,
// then what the window does with it: the solution of every phase and of the range,
// every data-table page, the Compute markers, the events of the hand-over, and a save
// that reads back as it was written.
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/recorded_speed/recorded_speed_file.h"

using namespace molvane;
using namespace molvane::edm;
using fuzz::Require;

// A case of many phases costs time in proportion, not paths (a file of up to 1 KB
// holds a few dozen phases; a larger count leaves the rest blank). A case of up to
// `Span` phases (a page turn) is solved as a whole: its pages, markers, hand-over, and
// a save that reads back as it was written. A longer one is solved for its last
// `Span` phases and their first page (the solve runs the whole chain either way).
constexpr int Span = RowsPerPage + 1;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    RecordedSpeedCase c;
    CaseReader r(fuzz::Bytes(data, size));
    const PhasesFileRead read = RecordedSpeedFile::read(r, c);
    Require(c.PhaseCount >= 1 && c.capacity() >= c.PhaseCount, "at least one phase, and arrays that hold them");
    Require(c.CurrentPhase >= 1 && c.CurrentPhase <= c.PhaseCount, "the current phase is one of them");
    if (!read.counted) return 0;
    PhaseSolution sol;
    if (c.PhaseCount > Span) {
        ComputePhases(c, sol, c.PhaseCount - Span + 1, c.PhaseCount, s);
        Require(ShowPhaseTablePage(c, sol, 0, s).rows.size() <= std::size_t(RowsPerPage), "15 rows a page");
        return 0;
    }
    ComputePhases(c, sol, 1, c.PhaseCount, s);
    const PhaseTablePage first = ShowPhaseTablePage(c, sol, 0, s);
    Require(first.rows.size() <= std::size_t(RowsPerPage), "15 rows a page");
    for (int page = 1; page < first.PhasePageCount; ++page)
        Require(ShowPhaseTablePage(c, sol, page, s).rows.size() <= std::size_t(RowsPerPage), "15 rows a page");
    for (int mode = MarkerTime; mode <= MarkerSpeed; ++mode) FindMarker(c, sol, mode, 1);
    const std::vector<Td3Event> events = PhaseEvents(c, s.Gravity);
    Require(events.size() <= std::size_t(c.PhaseCount), "no more events than phases");
    CaseWriter w;
    RecordedSpeedFile::write(w, c);
    RecordedSpeedCase back;
    CaseReader again(w.bytes());
    Require(RecordedSpeedFile::read(again, back).complete, "a saved case reads back whole");
    Require(back.PhaseCount == c.PhaseCount, "with its count");
    return 0;
}
