#include "vehicles/outline/outline.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/file_io.h"
#include "core/graphics_palette.h"
#include "core/run_constants.h"
#include "support/molvane_test.h"
#include "vehicles/outline/cad_records.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// The 45 leading values of a crush vehicle file, one a line, as the crush analysis
// writes them.
struct CrsContent {
    std::vector<double> depths = std::vector<double>(20, BlankMarker);
    std::array<QString, 5> flags{QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("False"),
                                 QStringLiteral("False"), QStringLiteral("Test car")};
    VehicleDimensions dims;

    QByteArray bytes() const {
        CaseWriter w;
        w.numberLine(2000).numberLine(150).numberLine(80);
        for (double c : depths) w.numberLine(c);
        for (const QString& f : flags) w.textLine(f);
        for (double v : {3.0, 3200.0, 0.0, 50.0}) w.numberLine(v);
        const auto& s = dims;
        for (double v :
             {s.wheelbase, s.cgToFrontAxle, s.cgToFront, s.length, s.width, s.damageWidth, s.damageOffset, s.frontTrack,
              s.rearTrack, s.frontTireRadius, s.rearTireRadius, s.frontTireWidth, s.rearTireWidth})
            w.numberLine(v);
        // Values of the crush analysis after the 45th are never read.
        w.numberLine(123).textLine(QStringLiteral("crush data"));
        return w.bytes();
    }
};

VehicleDimensions Car() { return VehicleGeometry::BuiltIn().dims; }

// A small box-like vehicle: 2 ft long and wide, CG in the middle, no wheels.
VehicleDimensions SmallVehicle() {
    VehicleDimensions s;
    s.cgToFront = 12;
    s.length = 24;
    s.width = 24;
    return s;
}

class OutlineTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        graphicsPalette().GraphPalette = GraphPaletteFor(false, graphicsPalette().QbColorTable);
    }
    Rgb bg() const { return graphicsPalette().GraphPalette[0]; }
    Rgb fg() const { return graphicsPalette().GraphPalette[1]; }
    Rgb standard(int n) const { return graphicsPalette().QbColorTable[std::size_t(n <= 4 ? n : n + 1)]; }

    QString writeCrs(const CrsContent& c, const QString& name = QStringLiteral("car.crs")) {
        writeFile(name, c.bytes());
        return name;
    }
    static OutlineArgs Args(const QString& tag, const QString& file) {
        OutlineArgs a;
        a.tag = tag;
        a.vehicleFile = file;
        a.colour = Rgb{0, 0, 200};
        return a;
    }
};

std::vector<Primitive> Lines(const DrawingRecorder& r) { return r.Of(Primitive::Shape::Line); }

// ---- Geometry values -----------------------------------------------------------------

TEST(VehicleGeometryTest, BodyAxlesAndTyresOfTheBuiltInCarInInches) {
    const DrawingDimensions d = ToDrawingUnits(VehicleGeometry::BuiltIn(), 12);  // drawing units = inches
    EXPECT_DOUBLE_EQ(d.F, 93);
    EXPECT_DOUBLE_EQ(d.R, 93);
    EXPECT_DOUBLE_EQ(d.b, 48);
    const auto segs = OutlineBodySegments(d);
    ASSERT_EQ(segs.size(), 22u);
    EXPECT_EQ(segs[0].index, 'F');
    EXPECT_DOUBLE_EQ(segs[0].from.u, 93);
    EXPECT_DOUBLE_EQ(segs[0].from.v, -37.5);
    EXPECT_DOUBLE_EQ(segs[1].from.u, -93);
    EXPECT_EQ(segs[3].index, 'B');
    // Front axle between the inner tyre sides: (63 − 8) / 2.
    EXPECT_DOUBLE_EQ(segs[4].from.u, 60);
    EXPECT_DOUBLE_EQ(segs[4].to.v, 27.5);
    EXPECT_DOUBLE_EQ(segs[5].from.u, -48);
    // Front tyre line 1 at u = a + rf across the inner to the outer side; rear line 9 at −(b + rr).
    EXPECT_EQ(segs[6].role, OutlineRole::Tyre);
    EXPECT_EQ(segs[6].index, 1);
    EXPECT_DOUBLE_EQ(segs[6].from.u, 75);
    EXPECT_DOUBLE_EQ(segs[6].from.v, 27.5);
    EXPECT_DOUBLE_EQ(segs[6].to.v, 35.5);
    EXPECT_EQ(segs[14].index, 9);
    EXPECT_DOUBLE_EQ(segs[14].from.u, -63);
    EXPECT_EQ(segs[21].index, 16);
    EXPECT_DOUBLE_EQ(segs[21].to.v, -35.5);
}

