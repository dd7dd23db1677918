// The graphics scheme and the shared scale marks, drawn on the recorder.

#include "core/graph_scheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

using Shape = Primitive::Shape;
constexpr Rgb White{255, 255, 255}, Black{0, 0, 0}, Blue{0, 0, 128};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

const StandardColours& qb() { return graphicsPalette().QbColorTable; }

// Blue is the default, so the tick colours checked through pal[9] and pal[10] below are those of
// the blue background.
GraphColours palette(bool blue = true) { return GraphPaletteFor(blue, qb()); }

// The list keeps the drawing order, which the checks by index rely on: ticks come in pairs, the
// left one at an even index and the right one just after it.
std::vector<Primitive> lines(const DrawingRecorder& r) { return r.Of(Shape::Line); }

// y of each horizontal tick at the left edge (x from 1).
std::vector<double> leftTickRows(const DrawingRecorder& r) {
    std::vector<double> ys;
    // The right tick of a pair starts near the far edge, so the test on x1 leaves it out and a
    // pair gives one row.
    for (const Primitive& p : lines(r))
        if (p.x1 == 1 && p.y1 == p.y2) ys.push_back(p.y1);
    return ys;
}

// x of each vertical tick starting at the given y.
std::vector<double> columnsFrom(const DrawingRecorder& r, double y) {
    std::vector<double> xs;
    for (const Primitive& p : lines(r))
        if (p.x1 == p.x2 && p.y1 == y) xs.push_back(p.x1);
    return xs;
}

void expectEvenSteps(const std::vector<double>& at, double first, double step) {
    // Without this check an empty list would pass, as the loop would compare nothing. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_FALSE(at.empty());
    for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i], first + step * double(i)) << "tick " << i;
}

Settings metric() {
    Settings s = Settings::imperialDefaults();
    // The two units are separate switches, so Imperial has to be cleared as well as Metric set.
    s.set(opt::Imperial, 0);
    s.set(opt::Metric, 1);
    return s;
}

// One index can mean different colours on the two backgrounds: the dark red is entry 4 on blue but
// entry 7 on white. Code that draws has to look colours up in the palette in use.
TEST(GraphScheme, PaletteColumnsFollowTheBackground) {
    const GraphColours blue = palette(true), white = palette(false);
    EXPECT_EQ(blue[0], Blue);
    EXPECT_EQ(blue[1], White);
    EXPECT_EQ(blue[4], (Rgb{192, 0, 0}));  // the dark red placed after the fifth standard colour
    EXPECT_EQ(blue[5], (Rgb{0, 255, 255}));
    EXPECT_EQ(blue[9], (Rgb{255, 255, 0}));
    EXPECT_EQ(blue[10], (Rgb{255, 0, 0}));
    EXPECT_EQ(blue[16], (Rgb{128, 128, 0}));
    EXPECT_EQ(white[0], White);
    EXPECT_EQ(white[1], Black);
    EXPECT_EQ(white[7], (Rgb{192, 0, 0}));
    EXPECT_EQ(white[9], (Rgb{128, 128, 0}));
    EXPECT_EQ(white[11], (Rgb{0, 128, 128}));
    EXPECT_EQ(white[17], (Rgb{192, 192, 0}));
    EXPECT_EQ(white[18], Blue);
}

