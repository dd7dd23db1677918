#pragma once
// The statistics of the range window: summary statistics of one set of values, the
// Student-t interval of the mean, the chi-square upper bound of the variance, the
// most likely normal range, and the bootstrap range read from the sorted Monte Carlo
// samples. The solver takes the typed case and returns named results; the window
// shows them through the formats below.

#include <QtCore/QString>
#include <optional>
#include <span>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "statistics/common/number_forms.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rmc {

inline constexpr int PageSize = 15;  // value inputs on one page
inline constexpr double DefaultSignificance = 0.05;

// The window's inputs (its Label array): the significance, then the fifteen value
// inputs of the page on show.
enum Input { SignificanceInput = 0, FirstValueInput = 1, LastValueInput = PageSize };

// The result labels (the Data array), in the window's numbering.
enum Output {
    ConfidenceOutput = 0,
    CountOutput,
    MeanOutput,
    StdDevOutput,
    StdErrorOutput,
    VarianceOutput,
    SpreadOutput,
    StudentTOutput,
    LowMeanOutput,
    HighMeanOutput,
    IntervalMeanOutput,
    MeanIntervalOutput,
    ChiSquaredOutput,
    MaxVarianceOutput,
    MaxStdDevOutput,
    BootLowerOutput,
    BootUpperOutput,
    BootMeanOutput,
    BootIntervalOutput,
    BootPercentOutput,
    LowerDifferenceOutput,
    UpperDifferenceOutput,
    NormLowerOutput,
    NormUpperOutput,
    NormMeanOutput,
    NormIntervalOutput,
    NormPercentOutput,
    DataLabels
};

// What the user types or opens: the description, the significance, the value slots
// (pages of fifteen; a blank or 0 slot is empty) and the Monte Carlo samples held
// (sorted from the largest down; empty: none).
struct RangeCase {
    QString description;
    Quantity significance;
    std::vector<Quantity> values = std::vector<Quantity>(PageSize);
    std::vector<double> samples;
};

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

// The bootstrap range of the samples held; every shown value blank without samples.
struct BootstrapResult {
    bool valid = false;                        // at least two samples, finite results
    int lowerPosition = 0, upperPosition = 0;  // slots read, 1 = the largest sample
    Quantity lower, upper, mean, variance, halfWidth, percent;
    Quantity lowerDifference, upperDifference;  // against the normal range, when formed
};

struct RangeResult {
    // Solved whatever the values: what cannot be formed is blank, never an earlier value.
    SolveStatus status = SolveStatus::Solved;
    RangeStatistics stats;
    // Summary statistics.
    Quantity count, mean, stdDev, stdError, variance, spreadPercent;
    // The interval of the mean and the bound of the variance at the significance.
    // (intervalMean is the mean again, in the interval's block.)
    Quantity confidence, studentT, lowMean, highMean, intervalMean, meanInterval, chiSquared, maxVariance, maxStdDev;
    // The most likely normal range.
    Quantity normLower, normUpper, normMid, normHalfWidth, normPercent;
    BootstrapResult boot;
    // The significance to put into its input: the usual one, when the case's was
    // blank or not above 0.
    std::optional<double> significanceTaken;
    // An empty slot with values after it: the data end there, and the user is told.
    std::vector<FieldNote> notes;
};

// The number of data points: the slots before the first one that is empty (blank or 0).
// The data end there on purpose (a count that runs on past a page is the same rule);
// the solve notes an empty slot that has values after it, which are not counted.
int CountValues(std::span<const Quantity> valueSlots);

// The counted value furthest from 0 in size (the first of equals; null: none): the one
// a statistic too large to show grew from.
const Quantity* LargestValue(const RangeCase& c);

// The statistics of the case's values at its significance, and the bootstrap range of
// its samples. A quantity that cannot be formed (fewer than two values, a mean of 0
// for a percentage, a standard deviation of 0 for the normal range) is blank.
RangeResult SolveRange(const RangeCase& c, const Settings& s);

// The valueSlots of the bootstrap bounds in M samples sorted descending: the upper bound at
// M / 2 x alpha, the lower at M - M / 2 x alpha, each rounded half to even and held
// within 1 .. M (below 1 / M the upper position would be 0: sample 1 is taken).
std::pair<int, int> BootstrapPositions(int sampleCount, double significance);

// The bootstrap range of `samples` (sorted descending) against the normal range of
// `stats`.
BootstrapResult ComputeBootstrapRange(std::span<const double> samples, const RangeStatistics& stats);

// ---- Text forms ----------------------------------------------------------------------

// Cut to `places` decimals, fixed decimals (".102586", "20.0000").
QString DecimalText(double value, int places);
// Cut to 2 decimals, plain number text and "%" ("95%", "97.99%", ".5%").
QString PercentText(double value);
// "±" and the signed number text of the value cut to `places` decimals ("± 18.373862").
QString IntervalText(double value, int places);
using stat::PlainNumberText;

// The result labels' formats.
QString CountShown(double n, const Settings& s);              // " 3"
QString PlacesShown(double v, const Settings& s);             // at the configured decimals
QString SixPlacesShown(double v, const Settings& s);          // at 6 decimals
QString PercentShown(double v, const Settings& s);            // "97.99%"
QString IntervalShown(double v, const Settings& s);           // "± 19.5996", configured decimals
QString SixPlacesIntervalShown(double v, const Settings& s);  // "± 18.373862"
// The inputs' formats: a value in full ("12.25", empty for 0) and the significance
// with a 0 before the point ("0.05").
QString ValueShown(double v, const Settings& s);
QString SignificanceShown(double v, const Settings& s);

}  // namespace molvane::rmc