TEST(VehicleGeometryTest, CrushProfilePositions) {
    struct Case {
        const char* name;
        DamagedSide side;
        double D, O;
        bool cad;
        std::vector<double> along;  // v of front/rear damage, u of side damage, in drawing order
    };
    const Case cases[] = {
        {"front", DamagedSide::Front, 60, 0, false, {-30, 0, 30}},
        {"front offset", DamagedSide::Front, 60, 10, false, {-20, 10, 40}},
        {"front offset cad", DamagedSide::Front, 60, 10, true, {20, -10, -40}},
        {"right side", DamagedSide::Right, 40, 0, false, {-20, 0, 20}},
        {"right side cad (last first)", DamagedSide::Right, 40, 0, true, {20, 0, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingDimensions d;
        d.F = 90;
        d.R = 100;
        d.W = 70;
        d.D = c.D;
        d.O = c.O;
        d.side = c.side;
        d.c = {4, 0, 6};
        const CrushProfileShape s = CrushProfile(d, c.cad);
        ASSERT_EQ(s.depthLines.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const bool side = c.side == DamagedSide::Right;
            EXPECT_DOUBLE_EQ(side ? s.depthLines[i].to.u : s.depthLines[i].to.v, c.along[i]);
        }
        if (c.side == DamagedSide::Front) {
            // From the crushed point up to the front end; a depth of 0 has zero length.
            EXPECT_DOUBLE_EQ(s.depthLines[0].from.u, 86);
            EXPECT_DOUBLE_EQ(s.depthLines[0].to.u, 90);
            EXPECT_DOUBLE_EQ(s.depthLines[1].from.u, 90);
            ASSERT_TRUE(s.edge);
            EXPECT_FALSE(s.sideLine);
            const double lo = c.cad ? c.D / 2 - c.O : c.O - c.D / 2;
            EXPECT_DOUBLE_EQ(s.edge->from.v, lo);
            EXPECT_DOUBLE_EQ(s.edge->to.v, c.cad ? -c.D / 2 - c.O : c.O + c.D / 2);
        } else {
            EXPECT_DOUBLE_EQ(s.crushed[0].v, (70 - 8) / 2.0);
            EXPECT_DOUBLE_EQ(s.crushed[0].u, -20);
            EXPECT_DOUBLE_EQ(s.depthLines[0].to.v, 35);
            EXPECT_FALSE(s.edge);
            ASSERT_TRUE(s.sideLine);
            EXPECT_DOUBLE_EQ(s.sideLine->from.u, -20);
            EXPECT_DOUBLE_EQ(s.sideLine->to.u, 20);
        }
        // Crushed points stay in the order of j whatever the drawing order.
        EXPECT_DOUBLE_EQ(s.crushed[2].u, c.side == DamagedSide::Right ? 20 : 84);
    }
}

TEST(VehicleGeometryTest, RearLeftAndNoSide) {
    DrawingDimensions d;
    d.F = 90;
    d.R = 100;
    d.W = 70;
    d.D = 40;
    d.c = {5, 5};
    d.side = DamagedSide::Rear;
    EXPECT_DOUBLE_EQ(CrushProfile(d, false).crushed[0].u, -95);  // inside the rear end
    d.side = DamagedSide::Left;
    EXPECT_DOUBLE_EQ(CrushProfile(d, false).crushed[0].v, -30);
    EXPECT_DOUBLE_EQ(CrushProfile(d, false).depthLines[0].to.v, -35);
    d.side = DamagedSide::None;  // zero-length depth lines along the rear end
    const auto none = CrushProfile(d, false);
    EXPECT_DOUBLE_EQ(none.crushed[0].u, -100);
    EXPECT_DOUBLE_EQ(none.depthLines[1].from.u, none.depthLines[1].to.u);
    d.side = DamagedSide::Description;  // side rules, no depth
    EXPECT_DOUBLE_EQ(CrushProfile(d, false).crushed[0].v, 0);
}

// ---- Vehicle file --------------------------------------------------------------------

TEST_F(OutlineTest, CrushFileDepthsAndDamagedSide) {
    CrsContent c;
    c.dims = Car();
    for (int j = 0; j < 6; ++j) c.depths[std::size_t(j)] = j + 1;
    c.flags[0] = QStringLiteral("True");
    c.flags[2] = QStringLiteral("True");
    auto r = ReadCrushVehicleFile(writeCrs(c));
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.vehicle.crushDepths, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.vehicle.side, DamagedSide::Right);  // the last flag that reads "True"
    EXPECT_EQ(r.vehicle.dims, Car());

    // Only C3 filled: n is raised to 2 and C3 falls beyond it.
    CrsContent only3;
    only3.depths[2] = 7;
    r = ReadCrushVehicleFile(writeCrs(only3));
    EXPECT_EQ(r.vehicle.crushDepths, (std::vector<double>{0, 0}));
    EXPECT_EQ(r.vehicle.side, DamagedSide::None);

    CrsContent desc;
    desc.flags[4] = QStringLiteral("True");
    EXPECT_EQ(ReadCrushVehicleFile(writeCrs(desc)).vehicle.side, DamagedSide::Description);
    desc.flags[4] = QStringLiteral("true");
    EXPECT_EQ(ReadCrushVehicleFile(writeCrs(desc)).vehicle.side, DamagedSide::None);
}

TEST_F(OutlineTest, MalformedOrMissingCrushFileNeverCrashes) {
    EXPECT_FALSE(ReadCrushVehicleFile(QStringLiteral("none.crs")).opened);

    // A short file: the values that are there count, the rest stay 0.
    writeFile(QStringLiteral("short.crs"), "2000\r\n1\r\n2\r\n5\r\n6\r\n");
    auto r = ReadCrushVehicleFile(QStringLiteral("short.crs"));
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.vehicle.crushDepths, (std::vector<double>{5, 6}));
    EXPECT_EQ(r.vehicle.dims, VehicleDimensions{});

    // A garbled value is skipped in step: the following values keep their places.
    CrsContent c;
    c.dims = Car();
    QByteArray bytes = c.bytes();
    bytes.replace("\r\n 108 \r\n", "\r\nabc\r\n");
    writeFile(QStringLiteral("garbled.crs"), bytes);
    r = ReadCrushVehicleFile(QStringLiteral("garbled.crs"));
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.vehicle.dims.wheelbase, 0);
    EXPECT_EQ(r.vehicle.dims.cgToFrontAxle, 60);
    EXPECT_EQ(r.vehicle.dims.rearTireWidth, 8);

    for (const QByteArray& junk :
         {QByteArray(), QByteArray("\xff\xfe\x00garbage,,,\r\n\r\n", 17), QByteArray(5000, ',')}) {
        writeFile(QStringLiteral("junk.crs"), junk);
        OutlineArgs a = Args(outline_tag::SMAC, QStringLiteral("junk.crs"));
        a.drawDamage = true;
        DrawingRecorder rec;
        EXPECT_EQ(DrawVehicleOutline(a, &rec), OutlineStatus::VehicleFileShort);
    }

    // A missing file draws nothing at all.
    DrawingRecorder rec;
    OutlineArgs a = Args(outline_tag::SMAC, QStringLiteral("none.crs"));
    EXPECT_EQ(DrawVehicleOutline(a, &rec), OutlineStatus::VehicleFileMissing);
    EXPECT_TRUE(rec.primitives().empty());
}