TEST(GraphScheme, ApplySetsWidthAndBackgroundAndSwitchesPalette) {
    DrawingRecorder picture;
    Settings s = test::FpsWithMphSecondary();
    s.CfgOpt[opt::LineWidth] = 3;
    s.CfgOpt[opt::BlueBackground] = 1;
    GraphColours pal{};
    ApplyGraphicsScheme(picture, s, qb(), pal);
    EXPECT_EQ(picture.DrawWidth(), 3);
    EXPECT_EQ(picture.BackColor(), Blue);
    EXPECT_EQ(pal[0], Blue);
    EXPECT_EQ(pal[1], White);
    ASSERT_EQ(picture.primitives().size(), 1u);  // the background change clears the picture
    EXPECT_EQ(picture.primitives()[0].shape, Shape::Clear);
    EXPECT_EQ(picture.primitives()[0].colour, Blue);

    s.CfgOpt[opt::BlueBackground] = 0;
    // The same picture and palette go in again, so this also shows that a second call replaces
    // what the first one left in them.
    ApplyGraphicsScheme(picture, s, qb(), pal);
    EXPECT_EQ(picture.BackColor(), White);
    EXPECT_EQ(pal[0], White);
    EXPECT_EQ(pal[1], Black);
    // The named entries are the picture's own background and the colour drawn on it.
    EXPECT_EQ(pal[GraphBackground], picture.BackColor());
    EXPECT_EQ(pal[GraphForeground], Black);
}

// 2.5 lies midway between 2 and 3 and goes to 2, while 3.5 goes to 4; rounding halves upward would
// give 3 for the first. 365.76 is a fifth of 1828.8, the metric basis in DistanceTicksAndFrame,
// where the ticks stand 366 apart.
TEST(GraphScheme, WholeTwipsTakesHalvesToTheEvenNeighbour) {
    EXPECT_EQ(WholeTwips(365.76), 366);
    EXPECT_EQ(WholeTwips(2.5), 2);
    EXPECT_EQ(WholeTwips(3.5), 4);
    EXPECT_EQ(WholeTwips(-2.5), -2);
    EXPECT_EQ(WholeTwips(4500.5), 4500);
    EXPECT_EQ(WholeTwips(40000.4), 40000);
    // The result is optional, so these two look for a missing value; a valid result of 0 would
    // still count as present.
    EXPECT_FALSE(WholeTwips(NaN));
    EXPECT_FALSE(WholeTwips(Inf));
}

// ---- Time-distance grid -------------------------------------------------------

struct Grid {
    DrawingRecorder picture{12000, 9000};
    GraphColours pal = palette();
    // A marker colour: finding it unchanged after a draw means that no tick colour was written
    // back.
    Rgb lineColor{1, 2, 3};
    void draw(int layout, double distance, double speed, double v = 10, double h = 10, double f = 1,
              const Settings& s = test::FpsWithMphSecondary()) {
        DrawTimeDistanceGrid(picture, layout, distance, speed, v, h, f, s, pal, lineColor);
    }
};

TEST(TimeDistanceGrid, SpeedTicksEvery440TwipsForFortyFourFeetPerSecond) {
    Grid g;
    g.draw(1, 0, 44);  // band 500 to 4500
    const auto rows = leftTickRows(g.picture);
    // Nine steps of 440 up from 4500 reach 540, and a tenth would land at 100, above the band's
    // top at 500. Ten rows with a left and a right tick each make the 20 lines counted below.
    expectEvenSteps(rows, 4500, -440);
    EXPECT_EQ(rows.size(), 10u);  // 4500 down to 540
    const auto ls = lines(g.picture);
    ASSERT_EQ(ls.size(), 20u);  // speed ticks only, no frame, with no distance basis
    EXPECT_TRUE(g.picture.Of(Shape::Box).empty());
    // Left tick 4.8 h long from x = 1; right tick from W - 4 h back by 4.8 h (2 - f).
    EXPECT_DOUBLE_EQ(ls[0].x2, 1 + 48);
    EXPECT_DOUBLE_EQ(ls[1].x1, 11960);
    EXPECT_DOUBLE_EQ(ls[1].x2, 11960 - 48);
    EXPECT_EQ(ls[0].colour, g.pal[10]);  // the first and every tenth
    EXPECT_EQ(ls[2].colour, g.pal[9]);
    EXPECT_EQ(g.lineColor, g.pal[9]);  // left at the last tick's colour

    // A negative basis spaces as its magnitude; 30 M/H is 44 ft/s.
    for (auto [basis, primaryMph] : {std::pair{-44.0, false}, {30.0, true}}) {
        Grid other;
        Settings s = test::FpsWithMphSecondary();
        if (primaryMph) s.set(opt::SpeedFps, 0), s.set(opt::SpeedMph, 1);
        other.draw(1, 0, basis, 10, 10, 1, s);
        EXPECT_EQ(leftTickRows(other.picture), rows) << basis;
    }
}

