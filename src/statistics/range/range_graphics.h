#pragma once
// The graphics pages of the range window, drawn on any Surface from the sorted Monte
// Carlo samples and the statistics: a histogram drawn as a frequency polygon, the
// sorted sample array, the Monte Carlo and normal density curves, and the cumulative
// page with the sample dots, the data points and the two interval boxes. Pages 1 and
// 7 overlay all views; pages 2 to 6 show one each.
//
// Values lie on a horizontal axis centred on the bootstrap mean with the bootstrap
// interval across half the width; sample i (1 = the largest) lies at height i x H / M.
// Each sample is coloured by whether its rank lies inside the bootstrap interval and
// whether its value lies inside the normal interval.

#include <QtCore/QString>
#include <span>

#include "core/graph_scheme.h"

namespace molvane::rmc {

inline constexpr int LastGraphicsPage = 7;

struct RangeGraphCase {
    std::span<const double> samples;  // descending
    std::span<const double> values;   // the data points
    double alpha = 0.05;
    double Mean = 0, StdDev = 0;
    double BootLower = 0, BootUpper = 0, BootMean = 0, BootVariance = 0;
    double NormLower = 0, NormUpper = 0, NormMid = 0;
};

// What the read-out labels of the page show.
struct RangeGraphLabels {
    bool drawn = false;  // the page got past its set-up (samples and an interval of width)
    QString count;       // "10000 samples" or "10000 samples / 187"
    QString centre, lower, upper;
    QString title;  // "Standby...." when nothing was drawn
    bool titleShown = true;
    int histogramPeak = 0;  // P, 0 when no histogram was drawn on the page
};

// The title of page 2 to 6; empty for the composite pages.
QString RangeGraphTitle(int page);

// Draws page `page` (0 to 7) on a picture that was cleared with the scheme applied.
RangeGraphLabels DrawRangePage(Surface& picture, int page, const RangeGraphCase& g, const GraphColours& palette,
                               const StandardColours& qb);

}  // namespace molvane::rmc
