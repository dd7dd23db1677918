#include "momentum/digital/motion/dlm_symbols.h"

#include "core/angles.h"
#include "core/drawing_recorder.h"
#include "support/molvane_test.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::dlm {
namespace {

using test::MolvaneTest;

class DlmSymbolsTest : public MolvaneTest {};

bool Near(const PicturePoint& p, double x, double y, double eps = 5e-4) {
    return std::abs(p.x - x) < eps && std::abs(p.y - y) < eps;
}

TEST_F(DlmSymbolsTest, KindFollowsFilesImportAndStyle) {
    SymbolVehicle crush;
    crush.hasCrushFile = true;
    SymbolVehicle imported;
    imported.imported = true;
    SymbolVehicle plain;
    // A crush file wins whatever the style; a plain vehicle in "Arrows" is a box.
    EXPECT_EQ(SymbolKindOf(crush, 0), SymbolKind::CrushOutline);
    EXPECT_EQ(SymbolKindOf(crush, 1), SymbolKind::CrushOutline);
    EXPECT_EQ(SymbolKindOf(imported, 1), SymbolKind::Footprint);
    EXPECT_EQ(SymbolKindOf(imported, 0), SymbolKind::Dart);
    EXPECT_EQ(SymbolKindOf(plain, 1), SymbolKind::Box);
    EXPECT_EQ(SymbolKindOf(plain, 0), SymbolKind::Dart);
}

TEST_F(DlmSymbolsTest, HeadingTurnedWithOneCorrectionEachWay) {
    const double cases[][2] = {{200, 20}, {-200, 340}, {400, 220}, {0, 180}, {180, 360}, {-700, -160}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TurnedSymbolHeading(c[0]), c[1]) << c[0];
}

TEST_F(DlmSymbolsTest, DartBoxAndFootprintGeometry) {
    const SymbolScale scale{2, 25, 50, 10};  // k 2, S 25
    const PicturePoint at{1000, 500};
    SymbolVehicle v;

    // Dart: tip at the point, barbs 15 S k at +-20 degrees, notch 10 S k.
    UnitShapeGeometry dart = SymbolShape(SymbolKind::Dart, v, scale, 10, 200, at);  // theta = 20 + 10
    ASSERT_EQ(dart.lines.size(), 4u);
    EXPECT_DOUBLE_EQ(dart.drawnHeading, 30);
    EXPECT_NEAR(dart.lines[0].x2, 1000 + 750 * SinDeg(50), 1e-9);
    EXPECT_NEAR(dart.lines[0].y2, 500 + 750 * CosDeg(50), 1e-9);
    EXPECT_NEAR(dart.lines[2].x2, 1000 + 500 * SinDeg(30), 1e-9);  // barb to notch
    EXPECT_EQ(dart.lines[0].x1, 1000);

    // Box: a circle of 2 S, the chevron behind the point, fourteen lines in all, the
    // two levels 6.5 x 0.65 x k below and above the corners at 23 S 0.65 k.
    UnitShapeGeometry box = SymbolShape(SymbolKind::Box, v, scale, 0, 180, at);  // theta = 360
    ASSERT_EQ(box.lines.size(), 14u);
    ASSERT_EQ(box.circles.size(), 1u);
    EXPECT_EQ(box.circles[0].radius, 50);
    EXPECT_NEAR(box.lines[0].x2, 1000, 1e-9);  // chevron point 13 S k behind
    EXPECT_NEAR(box.lines[0].y2, 500 - 650, 1e-9);
    const double Q = 23 * 25 * 0.65 * 2, h = 6.5 * 0.65 * 2;
    bool lowerCorner = false, upperCorner = false;
    for (const ShapeSegment& l : box.lines) {
        lowerCorner |=
            std::abs(l.x1 - (1000 + Q * SinDeg(30))) < 1e-9 && std::abs(l.y1 - (500 + Q * CosDeg(30) - h)) < 1e-9;
        upperCorner |=
            std::abs(l.x2 - (1000 + Q * SinDeg(30))) < 1e-9 && std::abs(l.y2 - (500 + Q * CosDeg(30) + h)) < 1e-9;
    }
    EXPECT_TRUE(lowerCorner);
    EXPECT_TRUE(upperCorner);

    // Footprint: A = (x + s F - c W, y - s W - c F) with s, c of 180 - heading.
    v.imported = true;
    v.FrontToCg = 100, v.CgToRear = 86, v.VehicleWidth = 75;
    const double heading = 30, s = SinDeg(180 - heading), c = CosDeg(180 - heading);
    const double F = 100 * 10, R = 86 * 10, W = 37.5 * 10;  // k 2 x 50 / 10 = 10 a inch
    UnitShapeGeometry fp = SymbolShape(SymbolKind::Footprint, v, scale, 0, heading, at);
    ASSERT_EQ(fp.lines.size(), 6u);
    EXPECT_TRUE(Near({fp.lines[0].x1, fp.lines[0].y1}, 1000 + s * F - c * W, 500 - s * W - c * F));  // A
    EXPECT_TRUE(Near({fp.lines[0].x2, fp.lines[0].y2}, 1000 + s * F + c * W, 500 + s * W - c * F));  // B
    EXPECT_TRUE(Near({fp.lines[1].x1, fp.lines[1].y1}, 1000 + s * F / 1.75 - c * W, 500 - s * W - c * F / 1.75));
    EXPECT_TRUE(Near({fp.lines[3].x1, fp.lines[3].y1}, 1000 - s * R - c * W, 500 - s * W + c * R));  // RA

    // Zero dimensions: every line shrinks to the point.
    v.FrontToCg = v.CgToRear = v.VehicleWidth = 0;
    for (const ShapeSegment& l : SymbolShape(SymbolKind::Footprint, v, scale, 0, heading, at).lines)
        EXPECT_TRUE(Near({l.x1, l.y1}, 1000, 500) && Near({l.x2, l.y2}, 1000, 500));
}

TEST_F(DlmSymbolsTest, OnlyTheCrushOutlineWritesRecords) {
    DrawingRecorder recorder;
    DlmCanvas picture(&recorder), records;
    records.BeginCad(QString(), [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
    const QByteArray emptyScreen = records.screenBytes();
    const SymbolScale scale{1, 25, 50, 10};
    SymbolVehicle plain;
    DrawVehicleSymbol({&picture, &records, false, 3}, plain, scale, 1, 0, 90, {100, 100}, Rgb{1, 2, 3});
    EXPECT_EQ(recorder.Of(Primitive::Shape::Line).size(), 14u);
    EXPECT_EQ(records.screenBytes(), emptyScreen);

    // A second-file copy of a box draws nothing at all.
    recorder.Forget();
    DrawVehicleSymbol({&picture, &records, true, 3}, plain, scale, 1, 0, 90, {4, 2}, Rgb{1, 2, 3});
    EXPECT_TRUE(recorder.primitives().empty());

    // The crush outline: records named by vehicle and point, on the screen file or,
    // in second-file mode, only on the second file and not drawn.
    SymbolVehicle crush;
    crush.number = 2;
    crush.hasCrushFile = true;
    crush.crush = VehicleGeometry::BuiltIn();
    DrawVehicleSymbol({&picture, &records, false, 3}, crush, scale, 0, 180, 45, {5000, 4000}, Rgb{1, 2, 3});
    EXPECT_FALSE(recorder.primitives().empty());
    EXPECT_TRUE(records.screenBytes().contains("VL23F"));
    const QByteArray secondBefore = records.secondBytes();
    recorder.Forget();
    DrawVehicleSymbol({&picture, &records, true, 4}, crush, scale, 0, 0, 45, {80, 64}, Rgb{1, 2, 3});
    EXPECT_TRUE(recorder.primitives().empty());
    EXPECT_TRUE(records.secondBytes().contains("VL24F"));
    EXPECT_TRUE(records.secondBytes().contains("Tire24"));
    EXPECT_NE(records.secondBytes(), secondBefore);
    EXPECT_FALSE(records.cad().OutlineSecondFile);

    // A crush file whose vehicle could not be read draws and writes nothing.
    crush.crush.reset();
    const QByteArray screen = records.screenBytes();
    DrawVehicleSymbol({&picture, &records, false, 5}, crush, scale, 0, 0, 45, {5000, 4000}, Rgb{1, 2, 3});
    EXPECT_EQ(records.screenBytes(), screen);
}

TEST_F(DlmSymbolsTest, SecondFileArrowhead) {
    const ArrowheadPoints p = SecondFileArrowhead({100, 50}, 90);
    EXPECT_TRUE(Near(p[0], 100, 50));
    EXPECT_TRUE(Near(p[1], 104.698, 48.290));
    EXPECT_TRUE(Near(p[2], 103.4, 50));
    EXPECT_TRUE(Near(p[3], 104.698, 51.710));
    EXPECT_TRUE(Near(p[4], 100, 50));
}

}  // namespace
}  // namespace molvane::dlm
