#include "animation/stride/stride_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "animation/stride/stride_model.h"
#include "core/angles.h"
#include "core/drawing_recorder.h"
#include "support/molvane_test.h"

namespace molvane::zs {
namespace {

constexpr MarkColours Marks{Rgb{1, 0, 0}, Rgb{9, 0, 0}, Rgb{10, 0, 0}};

long Count(const DrawingRecorder& r, Rgb colour) {
    const auto lines = r.Of(Primitive::Shape::Line);
    return std::count_if(lines.begin(), lines.end(), [&](const Primitive& p) { return p.colour == colour; });
}

TEST(StrideSceneMarks, TicksEveryTenUnitsWithEveryTenthLonger) {
    StrideCase c;
    c.VehicleCount = 2;
    ViewGeometry g;
    g.scaleBarUnits = 1;
    g.screenHalfLane = {0, 6, 6, 6, 6};
    g.approachCos2 = 0;
    g.approachSin2 = 1;
    DrawingRecorder r;
    r.Scale(0, 0, 640, 480);
    SceneMarks marks;
    DrawSceneMarks(r, c, g, marks, Marks);
    // d = 0, 10, ..., 640: 65 positions of four ticks; long ones at 0, 100, ..., 600.
    EXPECT_EQ(Count(r, Marks.longTick), 7 * 4);
    // Short ticks, vehicle 2's centre line and vehicle 1's centre line: the last tick
    // was a short one, so that line takes its colour.
    EXPECT_EQ(Count(r, Marks.shortTick), 58 * 4 + 2);
    // The cross and two edges per lane.
    EXPECT_EQ(Count(r, Marks.edge), 2 + 2 + 2);
    EXPECT_EQ(marks.tickHalfLength, 2);

    // The next pass runs its lane lines 2 units longer; no new tick position fits.
    r.Forget();
    DrawSceneMarks(r, c, g, marks, Marks);
    EXPECT_EQ(r.Of(Primitive::Shape::Line).size(), size_t(2 + 65 * 4 + 3 + 3));

    // Three and four vehicles add their lanes; a zero scale draws no ticks and ends.
    c.VehicleCount = 4;
    g.scaleBarUnits = 0;
    r.Forget();
    DrawSceneMarks(r, c, g, marks, Marks);
    EXPECT_EQ(r.Of(Primitive::Shape::Line).size(), size_t(2 + 3 * 4));
}

// A tiny scale with a far lane (a damaged case file) once asked for billions of tick
// positions and the frame never ended: the positions drawn are capped, and what the
// whole axis's last position carries on (its half-length, vehicle 1's centre-line
// colour) is as if every one had been drawn.
TEST(StrideSceneMarks, TinyScaleWithAFarLaneEndsAndCarriesTheLastTick) {
    StrideCase c;
    c.VehicleCount = 2;
    struct Case {
        double unit, laneOffset;
        double halfLength;  // of the axis's last position
    };
    const Case cases[] = {
        // 640 * 2^-10 + 9765 = 9765.625, exactly 1e6 steps of 10 * 2^-10: a long tick.
        {1.0 / 1024, 9765, 3},
        // One step more: a short tick.
        {1.0 / 1024, 9765 + 10.0 / 1024, 2},
        // About 1e14 positions.
        {1e-12, 1000, 2},
    };
    for (const Case& k : cases) {
        ViewGeometry g;
        g.scaleBarUnits = k.unit;
        g.screenHalfLane = {0, 6, 6, 6, 6};
        g.screenLaneOffset = {0, 0, k.laneOffset, 0, 0};
        g.approachCos2 = 0;  // vehicle 2 crosses: only vehicle 1's lines run across
        g.approachSin2 = 1;
        DrawingRecorder r;
        r.Scale(0, 0, 640, 480);
        SceneMarks marks;
        DrawSceneMarks(r, c, g, marks, Marks);
        EXPECT_LE(r.Of(Primitive::Shape::Line).size(), size_t(2 + 10000 * 4 + 3 + 3)) << k.unit;
        EXPECT_EQ(marks.tickHalfLength, k.halfLength) << k.unit << " " << k.laneOffset;
        // Vehicle 1's centre line takes the last position's colour.
        const Rgb centre = k.halfLength == 3 ? Marks.longTick : Marks.shortTick;
        long centreLines = 0;
        for (const Primitive& p : r.Of(Primitive::Shape::Line))
            if (p.y1 == p.y2 && p.x2 - p.x1 > 1000 && p.colour == centre) ++centreLines;
        EXPECT_EQ(centreLines, 1) << k.unit;
    }
}

// Lines as end points rounded to hundredths, so a figure compares as a set.
std::vector<std::array<double, 4>> Segments(const DrawingRecorder& r) {
    std::vector<std::array<double, 4>> out;
    auto round = [](double v) { return std::round(v * 100) / 100; };
    for (const Primitive& p : r.Of(Primitive::Shape::Line)) {
        std::array<double, 4> a{round(p.x1), round(p.y1), round(p.x2), round(p.y2)};
        if (std::make_pair(a[2], a[3]) < std::make_pair(a[0], a[1])) a = {a[2], a[3], a[0], a[1]};
        out.push_back(a);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StridePlacement, LaneOffsetKeepsVehiclesOnTheirLaneCentreLines) {
    // Vehicle 2 along vehicle 1's line, 3 crossing at 90 degrees, 4 at 45; each lane is
    // offset by 12 ft and each vehicle is 30 ft short of the reference point.
    StrideCase c;
    c.VehicleCount = 4;
    c.ApproachDirection = {0, 0, 0, 90, 45};
    c.StartDistance = {0, 0, 0, 50, 50};
    RunState s;
    ViewGeometry& g = s.view;
    g.viewScale = 2;
    g.referenceX = 300;
    g.referenceY = 200;
    g.approachCos2 = 1;
    g.approachSin2 = 0;
    g.dirCos = {0, 0, 0, 0, std::sqrt(.5)};
    g.dirSin = {0, 0, 0, 1, std::sqrt(.5)};
    g.screenLaneOffset = {0, 0, 24, 24, 24};
    s.turn2.along = 30;
    s.distance = {0, 0, 0, 20, 20};
    const auto p = PlaceOnGrid(c, s);
    // The lane centre line: reference + o * (sin, cos) + d * (cos, sin).
    const std::array<std::array<double, 2>, 5> dir{{{0, 0}, {0, 0}, {1, 0}, {0, 1}, {std::sqrt(.5), std::sqrt(.5)}}};
    for (int v = 2; v <= 4; ++v) {
        const double cs = dir[size_t(v)][0], sn = dir[size_t(v)][1];
        const double dx = p[size_t(v)].x - g.referenceX - 24 * sn, dy = p[size_t(v)].y - g.referenceY - 24 * cs;
        EXPECT_NEAR(dx * sn - dy * cs, 0, 1e-9) << "vehicle " << v;
        EXPECT_NEAR(dx * cs + dy * sn, -60, 1e-9) << "vehicle " << v;
    }
    EXPECT_NEAR(p[3].x, 324, 1e-9);
    EXPECT_NEAR(p[3].y, 140, 1e-9);
    EXPECT_NEAR(p[2].x, 240, 1e-9);
    EXPECT_NEAR(p[2].y, 224, 1e-9);
}

TEST(StridePlacement, SwervingVehicle2GoesTheWayItPointsAndKeepsItsLane) {
    // Vehicle 2 along vehicle 1's line at 40 ft/s, swerving on a 50 ft arc from t = 1 s,
    // each exit angle typed so that the arc sweeps 30 degrees. Screen y runs down; the
    // exit angle is measured with y up.
    struct Row {
        double direction, maxOffset, exitAngle;
        int side;  // screen y side of the lane the swerve ends on: the driver's left is negative
    };
    const Row rows[] = {{0, -5, 30, -1},   {0, 5, 330, 1},    {360, 5, 330, 1},
                        {180, -5, 210, 1}, {180, 5, 150, -1}, {0, 0, 330, 1}};
    for (const Row& r : rows) {
        // The same swerve with no lane offset and with one of 12 ft.
        std::array<std::vector<ScenePlace>, 2> runs;
        for (int lane = 0; lane < 2; ++lane) {
            StrideCase c;
            c.VehicleCount = 2;
            c.ApproachDirection[2] = r.direction;
            c.StartDistance[2] = 200;
            c.Vehicle2Swerve = true;
            c.TurnRadius[3] = 50;
            c.TurnAngle2 = r.exitAngle;
            c.TurnMaxOffset[3] = r.maxOffset;
            c.TurnStartTime[3] = 1;
            RunState s;
            s.turn2 = StartVehicle2Turn(c);
            s.view.referenceX = 300;
            s.view.referenceY = 200;
            s.view.approachCos2 = s.turn2.approachCos;
            s.view.approachSin2 = s.turn2.approachSin;
            s.view.screenLaneOffset[2] = 12 * lane;
            for (int i = 1; i <= 400; ++i) {
                PlaceVehicle2(c, FrameMotion{i * .01, .01, 40, 40, 40 * i * .01}, s.turn2);
                runs[size_t(lane)].push_back(PlaceOnGrid(c, s)[2]);
            }
            EXPECT_TRUE(s.turn2.angleReached) << r.direction << " " << r.maxOffset;
        }
        const double laneY = 200 + 12 * std::cos(r.direction * Pi() / 180);
        const std::vector<ScenePlace>& p = runs[1];
        for (size_t i = 1; i < p.size(); ++i) {
            const std::string at =
                std::to_string(r.direction) + " " + std::to_string(r.maxOffset) + " frame " + std::to_string(i);
            // The lane offset only moves the whole path onto the lane.
            EXPECT_NEAR(p[i].x, runs[0][i].x, 1e-9) << at;
            EXPECT_NEAR(p[i].y - laneY, runs[0][i].y - 200, 1e-9) << at;
            // No jump: at most the 0.4 ft of a frame (twice in the swerve's first frame).
            const double dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
            EXPECT_LE(std::hypot(dx, dy), .8 + 1e-9) << at;
            // The figure points along its motion, also as the swerve begins and ends.
            const double c = std::cos(p[i].heading * Pi() / 180), sn = std::sin(p[i].heading * Pi() / 180);
            EXPECT_NEAR(dx * sn - dy * c, 0, .01) << at;
            EXPECT_GT(dx * c + dy * sn, 0) << at;  // the nose leads: never driving backwards
            if (i < 99) {
                EXPECT_NEAR(std::remainder(p[i].heading - r.direction, 360), 0, 1e-9) << at;
            }
        }
        // On the driver's left for a negative maximum offset, and on along the exit angle.
        EXPECT_EQ((p.back().y > laneY) ? 1 : -1, r.side) << r.direction << " " << r.maxOffset;
        const double dx = p.back().x - p[p.size() - 2].x, dy = p.back().y - p[p.size() - 2].y;
        EXPECT_NEAR(std::remainder(std::atan2(-dy, dx) * 180 / Pi() - r.exitAngle, 360), 0, 1e-6)
            << r.direction << " " << r.maxOffset;
    }
}

TEST(StrideGenericFigure, BodyCrossLineAndArrowBehindTheFront) {
    DrawingRecorder r(640, 480);  // one twip per grid unit
    r.Scale(0, 0, 640, 480);
    // A 15 ft by 6 ft vehicle at 1 unit per foot heading along +x: nose depth 5.
    DrawGenericFigure(r, ScenePlace{100, 100, 0}, 15, 3, 5, Rgb{1, 2, 3});
    std::vector<std::array<double, 4>> expected{
        {107.5, 97, 107.5, 103}, {92.5, 97, 107.5, 97},    {92.5, 97, 92.5, 103},   {92.5, 103, 107.5, 103},  // body
        {97.5, 97, 97.5, 103},                                                       // cross line
        {102.5, 97, 102.5, 103}, {102.5, 103, 107.5, 100}, {102.5, 97, 107.5, 100},  // arrow
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Segments(r), expected);

    // Heading down the screen (90): the front is at +y.
    r.Forget();
    DrawGenericFigure(r, ScenePlace{100, 100, 90}, 15, 3, 5, Rgb{1, 2, 3});
    const auto lines = r.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_NEAR(lines[6].y2, 107.5, 1e-9);  // the arrow's point
    EXPECT_NEAR(lines[6].x2, 100, 1e-9);

    // Two feet or less: no nose depth, the arrow lies on the front edge.
    r.Forget();
    DrawGenericFigure(r, ScenePlace{100, 100, 0}, 2, 3, 0, Rgb{1, 2, 3});
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_NEAR(r.Of(Primitive::Shape::Line)[i].x1, 101, 1e-9);
        EXPECT_NEAR(r.Of(Primitive::Shape::Line)[i].x2, 101, 1e-9);
    }
}

TEST(StridePlacement, Vehicles2To4PointTheWayTheyMove) {
    // Each vehicle drawn generic and from its outline: the nose (the figure's front
    // centre) lies ahead of the centre in the direction the centre moves a frame later.
    const VehicleGeometry car = VehicleGeometry::BuiltIn();
    for (double direction : {0.0, 45.0, 90.0, 180.0, 270.0, 300.0}) {
        StrideCase c;
        c.VehicleCount = 4;
        c.ApproachDirection = {0, 0, direction, direction, direction};
        c.StartDistance = {0, 100, 100, 100, 100};
        c.VehicleLength = {0, 15, 15, 15, 15};
        std::array<std::array<ScenePlace, 5>, 2> at;
        RunState s;
        s.view.viewScale = 2;
        s.view.referenceX = 300;
        s.view.referenceY = 200;
        s.view.screenLength = {0, 30, 30, 30, 30};
        s.turn2 = StartVehicle2Turn(c);
        s.view.approachCos2 = s.turn2.approachCos;
        s.view.approachSin2 = s.turn2.approachSin;
        for (int v = 3; v <= 4; ++v) {
            s.view.dirCos[size_t(v)] = CosDeg(direction);
            s.view.dirSin[size_t(v)] = SinDeg(direction);
        }
        for (int k = 0; k < 2; ++k) {
            const double t = 1 + k * .01;
            PlaceVehicle2(c, FrameMotion{t, .01, 40, 40, 40 * t}, s.turn2);
            s.distance = {0, 0, 0, 40 * t, 40 * t};
            at[size_t(k)] = PlaceOnGrid(c, s);
        }
        for (int v = 2; v <= 4; ++v) {
            const std::string where = "vehicle " + std::to_string(v) + " direction " + std::to_string(direction);
            const ScenePlace& p = at[0][size_t(v)];
            const double mx = at[1][size_t(v)].x - p.x, my = at[1][size_t(v)].y - p.y;
            ASSERT_GT(std::hypot(mx, my), .1) << where;
            // Generic figure: the front centre.
            const double fx = 15 * CosDeg(p.heading), fy = 15 * SinDeg(p.heading);
            EXPECT_GT(fx * mx + fy * my, 0) << where;
            EXPECT_NEAR(fx * my - fy * mx, 0, 1e-6) << where;
            // Outline: from its centre of gravity to the front end given.
            OutlineArgs a = FigureOutline(s.view, car, v, p, false);
            const double frontX = a.x, frontY = a.y;
            PlanVehicleOutline(a, car, OutlineEnvironment{});
            const double ox = frontX - a.x, oy = frontY - a.y;
            EXPECT_GT(ox * mx + oy * my, 0) << where;
            EXPECT_NEAR(ox * my - oy * mx, 0, 1e-6) << where;
        }
    }
}

TEST(StrideSceneMarks, Vehicle1sLaneRunsOnPastTheScene) {
    StrideCase c;
    c.VehicleCount = 2;
    ViewGeometry g;
    g.scaleBarUnits = 1;
    g.referenceY = 240;
    g.screenHalfLane = {0, 6, 6, 6, 6};
    DrawingRecorder r(640, 480);  // one twip per grid unit
    r.Scale(0, 0, 640, 480);
    SceneMarks marks;
    DrawSceneMarks(r, c, g, marks, Marks);
    int lanes = 0;
    for (const Primitive& p : r.Of(Primitive::Shape::Line))
        if (p.y1 == p.y2 && p.x1 == 0 && p.x2 == 10000) ++lanes;
    EXPECT_EQ(lanes, 3);
}

}  // namespace
}  // namespace molvane::zs
