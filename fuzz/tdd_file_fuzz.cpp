// The deceleration window's read step on arbitrary bytes: the ".tdd" reader over a
// reset case, then what the window's refresh does with the values read (the count
// check, the solver and its formula texts). The window itself only copies the
// captions into its labels; that copy is not run here.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "timedistance/deceleration/deceleration_file.h"
#include "timedistance/deceleration/deceleration_model.h"

using namespace molvane;
using namespace molvane::tdd;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    TddCase c;
    ResetTddCase(c);
    ReadTddFile(reader, c);
    for (int slot : TddFileSlots) {
        fuzz::RequireFinite(c.values[std::size_t(slot)], "a value read is finite");
        Require(c.captions[std::size_t(slot)].isEmpty() == IsBlankMarker(c.values[std::size_t(slot)]),
                "a caption is empty exactly for a blank value");
    }
    Require(c.values[14] <= 100 && c.values[15] <= 200, "the table percentages are in their ranges");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    TddCaptions captions;
    for (int i = 1; i <= 9; ++i) captions[std::size_t(i)] = c.captions[std::size_t(i)];
    const DecelerationSolution r = SolveDeceleration(captions, CheckInputCount(captions), s);
    DecelerationData d;
    d.InputValues = c.values;
    StoreSolution(d, r);
    return 0;
}
