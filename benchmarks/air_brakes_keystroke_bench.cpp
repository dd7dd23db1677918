// The air-brake window: one keystroke into a brake-grid cell of a 24-axle vehicle
// with ABS on every wheel (budget 2 ms, 16 ms with the repaint): the cell is stored,
// the brake-status refresh searches every ABS wheel's lock value and the page is
// redrawn. And the brake-status refresh of the 48 wheels alone (budget 1 ms).
#include <benchmark/benchmark.h>

#include "core/program_context.h"
#include "trucks/air_brakes/air_brakes_window.h"
#include "trucks/pushrod/pushrod_charts.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

// Twenty-four axles with the generic defaults, a cold stroke, a load and ABS on every
// wheel, on the shipped charts.
void PrepareTruck(Form& f) {
    auto& w = static_cast<abk::frmScam5&>(f);
    ctx().InstallFolder = QStringLiteral(PUSHROD_BENCH_DATA);
    w.enterInput(abk::SteerAxlesInput, QStringLiteral("1"));
    w.enterInput(abk::DriveAxlesInput, QStringLiteral("3"));
    w.enterInput(abk::TrailerAxlesInput, QStringLiteral("20"));
    w.enterInput(abk::SurfaceLeftInput, QStringLiteral(".7"));
    w.enterInput(abk::SurfaceRightInput, QStringLiteral(".7"));
    w.enterInput(abk::TireDifferentialInput, QStringLiteral("100"));
    w.enterInput(abk::AirPressureInput, QStringLiteral("100"));
    w.enterInput(abk::TemperatureInput, QStringLiteral("300"));
    w.Option7_Click(1);
    for (int k = 1; k <= w.Case.wheelCount; ++k) {
        abk::Wheel& wheel = w.Case.wheel(k);
        wheel.strokeCold = 1.5;
        wheel.verticalLoad = 4000;
        wheel.absOn = 1;
        wheel.maxPressure = 100;
    }
    w.ShowWheelGrid();
}

const KeystrokeCase& GridCase() {
    static const KeystrokeCase c{OpenWindowOf<abk::frmScam5>(1300, 760),
                                 {},
                                 abk::GridCellBase + abk::GridCell(abk::StrokeBlock, 1),
                                 QStringLiteral("1.5"),
                                 QStringLiteral("65"),
                                 PrepareTruck,
                                 false,
                                 [](Form& f) {
                                     const auto& w = static_cast<abk::frmScam5&>(f);
                                     return w.Status.rows[1].pForce == abk::ForceCell::Value;
                                 }};
    return c;
}

void BM_AirBrakeGridKeystroke(benchmark::State& s) { RunKeystroke(s, GridCase(), Repaint::No); }
void BM_AirBrakeGridKeystrokeRepaint(benchmark::State& s) { RunKeystroke(s, GridCase(), Repaint::Yes); }

void BM_AirBrakeStatusRefresh48Wheels(benchmark::State& state) {
    ScopedProgramContext scope;
    scope->InstallFolder = QStringLiteral(PUSHROD_BENCH_DATA);
    abk::AirBrakeCase c;
    c.steerAxles = 1;
    c.driveAxles = 3;
    c.trailerAxles = 20;
    c.wheelCount = 48;
    c.axleCount = 24;
    abk::ResizeWheelArrays(c);
    abk::ApplyDefaults(c);
    for (int k = 1; k <= 48; ++k) {
        c.wheel(k).strokeCold = 1.5;
        c.wheel(k).verticalLoad = 4000;
        c.wheel(k).absOn = 1;
    }
    c.surfaceFrictionLeft = c.surfaceFrictionRight = 0.7;
    c.tireDifferential = 1.0;
    c.airPressure = 100.0;
    c.startTemperature = 300.0;
    abk::SyncTypedInputs(c);
    const pushrod::ChartTable& chart = PushrodCharts().chart(pushrod::Chart::New);
    const Settings s = Settings::imperialDefaults();
    for (auto _ : state) {
        abk::AirBrakeCase run = c;  // every refresh starts from the typed values
        benchmark::DoNotOptimize(abk::RefreshBrakeStatus(run, chart, s));
    }
}

}  // namespace

BENCHMARK(BM_AirBrakeGridKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirBrakeGridKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirBrakeStatusRefresh48Wheels)->Unit(benchmark::kMillisecond);
