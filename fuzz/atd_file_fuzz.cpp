// The three-phase window's read step on arbitrary bytes: the ".ATD" reader over a new
// window's case, then what the window does with it: the solve of the case, one table
// case and the graph of the solution on a recorder. Showing the fields in the labels
// is all the window adds.
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/three_phase/three_phase_file.h"
#include "timedistance/three_phase/three_phase_graph.h"
#include "timedistance/three_phase/three_phase_tables.h"

using namespace molvane;
using namespace molvane::atd;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    ThreePhaseCase c;
    if (!ReadAtdFile(reader, c)) return 0;
    for (int k = 1; k <= MainInputs; ++k) fuzz::RequireFinite(c.input(k).or0(), "a value read is finite");
    for (const MenuCells& m : c.cells)
        for (const Quantity* q : {&m.minimum, &m.maximum, &m.interval})
            fuzz::RequireFinite(q->or0(), "a value read is finite");
    Require(c.rangePercent.or0() <= 100 && c.intervalPercent.or0() <= 200, "the table percentages are in their ranges");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const ThreePhaseResult r = SolveThreePhase(c, s);
    if (!AllInputsGiven(c)) {
        // A value of no meaning beside the blank is said first (NoSolution with its note).
        Require(r.status != SolveStatus::Solved && !r.shown(), "a blank input leaves nothing solved");
        Require(r.status == SolveStatus::NotEnoughInputs || !r.notes.empty(), "a refusal says why");
        return 0;
    }
    const ThreePhaseInputs in = InputsOf(c);
    Require(r.solution.passes <= WindowLimits.passLimit, "the window's solve keeps its pass limit");
    if (r.solved())
        Require(std::abs(r.solution.DistanceSum - in.DT) <= 1e-6 + 1e-12 * std::abs(in.DT),
                "a solution's distances add up to the total");
    Require(r.shown() == r.distanceAcc.given(), "the outputs are formed exactly when they are shown");
    // A table case that does not settle runs the table's 60,000 passes, and the graph
    // draws a few thousand lines the same way for any case: one input in 64 solves the
    // table case and draws, the reader and the window's solve get the rest.
    if (size % 64 != 0) return 0;
    SolveTableCase(c, 1, in.S1, s.Gravity);
    fuzz::CountingSurface pic(9600, 7500);
    GraphColours palette{};
    DrawThreePhaseGraph(pic, GraphCaseOf(in, r.solution, s.Gravity), s, palette);
    return 0;
}
