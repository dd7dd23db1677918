#include "statistics/range/range_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "core/distributions.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "statistics/range/monte_carlo.h"
#include "support/settings_presets.h"

using namespace molvane;
using namespace molvane::rmc;

namespace {

RangeCase Slots(std::initializer_list<double> v, Quantity significance = {}) {
    RangeCase c;
    c.significance = significance;
    c.values.assign(v.begin(), v.end());
    c.values.resize(15);
    return c;
}

// The text a result label shows: blank for a blank result.
QString Shown(const Quantity& q, auto format) {
    return q.given() ? format(q.or0(), test::FpsWithMphSecondary()) : QString();
}

}  // namespace

TEST(RangeStatistics, TenTwentyThirtyAtFivePercent) {
    const RangeResult r = SolveRange(Slots({10, 20, 30}, 0.05), test::FpsWithMphSecondary());
    EXPECT_EQ(r.status, SolveStatus::Solved);
    const std::pair<QString, const char*> shown[] = {
        {Shown(r.count, CountShown), " 3"},
        {Shown(r.mean, PlacesShown), "20.0000"},
        {Shown(r.stdDev, SixPlacesShown), "10.000000"},
        {Shown(r.stdError, SixPlacesShown), "5.773502"},
        {Shown(r.variance, SixPlacesShown), "100.000000"},
        {Shown(r.spreadPercent, PercentShown), "100%"},
        {Shown(r.confidence, PercentShown), "95%"},
        {Shown(r.studentT, PlacesShown), "3.1824"},
        {Shown(r.lowMean, PlacesShown), "1.6261"},
        {Shown(r.highMean, PlacesShown), "38.3738"},
        {Shown(r.meanInterval, SixPlacesIntervalShown), "± 18.373862"},
        {Shown(r.chiSquared, SixPlacesShown), ".102586"},
        {Shown(r.maxVariance, SixPlacesShown), "1949.572574"},
        {Shown(r.maxStdDev, SixPlacesShown), "44.153964"},
        {Shown(r.normLower, PlacesShown), ".4003"},
        {Shown(r.normUpper, PlacesShown), "39.5996"},
        {Shown(r.normMid, PlacesShown), "20.0000"},
        {Shown(r.normHalfWidth, IntervalShown), "± 19.5996"},
        {Shown(r.normPercent, PercentShown), "97.99%"},
    };
    for (const auto& [text, expected] : shown) EXPECT_EQ(text, expected);
    EXPECT_FALSE(r.boot.valid);  // no samples held
    EXPECT_TRUE(r.boot.lower.blank());
    EXPECT_FALSE(r.significanceTaken);
}

TEST(RangeStatistics, CountStopsAtTheFirstEmptySlotAndNegativesAreData) {
    EXPECT_EQ(CountValues(Slots({12, 0, 15}).values), 1);
    RangeCase gap = Slots({12, 15, 18});
    gap.values[1] = Quantity();
    EXPECT_EQ(CountValues(gap.values), 1);
    EXPECT_EQ(CountValues(Slots({-5, 3, -2}).values), 3);
    std::vector<Quantity> thirty(30, Quantity(7.0));
    EXPECT_EQ(CountValues(std::span<const Quantity>(thirty).first(15)), 15);
    EXPECT_EQ(CountValues(thirty), 30);

    const RangeResult neg = SolveRange(Slots({-10, -20, -30}), test::FpsWithMphSecondary());
    EXPECT_EQ(Shown(neg.mean, PlacesShown), "-20.0000");
    EXPECT_EQ(Shown(neg.spreadPercent, PercentShown), "-100%");  // a negative mean gives a negative spread
}

