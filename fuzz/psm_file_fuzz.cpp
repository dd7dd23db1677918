// The pass window's read step on arbitrary bytes: the ".psm" reader into the window's
// case, then what the window does with it: the computation (both turn models, both
// sides) and the diagram on a recorder.
#include <array>
#include <cmath>

#include "avoidance/passing/passing_diagram.h"
#include "avoidance/passing/passing_file.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::psm;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

namespace {
constexpr std::array<Quantity PassCase::*, 13> Fields{
    &PassCase::passAccelV2,       &PassCase::speed1,       &PassCase::speed2,
    &PassCase::length1,           &PassCase::length2,      &PassCase::laneCenters,
    &PassCase::separationInitial, &PassCase::accelInitial, &PassCase::lateral1,
    &PassCase::passAccelV1,       &PassCase::lateral2,     &PassCase::accelFinal,
    &PassCase::separationFinal};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    PassCase c;
    if (!ReadPsmFile(reader, c)) return 0;
    for (Quantity PassCase::*f : Fields)
        Require((c.*f).blank() || (std::isfinite((c.*f).or0()) && !IsBlankMarker((c.*f).or0())),
                "a value read is finite and not the blank marker");
    // A case written back reads back the same, model included.
    CaseWriter w;
    WritePsmFile(w, c);
    CaseReader again(w.bytes());
    PassCase back;
    Require(ReadPsmFile(again, back), "a saved case reads back");
    // The case file keeps 15 significant digits, as the window shows them: a saved
    // case reads back to within that, and saving what was read writes the same bytes.
    for (Quantity PassCase::*f : Fields)
        Require(SameToFifteenDigits((back.*f).optional(), (c.*f).optional()), "a saved case reads back");
    Require(back.model == c.model, "the model reads back");
    CaseWriter w2;
    WritePsmFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    c.side = size % 2 == 0 ? LeftSide : RightSide;
    const PassResult r = SolvePass(c, s);
    Require(r.passing.passes <= 10001, "the passing search keeps its bound");
    Require(!r.passing.found || (r.passing.Tp >= 0 && r.passing.Tp <= 100), "the passing time lies in 0 to 100 s");
    // The diagram, formed and drawn for one input length in eight.
    if (size % 8 != 0) return 0;
    fuzz::CountingSurface pic(11715, 7515);
    DrawPassDiagram(pic, PassDiagramNumbers(r, c.side, s), c.side, GraphColours{});
    return 0;
}
