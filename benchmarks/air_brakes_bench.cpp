// The air-brake stopping simulation on a 24-axle (48-wheel) vehicle braking from
// 88 ft/s, on the shipped charts:
//  - a whole run at 0.01 s and at 0.001 s: the second costs no more than 12 times the
//    first (the run is linear in its steps);
//  - one replay frame of 48 wheels with the data file's rows written (budget 1 ms);
//  - a whole 0.001 s replay with its four output files: the data file (about 100 MB)
//    streams to disk: the most of it ever held in memory is the counter "held_KB",
//    beside the file's size "file_MB".
#include <benchmark/benchmark.h>

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <memory>

#include "trucks/air_brakes/air_brakes_replay.h"
#include "trucks/air_brakes/air_brakes_simulation.h"
#include "trucks/pushrod/pushrod_charts.h"

using namespace molvane;
using namespace molvane::abk;

namespace {

const pushrod::ChartTable& Chart() {
    static const PushrodChartSet set = LoadPushrodCharts(QStringLiteral(PUSHROD_BENCH_DATA), QString());
    return set.newChart;
}

AirBrakeCase Truck(double timeStep) {
    AirBrakeCase c;
    c.steerAxles = 1;
    c.driveAxles = 3;
    c.trailerAxles = 20;
    c.wheelCount = 48;
    ResizeWheelArrays(c);
    ApplyDefaults(c);
    for (int w = 1; w <= 48; ++w) {
        c.wheel(w).strokeCold = 1.5;
        c.wheel(w).verticalLoad = 4000;
    }
    c.surfaceFrictionLeft = 0.7;
    c.surfaceFrictionRight = 0.7;
    c.tireDifferential = 1.0;
    c.airPressure = 100.0;
    c.startTemperature = 300.0;
    c.initialSpeed = 88.0;
    c.finalSpeed = 0.0;
    c.timeStep = timeStep;
    SyncTypedInputs(c);
    return c;
}

void BM_AirBrakeRun48Wheels(benchmark::State& state) {
    const AirBrakeCase c = Truck(state.range(0) == 1 ? 0.001 : 0.01);
    long long steps = 0;
    for (auto _ : state) {
        const BrakeSimulation run = RunStoppingSimulation(c, Chart());
        steps = run.state().steps;
        benchmark::DoNotOptimize(run.state().runDistance);
    }
    state.counters["steps"] = double(steps);
}

void BM_AirBrakeReplayFrame48Wheels(benchmark::State& state) {
    QTemporaryDir dir;
    const AirBrakeCase c = Truck(0.001);
    const Settings s = Settings::imperialDefaults();
    auto sim = std::make_unique<BrakeSimulation>(c, Chart());
    auto writer = std::make_unique<BrakeOutputWriter>(*sim, dir.path(), QStringLiteral("Molvane - "), QString(),
                                                      QDateTime::currentDateTime(), s);
    ReplayObserver observer;
    observer.writer = writer.get();
    observer.sim = sim.get();
    for (auto _ : state) {
        if (sim->finished()) {
            state.PauseTiming();
            writer.reset();
            sim = std::make_unique<BrakeSimulation>(c, Chart());
            writer = std::make_unique<BrakeOutputWriter>(*sim, dir.path(), QStringLiteral("Molvane - "), QString(),
                                                         QDateTime::currentDateTime(), s);
            observer.writer = writer.get();
            observer.sim = sim.get();
            state.ResumeTiming();
        }
        ReplayStep(*sim, observer, s);
    }
}

void BM_AirBrakeReplayFiles48Wheels(benchmark::State& state) {
    QTemporaryDir dir;
    const AirBrakeCase c = Truck(0.001);
    const Settings s = Settings::imperialDefaults();
    double fileMb = 0, heldKb = 0;
    for (auto _ : state) {
        BrakeSimulation sim(c, Chart());
        BrakeOutputWriter writer(sim, dir.path(), QStringLiteral("Molvane - "), QString(), QDateTime::currentDateTime(),
                                 s);
        ReplayObserver observer;
        observer.writer = &writer;
        observer.sim = &sim;
        qint64 held = 0;
        while (!sim.finished()) {
            ReplayStep(sim, observer, s);
            held = std::max(held, writer.bufferedBytes());
        }
        writer.finish(true);
        fileMb = double(writer.dataBytes()) / 1e6;
        heldKb = double(held) / 1024;
    }
    state.counters["file_MB"] = fileMb;
    state.counters["held_KB"] = heldKb;
}

}  // namespace

BENCHMARK(BM_AirBrakeRun48Wheels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirBrakeReplayFrame48Wheels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AirBrakeReplayFiles48Wheels)->Iterations(1)->Unit(benchmark::kMillisecond);
