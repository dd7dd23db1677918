#include "statistics/range/range_model.h"

#include <algorithm>
#include <cmath>

#include "core/distributions.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::rmc {

QString DecimalText(double value, int places) { return FormatDecimalsAt(value, places); }

QString PercentText(double value) {
    FormatDecimalsAt(value, 2);
    return PlainNumberText(value) + QLatin1Char('%');
}

QString IntervalText(double value, int places) {
    FormatDecimalsAt(value, places);
    return QStringLiteral("&+") + NumberText(value);
}

int CountValues(std::span<const double> valueSlots) {
    int n = 0;
    while (size_t(n) < valueSlots.size() && valueSlots[size_t(n)] != 0) ++n;
    return n;
}

namespace {

int Places(const Settings& s) { return NumberFormat::From(s).places; }

// A value that could be formed and is a finite number.
std::optional<double> Formed(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

RangeResult ComputeRangeStatistics(std::span<const double> valueSlots, const QString& significanceText,
                                   const Settings& s) {
    RangeResult r;
    RangeStatistics& st = r.stats;
    const int dp = Places(s);
    auto& D = r.Data;

    // Count, sum, extremes.
    const int n = CountValues(valueSlots);
    st.ValueCount = n;
    D[1] = NumberText(n);
    double sum = 0;
    if (n > 0) st.Minimum = st.Maximum = valueSlots[0];
    for (int i = 0; i < n; ++i) {
        const double v = valueSlots[size_t(i)];
        sum += v;
        if (v < st.Minimum) st.Minimum = v;
        if (v > st.Maximum) st.Maximum = v;
    }
    std::optional<double> mean = n > 0 ? Formed(sum / n) : std::nullopt;
    if (mean) {
        st.Mean = *mean;
        D[2] = DecimalText(st.Mean, dp);
    }
    if (mean && n >= 2) {
        double squares = 0;
        for (int i = 0; i < n; ++i) squares += (valueSlots[size_t(i)] - st.Mean) * (valueSlots[size_t(i)] - st.Mean);
        const double variance = squares / (n - 1);
        if (std::isfinite(variance)) {
            st.Variance = variance;
            st.StdDev = std::sqrt(variance);
            st.StdError = st.StdDev / std::sqrt(double(n));
            st.dispersionKnown = true;
            D[3] = DecimalText(st.StdDev, 6);
            D[5] = DecimalText(st.Variance, 6);
            D[4] = DecimalText(st.StdError, 6);
        }
    }
    if (mean && st.Mean != 0)
        if (auto spread = Formed((st.Maximum - st.Minimum) / st.Mean)) D[6] = PercentText(*spread * 100);

    // Significance: a text that is no number above 0 takes the default.
    double alpha = Val(significanceText);
    if (!(alpha > 0)) {
        alpha = DefaultSignificance;
        r.significanceText = QStringLiteral("0.05");
    }
    st.Significance = alpha;

    if (alpha >= 1) {
        r.blankInputs = true;
        for (int i = 0; i <= 14; ++i) D[size_t(i)].clear();
    } else {
        D[0] = PercentText(100 - 100 * alpha);
        // The mean's interval keeps N degrees of freedom.
        const std::optional<double> t = TINV(alpha, n);
        if (t) D[7] = DecimalText(*t, dp);
        if (mean) D[10] = DecimalText(st.Mean, dp);
        if (t && mean && st.dispersionKnown) {
            const double half = *t * st.StdError;
            D[8] = DecimalText(st.Mean - half, dp);
            D[9] = DecimalText(half + st.Mean, dp);
            D[11] = IntervalText(half, 6);
        }
        // One-sided upper bound of the variance at level 1 - alpha.
        if (const std::optional<double> chi = ChiInv(1 - alpha, n - 1)) {
            D[12] = DecimalText(*chi, 6);
            if (st.dispersionKnown && *chi > 0) {
                const double maxVariance = (n - 1) * st.Variance / *chi;
                if (std::isfinite(maxVariance)) {
                    D[13] = DecimalText(maxVariance, 6);
                    D[14] = DecimalText(std::sqrt(maxVariance), 6);
                }
            }
        }
    }

    // Most likely normal range (for every significance).
    if (mean && st.dispersionKnown) {
        const std::optional<double> lo = NormInv(alpha / 2, st.Mean, st.StdDev);
        const std::optional<double> hi = NormInv(1 - alpha / 2, st.Mean, st.StdDev);
        if (lo && hi) {
            st.NormLower = *lo;
            st.NormUpper = *hi;
            st.NormMid = (st.NormUpper + st.NormLower) / 2;
            st.NormHalfWidth = ((st.NormUpper - st.NormMid) + (st.NormMid - st.NormLower)) / 2;
            st.normalKnown = true;
            D[22] = DecimalText(st.NormLower, dp);
            D[23] = DecimalText(st.NormUpper, dp);
            D[24] = DecimalText(st.NormMid, dp);
            D[25] = IntervalText(st.NormHalfWidth, dp);
            if (st.NormMid != 0)
                if (auto pct = Formed(st.NormHalfWidth * 100 / st.NormMid)) D[26] = PercentText(*pct);
        }
    }
    return r;
}

std::pair<int, int> BootstrapPositions(int sampleCount, double significance) {
    const double m = sampleCount;
    auto slot = [&](double x) {
        const double rounded = std::nearbyint(x);  // half to even in the default rounding mode
        if (!(rounded >= 1)) return 1;
        if (rounded > m) return sampleCount;
        return int(rounded);
    };
    const int upper = slot(m / 2 * significance);
    const int lower = slot(m - m / 2 * significance);
    return {lower, upper};
}

BootstrapResult ComputeBootstrapRange(std::span<const double> samples, const RangeStatistics& stats,
                                      const Settings& s) {
    BootstrapResult b;
    const int m = int(samples.size());
    if (m < 2) return b;
    const int dp = Places(s);
    double sum = 0;
    for (double v : samples) sum += v;
    b.BootMean = sum / m;
    double squares = 0;
    for (double v : samples) squares += (v - b.BootMean) * (v - b.BootMean);
    b.BootVariance = squares / (m - 1);
    const auto [lower, upper] = BootstrapPositions(m, stats.Significance);
    b.lowerPosition = lower;
    b.upperPosition = upper;
    b.BootLower = samples[size_t(lower - 1)];
    b.BootUpper = samples[size_t(upper - 1)];
    b.BootHalfWidth = ((b.BootUpper - b.BootMean) + (b.BootMean - b.BootLower)) / 2;
    b.valid = std::isfinite(b.BootMean) && std::isfinite(b.BootHalfWidth);
    if (!b.valid) return b;
    auto& D = b.Data;
    D[15] = DecimalText(b.BootLower, dp);
    D[16] = DecimalText(b.BootUpper, dp);
    D[17] = DecimalText(b.BootMean, dp);
    D[18] = IntervalText(b.BootHalfWidth, 6);
    if (b.BootMean != 0) D[19] = PercentText(b.BootHalfWidth * 100 / b.BootMean);
    if (stats.normalKnown) {
        b.UpperDifference = b.BootUpper - stats.NormUpper;
        b.LowerDifference = stats.NormLower - b.BootLower;
        D[20] = DecimalText(b.LowerDifference, 6);
        D[21] = DecimalText(b.UpperDifference, 6);
    }
    return b;
}

}  // namespace molvane::rmc