TEST(RangeStatistics, SignificanceInput) {
    const struct {
        Quantity typed;
        const char* confidence;
        bool defaultPut;
    } cases[] = {{{}, "95%", true}, {-1.0, "95%", true}, {0.0, "95%", true}, {.1, "90%", false}, {.01, "99%", false}};
    for (const auto& c : cases) {
        const RangeResult r = SolveRange(Slots({10, 20, 30}, c.typed), test::FpsWithMphSecondary());
        EXPECT_EQ(Shown(r.confidence, PercentShown), c.confidence) << c.typed.or0();
        EXPECT_EQ(bool(r.significanceTaken), c.defaultPut) << c.typed.or0();
        if (c.defaultPut) {
            EXPECT_EQ(SignificanceShown(*r.significanceTaken, test::FpsWithMphSecondary()), "0.05");
        }
    }
    // 1 or more: no interval and no bound, said at the significance; the summary of the
    // values needs none and stays, and the normal range is still formed.
    const RangeResult big = SolveRange(Slots({10, 20, 30}, 1.0), test::FpsWithMphSecondary());
    for (const Quantity* q : {&big.confidence, &big.studentT, &big.lowMean, &big.highMean, &big.meanInterval,
                              &big.chiSquared, &big.maxVariance, &big.maxStdDev})
        EXPECT_TRUE(q->blank());
    EXPECT_EQ(Shown(big.count, CountShown), " 3");
    EXPECT_EQ(Shown(big.mean, PlacesShown), "20.0000");
    EXPECT_EQ(Shown(big.stdDev, SixPlacesShown), "10.000000");
    EXPECT_EQ(Shown(big.spreadPercent, PercentShown), "100%");
    ASSERT_EQ(big.notes.size(), 1u);
    EXPECT_EQ(big.notes[0].reason, "Must be below 1");
    EXPECT_EQ(Shown(big.normMid, PlacesShown), "20.0000");
}

TEST(RangeStatistics, TooFewOrEqualValuesShowNoStaleNumbers) {
    const RangeResult one = SolveRange(Slots({12, 0, 15}), test::FpsWithMphSecondary());
    EXPECT_EQ(Shown(one.count, CountShown), " 1");
    EXPECT_EQ(Shown(one.mean, PlacesShown), "12.0000");
    for (const Quantity* q : {&one.stdDev, &one.stdError, &one.variance, &one.lowMean, &one.highMean, &one.meanInterval,
                              &one.chiSquared, &one.maxVariance, &one.maxStdDev, &one.normLower, &one.normUpper,
                              &one.normMid, &one.normHalfWidth, &one.normPercent})
        EXPECT_TRUE(q->blank());
    EXPECT_FALSE(one.stats.dispersionKnown);

    const RangeResult none = SolveRange(Slots({}), test::FpsWithMphSecondary());
    EXPECT_EQ(Shown(none.count, CountShown), " 0");
    EXPECT_TRUE(none.mean.blank());

    const RangeResult same = SolveRange(Slots({5, 5, 5}), test::FpsWithMphSecondary());
    EXPECT_EQ(Shown(same.stdDev, SixPlacesShown), ".000000");
    EXPECT_EQ(Shown(same.meanInterval, SixPlacesIntervalShown), "± 0");
    EXPECT_EQ(Shown(same.maxVariance, SixPlacesShown), ".000000");
    EXPECT_TRUE(same.normLower.blank());  // no normal range of zero width
    EXPECT_FALSE(same.stats.normalKnown);
}

TEST(Bootstrap, PositionsInTheDescendingSamples) {
    const struct {
        int m;
        double alpha;
        int lower, upper;
    } cases[] = {{10000, 0.05, 9750, 250},
                 {20000, 0.1, 19000, 1000},
                 {10000, 0.15, 9250, 750},
                 // Below 1 / M the upper slot would be 0: the largest sample is taken.
                 {10000, 0.00005, 10000, 1},
                 {10, 0.1, 10, 1},
                 {3, 0.999, 2, 1}};
    for (const auto& c : cases) {
        const auto [lower, upper] = BootstrapPositions(c.m, c.alpha);
        EXPECT_EQ(lower, c.lower) << c.m << " " << c.alpha;
        EXPECT_EQ(upper, c.upper) << c.m << " " << c.alpha;
    }
}

