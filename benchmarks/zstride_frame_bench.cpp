// One frame of the Z-STRIDE animation with four vehicles drawn as crush-file outlines
// (turning vehicle 1, swerving vehicle 2), the scale bar and the read-out panel, on a
// recorder: the frame step and the drawing must fit well inside the 10 ms of a
// 1/100 s frame (a fifth of it at most).
#include <benchmark/benchmark.h>

#include "animation/stride/stride_model.h"
#include "animation/stride/stride_panel.h"
#include "animation/stride/stride_scene.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"

namespace {

molvane::zs::StrideCase BenchCase() {
    using namespace molvane::zs;
    StrideCase c;
    c.VehicleCount = 4;
    c.PhaseMode = {0, PhaseDeceleration, PhaseAcceleration, PhaseConstantVelocity, PhaseConstantVelocity};
    c.PhaseFactor = {0, .7, .3};
    c.Unit[1] = {100.0, 2.0, molvane::Quantity(), molvane::Quantity()};
    c.Unit[2] = {molvane::Quantity(), 3.0, 10.0, molvane::Quantity()};
    for (int v = 1; v <= 4; ++v) {
        c.VehicleLength[v] = 15.5;
        c.VehicleWidth[v] = 6.25;
        c.LaneWidth[v] = 12;
        c.StartDistance[v] = 120;
        c.CrushFile[v] = QStringLiteral("bench.crs");
    }
    c.ApproachDirection = {0, 0, 180, 90, 270};
    c.VehicleSpeed = {0, 0, 0, 30, 25};
    c.TurnType1 = TurnSwerve;
    c.TurnRadius = {0, 150, 0, 120};
    c.TurnMaxOffset = {0, 20, 0, 15};
    c.TurnStartTime = {0, .5, 0, .5};
    c.Vehicle2Swerve = true;
    c.TurnAngle2 = 90;
    c.ZoomDistance = 150;
    c.TotalTime = 0;
    return c;
}

void BM_ZStrideFrame(benchmark::State& state) {
    using namespace molvane;
    using namespace molvane::zs;
    StrideCase c = BenchCase();
    SceneVehicles vehicles;
    VehicleGeometry g = VehicleGeometry::BuiltIn();
    g.crushDepths = {6, 8, 10, 8, 6};
    g.side = DamagedSide::Front;
    for (int v = 1; v <= 4; ++v) vehicles[size_t(v)] = g;
    StrideRun run;
    run.start(c, 32.2, RadiusInputs{true, false, true}, 0);
    DrawingRecorder recorder;
    ReadoutPanel panel;
    SceneMarks marks;
    PanelVehicleLabels(panel, c, false, currentSettings());
    double now = 0;
    for (auto _ : state) {
        now += 0.01;
        bool drawn = false;
        if (!run.frame(c, now, &drawn)) {
            run.start(c, 32.2, RadiusInputs{true, false, true}, now);
            continue;
        }
        recorder.Forget();
        ShowReadouts(panel, c, run.state(), false, currentSettings());
        DrawStrideFrame(recorder, c, run.state(), vehicles, panel, marks);
        benchmark::DoNotOptimize(recorder.primitives().size());
    }
}
BENCHMARK(BM_ZStrideFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
