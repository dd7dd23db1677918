/*
 * Computes the statistics, intervals and ranges of one case and turns results into display text.
 * SolveRange fills two records side by side: RangeStatistics holds plain numbers with flags that
 * say which may be used, RangeResult the quantities to show, blank where nothing could be formed.
 * The order of its steps matters: the mean feeds the dispersion, the dispersion feeds the
 * intervals and the normal range, and the bootstrap range reads the significance and the normal
 * range last. No state is kept here between calls.
 */
#include "statistics/range/range_model.h"

#include <algorithm>
#include <cmath>

#include "core/distributions.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::rmc {

QString DecimalText(double value, int places) { return FormatDecimalsAt(value, places); }

QString PercentText(double value) {
    // Called for its effect on value, which it cuts in place; the text it returns is not needed.
    // The parameter is a copy, so the caller's number stays whole.
    FormatDecimalsAt(value, 2);
    return PlainNumberText(value) + QLatin1Char('%');
}

QString IntervalText(double value, int places) {
    FormatDecimalsAt(value, places);
    return QStringLiteral("±") + NumberText(value);
}

namespace {
int Places(const Settings& s) { return NumberFormat::From(s).places; }
}  // namespace

// These formats share one signature so that the window can attach any of them to a result row,
// whether or not the format needs the settings.
QString CountShown(double n, const Settings&) { return NumberText(n); }
QString PlacesShown(double v, const Settings& s) { return DecimalText(v, Places(s)); }
QString SixPlacesShown(double v, const Settings&) { return DecimalText(v, 6); }
QString PercentShown(double v, const Settings&) { return PercentText(v); }
QString IntervalShown(double v, const Settings& s) { return IntervalText(v, Places(s)); }
QString SixPlacesIntervalShown(double v, const Settings&) { return IntervalText(v, 6); }
// An empty slot and a 0 mean the same to the count, so both show as no text.
QString ValueShown(double v, const Settings&) { return v != 0 ? PlainNumberText(v) : QString(); }
QString SignificanceShown(double v, const Settings&) { return OrdinaryNumberText(v); }

// Slots holding 10, 20, blank, 30 give 2.
int CountValues(std::span<const Quantity> valueSlots) {
    int n = 0;
    while (size_t(n) < valueSlots.size() && valueSlots[size_t(n)].nonZero()) ++n;
    return n;
}

// The pointer leads into c.values, so it holds only until that vector is resized or destroyed.
const Quantity* LargestValue(const RangeCase& c) {
    const Quantity* largest = nullptr;
    const int n = CountValues(c.values);
    for (int i = 0; i < n; ++i)
        if (!largest || std::fabs(c.values[size_t(i)].or0()) > std::fabs(largest->or0()))
            largest = &c.values[size_t(i)];
    return largest;
}

