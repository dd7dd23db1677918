/*
 * Times NumberText on a double that grows by 0.001 each pass, so inputs vary.
 */
#include <benchmark/benchmark.h>

#include "core/number_text.h"

static void BM_NumberText(benchmark::State& state) {
    double v = 12.345678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(molvane::NumberText(v));
        v += 0.001;
    }
}
BENCHMARK(BM_NumberText);
