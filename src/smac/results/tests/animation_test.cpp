#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/drawing_recorder.h"
#include "core/file_lookup.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/deck_units.h"
#include "smac/deck/tests/smac_cases.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/animation_frame.h"
#include "smac/results/animation_player.h"
#include "smac/results/result_graphs.h"
#include "smac/results/sas_file.h"
#include "smac/results/slam_file.h"
#include "smacmo/output.h"
#include "support/checkout_paths.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

// ---- Read-outs ---------------------------------------------------------------------------

TEST(SmacReadoutTest, TextsOfTheGraphQuantities) {
    const Settings s = Settings::imperialDefaults();
    PvaRow r;
    r.x = 12.345, r.y = -3.5, r.r = 12.5;
    EXPECT_EQ(FormatPvaReadout(graph::Distance, r, s).text, "Distance (X =  12.34  ft  :  Y = -3.5  ft)");
    EXPECT_EQ(FormatPvaReadout(graph::Distance, r, s).r1, -12.345);
    EXPECT_EQ(FormatPvaReadout(graph::YawVelocity, r, s).text, "Angular Velocity =  12.5  Deg/Sec");
    r.r = -3;
    EXPECT_EQ(FormatPvaReadout(graph::YawVelocity, r, s).text, "Angular Velocity = -3  Deg/Sec");
    const std::pair<double, double> headings[] = {{0, 180}, {90, -90}, {-90, 90}, {180, 0}, {360, 180}, {-450, 90}};
    for (auto [engine, shown] : headings) {
        r.psi = engine;
        EXPECT_EQ(HeadingShown(engine), shown) << engine;
        EXPECT_EQ(FormatPvaReadout(graph::Heading, r, s).r1, -shown) << engine;
    }
    r.psi = 90;
    EXPECT_EQ(FormatPvaReadout(graph::Heading, r, s).text, "Heading = -90 degrees");
    // Column 10 is the engine's delta-V in mph, read out in the primary speed unit.
    r.deltaV = 15;
    EXPECT_EQ(FormatPvaReadout(graph::DeltaV, r, s).text, "Delta-V =  22  f/s");
    // The engine's three decimals stand whole in its own unit (they read 13.36).
    Settings mph = s;
    mph.CfgOpt[opt::SpeedFps] = 0, mph.CfgOpt[opt::SpeedMph] = 1;
    r.deltaV = 13.369;
    EXPECT_EQ(FormatPvaReadout(graph::DeltaV, r, mph).text, "Delta-V =  13.369  M/H");
    // 20 mph as the engine writes it (29.333333 ft/s) reads 20, not 19.99; a speed
    // that is below 20 by more than the file's last digit still reads 19.99.
    r.u = 29.333333, r.v = -29.333333;
    EXPECT_EQ(FormatPvaReadout(graph::Velocity, r, mph).text, "Velocity (FWD =  20  M/H  :  LAT = -20  M/H)");
    r.u = 29.3333;
    EXPECT_EQ(FormatPvaReadout(graph::Velocity, r, mph).text, "Velocity (FWD =  19.99  M/H  :  LAT = -20  M/H)");
    EXPECT_EQ(GraphReadoutLine(2, FormatPvaReadout(graph::YawVelocity, r, s), 0.5),
              "Vehicle 2  -  Angular Velocity = -3  Deg/Sec    Time = .5 seconds");
}

// ---- Heading routines and the vehicle drawing --------------------------------------------

TEST(SmacAnimationGeometryTest, ViewRotationAndHeadingFactors) {
    double x = 3, y = 4, h = 10;
    RotateToView(ViewRotation::Of(0), x, y, h);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
    EXPECT_EQ(h, -80);
    x = 3, y = 4, h = 10;
    RotateToView(ViewRotation::Of(90), x, y, h);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    EXPECT_EQ(h, 10);
    EXPECT_DOUBLE_EQ(FlooredFactor4(0.707107), 2.8284);
    EXPECT_DOUBLE_EQ(FlooredFactor4(-0.707107), -2.82844);
    EXPECT_DOUBLE_EQ(FlooredFactor4(-0.000001), -0.00004);
    const HeadingFactors h0 = HeadingSinCos(0);  // heading + 90: sine 1, cosine ~0
    EXPECT_DOUBLE_EQ(h0.sin4, 4);
}

