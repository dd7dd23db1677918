/*
 * Draws vehicles onto the diagram's canvas and checks the result from what it leaves behind: the
 * records in the two CAD files, found by name, the recorded lines and circles, the outcome and the
 * changed window data. The geometry tests use a recorder that keeps shapes as numbers, while the
 * moment-arm tests need a real picture box because the search reads colours from pixels. Expected
 * positions are worked out from 5.125 picture units per inch at zoom 1. Records pile up over
 * several draws until the CAD files are begun again, so tests that count them depend on when that
 * happens.
 */
#include "momentum/digital/vehicles/dlm_vehicle_drawing.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <cmath>
#include <functional>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_canvas.h"
#include "momentum/digital/vehicles/dlm_vehicle_data.h"
#include "support/molvane_test.h"

namespace molvane::dlm {
namespace {

// One record: two coordinates, in picture units for the screen file and in feet for the second
// file, and the name of the feature it belongs to.
struct VehRec {
    double x = 0, y = 0;
    QString name;
};

// The records of one CAD file's text (after its header and empty line).
std::vector<VehRec> VehRecordsOf(const QByteArray& bytes) {
    std::vector<VehRec> out;
    const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // Lines that do not split into exactly three parts are dropped, among them the empty one
        // after the last line end.
        if (parts.size() == 3) out.push_back({parts[0].toDouble(), parts[1].toDouble(), parts[2]});
    }
    return out;
}

// Keeps the order of writing, which the tests rely on when they take index 0 as the first end of a
// line.
std::vector<VehRec> VehNamed(const std::vector<VehRec>& records, const QString& name) {
    std::vector<VehRec> out;
    for (const VehRec& r : records)
        if (r.name == name) out.push_back(r);
    return out;
}

double VehDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// A front-damaged car with two crush points.
DiagramVehicle VehFrontDamagedCar() {
    DiagramVehicle v;
    v.OverallWidth = 75;
    v.Wheelbase = 110;
    v.CgToFrontAxle = 40;
    v.FrontTrack = 62;
    v.RearTrack = 61;
    v.TireRadiusFront = v.TireRadiusRear = 12;
    v.TireWidthFront = v.TireWidthRear = 8;
    v.DamageSide = FrontDamage;
    v.DamageWidth = 60;
    // Points that are not set below stay blank, so a test that raises CrushPointCount must fill in
    // the depth as well.
    v.CrushDepths.fill(BlankMarker);
    v.CrushPositions.fill(BlankMarker);
    v.CrushDepths[1] = 10;
    v.CrushDepths[2] = 20;
    v.CrushPointCount = 2;
    return v;
}

class VehicleDrawingTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // Indexed by vehicle number, with element 0 unused. The two vehicles differ so that a
        // mix-up between them shows in the drawn lengths.
        d.FrontToCg = {0, 100, 120};
        d.CgToRear = {0, 86, 70};
        style = VehicleDrawStyleOf(currentSettings(), graphicsPalette().QbColorTable,
                                   GraphPaletteFor(false, graphicsPalette().QbColorTable));
    }
    // Leaves the PDOF, the momentum change, the impact point in the second file and both ticks at
    // their defaults, so a test sets only what it is about.
    static VehicleDrawRequest At(int v, double x, double y, double heading = 0) {
        VehicleDrawRequest rq;
        rq.CurrentVehicle = v;
        rq.VehicleDrawX = x;
        rq.VehicleDrawY = y;
        rq.VehicleDrawAngle = heading;
        return rq;
    }
    // Draws with the CAD files open on a recording picture of 15000 x 9000 twips, y up.
    VehicleDrawOutcome draw(DiagramVehicle& car, const VehicleDrawRequest& rq) {
        recorder.Scale(0, 9000, 15000, 0);
        // The files are begun only when none are open, so a second draw adds to the records of the
        // first. A test that wants a fresh start calls BeginCad itself before drawing.
        if (!canvas.cadOpen()) canvas.BeginCad(QString());
        return DrawDiagramVehicles(canvas, d, car, rq, style);
    }
    std::vector<VehRec> screen() const { return VehRecordsOf(canvas.screenBytes()); }
    std::vector<VehRec> second() const { return VehRecordsOf(canvas.secondBytes()); }
    // The lines of one colour the drawing made, in picture units (y up).
    std::vector<std::array<double, 4>> linesOf(Rgb colour) const {
        std::vector<std::array<double, 4>> out;
        // The recorder counts y from the top, so 9000 - y brings it back to the upward y of the
        // expected values.
        for (const Primitive& p : recorder.Of(Primitive::Shape::Line))
            if (p.colour == colour) out.push_back({p.x1, 9000 - p.y1, p.x2, 9000 - p.y2});
        return out;
    }

    DigitalMomentumData d;
    VehicleDrawStyle style;
    DrawingRecorder recorder{15000, 9000};
    // Holds a pointer to the recorder, which is declared first so that it is built before the
    // canvas and outlives it.
    DlmCanvas canvas{&recorder};
};

