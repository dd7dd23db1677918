/*
 * Draws pages of the range graphs into a DrawingRecorder, then checks the labels that come back
 * and the circles recorded, with no window involved. Each test builds a Graph, which runs the
 * simulation, solves the case and gathers the figures that the drawing takes; one Graph can then
 * draw several pages. The number of samples decides the outcome: none gives a standby title, a few
 * give a page without bins, and many give a full histogram.
 */
#include "statistics/range/range_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "statistics/range/monte_carlo.h"
#include "statistics/range/range_model.h"

namespace molvane::rmc {
namespace {

// The constructor's order matters: the samples must exist before the solve, which takes the
// bootstrap range from them, and g is filled last from both.
struct Graph {
    std::vector<double> samples, values{10, 20, 30};
    RangeGraphCase g;
    explicit Graph(int m) {
        // The first four numbers are the count, mean, variance and standard error of 10, 20 and
        // 30, the last being 10 / sqrt(3). The fixed seed 7 gives the same samples on each run.
        if (m > 0) samples = *RunMonteCarlo({3, 20, 100, 5.773502691896258, m, 7}, nullptr, 1);
        Settings s = Settings::imperialDefaults();
        RangeCase c;
        c.significance = 0.05;
        for (size_t i = 0; i < values.size(); ++i) c.values[i] = values[i];
        c.samples = samples;
        const RangeResult r = SolveRange(c, s);
        const BootstrapResult& b = r.boot;
        g = {samples,           values,         0.05,         r.stats.Mean,     r.stats.StdDev,
             b.lower.or0(),     b.upper.or0(),  b.mean.or0(), b.variance.or0(), r.stats.NormLower,
             r.stats.NormUpper, r.stats.NormMid};
    }
    RangeGraphLabels draw(DrawingRecorder& rec, int page) {
        return DrawRangePage(rec, page, g, graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    }
};

// Compares radii exactly, without a tolerance, so a page's marks are told apart by their
// whole-number radius alone.
size_t CirclesOfRadius(const DrawingRecorder& rec, double r) {
    const auto circles = rec.Of(Primitive::Shape::Circle);
    return size_t(std::count_if(circles.begin(), circles.end(), [r](const Primitive& p) { return p.rx == r; }));
}

TEST(RangeGraphics, NothingToDrawShowsStandby) {
    // The three values are still solved here; the missing samples alone keep page 1 from being
    // drawn.
    Graph none(0);
    DrawingRecorder rec;
    const RangeGraphLabels l = none.draw(rec, 1);
    EXPECT_FALSE(l.drawn);
    EXPECT_EQ(l.title, "Standby....");
    EXPECT_TRUE(l.count.isEmpty());
    EXPECT_TRUE(rec.primitives().empty());
}

TEST(RangeGraphics, HistogramPagesAndLabels) {
    // Fewer than 51 samples: no bins, only the marker at the top middle.
    Graph few(50);
    DrawingRecorder small;
    const RangeGraphLabels s = few.draw(small, 3);
    // Having no bins is not standby: the page still counts as drawn, with a peak of 0 and no peak
    // in its count label.
    ASSERT_TRUE(s.drawn);
    EXPECT_EQ(s.histogramPeak, 0);
    EXPECT_EQ(s.count, "50 samples");
    ASSERT_EQ(CirclesOfRadius(small, 30), 1u);

    Graph many(10000);
    DrawingRecorder rec;
    const RangeGraphLabels h = many.draw(rec, 3);
    EXPECT_EQ(h.title, "Histogram");
    EXPECT_GT(h.histogramPeak, 100);
    EXPECT_EQ(h.count, "10000 samples / " + PlainNumberText(h.histogramPeak));
    EXPECT_TRUE(h.lower.startsWith(QStringLiteral("mcLB    ")));

    // The cumulative page: a dot per sample and a marker (two circles) per data point;
    // the count label shows no peak there.
    DrawingRecorder cdf;
    // A fresh recorder for each page keeps the histogram's shapes out of these circle counts.
    const RangeGraphLabels c = many.draw(cdf, 2);
    EXPECT_EQ(CirclesOfRadius(cdf, 10), 10000u);
    EXPECT_EQ(CirclesOfRadius(cdf, 45), 3u);
    EXPECT_EQ(CirclesOfRadius(cdf, 60), 3u);
    EXPECT_EQ(c.count, "10000 samples");
    // The composite page hides its title.
    DrawingRecorder all;
    EXPECT_FALSE(many.draw(all, 7).titleShown);
}

}  // namespace
}  // namespace molvane::rmc
