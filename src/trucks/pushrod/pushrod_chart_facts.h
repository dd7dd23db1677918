#pragma once
// What is known of the two charts before any entry is modelled: the types and their
// stroke limits, the published entries, the zero entries, the rows one type shares
// with another and the few shape facts stated per type. The checker asserts them and
// the generator builds from them; neither keeps a copy of its own.
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "trucks/pushrod/pushrod_chart.h"

namespace molvane::pushrod {

struct TypeLimit {
    const char* type;
    double strokeLimit;  // in
    bool overTwenty;     // the size number the type text begins with is above 20
};

// The types of a chart, in the order of its file.
std::span<const TypeLimit> ChartTypes(Chart chart);
// Bands and entries the chart holds in all.
int ChartBandTotal(Chart chart);

// A published entry: type, band (by its lower edge), pressure row and force.
struct PublishedEntry {
    std::string type;
    double edge;
    int psi;
    double lb;
};

// Every entry of the chart that is published, including those that follow from the
// shared rows (an entry named for "20XLS" is also one of "20LS" or "20").
const std::vector<PublishedEntry>& PublishedEntries(Chart chart);

// A run of zero entries at the low-pressure end of a band: 10 psi up to `toPsi`.
struct ZeroRun {
    const char* type;
    double edge;
    int toPsi;
};
std::span<const ZeroRun> ZeroRuns(Chart chart);

// A band that repeats another band of the same chart.
struct SharedBand {
    const char* type;
    double edge;
    const char* fromType;
    double fromEdge;
};
const std::vector<SharedBand>& SharedBands(Chart chart);

// The largest entry of a size group and every place that holds it.
struct GroupMaximum {
    bool overTwenty;
    double lb;
    std::vector<std::pair<const char*, double>> places;  // type, band edge; all at 110 psi
};
std::span<const GroupMaximum> GroupMaxima(Chart chart);

// Smallest entry above 0 anywhere in the chart.
double SmallestPositiveEntry(Chart chart);

// The only entries that are not whole pounds: the 10-psi entries of New "36" at these
// band edges.
std::span<const double> HalfPoundEdgesNew36();

// New chart: types whose 30-, 50-, 70- and 90-psi entries need not be the mean of
// their neighbours.
bool ExemptFromMeanRule(std::string_view type);
// The mean rule: the mean of the entries 10 psi below and above, a half pound going up.
double MeanOfNeighbours(double below, double above);

// ---- Shapes of the pressure rows (along the bands of one type) ----------------------
// Old chart, 20 and under: rows whose [0.5, 1) entry a later band exceeds.
bool OldRowExceedsFirstBand(std::string_view type, int psi);
// Old chart, 20 and under: rows that rise from the 1-in to the 1.125-in band (the only
// rises from 1 in on).
bool OldRowRisesAt1125(std::string_view type, int psi);
// Old chart, over 20: rows in which a later band equals the [0.5, 1) entry.
bool OldRowEqualsFirstBand(std::string_view type, int psi);
// New chart, 20 and under: the largest 100-psi entry of a type and its band edge.
std::optional<std::pair<double, double>> NewPeakAt100(std::string_view type);
// New chart, over 20: how the 1-in entry stands to the [0.5, 1) entry (-1 below, 0
// equal, 1 above).
int NewStepFromHalfInch(std::string_view type, int psi);
// New chart, over 20: rows that dip on the way up to their highest entry.
bool NewRowMayDip(std::string_view type, int psi);

}  // namespace molvane::pushrod
