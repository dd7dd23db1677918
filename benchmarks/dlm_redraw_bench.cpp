// A full redraw of the digital momentum diagram while a point label is dragged: each
// step drops the V3 label a little further along, which stores the point, solves,
// draws the grid, vectors, footprints and impulse arrows and writes both CAD point
// files (no vehicle files). Dragging must stay fluid: under 20 ms a redraw, with the
// repaint of the picture.
#include <QtWidgets/QApplication>
#include <chrono>
#include <memory>

#include "core/program_context.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_window.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DlmRedrawWhileDragging(benchmark::State& state) {
    using namespace molvane;
    ctx().settings = Settings::imperialDefaults();
    auto w = std::make_unique<dlm::frmDigitalMomentum>();
    w->resize(1280, 900);
    w->load();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Grabbed at the label's corner, dropped 15 twips further right each time.
        w->Label25_MouseDown(5, 1, 0, 0);
        w->Picture1_DragDrop(w->D.view.OriginX + 500 + 15 * (step++ % 200), w->D.view.OriginY + 1500);
        w->Picture1->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    w->close();
}

}  // namespace

BENCHMARK(BM_DlmRedrawWhileDragging)->UseManualTime()->Unit(benchmark::kMillisecond);
