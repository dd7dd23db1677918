// The rotation sketch of the angular momentum window and the rotation factor
// animation, drawn on a recorder.
#include <gtest/gtest.h>

#include <cmath>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "momentum/rotation/amo_sketch.h"
#include "momentum/rotation/rot_animation.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// Both drawings go to a DrawingRecorder, so the tests read back shapes, radii and angles as
// numbers instead of comparing pixels. Lengths on the recorder are drawing units multiplied by the
// scale of the sketch or animation.
class RotationDrawingTest : public test::MolvaneTest {
protected:
    GraphColours palette() { return GraphPaletteFor(false, graphicsPalette().QbColorTable); }
    // The arcs of a colour on the recorder.
    static std::vector<Primitive> Arcs(const DrawingRecorder& r, Rgb colour) {
        // Requiring partial leaves full circles out, and the colour separates one arc from other
        // arcs. The copies keep recording order, so arcs[0] is the first one drawn.
        std::vector<Primitive> out;
        for (const Primitive& p : r.primitives())
            if (p.shape == Primitive::Shape::Circle && p.partial && p.colour == colour) out.push_back(p);
        return out;
    }
};

TEST_F(RotationDrawingTest, SketchOfAClockwiseAxleRotationWithFrontDamage) {
    DrawingRecorder rec(9000, 7000);
    amo::SketchInput in;
    in.theta = 30;
    in.axle = true;
    in.frontDamage = true;
    in.width = 9000;
    in.height = 7000;
    const amo::SketchResult r = amo::DrawRotationSketch(rec, in, palette(), graphicsPalette().QbColorTable);
    ASSERT_TRUE(r.drawn);
    // Here 11.95 cuts to 11 and 14.54 to 14, so the width decides.
    EXPECT_EQ(r.S, 11);  // the smaller of Int(9000 / 640 * .85) and Int(7000 / 480 * .997)
    EXPECT_EQ(r.Z, 30);
    EXPECT_DOUBLE_EQ(r.rx, r.x0 - 5 * 30);
    EXPECT_DOUBLE_EQ(r.ry, r.y0);
    // Clockwise turns run down from 360, so 30 degrees ends at 360 - 30 = 330.
    EXPECT_DOUBLE_EQ(r.arcEnd, 330);
    EXPECT_EQ(r.angleText, "Angle from Initial = 30  degrees");
    EXPECT_EQ(r.rotationsText, "");
    // The arc of radius 6 ft from 330 degrees to 0 about the rear axle.
    const Rgb lightRed = graphicsPalette().QbColorTable[13];
    const auto arcs = Arcs(rec, lightRed);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].rx, 6 * 30 * 11, 1e-9);
    // The recorder holds radians while the result holds degrees; the divisor is 180 / pi.
    EXPECT_NEAR(arcs[0].start, 330 / 57.29577951308232, 1e-12);
    EXPECT_NEAR(arcs[0].end, 0, 1e-12);
    EXPECT_NEAR(arcs[0].x1, r.rx * 11, 1e-9);
}

