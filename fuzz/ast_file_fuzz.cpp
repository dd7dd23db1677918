// The sight-triangle window's read step on arbitrary bytes: the ".ast" reader into the
// window's typed case, then its refresh (the solve and the crossing diagram); what is
// read is written again and reads back to the same file.
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "fuzz_support.h"
#include "roadway/aashto/sight_triangle_drawing.h"
#include "roadway/aashto/sight_triangle_file.h"
#include "roadway/aashto/sight_triangle_model.h"

using namespace molvane;
using namespace molvane::ast;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    SightCase c;
    ReadAstFile(reader, c);
    for (const Quantity* q : Fields(c)) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    CaseWriter first;
    WriteAstFile(first, c);
    SightCase again;
    CaseReader back(first.bytes());
    ReadAstFile(back, again);
    CaseWriter second;
    WriteAstFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const SightResult r = ComputeSightDistances(c, s);
    if (r.solved()) {
        for (const Quantity* q : {&r.brakingDistance, &r.trackDistance, &r.highwayDistance})
            fuzz::RequireFinite(q->or0(), "a solved distance is finite");
    } else {
        Require(r.trackDistance.blank() && r.numbers[0].isEmpty(), "an unsolved case shows no numbers");
    }
    DrawingRecorder pic(5268, 4815);
    DrawSightTriangle(pic, c.railDistance.or0(), StandardColours{}, GraphColours{});
    return 0;
}
