#pragma once
// The Monte Carlo sampler of the range window: draws M values of the variable from
// the statistics of its data (a random mean from Student's t with N degrees of
// freedom, a random standard deviation from chi-square with N - 1, a random deviate
// from Student's t with N - 1) and returns them sorted from the largest down.
//
// The run works on a copy of the statistics it is given. It is split into chunks of
// `ChunkSize` samples, each drawn from its own random stream derived from the seed
// and the chunk's number, so a seed gives the same samples whatever the number of
// worker threads. A caller on another thread may watch `done` and set `cancel`.

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace molvane::rmc {

// The sample counts of the count options "10K", "20K", "50K", "100K".
inline constexpr int SampleCountOptions[4] = {10000, 20000, 50000, 100000};

struct MonteCarloInput {
    int N = 0;  // number of data points; at least 2 for a run
    double Mean = 0, Variance = 0, StdError = 0;
    int M = 10000;  // samples to draw
    std::uint64_t seed = 0;
};

struct MonteCarloControl {
    std::atomic<long long> done{0};   // samples drawn so far
    std::atomic<bool> cancel{false};  // set to end the run early (it then returns no samples)
};

inline constexpr int ChunkSize = 4096;

// The samples sorted descending, or no value when the statistics allow no run (fewer
// than two data points, a value that is not finite, a negative variance, M below 1)
// or the run was cancelled. `threads` 0 takes the machine's hardware threads.
std::optional<std::vector<double>> RunMonteCarlo(const MonteCarloInput& in, MonteCarloControl* control = nullptr,
                                                 int threads = 0);

// Sorts slots 0 .. last (the whole array when last is left out) in place, from the
// largest down when `descending`, else from the smallest up.
void QuickSort(std::span<double> values, std::optional<size_t> last = std::nullopt, bool descending = true);

}  // namespace molvane::rmc
