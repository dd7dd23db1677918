/*
 * Pins the drawing helpers behind the two-unit animation and graph to fixed numbers, without
 * opening a window. The tick, ring, compass, timer and outline checks hand plain values to a
 * function and compare what comes back. The graph check draws into a recorder and passes the
 * layout returned by DrawUnitBands on to ReadUnitBands, so the drawing must come before the cursor
 * is read. The maxima object is shared by both drawings of that check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/settings.h"
#include "support/settings_presets.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/two_unit/tests/two_unit_fixtures.h"
#include "timedistance/two_unit/two_unit_animation.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {
namespace {

TEST(TwoUnitScenery, TickStepsRingsAndBearingsAreBounded) {
    // Both steps are ten times the ratio passed in: 122 / 55 = 2.21818 gives 22.1818.
    EXPECT_NEAR(ScaleTickStep(122.0 / 55), 22.1818, 1e-4);
    EXPECT_NEAR(ScaleTickStep(580.0 / 150), 38.6667, 1e-4);
    for (double bad : {0.0, -3.0, std::nan(""), double(INFINITY)}) EXPECT_EQ(ScaleTickStep(bad), 0) << bad;

    // Radii are multiples of scale times interval: 2.1 * 50 = 105, then 210, while a third ring at
    // 315 is left out. With an interval of 500 the first ring would already be at 1050, so the
    // list is empty; a tiny interval stops at MaxRings.
    const std::vector<double> two = RingRadii(210.0 / 100, 50);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0], 105, 1e-9);
    EXPECT_NEAR(two[1], 210, 1e-9);
    EXPECT_EQ(RingRadii(2.1, 1e-9).size(), size_t(MaxRings));
    EXPECT_TRUE(RingRadii(2.1, 0).empty());
    EXPECT_TRUE(RingRadii(2.1, 500).empty());

    const struct {
        double rotation;
        bool rightHand;
        const char *top, *right, *bottom, *left;
    } bearings[] = {{30, false, "060", "330", "240", "150"},
                    {30, true, "030", "120", "210", "300"},
                    {90, true, "090", "180", "270", "360"},
                    {0, false, "090", "000", "270", "180"}};
    for (const auto& b : bearings) {
        // A left-handed caption is the angle less the rotation, wrapped when negative: 0 - 30
        // reads "330". A right-handed one adds them, and 270 + 90 stays "360", although a plain 0
        // reads "000".
        const double t = b.rightHand ? 0 : 90, r = b.rightHand ? 90 : 0, bo = b.rightHand ? 180 : 270,
                     l = b.rightHand ? 270 : 180;
        EXPECT_EQ(CompassCaption(t, b.rotation, b.rightHand), b.top);
        EXPECT_EQ(CompassCaption(r, b.rotation, b.rightHand), b.right);
        EXPECT_EQ(CompassCaption(bo, b.rotation, b.rightHand), b.bottom);
        EXPECT_EQ(CompassCaption(l, b.rotation, b.rightHand), b.left);
    }
}

TEST(TwoUnitClock, LowTimerReadsInCoarseTicks) {
    EXPECT_DOUBLE_EQ(TimerReading(1.2345678, true), 1.2345678);
    EXPECT_DOUBLE_EQ(TimerReading(1.01, false), 1.0);
    // The coarse reading is cut down to a whole tick, not rounded: one and a half ticks past 1.0
    // gives one.
    EXPECT_DOUBLE_EQ(TimerReading(1.0 + LowTimerTick * 1.5, false), 1.0 + LowTimerTick);
    // Double precision keeps the fine clock fine after days of running.
    EXPECT_NEAR(TimerReading(1e6 + 0.001, true) - 1e6, 0.001, 1e-9);
}

TEST(TwoUnitShapes, StripUnitsFaceAlongTheirStripFlat) {
    UnitShapeSpec s;
    s.kind = UnitShapeKind::Rectangle;
    s.x = 100;
    s.y = 50;
    // An odd heading shows that the strip decides: 90 from the start, 270 otherwise.
    s.heading = 33;
    s.scale = 1;
    s.tiltCos = 0.5;
    s.tiltSin = 0.8;
    s.alongStrip = true;
    s.fromStart = true;
    const UnitShapeGeometry box = UnitShapeFor(s);
    EXPECT_EQ(box.drawnHeading, 90);
    ASSERT_EQ(box.lines.size(), 12u);
    ASSERT_EQ(box.circles.size(), 1u);
    // Flat: the top and bottom faces coincide.
    EXPECT_DOUBLE_EQ(box.lines[0].y1, box.lines[8].y1);
    s.fromStart = false;
    EXPECT_EQ(UnitShapeFor(s).drawnHeading, 270);
    s.kind = UnitShapeKind::Point;
    s.gx = s.gy = 20;
    const UnitShapeGeometry point = UnitShapeFor(s);
    ASSERT_EQ(point.circles.size(), 1u);
    EXPECT_EQ(point.circles[0].radius, 2);
    s.kind = UnitShapeKind::Arrowhead;
    s.alongStrip = false;
    // Off the strip the heading counts again, offset and wrapped: 370 + 90 - 360 = 100.
    s.heading = 370;
    s.headingOffset = 90;
    s.tiltCos = 1;
    EXPECT_NEAR(UnitShapeFor(s).drawnHeading, 100, 1e-9);
    EXPECT_EQ(UnitShapeFor(s).lines.size(), 4u);
}

TEST(TwoUnitGraph, BandsEndTogetherAtTheRightEdge) {
    const Settings st = molvane::test::FpsWithFpsSecondary();
    const GraphColours palette = GraphPaletteFor(false, StandardColours{});
    TwoUnitGraphCase g;
    g.units[0] = {2, 60, 60, 0, 30, false, 0, {}};
    g.units[1] = {1, 30, 20, 40, 20, true, 0, {}};
    GraphMaxima m;
    DrawingRecorder pic;
    pic.Resize(11715, 7515);
    const TwoUnitGraphLayout l = DrawUnitBands(pic, g, m, st, palette);
    EXPECT_EQ(m.time, 2);
    EXPECT_EQ(m.speed, 60);
    EXPECT_EQ(l.captions[0][0], "TD - Deceleration");
    EXPECT_EQ(l.captions[1][0], "TD - Acceleration");
    EXPECT_EQ(l.captions[0][1], "S1:   60  f/s");
    EXPECT_EQ(l.captions[1][4], "Time:   1  seconds");
    EXPECT_GT(l.segments, 1000);
    // The read-out at the upper band's left edge is unit 1's whole time and distance;
    // at the right edge nothing is left.
    const CursorReadout left = ReadUnitBands(0, 7515 / 4.0, 11715, 7515, l, {}, st);
    EXPECT_EQ(left.time, " 2  seconds");
    EXPECT_EQ(left.distance, " 60  ft");
    EXPECT_TRUE(left.inside);
    const CursorReadout gap = ReadUnitBands(100, 7515 / 2.0 + 200, 11715, 7515, l, {}, st);
    EXPECT_FALSE(gap.inside);
    // The maxima never fall.
    TwoUnitGraphCase small = g;
    // The fastest speed left here is unit 2's 40, so 60 can come only from the maxima kept in m.
    small.units[0].Vi = 10;
    DrawUnitBands(pic, small, m, st, palette);
    EXPECT_EQ(m.speed, 60);
}

}  // namespace
}  // namespace molvane::tdmv
