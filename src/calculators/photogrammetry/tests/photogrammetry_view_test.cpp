/*
 * Draws the photograph view into a DrawingRecorder and examines the recorded circles and lines,
 * telling the groups of marks apart by colour. DrawPhotoView takes the case, the view options and
 * the palette and returns the placement, which gives the scale and turns a case point into drawing
 * units. A recorder keeps what earlier draws left until Forget is called, so tests that count
 * shapes use a fresh one or empty it first.
 */
#include "calculators/photogrammetry/photogrammetry_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_recorder.h"
#include "core/surface.h"

namespace molvane::pgm {
namespace {

GraphColours Palette() {
    GraphColours p{};
    // Entries not set here stay zero, which is black. Entry 8 is the ordinary grid colour tested
    // below.
    p[1] = {0, 0, 0}, p[8] = {0, 128, 0}, p[10] = {255, 0, 0}, p[11] = {0, 128, 128};
    return p;
}

PgmCase SquareCase() {
    PgmCase c;
    // Four values to a point, x, y, X, Y: a photograph square of side 10 and a diagram square of
    // side 20.
    const double v[16] = {0, 0, 0, 0, 10, 0, 20, 0, 10, 10, 20, 20, 0, 10, 0, 20};
    for (int i = 1; i <= 16; ++i) c.input(i) = v[i - 1];
    return c;
}

int CirclesIn(const DrawingRecorder& rec, Rgb colour) {
    const auto circles = rec.Of(Primitive::Shape::Circle);
    return int(std::count_if(circles.begin(), circles.end(), [&](const Primitive& p) { return p.colour == colour; }));
}

TEST(PhotoView, GridStepsRadiusAndRotation) {
    const struct {
        // Small extents keep the default steps of 200 across and 100 up, even where the step
        // exceeds the extent, as with 20 by 20.
        double maxX, maxY, stepX, stepY;
    } grids[] = {{5000, 300, 200, 100}, {50000, 40000, 10000, 10000}, {20, 20, 200, 100}, {0.5, 3, 200, 100}};
    for (const auto& k : grids) {
        const GridSteps s = GridStepsFor(k.maxX, k.maxY);
        EXPECT_EQ(s.x, k.stepX) << k.maxX;
        EXPECT_EQ(s.y, k.stepY) << k.maxY;
    }
    EXPECT_EQ(MarkRadius(1), 75);
    EXPECT_EQ(MarkRadius(4), 150);
    // From the same starting state 1, changing the second argument alone moves the result to 2,
    // the state captioned 180 degrees.
    EXPECT_EQ(RotationStateOf(1, true, true), 1);   // "v" and "<"
    EXPECT_EQ(RotationStateOf(1, false, true), 2);  // " ^" and "<"
    EXPECT_EQ(RotationCaption(RotationStateOf(1, false, true)), "[180 Deg]");
    EXPECT_EQ(RotationCaption(0), "[0 Deg]");
}

TEST(PhotoView, PointMarksFollowThePointChoice) {
    PgmCase c = SquareCase();
    c.points = {{5, 5, 10, 10, {}}};
    const GraphColours palette = Palette();
    const auto draw = [&](ViewOptions o) {
        // Each call gets its own recorder, so the counts for one set of options never include
        // shapes from another.
        auto rec = std::make_unique<DrawingRecorder>(9000, 6000);
        DrawPhotoView(*rec, c, o, palette);
        return rec;
    };
    auto all = draw({});
    EXPECT_EQ(CirclesIn(*all, {0, 255, 0}), 4);    // calibration, photograph
    EXPECT_EQ(CirclesIn(*all, {255, 0, 0}), 4);    // calibration, diagram
    EXPECT_EQ(CirclesIn(*all, {255, 0, 255}), 1);  // measured, photograph
    EXPECT_EQ(CirclesIn(*all, {0, 255, 255}), 1);  // measured, diagram
    ViewOptions photographic;
    photographic.hideDiagramPoints = true;
    auto photo = draw(photographic);
    EXPECT_EQ(CirclesIn(*photo, {255, 0, 0}), 0);
    EXPECT_EQ(CirclesIn(*photo, {0, 255, 255}), 0);
    EXPECT_EQ(CirclesIn(*photo, {0, 255, 0}), 4);
    // Counting circles is not enough here: with the diagram points hidden, no magenta line may
    // remain either.
    const auto lines = photo->Of(Primitive::Shape::Line);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const Primitive& p) {
        return p.colour == Rgb{255, 0, 255};
    }));
    ViewOptions none;
    none.noPoints = true;
    EXPECT_TRUE(draw(none)->Of(Primitive::Shape::Circle).empty());
    // The first grid line is red and five pixels wide while a point is being picked.
    ViewOptions picking;
    picking.picking = true;
    auto picked = draw(picking);
    const auto gridLines = picked->Of(Primitive::Shape::Line);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(gridLines.empty());
    // The grid is drawn before the other lines, so the first recorded line belongs to it.
    EXPECT_EQ(gridLines.front().colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(gridLines.front().width, 5);
    EXPECT_EQ(draw({})->Of(Primitive::Shape::Line).front().colour, palette[8]);
}