TEST(Bootstrap, RangeFromSamples) {
    RangeStatistics st;
    st.Significance = 0.2;
    st.normalKnown = true;
    st.NormLower = 1.5;
    st.NormUpper = 9.5;
    const std::vector<double> s = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};  // M 10: slots 1 and 9
    const BootstrapResult b = ComputeBootstrapRange(s, st);
    ASSERT_TRUE(b.valid);
    EXPECT_EQ(b.upper.or0(), 10);
    EXPECT_EQ(b.lower.or0(), 2);
    EXPECT_EQ(b.mean.or0(), 5.5);
    EXPECT_EQ(b.halfWidth.or0(), 4);
    EXPECT_EQ(Shown(b.lower, PlacesShown), "2.0000");
    EXPECT_EQ(Shown(b.upper, PlacesShown), "10.0000");
    EXPECT_EQ(Shown(b.halfWidth, SixPlacesIntervalShown), "± 4");
    EXPECT_EQ(Shown(b.lowerDifference, SixPlacesShown), "-.500000");  // NormLower - BootLower
    EXPECT_EQ(Shown(b.upperDifference, SixPlacesShown), ".500000");   // BootUpper - NormUpper
    EXPECT_FALSE(ComputeBootstrapRange(std::vector<double>{4.0}, st).valid);

    // The solve reads the samples the case holds.
    RangeCase held = Slots({10, 20, 30}, 0.2);
    held.samples = s;
    const RangeResult r = SolveRange(held, test::FpsWithMphSecondary());
    EXPECT_EQ(r.boot.upper.or0(), 10);
    EXPECT_TRUE(r.boot.lowerDifference.given());
}

TEST(MonteCarlo, SeededRunIsSortedAndCentred) {
    const RangeResult r = SolveRange(Slots({10, 20, 30}, 0.05), test::FpsWithMphSecondary());
    MonteCarloInput in{r.stats.ValueCount, r.stats.Mean, r.stats.Variance, r.stats.StdError, 10000, 42};
    const auto a = RunMonteCarlo(in, nullptr, 1);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 10000u);
    EXPECT_TRUE(std::is_sorted(a->begin(), a->end(), std::greater<double>()));
    // Centred on the data's mean: the median, since with two degrees of freedom the
    // deviate has no variance and the samples' mean strays far in some runs.
    EXPECT_NEAR((*a)[5000], 20, 1.5);
    // The same seed gives the same samples whatever the number of threads.
    EXPECT_EQ(*a, *RunMonteCarlo(in, nullptr, 4));
    in.seed = 43;
    EXPECT_NE(*a, *RunMonteCarlo(in, nullptr, 2));
}

// The samples follow the distribution the window states: a mean of Student's t with N
// degrees of freedom, a standard deviation of chi-square with N - 1 and a deviate of t
// with N - 1. The reference draws the same by inverting the distribution functions at
// uniform values (signed two-tailed t, right-tailed chi-square); the two sorted sets
// must agree within a two-sample Kolmogorov-Smirnov distance well inside chance.
TEST(MonteCarlo, SamplesFollowTheInverseTransformDistribution) {
    constexpr int M = 20000;
    for (const int n : {2, 3, 10, 30}) {
        SCOPED_TRACE(n);
        const double mean = 20, variance = 100, stdError = 10 / std::sqrt(double(n));
        const auto ours = RunMonteCarlo({n, mean, variance, stdError, M, 11}, nullptr, 2);
        ASSERT_TRUE(ours);
        std::mt19937_64 rng(5);
        std::uniform_real_distribution<double> uniform(0, 1);
        const auto positive = [&] {
            double u = 0;
            while (u == 0) u = uniform(rng);
            return u;
        };
        std::vector<double> reference(M);
        for (double& x : reference) {
            const double s1 = uniform(rng) < 0.5 ? 1 : -1, s2 = uniform(rng) < 0.5 ? 1 : -1;
            const double t1 = *TINV(positive(), n), t2 = *TINV(positive(), n - 1), c = *ChiInv(positive(), n - 1);
            x = mean + stdError * s1 * t1 + std::sqrt((n - 1) * variance / c) * s2 * t2;
        }
        std::sort(reference.begin(), reference.end(), std::greater<double>());
        // Both descending: walk them together and keep the widest gap between the
        // shares of each lying above a value.
        double widest = 0;
        size_t i = 0, j = 0;
        while (i < M && j < M) {
            if ((*ours)[i] >= reference[j])
                ++i;
            else
                ++j;
            widest = std::max(widest, std::abs(double(i) - double(j)) / M);
        }
        // 1.95 * sqrt(2 / M) is the distance that chance exceeds one time in a thousand.
        EXPECT_LT(widest, 1.95 * std::sqrt(2.0 / M));
    }
}

