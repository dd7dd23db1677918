/*
 * Checks the animation's drawing by counting and measuring recorded primitives instead of
 * comparing pictures. A scene is started on a DrawingRecorder, its opening drawing is forgotten,
 * and DRAW9 then puts one vehicle mark on it, so the counts belong to that mark. The scene runs on
 * between calls, which the track test relies on: the start mark has to be drawn before the end
 * mark. The last test takes phases from the model's forward pass and draws them between
 * StepPhaseForward and ComputePhaseTime.
 */
#include "timedistance/motion_analysis/motion_analysis_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/number_text.h"
#include "core/save_result.h"
#include "core/surface.h"
#include "support/molvane_test.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::man {
namespace {

class MotionAnimationTest : public test::MolvaneTest {
protected:
    SceneColours colours() const {
        return SceneColours::From(GraphPaletteFor(false, graphicsPalette().QbColorTable),
                                  graphicsPalette().QbColorTable);
    }
    // A scene of view 1 on a picture of the window's size.
    AnimationScene scene(DrawingRecorder& pic) {
        AnimationScene sc;
        StartAnimationScene(pic, sc, 1, colours());
        // Drops what StartAnimationScene drew, and with it what an earlier mark left on the shared
        // recorder, so a test can call scene() again and count from zero.
        pic.Forget();
        return sc;
    }
    static int LinesIn(const DrawingRecorder& pic, Rgb colour) {
        int n = 0;
        for (const Primitive& p : pic.Of(Primitive::Shape::Line)) n += p.colour == colour;
        return n;
    }
    DrawingRecorder picture{5265, 6015};
};

TEST_F(MotionAnimationTest, SymbolsByTheAnimationOptions) {
    const SceneColours col = colours();
    VehicleMark m;
    m.ScreenX = 100, m.ScreenY = 170, m.VehicleAngle = 270, m.ShapeColor = col.palette[1];
    m.PhaseVehicle = true;
    // Tilting moves the corners but adds and removes no line, so both boxes give 14; without
    // bodies 4 lines remain.
    const struct {
        const char* what;
        int drawBodies;
        QString tilt;
        int lines;
    } rows[] = {
        {"box from above", 1, QStringLiteral("0"), 14},
        {"box tilted", 1, QStringLiteral("30"), 14},
        {"arrowheads only", 0, QStringLiteral("0"), 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        AnimationScene sc = scene(picture);
        AnimationOptions o;
        o.DrawBodies = r.drawBodies;
        DRAW9(picture, sc, m, o, r.tilt, col);
        EXPECT_EQ(int(picture.Of(Primitive::Shape::Line).size()), r.lines);
        // The tilt arrives as text in degrees; dividing by DegPerRad gives radians, so "30" must
        // leave a sine of 0.5 in the scene.
        EXPECT_NEAR(sc.TiltSin, std::sin(Val(r.tilt) / DegPerRad), 1e-12);
    }
    // Travelling right along the datum line (angle 270), the marked front is on the right.
    AnimationScene sc = scene(picture);
    DRAW9(picture, sc, m, AnimationOptions{}, QStringLiteral("0"), col);
    // Averages the x of both ends of the light red lines, hence two counts a line. The assertion
    // on the count comes first because the mean divides by it.
    double redX = 0;
    int reds = 0;
    for (const Primitive& p : picture.Of(Primitive::Shape::Line))
        if (p.colour == col.lightRed) redX += p.x1 + p.x2, reds += 2;
    ASSERT_GT(reds, 0);
    EXPECT_GT(redX / reds, m.ScreenX * sc.ScaleX);

    // Seen from the side (tilt 90) the plan collapses: every corner lies on the centre line.
    sc = scene(picture);
    DRAW9(picture, sc, m, AnimationOptions{}, QStringLiteral("90"), col);
    // The cosine of a right angle is not exactly 0 in floating point, hence the tolerance.
    EXPECT_NEAR(sc.TiltCos, 0, 1e-12);
}

TEST_F(MotionAnimationTest, ScaleVehicleIsTheCrushFilesOutlineFromAbove) {
    CrushVehicleFile car;
    car.vehicle.vehicleLength = 186;
    car.vehicle.vehicleWidth = 75;
    car.vehicle.wheelbase = 108;
    // Must succeed before anything is drawn: a file that cannot be found leaves the centre mark
    // alone, and the counts below would then fail for the wrong reason.
    ASSERT_TRUE(SaveCrushVehicleFile(path("car.crs"), car).ok);
    const SceneColours col = colours();
    VehicleMark m;
    m.ScreenX = 100, m.ScreenY = 170, m.VehicleAngle = 270, m.ShapeColor = col.palette[1];
    AnimationOptions o;
    o.ShowScaleVehicle = true;
    o.NoTilt = true;
    o.CrsVehicleFile = path("car.crs");
    AnimationScene sc = scene(picture);
    DRAW9(picture, sc, m, o, QStringLiteral("0"), col);
    EXPECT_EQ(picture.Of(Primitive::Shape::Circle).size(), 1u);  // the one-unit centre mark
    EXPECT_GE(LinesIn(picture, col.palette[10]), 4);             // at least the body

    // A missing file: the centre mark alone. A tilt, or no file: the box.
    o.CrsVehicleFile = path("missing.crs");
    sc = scene(picture);
    DRAW9(picture, sc, m, o, QStringLiteral("0"), col);
    EXPECT_EQ(picture.primitives().size(), 1u);
    o.CrsVehicleFile = path("car.crs");
    // The scale vehicle stays switched on and its file exists, so the tilt by itself brings back
    // the box of 14 lines.
    o.NoTilt = false;
    sc = scene(picture);
    DRAW9(picture, sc, m, o, QStringLiteral("30"), col);
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 14u);
}

TEST_F(MotionAnimationTest, TrackJoinsAPhasesStartAndEnd) {
    const SceneColours col = colours();
    AnimationOptions o;
    o.ShowTrack = true;
    AnimationScene sc = scene(picture);
    VehicleMark m;
    m.ScreenX = 100, m.ScreenY = 170, m.VehicleAngle = 270, m.PhaseVehicle = true;
    DRAW9(picture, sc, m, o, QStringLiteral("0"), col);
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 14u);  // the start keeps its corners
    // Clears the recording but goes on with the same scene, so the corners of the start mark are
    // still there to be joined to the end mark: 14 lines of the box and 4 of the tracks make 18.
    picture.Forget();
    m.ScreenX = 200, m.PhaseEndVehicle = true;
    DRAW9(picture, sc, m, o, QStringLiteral("0"), col);
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 18u);  // four corner tracks
    // A legend view keeps no corners and draws no track.
    picture.Forget();
    // PhaseEndVehicle stays set, which shows that the end flag without PhaseVehicle draws no
    // track.
    m.PhaseVehicle = false;
    DRAW9(picture, sc, m, o, QStringLiteral("0"), col);
    EXPECT_EQ(picture.Of(Primitive::Shape::Line).size(), 14u);
}