TEST(VehiclePlacementTest, HeadingRoundsHalvesToEvenAndSinesAreCutToFiveDecimals) {
    // 45.5 + 90 = 135.5 and 46.5 + 90 = 136.5 both become 136, the even neighbour; ordinary
    // rounding would make the second 137.
    EXPECT_EQ(DrawHeadingFor(45.5), 136);
    EXPECT_EQ(DrawHeadingFor(46.5), 136);
    EXPECT_EQ(DrawHeadingFor(0), 90);
    const VehiclePlacement p = VehiclePlacement::At(30, 0, 0, 1, 0, 0);  // h = 120
    // The sine of 120 degrees is 0.866025..., cut to 0.86602 where rounding would give 0.86603.
    // Scaled it is 5.125 x 0.86602 = 4.4383525, cut again to 4.43835.
    EXPECT_DOUBLE_EQ(p.HeadingSin, 0.86602);
    // The computed cosine may fall just short of -0.5 and then be cut to -0.49999, so the
    // tolerance is slightly more than one step of the fifth decimal.
    EXPECT_NEAR(p.HeadingCos, -0.5, 1.1e-5);
    EXPECT_DOUBLE_EQ(p.ScaledSin, 4.43835);
    // Zoom 2 puts every part twice as far out; the second file does not change.
    const VehiclePlacement z1 = VehiclePlacement::At(0, 5000, 4000, 1, 10, 20);
    const VehiclePlacement z2 = VehiclePlacement::At(0, 5000, 4000, 2, 10, 20);
    EXPECT_DOUBLE_EQ(z2.Picture(100, 30).x - 5000, 2 * (z1.Picture(100, 30).x - 5000));
    EXPECT_EQ(z2.Second(100, 30), z1.Second(100, 30));
    // At heading 0 the vehicle points along +x: 120 in ahead is 10 + 120 / 12 = 20, and -24 in
    // across is 20 - 24 / 12 = 18.
    EXPECT_EQ(z1.Second(120, -24), (PicturePoint{20, 18}));
}

TEST(VehiclePlacementTest, ForceLineLengthAndArcAngles) {
    EXPECT_DOUBLE_EQ(ForceLineLengthOf(FrontDamage, 0, 100, 70, 0), 100);
    EXPECT_DOUBLE_EQ(ForceLineLengthOf(FrontDamage, 0, 40, 70, 0), 100);  // never below 100
    // At 90 degrees the side formula leaves only the reach, 130, since cos p takes away the width
    // term; the tolerance covers the cosine not being exactly 0.
    EXPECT_NEAR(ForceLineLengthOf(RightDamage, 90, 130, 70, 0), 130, 1e-9);
    EXPECT_EQ(ReachLengthOf(100, 86), 100);
    EXPECT_EQ(ReachLengthOf(80, 86), 86);
    // Ray 120 gives 90 - 120 = -30, brought to 330, and an end of 555 - 360 = 195. Ray -310 gives
    // 400, brought to 40, and an end of 265.
    const struct { double ray, start, end; } arcs[] = {{120, 330, 195}, {-310, 40, 265}, {90, 0, 225}};
    for (const auto& a : arcs) {
        EXPECT_DOUBLE_EQ(RotationArcAngles(a.ray).start, a.start) << a.ray;
        EXPECT_DOUBLE_EQ(RotationArcAngles(a.ray).end, a.end) << a.ray;
    }
}

