#include "momentum/vector/vector_diagram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing_recorder.h"
#include "momentum/vector/tests/vector_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

using examples::CaseOf;

std::vector<Primitive> LinesOf(const DrawingRecorder& pic) { return pic.Of(Primitive::Shape::Line); }

TEST(VectorDiagram, FitsTheCaseAndClosesBothTriangles) {
    const Settings s = test::FpsWithMphSecondary();
    const VectorResult r = SolveVectorMomentum(
        CaseOf(
            {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}}),
        s);
    DrawingRecorder pic(9000, 6000);
    const VectorDrawing d = DrawVectorDiagram(pic, r, s, StandardColours{});
    ASSERT_TRUE(d.drawn);
    const double limit = std::floor(6000.0 / 2 - 100);
    // Every drawn end stays within the picture: the scale grew until an extent met the
    // limit.
    for (const Primitive& p : LinesOf(pic)) {
        for (double y : {p.y1, p.y2}) EXPECT_LE(std::fabs(y - 3000), limit * 1.02);
        for (double x : {p.x1, p.x2}) EXPECT_LE(std::fabs(x - 4500), limit * 1.02);
    }
    // V1 arrives along +X at the centre in vehicle 1's colour.
    const std::vector<Primitive> lines = LinesOf(pic);
    ASSERT_FALSE(lines.empty());
    const Primitive& v1 = lines.front();
    EXPECT_NEAR(v1.x2, 4500, 1e-9);
    EXPECT_NEAR(v1.y1, 3000, 1e-9);
    EXPECT_NEAR(4500 - v1.x1, r.v1.or0() * d.scale, 1e-6);
    EXPECT_EQ(v1.colour, d.palette[10]);
}

// Speeds that need less than 1 twip per ft/s (a heavy vehicle's) or more than 1000 (a
// delta-V of a few hundredths of a ft/s) are drawn at the scale that just fits them.
TEST(VectorDiagram, AnyCaseWithSpeedsFitsThePicture) {
    const Settings s = test::FpsWithMphSecondary();
    const struct {
        double dv1, w1, w2;
    } cases[] = {{20, 80000, 3500}, {20, 3500, 80000}, {20, 800000, 3000}, {0.01, 3000, 3500}};
    for (const auto& k : cases) {
        const VectorResult r = SolveVectorMomentum(CaseOf({{DV1Lng, k.dv1},
                                                           {Pdof1, 30},
                                                           {Angle2, 140},
                                                           {Angle3, 20},
                                                           {Angle4, 60},
                                                           {Weight1, k.w1},
                                                           {Weight2, k.w2}}),
                                                   s);
        ASSERT_TRUE(r.solved());
        DrawingRecorder pic(9000, 6000);
        const VectorDrawing d = DrawVectorDiagram(pic, r, s, StandardColours{});
        EXPECT_TRUE(d.drawn) << k.dv1 << " " << k.w1 << " " << k.w2;
        if (!d.drawn) continue;
        const double limit = std::floor(6000.0 / 2 - 100);
        double reach = 0;
        for (const Primitive& p : LinesOf(pic)) {
            for (double y : {p.y1, p.y2}) reach = std::max(reach, std::fabs(y - 3000));
            for (double x : {p.x1, p.x2}) reach = std::max(reach, std::fabs(x - 4500));
        }
        EXPECT_LE(reach, limit * 1.02) << k.w1 << " " << k.w2;
        EXPECT_GT(reach, limit / 4) << k.w1 << " " << k.w2;  // not a speck in the middle
    }
}

TEST(VectorDiagram, NothingFitsNothingIsDrawn) {
    const Settings s = test::FpsWithMphSecondary();
    // Positive weights and every speed 0: the scale grows past its limit.
    VectorCase c = CaseOf({{DV1Lng, 0}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}});
    DrawingRecorder pic(9000, 6000);
    EXPECT_FALSE(DrawVectorDiagram(pic, SolveVectorMomentum(c, s), s, StandardColours{}).drawn);
    EXPECT_TRUE(LinesOf(pic).empty());
    // No solution: nothing either.
    c.mode = InputMode::SpeedV3;
    c.input(DV1Lng) = 20.0;
    c.input(Pdof1) = 30.0;
    c.speedV3 = 5.0;
    EXPECT_FALSE(DrawVectorDiagram(pic, SolveVectorMomentum(c, s), s, StandardColours{}).drawn);
}

TEST(VectorDiagram, ComponentsRunRightAndUpFromTheOrigin) {
    const Settings s = test::FpsWithMphSecondary();
    DrawingRecorder pic(9000, 6000);
    const VectorDrawing d = DrawComponentDiagram(pic, 20, 11.547, true, false, s, StandardColours{});
    ASSERT_TRUE(d.drawn);
    const std::vector<Primitive> lines = LinesOf(pic);
    const Primitive& lng = lines.front();
    EXPECT_GT(lng.x2, lng.x1);
    EXPECT_EQ(lng.y1, lng.y2);
    EXPECT_EQ(lng.colour, d.palette[10]);
    // No longitudinal part: no scale, everything at the origin, nothing that is not a number.
    DrawingRecorder empty(9000, 6000);
    DrawComponentDiagram(empty, 0, 5, false, false, s, StandardColours{});
    for (const Primitive& p : empty.primitives())
        for (double v : {p.x1, p.y1, p.x2, p.y2}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace molvane::vec