TEST(CrushVehicleParseTest, ArbitraryBytesNeverBreakTheReader) {
    // Deterministic noise biased towards the characters the layout uses.
    const char alphabet[] = " \r\n,.-+0123456789eETruefalsFxyz\"\xff";
    std::uint32_t seed = 12345;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int length = int(seed % 400);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            bytes.append(alphabet[(seed >> 16) % (sizeof(alphabet) - 1)]);
        }
        seed = seed * 1664525u + 1013904223u;
        // The whole-file reading of the same bytes stays in its ranges too.
        CaseReader full(bytes);
        CrushVehicleFile file;
        const int values = ParseCrushVehicleFile(full, file);
        EXPECT_TRUE(values >= 0 && values <= CrushFileValues);
        EXPECT_TRUE(file.vehicle.surface >= 0 && file.vehicle.surface <= 4);

        CaseReader reader(bytes);
        bool complete = true;
        const VehicleGeometry g = ParseCrushVehicle(reader, &complete);
        EXPECT_GE(g.crushDepths.size(), 2u);
        EXPECT_LE(g.crushDepths.size(), 20u);
        OutlineArgs a;
        a.tag = outline_tag::DLM;
        a.vehicle = g;
        a.drawDamage = true;
        const OutlinePlan plan = PlanVehicleOutline(a, g, OutlineEnvironment{});
        EXPECT_GE(plan.strokes.size(), 22u);
    }
}

