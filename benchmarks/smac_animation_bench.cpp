// One frame of the SMAC animation rasterised into a 1920 x 1080 offscreen picture: both
// vehicles with wheels, damage profiles and motion vectors, over the CG and tyre traces
// of a 2,000-record run (the picture a backward step redraws). Frames are paced on the
// window's runner; each must stay under 8 ms. The steps back after the first put the
// kept picture of the whole blocks of traces back (BM_SmacAnimationFrame); the first
// draws every trace (BM_SmacAnimationFrameAllTraces).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/program_context.h"
#include "forms/picture_box.h"
#include "smac/results/animation_frame.h"
#include "smac/window/animation_retrace.h"

namespace {

molvane::smac::AnimationRun BenchRun() {
    using namespace molvane::smac;
    AnimationRun run;
    constexpr int Records = 2000;
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < Records; ++i) {
            const double t = i * 0.001, psi = (v ? 90 : 0) + 40 * t;
            PvaRow r{t, v ? 10 + 5 * t : -40 + 60 * t, v ? -30 + 40 * t : 2 * t, psi, 50, v ? 3.0 : -2.0, 20, -8, 4,
                     10};
            run.pva[std::size_t(v)].push_back(r);
            SlamRow w;
            w.t = t;
            w.phase = i < 500 ? 0 : i < 650 ? 1 : 2;
            const double c = std::cos(psi * M_PI / 180), s = std::sin(psi * M_PI / 180);
            const double a[4][2] = {{4.5, 2.5}, {4.5, -2.5}, {-4.5, 2.5}, {-4.5, -2.5}};
            for (int k = 0; k < 4; ++k)
                w.wheels[std::size_t(k)] = {r.x + a[k][0] * c - a[k][1] * s, r.y + a[k][0] * s + a[k][1] * c, i > 500};
            run.slam[std::size_t(v)].push_back(w);
        }
    for (int v = 0; v < 2; ++v)
        for (int k = 0; k < 36; ++k) {
            const double angle = -180 + 10 * k, rad = angle * M_PI / 180;
            run.damage[std::size_t(v)].push_back({5, angle, 90 * std::cos(rad), 35 * std::sin(rad)});
        }
    return run;
}

void Frame(benchmark::State& state, bool keep) {
    using namespace molvane;
    using namespace molvane::smac;
    const AnimationRun run = BenchRun();
    PictureBox picture;
    picture.resize(1920, 1080);
    const ProgramContext& c = ctx();
    FrameView v;
    v.ox = 14400, v.oy = 8100, v.scale = 2.5;
    v.rotation = ViewRotation::Of(0);
    for (VehicleShape& s : v.shapes) s.a = 50, s.b = 60, s.track = 60, s.xf = 90, s.xr = -100, s.ys = 70;
    v.delpso = 15;
    v.colours = {GraphPaletteFor(false, c.QbColorTable), c.QbColorTable, Rgb{}};
    v.acceleration = v.velocity = {true, true};
    const Settings settings = Settings::imperialDefaults();
    AnimationPainter painter;
    PictureSnapshot kept;
    for (auto _ : state) {
        picture.Cls();
        if (!keep) kept.forget();
        RetraceAnimation(picture, kept, painter, run, run.records() - 1, v, 0);
        painter.record(picture, run, run.records() - 1, true, v, nullptr);
        benchmark::DoNotOptimize(RecordReadouts(run, run.records() - 1, v.rotation, settings));
        picture.DrawWaitingMarks();
    }
}
void BM_SmacAnimationFrame(benchmark::State& state) { Frame(state, true); }
void BM_SmacAnimationFrameAllTraces(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_SmacAnimationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SmacAnimationFrameAllTraces)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
