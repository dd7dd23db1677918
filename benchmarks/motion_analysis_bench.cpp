// The motion analysis: one data pass over 99 phases (backward, forward, the data
// screen's first page and the sampled track of the output files), and one animation
// step of a phase drawn on a recorder with its corner tracks and the legend. Both run
// on request, so they must feel instant: well under a frame of the 750 ms timer.
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "core/settings.h"
#include "timedistance/motion_analysis/motion_analysis_animation.h"
#include "timedistance/motion_analysis/motion_analysis_output.h"

namespace {

molvane::man::MotionCase BenchCase() {
    using namespace molvane::man;
    MotionCase c;
    c.CommonMu = 0.7;
    c.CommonRollingResistance = 0.015;
    c.FinalSpeed = 5;
    c.FrontWeight = 58;
    c.InitialSlipAngle = 10;
    c.PhaseCount = MaxPhases;
    c.reserve(MaxPhases);
    for (int p = 1; p <= MaxPhases; ++p) {
        PhaseInputs& ph = c.phases[std::size_t(p)];
        ph.linear = 1.5;
        ph.offset = 0.1 * p;
        ph.height = p % 7 == 0 ? 0.5 : 0;
        ph.finalSlip = 10 + p;
        ph.braking = {100, 50, 50, 100};
        ph.slipAdjust = {0, 2, 2, 0};
        ph.airborne = p % 13 == 0;
    }
    return c;
}

void BM_MotionDataPass99Phases(benchmark::State& state) {
    using namespace molvane;
    const man::MotionCase c = BenchCase();
    const Settings s = Settings::imperialDefaults();
    for (auto _ : state) {
        const man::DataPass pass = man::RunDataPass(c, 32.2);
        const man::DataScreenPage page = man::BuildDataScreenPage(pass, 0, s);
        const std::vector<MotionRecord> track = man::SampleTrack(c, pass, 0);
        benchmark::DoNotOptimize(page.cells[12][18]);
        benchmark::DoNotOptimize(track.size());
    }
}
BENCHMARK(BM_MotionDataPass99Phases)->Unit(benchmark::kMicrosecond);

void BM_MotionAnimationStep(benchmark::State& state) {
    using namespace molvane;
    using namespace molvane::man;
    const MotionCase c = BenchCase();
    const DataPass pass = RunDataPass(c, 32.2);
    const SceneColours colours = SceneColours::From(GraphPaletteFor(false, ctx().QbColorTable), ctx().QbColorTable);
    AnimationOptions options;
    options.ShowTrack = true;
    options.TiltText = QStringLiteral("30");
    const MotionExtents extents{pass.MaxDistance, pass.MaxOffset, pass.MaxHeight};
    DrawingRecorder picture(5265, 6015);
    AnimationScene scene;
    PassState s;
    int p = MaxPhases;
    for (auto _ : state) {
        if (p == MaxPhases) {
            picture.Forget();
            StartAnimationScene(picture, scene, 1, colours);
            StartForwardPass(s, pass.InitialSpeed, extents.MaxDistance, extents.MaxOffset);
            p = 0;
        }
        ++p;
        StepPhaseForward(c, p, s, 32.2);
        DrawAnimationPhase(picture, scene, c, p, s, extents, options, colours);
        ComputePhaseTime(c, p, s, 32.2);
        scene.PreviousTrackAngle = s.TrackAngle;
        benchmark::DoNotOptimize(picture.primitives().size());
    }
}
BENCHMARK(BM_MotionAnimationStep)->Unit(benchmark::kMicrosecond);

}  // namespace
