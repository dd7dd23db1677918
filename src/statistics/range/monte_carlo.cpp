#include "statistics/range/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

#include "core/distributions.h"

namespace molvane::rmc {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// xoshiro256**: a small fast generator with independent streams per chunk.
class Stream {
public:
    Stream(std::uint64_t seed, std::uint64_t chunk) {
        std::uint64_t x = seed ^ (chunk * 0xD1B54A32D192ED03ull);
        for (auto& w : s_) w = SplitMix64(x);
    }
    // A uniform value in [0, 1) with 53 random bits.
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    // A uniform value in (0, 1): a draw of exactly 0 has no inverse and is drawn again.
    double positive() {
        double u = 0;
        while (u == 0) u = uniform();
        return u;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t next() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    std::uint64_t s_[4];
};

// Draws the samples of one chunk; false when an inverse had no value.
bool DrawChunk(const MonteCarloInput& in, std::uint64_t chunk, std::span<double> out) {
    Stream rng(in.seed, chunk);
    const double n = in.N;
    for (double& sample : out) {
        const double u1 = rng.uniform(), u2 = rng.uniform();
        const double u3 = rng.positive(), u4 = rng.positive(), u5 = rng.positive();
        const double s1 = (int(2 * u1) % 2) ? -1.0 : 1.0;
        const double s2 = (int(2 * u2) % 2) ? -1.0 : 1.0;
        const std::optional<double> t1 = TINV(u3, n), t2 = TINV(u4, n - 1), c = ChiInv(u5, n - 1);
        if (!t1 || !t2 || !c || !(*c > 0)) return false;
        const double sigma = std::sqrt((n - 1) * in.Variance / *c);
        sample = in.Mean + in.StdError * (s1 * *t1) + sigma * (s2 * *t2);
    }
    return true;
}

}  // namespace

void QuickSort(std::span<double> values, std::optional<size_t> last, bool descending) {
    if (values.empty()) return;
    const size_t end = std::min(values.size(), last ? *last + 1 : values.size());
    if (descending)
        std::sort(values.begin(), values.begin() + std::ptrdiff_t(end), std::greater<double>());
    else
        std::sort(values.begin(), values.begin() + std::ptrdiff_t(end));
}

std::optional<std::vector<double>> RunMonteCarlo(const MonteCarloInput& in, MonteCarloControl* control, int threads) {
    if (in.N < 2 || in.M < 1 || !std::isfinite(in.Mean) || !std::isfinite(in.Variance) || !std::isfinite(in.StdError) ||
        in.Variance < 0)
        return std::nullopt;
    std::vector<double> samples(size_t(in.M), 0.0);
    const std::uint64_t chunks = (std::uint64_t(in.M) + ChunkSize - 1) / ChunkSize;
    std::atomic<std::uint64_t> nextChunk{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (;;) {
            if (failed.load(std::memory_order_relaxed)) return;
            if (control && control->cancel.load(std::memory_order_relaxed)) return;
            const std::uint64_t k = nextChunk.fetch_add(1);
            if (k >= chunks) return;
            const size_t first = size_t(k) * ChunkSize;
            const size_t count = std::min<size_t>(ChunkSize, samples.size() - first);
            if (!DrawChunk(in, k, std::span<double>(samples).subspan(first, count))) {
                failed = true;
                return;
            }
            if (control) control->done.fetch_add((long long)count, std::memory_order_relaxed);
        }
    };
    int workers = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    workers = int(std::min<std::uint64_t>(std::uint64_t(workers), chunks));
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failed || (control && control->cancel)) return std::nullopt;
    QuickSort(samples);
    return samples;
}

}  // namespace molvane::rmc
