#include "statistics/range/monte_carlo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <thread>
#include <utility>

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
    // A uniform value in (0, 1]: its logarithm is finite.
    double positive() { return double((next() >> 11) + 1) * 0x1.0p-53; }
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

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

// The standard normal distribution by Marsaglia and Tsang's ziggurat: 256 strips of
// equal area under the density, the lowest with the tail beyond R. Nearly every draw
// falls inside a strip's rectangle and costs one random word and a multiplication.
class Ziggurat {
public:
    Ziggurat() {
        constexpr double R = 3.6541528853610088, V = 4.92867323399e-3, m = 0x1.0p52;
        double dn = R, tn = R;
        const double q = V / std::exp(-0.5 * dn * dn);
        k_[0] = std::uint64_t(dn / q * m);
        k_[1] = 0;
        w_[0] = q / m;
        w_[255] = dn / m;
        f_[0] = 1.0;
        f_[255] = std::exp(-0.5 * dn * dn);
        for (int i = 254; i >= 1; --i) {
            dn = std::sqrt(-2.0 * std::log(V / dn + std::exp(-0.5 * dn * dn)));
            k_[i + 1] = std::uint64_t(dn / tn * m);
            tn = dn;
            f_[i] = std::exp(-0.5 * dn * dn);
            w_[i] = dn / m;
        }
    }
    double draw(Stream& rng) const {
        constexpr double R = 3.6541528853610088;
        for (;;) {
            const std::uint64_t r = rng.next();
            const int i = int(r & 0xff);
            const bool negative = (r >> 8) & 1;
            const std::uint64_t a = r >> 12;  // 52 bits
            const double x = double(a) * w_[i];
            if (a < k_[i]) return negative ? -x : x;
            if (i == 0) {  // the tail beyond R
                for (;;) {
                    const double xx = -std::log(rng.positive()) / R;
                    const double yy = -std::log(rng.positive());
                    if (yy + yy > xx * xx) return negative ? -(R + xx) : R + xx;
                }
            }
            if (f_[i] + rng.uniform() * (f_[i - 1] - f_[i]) < std::exp(-0.5 * x * x)) return negative ? -x : x;
        }
    }

private:
    std::uint64_t k_[256];
    double w_[256], f_[256];
};

const Ziggurat& Normal() {
    static const Ziggurat z;
    return z;
}

// Chi-square with k degrees of freedom, twice a gamma variate of shape k/2: Marsaglia
// and Tsang's squeeze for shapes of 1 and more, the square of a normal for k = 1.
// Never 0, so it can stand under a division.
class ChiSquare {
public:
    // k is a whole number of at least 1.
    explicit ChiSquare(double k) : one_(k < 2), d_(std::max(k / 2, 1.0) - 1.0 / 3), c_(1 / std::sqrt(9 * d_)) {}
    double draw(Stream& rng, const Ziggurat& z) const {
        for (;;) {
            const double x = one_ ? Square(z.draw(rng)) : 2 * gamma(rng, z);
            if (x > 0) return x;
        }
    }

private:
    static double Square(double x) { return x * x; }
    double gamma(Stream& rng, const Ziggurat& z) const {
        for (;;) {
            const double x = z.draw(rng);
            double v = 1 + c_ * x;
            if (v <= 0) continue;
            v = v * v * v;
            const double u = rng.positive();
            const double x2 = x * x;
            if (u < 1 - 0.0331 * x2 * x2 || std::log(u) < 0.5 * x2 + d_ * (1 - v + std::log(v))) return d_ * v;
        }
    }
    bool one_;
    double d_, c_;
};

// Draws the samples of one chunk: a random mean from Student's t with N degrees of
// freedom, a random standard deviation from chi-square with N - 1, and a deviate from
// Student's t with N - 1, each t a normal over the root of its own chi-square per
// degree of freedom.
void DrawChunk(const MonteCarloInput& in, std::uint64_t chunk, std::span<double> out) {
    Stream rng(in.seed, chunk);
    const Ziggurat& z = Normal();
    const double n = in.N;
    const ChiSquare chiN(n), chiN1(n - 1);
    const double sdScale = (n - 1) * std::sqrt(in.Variance);  // sigma * t2 = sdScale * z2 / sqrt(c * x2)
    for (double& sample : out) {
        const double z1 = z.draw(rng), x1 = chiN.draw(rng, z);
        const double z2 = z.draw(rng), x2 = chiN1.draw(rng, z);
        const double c = chiN1.draw(rng, z);
        const double t1 = z1 * std::sqrt(n / x1);
        sample = in.Mean + in.StdError * t1 + sdScale * z2 / std::sqrt(c * x2);
    }
}

}  // namespace

