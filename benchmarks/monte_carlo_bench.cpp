// One Monte Carlo run of the range window: 100,000 samples drawn and sorted, for 3, 10
// and 30 data points, on one thread and on every hardware thread. Two numpy scripts
// beside it do the same on one thread: monte_carlo_numpy_direct.py draws Student's t
// and chi-square directly, monte_carlo_numpy.py transforms uniforms through SciPy's
// inverse distribution functions. scripts/bench --monte-carlo prints the ratios.
#include <benchmark/benchmark.h>

#include <cmath>

#include "statistics/range/monte_carlo.h"

namespace {

// range(0): data points N; range(1): worker threads (0: every hardware thread).
void BM_MonteCarlo100K(benchmark::State& state) {
    molvane::rmc::MonteCarloInput in;
    in.N = int(state.range(0));
    in.Mean = 20;
    in.Variance = 100;
    in.StdError = 10 / std::sqrt(double(in.N));
    in.M = 100000;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        in.seed = seed++;
        auto samples = molvane::rmc::RunMonteCarlo(in, nullptr, int(state.range(1)));
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_MonteCarlo100K)
    ->ArgNames({"N", "threads"})
    ->ArgsProduct({{3, 10, 30}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
