// The three-phase window's read step on arbitrary bytes: the ".ATD" reader over a new
// window's values, then what the window does with them: the solve of the main
// inputs when none is blank, one table case and the graph of the solution on a
// recorder. Setting the captions on the labels is all the window adds.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "timedistance/three_phase/three_phase_file.h"
#include "timedistance/three_phase/three_phase_graph.h"
#include "timedistance/three_phase/three_phase_tables.h"

using namespace molvane;
using namespace molvane::atd;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    ThreePhaseValues v{};
    if (!ReadAtdFile(reader, v)) return 0;
    for (int n = 1; n < ValueCount; ++n) fuzz::RequireFinite(v[std::size_t(n)], "a value read is finite");
    Require(v[RangePercent] <= 100 && v[IntervalPercent] <= 200, "the table percentages are in their ranges");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    bool blank = false;
    for (int k = 1; k <= MainInputs; ++k) blank = blank || IsBlankMarker(v[std::size_t(k)]);
    if (blank) return 0;
    const ThreePhaseInputs in = InputsFrom(v);
    const ThreePhaseSolution r = SolveThreePhase(in, s.Gravity);
    Require(r.passes <= WindowLimits.passLimit, "the window's solve keeps its pass limit");
    if (r.status == SolveStatus::Solved)
        Require(std::abs(r.DistanceSum - in.DT) <= 1e-6 + 1e-12 * std::abs(in.DT),
                "a solution's distances add up to the total");
    OutputTexts(in, r, s);
    // A table case that does not settle runs the table's 60,000 passes, and the graph
    // draws a few thousand lines the same way for any case: one input in eight solves
    // the table case and draws, the reader and the window's solve get the rest.
    if (size % 8 != 0) return 0;
    SolveTableCase(v, 1, in.S1, s.Gravity);
    fuzz::CountingSurface pic(9600, 7500);
    GraphColours palette{};
    DrawThreePhaseGraph(pic, GraphCaseOf(in, r, s.Gravity), s, palette);
    return 0;
}
