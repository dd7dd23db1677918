// What both digital momentum benchmarks share: a window opened at a working size, and
// the timed step, a drag of the V3 label a little further along each time, which
// stores the point and runs the whole redraw with the picture's repaint.
#pragma once

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <chrono>
#include <memory>

#include "forms/picture_box.h"
#include "momentum/digital/dlm_window.h"

namespace molvane::dlm::bench {

inline std::unique_ptr<frmDigitalMomentum> OpenWindow() {
    auto w = std::make_unique<frmDigitalMomentum>();
    w->resize(1280, 900);
    w->load();
    QApplication::processEvents();
    return w;
}

inline void TimeLabelDrags(benchmark::State& state, frmDigitalMomentum& w) {
    int step = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Grabbed at the label's corner, dropped 15 twips further right each time.
        w.Label25_MouseDown(5, 1, 0, 0);
        w.Picture1_DragDrop(w.D.view.OriginX + 500 + 15 * (step++ % 200), w.D.view.OriginY + 1500);
        w.Picture1->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}

}  // namespace molvane::dlm::bench
