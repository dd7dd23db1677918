#include "animation/stride/stride_scene.h"

#include <gtest/gtest.h>

#include "core/drawing_recorder.h"
#include "support/molvane_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace molvane::zs {
namespace {

constexpr MarkColours Marks{Rgb{1, 0, 0}, Rgb{9, 0, 0}, Rgb{10, 0, 0}};

long Count(const DrawingRecorder& r, Rgb colour) {
    const auto lines = r.Of(Primitive::Shape::Line);
    return std::count_if(lines.begin(), lines.end(), [&](const Primitive& p) { return p.colour == colour; });
}

TEST(StrideSceneMarks, TicksEveryTenUnitsWithEveryTenthLonger) {
    StrideCase c;
    c.VehicleCount = 2;
    ViewGeometry g;
    g.scaleBarUnits = 1;
    g.screenHalfLane = {0, 6, 6, 6, 6};
    g.approachCos2 = 0;
    g.approachSin2 = 1;
    DrawingRecorder r;
    r.Scale(0, 0, 640, 480);
    SceneMarks marks;
    DrawSceneMarks(r, c, g, marks, Marks);
    // d = 0, 10, ..., 640: 65 positions of four ticks; long ones at 0, 100, ..., 600.
    EXPECT_EQ(Count(r, Marks.longTick), 7 * 4);
    // Short ticks, vehicle 2's centre line and vehicle 1's centre line: the last tick
    // was a short one, so that line takes its colour.
    EXPECT_EQ(Count(r, Marks.shortTick), 58 * 4 + 2);
    // The cross and two edges per lane.
    EXPECT_EQ(Count(r, Marks.edge), 2 + 2 + 2);
    EXPECT_EQ(marks.tickHalfLength, 2);

    // The next pass runs its lane lines 2 units longer; no new tick position fits.
    r.Forget();
    DrawSceneMarks(r, c, g, marks, Marks);
    EXPECT_EQ(r.Of(Primitive::Shape::Line).size(), size_t(2 + 65 * 4 + 3 + 3));

    // Three and four vehicles add their lanes; a zero scale draws no ticks and ends.
    c.VehicleCount = 4;
    g.scaleBarUnits = 0;
    r.Forget();
    DrawSceneMarks(r, c, g, marks, Marks);
    EXPECT_EQ(r.Of(Primitive::Shape::Line).size(), size_t(2 + 3 * 4));
}

// Lines as end points rounded to hundredths, so a figure compares as a set.
std::vector<std::array<double, 4>> Segments(const DrawingRecorder& r) {
    std::vector<std::array<double, 4>> out;
    auto round = [](double v) { return std::round(v * 100) / 100; };
    for (const Primitive& p : r.Of(Primitive::Shape::Line)) {
        std::array<double, 4> a{round(p.x1), round(p.y1), round(p.x2), round(p.y2)};
        if (std::make_pair(a[2], a[3]) < std::make_pair(a[0], a[1])) a = {a[2], a[3], a[0], a[1]};
        out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StrideGenericFigure, BodyCrossLineAndArrowBehindTheFront) {
    DrawingRecorder r(640, 480);  // one twip per grid unit
    r.Scale(0, 0, 640, 480);
    // A 15 ft by 6 ft vehicle at 1 unit per foot heading along +x: nose depth 5.
    DrawGenericFigure(r, ScenePlace{100, 100, 0}, 15, 3, 5, Rgb{1, 2, 3});
    std::vector<std::array<double, 4>> expected{
        {107.5, 97, 107.5, 103}, {92.5, 97, 107.5, 97}, {92.5, 97, 92.5, 103}, {92.5, 103, 107.5, 103},  // body
        {97.5, 97, 97.5, 103},                                                                          // cross line
        {102.5, 97, 102.5, 103}, {102.5, 103, 107.5, 100}, {102.5, 97, 107.5, 100},                     // arrow
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Segments(r), expected);

    // Heading down the screen (90): the front is at +y.
    r.Forget();
    DrawGenericFigure(r, ScenePlace{100, 100, 90}, 15, 3, 5, Rgb{1, 2, 3});
    const auto lines = r.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NEAR(lines[6].y2, 107.5, 1e-9);  // the arrow's point
    EXPECT_NEAR(lines[6].x2, 100, 1e-9);

    // Two feet or less: no nose depth, the arrow lies on the front edge.
    r.Forget();
    DrawGenericFigure(r, ScenePlace{100, 100, 0}, 2, 3, 0, Rgb{1, 2, 3});
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_NEAR(r.Of(Primitive::Shape::Line)[i].x1, 101, 1e-9);
        EXPECT_NEAR(r.Of(Primitive::Shape::Line)[i].x2, 101, 1e-9);
    }
}

}  // namespace
}  // namespace molvane::zs
