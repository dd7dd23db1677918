// The PDOF triangle window's read step on arbitrary bytes: the ".pfl" reader (also the
// crush and vector hand-over layout), the written file read back, and the window's
// solvers on what was read: the two-unknown speeds and the unknown-angle triangle
// for every pair of unknowns, which must end without a crash and give finite values
// or none.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/core/velocity_change.h"
#include "momentum/pdof/pdof_file.h"
#include "momentum/pdof/pdof_model.h"

using namespace molvane;
using namespace molvane::pdof;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(bytes, size));
    CaseReader reader(fuzz::Bytes(bytes, size));
    const PdofRead r = ReadPdofFile(reader);
    if (r.status == PdofReadStatus::NotACase) return 0;
    fuzz::RequireFinite(r.file.offset, "the offset angle is finite");
    // The marker is a 16-bit whole number, -32768 to 32767 once rounded: a file whose
    // marker is beyond (32768 or -32769) is no case.
    Require(fuzz::RoundsIntoSixteenBits(r.file.offset + FormatBase), "the frame is one a 16-bit marker holds");
    for (int k = 1; k <= InputCount; ++k)
        if (r.file.values[size_t(k)]) fuzz::RequireFinite(*r.file.values[size_t(k)], "a value read is finite");
    Require(r.status == PdofReadStatus::Complete || !r.met.isEmpty(), "a file read short says what it met");
    if (r.status != PdofReadStatus::Complete) return 0;

    CaseWriter w;
    WritePdofFile(w, r.file);
    CaseReader again(w.bytes());
    const PdofRead back = ReadPdofFile(again);
    Require(back.status == PdofReadStatus::Complete, "a written case reads back whole");
    CaseWriter w2;
    WritePdofFile(w2, back.file);
    Require(w2.bytes() == w.bytes(), "a written file reads back to the same bytes");

    auto v = [&r](int k) { return r.file.values[size_t(k)].value_or(0); };
    SpeedPairInput in;
    in.a1 = v(A1), in.a2 = v(A2), in.a3 = v(A3), in.a4 = v(A4);
    in.v = {0, v(V1), v(V2), v(V3), v(V4)};
    in.w1 = std::fabs(v(W1)), in.w2 = std::fabs(v(W2));
    TriangleInput t;
    t.frame = PrepareTriangleFrame(v(A2), v(A2), v(A3), v(A4));
    t.speed = in.v;
    t.w1 = in.w1, t.w2 = in.w2;
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j) {
            std::array<bool, 9> u{};
            u[size_t(i)] = u[size_t(j)] = true;
            const SpeedPairResult p = SolveSpeedPair(u, in, s);
            for (const SolvedSpeed* sp : {&p.first, &p.second})
                if (sp->value) fuzz::RequireFinite(*sp->value, "a solved speed is finite");
            t.unknown = u;
            const TriangleResult tr = SolveTriangle(t, std::nullopt, [] { return true; });
            if (tr.status == TriangleStatus::NeedsRoot) {
                Require(tr.prompt.root1 > tr.prompt.root2 && tr.prompt.root2 > 0, "a prompt offers two positive roots");
                SolveTriangle(t, RootAnswer{tr.prompt, false}, [] { return false; });
            }
        }
    const momentum::VelocityChange dv = momentum::DeltaVAndPdof(in.v[1], in.v[3], in.a1 - (in.a3 + 180), -1);
    if (dv.pdof) Require(*dv.pdof >= -180 && *dv.pdof <= 180, "a PDOF lies in -180..180");
    return 0;
}