TEST_F(VehicleDrawingTest, BodyUsesTheVehiclesOwnLengthsAndWritesItsEdges) {
    DiagramVehicle car = VehFrontDamagedCar();
    // A count of 0 leaves out the whole crush part, so only body, axles and tires are written.
    car.CrushPointCount = 0;
    ASSERT_TRUE(draw(car, At(1, 5000, 4000)).drawn);
    const auto front = VehNamed(screen(), QStringLiteral("VL-ME-F1"));
    ASSERT_EQ(front.size(), 2u);
    // The front lies 100 x 5.125 = 512.5 ahead of 5000, and its ends are 37.5 x 5.125 = 192.1875
    // to either side of 4000, the lower one first.
    EXPECT_DOUBLE_EQ(front[0].x, 5512.5);
    EXPECT_DOUBLE_EQ(front[0].y, 3807.8125);
    EXPECT_DOUBLE_EQ(front[1].x, 5512.5);
    EXPECT_DOUBLE_EQ(front[1].y, 4192.1875);
    EXPECT_DOUBLE_EQ(VehNamed(screen(), QStringLiteral("VL-ME-R1"))[0].x, 5000 - 86 * 5.125);

    // Vehicle 2 is drawn with its own 120 in ahead, not vehicle 1's.
    ASSERT_TRUE(draw(car, At(2, 5000, 4000)).drawn);
    EXPECT_DOUBLE_EQ(VehNamed(screen(), QStringLiteral("VL-ME-F2"))[0].x, 5000 + 120 * 5.125);

    // Without crush points: the eight body records on screen, axles and tires in the
    // second file, nothing of the crush.
    size_t screenCount = 0;
    // The file now holds both vehicles, and their records are told apart by the number that ends
    // the name.
    for (const VehRec& r : screen()) screenCount += r.name.endsWith(QLatin1Char('1'));
    EXPECT_EQ(screenCount, 8u);
    EXPECT_EQ(VehNamed(second(), QStringLiteral("fAxle1")).size(), 2u);
    EXPECT_EQ(VehNamed(second(), QStringLiteral("Itire161")).size(), 2u);
    EXPECT_EQ(VehNamed(second(), QStringLiteral("Itire51")).size(), 2u);
    EXPECT_TRUE(VehNamed(screen(), QStringLiteral("COD1")).empty());
}

TEST_F(VehicleDrawingTest, ImpactPointOnTheBottomEdgeStandsIn) {
    DiagramVehicle car = VehFrontDamagedCar();
    car.CrushPointCount = 0;
    // A VehicleDrawY of 0 is not used as a position: the body is placed around y = 3787 instead,
    // which puts this front corner at 3594.8125.
    draw(car, At(1, 5000, 0));
    EXPECT_DOUBLE_EQ(VehNamed(screen(), QStringLiteral("VL-ME-F1"))[0].y, 3787 - 37.5 * 5.125);
}

