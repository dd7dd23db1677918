// One step of the animated linear momentum diagram on a recorder: both units erased
// and redrawn as tilted boxes, their ghosts and the dotted trails. The step runs every
// 10 ms on the animation runner, so it has to stay well inside that (2 ms).
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "core/program_context.h"
#include "momentum/linear/linear_momentum_animation.h"

namespace {

molvane::lm::MomentumAnimationInput BenchInput() {
    using namespace molvane;
    const ProgramContext& c = ctx();
    lm::MomentumAnimationInput in;
    lm::GraphicsCase& g = in.c;
    g.V1 = 50, g.A1 = 180, g.V2 = 40, g.A2 = 270;
    g.exitAngles[1] = g.enteredExitAngles[1] = 30, g.exitSpeeds[1] = 30, g.exitWeights[1] = 3000;
    g.exitAngles[2] = g.enteredExitAngles[2] = 60, g.exitSpeeds[2] = 25, g.exitWeights[2] = 4000;
    in.s.rectangle = true;
    in.s.tiltCos = 0.5, in.s.tiltSin = 0.8660254037844386;
    in.s.vehicleScale = {0, 2.0 / 3, 2.0 / 3};
    in.colours.standard = c.QbColorTable;
    in.colours.palette = GraphPaletteFor(false, c.QbColorTable);
    in.pictureWidth = 1100 * TwipsPerPixel;
    in.pictureHeight = 620 * TwipsPerPixel;
    return in;
}

void BM_LinearMomentumAnimationStep(benchmark::State& state) {
    using namespace molvane;
    const lm::MomentumAnimationInput in = BenchInput();
    DrawingRecorder picture(1100 * TwipsPerPixel, 620 * TwipsPerPixel);
    auto animation = std::make_unique<lm::MomentumAnimation>(in);
    // Into the post-impact phase, where the four ghosts are replayed every step.
    animation->RequestStop();
    for (auto _ : state) {
        if (animation->finished()) {
            state.PauseTiming();
            animation = std::make_unique<lm::MomentumAnimation>(in);
            animation->RequestStop();
            picture.Forget();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(animation->Step(picture));
    }
}
BENCHMARK(BM_LinearMomentumAnimationStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
