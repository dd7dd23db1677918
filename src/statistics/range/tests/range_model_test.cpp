#include "statistics/range/range_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "core/distributions.h"
#include "statistics/range/monte_carlo.h"

using namespace molvane;
using namespace molvane::rmc;

namespace {

Settings FourPlaces() {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 4;
    return s;
}

std::vector<double> Slots(std::initializer_list<double> v) {
    std::vector<double> s(v);
    s.resize(15, 0.0);
    return s;
}

}  // namespace

TEST(RangeStatistics, TenTwentyThirtyAtFivePercent) {
    const RangeResult r = ComputeRangeStatistics(Slots({10, 20, 30}), QStringLiteral("0.05"), FourPlaces());
    const auto& D = r.Data;
    EXPECT_EQ(D[1], " 3");
    EXPECT_EQ(D[2], "20.0000");
    EXPECT_EQ(D[3], "10.000000");
    EXPECT_EQ(D[4], "5.773502");
    EXPECT_EQ(D[5], "100.000000");
    EXPECT_EQ(D[6], "100%");
    EXPECT_EQ(D[0], "95%");
    EXPECT_EQ(D[7], "3.1824");
    EXPECT_EQ(D[8], "1.6261");
    EXPECT_EQ(D[9], "38.3738");
    EXPECT_EQ(D[10], "20.0000");
    EXPECT_EQ(D[11], "&+ 18.373862");
    EXPECT_EQ(D[12], ".102586");
    EXPECT_EQ(D[13], "1949.572574");
    EXPECT_EQ(D[14], "44.153964");
    EXPECT_EQ(D[22], ".4003");
    EXPECT_EQ(D[23], "39.5996");
    EXPECT_EQ(D[24], "20.0000");
    EXPECT_EQ(D[25], "&+ 19.5996");
    EXPECT_EQ(D[26], "97.99%");
    for (int i = FirstBootLabel; i <= LastBootLabel; ++i) EXPECT_TRUE(D[size_t(i)].isEmpty()) << i;
    EXPECT_FALSE(r.significanceText);
    EXPECT_FALSE(r.blankInputs);
}

TEST(RangeStatistics, CountStopsAtTheFirstEmptySlotAndNegativesAreData) {
    EXPECT_EQ(CountValues(Slots({12, 0, 15})), 1);
    EXPECT_EQ(CountValues(Slots({-5, 3, -2})), 3);
    std::vector<double> thirty(30, 7.0);
    EXPECT_EQ(CountValues(std::span<const double>(thirty).first(15)), 15);
    EXPECT_EQ(CountValues(thirty), 30);

    const RangeResult neg = ComputeRangeStatistics(Slots({-10, -20, -30}), {}, FourPlaces());
    EXPECT_EQ(neg.Data[2], "-20.0000");
    EXPECT_EQ(neg.Data[6], "-100%");  // a negative mean gives a negative spread
}

TEST(RangeStatistics, SignificanceInput) {
    const struct {
        const char* typed;
        const char* confidence;
        bool defaultPut;
    } cases[] = {
        {"", "95%", true}, {"abc", "95%", true}, {"-1", "95%", true}, {".1", "90%", false}, {"0.01", "99%", false}};
    for (const auto& c : cases) {
        const RangeResult r = ComputeRangeStatistics(Slots({10, 20, 30}), QString::fromLatin1(c.typed), FourPlaces());
        EXPECT_EQ(r.Data[0], c.confidence) << c.typed;
        EXPECT_EQ(bool(r.significanceText), c.defaultPut) << c.typed;
        if (c.defaultPut) {
            EXPECT_EQ(*r.significanceText, "0.05");
        }
    }
    // 1 or more: inputs and the summary blanked, the normal range still formed.
    const RangeResult big = ComputeRangeStatistics(Slots({10, 20, 30}), QStringLiteral("1"), FourPlaces());
    EXPECT_TRUE(big.blankInputs);
    for (int i = 0; i <= 21; ++i) EXPECT_TRUE(big.Data[size_t(i)].isEmpty()) << i;
    EXPECT_EQ(big.Data[24], "20.0000");
    EXPECT_EQ(big.stats.Mean, 20);
}

TEST(RangeStatistics, TooFewOrEqualValuesShowNoStaleNumbers) {
    const RangeResult one = ComputeRangeStatistics(Slots({12, 0, 15}), {}, FourPlaces());
    EXPECT_EQ(one.Data[1], " 1");
    EXPECT_EQ(one.Data[2], "12.0000");
    for (int i : {3, 4, 5, 8, 9, 11, 12, 13, 14, 22, 23, 24, 25, 26}) EXPECT_TRUE(one.Data[size_t(i)].isEmpty()) << i;
    EXPECT_FALSE(one.stats.dispersionKnown);

    const RangeResult none = ComputeRangeStatistics(Slots({}), {}, FourPlaces());
    EXPECT_EQ(none.Data[1], " 0");
    EXPECT_TRUE(none.Data[2].isEmpty());

    const RangeResult same = ComputeRangeStatistics(Slots({5, 5, 5}), {}, FourPlaces());
    EXPECT_EQ(same.Data[3], ".000000");
    EXPECT_EQ(same.Data[11], "&+ 0");
    EXPECT_EQ(same.Data[13], ".000000");
    EXPECT_TRUE(same.Data[22].isEmpty());  // no normal range of zero width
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
    const BootstrapResult b = ComputeBootstrapRange(s, st, FourPlaces());
    ASSERT_TRUE(b.valid);
    EXPECT_EQ(b.BootUpper, 10);
    EXPECT_EQ(b.BootLower, 2);
    EXPECT_EQ(b.BootMean, 5.5);
    EXPECT_EQ(b.BootHalfWidth, 4);
    EXPECT_EQ(b.Data[15], "2.0000");
    EXPECT_EQ(b.Data[16], "10.0000");
    EXPECT_EQ(b.Data[18], "&+ 4");
    EXPECT_EQ(b.Data[20], "-.500000");  // NormLower - BootLower
    EXPECT_EQ(b.Data[21], ".500000");   // BootUpper - NormUpper
    EXPECT_FALSE(ComputeBootstrapRange(std::vector<double>{4.0}, st, FourPlaces()).valid);
}

TEST(MonteCarlo, SeededRunIsSortedAndCentred) {
    const RangeResult r = ComputeRangeStatistics(Slots({10, 20, 30}), QStringLiteral("0.05"), FourPlaces());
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
// positive values, zeros of both signs, repeats, extremes and a partial range must come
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