// The settings are the solver's usual argument; the statistics need none of them.
RangeResult SolveRange(const RangeCase& c, const Settings&) {
    RangeResult r;
    RangeStatistics& st = r.stats;

    // Count, sum, extremes.
    const int n = CountValues(c.values);
    st.ValueCount = n;
    r.count = n;
    double sum = 0;
    // Starting from the first value, not 0, keeps the extremes right for one-signed data: -5 and
    // -3 have a maximum of -3.
    if (n > 0) st.Minimum = st.Maximum = c.values[0].or0();
    for (int i = 0; i < n; ++i) {
        const double v = c.values[size_t(i)].or0();
        sum += v;
        if (v < st.Minimum) st.Minimum = v;
        if (v > st.Maximum) st.Maximum = v;
    }
    // A hit means that slot n exists, which makes the index in the note valid. The note keeps the
    // slot's address, so the case must outlive its use.
    if (std::any_of(c.values.begin() + std::min<std::ptrdiff_t>(n, std::ptrdiff_t(c.values.size())), c.values.end(),
                    [](const Quantity& v) { return v.nonZero(); }))
        r.notes.push_back({&c.values[size_t(n)], QStringLiteral("Empty: the values after it are not counted")});
    const Quantity mean = n > 0 ? FiniteOrBlank(sum / n) : Quantity();
    if (mean.given()) {
        st.Mean = mean.or0();
        r.mean = mean;
    }
    // A single value would make the divisor n - 1 zero. For 10, 20, 30 the squares sum to 200, so
    // the variance is 100, the standard deviation 10 and the standard error 5.7735.
    if (mean.given() && n >= 2) {
        double squares = 0;
        for (int i = 0; i < n; ++i) {
            const double d = c.values[size_t(i)].or0() - st.Mean;
            squares += d * d;
        }
        const double variance = squares / (n - 1);
        // Squares that overflow leave dispersionKnown false, and the steps that depend on it are
        // skipped.
        if (std::isfinite(variance)) {
            st.Variance = variance;
            st.StdDev = std::sqrt(variance);
            st.StdError = st.StdDev / std::sqrt(double(n));
            st.dispersionKnown = true;
            r.stdDev = st.StdDev;
            r.variance = st.Variance;
            r.stdError = st.StdError;
        }
    }
    if (mean.given() && st.Mean != 0) r.spreadPercent = FiniteOrBlank((st.Maximum - st.Minimum) / st.Mean * 100);

    // Significance: none above 0 takes the usual one.
    double alpha = c.significance.or0();
    // The negated test also catches a NaN; a blank significance arrives as 0.
    if (!(alpha > 0)) {
        alpha = DefaultSignificance;
        r.significanceTaken = alpha;
    }
    st.Significance = alpha;

    if (alpha >= 1) {
        // No interval and no bound at such a significance, which the input says. The
        // values and their summary need no significance: they stay as they are (the
        // user's data never look gone while the window still holds and uses them), and
        // the normal range is still formed.
        r.notes.push_back({&c.significance, QStringLiteral("Must be below 1")});
    } else {
        r.confidence = 100 - 100 * alpha;
        r.intervalMean = r.mean;
        // The mean's interval keeps N degrees of freedom.
        const std::optional<double> t = TINV(alpha, n);
        if (t) r.studentT = *t;
        if (t && mean.given() && st.dispersionKnown) {
            // For 10, 20, 30 at 0.05, t is 3.1824 and half is 18.3739, so the mean lies between
            // 1.6261 and 38.3739.
            const double half = *t * st.StdError;
            r.lowMean = st.Mean - half;
            r.highMean = half + st.Mean;
            r.meanInterval = half;
        }
        // One-sided upper bound of the variance at level 1 - alpha.
        if (const std::optional<double> chi = ChiInv(1 - alpha, n - 1)) {
            r.chiSquared = *chi;
            if (st.dispersionKnown && *chi > 0) {
                // For the same three values chi is 0.1026, which gives 2 * 100 / 0.1026, about
                // 1950, and a largest standard deviation near 44.15.
                const double maxVariance = (n - 1) * st.Variance / *chi;
                if (std::isfinite(maxVariance)) {
                    r.maxVariance = maxVariance;
                    r.maxStdDev = std::sqrt(maxVariance);
                }
            }
        }
    }

    // Most likely normal range (for every significance).
    if (mean.given() && st.dispersionKnown) {
        // Half of alpha goes to each tail: a mean of 20 and a standard deviation of 10 at 0.05
        // give 0.4004 and 39.5996.
        const std::optional<double> lo = NormInv(alpha / 2, st.Mean, st.StdDev);
        const std::optional<double> hi = NormInv(1 - alpha / 2, st.Mean, st.StdDev);
        if (lo && hi) {
            st.NormLower = *lo;
            st.NormUpper = *hi;
            st.NormMid = (st.NormUpper + st.NormLower) / 2;
            st.NormHalfWidth = ((st.NormUpper - st.NormMid) + (st.NormMid - st.NormLower)) / 2;
            st.normalKnown = true;
            r.normLower = st.NormLower;
            r.normUpper = st.NormUpper;
            r.normMid = st.NormMid;
            r.normHalfWidth = st.NormHalfWidth;
            if (st.NormMid != 0) r.normPercent = FiniteOrBlank(st.NormHalfWidth * 100 / st.NormMid);
        }
    }
    // Must follow the normal range, since the differences are taken against the bounds just stored
    // in st.
    r.boot = ComputeBootstrapRange(c.samples, st);
    return r;
}

std::pair<int, int> BootstrapPositions(int sampleCount, double significance) {
    const double m = sampleCount;
    auto slot = [&](double x) {
        const double rounded = std::nearbyint(x);  // half to even in the default rounding mode
        // Also catches a NaN. With 20 samples at 0.05, 0.5 rounds to 0 and is raised to 1, while
        // 19.5 rounds to 20.
        if (!(rounded >= 1)) return 1;
        if (rounded > m) return sampleCount;
        return int(rounded);
    };
    // The samples descend, so the upper bound has the smaller position: 10000 samples at 0.05 give
    // 250 for the upper and 9750 for the lower.
    const int upper = slot(m / 2 * significance);
    const int lower = slot(m - m / 2 * significance);
    return {lower, upper};
}

BootstrapResult ComputeBootstrapRange(std::span<const double> samples, const RangeStatistics& stats) {
    BootstrapResult b;
    const int m = int(samples.size());
    // The variance divides by m - 1, so one sample is not enough.
    if (m < 2) return b;
    double sum = 0;
    for (double v : samples) sum += v;
    const double mean = sum / m;
    double squares = 0;
    for (double v : samples) squares += (v - mean) * (v - mean);
    const auto [lower, upper] = BootstrapPositions(m, stats.Significance);
    b.lowerPosition = lower;
    b.upperPosition = upper;
    const double lo = samples[size_t(lower - 1)], hi = samples[size_t(upper - 1)];
    // The mean cancels out, leaving half the distance between the bounds: 2 and 12 around a mean
    // of 6 give (6 + 4) / 2 = 5.
    const double halfWidth = ((hi - mean) + (mean - lo)) / 2;
    // When this fails the positions stay set but the quantities stay blank, so callers check valid
    // or the quantities, not the positions.
    b.valid = std::isfinite(mean) && std::isfinite(halfWidth);
    if (!b.valid) return b;
    b.lower = lo;
    b.upper = hi;
    b.mean = mean;
    b.variance = FiniteOrBlank(squares / (m - 1));
    b.halfWidth = halfWidth;
    if (mean != 0) b.percent = FiniteOrBlank(halfWidth * 100 / mean);
    // Both differences are positive where the bootstrap range reaches beyond the normal one: an
    // upper bound of 42 against 39.6 gives 2.4.
    if (stats.normalKnown) {
        b.upperDifference = FiniteOrBlank(hi - stats.NormUpper);
        b.lowerDifference = FiniteOrBlank(stats.NormLower - lo);
    }
    return b;
}

}  // namespace molvane::rmc