TEST(MonteCarlo, NoRunWithoutTwoValuesOrWhenCancelled) {
    EXPECT_FALSE(RunMonteCarlo({1, 12, 0, 0, 10000, 1}));
    EXPECT_FALSE(RunMonteCarlo({3, 20, -1, 0, 10000, 1}));
    MonteCarloControl control;
    control.cancel = true;
    EXPECT_FALSE(RunMonteCarlo({3, 20, 100, 5.77, 10000, 1}, &control));
    MonteCarloControl counted;
    ASSERT_TRUE(RunMonteCarlo({3, 20, 100, 5.77, 20000, 1}, &counted, 2));
    EXPECT_EQ(counted.done.load(), 20000);
}

TEST(MonteCarlo, QuickSortBothOrders) {
    std::vector<double> up = {3, 1, 2};
    QuickSort(up, std::nullopt, false);
    EXPECT_EQ(up, (std::vector<double>{1, 2, 3}));
    std::vector<double> down = {5, 5, 1, 5};
    QuickSort(down);
    EXPECT_EQ(down, (std::vector<double>{5, 5, 5, 1}));
    std::vector<double> part = {1, 3, 2, 9};
    QuickSort(part, size_t(2));
    EXPECT_EQ(part, (std::vector<double>{3, 2, 1, 9}));
}

// A run's count of values is sorted by their bits, not by comparisons: negative and
// positive values, zeros of both signs, repeats, extremes, subnormals and a partial range must come
// out as a comparison sort leaves them, in both orders.
TEST(MonteCarlo, QuickSortOfManyValuesMatchesAComparisonSort) {
    std::mt19937_64 rng(3);
    std::normal_distribution<double> normal(0, 1000);
    std::vector<double> values(50000);
    for (double& v : values) v = rng() % 5 == 0 ? std::round(normal(rng) / 100) : normal(rng);
    values[10] = -0.0;
    values[11] = 0.0;
    values[12] = 1e308;
    values[13] = -1e308;
    values[14] = 4.9e-324;
    // Subnormals whose keys, carried in the values' own slots, have the bits of a
    // signalling NaN in one order or the other: they must come back as they went in.
    values[15] = -1e-308;
    values[16] = 1e-308;
    for (const bool descending : {true, false}) {
        for (const std::optional<size_t> last : {std::optional<size_t>(), std::optional<size_t>(29999)}) {
            std::vector<double> ours = values, theirs = values;
            QuickSort(ours, last, descending);
            const auto end = theirs.begin() + std::ptrdiff_t(last ? *last + 1 : theirs.size());
            if (descending)
                std::sort(theirs.begin(), end, std::greater<double>());
            else
                std::sort(theirs.begin(), end);
            // Equal values (0 and -0 among them) compare equal in either place.
            EXPECT_TRUE(std::equal(ours.begin(), ours.end(), theirs.begin(), theirs.end()))
                << "descending " << descending << ", last " << (last ? *last : 0);
        }
    }
}