// ---- Tags ------------------------------------------------------------------------------

TEST_F(OutlineTest, TagsDecideMarkerZoomAndPlacement) {
    CrsContent c;
    c.dims = Car();
    const QString file = writeCrs(c);
    struct Case {
        QString tag;
        std::size_t lines;  // body 4 + axles 2 + tyres 16, + 5 marker lines
        bool circle;
        double frontX, frontY;  // centre of the front end line on the picture
    };
    // heading 90, offset 0, scale 12 (inches), point (1000, 2000), zoom 2.
    const Case cases[] = {
        {outline_tag::LM, 22, false, 2000 + 93, 4000},  // point × zoom, angle 90, ZF 1
        {outline_tag::DLM, 22, false, 1000 + 93, 2000},
        {outline_tag::SMAC, 27, true, 2 * (1000 + 93), 4000},  // ZF = zoom
        {outline_tag::AM, 27, true, 2 * (1000 + 93), 4000},
        {QStringLiteral("lm"), 22, false, 1000 + 93, 2000},  // not "LM": heading as given, ZF 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag.toStdString());
        OutlineArgs a = Args(k.tag, file);
        a.heading = 90;
        a.scale = 12;
        a.x = 1000;
        a.y = 2000;
        a.zoom = 2;
        a.verticalZoom = 7;
        DrawingRecorder rec;
        ASSERT_EQ(DrawVehicleOutline(a, &rec), OutlineStatus::Drawn);
        EXPECT_EQ(Lines(rec).size(), k.lines);
        EXPECT_EQ(rec.Of(Primitive::Shape::Circle).size(), k.circle ? 1u : 0u);
        EXPECT_DOUBLE_EQ(a.verticalZoom, 2);
        // The first body line is the front end, across the vehicle.
        const Primitive front = Lines(rec)[k.circle ? 5 : 0];
        EXPECT_NEAR((front.x1 + front.x2) / 2, k.frontX, 1e-9);
        EXPECT_NEAR((front.y1 + front.y2) / 2, k.frontY, 1e-9);
        EXPECT_NEAR(std::abs(front.y2 - front.y1), 75 * (k.circle ? 2 : 1), 1e-9);
    }
}

TEST_F(OutlineTest, RotationFollowsTheHeadingClockwise) {
    CrsContent c;
    c.dims = Car();
    const QString file = writeCrs(c);
    for (double heading : {0.0, 30.0, 135.0, 270.0}) {
        SCOPED_TRACE(heading);
        OutlineArgs a = Args(outline_tag::SMAC, file);
        a.heading = heading;
        a.scale = 12;
        a.x = 3000;
        a.y = 2000;
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec);
        const Primitive front = Lines(rec)[5];
        const double t = heading / runConstants().DegPerRad;
        EXPECT_NEAR((front.x1 + front.x2) / 2, 3000 + 93 * std::sin(t), 1e-9);
        EXPECT_NEAR((front.y1 + front.y2) / 2, 2000 - 93 * std::cos(t), 1e-9);
        // The side at negative v lies to the vehicle's left.
        const Primitive left = Lines(rec)[7];
        EXPECT_NEAR(left.x1, 3000 + 93 * std::sin(t) - 37.5 * std::cos(t), 1e-9);
    }
}