TEST_F(MotionAnimationTest, PhaseStepsDrawOnAnyExtents) {
    MotionCase c;
    c.CommonMu = 0.7;
    c.FrontWeight = 50;
    c.PhaseCount = 2;
    // Phases count from 1, so room for two makes phases[1] and phases[2] usable.
    c.reserve(2);
    c.phases[1].linear = 30, c.phases[1].offset = 4, c.phases[1].height = 2;
    c.phases[2].linear = 20, c.phases[2].offset = -3;
    const SceneColours col = colours();
    const DataPass pass = RunDataPass(c, 32.2);
    // The second set of extents is all zeros, where fitting the path to the picture could divide
    // by zero; the coordinates must stay finite there too.
    for (const MotionExtents e : {MotionExtents{pass.MaxDistance, pass.MaxOffset, pass.MaxHeight}, MotionExtents{}}) {
        AnimationScene sc;
        picture.Forget();
        StartAnimationScene(picture, sc, 1, col);
        PassState s;
        StartForwardPass(s, pass.InitialSpeed, e.MaxDistance, e.MaxOffset);
        for (int p = 1; p <= 2; ++p) {
            // The order matters: the step sets the speed and direction the drawing reads, and the
            // time follows from that step.
            StepPhaseForward(c, p, s, 32.2);
            DrawAnimationPhase(picture, sc, c, p, s, e, AnimationOptions{}, col);
            ComputePhaseTime(c, p, s, 32.2);
            // Handed over after drawing, so the next phase finds the direction of the phase before
            // it and not its own.
            sc.PreviousTrackAngle = s.TrackAngle;
        }
        for (const Primitive& p : picture.primitives()) {
            EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2));
        }
        EXPECT_EQ(sc.VehicleScale, 1.0);  // the legend's views
    }
    // The path fits 600 units of distance or 140 of offset, whichever allows less.
    AnimationScene sc;
    StartAnimationScene(picture, sc, 1, col);
    PassState s;
    StartForwardPass(s, pass.InitialSpeed, pass.MaxDistance, pass.MaxOffset);
    StepPhaseForward(c, 1, s, 32.2);
    // The extents are written out, 50 ft being the 30 and 20 ft of the two phases. Distance allows
    // 600 / 50 = 12 and offset 140 / 4 = 35, and the smaller one keeps the path inside both
    // limits.
    DrawAnimationPhase(picture, sc, c, 1, s, {50, 4, 2}, AnimationOptions{}, col);
    EXPECT_EQ(sc.PlotScale, 12);  // 600 / 50 ft, below 140 / 4 ft
    EXPECT_EQ(sc.DistanceTickStep, 1);
}

}  // namespace
}  // namespace molvane::man
