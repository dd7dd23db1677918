#include "momentum/inline/inline_momentum_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_recorder.h"
#include "momentum/inline/inline_momentum_model.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vim {
namespace {

BarValues Solved(double dv1, double w1, double w2, double e, double v1) {
    InlineCase c;
    c.deltaV1 = dv1;
    c.weight1 = w1;
    c.weight2 = w2;
    c.restitution = e;
    c.impactSpeed1 = v1;
    return BarValuesOf(c, SolveInlineMomentum(c, test::FpsWithFpsSecondary()));
}

// Whether a line of the drawing leaves the tip (x, y) towards the given side
// (-1 left, +1 right): an arrowhead's barbs lie behind its tip.
bool BarbsAt(const DrawingRecorder& r, double x, double y, int side) {
    const auto lines = r.Of(Primitive::Shape::Line);
    return std::any_of(lines.begin(), lines.end(), [&](const Primitive& p) {
        return std::abs(p.x1 - x) < 1e-6 && std::abs(p.y1 - y) < 1e-6 && (p.x2 - x) * side > 1;
    });
}

TEST(InlineMomentumDiagram, RearEndBarsToOneScale) {
    DrawingRecorder pic(9000, 6000);
    const BarDiagram d =
        DrawBarDiagram(pic, Solved(10, 3000, 3000, 0, 30), test::FpsWithFpsSecondary(), StandardColours{});
    const double x2 = 0.975 * 9000;
    EXPECT_DOUBLE_EQ(d.scale, 40);  // |V2| + V1
    const double expected[BarNames] = {0.75, 0.25, 0.5, 0.75, 0.5, 0.5, 0, 0.25, 0.25};
    for (int i = 0; i < BarNames; ++i) EXPECT_NEAR(d.ends[size_t(i)], expected[i] * x2, 1e-9) << i;
    // Vehicle 2 does not close faster than vehicle 1 moves: the second collision arrow
    // ends at the right end mark, pointing right.
    EXPECT_FALSE(d.secondArrowLeft);
    EXPECT_TRUE(BarbsAt(pic, x2, 0.4 * 6000, -1));
    // The separation bar (0) ends at the left edge, still pointing right.
    EXPECT_TRUE(BarbsAt(pic, 0, BarNameTops(6000)[6] - 60, -1));
}

TEST(InlineMomentumDiagram, HeadOnSecondArrowPointsLeftAndNothingDrawsWithoutScale) {
    DrawingRecorder pic(9000, 6000);
    const BarDiagram d =
        DrawBarDiagram(pic, Solved(20, 3000, 3000, .1, 30), test::FpsWithFpsSecondary(), StandardColours{});
    EXPECT_TRUE(d.secondArrowLeft);
    EXPECT_TRUE(BarbsAt(pic, d.ends[3], 0.4 * 6000, +1));
    // A new window: every value 0, every bar and the collision point at the left edge.
    const BarDiagram none = DrawBarDiagram(pic, BarValues{}, test::FpsWithFpsSecondary(), StandardColours{});
    EXPECT_EQ(none.scale, 0);
    for (double end : none.ends) EXPECT_EQ(end, 0);
    // Bar names stand in order down the picture, the collision line between 2 and 3.
    const auto tops = BarNameTops(6000);
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
    EXPECT_LT(tops[2] + 15, 0.35 * 6000);
    EXPECT_GT(tops[3], 0.45 * 6000);
}

}  // namespace
}  // namespace molvane::vim