TEST_F(OutlineTest, WrittenArguments) {
    CrsContent c;
    c.dims = Car();
    const QString file = writeCrs(c);

    // "LM": the point is multiplied by the zoom and written back; a zoom below 1 becomes 1.
    OutlineArgs lm = Args(outline_tag::LM, file);
    lm.x = 10;
    lm.y = 20;
    lm.zoom = 0.5;
    lm.verticalZoom = 9;
    DrawVehicleOutline(lm, nullptr);
    EXPECT_EQ(lm.zoom, 1);
    EXPECT_EQ(lm.verticalZoom, 1);
    EXPECT_EQ(lm.x, 10);

    // "ZSTRIDE": the front end is given; the CG lies F behind it (heading 90: to the left).
    OutlineArgs z = Args(outline_tag::ZSTRIDE, file);
    z.heading = 90;
    z.scale = 12;
    z.x = 500;
    z.y = 300;
    DrawVehicleOutline(z, nullptr);
    EXPECT_NEAR(z.x, 500 - 93, 1e-9);
    EXPECT_NEAR(z.y, 300, 1e-9);

    // Vehicle 2 of the stride animation is mirrored: heading 0 puts its front down.
    OutlineArgs z2 = Args(outline_tag::ZSTRIDE, file);
    z2.scale = 12;
    z2.x = 500;
    z2.y = 300;
    z2.vehicleNumber = 2;
    DrawingRecorder rec;
    DrawVehicleOutline(z2, &rec);
    EXPECT_NEAR(z2.y, 300 - 93, 1e-9);
    EXPECT_NEAR(Lines(rec)[0].y1, 300, 1e-9);  // the front end stays where it was given
    EXPECT_NEAR(Lines(rec)[1].y1, 300 - 186, 1e-9);

    // "ROT": the file is ignored, the built-in car is drawn at (320, 240) × zoom.
    OutlineArgs rot = Args(outline_tag::ROT, QStringLiteral("none.crs"));
    rot.scale = 12;
    rot.zoom = 3;
    rot.x = 1;
    rot.y = 1;
    DrawingRecorder rr;
    EXPECT_EQ(DrawVehicleOutline(rot, &rr), OutlineStatus::Drawn);
    EXPECT_EQ(rot.x, 320);
    EXPECT_EQ(rot.y, 240);
    const Primitive circle = rr.Of(Primitive::Shape::Circle).at(0);
    EXPECT_NEAR(circle.x1, 960, 1e-9);
    EXPECT_NEAR(circle.rx, 45, 1e-9);
    const Primitive front = Lines(rr)[5];
    EXPECT_NEAR(front.y1, 3 * (240 - 93), 1e-9);
    EXPECT_NEAR(std::abs(front.x2 - front.x1), 3 * 75, 1e-9);

    // No colour: nothing drawn, yet "ROT" moved its point and the zoom is not touched.
    OutlineArgs none = Args(outline_tag::ROT, {});
    none.colour.reset();
    none.zoom = 0.25;
    DrawingRecorder nr;
    EXPECT_EQ(DrawVehicleOutline(none, &nr), OutlineStatus::NotDrawn);
    EXPECT_TRUE(nr.primitives().empty());
    EXPECT_EQ(none.x, 320);
    EXPECT_EQ(none.zoom, 0.25);

    // "AM" without a vehicle draws the built-in car; other tags draw every line on the point.
    OutlineArgs am = Args(outline_tag::AM, {});
    am.scale = 12;
    DrawingRecorder ar;
    DrawVehicleOutline(am, &ar);
    EXPECT_NEAR(std::abs(Lines(ar)[5].x2 - Lines(ar)[5].x1), 75, 1e-9);
    OutlineArgs smac = Args(outline_tag::SMAC, {});
    smac.x = 50;
    smac.y = 60;
    DrawingRecorder sr;
    DrawVehicleOutline(smac, &sr);
    EXPECT_EQ(Lines(sr)[5].x1, Lines(sr)[5].x2);
    EXPECT_EQ(Lines(sr)[5].x1, 50);
}

