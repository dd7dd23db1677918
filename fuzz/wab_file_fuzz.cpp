// The weight-and-balance window's read step on arbitrary bytes: the ".wab" reader into
// the typed case, then its solve, a save and read back, and the diagram for one input
// length in eight (its hundreds of marks check nothing the reading could change).
#include "core/case_file.h"
#include "fuzz_support.h"
#include "trucks/weight_balance/wab_diagram.h"
#include "trucks/weight_balance/wab_file.h"

using namespace molvane;
using namespace molvane::wab;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    WabCase c;
    ReadWabFile(reader, c);
    for (const Quantity& q : c.inputs) {
        fuzz::RequireFinite(q.or0(), "an input read is finite");
        Require(q.blank() || !IsBlankMarker(q.or0()), "the blank marker reads as a blank input");
    }
    const WabResult r = ComputeWeightBalance(c);
    for (const Quantity* q : {&r.steerAxle, &r.driveAxle, &r.trailerAxle, &r.axleTotal, &r.tractor, &r.componentA,
                              &r.componentB, &r.componentTotal, &r.kingpinToTrailerLoadCg, &r.steerToCombinedCg})
        fuzz::RequireFinite(q->or0(), "a result is finite or blank");
    Require(r.solved() || !r.steerAxle.given(), "a case that fails shows no axle weights");

    CaseWriter w;
    WriteWabFile(w, c);
    CaseReader again(w.bytes());
    WabCase back;
    Require(ReadWabFile(again, back), "a written case reads back whole");
    for (std::size_t i = 1; i < c.inputs.size(); ++i)
        Require(fuzz::SameToFifteenDigits(back.inputs[i], c.inputs[i]), "the inputs read back as written");

    if (size % 8 == 0) {
        fuzz::CountingSurface p(6000, 4500);
        DrawWeightBalanceDiagram(p, c, r, GraphColours{});
    }
    return 0;
}
