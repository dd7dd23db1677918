// The sight-line displays drawn on the recorder: their scale, grid, row colours and the
// dashed sight line.
#include "driver_response/common/sight_line_drawing.h"

#include <gtest/gtest.h>

#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "core/surface.h"

using namespace molvane;
using namespace molvane::duver3;

namespace {

// The index is stored in the red channel here and in the green one for the palette, so a colour
// found on the recorder tells its table and its place. Index 0 is the exception, black in both.
StandardColours Qb() {
    StandardColours qb{};
    for (size_t i = 0; i < qb.size(); ++i) qb[i] = Rgb{std::uint8_t(i), 0, 0};
    return qb;
}
GraphColours Palette() {
    GraphColours p{};
    for (size_t i = 0; i < p.size(); ++i) p[i] = Rgb{0, std::uint8_t(i), 0};
    return p;
}

}  // namespace

TEST(SightLineDrawing, BoundsRoundOutwardToTheGrid) {
    // Just the members that the plan scale reads are set.
    SightLine l;
    l.yMin = -5, l.yMax = 5, l.level = 300;
    SightLineScale s = PlanScale(l, 3000, 7000);
    EXPECT_EQ(s.low, -5);
    EXPECT_EQ(s.high, 5);
    EXPECT_EQ(s.reach, 350);
    // A hundredth of a foot past a grid line takes in the next 5 ft, and a tenth past 300 takes in
    // the next 50.
    l.yMin = -5.01, l.yMax = 5.01, l.level = 300.1;
    s = PlanScale(l, 3000, 7000);
    EXPECT_EQ(s.low, -10);
    EXPECT_EQ(s.high, 10);
    EXPECT_EQ(s.reach, 400);
    l.level = 0;
    EXPECT_EQ(PlanScale(l, 3000, 7000).reach, 50);
    // A sight line of absurd length stays on a finite scale.
    l.level = 1e300;
    // The level is held to 30000, so the reach is 30050 and the scale stays small but above 0.
    EXPECT_GT(PlanScale(l, 3000, 7000).along, 0);
}

TEST(SightLineDrawing, ThePlanViewOfTheWorkedSightLine) {
    const SightLine l = ComputeSightLine(0.3, 24);
    const SightLineTexts t = SightLineTextsOf(l, Settings::imperialDefaults());
    DrawingRecorder pic(4635, 7320);
    const StandardColours qb = Qb();
    const GraphColours palette = Palette();
    DrawSightLinePlan(pic, l, t, qb, palette);
    const auto circles = pic.Of(Primitive::Shape::Circle);
    // Nine lamp rows, then the headlamp, in drawing order, so index 7 is row 8.
    ASSERT_EQ(circles.size(), 10u);
    EXPECT_EQ(circles[7].colour, palette[8]);   // row 8, the farthest
    EXPECT_EQ(circles[0].colour, palette[9]);   // row 1, the rightmost
    EXPECT_EQ(circles[5].colour, palette[10]);  // row 6, the leftmost
    EXPECT_EQ(circles[1].colour, qb[14]);
    const auto texts = pic.Of(Primitive::Shape::Text);
    EXPECT_EQ(texts[7].text, " 229,5.9");
    bool dashed = false;
    for (const Primitive& p : pic.Of(Primitive::Shape::Line))
        if (p.style == DrawStyle::Dash && p.colour == palette[11]) dashed = true;
    EXPECT_TRUE(dashed);
    // The plan prints its result after the row labels, which makes it the last text.
    EXPECT_EQ(texts.back().text, " 243.64  ft");

    DrawingRecorder side(4600, 1150);
    DrawSightLineSide(side, l, t, qb, palette);
    EXPECT_EQ(side.Of(Primitive::Shape::Circle).size(), 10u);
    EXPECT_EQ(side.Of(Primitive::Shape::Circle)[3].colour, palette[9]);  // row 4, the highest
}

TEST(SightLineDrawing, APictureTooSmallForItsRangeStillEnds) {
    // A tiny threshold puts the range in the thousands of feet, so on 30 units the forward grid
    // step rounds to 0. Without the stop in the grid loop this test would hang.
    SightLine l = ComputeSightLine(1e-12, 24);
    DrawingRecorder pic(30, 30);
    DrawSightLinePlan(pic, l, SightLineTextsOf(l, Settings::imperialDefaults()), Qb(), Palette());
    DrawSightLineSide(pic, l, SightLineTextsOf(l, Settings::imperialDefaults()), Qb(), Palette());
    // The recorder holds both drawings by now, so the limit covers their sum.
    EXPECT_LT(pic.primitives().size(), 200u);
}