TEST_F(OutlineTest, Colours) {
    CrsContent c;
    c.dims = Car();
    c.depths[0] = 2;
    c.depths[1] = 3;
    c.flags[0] = QStringLiteral("True");
    c.dims.damageWidth = 40;
    const QString file = writeCrs(c);
    const Rgb mine{1, 2, 3};

    const auto draw = [&](const QString& tag, Rgb colour, int vehicle, OutlineArgs* out = nullptr) {
        OutlineArgs a = Args(tag, file);
        a.colour = colour;
        a.vehicleNumber = vehicle;
        a.drawDamage = true;
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec);
        if (out) *out = a;
        return rec.primitives();
    };
    // SMAC: markers first (circle, 2 detail, 3 marker), body, axles+tyres, depth 2 + edge, profile.
    OutlineArgs a;
    auto p = draw(outline_tag::SMAC, mine, 1, &a);
    ASSERT_EQ(p.size(), 6u + 4 + 18 + 3 + 1);
    EXPECT_EQ(*a.colour, standard(12));
    EXPECT_EQ(p[0].colour, fg());              // marker circle
    EXPECT_EQ(p[1].colour, standard(13));      // cross line
    EXPECT_EQ(p[6].colour, standard(12));      // body
    EXPECT_EQ(p[10].colour, fg());             // axle
    EXPECT_EQ(p[28].colour, standard(13));     // depth line
    EXPECT_EQ(p.back().colour, standard(12));  // profile line
    draw(outline_tag::SMAC, mine, 2, &a);
    EXPECT_EQ(*a.colour, standard(6));

    // The same inputs in the background colour erase exactly: every element in bg,
    // the colour argument kept.
    p = draw(outline_tag::SMAC, bg(), 1, &a);
    EXPECT_EQ(*a.colour, bg());
    for (const Primitive& q : p) EXPECT_EQ(q.colour, bg());

    // Blue background.
    graphicsPalette().GraphPalette = GraphPaletteFor(true, graphicsPalette().QbColorTable);
    p = draw(outline_tag::SMAC, mine, 2, &a);
    EXPECT_EQ(*a.colour, standard(14));
    EXPECT_EQ(p[1].colour, standard(11));
    graphicsPalette().GraphPalette = GraphPaletteFor(false, graphicsPalette().QbColorTable);

    p = draw(outline_tag::AM, mine, 0);
    EXPECT_EQ(p[0].colour, graphicsPalette().GraphPalette[9]);
    EXPECT_EQ(p[1].colour, mine);
    EXPECT_EQ(p[6].colour, mine);
    EXPECT_EQ(p[28].colour, mine);
    p = draw(outline_tag::LM, mine, 1);
    EXPECT_EQ(p[0].colour, mine);
    EXPECT_EQ(p[4].colour, fg());
    EXPECT_EQ(p[22].colour, standard(13));
}

TEST_F(OutlineTest, VehicleValueDrawsAsItsFile) {
    CrsContent c;
    c.dims = Car();
    c.depths[0] = 4;
    c.depths[1] = 1;
    c.depths[2] = 3;
    c.flags[1] = QStringLiteral("True");
    c.dims.damageWidth = 50;
    c.dims.damageOffset = 5;
    const QString file = writeCrs(c);
    OutlineArgs fromFile = Args(outline_tag::SMAC, file);
    fromFile.drawDamage = true;
    fromFile.heading = 33;
    OutlineArgs fromValue = fromFile;
    fromValue.vehicleFile.clear();
    fromValue.vehicle = ReadCrushVehicleFile(file).vehicle;
    DrawingRecorder a, b;
    DrawVehicleOutline(fromFile, &a);
    DrawVehicleOutline(fromValue, &b);
    ASSERT_EQ(a.primitives().size(), b.primitives().size());
    for (std::size_t i = 0; i < a.primitives().size(); ++i) {
        EXPECT_EQ(a.primitives()[i].x1, b.primitives()[i].x1);
        EXPECT_EQ(a.primitives()[i].y2, b.primitives()[i].y2);
    }
}

// ---- CAD records -----------------------------------------------------------------------