TEST(TimeDistanceGrid, DistanceTicksAndFrame) {
    Grid g;
    g.draw(1, 6000, 44);  // d = 60: a tick every 120 twips
    const auto top = columnsFrom(g.picture, 500), bottom = columnsFrom(g.picture, 4500);
    expectEvenSteps(top, 0, 120);
    EXPECT_EQ(top.size(), 101u);  // 0 to 12000 inclusive
    EXPECT_EQ(bottom, top);
    // With h = 10 in layout 1 a tick is 10 * 5.3 = 53 twips long, so the top ones run from 500 to
    // 553 and the bottom ones from 4500 up to 4447. Vertical lines that start at other heights go
    // unmeasured here.
    for (const Primitive& p : lines(g.picture)) {
        if (p.x1 != p.x2) continue;
        if (p.y1 == 500) {
            EXPECT_DOUBLE_EQ(p.y2, 500 + 10 * (4.8 + 0.5));
        } else if (p.y1 == 4500) {
            EXPECT_DOUBLE_EQ(p.y2, 4500 - 10 * (4.8 + 0.5));
        }
    }
    // The frame closes the drawing, in palette 1.
    const auto& all = g.picture.primitives();
    ASSERT_GE(all.size(), 4u);
    // The size check has to come first: with fewer than four primitives this unsigned subtraction
    // would wrap round to a huge index.
    const Primitive* frame = &all[all.size() - 4];
    EXPECT_EQ(frame[0].shape, Shape::Line);
    EXPECT_DOUBLE_EQ(frame[0].x1, 11970);
    EXPECT_DOUBLE_EQ(frame[1].y1, 5000);
    EXPECT_DOUBLE_EQ(frame[1].x2, 1);
    EXPECT_EQ(frame[2].shape, Shape::Box);
    EXPECT_DOUBLE_EQ(frame[2].y1, 9000);
    EXPECT_DOUBLE_EQ(frame[3].y1, 4500);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame[i].colour, g.pal[1]);
    // The frame is drawn after the ticks in palette 1, yet lineColor still holds the tick colour,
    // so drawing the frame must not write to it.
    EXPECT_EQ(g.lineColor, g.pal[10]);  // the last distance tick is the hundredth

    // Layout 2 shows the basis in the length unit first: 1828.8 m -> a tick every 366.
    Grid m;
    m.draw(2, 6000, 44, 10, 10, 1, metric());
    expectEvenSteps(columnsFrom(m.picture, 5000), 0, 366);
    Grid ft;
    ft.draw(2, 6000, 44);
    expectEvenSteps(columnsFrom(ft.picture, 5000), 0, 120);
    // Layout 1 takes the basis in feet whatever the unit.
    Grid m1;
    m1.draw(1, 6000, 44, 10, 10, 1, metric());
    expectEvenSteps(columnsFrom(m1.picture, 500), 0, 120);
}

