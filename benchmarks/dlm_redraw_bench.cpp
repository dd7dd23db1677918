// A full redraw of the digital momentum diagram while a point label is dragged: each
// step drops the V3 label a little further along, which stores the point, solves,
// draws the grid, vectors, footprints and impulse arrows and writes both CAD point
// files (no vehicle files). Dragging must stay fluid: under 20 ms a redraw, with the
// repaint of the picture.
#include "core/current_settings.h"
#include "core/settings.h"
#include "dlm_bench_support.h"

namespace {

void BM_DlmRedrawWhileDragging(benchmark::State& state) {
    using namespace molvane;
    currentSettings() = Settings::imperialDefaults();
    auto w = dlm::bench::OpenWindow();
    dlm::bench::TimeLabelDrags(state, *w);
    w->close();
}

}  // namespace

BENCHMARK(BM_DlmRedrawWhileDragging)->UseManualTime()->Unit(benchmark::kMillisecond);
