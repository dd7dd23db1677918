/*
 * Checks the layout functions of the momentum graphics by the numbers and strokes they return,
 * without a window or a painter. The tests go from settings and fit through symbols, roses, the
 * vector sum and the plane of impact to the motion paths. The vector tests share one crossing case
 * and one page input, built afresh by helpers, so a test may change its copy freely. The plane of
 * impact is laid out from a finished vector sum, so that layout has to run first. Lengths divided
 * by 20 are page units, since the pages used there have a G of 20.
 */
#include "momentum/linear/linear_momentum_graphics_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "momentum/linear/linear_momentum_model.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::lm {
namespace {

// Entry i is the grey of level i, so a stroke's colour tells which palette entry it was drawn
// with. The motion path test relies on this to pick out its long ticks.
DiagramColours Colours() {
    DiagramColours c;
    for (size_t i = 0; i < c.palette.size(); ++i) c.palette[i] = Rgb{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
    c.lineWidth = 2;
    return c;
}

double Length(const DiagramStroke& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

TEST(LmGraphicsSettings, SizeInputsGiveDrawingFactors) {
    // From 1 to 5 the factor is 1 / (1 + (5 - size) / 2): size 2 gives 1 / 2.5 = 0.4, and 2.5
    // gives 1 / 2.25, so sizes between whole numbers count too. Zero, negative, too large, blank
    // and unreadable inputs are drawn at full size.
    const std::pair<const char*, double> cases[] = {{"1", 1.0 / 3}, {"2", 0.4},        {"3", 0.5}, {"4", 2.0 / 3},
                                                    {"5", 1},       {"0", 1},          {"6", 1},   {"", 1},
                                                    {"-2", 1},      {"2.5", 1 / 2.25}, {"abc", 1}};
    for (const auto& [text, factor] : cases)
        EXPECT_NEAR(VehicleScaleFactor(Val(QString::fromLatin1(text))), factor, 1e-12) << text;
}

TEST(LmGraphicsSettings, EngagementChoiceMovesTheEngagementPointOntoTheImpact) {
    // The offset shrinks with the vehicle: choice 1 is (-15, 7.5) at factor 1 and a third of that,
    // (-5, 2.5), at size 1. Choice 9 is its mirror image through the centre, choice 5.
    const auto big = EngagementOffset(1, VehicleScaleFactor(5));
    EXPECT_DOUBLE_EQ(big[0], -15);
    EXPECT_DOUBLE_EQ(big[1], 7.5);
    const auto small = EngagementOffset(1, VehicleScaleFactor(1));
    EXPECT_NEAR(small[0], -5, 1e-12);
    EXPECT_NEAR(small[1], 2.5, 1e-12);
    const auto centre = EngagementOffset(5, 1);
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[1], 0);
    const auto rear = EngagementOffset(9, 0);  // a scale of 0 counts as 1
    EXPECT_DOUBLE_EQ(rear[0], 15);
    EXPECT_DOUBLE_EQ(rear[1], -7.5);
    EXPECT_EQ(EngagementOffset(12, 1)[0], 0);  // no such choice: no offset
}

TEST(LmGraphicsFit, SingleApproachFillsItsRoom) {
    GraphicsCase c;
    c.V1 = 50, c.A1 = 0, c.A2 = 90;
    GraphicsSettings s;
    const MomentumFit f = FitMomentumDiagram(c, s);
    // The approach has 225 units of room here: 225 / 50 = 4.5, and its length comes back negative
    // as -50 * 4.5. With boxes the room is 225 - 30 = 195.
    EXPECT_DOUBLE_EQ(f.fitScale, 4.5);
    EXPECT_DOUBLE_EQ(f.approach1, -225);
    // Boxes take 30 units of every room unless the last page was a corner layout.
    s.rectangle = true;
    EXPECT_DOUBLE_EQ(FitMomentumDiagram(c, s).fitScale, 195.0 / 50);
    s.pageKind = 1;
    EXPECT_DOUBLE_EQ(FitMomentumDiagram(c, s).fitScale, 4.5);
    // Nothing moving: the fit keeps its start value.
    EXPECT_DOUBLE_EQ(FitMomentumDiagram(GraphicsCase{}, GraphicsSettings{}).fitScale, 500);
}

TEST(LmGraphicsFit, MotionAnalysisSpeedReplacesTheSolvedOneInTheCopyOnly) {
    GraphicsCase c;
    c.V1 = 50, c.A1 = 0;
    c.exitSpeeds[1] = 30, c.exitAngles[1] = c.enteredExitAngles[1] = 90;
    c.maSpeeds[1] = 20, c.maDistances[1] = 60;
    const MomentumFit f = FitMomentumDiagram(c, GraphicsSettings{});
    EXPECT_EQ(f.exitSpeeds[1], 20);
    EXPECT_EQ(f.departureDistances[1], 60);
    // The caller's case must keep the solved speed, because the replacement holds for the drawing
    // alone.
    EXPECT_EQ(c.exitSpeeds[1], 30);
    // With a path the exit vectors take no part in the fit.
    EXPECT_DOUBLE_EQ(f.fitScale, 4.5);
    EXPECT_DOUBLE_EQ(f.exitLengths[1], 20 * 4.5);
}

TEST(LmGraphicsSymbols, ArrowheadsFollowTheTiltBoxesDoNot) {
    const SymbolHeading a = CorrectHeading(30, false, 0.5, -90);
    // The tilt flattens the tangent: atan(0.5 * tan 30) = 16.10 degrees. The rotation of -90 goes
    // only into the drawn heading, 16.10 - 90 = -73.90.
    EXPECT_NEAR(a.stored, 16.10, 0.005);
    EXPECT_NEAR(a.drawn, -73.90, 0.005);
    EXPECT_DOUBLE_EQ(CorrectHeading(30, true, 0.5, -90).stored, 30);
    // Headings on an axis, or as near to one as 90.4, stay as they are; the tangent formula would
    // move 90.4 to about 90.8.
    for (double h : {90.0, 180.0, 270.0, 90.4}) EXPECT_DOUBLE_EQ(CorrectHeading(h, false, 0.5, 0).stored, h) << h;
    EXPECT_DOUBLE_EQ(CorrectHeading(-30, true, 1, 0).stored, 330);
    EXPECT_NEAR(CorrectHeading(370, true, 1, 0).stored, 10, 1e-12);
    EXPECT_TRUE(std::isnan(CorrectHeading(std::nan(""), false, 0.5, 0).stored));  // no hang, no correction
}

TEST(LmGraphicsSymbols, ShapesAreOneParametrisedDrawing) {
    const auto head = ArrowheadShape(100, 200, 0, 2, 3);
    EXPECT_DOUBLE_EQ(head[0].x1, 100);
    EXPECT_NEAR(head[2].y2, 200 + 10 * 3, 1e-12);  // the notch 10 page units behind the tip
    // The scales differ, 2 across and 3 down, so the vertical part is brought to the horizontal
    // scale before the barb's length of 15 units is measured.
    EXPECT_NEAR(std::hypot(head[0].x2 - 100, (head[0].y2 - 200) * 2 / 3), 15 * 2, 1e-9);
    EXPECT_EQ(BoxEdge(0.65), 10);
    EXPECT_EQ(BoxEdge(1.0 / 3), 5);
    EXPECT_EQ(BoxEdge(0.5), 8);  // 7.5 to the even neighbour
    // Without tilt both levels coincide: the vertical edges have no length.
    const TiltedBoxShape flat = TiltedBox(10, 10, 0, 15, 1, 0, 1, 1);
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(Length(DiagramStroke{DiagramStroke::Kind::Line, flat.lines[i].x1, flat.lines[i].y1, flat.lines[i].x2,
                                       flat.lines[i].y2}),
                  0);
    // 0.5 and sqrt(0.75) are the cosine and sine of a 60 degree tilt, so an edge of 8 stands 8 *
    // 0.866 = 6.93 high.
    const TiltedBoxShape tilted = TiltedBox(10, 10, 0, 15, 0.5, std::sqrt(0.75), 1, 1);
    EXPECT_NEAR(tilted.lines[6].y2 - tilted.lines[6].y1, 8 * std::sqrt(0.75), 1e-9);
}

TEST(LmGraphicsRoses, CaptionsTurnWithTheDrawing) {
    using L = std::array<QString, 4>;
    // Without the flag the first caption is 90 less the rotation, and the third lies 90 further
    // on; with it the first is the rotation itself and the third lies 90 back. The second and
    // fourth are opposite the first and third. Captions are whole degrees of three digits: 90 -
    // 10.5 = 79.5 reads 080, and -180 reads 180.
    EXPECT_EQ(HeadingRoseCaptions(45, false), (L{"045", "225", "135", "315"}));
    EXPECT_EQ(HeadingRoseCaptions(0, true), (L{"000", "180", "270", "090"}));
    EXPECT_EQ(HeadingRoseCaptions(0, false), (L{"090", "270", "180", "000"}));
    EXPECT_EQ(HeadingRoseCaptions(10.5, false)[0], QStringLiteral("080"));
    EXPECT_EQ(HeadingRoseCaptions(-180, true)[0], QStringLiteral("180"));
}

TEST(LmGraphicsRoses, CentreCrossStandsOnTheDesignCentre) {
    for (double g : {20.0, 7.3, 13.37}) {
        // The centre is passed 60 units beyond design unit 280 and half a unit off. At G 20 that
        // is 5660.5; less 60 and divided by 20 it is 280.025, which must come back as exactly 280.
        const RoseLayout r = LayoutHeadingRoses(280 * g + 60 + 0.5, 550 * g, 550 * g + 400, g, 45, 0.5, 0.8, Colours());
        EXPECT_EQ(r.centreX, 280) << g;
        ASSERT_EQ(r.strokes.size(), 16u);  // two crosses of four arms and two marks, four ticks
        EXPECT_NEAR(r.strokes.back().x2, 550 * g + 400 + 60, 1e-9);
    }
}

// V1 50 f/s at A1 0, V2 40 f/s at A2 90, nothing departing, on a picture with G 20.
GraphicsCase CrossingCase() {
    GraphicsCase c;
    c.V1 = 50, c.A1 = 0, c.V2 = 40, c.A2 = 90;
    c.exitWeights[1] = 3000, c.exitWeights[2] = 4000;
    return c;
}
// Only the velocity page scales by speeds alone; the other fields keep their defaults, so the
// overlay has to be switched on by the test that needs it.
VectorSumInput Page(int page) {
    VectorSumInput in;
    in.page = page;
    in.velocityPage = page == cmd::VelocityVectors;
    in.pictureWidth = 640 * 20;
    in.pictureHeight = 480 * 20;
    return in;
}

TEST(LmVectorSum, CornerLayoutsScaleByTheTallerApproach) {
    const VectorSumLayout v = LayoutVectorSum(CrossingCase(), Page(cmd::VelocityVectors), Colours());
    EXPECT_DOUBLE_EQ(v.g, 20);
    // 255 page units over the larger speed: 255 / (50 * 20). A drawn length is speed * fitScale *
    // vectorScale, so l2 = 40 * 0.255 * 903.24, which is 460.65 after division by 20, and l1 is 50
    // / 40 of it.
    EXPECT_NEAR(v.fitScale, 0.255, 1e-12);
    EXPECT_NEAR(v.vectorScale, 903.24, 0.01);
    EXPECT_NEAR(v.l2 / 20, 460.6546875, 1e-6);
    EXPECT_NEAR(v.l1 / 20, 575.82, 0.01);
    EXPECT_FALSE(v.marker);

    const VectorSumLayout m = LayoutVectorSum(CrossingCase(), Page(cmd::VectorAnalysis), Colours());
    // Here momentum decides, and unit 2 is the larger with 40 * 4000 = 160000 against 150000. The
    // lengths therefore stand as 15 to 16, the reverse order of the velocity page.
    EXPECT_NEAR(m.fitScale, 255.0 / (40 * 4000 * 20), 1e-15);
    EXPECT_NEAR(m.l2 / 20, 460.6546875, 1e-6);
    EXPECT_NEAR(m.l1 / 20, 431.86, 0.01);
    EXPECT_EQ(m.weight1, 3000);
}

TEST(LmVectorSum, ImpactPointLayoutLeavesTheOverlayMarker) {
    const VectorSumLayout v = LayoutVectorSum(CrossingCase(), Page(cmd::Graphics), Colours());
    EXPECT_TRUE(v.marker);
    EXPECT_LT(v.l1, 0);
    EXPECT_DOUBLE_EQ(v.vectorScale, 400);
    // The longer approach fills its room of 255 page units.
    EXPECT_NEAR(std::hypot(v.tipX[0] - v.originX, v.tipY[0] - v.originY) / 20, 255, 1e-9);
}

TEST(LmVectorSum, ZeroVerticalExtentLetsTheHorizontalLimitBind) {
    // Both cases leave the approaches on one line: at 90 unit 2 stands still, at 180 it runs along
    // unit 1's axis. A limit found by dividing by the vertical extent would have no finite value.
    for (double a2 : {90.0, 180.0}) {
        GraphicsCase c = CrossingCase();
        c.A2 = a2;
        if (a2 == 90) c.V2 = 0;
        const VectorSumLayout v = LayoutVectorSum(c, Page(cmd::VectorAnalysis), Colours());
        EXPECT_TRUE(std::isfinite(v.vectorScale)) << a2;
        EXPECT_GT(v.vectorScale, 0) << a2;
        for (const DiagramStroke& s : v.strokes) ASSERT_TRUE(std::isfinite(s.x2) && std::isfinite(s.y2)) << a2;
    }
    // Nothing moving at all: no bound, nothing undefined.
    const VectorSumLayout none = LayoutVectorSum(GraphicsCase{}, Page(cmd::VectorAnalysis), Colours());
    EXPECT_TRUE(std::isfinite(none.vectorScale));
}

TEST(LmVectorSum, PlaneLineOfTheCornerLayout) {
    EXPECT_DOUBLE_EQ(CornerPlaneAngle(-110, 0), -20);
    // The length is 450 over the cosine or the sine of the angle, whichever is larger: 450 / cos
    // 20 = 478.9 and 450 / sin 60 = 519.6. Along either axis no line is drawn.
    EXPECT_NEAR(PlaneLineLength(-20), 478.9, 0.05);
    EXPECT_NEAR(PlaneLineLength(60), 519.6, 0.05);
    EXPECT_EQ(PlaneLineLength(0), 0);
    EXPECT_EQ(PlaneLineLength(90), 0);
    GraphicsCase c = CrossingCase();
    c.planeAngle = 30;  // P = 60
    VectorSumInput in = Page(cmd::VectorAnalysis);
    in.overlay = true;
    const VectorSumLayout v = LayoutVectorSum(c, in, Colours());
    EXPECT_TRUE(v.planeLabel);
    EXPECT_NEAR(v.planeLength, 519.6, 0.05);
    // With more than two exit vehicles there is no single plane of impact, so the line goes and
    // the text field reads N/A.
    c.exitCount = 3;
    EXPECT_EQ(LayoutVectorSum(c, in, Colours()).planeLength, 0);
    EXPECT_EQ(LayoutVectorSum(c, in, Colours()).retainedText, QStringLiteral("N/A"));
}

TEST(LmPlaneOfImpact, LevelPlaneAndUprightNormal) {
    const VectorSumLayout sum = LayoutVectorSum(CrossingCase(), Page(cmd::Graphics), Colours());
    const PlaneOverlay o = LayoutPlaneOfImpact(CrossingCase(), sum, 280, Colours());
    ASSERT_TRUE(o.drawn);
    // The four halves come first, each followed by its arrowhead's four lines.
    const DiagramStroke& a = o.strokes[0];
    const DiagramStroke& b = o.strokes[5];
    const DiagramStroke& n1 = o.strokes[10];
    const DiagramStroke& n2 = o.strokes[15];
    // Only the sum of the two halves is checked, so the impact point need not lie in the middle.
    EXPECT_NEAR((Length(a) + Length(b)) / 20, 400, 1e-9);
    EXPECT_NEAR(a.y2, a.y1, 1e-9);
    EXPECT_NEAR((Length(n1) + Length(n2)) / 20, 480, 1e-9);
    EXPECT_NEAR(n1.x2, n1.x1, 1e-9);
    EXPECT_EQ(a.style, DrawStyle::DashDot);
    EXPECT_EQ(n1.style, DrawStyle::DashDotDot);
    GraphicsCase fragments = CrossingCase();
    fragments.exitCount = 3;
    EXPECT_FALSE(LayoutPlaneOfImpact(fragments, sum, 280, Colours()).drawn);
}

TEST(LmMotionPaths, TicksSizesAndEmptyFiles) {
    // The tick step follows the extent of the path, so a long path is not crowded with ticks and a
    // short one still gets some.
    const PathTickSteps t = PathTicks(180, 30);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 10);
    const PathTickSteps small = PathTicks(40, 8);
    EXPECT_EQ(small.x, 1);
    EXPECT_EQ(small.y, 1);
    for (auto [n, f] : {std::pair{3, 1.5}, {12, 1.0}, {25, 0.5}, {7, 1.25}, {17, 0.75}})
        EXPECT_EQ(PathSizeFactor(n), f);

    // The first entry is the path's origin and gives no frame: alone it leaves nothing to draw,
    // and with two phases after it there are two frames.
    PathInput in;
    in.phases = {PathPhase{}};
    EXPECT_TRUE(LayoutMotionPaths(in, Colours()).frames.empty());
    in.phases = {PathPhase{}, {90, 10, 0, 5}, {90, 30, 0, 10}};
    in.maxDistance = 180, in.maxOffset = 30;
    const PathLayout p = LayoutMotionPaths(in, Colours());
    EXPECT_EQ(p.frames.size(), 2u);
    EXPECT_EQ(p.ticks.x, 10);
    // s is the smaller of the width fit (600 + E) / 180, E = 175 - 4 * 12.75 to the even
    // whole number, and the height fit 140 / 30.
    EXPECT_DOUBLE_EQ(p.scale, std::min((600.0 + 124) / 180, 140.0 / 30));
    // Long x ticks every 100 ft: at 0 and 100 (the tick beyond the end takes the last colour).
    const Rgb longColour = Colours().palette[10];
    int longBottom = 0;
    // Counts vertical strokes that start at design height 402 in the long tick colour; the divisor
    // turns the stroke's units back into design units for a picture 7200 high.
    for (const DiagramStroke& s : p.frames[0])
        if (s.x1 == s.x2 && std::abs(s.y1 / (7200.0 / 480 * 0.997) - 402) < 1e-6 && s.colour == longColour)
            ++longBottom;
    EXPECT_EQ(longBottom, 2);
    // A path without distance has no horizontal fit and never divides by zero.
    in.maxDistance = 0;
    for (const auto& f : LayoutMotionPaths(in, Colours()).frames)
        for (const DiagramStroke& s : f) ASSERT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y2));
}

}  // namespace
}  // namespace molvane::lm
