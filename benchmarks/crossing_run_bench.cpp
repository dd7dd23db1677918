// The crossing-path run: a 10 s case at 100000 steps a second (a million steps), the
// engine alone and with its drawing, on a recorder and on a picture as the window
// shows it. Target: the run with its drawing within 2 s.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <limits>

#include "avoidance/crossing/crossing_drawing.h"
#include "avoidance/crossing/crossing_model.h"
#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "core/surface.h"
#include "forms/picture_box.h"

namespace {

using namespace molvane;
using namespace molvane::caa;

// Two units closing slowly on the crossing for the whole 10 s, unit 1 braking after
// its reaction time.
CrossingCase TenSecondCase() {
    CrossingCase c;
    c.unit[0] = {MotionDeceleration, .05, 12, 4, 1.5, 200, 16, 6};
    c.unit[1] = {MotionConstantVelocity, 0, 9, 0, 0, 150, 16, 6};
    c.InterceptAngle = 75;
    c.StepsPerSecond = 100000;
    c.StopTime = 10;
    return c;
}

constexpr std::int64_t SliceSteps = 20000;  // what a window slice of a few ms makes

void Run(benchmark::State& state, Surface* surface) {
    const ProgramContext& c = ctx();
    const GraphColours palette = GraphPaletteFor(false, c.QbColorTable);
    std::int64_t steps = 0;
    for (auto _ : state) {
        CrossingSimulation sim(TenSecondCase(), 32.2);
        if (!surface) {
            steps += sim.Run(std::numeric_limits<std::int64_t>::max());
            benchmark::DoNotOptimize(sim.t());
            continue;
        }
        surface->Cls();
        const CrossingFrame f = CrossingFrameFor(surface->ScaleWidth(), surface->ScaleHeight(), CrossingView::Large);
        DrawCrossingArc(*surface, f, palette[1]);
        CrossingDrawing drawing(*surface, f, CrossingColoursFor(palette, c.QbColorTable));
        for (std::int64_t k = 1; sim.Step(); ++k) {
            drawing.Step(sim);
            if (k % SliceSteps == 0) drawing.Flush();
        }
        drawing.Flush();
        steps += std::int64_t(sim.n());
    }
    state.counters["steps_per_second"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}

void BM_CrossingRunEngine(benchmark::State& state) { Run(state, nullptr); }

void BM_CrossingRunDrawnOnRecorder(benchmark::State& state) {
    DrawingRecorder recorder(11715, 7515);
    Run(state, &recorder);
}

void BM_CrossingRunDrawnOnPicture(benchmark::State& state) {
    PictureBox picture;
    picture.resize(781, 501);
    picture.show();
    Run(state, &picture);
}

}  // namespace

BENCHMARK(BM_CrossingRunEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingRunDrawnOnRecorder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossingRunDrawnOnPicture)->Unit(benchmark::kMillisecond);