// Half of 9001 is 4500.5, which becomes 4500, the bottom of layout 1. Right ticks of layouts 0 to
// 6 start 4 * 2.5 = 10 twips inside the width, at 11990, and those of 7 to 9 at 11992. The band of
// layout 9 has no height, but its first ticks are still drawn.
TEST(TimeDistanceGrid, BandsOfEveryLayoutInWholeTwips) {
    struct Case {
        int layout;
        double top, bottom, right;
    };
    // H = 9001, v = 2.5, h = 2.5: halves go to the even neighbour.
    const Case cases[] = {
        {0, 500, 4500, 11990},  {1, 500, 4500, 11990}, {2, 5000, 9001, 11990}, {3, 2, 4488, 11990},
        {4, 4512, 8984, 11990}, {5, 2, 4488, 11990},   {6, 4512, 8989, 11990}, {7, 4500, 9001, 11992},
        {8, 0, 4500, 11992},    {9, 0, 0, 11992},
    };
    for (const Case& c : cases) {
        Grid g;
        g.picture.Resize(12000, 9001);
        g.draw(c.layout, 1000, 100, 2.5, 2.5);
        std::vector<Primitive> edges;  // the first tick at x = 0: its top and bottom lines
        // Speed ticks start at x = 1 or near the right edge, so they cannot be taken for the
        // distance tick at 0. Its top line is recorded before its bottom line, which gives edges
        // its order.
        for (const Primitive& p : lines(g.picture))
            if (p.x1 == 0 && p.x2 == 0 && edges.size() < 2) edges.push_back(p);
        ASSERT_EQ(edges.size(), 2u) << c.layout;
        EXPECT_DOUBLE_EQ(edges[0].y1, c.top) << c.layout;
        EXPECT_DOUBLE_EQ(edges[1].y1, c.bottom) << c.layout;
        const auto ls = lines(g.picture);
        EXPECT_DOUBLE_EQ(ls[0].y1, c.bottom) << c.layout;  // speed ticks start at the bottom
        EXPECT_DOUBLE_EQ(ls[1].x1, c.right) << c.layout;
        EXPECT_EQ(g.picture.Of(Shape::Box).size(), c.layout < 3 ? 2u : 0u) << c.layout;
    }
}

// Right and bottom ticks are scaled by 2 minus the factor, while the top ones keep their length.
// In layout 1 a factor of 1 gives 48 and 53 twips, 2 leaves nothing, and 0 doubles them to 96 and
// 106.
TEST(TimeDistanceGrid, TickLengthsByLayoutAndTickFactor) {
    struct Case {
        int layout;
        double factor, bottomLength, rightLength;
    };
    const Case cases[] = {
        {7, 1, 10 * (9.8 + 3.5), 48},
        {3, 1, 10 * (4.8 + 1.5), 48},
        {1, 2, 0, 0},  // zero-long right and bottom ticks
        {1, 0, 2 * 10 * (4.8 + 0.5), 96},
    };
    for (const Case& c : cases) {
        Grid g;
        g.draw(c.layout, 6000, 44, 10, 10, c.factor);
        const auto ls = lines(g.picture);
        EXPECT_DOUBLE_EQ(ls[1].x1 - ls[1].x2, c.rightLength) << c.layout;
        // Top and bottom line of the first distance tick follow the speed ticks.
        const auto first =
            std::find_if(ls.begin(), ls.end(), [](const Primitive& p) { return p.x1 == 0 && p.x2 == 0; });
        ASSERT_NE(first, ls.end());
        // The 2.0 keeps the division in floating point: layout 7 adds 3.5, where whole-number
        // division would add 3. That layout also has unequal ends, 83 twips at the top against 133
        // at the bottom.
        EXPECT_DOUBLE_EQ(first[0].y2 - first[0].y1, 10 * (4.8 + c.layout / 2.0)) << c.layout;
        EXPECT_DOUBLE_EQ(first[1].y1 - first[1].y2, c.bottomLength) << c.layout;
    }
}