TEST(SmacAnimationGeometryTest, BodyCornersInInchAndMillimetreDecks) {
    VehicleShape inch;
    inch.xf = 100, inch.xr = -80, inch.ys = 70, inch.track = 60;
    VehicleShape mm = inch;
    mm.millimetres = true;
    mm.xf = 2540, mm.xr = -2032, mm.ys = 1778, mm.track = 1524;
    VehicleShape wide = inch;
    wide.ys = 140;  // halved while above the track, as the run takes it: 35 again
    // A width not above the track is the half width the run takes: the same vehicle.
    VehicleShape half = inch;
    half.ys = 35;
    const double X = 5000, Y = 3000, heading = 30;
    const HeadingFactors f = HeadingSinCos(heading);
    const std::array<Corner, 4> want = {VehiclePoint(X, Y, f, 100, 35), VehiclePoint(X, Y, f, 100, -35),
                                        VehiclePoint(X, Y, f, -80, 35), VehiclePoint(X, Y, f, -80, -35)};
    for (const VehicleShape& v : {inch, mm, wide, half}) {
        const std::array<Corner, 4> got = BodyCorners(v, X, Y, heading, 1);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
        }
    }
    // Drawn at 50/12 units per inch, as the positions are: the front-right corner of
    // a vehicle heading along the picture's x axis (view heading 0) is 100 in ahead.
    const Corner fr = BodyCorners(inch, 0, 0, 0, 1)[0];
    EXPECT_NEAR(fr.x, 100 * UnitsPerInch, 1e-3);
    EXPECT_NEAR(fr.y, 35 * UnitsPerInch, 1e-3);
}

TEST(SmacAnimationGeometryTest, SteerTableFollowsTheEngineRule) {
    const std::vector<WheelEntry> fromZero = {{0, 4, 2, 0, 0}, {1, 8, 6, 0, 0}};
    EXPECT_EQ(SteerAngleAt(fromZero, 0, 0), 4);
    EXPECT_EQ(SteerAngleAt(fromZero, 0.5, 0), 6);  // linear between the rows, not only at t = 0
    EXPECT_EQ(SteerAngleAt(fromZero, 0.5, 1), 4);
    EXPECT_EQ(SteerAngleAt(fromZero, 3, 0), 8);  // the last row after it
    const std::vector<WheelEntry> late = {{0.5, 10, 10, 0, 0}};
    EXPECT_EQ(SteerAngleAt(late, 0.4, 0), 0);  // 0 before the first row
    EXPECT_EQ(SteerAngleAt(late, 0.6, 0), 10);
    EXPECT_EQ(SteerAngleAt({}, 1, 0), 0);
}

TEST(SmacAnimationGeometryTest, VehicleDrawingKeepsTheScaleReferenceAndDrawsDamageInContact) {
    VehicleShape v;
    v.xf = 100, v.xr = -80, v.ys = 70, v.track = 60, v.a = 50, v.b = 60;
    AnimationColours colours;
    colours.standard[12] = Rgb{0, 255, 255};
    const std::vector<DamageRow> damage = {{1, 0, 100, 0}, {1, 5, 100, 10}, {1, 40, 90, 30}};
    ScaleReference ref;
    DrawingRecorder first, second;
    VehicleFrame f{1, 1000, 1000, -90, 0, 0};
    DrawAnimatedVehicle(first, v, f, 1, colours, damage, 10, &ref);
    ASSERT_TRUE(ref.set());
    const ScaleReference kept = ref;
    f.phase = 1;
    f.x = 4000;
    DrawAnimatedVehicle(second, v, f, 1, colours, damage, 10, &ref);
    EXPECT_EQ(ref.ends[0].x, kept.ends[0].x);  // written once after clearing
    EXPECT_NEAR(std::hypot(ref.ends[1].x - ref.ends[0].x, ref.ends[1].y - ref.ends[0].y), 180 * UnitsPerInch, 1e-9);
    auto profileMarks = [&](const DrawingRecorder& r) {
        int n = 0;
        for (const Primitive& p : r.primitives()) n += p.colour == colours.standard[12];
        return n;
    };
    EXPECT_EQ(profileMarks(first), 0);
    EXPECT_EQ(profileMarks(second), 3);  // a point, a joined line, a new run's point
}

TEST(SmacAnimationGeometryTest, BitmapScale) {
    ScaleReference ref;
    ref.ends = {Corner{0, 0}, Corner{600, 800}};  // 1000 apart
    const auto s = BitmapScale({100, 100}, {400, 500}, 250, ref, 200);
    ASSERT_TRUE(s);
    EXPECT_NEAR(*s, 0.4, 1e-6);
    // A distance of 0 (an empty answer), no reference yet or a length of 0 change nothing.
    EXPECT_FALSE(BitmapScale({100, 100}, {400, 500}, 0, ref, 200));
    EXPECT_FALSE(BitmapScale({100, 100}, {400, 500}, 250, ScaleReference{}, 200));
    EXPECT_FALSE(BitmapScale({100, 100}, {400, 500}, 250, ref, 0));
}

