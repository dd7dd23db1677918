// One Monte Carlo run of the range window: 100,000 samples drawn and sorted, for 3, 10
// and 30 data points, on one thread and on every hardware thread (and ten million for
// 10 data points, where the sort weighs most). Two numpy scripts beside it do the
// 100,000 on one thread: monte_carlo_numpy_direct.py draws Student's t and chi-square
// directly, monte_carlo_numpy.py transforms uniforms through SciPy's inverse
// distribution functions. scripts/bench --monte-carlo prints the ratios.
#include <benchmark/benchmark.h>

#include <cmath>

#include "statistics/range/monte_carlo.h"

namespace {

// range(0): data points N; range(1): worker threads (0: every hardware thread).
void Run(benchmark::State& state, int samples) {
    molvane::rmc::MonteCarloInput in;
    in.N = int(state.range(0));
    in.Mean = 20;
    in.Variance = 100;
    in.StdError = 10 / std::sqrt(double(in.N));
    in.M = samples;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        in.seed = seed++;
        auto drawn = molvane::rmc::RunMonteCarlo(in, nullptr, int(state.range(1)));
        benchmark::DoNotOptimize(drawn);
    }
}
void BM_MonteCarlo100K(benchmark::State& state) { Run(state, 100000); }
BENCHMARK(BM_MonteCarlo100K)
    ->ArgNames({"N", "threads"})
    ->ArgsProduct({{3, 10, 30}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Ten million samples, where the sort's share of a run is largest.
void BM_MonteCarlo10M(benchmark::State& state) { Run(state, 10000000); }
BENCHMARK(BM_MonteCarlo10M)
    ->ArgNames({"N", "threads"})
    ->ArgsProduct({{10}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