TEST(TimeDistanceGrid, BasesThatGiveNoSpacingDrawNothingOfTheirFamily) {
    // An unusable speed basis stops the whole grid: the distance ticks and the frame are missing
    // too, although 6000 is a good distance.
    for (double speed : {0.0, -0.0, NaN, Inf, -Inf}) {
        Grid g;
        g.draw(1, 6000, speed);
        EXPECT_TRUE(g.picture.primitives().empty()) << speed;
        EXPECT_EQ(g.lineColor, (Rgb{1, 2, 3}));
    }
    // A negative distance counts as none, unlike a negative speed, which is spaced by its
    // magnitude.
    for (double distance : {0.0, -6000.0, NaN, Inf}) {
        Grid g;
        g.draw(1, distance, 44);
        EXPECT_EQ(lines(g.picture).size(), 20u) << distance;  // the speed ticks only
        EXPECT_TRUE(g.picture.Of(Shape::Box).empty()) << distance;
    }
}

TEST(TimeDistanceGrid, PicturesBeyondSixteenBitTwipsGetAllTheirTicks) {
    Grid g;
    g.picture.Resize(60000, 80000);  // 4000 x 5333 pixels
    g.draw(2, 6000, 44);
    // Coordinates here pass 32767, the largest signed 16-bit value. The band of layout 2 starts
    // 500 below half the height, at 40500. From 80000 upward, 89 steps of 440 reach 40840, and one
    // more would give 40400, outside the band.
    const auto xs = columnsFrom(g.picture, 40500);
    ASSERT_FALSE(xs.empty());
    EXPECT_DOUBLE_EQ(xs.back(), 60000);
    const auto ys = leftTickRows(g.picture);
    EXPECT_DOUBLE_EQ(ys.front(), 80000);
    EXPECT_DOUBLE_EQ(ys.back(), 80000 - 440 * 89);   // the last one inside the band from 40500
    EXPECT_EQ(g.picture.Of(Shape::Box).size(), 2u);  // the frame comes after them
}

// ---- Axis ticks -----------------------------------------------------------------

TEST(AxisTicks, VerticalSpacingFromTheBasis) {
    struct Case {
        double basis, spacing;
    };
    // The basis is moved by powers of ten until the spacing suits this picture: 5000 goes down to
    // 500 and 0.0123 up to 123. 76 may stay while 75 becomes 750, so the smallest spacing allowed
    // here lies between those two.
    for (const Case c : {Case{5000, 500}, {76, 76}, {75, 750}, {750, 750}, {-5000, 500}, {0.0123, 123}}) {
        DrawingRecorder picture;
        double working = -1;
        DrawAxisTicks(1500, c.basis, working, 3000, 2000, picture, palette());
        const auto rows = leftTickRows(picture);
        ASSERT_GE(rows.size(), 2u) << c.basis;
        EXPECT_DOUBLE_EQ(rows[0], 2000);
        EXPECT_DOUBLE_EQ(rows[0] - rows[1], c.spacing) << c.basis;
        // Together these two checks say that the ticks stay inside the picture and do not stop
        // early: less than one spacing is left above the last one.
        EXPECT_GE(rows.back(), 0);
        EXPECT_LT(rows.back(), c.spacing);
    }
}

TEST(AxisTicks, LongEveryTenthAndHorizontalTicks) {
    DrawingRecorder picture;
    const GraphColours pal = palette();
    double working = 0;
    DrawAxisTicks(1500, 100, working, 3000, 4000, picture, pal);  // vertical 750, horizontal 150 -> 300
    // The basis of 1500 is scaled to 150 and handed back through working; the ticks themselves
    // stand at twice that.
    EXPECT_DOUBLE_EQ(working, 150);
    const auto ls = lines(picture);
    // Vertical: 4000, 3250, ... 250 (6 ticks), left then right edge.
    ASSERT_GE(ls.size(), 12u);
    EXPECT_DOUBLE_EQ(ls[0].x2, 90);
    // A right tick is recorded from its inner end outward: the long one covers 75 twips up to the
    // edge, and the short one starts 45 before it.
    EXPECT_DOUBLE_EQ(ls[1].x1, 2925);
    EXPECT_DOUBLE_EQ(ls[1].x2, 3000);
    EXPECT_EQ(ls[0].colour, pal[10]);
    EXPECT_DOUBLE_EQ(ls[2].x2, 60);
    EXPECT_DOUBLE_EQ(ls[3].x1, 2955);
    EXPECT_EQ(ls[2].colour, pal[9]);
    // Horizontal: every 300 twips from 0 to 3000, the tenth again long.
    const auto xs = columnsFrom(picture, 1);
    expectEvenSteps(xs, 0, 300);
    EXPECT_EQ(xs.size(), 11u);
    for (const Primitive& p : ls) {
        if (p.y1 != 1) continue;
        // The || binds tighter than the ?:, so both ends of the axis ask for the long tick: x = 0
        // is tick 0 and x = 3000 is tick 10.
        EXPECT_DOUBLE_EQ(p.y2, p.x1 == 0 || p.x1 == 3000 ? 90 : 60) << p.x1;
    }
    for (const Primitive& p : ls) {
        if (p.x1 == p.x2 && p.y1 == 4000) {
            EXPECT_DOUBLE_EQ(p.y2, p.x1 == 0 || p.x1 == 3000 ? 3925 : 3955);
        }
    }
}

