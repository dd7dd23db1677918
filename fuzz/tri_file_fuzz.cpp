// The triangle window's read step on arbitrary bytes: the ".tri" reader, the input
// check and the solution its refresh runs, then the file written again and read back.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "statistics/triangle/triangle_file.h"
#include "statistics/triangle/triangle_model.h"

using namespace molvane;
using namespace molvane::tri;
using fuzz::Require;

// The first read may stop short: its numbersRead is not checked, so a truncated or empty input
// still goes through every step below.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    const TriangleFileRead f = ReadTriangleFile(reader);
    for (Quantity TriangleCase::*field : PartFields)
        if ((f.parts.*field).given()) fuzz::RequireFinite((f.parts.*field).or0(), "an input read is finite");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    // Inputs the check turns down skip the solver but still go through the write and read back
    // below.
    if (CheckInputs(f.parts).state == InputState::Solve) {
        TriangleResult t = SolveTriangle(f.parts, s);
        // A case left open between roots is solved a second time with Root2 from the first result,
        // so the checks below see the outcome of that choice.
        if (t.status == TriangleStatus::ChooseRoot) t = SolveTriangle(f.parts, s, t.Root2);
        const Quantity* shown[] = {&t.height,        &t.perimeter, &t.area,    &t.C1,       &t.C2,        &t.inscribed,
                                   &t.circumscribed, &t.sideA,     &t.sideB,   &t.sideC,    &t.angleA,    &t.angleB,
                                   &t.angleC,        &t.angleC1,   &t.angleC2, &t.angleSum, &t.centroidX, &t.centroidY};
        if (t.status == TriangleStatus::Solved) {
            // The comparison with 0 fails for zero and negative parts, and isfinite catches
            // infinity, which would pass it.
            for (double v : {t.parts.A, t.parts.B, t.parts.C, t.parts.a, t.parts.b, t.parts.c})
                Require(std::isfinite(v) && v > 0, "a solved triangle has six positive parts");
            for (const Quantity* q : shown) fuzz::RequireFinite(q->or0(), "no output is a broken number");
        } else {
            // This covers every status but Solved, including a ChooseRoot that remains after the
            // second solve.
            for (const Quantity* q : shown) Require(q->blank(), "no triangle shows no results");
        }
    }

    CaseWriter w;
    WriteTriangleFile(w, f.parts);
    CaseReader again(w.content());
    const TriangleFileRead back = ReadTriangleFile(again);
    // All seven must come back even if the input gave fewer, say two, so blank inputs have to be
    // written as entries too.
    Require(back.numbersRead == 7, "what the window writes reads back whole");
    // Only whether each input is given is compared, not its value.
    for (Quantity TriangleCase::*field : PartFields)
        Require((back.parts.*field).given() == (f.parts.*field).given(), "blank inputs stay blank");
    return 0;
}