TEST_F(RotationDrawingTest, SketchTextsTurnsAndGuards) {
    // Whole turns are split off before rounding: 750 is 2 x 360 + 30. So 359.6 rounds up to 360
    // and reads 0, yet counts no turn. Halves go to the even number, 44.5 to 44 and 45.5 to 46.
    // Below one full turn the rotations text stays empty.
    const struct {
        double theta;
        const char *angle, *turns;
    } cases[] = {{360, "Angle from Initial = 0  degrees", "Number of Complete Rotations = 1"},
                 {400, "Angle from Initial = 40  degrees", "Number of Complete Rotations = 1"},
                 {750, "Angle from Initial = 30  degrees", "Number of Complete Rotations = 2"},
                 {359.6, "Angle from Initial = 0  degrees", ""},
                 {44.5, "Angle from Initial = 44  degrees", ""},
                 {45.5, "Angle from Initial = 46  degrees", ""}};
    for (const auto& c : cases) {
        DrawingRecorder rec(9000, 7000);
        amo::SketchInput in;
        in.theta = c.theta;
        in.counterClockwise = true;
        in.width = 9000, in.height = 7000;
        const amo::SketchResult r = amo::DrawRotationSketch(rec, in, palette(), graphicsPalette().QbColorTable);
        EXPECT_EQ(r.angleText, c.angle) << c.theta;
        EXPECT_EQ(r.rotationsText, c.turns) << c.theta;
    }
    DrawingRecorder rec(100, 100);
    amo::SketchInput in;
    in.theta = 0;
    EXPECT_FALSE(amo::DrawRotationSketch(rec, in, palette(), graphicsPalette().QbColorTable).drawn);
    EXPECT_TRUE(rec.primitives().empty());
    // At this size subtracting 360 leaves a double unchanged, so a reduction by repeated
    // subtraction alone would never finish.
    in.theta = 1e300;  // a huge rotation still ends
    in.width = in.height = 100;
    const amo::SketchResult r = amo::DrawRotationSketch(rec, in, palette(), graphicsPalette().QbColorTable);
    // Both ratios cut to 0 on a 100 x 100 area, so the scale is held at 1.
    EXPECT_EQ(r.S, 1);
    EXPECT_TRUE(r.arcEnd >= 0 && r.arcEnd <= 360);
    // The range includes both ends: 720 stays at 360 rather than dropping to 0, while -360 comes
    // up to 0.
    EXPECT_DOUBLE_EQ(amo::ReduceArcEnd(720), 360);
    EXPECT_DOUBLE_EQ(amo::ReduceArcEnd(-360), 0);
    EXPECT_DOUBLE_EQ(amo::ReduceArcEnd(-30), 330);
}

TEST_F(RotationDrawingTest, AnimationFramesMoveTheRingInwardAfterEachTurn) {
    rot::RotCase c;
    Input(c, rot::InitialHeading) = 0.0;
    Input(c, rot::FinalHeading) = 0.0;
    // Equal headings add no sweep, so the two rotations give 720 degrees: one step per degree plus
    // the starting one makes 721.
    Input(c, rot::Rotations) = 2.0;
    for (int n = 0; n < rot::Wheels; ++n) Input(c, rot::FirstWeight + n) = 25.0;
    c.counterClockwise = true;
    const rot::RotResult run = rot::ComputeRotationFactor(c, currentSettings());
    ASSERT_EQ(run.steps.size(), 721u);
    DrawingRecorder rec(640 * 15, 480 * 15);
    const double s = rot::RotationAnimation::ScaleFor(rec.Width(), rec.Height());
    EXPECT_DOUBLE_EQ(s, 15);
    rot::RotationAnimation a(run, s, {palette(), graphicsPalette().QbColorTable}, 1);
    a.drawStatic(rec);
    // The outer ring: 131 + 15 x 2.
    bool outer = false;
    // Searched before any drawFrame call, so the ring must come from drawStatic. Its radius is 161
    // x 15 = 2415 on the recorder, and partial circles don't count.
    for (const Primitive& p : rec.primitives())
        if (p.shape == Primitive::Shape::Circle && !p.partial && std::fabs(p.rx - 161 * s) < 1e-9) outer = true;
    EXPECT_TRUE(outer);
    int frames = 0;
    while (a.drawFrame(rec)) ++frames;
    // The loop counts only calls that return true, 720 of them, one fewer than the steps.
    EXPECT_EQ(frames + 1, 721);
    EXPECT_EQ(a.rotationsDone(), 2);
    // A finished animation keeps returning false when asked again.
    EXPECT_FALSE(a.drawFrame(rec));
    // The divisor is the number of steps, both ends included, not the 720 degrees swept.
    EXPECT_NEAR(a.runningAverage(), run.total / 721, 1e-12);
}

}  // namespace
}  // namespace molvane