void QuickSort(std::span<double> values, std::optional<size_t> last, bool descending) {
    if (values.empty()) return;
    const size_t end = std::min(values.size(), last ? *last + 1 : values.size());
    const std::span<double> part = values.first(end);
    if (end < 1024) {
        if (descending)
            std::sort(part.begin(), part.end(), std::greater<double>());
        else
            std::sort(part.begin(), part.end());
        return;
    }
    // A radix sort on the values' bits: several times faster than comparisons for the
    // sample counts of a run. Each double becomes an unsigned key of the same order
    // (negative ones with every bit flipped, the others with the sign bit set), turned
    // over for a descending sort, then sorted eleven bits at a time from the lowest.
    // The keys live in the values' own slots (their bits carried as doubles, which
    // copies keep bit for bit) and in one spare array: a run of ten million samples
    // asks for one array more, not two.
    constexpr int Bits = 11, Passes = 6, Buckets = 1 << Bits;
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    const auto carried = [](std::uint64_t k) { return std::bit_cast<double>(k); };
    std::vector<double> spare(end);
    std::vector<std::array<std::uint32_t, Buckets>> counts(Passes);
    for (auto& c : counts) c.fill(0);
    const std::uint64_t flip = descending ? ~std::uint64_t(0) : 0;
    for (double& v : part) {
        const std::uint64_t b = bits(v);
        const std::uint64_t key = ((b >> 63) ? ~b : b | (std::uint64_t(1) << 63)) ^ flip;
        v = carried(key);
        for (int p = 0; p < Passes; ++p) ++counts[size_t(p)][(key >> (p * Bits)) & (Buckets - 1)];
    }
    std::span<double> from = part, to = spare;
    for (int p = 0; p < Passes; ++p) {
        auto& c = counts[size_t(p)];
        const int shift = p * Bits;
        // A digit that every key shares moves nothing.
        if (c[(bits(from[0]) >> shift) & (Buckets - 1)] == end) continue;
        std::uint32_t sum = 0;
        for (auto& n : c) sum += std::exchange(n, sum);
        for (const double k : from) to[c[(bits(k) >> shift) & (Buckets - 1)]++] = k;
        std::swap(from, to);
    }
    for (size_t i = 0; i < end; ++i) {
        const std::uint64_t key = bits(from[i]) ^ flip;
        part[i] = std::bit_cast<double>((key >> 63) ? key & ~(std::uint64_t(1) << 63) : ~key);
    }
}

std::optional<std::vector<double>> RunMonteCarlo(const MonteCarloInput& in, MonteCarloControl* control, int threads) {
    if (in.N < 2 || in.M < 1 || !std::isfinite(in.Mean) || !std::isfinite(in.Variance) || !std::isfinite(in.StdError) ||
        in.Variance < 0)
        return std::nullopt;
    std::vector<double> samples(size_t(in.M), 0.0);
    const std::uint64_t chunks = (std::uint64_t(in.M) + ChunkSize - 1) / ChunkSize;
    std::atomic<std::uint64_t> nextChunk{0};
    auto work = [&] {
        for (;;) {
            if (control && control->cancel.load(std::memory_order_relaxed)) return;
            const std::uint64_t k = nextChunk.fetch_add(1);
            if (k >= chunks) return;
            const size_t first = size_t(k) * ChunkSize;
            const size_t count = std::min<size_t>(ChunkSize, samples.size() - first);
            DrawChunk(in, k, std::span<double>(samples).subspan(first, count));
            if (control) control->done.fetch_add((long long)count, std::memory_order_relaxed);
        }
    };
    int workers = threads > 0 ? threads : int(std::max(1u, std::thread::hardware_concurrency()));
    workers = int(std::min<std::uint64_t>(std::uint64_t(workers), chunks));
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (control && control->cancel) return std::nullopt;
    QuickSort(samples);
    return samples;
}

}  // namespace molvane::rmc
