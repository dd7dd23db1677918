/*
 * Times two number-formatting calls under imperial default settings, the second with its speed
 * options changed, raising the input by 0.001 each pass so that successive calls get different
 * values.
 */
#include <benchmark/benchmark.h>

#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

// Every refresh of a window re-expresses all its values through these routines.

static void BM_FormatDecimals(benchmark::State& state) {
    molvane::Settings s = molvane::Settings::imperialDefaults();
    double seed = 12.345678;
    for (auto _ : state) {
        // The call gets a copy, so seed moves only by its own step, to 12.346678 on the second
        // pass.
        double v = seed;
        benchmark::DoNotOptimize(molvane::FormatDecimals(v, s));
        benchmark::DoNotOptimize(v);
        seed += 0.001;
    }
}
BENCHMARK(BM_FormatDecimals);

static void BM_FmtSpeedPrimary(benchmark::State& state) {
    molvane::Settings s = molvane::Settings::imperialDefaults();
    s.set(molvane::opt::SpeedFps, 0);
    s.set(molvane::opt::SpeedKph);
    double v = 44.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(molvane::FmtSpeedPrimary(v, s));
        v += 0.001;
    }
}
BENCHMARK(BM_FmtSpeedPrimary);
