#pragma once
// The statistics of the range window: summary statistics of one set of values, the
// Student-t interval of the mean, the chi-square upper bound of the variance, the
// most likely normal range, and the bootstrap range read from the sorted Monte Carlo
// samples. Pure functions on values; the window shows the texts they return.
//
// Result labels are numbered as the window numbers them (Data(0) .. Data(26)).

#include <QtCore/QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/settings.h"
#include "statistics/common/number_forms.h"

namespace molvane::rmc {

inline constexpr int PageSize = 15;    // value inputs on one page
inline constexpr int DataLabels = 27;  // Data(0) .. Data(26)
inline constexpr int FirstBootLabel = 15, LastBootLabel = 21;
inline constexpr double DefaultSignificance = 0.05;

// The statistics a run keeps for the sampler, the bootstrap range and the graphics.
struct RangeStatistics {
    int ValueCount = 0;
    double Significance = DefaultSignificance;
    double Mean = 0, Variance = 0, StdDev = 0, StdError = 0;
    double Minimum = 0, Maximum = 0;
    bool dispersionKnown = false;  // Variance, StdDev and StdError could be formed (N >= 2)
    double NormLower = 0, NormUpper = 0, NormMid = 0, NormHalfWidth = 0;
    bool normalKnown = false;  // the normal range could be formed (standard deviation above 0)
};

struct RangeResult {
    RangeStatistics stats;
    // Texts of Data(0) .. Data(26); an empty text is a blank label. The bootstrap
    // labels Data(15) .. Data(21) are always blank here.
    std::array<QString, DataLabels> Data;
    // The significance input to show when the default was put in ("0.05").
    std::optional<QString> significanceText;
    // A significance of 1 or more: the window blanks its value inputs (the values stay).
    bool blankInputs = false;
};

// The number of data points: the valueSlots before the first one that holds exactly 0.
int CountValues(std::span<const double> valueSlots);

// Computes the statistics of the values in `valueSlots` (slot 1 first) at the significance
// typed as `significanceText`. A quantity that cannot be formed (fewer than two values,
// a mean of 0 for a percentage, a standard deviation of 0 for the normal range) shows
// a blank label; it never shows a value of an earlier run.
RangeResult ComputeRangeStatistics(std::span<const double> valueSlots, const QString& significanceText,
                                   const Settings& s);

// ---- Bootstrap range -----------------------------------------------------------------

struct BootstrapResult {
    bool valid = false;  // at least two samples
    double BootMean = 0, BootVariance = 0, BootLower = 0, BootUpper = 0, BootHalfWidth = 0;
    double UpperDifference = 0, LowerDifference = 0;
    int lowerPosition = 0, upperPosition = 0;  // valueSlots read, 1 = the largest sample
    std::array<QString, DataLabels> Data;      // only Data(15) .. Data(21) are set
};

// The valueSlots of the bootstrap bounds in M samples sorted descending: the upper bound at
// M / 2 x alpha, the lower at M - M / 2 x alpha, each rounded half to even and held
// within 1 .. M (below 1 / M the upper position would be 0: sample 1 is taken).
std::pair<int, int> BootstrapPositions(int sampleCount, double significance);

// The bootstrap range of `samples` (sorted descending) against the normal range of
// `stats`.
BootstrapResult ComputeBootstrapRange(std::span<const double> samples, const RangeStatistics& stats, const Settings& s);

// ---- Text forms ----------------------------------------------------------------------

// Cut to `places` decimals, fixed decimals (".102586", "20.0000").
QString DecimalText(double value, int places);
// Cut to 2 decimals, plain number text and "%" ("95%", "97.99%", ".5%").
QString PercentText(double value);
// "&+" and the signed number text of the value cut to `places` decimals ("&+ 18.373862").
QString IntervalText(double value, int places);
using stat::PlainNumberText;

}  // namespace molvane::rmc