TEST(SmacAnimationGeometryTest, VectorsFollowTheirBoxes) {
    AnimationColours colours;
    const VehicleFrame f{1, 1000, 1000, -90, 0, 0};
    PvaRow r;
    r.u = 10, r.ax = -3, r.ay = 4, r.deltaV = 1e6;  // delta-V does not size the vector
    DrawingRecorder none, accel, both;
    DrawMotionVectors(none, f, r, 0, 1, {}, colours, 1);
    EXPECT_TRUE(none.primitives().empty());
    DrawMotionVectors(accel, f, r, 0, 1, {true, false}, colours, 1);
    ASSERT_EQ(accel.primitives().size(), 2u);  // the line and the circle at its tip
    const Primitive& line = accel.primitives()[0];
    EXPECT_NEAR(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 3 * std::sqrt(5.0) * 4 * 5, 1e-3);
    DrawMotionVectors(both, f, r, 0, 1, {true, true}, colours, 1);
    EXPECT_EQ(both.primitives().size(), 7u);
}

TEST(SmacAnimationGeometryTest, FrictionBoundaryAndRestPositionsInFeet) {
    SmacCase c = NewSmacCase();
    ChangeDeckUnits(c, DeckUnitSystem::Original);  // positions in inches
    cases::Enter(c, {{field::XBP1, 120},
                     {field::YBP1, -24},
                     {field::XBP2, 240},
                     {field::YBP2, 0},
                     {71, 0.7},
                     {72, 0.4},
                     {field::XREST1, -120},
                     {field::YREST1, -60},
                     {field::PSIREST1, 0}});
    const SceneMarks m = SceneMarksOf(c);
    ASSERT_TRUE(m.boundary);
    EXPECT_DOUBLE_EQ(m.boundaryEnds[0].x, 10);  // 120 in, not 120 ft
    EXPECT_DOUBLE_EQ(m.boundaryEnds[0].y, -2);
    ASSERT_TRUE(m.rest[0]);  // every value at or below 0, but not all 0
    EXPECT_DOUBLE_EQ((*m.rest[0])[0], -10);
    EXPECT_FALSE(m.rest[1]);
    // Equal frictions: no boundary; the guides alone.
    cases::Enter(c, {{72, 0.7}});
    FrameView v;
    v.scene = SceneMarksOf(c);
    DrawingRecorder guides;
    DrawViewGuides(guides, v, 9000, 6000);
    EXPECT_EQ(guides.primitives().size(), 2u);
}