TEST(PhotoView, ScaleFollowsTheCaseOnEveryRedraw) {
    DrawingRecorder rec(9000, 6000);
    PgmCase big = SquareCase();
    big.points = {{400, 300, 900, 800, {}}};
    const ViewPlacement first = DrawPhotoView(rec, big, {}, Palette());
    EXPECT_EQ(first.maxX, 900);
    // The same recorder now gets the small case. An extent remembered from the first draw would
    // still be 900, not 20.
    const ViewPlacement second = DrawPhotoView(rec, SquareCase(), {}, Palette());
    EXPECT_EQ(second.maxX, 20);
    EXPECT_EQ(second.maxY, 20);
    // The extent is the largest value plus an eighth, 20 * 1.125 = 22.5, which gives 400 drawing
    // units for each case unit.
    EXPECT_DOUBLE_EQ(second.scaleX, 9000 / 22.5);
    // X values 100 then 110: the extent stays 112.5.
    PgmCase c;
    for (int i = 1; i <= 16; ++i) c.input(i) = 1;
    c.input(1) = 100, c.input(5) = 110;
    // The first value sets the extent to 100 * 1.125 = 112.5. As 110 still fits inside that, it
    // does not grow to 110 * 1.125 = 123.75.
    EXPECT_DOUBLE_EQ(DrawPhotoView(rec, c, {}, Palette()).scaleX, 9000 / 112.5);
    // No positive coordinate: nothing placed, nothing drawn.
    rec.Forget();
    EXPECT_FALSE(DrawPhotoView(rec, PgmCase{}, {}, Palette()).placed);
    EXPECT_TRUE(rec.primitives().empty());
}

TEST(PhotoView, CalibrationLinesCloseTheQuadrilateral) {
    DrawingRecorder rec(9000, 6000);
    ViewOptions o;
    // With the grid and the matching lines switched off, the search below is left with the
    // calibration lines.
    o.gridOn = false;
    o.matchingLinesOn = false;
    const ViewPlacement v = DrawPhotoView(rec, SquareCase(), o, Palette());
    // The placement of the same draw turns the photograph corners into drawing units, ready to
    // compare with recorded line ends.
    const PlanePoint p4 = v.place({0, 10}), p1 = v.place({0, 0});
    const auto lines = rec.Of(Primitive::Shape::Line);
    // Of the four sides only the last, from point 4 back to point 1, ends on point 1. UnitsX and
    // UnitsY bring the recorded ends to the units of place, and the small tolerance absorbs
    // rounding on the way.
    const bool closes = std::any_of(lines.begin(), lines.end(), [&](const Primitive& l) {
        return l.colour == Rgb{255, 0, 0} && l.style == DrawStyle::DashDot &&
               std::abs(rec.UnitsX(l.x2) - p1.x) < 1e-6 && std::abs(rec.UnitsY(l.y2) - p1.y) < 1e-6 &&
               std::abs(rec.UnitsX(l.x1) - p4.x) < 1e-6;
    });
    EXPECT_TRUE(closes);
}

}  // namespace
}  // namespace molvane::pgm
