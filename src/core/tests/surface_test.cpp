// The rules of the picture model that every back end shares, seen through the recorder.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/drawing_recorder.h"

namespace molvane {
namespace {

using Shape = Primitive::Shape;

TEST(Surface, UserScaleMapsToTwipsAndBack) {
    DrawingRecorder s(3000, 1500);
    // Across, 20 units span 3000 twips, so one unit is 150 twips. Down, -10 units span 1500, so y
    // = 5 is the top edge. The origin lands at 1500, 750, and twip 750 reads back as -10 + 750 /
    // 150 = -5.
    s.Scale(-10, 5, 10, -5);  // centre origin, y up
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -10);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 20);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -10);
    s.Line(0, 0, 10, 5);
    const Primitive& p = s.primitives().back();
    EXPECT_DOUBLE_EQ(p.x1, 1500);
    EXPECT_DOUBLE_EQ(p.y1, 750);
    EXPECT_DOUBLE_EQ(p.x2, 3000);
    EXPECT_DOUBLE_EQ(p.y2, 0);
    EXPECT_DOUBLE_EQ(s.UnitsX(750), -5);
    EXPECT_DOUBLE_EQ(s.UnitsY(1500), -5);

    // Refused scales keep the one in force.
    s.Scale(0, 0, 0, 10);
    // A width of zero or a height that is NaN gives no usable number of twips per unit, so a
    // setter must refuse it before it changes anything. The 20 and -10 read below still come from
    // the first Scale.
    s.SetScaleWidth(0);
    s.SetScaleHeight(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 20);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -10);

    // A single property switches from twips to a user scale keeping the others.
    DrawingRecorder t(3000, 1500);
    // 50 of 100 units is half the width: 1500 of 3000 twips now, 3000 of 6000 after Resize. A
    // position therefore has to follow the current surface size, not a factor fixed when the scale
    // was set.
    t.SetScaleWidth(100);
    EXPECT_TRUE(t.HasUserScale());
    EXPECT_DOUBLE_EQ(t.ScaleHeight(), 1500);
    EXPECT_DOUBLE_EQ(t.TwipsX(50), 1500);
    // It stretches with the surface.
    t.Resize(6000, 1500);
    EXPECT_DOUBLE_EQ(t.TwipsX(50), 3000);
}

TEST(Surface, CircleRadiiFollowAspectAndTheHorizontalScale) {
    DrawingRecorder s(3000, 3000);
    s.Scale(0, 0, 300, 100);  // 10 twips per unit across, 30 down
    s.Circle(150, 50, 10);
    // The last argument is the aspect. At 0.5 the vertical radius shrinks to 100 * 0.5 = 50 twips;
    // at 2 the vertical one stays 100 and the horizontal one becomes 100 / 2 = 50. The empty
    // braces leave colour and angles unset.
    s.Circle(150, 50, 10, {}, {}, {}, 0.5);
    s.Circle(150, 50, 10, {}, {}, {}, 2);
    // With a start angle alone the arc runs to a full turn, 2 pi, and the record keeps the minus
    // sign of the start.
    s.Circle(150, 50, 10, Rgb{1, 2, 3}, -1.0);
    const auto c = s.Of(Shape::Circle);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_DOUBLE_EQ(c[0].x1, 1500);
    EXPECT_DOUBLE_EQ(c[0].y1, 1500);
    EXPECT_DOUBLE_EQ(c[0].rx, 100);  // radius in x units, round in twips
    EXPECT_DOUBLE_EQ(c[0].ry, 100);
    EXPECT_FALSE(c[0].partial);
    EXPECT_DOUBLE_EQ(c[1].ry, 50);
    EXPECT_DOUBLE_EQ(c[2].rx, 50);
    EXPECT_DOUBLE_EQ(c[2].ry, 100);
    EXPECT_TRUE(c[3].partial);
    EXPECT_DOUBLE_EQ(c[3].start, -1);
    EXPECT_DOUBLE_EQ(c[3].end, 2 * M_PI);
    EXPECT_EQ(c[3].colour, (Rgb{1, 2, 3}));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 150);
}

TEST(Surface, PenStateTravelsWithEachMark) {
    DrawingRecorder s;
    s.SetForeColor(Rgb{9, 9, 9});
    s.SetDrawWidth(4);
    s.SetDrawStyle(DrawStyle::Dot);
    s.SetDrawMode(DrawMode::XorPen);
    s.SetFillStyle(FillStyle::Cross);
    s.SetFillColor(Rgb{7, 7, 7});
    s.Box(10, 20, 30, 40);
    // A colour given with the mark wins over ForeColor for that mark. The final argument alone
    // sets filledBox, so the first box stays false although a Cross fill style is in force.
    s.Box(10, 20, 30, 40, Rgb{1, 1, 1}, true);
    s.PSet(5, 6);
    const auto& p = s.primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].colour, (Rgb{9, 9, 9}));
    EXPECT_EQ(p[0].width, 4);
    EXPECT_EQ(p[0].style, DrawStyle::Dot);
    EXPECT_EQ(p[0].mode, DrawMode::XorPen);
    EXPECT_EQ(p[0].fillStyle, FillStyle::Cross);
    EXPECT_FALSE(p[0].filledBox);
    EXPECT_TRUE(p[1].filledBox);
    EXPECT_EQ(p[1].colour, (Rgb{1, 1, 1}));
    EXPECT_EQ(p[2].shape, Shape::Point);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 6);
}

TEST(Surface, PrintMovesTheCurrentPoint) {
    DrawingRecorder s;
    // Taking both measures from the recorder keeps the expected positions right for whatever font
    // is set.
    const double cw = DrawingRecorder::CharWidthTwips(s.Font()), lh = DrawingRecorder::LineHeightTwips(s.Font());
    s.SetCurrentX(100);
    s.SetCurrentY(200);
    s.Print(QStringLiteral("abc"), false);
    EXPECT_DOUBLE_EQ(s.CurrentX(), 100 + 3 * cw);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 200);
    s.Print(QStringLiteral("de\nfghi"), false);  // a break starts the next line at the left edge
    EXPECT_DOUBLE_EQ(s.CurrentX(), 4 * cw);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 200 + lh);
    // Without the false the line is ended: x returns to 0 and y moves one more line down. The
    // empty text leaves no mark, hence three texts below.
    s.Print(QString());
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 200 + 2 * lh);
    const auto texts = s.Of(Shape::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, QStringLiteral("de"));
    EXPECT_DOUBLE_EQ(texts[1].x1, 100 + 3 * cw);
    EXPECT_EQ(texts[2].text, QStringLiteral("fghi"));
    EXPECT_DOUBLE_EQ(texts[2].x1, 0);
    EXPECT_DOUBLE_EQ(texts[2].y1, 200 + lh);
    EXPECT_DOUBLE_EQ(s.TextHeight(QStringLiteral("a\nb")), 2 * lh);
}

TEST(Surface, MarksThatAreNotNumbersAreLeftOut) {
    DrawingRecorder s;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.Line(0, 0, nan, 10);
    s.Circle(10, 10, std::numeric_limits<double>::infinity());
    s.PSet(nan, nan);
    EXPECT_TRUE(s.primitives().empty());
    // Cls is recorded as a mark of its own in the background colour, and it puts the current point
    // back at the left edge.
    s.Cls();
    ASSERT_EQ(s.primitives().size(), 1u);
    EXPECT_EQ(s.primitives()[0].colour, s.BackColor());
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
}

}  // namespace
}  // namespace molvane