TEST_F(VehicleDrawingTest, FrontAndSideProfilesPlaceEveryCrushedAndFacePoint) {
    // Front damage, evenly spaced, C = 10, 20, 10 over 60 in, F = 100, at (1000, 2000).
    DiagramVehicle car = VehFrontDamagedCar();
    car.CrushDepths[3] = 10;
    car.CrushPointCount = 3;
    draw(car, At(1, 1000, 2000));
    const double k = 5.125;
    // Three points over 60 in stand 30 in apart, at 30, 0 and -30 across. Their depths count back
    // from the front: 100 - 10 = 90, 100 - 20 = 80 and 90 again.
    const double crushedX[] = {90, 80, 90}, ys[] = {30, 0, -30};
    for (int i = 0; i < 3; ++i) {
        // Each point gives a pair of records, first the crushed point and then its place on the
        // undamaged face.
        const auto c = VehNamed(screen(), QStringLiteral("VME1C%1").arg(i + 1));
        ASSERT_EQ(c.size(), 2u) << i;
        EXPECT_DOUBLE_EQ(c[0].x, 1000 + crushedX[i] * k) << i;
        EXPECT_DOUBLE_EQ(c[0].y, 2000 + ys[i] * k) << i;
        EXPECT_DOUBLE_EQ(c[1].x, 1000 + 100 * k) << i;
    }
    const auto face = VehNamed(screen(), QStringLiteral("VME1D"));
    ASSERT_EQ(face.size(), 2u);
    EXPECT_DOUBLE_EQ(face[0].y, 2000 + 30 * k);
    EXPECT_DOUBLE_EQ(face[1].y, 2000 - 30 * k);
    // The profile itself goes under its own name with one record per crush point, while the face
    // line above needs just its two ends.
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("VME1D3")).size(), 3u);

    // Right side damage at measured positions 0, 25, 50 (L 50, D 5, W 70).
    DiagramVehicle side = VehFrontDamagedCar();
    side.DamageSide = RightDamage;
    side.Pdof = 90;
    side.OverallWidth = 70;
    side.DamageWidth = 50;
    side.DamageOffset = 5;
    side.Equidistant = false;
    const double depths[] = {5, 10, 5}, positions[] = {0, 25, 50};
    for (int i = 0; i < 3; ++i) {
        side.CrushDepths[std::size_t(i + 1)] = depths[i];
        side.CrushPositions[std::size_t(i + 1)] = positions[i];
    }
    side.CrushPointCount = 3;
    draw(side, At(2, 1000, 2000));
    // A measured position runs along the side: position - 50 / 2 + 5 gives -20, 5 and 30. The
    // right face lies at -70 / 2 = -35, and the depths move the points inwards to -30, -25 and
    // -30.
    const double x[] = {-20, 5, 30}, crushedY[] = {-30, -25, -30};
    for (int i = 0; i < 3; ++i) {
        const auto c = VehNamed(screen(), QStringLiteral("VME2C%1").arg(i + 1));
        ASSERT_EQ(c.size(), 2u) << i;
        EXPECT_DOUBLE_EQ(c[0].x, 1000 + x[i] * k) << i;
        EXPECT_DOUBLE_EQ(c[0].y, 2000 + crushedY[i] * k) << i;
        EXPECT_DOUBLE_EQ(c[1].y, 2000 - 35 * k) << i;
    }
    // The face line record checked for front damage above is not written for this side.
    EXPECT_TRUE(VehNamed(screen(), QStringLiteral("VME2D")).empty());
}

TEST_F(VehicleDrawingTest, ZoneProfilesLieAtTheirShareOfEachDepth) {
    DiagramVehicle car = VehFrontDamagedCar();
    car.ZonesOn = true;
    car.ZoneUnit = 0;
    // With unit 0 the depths are percentages, the first zone at indexes 1 to 20 and the second at
    // 21 to 40, one per crush point.
    for (int k = 1; k <= 20; ++k) {
        car.ZoneDepths[std::size_t(k)] = 50;
        car.ZoneDepths[std::size_t(20 + k)] = 25;
    }
    draw(car, At(1, 1000, 2000));
    const auto c2 = VehNamed(screen(), QStringLiteral("VME1C2"));
    // Three pairs in the order measured, both zones, first zone. At depth 20 the zones come to 50
    // + 25 = 75 percent, or 15 in, and 50 percent, or 10 in.
    ASSERT_EQ(c2.size(), 6u);
    const double face = 1000 + 100 * 5.125;
    EXPECT_DOUBLE_EQ(face - c2[0].x, 20 * 5.125);  // measured
    EXPECT_DOUBLE_EQ(face - c2[2].x, 15 * 5.125);  // both zones: three quarters
    EXPECT_DOUBLE_EQ(face - c2[4].x, 10 * 5.125);  // first zone: half
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("VME1D1")).size(), 2u);
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("VME1D2")).size(), 2u);

    // Zone depths in inches ignore C.
    canvas.BeginCad(QString());
    car.ZoneUnit = 2;
    // Unit 2 reads the inch depths at 60 + i and 80 + i, here for point 2: 4 in for the first zone
    // and 4 + 3 = 7 in for both.
    car.ZoneDepths[62] = 4;
    car.ZoneDepths[82] = 3;
    draw(car, At(1, 1000, 2000));
    const auto inches = VehNamed(screen(), QStringLiteral("VME1C2"));
    EXPECT_DOUBLE_EQ(face - inches[2].x, 7 * 5.125);
    EXPECT_DOUBLE_EQ(face - inches[4].x, 4 * 5.125);
}

