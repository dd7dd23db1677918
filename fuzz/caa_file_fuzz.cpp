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
    CrossingPathCase c;
    const CaaRead read = ReadCaaFile(reader, c);
    Require(read.valuesRead >= 0 && read.valuesRead <= CaaValueCount, "no more values than the layout holds");
    if (!read.started) return 0;
    // The factor's blank on disk is 0, so the marker is a factor like any other there.
    for (const CrossingUnitCase& u : c.unit)
        for (Quantity CrossingUnitCase::*f : UnitFields)
            Require((u.*f).blank() || (std::isfinite((u.*f).or0()) &&
                                       (f == &CrossingUnitCase::factor || !IsBlankMarker((u.*f).or0()))),
                    "a value read is finite and not the blank marker");

    CaseWriter w;
    WriteCaaFile(w, c);
    CaseReader again(w.bytes());
    CrossingPathCase back;
    const CaaRead backRead = ReadCaaFile(again, back);
    Require(backRead.valuesRead == CaaValueCount, "a saved case reads back whole");
    for (std::size_t u = 0; u < UnitCount; ++u) {
        Require(back.unit[u].motion == c.unit[u].motion, "the motion reads back");
        for (Quantity CrossingUnitCase::*f : UnitFields)
            Require(SameToFifteenDigits((back.unit[u].*f).optional(), (c.unit[u].*f).optional()),
                    "a saved case reads back");
    }
    CaseWriter w2;
    WriteCaaFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    CrossingCase run = RunCaseOf(c);
    if (CheckCrossingCase(run) != CrossingRefusal::None) return 0;
    run.StepsPerSecond = 1000;
    CrossingSimulation sim(run, 32.2);
    fuzz::CountingSurface pic(11715, 7515);
    const CrossingFrame f = CrossingFrameFor(pic.ScaleWidth(), pic.ScaleHeight(), CrossingView::Large);
    CrossingDrawing drawing(pic, f, CrossingColoursFor(GraphColours{}, StandardColours{}));
    for (int k = 0; k < 5000 && sim.Step(); ++k) drawing.Step(sim);
    drawing.Flush();
    return 0;
}