TEST(AxisTicks, SmacTicksRunFromTheMiddleAndSpaceTwoAndAHalf) {
    DrawingRecorder picture;
    const GraphColours pal = palette();
    double working = 0;
    DrawAxisTicksSmac(1500, 5000, working, 3000, 2000, picture, pal);
    EXPECT_DOUBLE_EQ(working, 150);  // bound 250
    const auto rows = leftTickRows(picture);
    // The rows run from the middle up to 0 and then again from the middle down to 2000, so the
    // middle is drawn twice. At two lines a row, index 6 is its second left tick and index 8 the
    // row at 1500.
    EXPECT_EQ(rows, (std::vector<double>{1000, 500, 0, 1000, 1500, 2000}));
    const auto ls = lines(picture);
    EXPECT_EQ(ls[0].colour, pal[10]);  // the middle tick, long both times
    EXPECT_EQ(ls[6].colour, pal[10]);
    EXPECT_EQ(ls[8].colour, pal[9]);
    // The spacing is 2.5 * 150 = 375, where DrawAxisTicks makes 300 of the same working value.
    expectEvenSteps(columnsFrom(picture, 1), 0, 375);
}

TEST(AxisTicks, UnusableBasisSkipsItsDirectionOnly) {
    for (double bad : {0.0, NaN, Inf, -Inf}) {
        DrawingRecorder picture;
        double working = 42;
        DrawAxisTicks(bad, 5000, working, 3000, 2000, picture, palette());
        // An unusable horizontal basis leaves working at its old value, so a caller cannot take it
        // for a fresh result. The five rows are 2000 down to 0 by 500.
        EXPECT_EQ(working, 42) << bad;
        EXPECT_EQ(leftTickRows(picture).size(), 5u) << bad;
        EXPECT_TRUE(columnsFrom(picture, 1).empty()) << bad;

        DrawingRecorder other;
        DrawAxisTicksSmac(1500, bad, working, 3000, 2000, other, palette());
        EXPECT_TRUE(leftTickRows(other).empty()) << bad;
        EXPECT_EQ(columnsFrom(other, 1).size(), 9u) << bad;  // 0 to 3000 by 375
    }
}

TEST(AxisTicks, WidePicturesGetTicksToTheFarEdge) {
    DrawingRecorder picture(40000, 36000);
    double working = 0;
    // Both far edges lie 100 steps away, 100 * 400 and 100 * 360, and beyond the signed 16-bit
    // range.
    DrawAxisTicks(20000, 36000, working, 40000, 36000, picture, palette());
    EXPECT_DOUBLE_EQ(columnsFrom(picture, 1).back(), 40000);  // spacing 400
    EXPECT_DOUBLE_EQ(leftTickRows(picture).back(), 0);        // spacing 360
}

}  // namespace
}  // namespace molvane