TEST_F(VehicleDrawingTest, OnePointProfileDrawsNoProfileButTheRestOfTheVehicle) {
    DiagramVehicle car = VehFrontDamagedCar();
    car.CrushDepths[2] = BlankMarker;
    car.CrushPointCount = 1;
    const VehicleDrawOutcome out = draw(car, At(1, 1000, 2000));
    EXPECT_TRUE(out.crushDrawn);
    EXPECT_TRUE(VehNamed(screen(), QStringLiteral("VME1C1")).empty());
    EXPECT_TRUE(VehNamed(screen(), QStringLiteral("VME1D3")).empty());
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("VME1D")).size(), 2u);
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("COD1")).size(), 1u);
    // Spacing points evenly divides the width by the count less one, which is 0 for a single
    // point. These checks make sure that no such quotient, nor an unset point, reaches the file.
    for (const VehRec& r : screen()) {
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y)) << r.name.toStdString();
        EXPECT_FALSE(r.x == 0 && r.y == 0) << r.name.toStdString();  // never the picture's corner
    }
}

TEST_F(VehicleDrawingTest, VehiclesWithoutUsableDataAreSkippedWithoutARecord) {
    struct Case {
        const char* name;
        // Changes one good set-up so that the vehicle can no longer be drawn. It may reach into
        // the window data, the vehicle or the request, as the reasons for skipping are spread over
        // all three.
        std::function<void(DiagramVehicle&, DigitalMomentumData&, VehicleDrawRequest&)> spoil;
    } cases[] = {
        {"zero dimensions",
         [](DiagramVehicle& v, DigitalMomentumData& dd, VehicleDrawRequest&) {
             v.OverallWidth = 0;
             dd.FrontToCg[1] = dd.CgToRear[1] = 0;
         }},
        {"no width", [](DiagramVehicle& v, DigitalMomentumData&, VehicleDrawRequest&) { v.OverallWidth = 0; }},
        {"heading not a number",
         [](DiagramVehicle&, DigitalMomentumData&, VehicleDrawRequest& rq) { rq.VehicleDrawAngle = std::nan(""); }},
        {"vehicle 3", [](DiagramVehicle&, DigitalMomentumData&, VehicleDrawRequest& rq) { rq.CurrentVehicle = 3; }},
    };
    for (const Case& c : cases) {
        // Some cases change the fixture's own d, so it is put back after each one; without that,
        // the zeroed lengths would make the later cases pass for the wrong reason.
        DigitalMomentumData saved = d;
        DiagramVehicle car = VehFrontDamagedCar();
        VehicleDrawRequest rq = At(1, 1000, 2000);
        c.spoil(car, d, rq);
        // Opened here so that draw() finds the files open and adds to empty ones; with the
        // recorder cleared as well, anything found afterwards comes from this case.
        canvas.BeginCad(QString());
        recorder.Forget();
        EXPECT_FALSE(draw(car, rq).drawn) << c.name;
        EXPECT_TRUE(screen().empty()) << c.name;
        EXPECT_TRUE(second().empty()) << c.name;
        EXPECT_TRUE(recorder.primitives().empty()) << c.name;
        d = saved;
    }
}

TEST_F(VehicleDrawingTest, RearDamageWithPdof150DrawsItsForceAtMinus30) {
    DiagramVehicle car = VehFrontDamagedCar();
    car.DamageSide = RearDamage;
    car.Pdof = 150;
    draw(car, At(1, 5000, 4000));
    EXPECT_EQ(car.DamagePdof, -30);
    EXPECT_EQ(car.DamageSideSign, -1);
    // Heading 0 (h = 90): base -60; the longer part runs 1.5 x 100 x S in bearing 120.
    const auto force = linesOf(style.standard[10]);
    ASSERT_GE(force.size(), 2u);
    const auto& first = force[0];
    const double length = VehDistance(first[0], first[1], first[2], first[3]);
    // The formula stays under 100 for this car, about 96 even with both terms positive (0.866 x
    // 100 + 0.5 x 18.75), so the lower limit of 100 in applies.
    EXPECT_NEAR(length, 1.5 * 100 * 5.125, 1e-6);
    // The arguments are x before y, the reverse of the usual order, which turns the result into a
    // bearing: clockwise from straight up.
    EXPECT_NEAR(std::atan2(first[2] - first[0], first[3] - first[1]) * DegPerRad(), 120, 1e-9);
}

