// The deceleration window's read step on arbitrary bytes: the ".tdd" reader over a
// reset case, then what the window's refresh does with the case read (the count
// check, the solver and its formula texts).
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/deceleration/deceleration_file.h"
#include "timedistance/deceleration/deceleration_model.h"

using namespace molvane;
using namespace molvane::tdd;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    DecelerationCase c;
    ResetTddCase(c);
    ReadTddFile(reader, c);
    for (const Quantity* q : TddFileFields(c)) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    Require(c.rangePercent.or0() <= 100 && c.intervalPercent.or0() <= 200, "the table percentages are in their ranges");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    SolveDeceleration(c, s);
    return 0;
}
