// One frame of the digital momentum diagram's post-impact motion, drawn on a picture:
// two crush-file vehicles, one moving through ten phases (outlines at its phase points
// and their second-file copies), the other standing (its outline erased and drawn
// again every frame). Frames follow each other every 20 ms on the window's runner;
// each must stay under 8 ms. The second case writes the records of a whole run, as
// every redraw with a motion file does.
#include <benchmark/benchmark.h>

#include "core/drawing_recorder.h"
#include "momentum/digital/motion/dlm_animation.h"

namespace {

molvane::dlm::MotionAnimationInput BenchInput() {
    using namespace molvane;
    using namespace molvane::dlm;
    MotionAnimationInput in;
    in.OriginX = 8000, in.OriginY = 5000;
    in.VehicleStyle = 1;
    for (int i = 0; i < 2; ++i) {
        MotionVehicle& v = in.vehicles[std::size_t(i)];
        v.SpnLoaded = true;
        v.symbol.number = i + 1;
        v.symbol.hasCrushFile = true;
        v.symbol.crush = VehicleGeometry::BuiltIn();
        v.speed = 30;
        v.departureAngle = 30 + 60 * i;
        v.colour = Rgb{255, 0, 0};
    }
    VehicleMotion& m = in.vehicles[0].motion;
    m.MotionPhaseCount = 10;
    m.ResizeMotionPhaseArrays();
    for (int p = 1; p <= 10; ++p) {
        m.MotionPhaseDistance[std::size_t(p)] = 4;
        m.MotionPhaseLateral[std::size_t(p)] = 0.3 * p;
        m.MotionPhaseHeading[std::size_t(p)] = 9 * p;
    }
    m.MotionSpeed = 30;
    m.MotionTotalDistance = 40;
    return in;
}

void BM_DlmMotionFrame(benchmark::State& state) {
    using namespace molvane;
    const dlm::MotionAnimationInput in = BenchInput();
    DrawingRecorder picture(1100 * TwipsPerPixel, 620 * TwipsPerPixel);
    dlm::DlmCanvas canvas(&picture);
    auto animation = std::make_unique<dlm::MotionAnimation>(in);
    for (auto _ : state) {
        if (animation->finished()) {
            state.PauseTiming();
            animation = std::make_unique<dlm::MotionAnimation>(in);
            picture.Forget();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(animation->Step(&canvas, nullptr));
    }
}
BENCHMARK(BM_DlmMotionFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DlmMotionRecords(benchmark::State& state) {
    using namespace molvane;
    const dlm::MotionAnimationInput in = BenchInput();
    for (auto _ : state) {
        dlm::DlmCanvas records;
        records.BeginCad(QString());
        dlm::RecordMotionPaths(in, records);
        benchmark::DoNotOptimize(records.screenBytes().size());
    }
}
BENCHMARK(BM_DlmMotionRecords)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