TEST_F(VehicleDrawingTest, ImpulseArrowIsTheMomentumChangeInBothFiles) {
    DiagramVehicle car = VehFrontDamagedCar();
    VehicleDrawRequest rq = At(1, 5000, 4000);
    // The two files scale the arrow separately: 40000 gives 1025 picture units, the length of 200
    // in on the picture, but 16 ft in the second file.
    rq.MomentumChange = 40000;
    rq.Pdof = 0;
    const VehicleDrawOutcome out = draw(car, rq);
    const auto picture = VehNamed(screen(), QStringLiteral("PDOF1"));
    ASSERT_EQ(picture.size(), 2u);
    EXPECT_NEAR(VehDistance(picture[0].x, picture[0].y, picture[1].x, picture[1].y), 1025, 1e-9);
    EXPECT_NEAR(picture[0].x, out.centroid.x, 1e-9);
    EXPECT_NEAR(picture[1].x - picture[0].x, -1025, 1e-9);  // PDOF 0 at heading 0: toward -x
    const auto feet = VehNamed(second(), QStringLiteral("PDOF1"));
    ASSERT_EQ(feet.size(), 2u);
    EXPECT_NEAR(VehDistance(feet[0].x, feet[0].y, feet[1].x, feet[1].y), 16, 1e-9);
    // The arrowheads: five records in each file, the second file's tip on the arrow's tip.
    const auto headFeet = VehNamed(second(), QStringLiteral("PDOFAH1"));
    ASSERT_EQ(headFeet.size(), 5u);
    EXPECT_NEAR(headFeet[0].x, feet[1].x, 1e-9);
    // Record 2 is the notch, 3.4 ft behind the tip in record 0.
    EXPECT_NEAR(VehDistance(headFeet[0].x, headFeet[0].y, headFeet[2].x, headFeet[2].y), 3.4, 1e-9);
    EXPECT_EQ(VehNamed(screen(), QStringLiteral("PDOFAH1")).size(), 5u);
    // The centroid circle of vehicle 1 at zoom 1.
    bool circle = false;
    for (const Primitive& p : recorder.Of(Primitive::Shape::Circle))
        circle |= std::abs(p.rx - 3.5625) < 1e-9 && std::abs(p.x1 - out.centroid.x) < 1e-9;
    EXPECT_TRUE(circle);
}

TEST(VehicleArrowheadTest, SecondFileArrowheadInFeet) {
    // The bearing of 90 points from the tip back along the arrow. The barbs are 5 long and 20
    // degrees to each side (5 cos 20 = 4.698, 5 sin 20 = 1.710), the notch is 3.4 back, and the
    // last point repeats the first to close the outline.
    const ArrowheadPoints p = NotchedArrowheadPoints({100, 50}, 90, 5, 3.4, 1);
    const double expected[5][2] = {{100, 50}, {104.698, 48.290}, {103.4, 50}, {104.698, 51.710}, {100, 50}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p[std::size_t(i)].x, expected[i][0], 5e-4) << i;
        EXPECT_NEAR(p[std::size_t(i)].y, expected[i][1], 5e-4) << i;
    }
}

// The moment arm is found on the picture's pixels.
class MomentArmTest : public VehicleDrawingTest {
protected:
    void SetUp() override {
        VehicleDrawingTest::SetUp();
        // One pixel covers 15 picture units, which sets how exactly an arm can be measured here.
        box.resize(1000, 600);  // 15000 x 9000 twips
        box.Scale(0, 9000, 15000, 0);
    }
    VehicleDrawOutcome drawOnPixels(DiagramVehicle& car, const VehicleDrawRequest& rq) {
        // Unlike draw(), this begins the files on each call, so the records belong to a single
        // call, including any repeated passes within it.
        pixels.BeginCad(QString());
        return DrawDiagramVehicles(pixels, d, car, rq, style);
    }
    PictureBox box;
    DlmCanvas pixels{&box};
};

