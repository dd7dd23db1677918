// The crossing-path window's read step on arbitrary bytes: the ".caa" reader, a case
// written back reads back the same, then a bounded part of the run with its drawing on
// a recorder (refused when a distance gives no drawing scale).
#include "avoidance/crossing/crossing_drawing.h"
#include "avoidance/crossing/crossing_file.h"
#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::caa;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    CrossingCase c;
    const CaaRead read = ReadCaaFile(reader, c);
    Require(read.valuesRead >= 0 && read.valuesRead <= CaaValueCount, "no more values than the layout holds");
    if (!read.started) return 0;
    for (const CrossingUnit& u : c.unit)
        for (double v : {u.DragFactor, u.InitialSpeed, u.FinalSpeed, u.ReactionTime, u.DistanceToOrigin, u.UnitLength,
                         u.UnitWidth})
            fuzz::RequireFinite(v, "a value read is finite");

    CaseWriter w;
    WriteCaaFile(w, c);
    CaseReader again(w.bytes());
    CrossingCase back;
    const CaaRead backRead = ReadCaaFile(again, back);
    Require(backRead.valuesRead == CaaValueCount, "a saved case reads back whole");
    for (std::size_t u = 0; u < UnitCount; ++u) {
        Require(back.unit[u].UnitMotion == c.unit[u].UnitMotion, "the motion reads back");
        Require(SameToFifteenDigits(back.unit[u].DistanceToOrigin, c.unit[u].DistanceToOrigin) &&
                    SameToFifteenDigits(back.unit[u].InitialSpeed, c.unit[u].InitialSpeed),
                "a saved case reads back");
    }
    CaseWriter w2;
    WriteCaaFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    if (CheckCrossingCase(c) != CrossingRefusal::None) return 0;
    c.StepsPerSecond = 1000;
    CrossingSimulation sim(c, 32.2);
    fuzz::CountingSurface pic(11715, 7515);
    const CrossingFrame f = CrossingFrameFor(pic.ScaleWidth(), pic.ScaleHeight(), CrossingView::Large);
    CrossingDrawing drawing(pic, f, CrossingColoursFor(GraphColours{}, StandardColours{}));
    for (int k = 0; k < 5000 && sim.Step(); ++k) drawing.Step(sim);
    drawing.Flush();
    return 0;
}