// Each wheel leaves one trace; a rear wheel of a vehicle with duals or tandems four, the
// same for a silent retrace as for a record drawn on its own.
TEST(SmacAnimationGeometryTest, DualAndTandemRearWheelsLeaveFourTraces) {
    AnimationRun run;
    run.twoVehicles = false;
    for (int i = 0; i < 2; ++i) {
        run.pva[0].push_back({i * 0.1, 2.0 * i, 0, 0, 20, 0, 0, 0, 0, 0});  // heading 0: up the view
        SlamRow w;
        w.t = i * 0.1;
        w.phase = 0;
        for (int k = 0; k < 4; ++k) w.wheels[std::size_t(k)] = {2.0 * i + (k < 2 ? 4 : -4), k % 2 ? -3.0 : 3.0, false};
        run.slam[0].push_back(w);
    }
    FrameView v;
    v.ox = 5000, v.oy = 4000, v.scale = 2;
    v.cgTrace = {false, false};
    struct Case {
        double dual, tandem;
        // Across and along the view heading (-90: across is x, along is y), picture units.
        std::vector<std::pair<double, double>> rearOffsets;
    };
    const Case cases[] = {
        {0, 0, {{0, 0}}},
        {1.5, 0, {{-75, 0}, {-75, 0}, {75, 0}, {75, 0}}},    // duals alone: two lines, +-D across
        {0, 2, {{0, 100}, {0, -100}, {0, 100}, {0, -100}}},  // tandems alone: two lines, +-T along
        {1.5, 2, {{-75, 100}, {-75, -100}, {75, 100}, {75, -100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dual * 10 + c.tandem);
        v.shapes[0].dual = c.dual, v.shapes[0].tandem = c.tandem;
        v.shapes[0].dualTires = c.dual > 0, v.shapes[0].tandemAxles = c.tandem > 0;
        AnimationPainter painter;
        DrawingRecorder one, retraced;
        painter.record(one, run, 0, false, v, nullptr);
        one.Forget();
        painter.record(one, run, 1, false, v, nullptr);
        painter.traceRun(retraced, run, 2, v);
        const std::vector<Primitive> lines = one.Of(Primitive::Shape::Line);
        ASSERT_EQ(lines.size(), 2 + 2 * c.rearOffsets.size());
        EXPECT_EQ(retraced.Of(Primitive::Shape::Line).size(), lines.size());
        // Wheel 3 (RR) at (-4, 3) ft, then (-2, 3): 100 units per foot on the picture.
        const double x0 = 5000 + 100 * 3, y0 = 4000 + 100 * 4;
        for (std::size_t k = 0; k < c.rearOffsets.size(); ++k) {
            const Primitive& p = lines[2 + k];
            EXPECT_NEAR(p.x1, x0 + c.rearOffsets[k].first, 1e-6);
            EXPECT_NEAR(p.y1, y0 + c.rearOffsets[k].second, 1e-6);
            EXPECT_NEAR(p.y2 - p.y1, -200, 1e-6);  // forward, up the picture
            EXPECT_NEAR(p.x2, p.x1, 1e-6);
        }
    }
}

// ---- Result graphs ------------------------------------------------------------------------

std::vector<PvaRow> Ramp(int n, double dt) {
    std::vector<PvaRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({i * dt, -2.0 * i, 1.0 * i, 90, 30, 1, 5, 2, -1, 3});
    return rows;
}

TEST(SmacResultGraphTest, ExtremesRangeAndSliderLimit) {
    const std::vector<PvaRow> rows = Ramp(11, 0.1);
    const PvaExtremes e = ScanPva(rows);
    EXPECT_EQ(e.min[0], -20);
    EXPECT_EQ(e.max[0], 0);  // every extreme starts at 0
    EXPECT_EQ(e.min[2], 0);
    EXPECT_DOUBLE_EQ(GraphRange(graph::Distance, e), 2.07 * std::hypot(20, 10));
    EXPECT_EQ(GraphRange(graph::Heading, e), 370);
    EXPECT_EQ(GraphRange(graph::YawVelocity, ScanPva({})), 0);

    const Settings s = Settings::imperialDefaults();
    GraphColours palette{};
    GraphFrame frame{9000, 6000, 1.0, GraphRange(graph::Distance, e), 0.1, 1e300};
    DrawingRecorder all;
    ResultGraph whole(rows, graph::Distance, 1, frame, palette, Rgb{255, 0, 0}, s);
    whole.drawAll(all);
    EXPECT_EQ(all.primitives().size(), 30u);  // three curves of ten segments
    EXPECT_EQ(whole.readout(), "Vehicle 1  -  Distance (X = -20  ft  :  Y =  10  ft)    Time = 1 seconds");

    frame.sliderLimit = 0;  // one segment: the first row to the second
    ResultGraph one(rows, graph::YawVelocity, 1, frame, palette, Rgb{255, 0, 0}, s);
    DrawingRecorder r1;
    one.drawAll(r1);
    EXPECT_EQ(r1.primitives().size(), 1u);

    // A time axis or range of 0 divides by zero: nothing is drawn, no ticks either.
    for (GraphFrame bad : {GraphFrame{9000, 6000, 0, 10, 0.1}, GraphFrame{9000, 6000, 1, 0, 0.1}}) {
        ResultGraph g(rows, graph::YawVelocity, 1, bad, palette, Rgb{}, s);
        DrawingRecorder r;
        g.drawTicks(r);
        g.drawAll(r);
        EXPECT_TRUE(r.primitives().empty());
    }
    // No DTPRNO: the slider sets no limit.
    ResultGraph noInterval(rows, graph::YawVelocity, 1, GraphFrame{9000, 6000, 1, 10, 0, 0}, palette, Rgb{}, s);
    EXPECT_EQ(noInterval.lastRow(), 10u);
}

TEST(SmacResultGraphTest, AxisNumbersStandClearOfTheTicksAndALegendNamesTheCurves) {
    const std::vector<PvaRow> rows = Ramp(11, 0.1);
    const Settings s = Settings::imperialDefaults();
    const GraphColours palette{};
    const GraphFrame frame{9000, 6000, 1.0, GraphRange(graph::Distance, ScanPva(rows)), 0.1, 1e300};
    for (int type : {graph::Distance, graph::Velocity, graph::Acceleration, graph::YawVelocity}) {
        SCOPED_TRACE(type);
        DrawingRecorder r;
        ResultGraph(rows, type, 1, frame, palette, Rgb{255, 0, 0}, s).drawTicks(r);
        QStringList texts;
        for (const Primitive& p : r.primitives()) {
            if (p.shape != Primitive::Shape::Text) continue;
            texts << p.text;
            // Inside the ticked area, beyond the 90-twip ticks of every edge.
            EXPECT_GE(p.x1, 90) << p.text.toStdString();
            EXPECT_GE(p.y1, 90) << p.text.toStdString();
            EXPECT_LE(p.y1, frame.height - 30 - 90) << p.text.toStdString();
        }
        for (const QString& name : GraphLegend(type)) EXPECT_TRUE(texts.contains(name)) << name.toStdString();
        EXPECT_EQ(GraphLegend(type).isEmpty(), type == graph::YawVelocity);
    }
    EXPECT_EQ(GraphLegend(graph::Distance), (QStringList{"X", "Y", "Resultant"}));
}

TEST(SmacResultGraphTest, TimedReplayDrawsTheRowsThatAreDue) {
    const std::vector<PvaRow> rows = Ramp(11, 0.1);
    ResultGraph g(rows, graph::YawVelocity, 1, GraphFrame{9000, 6000, 1, 20, 0.1}, GraphColours{}, Rgb{},
                  Settings::imperialDefaults());
    DrawingRecorder r;
    g.drawUntil(r, 0.35);
    EXPECT_EQ(g.drawnRow(), 3u);
    g.drawUntil(r, 0.35);
    EXPECT_EQ(r.primitives().size(), 3u);
    g.drawUntil(r, 5);
    EXPECT_TRUE(g.finished());
}

// ---- Files ----------------------------------------------------------------------------------

QByteArray SlamLine(double t, int phase, double angle, const std::array<SlamWheel, 4>& w) {
    QByteArray line = QByteArray::number(t, 'f', 4).rightJustified(10) + QByteArray::number(phase).rightJustified(6) +
                      QByteArray::number(angle, 'f', 3).rightJustified(10) + QByteArray(6, ' ');
    for (const SlamWheel& k : w)
        line += QByteArray::number(k.x, 'f', 3).rightJustified(10) + (k.sliding ? "*" : " ") +
                QByteArray::number(k.y, 'f', 3).rightJustified(10) + " ";
    return line + "\r\n";
}

TEST(SmacResultFilesTest, WheelFileColumns) {
    const std::array<SlamWheel, 4> w = {SlamWheel{1.5, -2, false}, SlamWheel{3, 4, true}, SlamWheel{-5, 6.25, false},
                                        SlamWheel{7, -8, true}};
    const QByteArray text = "h1\r\nh2\r\nh3\r\nh4\r\n" + SlamLine(0.01, 1, -12.5, w) + "  0.02\r\n";
    const std::vector<SlamRow> rows = ReadSlamRows(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].t, 0.01);
    EXPECT_EQ(rows[0].phase, 1);
    EXPECT_EQ(rows[0].velocityAngle, -12.5);
    EXPECT_EQ(rows[0].wheels, w);
    // A line without the phase column falls back on the lateral velocities.
    EXPECT_EQ(rows[1].phase, -1);
    EXPECT_EQ(rows[1].wheels[3], SlamWheel{});
}

// A sliding wheel's trace is solid, a rolling one's dotted; from the line's first sliding
// wheel on (RF, LF, RR, LR) the traces take the text colour, the wheels before it keep
// the rolling colour. Drawn record by record and retraced alike.
TEST(SmacAnimationGeometryTest, TyreTraceColourFollowsTheFirstSlidingWheelOfTheLine) {
    const Rgb text{255, 255, 255}, rolling{128, 255, 128};
    auto wheels = [](double x, std::array<bool, 4> marks) {
        std::array<SlamWheel, 4> w;
        for (std::size_t k = 0; k < 4; ++k) w[k] = {x + (k < 2 ? 4 : -4), k % 2 ? -3.0 : 3.0, marks[k]};
        return w;
    };
    struct Case {
        std::array<bool, 4> marks;  // of the second line
        std::array<bool, 4> textColoured;
    };
    const Case cases[] = {{{false, false, false, false}, {false, false, false, false}},
                          {{false, false, true, false}, {false, false, true, true}},
                          {{true, false, false, false}, {true, true, true, true}},
                          {{false, true, false, true}, {false, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.marks));
        const QByteArray file =
            "h1\r\nh2\r\nh3\r\nh4\r\n" + SlamLine(0, 0, 0, wheels(0, {})) + SlamLine(0.1, 0, 0, wheels(2, c.marks));
        AnimationRun run;
        run.twoVehicles = false;
        run.slam[0] = ReadSlamRows(file);
        ASSERT_EQ(run.slam[0].size(), 2u);
        EXPECT_EQ(TextColouredWheels(run.slam[0][1]), c.textColoured);
        for (int i = 0; i < 2; ++i) run.pva[0].push_back({i * 0.1, 2.0 * i, 0, 0, 20, 0, 0, 0, 0, 0});
        FrameView v;
        v.ox = 5000, v.oy = 4000, v.scale = 2;
        v.cgTrace = {false, false};
        v.colours.palette[1] = text;
        v.colours.standard[11] = rolling;
        AnimationPainter painter;
        DrawingRecorder one, retraced;
        painter.record(one, run, 0, false, v, nullptr);
        painter.record(one, run, 1, false, v, nullptr);
        painter.traceRun(retraced, run, 2, v);
        for (const DrawingRecorder* r : {&one, &retraced}) {
            std::vector<Primitive> lines = r->Of(Primitive::Shape::Line);
            ASSERT_EQ(lines.size(), 4u);
            for (std::size_t k = 0; k < 4; ++k) {
                // Wheel k's trace starts where the first line put it.
                const SlamWheel& w = run.slam[0][0].wheels[k];
                const auto at = std::find_if(lines.begin(), lines.end(), [&](const Primitive& p) {
                    return std::abs(p.x1 - (5000 + 100 * w.y)) < 1e-6 && std::abs(p.y1 - (4000 - 100 * w.x)) < 1e-6;
                });
                ASSERT_NE(at, lines.end()) << k;
                EXPECT_EQ(at->colour, c.textColoured[k] ? text : rolling) << k;
                EXPECT_EQ(at->style, c.marks[k] ? DrawStyle::Solid : DrawStyle::Dot) << k;
            }
        }
    }
}

TEST(SmacResultFilesTest, VehicleDamageFileReadsBackWhatTheSplitWrites) {
    const std::vector<DamageRow> rows = {{1.5, -20, 100.25, 30}, {0, 0, -5, 7.125}};
    EXPECT_EQ(ReadVehicleDamageRows(VehicleDamageFileBytes(rows)), rows);
    EXPECT_EQ(ReadVehicleDamageRows("1 2 3 4\r\n5 6 7\r\n"), (std::vector<DamageRow>{{1, 2, 3, 4}}));
    EXPECT_TRUE(ReadVehicleDamageRows("x 1 2 3").empty());
}

class SmacSasFileTest : public test::MolvaneTest {};

TEST_F(SmacSasFileTest, SixValuesRoundTripAndOtherFilesAreRefused) {
    const AnimationFit fit{0.4375, -1234.5, 17.25, 250, -3.125, -45.5};
    const QByteArray bytes = SasFileBytes(fit);
    EXPECT_EQ(bytes.count('\n'), 4);
    EXPECT_TRUE(bytes.split('\n')[1].startsWith("-1234.5       ")) << bytes.constData();  // the next print zone
    ASSERT_TRUE(SaveSasFile(path("project.sas"), fit).ok);
    AnimationFit back;
    ASSERT_TRUE(LoadSasFile(path("project.sas"), back).ok);
    EXPECT_EQ(back, fit);
    // Another layout with six numbers loads number by number; a short one keeps the rest.
    AnimationFit other;
    EXPECT_EQ(ReadSasText("2,3\n4 5 6 7 8", other), 6);
    EXPECT_EQ(other, (AnimationFit{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ReadSasText("9\nx", other), 1);
    EXPECT_EQ(other.scale, 9);
    EXPECT_EQ(other.panH, 3);
    // A file that is no ".sas" is refused, the settings kept and nothing written.
    writeFile(QStringLiteral("deck.si5"), "1\n2 3\n4 5\n6\n");
    AnimationFit kept = fit;
    const SasOutcome refused = LoadSasFile(path("deck.si5"), kept);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, NotSasMessage);
    EXPECT_EQ(kept, fit);
    EXPECT_FALSE(SaveSasFile(path("deck.si5"), fit).ok);
    EXPECT_EQ(readFile(QStringLiteral("deck.si5")), "1\n2 3\n4 5\n6\n");
}

// ---- The player ------------------------------------------------------------------------------

// A run of `n` records 0.1 s apart; contact (the engine's phase 1) from record `contact`.
AnimationRun SyntheticRun(int n, int contact) {
    AnimationRun run;
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < n; ++i) {
            run.pva[std::size_t(v)].push_back({i * 0.1, v * 10.0 + i, 5.0 * v, 0, 20, 0, 0, 0, 0, 0});
            SlamRow w;
            w.t = i * 0.1;
            w.phase = i < contact ? 0 : i < contact + 2 ? 1 : 2;
            run.slam[std::size_t(v)].push_back(w);
        }
    return run;
}

struct Recorded {
    std::vector<std::size_t> frames, traces;
    int clears = 0, ends = 0;
    AnimationPlayer::Sink sink() {
        AnimationPlayer::Sink s;
        s.clear = [this] { ++clears; };
        s.record = [this](std::size_t i, bool frame) { (frame ? frames : traces).push_back(i); };
        s.ended = [this] { ++ends; };
        return s;
    }
};

TEST(SmacAnimationPlayerTest, PacedFramesPauseAtContactAndStepBack) {
    const AnimationRun run = SyntheticRun(21, 7);  // no lateral velocity: only the phase says contact
    EXPECT_EQ(run.firstContact(), 7u);
    Recorded rec;
    PlayerSettings s;
    s.displayInterval = 6;
    s.dtprno = 0.1;
    AnimationPlayer p(run, s, rec.sink(), nullptr);
    p.start(100);
    EXPECT_EQ(rec.frames, std::vector<std::size_t>{0});  // the start positions, held
    p.advance(100.9);
    EXPECT_EQ(p.state(), AnimationPlayer::State::Hold);
    p.advance(101.0);  // the clock starts
    p.advance(101.45);
    EXPECT_EQ(p.current(), 4u);  // paced: records up to t = 0.4 are due
    p.advance(102);
    EXPECT_EQ(p.state(), AnimationPlayer::State::Paused);
    EXPECT_EQ(p.shown(), 7u);
    EXPECT_EQ(rec.frames, (std::vector<std::size_t>{0, 7}));
    // Ten seconds of pause do not count.
    p.resume(112);
    p.advance(112.05);
    EXPECT_EQ(p.current(), 7u);
    p.advance(112.11);
    EXPECT_EQ(p.current(), 8u);
    p.requestPause();
    p.advance(112.12);  // the next record becomes a frame and the player pauses on it
    EXPECT_EQ(p.shown(), 9u);
    p.stepBack();
    EXPECT_EQ(p.shown(), 8u);
    EXPECT_EQ(p.state(), AnimationPlayer::State::Paused);
    p.stepForward();
    EXPECT_EQ(p.shown(), 9u);
    p.resume(200);
    p.advance(300);
    EXPECT_EQ(p.state(), AnimationPlayer::State::Stopped);
    EXPECT_EQ(rec.frames.back(), 20u);  // the end
    EXPECT_EQ(rec.ends, 1);
}

TEST(SmacAnimationPlayerTest, FixedIntervalsAndTheLateralVelocityFallback) {
    AnimationRun run = SyntheticRun(21, 100);
    Recorded rec;
    PlayerSettings s;
    s.displayInterval = 1;  // every 0.25 s: 2.5 records, taken to the even neighbour 2
    s.dtprno = 0.1;
    s.slowMotion = 0;  // no waiting
    AnimationPlayer p(run, s, rec.sink(), nullptr);
    p.start(0);
    p.advance(1);
    EXPECT_EQ(rec.frames, (std::vector<std::size_t>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    // Files without the phase column: contact is both lateral velocities non-zero.
    for (auto& w : run.slam) w.clear();
    run.pva[0][12].v = 1;
    run.pva[1][12].v = -1;
    EXPECT_EQ(run.firstContact(), 12u);
}

TEST(SmacAnimationPlayerTest, RepeatWaitsThenReplaysWithTheDemonstrationChoices) {
    const AnimationRun run = SyntheticRun(5, 2);
    Recorded rec;
    PlayerSettings s;
    s.displayInterval = 7;
    s.repeat = s.demo = true;
    s.slowMotion = 0;
    double r = 0.9;
    AnimationPlayer p(run, s, rec.sink(), [&r] { return r; });
    p.start(0);
    p.advance(1);
    EXPECT_EQ(p.state(), AnimationPlayer::State::RepeatWait);
    EXPECT_TRUE(p.flippedBackground());
    EXPECT_EQ(p.repeatLineWidth(), 5);
    EXPECT_EQ(p.settings().displayInterval, 8);  // floor(9 r)
    EXPECT_EQ(p.settings().rotation, -162.9);    // 181 r to two decimals, negated
    p.advance(2.7);
    EXPECT_EQ(p.replays(), 1);
    p.advance(2.75);
    EXPECT_EQ(p.replays(), 2);
    p.stop();
    EXPECT_FALSE(p.advance(10));
}

// The background picture needs all three: "BP" ticked, a picture on and an interval of
// 7 or less.
TEST(SmacAnimationPlayerTest, BackgroundPictureConditions) {
    struct Case {
        bool ticked, pictureOn;
        int interval;
        bool shown;
    };
    for (const Case& c : {Case{true, true, 0, true}, Case{true, true, 7, true}, Case{false, true, 3, false},
                          Case{true, false, 3, false}, Case{true, true, 8, false}})
        EXPECT_EQ(BackgroundShown(c.ticked, c.pictureOn, c.interval), c.shown)
            << c.ticked << c.pictureOn << " interval " << c.interval;
}

TEST(SmacAnimationPlayerTest, FitOfTheScale) {
    Extents e;
    e.widen(-10, -5);
    e.widen(30, 15);
    ViewFit fit;
    ASSERT_TRUE(FitAnimationScale(e, 10000, 6000, 500, fit));
    EXPECT_DOUBLE_EQ(fit.scale, 5000.0 / 1000 * 0.975);  // the height is the tighter one
    EXPECT_EQ(fit.centreX, 500);
    EXPECT_EQ(fit.centreY, 250);
    ViewFit kept;
    EXPECT_FALSE(FitAnimationScale(Extents{}, 10000, 6000, 500, kept));
    Extents point;
    point.widen(1, 1);
    EXPECT_FALSE(FitAnimationScale(point, 10000, 6000, 500, kept));  // no width to divide by
    EXPECT_EQ(kept.scale, 1);
}

class SmacRealRunTest : public test::MolvaneTest {};

// The engine on the intersection deck: vehicle 1 strikes vehicle 2 at 0.442 s; the
// records are 0.01 s apart.
TEST_F(SmacRealRunTest, IntersectionRunPausesAtFirstContactStepsBackAndRepeats) {
    ASSERT_TRUE(QFile::copy(molvane::test::SourcePath(QStringLiteral("benchmarks/smac_intersection.dat")),
                            path(QStringLiteral("INPUT.DAT"))));
    std::string error;
    ASSERT_EQ(smacmo::run_deck_file(std::filesystem::path(path(QStringLiteral("INPUT.DAT")).toStdString()), error), 0)
        << error;
    ASSERT_TRUE(SplitDamageFile(folder()));
    AnimationRun run;
    ASSERT_EQ(LoadAnimationRun(folder(), true, run), RunLoad::Ok);
    ASSERT_GT(run.records(), 250u);
    ASSERT_FALSE(run.damage[0].empty());
    const std::size_t contact = run.firstContact();
    EXPECT_NEAR(run.meanTime(contact), 0.45, 0.006);

    Recorded rec;
    PlayerSettings s;
    s.displayInterval = 6;
    s.dtprno = 0.01;
    AnimationPlayer p(run, s, rec.sink(), [] { return 0.0; });
    p.start(clock->seconds);
    while (p.state() != AnimationPlayer::State::Paused && clock->seconds < 10) {
        clock->advance(0.03);
        p.advance(clock->seconds);
    }
    ASSERT_EQ(p.state(), AnimationPlayer::State::Paused);
    EXPECT_EQ(p.shown(), contact);
    p.stepBack();
    EXPECT_EQ(p.shown(), contact - 1);
    // Repeat from here on: the run ends, waits 1.75 s and plays again.
    p.settings().repeat = true;
    p.resume(clock->seconds);
    while (p.replays() < 2 && clock->seconds < 20) {
        clock->advance(0.03);
        p.advance(clock->seconds);
    }
    EXPECT_EQ(p.replays(), 2);
    EXPECT_EQ(rec.ends, 1);

    // One vehicle: no vehicle-2 dataset; the vehicle-1 graphs still read.
    QFile::remove(FindFileNoCase(folder(), Vehicle2PvaName));
    EXPECT_EQ(LoadAnimationRun(folder(), true, run), RunLoad::NoVehicle2);
    EXPECT_FALSE(ReadPvaFile(folder(), Vehicle1PvaName).empty());
}

}  // namespace
}  // namespace molvane::smac