class CadRecordsTest : public OutlineTest {
protected:
    std::vector<QString> labels(const QString& content) {
        std::vector<QString> out;
        for (const QString& line : content.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out.push_back(line.section(QLatin1Char(' '), -1));  // labels hold no blanks
        return out;
    }
    OutlineArgs dlm(const QString& file, bool damage) {
        OutlineArgs a = Args(outline_tag::DLM, file);
        a.drawDamage = damage;
        a.scale = 62.5;
        a.heading = 180;
        a.x = 400;
        a.y = 300;
        return a;
    }
};

TEST_F(CadRecordsTest, SmallVehicleFirstFileByteForByte) {
    CrsContent c;
    c.dims = SmallVehicle();
    const QString file = writeCrs(c);
    CadExport cad;
    cad.OutlinePointIndex = 3;
    OutlineArgs a = Args(outline_tag::DLM, file);
    a.scale = 12;     // drawing units = inches
    a.heading = 180;  // angle 0: front up
    a.x = 100;
    a.y = 200;
    DrawingRecorder rec;
    ASSERT_EQ(DrawVehicleOutline(a, &rec, &cad), OutlineStatus::Drawn);
    const QByteArray expected =
        " 88            188          VL13F\r\n"
        " 112           188          VL13F\r\n"
        " 88            212          VL13R\r\n"
        " 112           212          VL13R\r\n"
        " 88            188          VL13L\r\n"
        " 88            212          VL13L\r\n"
        " 112           188          VL13B\r\n"
        " 112           212          VL13B\r\n";
    EXPECT_EQ(cad.first().bytes(), expected);
    EXPECT_TRUE(cad.second().bytes().isEmpty());

    ASSERT_TRUE(cad.saveFiles());
    EXPECT_EQ(readFile(CadFirstFileName), expected);
    EXPECT_TRUE(readFile(CadSecondFileName).isEmpty());

    // A full disk: the point files stay as they were and the caller has the reason.
    CadExport next;
    next.write({PointRecord{1, 2, QStringLiteral("X")}});
    const SaveFaultInjection fault(SaveStep::Write, ENOSPC);
    const SaveResult failed = next.saveFiles();
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(readFile(CadFirstFileName), expected);
}

TEST_F(CadRecordsTest, RecordsPerFileAndDamage) {
    CrsContent undamaged;
    undamaged.dims = Car();
    const QString plain = writeCrs(undamaged, QStringLiteral("plain.crs"));

    // First file, no damage: eight body records only.
    {
        CadExport cad;
        OutlineArgs a = dlm(plain, true);
        DrawVehicleOutline(a, nullptr, &cad);
        auto l = labels(cad.first().content());
        // An undamaged file still has n = 2 zero depths on side 0: depth lines, edge and
        // profile points follow the body.
        EXPECT_EQ(l.size(), 8u + 4 + 2 + 2);
        OutlineArgs b = dlm(plain, false);
        CadExport only;
        DrawVehicleOutline(b, nullptr, &only);
        l = labels(only.first().content());
        ASSERT_EQ(l.size(), 8u);
        for (const QString& s : l) EXPECT_TRUE(s.startsWith(QStringLiteral("VL10")));
    }
    // Second file: 8 + 4 + 32 records in feet about the reference point, and no profile drawn.
    {
        CadExport cad;
        cad.OutlineSecondFile = true;
        OutlineArgs a = dlm(plain, false);
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec, &cad);
        EXPECT_EQ(a.scale, 1);
        const auto l = labels(cad.second().content());
        ASSERT_EQ(l.size(), 44u);
        EXPECT_EQ(l[8], QStringLiteral("FA10"));
        EXPECT_EQ(l[10], QStringLiteral("RA10"));
        EXPECT_EQ(l[12], QStringLiteral("Tire101"));
        EXPECT_EQ(l[43], QStringLiteral("Tire1016"));
        EXPECT_TRUE(cad.first().content().isEmpty());
        // Front end at 93 in = 7.75 ft above the point (heading 180 → front up).
        EXPECT_TRUE(cad.second().content().startsWith(QStringLiteral(" 396.875       292.25       VL10F\r\n")));
        EXPECT_EQ(Lines(rec).size(), 22u);
    }
    // Front damage with 4 depths in the first file: 8 C-, 2 LineV, 4 DamageV.
    CrsContent front;
    front.dims = Car();
    front.dims.damageWidth = 60;
    front.flags[0] = QStringLiteral("True");
    for (int j = 0; j < 4; ++j) front.depths[std::size_t(j)] = 6 + j;
    const QString frontFile = writeCrs(front, QStringLiteral("front.crs"));
    {
        CadExport cad;
        cad.OutlinePointIndex = 12;
        OutlineArgs a = dlm(frontFile, true);
        a.vehicleNumber = 2;
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec, &cad);
        const auto l = labels(cad.first().content());
        ASSERT_EQ(l.size(), 8u + 8 + 2 + 4);
        EXPECT_EQ(l[0], QStringLiteral("VL212F"));
        EXPECT_EQ(l[8], QStringLiteral("C-1V212"));
        EXPECT_EQ(l[15], QStringLiteral("C-4V212"));
        EXPECT_EQ(l[16], QStringLiteral("LineV212"));
        EXPECT_EQ(l[18], QStringLiteral("DamageV212"));
        EXPECT_EQ(Lines(rec).size(), 22u + 4 + 1 + 3);

