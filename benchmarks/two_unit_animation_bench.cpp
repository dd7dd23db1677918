// One frame of the two-unit animation on a 1280 x 960 picture, in the plan view ("360",
// with distance rings, tracks and the point-to-point line) and side by side
// ("Parallel" 3D, with the track segments): the moving units on the picture's
// overlay, the tracks on its image, and the picture painted as the screen shows it.
// A frame follows the clock, so a slow frame skips motion; the budget is 8 ms.
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <cmath>
#include <memory>

#include "core/angles.h"
#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "forms/picture_box.h"
#include "timedistance/two_unit/two_unit_animation.h"

namespace {

using namespace molvane;
using namespace molvane::tdmv;

UnitProfiles BenchUnits() {
    UnitMotionProfile a;
    a.motion = KinematicMotion::Acceleration;
    a.rate = 10, a.SpeedInitial = 20, a.SpeedFinal = 40, a.PhaseTime = 2, a.PhaseDistance = 60;
    UnitMotionProfile d;
    d.motion = KinematicMotion::Deceleration;
    d.rate = 20, d.SpeedInitial = 60, d.SpeedFinal = 20, d.PhaseTime = 2, d.PhaseDistance = 80;
    return {a, d};
}

void RunFrames(benchmark::State& state, bool is360) {
    const ProgramContext& c = ctx();
    AnimationSetup s;
    s.is360 = is360;
    s.is2D = false;
    s.fromStart = !is360;
    s.plotTrack = s.plotPointToPoint = true;
    s.ringInterval = 5;
    s.obstructionDistance = 40;
    s.obstructionStyle = 1;
    s.tiltDegrees = 30;
    s.tiltCos = std::cos(30 / DegPerRad());
    s.shape = {1, 0};
    PictureBox picture;
    picture.resize(1280, 960);
    picture.show();
    const GraphColours palette = GraphPaletteFor(false, c.QbColorTable);
    AnimationCanvas canvas{picture, [&](bool on) { picture.SetAutoRedraw(on); }, [&] { picture.ClearOverlay(); }};
    std::unique_ptr<TwoUnitAnimation> run;
    double elapsed = 0;
    const auto restart = [&] {
        picture.SetAutoRedraw(true);
        picture.Cls();
        run = std::make_unique<TwoUnitAnimation>(BenchUnits(), s, c.settings, palette, c.QbColorTable);
        run->begin(canvas);
        elapsed = 0;
    };
    restart();
    for (auto _ : state) {
        elapsed += 0.004;
        if (!run->frame(canvas, elapsed)) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
            continue;
        }
        picture.repaint();
        QApplication::processEvents();
    }
}

void BM_TwoUnitAnimationFrame360(benchmark::State& state) { RunFrames(state, true); }
void BM_TwoUnitAnimationFrameParallel(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

BENCHMARK(BM_TwoUnitAnimationFrame360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoUnitAnimationFrameParallel)->Unit(benchmark::kMillisecond);
