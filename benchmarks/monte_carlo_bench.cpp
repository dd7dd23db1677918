// One Monte Carlo run of the range window: 100,000 samples drawn and sorted, for 3, 10
// and 30 data points (the degrees of freedom change the cost of the inverse t and
// chi-square). monte_carlo_numpy.py runs the same algorithm with numpy and SciPy;
// scripts/bench --monte-carlo prints the ratio of the two.
#include <benchmark/benchmark.h>

#include <cmath>

#include "statistics/range/monte_carlo.h"

namespace {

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
        auto samples = molvane::rmc::RunMonteCarlo(in);
        benchmark::DoNotOptimize(samples);
    }
}
BENCHMARK(BM_MonteCarlo100K)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
