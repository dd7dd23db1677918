// One keystroke in each vehicle rotation window, and one frame of the rotation factor
// animation.
//  - Angular momentum: the worked case typed in axle mode, then the departure speed
//    edited: every keystroke solves, writes the outputs and the formula lines.
//  - Rotation factor: a quarter turn typed in, then the final heading edited between
//    90 and 91: every keystroke runs the 91 or 92 steps and makes the table file's text.
//  - One frame of the animation on a recorder: the previous vehicle and radial erased,
//    the new ones, the ring and the progress arcs drawn (2 ms at most).
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/program_context.h"
#include "momentum/rotation/amo_window.h"
#include "momentum/rotation/rot_animation.h"
#include "momentum/rotation/rot_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& AngularMomentumCase() {
    static const KeystrokeCase c{OpenWindowOf<amo::frmANGmo>(1300, 800),
                                 {{amo::Length, QStringLiteral("15")},
                                  {amo::CenterToCg, QStringLiteral("1")},
                                  {amo::Width, QStringLiteral("6")},
                                  {amo::Weight1, QStringLiteral("3220")},
                                  {amo::Wheelbase, QStringLiteral("9")},
                                  {amo::WeightA, QStringLiteral("1400")},
                                  {amo::Friction, QStringLiteral(".7")},
                                  {amo::RotationAngle, QStringLiteral("90")},
                                  {amo::MomentArm, QStringLiteral("3")},
                                  {amo::Weight2, QStringLiteral("3864")},
                                  {amo::ApproachAngle, QStringLiteral("10")},
                                  {amo::DepartureAngle, QStringLiteral("30")},
                                  {amo::SpeedV4, QStringLiteral("20")}},
                                 amo::SpeedV4,
                                 QStringLiteral("20"),
                                 QStringLiteral("10")};
    return c;
}

const KeystrokeCase& RotationFactorCase() {
    static const KeystrokeCase c{OpenWindowOf<rot::frmROT>(1200, 800),
                                 {{rot::InitialHeading, QStringLiteral("0")},
                                  {rot::FinalHeading, QStringLiteral("90")},
                                  {rot::Rotations, QStringLiteral("0")},
                                  {rot::FirstWeight, QStringLiteral("25")},
                                  {rot::FirstWeight + 1, QStringLiteral("25")},
                                  {rot::FirstWeight + 2, QStringLiteral("25")},
                                  {rot::FirstWeight + 3, QStringLiteral("25")}},
                                 rot::FinalHeading,
                                 QStringLiteral("90"),
                                 QStringLiteral("10")};
    return c;
}

void BM_AngularMomentumKeystroke(benchmark::State& state) { RunKeystroke(state, AngularMomentumCase(), Repaint::No); }
void BM_AngularMomentumKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, AngularMomentumCase(), Repaint::Yes);
}
void BM_RotationFactorKeystroke(benchmark::State& state) { RunKeystroke(state, RotationFactorCase(), Repaint::No); }
void BM_RotationFactorKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, RotationFactorCase(), Repaint::Yes);
}

void BM_RotationFactorAnimationFrame(benchmark::State& state) {
    const ProgramContext& c = ctx();
    rot::RotCase rc;
    Input(rc, rot::InitialHeading) = 0.0;
    Input(rc, rot::FinalHeading) = 359.0;
    Input(rc, rot::Rotations) = 2.0;
    for (int n = 0; n < rot::Wheels; ++n) Input(rc, rot::FirstWeight + n) = 25.0;
    rc.counterClockwise = true;
    const rot::RotResult run = rot::ComputeRotationFactor(rc, c.settings);
    const rot::RotColours colours{GraphPaletteFor(false, c.QbColorTable), c.QbColorTable};
    DrawingRecorder picture(640 * TwipsPerPixel, 480 * TwipsPerPixel);
    const double s = rot::RotationAnimation::ScaleFor(picture.Width(), picture.Height());
    auto animation = std::make_unique<rot::RotationAnimation>(run, s, colours, 1);
    animation->drawStatic(picture);
    for (auto _ : state) {
        if (animation->framesDrawn() >= animation->frameCount()) {
            state.PauseTiming();
            animation = std::make_unique<rot::RotationAnimation>(run, s, colours, 1);
            picture.Forget();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(animation->drawFrame(picture));
    }
}

}  // namespace

BENCHMARK(BM_AngularMomentumKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AngularMomentumKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotationFactorKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotationFactorKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotationFactorAnimationFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