TEST_F(MomentArmTest, ForceLineOffTheCentreOfGravityIsFoundAlongTheFirstRay) {
    // Left side damage with the force straight across (p = -90): the force line runs
    // lengthwise, e inches ahead of the centre of gravity.
    DiagramVehicle car = VehFrontDamagedCar();
    car.DamageSide = LeftDamage;
    car.Pdof = 0;
    car.DamageWidth = 40;
    car.DamageOffset = 0;
    // The lateral value counts from the end of the damage, whose middle is at 40 / 2 = 20, so 50
    // lies 30 in ahead of the centre of gravity.
    car.CodLateral = 20 + 30;  // centroid 30 in ahead of the damage's middle
    car.CodDepth = 5;
    const VehicleDrawOutcome out = drawOnPixels(car, At(1, 7500, 4500));
    ASSERT_TRUE(out.crushDrawn);
    EXPECT_TRUE(out.momentArmFound);
    // No restart means the line was already found at its first width.
    EXPECT_EQ(out.restarts, 0);
    // The ray leaves 8 degrees off the perpendicular, so it meets the line at 153.75 / cos 8 =
    // 155.3 rather than 153.75. The tolerance is one pixel.
    EXPECT_NEAR(out.momentArm, 30 * 5.125 / std::cos(8 / DegPerRad()), 15);
}

TEST_F(MomentArmTest, ForceLineThroughTheCentreOfGravityHasNoArm) {
    DiagramVehicle car = VehFrontDamagedCar();
    car.CodLateral = 30;  // the middle of a centred damage: straight through the CG
    car.CodDepth = 5;
    const VehicleDrawOutcome out = drawOnPixels(car, At(1, 7500, 4500));
    // An arm of 0 is a result here. A failed search also leaves momentArm at 0, so only
    // momentArmFound tells the two apart.
    EXPECT_TRUE(out.momentArmFound);
    EXPECT_EQ(out.momentArm, 0);
}

TEST_F(MomentArmTest, AMissedLineIsDrawnAgainWiderAndEveryRecordRepeated) {
    // The centre of gravity far off the picture: no ray can meet anything.
    DiagramVehicle car = VehFrontDamagedCar();
    // The picture ends at x = 15000, so the centre of gravity at 40000 leaves the search no pixels
    // to read near it.
    const VehicleDrawOutcome out = drawOnPixels(car, At(1, 40000, 4500));
    EXPECT_FALSE(out.momentArmFound);
    EXPECT_EQ(out.restarts, 4);  // widths 2, 3, 4, 5 after 1
    // Five passes, the first and four restarts, write the two front records anew: 5 x 2 = 10. The
    // limit of 6 is not itself drawn.
    EXPECT_EQ(VehNamed(VehRecordsOf(pixels.screenBytes()), QStringLiteral("VL-ME-F1")).size(), 10u);
    // The centroid record is not part of the repetition: five passes leave just one.
    EXPECT_EQ(VehNamed(VehRecordsOf(pixels.screenBytes()), QStringLiteral("COD1")).size(), 1u);
}