        // The same vehicle into the second file: the profile is written, not drawn.
        CadExport second;
        second.OutlineSecondFile = true;
        OutlineArgs b = dlm(frontFile, true);
        DrawingRecorder rec2;
        DrawVehicleOutline(b, &rec2, &second);
        EXPECT_EQ(labels(second.second().content()).size(), 44u + 8 + 2 + 4);
        EXPECT_EQ(Lines(rec2).size(), 22u);
    }
    // Right side damage (written as side 4 in the CAD diagram): C- from the last j down, no LineV.
    CrsContent side = front;
    side.flags[0] = QStringLiteral("False");
    side.flags[2] = QStringLiteral("True");
    const QString sideFile = writeCrs(side, QStringLiteral("side.crs"));
    {
        CadExport cad;
        OutlineArgs a = dlm(sideFile, true);
        a.scale = 12;
        a.heading = 180;
        a.x = 0;
        a.y = 0;
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec, &cad);
        const auto l = labels(cad.first().content());
        ASSERT_EQ(l.size(), 8u + 8 + 4);
        EXPECT_EQ(l[8], QStringLiteral("C-4V10"));
        EXPECT_EQ(l[14], QStringLiteral("C-1V10"));
        EXPECT_EQ(l[16], QStringLiteral("DamageV10"));
        // Left in the CAD diagram's frame: the crushed point of C4 at x = −(W/2 − c4) = −28.5.
        EXPECT_TRUE(cad.first().content().split(QStringLiteral("\r\n"))[8].startsWith(QStringLiteral("-28.5 ")));
        // The undamaged side line is drawn without a record.
        EXPECT_EQ(Lines(rec).size(), 22u + 4 + 1 + 3);
    }
}

TEST_F(CadRecordsTest, OtherTagsAndNoExportWriteNoRecords) {
    CrsContent c;
    c.dims = Car();
    const QString file = writeCrs(c);
    // Every tag but "DLM" (also "dlm", of another case) writes no record.
    for (const QString& tag : {outline_tag::LM, outline_tag::ZSTRIDE, outline_tag::ROT, outline_tag::AM,
                               outline_tag::SMAC, QStringLiteral("dlm")}) {
        CadExport cad;
        OutlineArgs a = Args(tag, file);
        a.drawDamage = true;
        DrawingRecorder rec;
        DrawVehicleOutline(a, &rec, &cad);
        EXPECT_TRUE(cad.first().content().isEmpty()) << tag.toStdString();
        EXPECT_FALSE(Lines(rec).empty()) << tag.toStdString();
    }
    // "DLM" on screen without an export in progress draws the whole vehicle.
    OutlineArgs d = dlm(file, true);
    DrawingRecorder rec;
    EXPECT_EQ(DrawVehicleOutline(d, &rec, nullptr), OutlineStatus::Drawn);
    EXPECT_EQ(Lines(rec).size(), 22u + 2 + 1 + 1);
}

}  // namespace
}  // namespace molvane
