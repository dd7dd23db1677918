#include "trucks/common/truck_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/drawing_recorder.h"

namespace molvane::trucks {
namespace {

// The tyres drawn: black circles of the tyre's radius.
std::vector<double> TyreCentres(const DrawingRecorder& rec, double radiusTwips) {
    std::vector<double> xs;
    for (const Primitive& p : rec.Of(Primitive::Shape::Circle))
        if (p.colour == Black && std::abs(p.rx - radiusTwips) < 1e-9) xs.push_back(p.x1);
    return xs;
}

TEST(TruckSketch, AxleGroupsStandFiftyUnitsApartAroundTheirCentre) {
    const SketchFrame f{100, 0, 15};
    const WheelStyle w{20.5, 11, 3, 2};
    const struct {
        int count;
        std::vector<double> offsets;
    } groups[] = {{1, {0}}, {2, {25, -25}}, {3, {0, 50, -50}}, {4, {25, -25, 75, -75}}, {5, {0, 50, -50, 100, -100}},
                  {0, {}},  {6, {}}};
    for (const auto& g : groups) {
        DrawingRecorder rec(20000, 20000);
        DrawAxleGroup(rec, f, 300, g.count, 410, w, LightRed);
        std::vector<double> expected;
        for (double d : g.offsets) expected.push_back(f.x(300 + d));
        EXPECT_EQ(TyreCentres(rec, 20 * 15), expected) << g.count;
    }
}

TEST(TruckSketch, WheelRimAndCentreStepOnePixelAndLeaveTheFillTransparent) {
    DrawingRecorder rec(20000, 20000);
    // 30 twips a unit: a rim from 22 pixels down to 6, a red centre of 4 pixels.
    DrawSketchWheel(rec, {0, 0, 30}, 10, 10, {20.5, 11, 3, 2}, LightRed);
    const auto circles = rec.Of(Primitive::Shape::Circle);
    const auto white =
        std::count_if(circles.begin(), circles.end(), [](const Primitive& p) { return p.colour == BrightWhite; });
    const auto red =
        std::count_if(circles.begin(), circles.end(), [](const Primitive& p) { return p.colour == LightRed; });
    EXPECT_EQ(white, 22 - 6 + 1);
    EXPECT_EQ(red, 4);
    EXPECT_EQ(rec.GetFillStyle(), FillStyle::Transparent);
    EXPECT_EQ(circles.front().fillStyle, FillStyle::Solid);
}

TEST(TruckSketch, CgMarkerAndCabs) {
    DrawingRecorder rec(20000, 20000);
    DrawSketchCgMarker(rec, 1000, 2000, 10, LightCyan);
    ASSERT_EQ(rec.primitives().size(), 3u);
    EXPECT_EQ(rec.primitives()[0].rx, 30);
    EXPECT_EQ(rec.primitives()[1].y1, 2060);
    GraphColours palette{};
    palette[10] = LightRed;
    rec.Forget();
    DrawCabSketch(rec, {0, 0, 15}, true, palette);
    const size_t tractor = rec.primitives().size();
    rec.Forget();
    DrawCabSketch(rec, {0, 0, 15}, false, palette);
    const size_t truck = rec.primitives().size();
    // The tractor adds its roof wedge (one line a pixel of 44 units) and its roof line.
    EXPECT_EQ(tractor - truck, size_t(45 - 1 + 1) + 1);
    // The hood band: one arc a pixel of radius from 228 to 250 units.
    rec.Forget();
    DrawHoodBand(rec, {0, 0, 15}, 110, 586, 228, 250, 90, 111, palette[10]);
    EXPECT_EQ(rec.Of(Primitive::Shape::Circle).size(), 23u);
}

}  // namespace
}  // namespace molvane::trucks