// Feeds in values that overflow, are not numbers or lie far outside the picture. The outcome is
// not examined, because either skipping or drawing is acceptable; the draw has to return and leave
// finite records behind.
TEST_F(MomentArmTest, HostileValuesDrawWithoutAFaultAndWriteOnlyFiniteRecords) {
    struct Case {
        const char* name;
        std::function<void(DiagramVehicle&, VehicleDrawRequest&)> set;
    } cases[] = {
        {"huge lengths",
         [](DiagramVehicle& v, VehicleDrawRequest&) {
             v.OverallWidth = 1e308;
             v.DamageWidth = 1e308;
         }},
        {"PDOF not a number", [](DiagramVehicle& v, VehicleDrawRequest&) { v.Pdof = std::nan(""); }},
        {"infinite centroid", [](DiagramVehicle& v, VehicleDrawRequest&) { v.CodDepth = HUGE_VAL; }},
        {"zero damage width, all points blank",
         [](DiagramVehicle& v, VehicleDrawRequest&) {
             v.DamageWidth = 0;
             v.CrushDepths.fill(BlankMarker);
             // Twenty points are claimed though all are blank, on a width of 0, so the points
             // coincide and the profile has no area to divide by.
             v.CrushPointCount = 20;
         }},
        {"huge zones",
         [](DiagramVehicle& v, VehicleDrawRequest&) {
             v.ZonesOn = true;
             v.ZoneDepths.fill(1e300);
         }},
        {"huge momentum change", [](DiagramVehicle&, VehicleDrawRequest& rq) { rq.MomentumChange = 1e308; }},
        {"far off the picture", [](DiagramVehicle&, VehicleDrawRequest& rq) { rq.VehicleDrawX = -1e300; }},
    };
    for (const Case& c : cases) {
        DiagramVehicle car = VehFrontDamagedCar();
        VehicleDrawRequest rq = At(1, 7500, 4500);
        c.set(car, rq);
        drawOnPixels(car, rq);
        for (const QByteArray& bytes : {pixels.screenBytes(), pixels.secondBytes()}) {
            // Both files must still open with their header, so a file that came out empty does not
            // pass merely for having no records to check.
            EXPECT_TRUE(bytes.startsWith("Vozedev Arizevad:  ")) << c.name;
            for (const VehRec& r : VehRecordsOf(bytes))
                EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y)) << c.name << " " << r.name.toStdString();
        }
    }
}

TEST_F(VehicleDrawingTest, CentroidCentringBringsVehicleTwosCentroidOntoVehicleOnes) {
    d.view.SliderValue = 10;  // zoom 2
    d.C2PointX = 100;
    d.C2PointY = 400;
    d.V2PointX = 50;
    d.V2PointY = -300;
    d.V4PointX = 20;
    d.V4PointY = 10;
    DiagramVehicle one = VehFrontDamagedCar(), two = VehFrontDamagedCar();
    two.DamageSide = RightDamage;
    // Vehicle 1 goes first because centring moves vehicle 2 onto the centroid this draw leaves
    // behind.
    const VehicleDrawOutcome first = draw(one, At(1, 6000, 4500));
    VehicleDrawRequest rq = At(2, d.view.ToPicture(d.C2()).x, d.view.ToPicture(d.C2()).y, 90);
    rq.CentroidTicked = true;
    // Centring changes the window data itself, so a copy is kept to measure how far the points
    // moved.
    const DigitalMomentumData before = d;
    const VehicleDrawOutcome centred = draw(two, rq);
    ASSERT_TRUE(centred.centred);
    EXPECT_TRUE(VehNamed(screen(), QStringLiteral("COD2")).empty());  // the rest waits for the redraw
    // The distance on the picture is halved because zoom 2 draws everything twice as far out,
    // while the stored points do not depend on the zoom.
    EXPECT_NEAR(d.CentreRefX, (first.centroid.x - centred.centroid.x) / 2, 1e-9);
    EXPECT_NEAR(d.CentreRefY, (first.centroid.y - centred.centroid.y) / 2, 1e-9);
    // The axes cross: a stored point's Y follows the picture's x and its X follows the picture's
    // y.
    EXPECT_DOUBLE_EQ(d.V2PointY - before.V2PointY, d.CentreRefX);
    EXPECT_DOUBLE_EQ(d.V4PointX - before.V4PointX, d.CentreRefY);

    // The redraw it asks for: vehicle 2 at its moved impact point.
    rq = At(2, d.view.ToPicture(d.C2()).x, d.view.ToPicture(d.C2()).y, 90);
    const VehicleDrawOutcome after = draw(two, rq);
    EXPECT_FALSE(after.centred);
    EXPECT_NEAR(after.centroid.x, first.centroid.x, 1e-6);
    EXPECT_NEAR(after.centroid.y, first.centroid.y, 1e-6);

    // Ticked while vehicle 1 is drawn: nothing moves.
    const DigitalMomentumData kept = d;
    VehicleDrawRequest v1 = At(1, 6000, 4500);
    v1.CentroidTicked = true;
    EXPECT_FALSE(draw(one, v1).centred);
    EXPECT_EQ(d.C2PointY, kept.C2PointY);
}

}  // namespace
}  // namespace molvane::dlm
