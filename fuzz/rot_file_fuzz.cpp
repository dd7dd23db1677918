// The rotation factor window's read step on arbitrary bytes: the ".rot" reader into
// the window's typed case, then the computation its refresh runs and the table file
// "RotateO.out" it writes.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/rotation/rot_file.h"
#include "momentum/rotation/rot_model.h"

using namespace molvane;
using namespace molvane::rot;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    RotCase c;
    ResetRotCase(c);
    ReadRotFile(reader, c);
    for (const Quantity& q : c.inputs) fuzz::RequireFinite(q.or0(), "a value read is finite");

    CaseWriter w;
    WriteRotFile(w, c);
    CaseReader again(w.bytes());
    RotCase back;
    ReadRotFile(again, back);
    Require(back.counterClockwise == c.counterClockwise, "the direction reads back as written");
    CaseWriter w2;
    WriteRotFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    // A run costs a step a degree, up to 32,767 of them, and most inputs ask for many
    // turns: the whole run for one input length in 32, the others within the turn
    // they start in (no whole rotations), which keeps every other path of the run.
    RotCase solved = c;
    if (size % 32 != 0 && Input(solved, Rotations).given()) Input(solved, Rotations) = Quantity(0.0);
    const RotResult r = ComputeRotationFactor(solved, s);
    Require(r.steps.size() <= size_t(MaxSteps), "a run stays within the step count");
    Require(r.solved() == !r.steps.empty(), "a solved run has its steps, an unsolved one none");
    if (r.solved()) {
        fuzz::RequireFinite(r.average, "the rotation factor is finite");
        Require(r.average >= 0 && r.average <= 1, "the rotation factor lies between 0 and 1");
        // The table file costs five formatted lines a step, more than the reader and
        // the run together: made for one input length in 64 and runs within one turn,
        // so the fuzzer spends its time on the reader and the steps.
        if (size % 64 == 0 && r.steps.size() <= 361) {
            const QByteArray table = RotationTableFile(r, s);
            Require(table.endsWith("\r\n") && table.contains("Solution:"), "a solved run writes its whole table");
        }
    }
    return 0;
}
