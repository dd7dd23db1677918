#include "avoidance/crossing/crossing_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/surface.h"
#include "support/molvane_test.h"

namespace molvane::caa {
namespace {

class CrossingDrawingTest : public test::MolvaneTest {};

CrossingCase Case(double angle, double v1, double v2) {
    CrossingCase c;
    c.unit[0] = {MotionConstantVelocity, 0, v1, 0, 0, 100, 16, 6};
    c.unit[1] = {MotionConstantVelocity, 0, v2, 0, 0, 100, 16, 6};
    c.InterceptAngle = angle;
    return c;
}

// Inset: horizontal radius 338.1 sy, vertical 355 sy; large: 370 sy and 366.3 sy, from
// 0.915 pi to 0.27 radians.
TEST_F(CrossingDrawingTest, ArcMarksUnit2sStartRange) {
    const struct {
        CrossingView view;
        double rx, ry;
    } cases[] = {{CrossingView::Inset, 338.1, 355}, {CrossingView::Large, 370, 366.3}};
    for (const auto& c : cases) {
        DrawingRecorder r(5000, 4000);
        const CrossingFrame f = CrossingFrameFor(r.ScaleWidth(), r.ScaleHeight(), c.view);
        DrawCrossingArc(r, f, Rgb{1, 2, 3});
        const std::vector<Primitive> arcs = r.Of(Primitive::Shape::Circle);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].x1, 2500, 1e-9);
        EXPECT_NEAR(arcs[0].y1, 115 * 8, 1e-9);
        EXPECT_NEAR(arcs[0].rx, c.rx * 8, 0.05);
        EXPECT_NEAR(arcs[0].ry, c.ry * 8, 0.05);
        EXPECT_NEAR(arcs[0].start, 0.915 * M_PI, 1e-12);
        EXPECT_NEAR(arcs[0].end, 0.27, 1e-12);
    }
}

// At 90 degrees unit 2 climbs straight up to the crossing from 370 drawing units below
// it; at 0 it starts where unit 1 starts and runs along the same line. Each path is a
// few lines joined from many steps, all in the state colour.
TEST_F(CrossingDrawingTest, PathsFollowTheAngleInTheirStateColours) {
    const GraphColours palette = GraphPaletteFor(false, graphicsPalette().QbColorTable);
    const CrossingColours colours = CrossingColoursFor(palette, graphicsPalette().QbColorTable);
    for (double angle : {90.0, 0.0}) {
        DrawingRecorder r(5000, 5000);
        const CrossingFrame f = CrossingFrameFor(r.ScaleWidth(), r.ScaleHeight(), CrossingView::Large);
        CrossingSimulation sim(Case(angle, 0, 20), 32.2);
        CrossingDrawing d(r, f, colours);
        for (int k = 0; k < 1000 && sim.Step(); ++k) d.Step(sim);
        d.Flush();
        std::vector<Primitive> lines;  // unit 2's
        for (const Primitive& p : r.Of(Primitive::Shape::Line))
            if (p.colour != colours.maneuver1 && (angle == 0 || p.y1 != f.cy)) lines.push_back(p);
        ASSERT_FALSE(lines.empty());
        EXPECT_LT(lines.size(), 200u);
        const Primitive& first = lines.front();
        if (angle == 90) {
            EXPECT_NEAR(first.x1, f.cx, 1e-6);
            EXPECT_NEAR(first.y1, f.cy + 370 * f.sy, 1e-6);
            for (const Primitive& p : lines) EXPECT_NEAR(p.x2, f.cx, 1e-6);
            // 20 ft/s for 1 s of 100 ft: a fifth of the way up.
            EXPECT_NEAR(lines.back().y2, f.cy + 370 * 0.8 * f.sy, 0.01);
            EXPECT_EQ(first.colour, colours.maneuver2);
        } else {
            // On one line with unit 1, both where unit 1 starts: in the collision zone.
            EXPECT_NEAR(first.x1, 10 * f.sx, 1e-6);
            EXPECT_NEAR(first.y1, f.cy, 1e-6);
            EXPECT_EQ(first.colour, colours.collision);
        }
    }
}

TEST_F(CrossingDrawingTest, StateColoursOnEitherBackground) {
    const StandardColours& qb = graphicsPalette().QbColorTable;
    const CrossingColours white = CrossingColoursFor(GraphPaletteFor(false, qb), qb);
    const CrossingColours blue = CrossingColoursFor(GraphPaletteFor(true, qb), qb);
    EXPECT_EQ(white.of(PathState::Reaction, 0), qb[2]);
    EXPECT_EQ(white.of(PathState::Maneuver, 1), qb[7]);
    EXPECT_EQ(blue.of(PathState::Reaction, 1), qb[11]);
    EXPECT_EQ(blue.of(PathState::Maneuver, 1), qb[15]);
    for (const CrossingColours& c : {white, blue}) {
        EXPECT_EQ(c.of(PathState::Maneuver, 0), qb[14]);
        EXPECT_EQ(c.of(PathState::Encroachment, 1), qb[12]);
        EXPECT_EQ(c.of(PathState::Collision, 0), qb[13]);
    }
}

}  // namespace
}  // namespace molvane::caa
