#include "momentum/crush/crush_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/run_constants.h"
#include "momentum/crush/colm_page.h"
#include "momentum/crush/vehicle_point_file.h"
#include "support/molvane_test.h"

namespace molvane::crush {
namespace {

// A car: CG 76 in behind the front, 60.8 in wide (the outline corner (76, 30.4)).
CrushVehicleData Car(int surface, double pdof) {
    CrushVehicleData d;
    d.cgToFront = 76;
    d.vehicleLength = 180;
    d.cgToRear = 104;
    d.vehicleWidth = 60.8;
    d.weight = 3000;
    d.wheelbase = 100;
    d.cgToFrontAxle = 40;
    d.frontTrack = d.rearTrack = 50;
    d.tireRadiusFront = d.tireRadiusRear = 12;
    d.tireWidthFront = d.tireWidthRear = 8;
    d.stiffnessA = 300;
    d.stiffnessB = 60;
    d.surface = surface;
    d.pdof = pdof;
    d.sideSign = surface == SurfaceRear || surface == SurfaceLeft ? -1 : 1;
    d.damageWidth = 60;
    return d;
}

DiagramVehicle Damaged(CrushVehicleData d, std::vector<double> depths, double codX, double codY, double arm) {
    DiagramVehicle v;
    for (std::size_t i = 0; i < depths.size(); ++i) d.crush.depths[i + 1] = depths[i];
    v.data = d;
    v.crushPointCount = int(depths.size());
    v.codX = codX;
    v.codY = codY;
    v.damageArea = 400;
    v.momentArm = arm;
    v.peakForce = 50000;
    v.spinSign = 1;
    return v;
}

class CrushDiagramTest : public test::MolvaneTest {
protected:
    DiagramInput input(int view) const {
        DiagramInput in;
        in.view = view;
        in.scaleWidth = 9600;
        in.scaleHeight = 4800;
        in.colours.standard = graphicsPalette().QbColorTable;
        in.colours.palette = GraphPaletteFor(false, graphicsPalette().QbColorTable);
        in.settings = Settings::imperialDefaults();
        in.degPerRad = runConstants().DegPerRad;
        in.vehicles[1] = Damaged(Car(SurfaceFront, 0), {0, 10, 10, 0}, 6.5, 30, 0);
        in.vehicles[2] = Damaged(Car(SurfaceRight, 90), {0, 8, 8, 0}, 5, 42, 12);
        return in;
    }
    static QStringList fileLines(const DiagramLayout& l) {
        QStringList lines = VehiclePointFileText(l.records).split(QStringLiteral("\r\n"));
        lines.removeLast();  // after the last CR LF
        return lines;
    }
    static std::vector<PointRecord> named(const DiagramLayout& l, const QString& name) {
        std::vector<PointRecord> out;
        for (const PointRecord& r : l.records)
            if (r.name == name) out.push_back(r);
        return out;
    }
    DiagramMemory memory;
};

TEST_F(CrushDiagramTest, ScalesFollowThePictureAndTheView) {
    DiagramInput in = input(1);
    const struct {
        int view;
        double scale;
    } cases[] = {{1, 3.96}, {2, 3.96}, {3, 2.64}, {4, 1.98}};
    for (const auto& c : cases) {
        in.view = c.view;
        const DiagramLayout l = LayoutCrushDiagram(in, memory);
        EXPECT_DOUBLE_EQ(l.vectorScale, 9.9) << c.view;
        EXPECT_DOUBLE_EQ(l.baseScale, 9.9) << c.view;
        EXPECT_NEAR(l.diagramScale, c.scale, 1e-12) << c.view;
    }
    in.view = 1;
    in.zoomFactor = 6;
    EXPECT_NEAR(LayoutCrushDiagram(in, memory).diagramScale, 3.96 * 6, 1e-12);
    // Views out of range draw vehicle 1 alone.
    in.view = 0;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).view, 1);
    in.view = 6;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).recordVehicle, 1);
}

// The extent of every mark of a layout: left, top, right, bottom.
std::array<double, 4> Extent(const std::vector<DiagramStroke>& strokes) {
    std::array<double, 4> e{1e300, 1e300, -1e300, -1e300};
    const auto add = [&e](double x, double y, double r) {
        e = {std::min(e[0], x - r), std::min(e[1], y - r), std::max(e[2], x + r), std::max(e[3], y + r)};
    };
    for (const DiagramStroke& k : strokes) {
        add(k.x1, k.y1, k.kind == DiagramStroke::Kind::Line ? 0 : k.radius);
        if (k.kind == DiagramStroke::Kind::Line) add(k.x2, k.y2, 0);
    }
    return e;
}

// At the fitting zoom a vehicle view fills the room it is given, and stays inside it:
// the drawing reaches the room's edge on its tightest side.
TEST_F(CrushDiagramTest, FittingZoomFillsTheRoomOfEachVehicleView) {
    const double top = 600, bottom = 4000;
    for (int view : {1, 2, 3}) {
        SCOPED_TRACE(view);
        DiagramInput in = input(view);
        DiagramMemory scratch = memory;
        const double fit = FittingZoom(LayoutCrushDiagram(in, scratch), 9600, 4800, top, bottom);
        EXPECT_GT(fit, 1.5);  // at zoom 1 the car is a small part of the picture
        in.zoomFactor = fit;
        const DiagramLayout l = LayoutCrushDiagram(in, memory);
        const auto e = Extent(l.strokes);
        EXPECT_GE(e[0], -1e-6);
        EXPECT_GE(e[1], top - 1e-6);
        EXPECT_LE(e[2], 9600 + 1e-6);
        EXPECT_LE(e[3], bottom + 1e-6);
        EXPECT_NEAR(FittingZoom(l, 9600, 4800, top, bottom), 1, 1e-6);
    }
    // No marks, or the COLM page: nothing to fit.
    EXPECT_EQ(FittingZoom(DiagramLayout{}, 9600, 4800, top, bottom), 1);
    DiagramLayout colm;
    colm.view = 5;
    colm.strokes.resize(1);
    EXPECT_EQ(FittingZoom(colm, 9600, 4800, top, bottom), 1);
}

TEST_F(CrushDiagramTest, VehicleWithoutCrushPointsWritesItsBodyOnly) {
    DiagramInput in = input(1);
    in.vehicles[1].crushPointCount = 0;
    const DiagramLayout l = LayoutCrushDiagram(in, memory);
    const QStringList lines = fileLines(l);
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[0],
              QStringLiteral(" 76").leftJustified(14) + QStringLiteral(" 30.4").leftJustified(14) + "outline");
    EXPECT_EQ(lines[3],
              QStringLiteral("-104").leftJustified(14) + QStringLiteral(" 30.4").leftJustified(14) + "outline_CL");
    EXPECT_EQ(lines[4], QStringLiteral(" 0").leftJustified(14) + QStringLiteral(" 0").leftJustified(14) + "cg");
    EXPECT_EQ(lines[6], QStringLiteral("-8").leftJustified(14) + QStringLiteral(" 0").leftJustified(14) + "cgl1");
    EXPECT_EQ(lines[13], QStringLiteral("-14").leftJustified(14) + QStringLiteral(" 0").leftJustified(14) + "CoV");
    EXPECT_TRUE(lines[37].endsWith("lrt_CL"));
    // Every body element: 4 outline lines, 2 CG lines, 3 heading lines, 2 cross lines,
    // 2 axles, 16 tyre lines; 2 circles.
    DrawingRecorder rec(9600, 4800);
    DrawDiagramStrokes(l.strokes, rec);
    EXPECT_EQ(rec.Of(Primitive::Shape::Line).size(), 29u);
    EXPECT_EQ(rec.Of(Primitive::Shape::Circle).size(), 2u);
    // The single-vehicle view draws the front to the right: the front edge lies at
    // the centre plus 76 inches.
    EXPECT_DOUBLE_EQ(l.strokes[0].x1, 4800 + 76 * 3.96);
}

TEST_F(CrushDiagramTest, TextCoordinatesHaveTwoDecimals) {
    EXPECT_EQ(TwoDecimalText(0.5), ".50");
    EXPECT_EQ(TwoDecimalText(12), "12.00");
    EXPECT_EQ(TwoDecimalText(-3.259), "-3.25");
    // Front damage 60 wide with the CG 76 behind the front: a centroid 64 in deep lies
    // 12 in ahead of the CG, and 30.5 along the damage 0.5 in right of it.
    DiagramInput in = input(1);
    in.vehicles[1].codX = 64;
    in.vehicles[1].codY = 30.5;
    const DiagramLayout l = LayoutCrushDiagram(in, memory);
    const auto cod = named(l, "CoD");
    ASSERT_EQ(cod.size(), 1u);
    EXPECT_EQ(cod[0].x, PointItem::Text("12.00"));
    EXPECT_EQ(cod[0].y, PointItem::Text(".50"));
    const auto cod1 = named(l, "CoD1");
    ASSERT_EQ(cod1.size(), 2u);
    EXPECT_EQ(cod1[0].x, PointItem::Number(14));
    const QStringList lines = fileLines(l);
    const auto cod1Line = std::find_if(lines.begin(), lines.end(), [](const QString& s) { return s.endsWith("CoD1"); });
    ASSERT_NE(cod1Line, lines.end());
    EXPECT_EQ(*cod1Line, QStringLiteral(" 14").leftJustified(14) + QStringLiteral(" 2.5").leftJustified(14) + "CoD1");
    const auto codLine = std::find_if(lines.begin(), lines.end(), [](const QString& s) { return s.endsWith("CoD"); });
    ASSERT_NE(codLine, lines.end());
    EXPECT_EQ(*codLine, QStringLiteral("12.00").leftJustified(14) + QStringLiteral(".50").leftJustified(14) + "CoD");
}

TEST_F(CrushDiagramTest, RecordsFollowTheDrawingOrder) {
    DiagramInput in = input(1);
    const DiagramLayout l = LayoutCrushDiagram(in, memory);
    QStringList names;
    for (const PointRecord& r : l.records)
        if (names.isEmpty() || names.back() != r.name) names << r.name;
    const QStringList after = names.mid(names.indexOf("lrt_CL") + 1);
    EXPECT_EQ(after, QStringList({"C1Z3", "C2Z3", "C3Z3", "C4Z3", "DamageLength", "Z3", "pdof", "la", "CoD", "CoD1",
                                  "CoD2", "ah2", "ah2_CL", "ah3", "ah3_CL", "dv", "ah4", "ah4_CL"}));
    // No moment arm: one moment-arm head and no spin head.
    EXPECT_EQ(named(l, "ah2").size(), 3u);
    in.vehicles[1].momentArm = 9;
    EXPECT_EQ(named(LayoutCrushDiagram(in, memory), "ah2").size(), 6u);
    // Front damage 60 wide, no offset, C = 0, 10, 10, 0: crushed ends (76, -30),
    // (66, -10), (66, 10), (76, 30).
    const auto z3 = named(l, "Z3");
    ASSERT_EQ(z3.size(), 4u);
    const double expected[][2] = {{76, -30}, {66, -10}, {66, 10}, {76, 30}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(z3[size_t(i)].x.number, expected[i][0], 1e-9) << i;
        EXPECT_NEAR(z3[size_t(i)].y.number, expected[i][1], 1e-9) << i;
    }
}

TEST_F(CrushDiagramTest, ProfilesOfEverySurfaceAndZones) {
    DiagramInput in = input(2);
    // Right side, W = 40, Off = 10, four equidistant points.
    DiagramVehicle& v = in.vehicles[2];
    v.data.damageWidth = 40;
    v.data.damageOffset = 10;
    DiagramLayout l = LayoutCrushDiagram(in, memory);
    auto z3 = named(l, "Z3");
    ASSERT_EQ(z3.size(), 4u);
    const double xs[] = {-10, 10.0 / 3, 50.0 / 3, 30};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(z3[size_t(i)].x.number, xs[i], 1e-9) << i;
    EXPECT_NEAR(z3[1].y.number, 30.4 - 8, 1e-9);
    EXPECT_TRUE(named(l, "DamageLength").empty());
    // Left side mirrors the crush to the other side.
    v.data.surface = SurfaceLeft;
    v.data.sideSign = -1;
    v.data.pdof = -90;
    z3 = named(LayoutCrushDiagram(in, memory), "Z3");
    ASSERT_EQ(z3.size(), 4u);
    EXPECT_NEAR(z3[1].y.number, -30.4 + 8, 1e-9);
    // Rear: the crush moves the points forward of the rear end.
    v.data.surface = SurfaceRear;
    v.data.pdof = 180;
    l = LayoutCrushDiagram(in, memory);
    z3 = named(l, "Z3");
    EXPECT_NEAR(z3[1].x.number, -104 + 8, 1e-9);
    EXPECT_EQ(named(l, "DamageLength").size(), 2u);
    // Zones in percent 30 / 30 / 40: level 1 at 30 % of C, level 2 at 60 %; in inches the
    // same depths from the inch cells.
    v.data.crush.zonesEnabled = true;
    for (int i = 1; i <= 4; ++i) {
        v.data.crush.zoneValues[size_t(ZonePercentCell(i, 1))] = 30;
        v.data.crush.zoneValues[size_t(ZonePercentCell(i, 2))] = 30;
        v.data.crush.zoneValues[size_t(ZoneInchCell(i, 1))] = 0.3 * v.data.crush.depths[size_t(i)];
        v.data.crush.zoneValues[size_t(ZoneInchCell(i, 2))] = 0.3 * v.data.crush.depths[size_t(i)];
    }
    for (int unit : {ZoneUnitNotChosen, ZoneUnitInches}) {
        v.data.crush.zoneUnit = unit;
        l = LayoutCrushDiagram(in, memory);
        const auto z1 = named(l, "Z1"), z2 = named(l, "Z2");
        ASSERT_EQ(z1.size(), 4u) << unit;
        ASSERT_EQ(z2.size(), 4u) << unit;
        EXPECT_NEAR(z1[1].x.number, -104 + 2.4, 1e-9) << unit;
        EXPECT_NEAR(z2[1].x.number, -104 + 4.8, 1e-9) << unit;
        EXPECT_EQ(named(l, "C2Z2").size(), 2u);
    }
}

TEST_F(CrushDiagramTest, OnePointProfileAndMissingSurfaceOrCentroid) {
    DiagramInput in = input(1);
    in.vehicles[1] = Damaged(Car(SurfaceFront, 0), {7}, 3.5, 0, 0);
    DiagramLayout l = LayoutCrushDiagram(in, memory);
    const auto c1 = named(l, "C1Z3");
    ASSERT_EQ(c1.size(), 2u);
    EXPECT_NEAR(c1[0].x.number, 69, 1e-9);
    EXPECT_NEAR(c1[0].y.number, -30, 1e-9);
    EXPECT_TRUE(named(l, "Z3").empty());
    // No surface: the body only.
    in.vehicles[1] = Damaged(Car(SurfaceNone, 0), {0, 10, 10, 0}, 6.5, 30, 0);
    EXPECT_EQ(LayoutCrushDiagram(in, memory).records.size(), 38u);
    // No centroid: the profile without force direction and arrows.
    in.vehicles[1] = Damaged(Car(SurfaceFront, 0), {0, 10, 10, 0}, 6.5, 30, 0);
    in.vehicles[1].codX.reset();
    l = LayoutCrushDiagram(in, memory);
    EXPECT_FALSE(named(l, "Z3").empty());
    EXPECT_TRUE(named(l, "pdof").empty());
}

TEST_F(CrushDiagramTest, MomentArmFootIsThePerpendicularOnTheForceLine) {
    // Front damage, PDOF 0: the force line runs along the vehicle 10 in right of the
    // CG; the CRASH3 moment arm is 10.
    DiagramInput in = input(1);
    in.vehicles[1].codY = 40;
    in.vehicles[1].momentArm = -10;
    const DiagramLayout l = LayoutCrushDiagram(in, memory);
    const auto la = named(l, "la");
    ASSERT_EQ(la.size(), 2u);
    EXPECT_EQ(la[0].x, PointItem::Number(0));
    EXPECT_EQ(la[1].x, PointItem::Text(".00"));
    EXPECT_EQ(la[1].y, PointItem::Text("10.00"));
    // The force direction shaft: two segments from the centroid (69.5, 10), the long
    // one inward.
    const auto pdof = named(l, "pdof");
    ASSERT_EQ(pdof.size(), 4u);
    EXPECT_EQ(pdof[0].x, PointItem::Text("69.50"));
    EXPECT_EQ(pdof[0].y, PointItem::Text("10.00"));
    EXPECT_GT(pdof[1].x.number, 69.5);
    EXPECT_LT(pdof[3].x.number, 69.5);
    EXPECT_NEAR(69.5 - pdof[3].x.number, 3 * (pdof[1].x.number - 69.5), 0.02);
}

TEST_F(CrushDiagramTest, HeadingsAndNotes) {
    DiagramInput in = input(3);
    for (int v : {1, 2}) {
        in.vehicles[size_t(v)].data.crush.zonesEnabled = true;
        in.vehicles[size_t(v)].data.codComputed = true;
    }
    EXPECT_EQ(LayoutCrushDiagram(in, memory).heading,
              "V1  Equidistant    Non-Linear    Computed CoD         Molvane Equations         "
              "V2  Equidistant    Non-Linear    Computed CoD  ");
    EXPECT_TRUE(LayoutCrushDiagram(in, memory).note.isEmpty());
    in.view = 1;
    in.vehicles[2].data.crush.equidistant = false;
    in.vehicles[1].data.codComputed = false;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).heading,
              "V1  Equidistant    Non-Linear    Manual CoD         Molvane Equations         ");
    in.centroidMethod = 12;
    const QString note = "Non-Equidistant Damage configurations not supported by formulae";
    EXPECT_TRUE(LayoutCrushDiagram(in, memory).note.isEmpty());
    in.view = 2;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).heading, "Parkka Equations         V2  Non-Equidistant  ");
    EXPECT_EQ(LayoutCrushDiagram(in, memory).note, note);
    in.vehicles[2].data.crush.equidistant = true;
    for (int view : {3, 4, 5}) {
        in.view = view;
        EXPECT_EQ(LayoutCrushDiagram(in, memory).note, note) << view;
    }
}

TEST_F(CrushDiagramTest, SideBySideMeasuresOnlyTheDiagramsOwnFields) {
    DiagramInput in = input(3);
    const DiagramInput before = in;
    const DiagramLayout l = LayoutCrushDiagram(in, memory);
    EXPECT_EQ(l.flow, DiagramFlow::Drawn);
    ASSERT_TRUE(memory.measuredMomentArm[1] && memory.measuredMomentArm[2]);
    // Vehicle 2's centroid lies 12 in ahead of its CG and 5 in inside its right side,
    // with a lateral force: the measured arm has the size of the run's arm, and the
    // foot lies on the vehicle's axis, 25.4 in from the centroid.
    EXPECT_NEAR(std::fabs(*memory.measuredMomentArm[2]), 12, 0.01);
    EXPECT_NEAR(memory.codToFootDistance[2], 25.4, 0.01);
    ASSERT_TRUE(memory.measuredPeakForce[1]);
    EXPECT_EQ(in.vehicles[1].momentArm, before.vehicles[1].momentArm);
    // A vehicle without crush points ends the sequence after this view.
    in.vehicles[2].crushPointCount = 0;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).flow, DiagramFlow::LastVehicleView);
}

TEST_F(CrushDiagramTest, ImpactViewIsBoundedAndDrawsWhatItPlaced) {
    DiagramInput in = input(3);
    LayoutCrushDiagram(in, memory);
    in.view = 4;
    DiagramLayout l = LayoutCrushDiagram(in, memory);
    EXPECT_GE(l.impactPasses, 1);
    EXPECT_LE(l.impactPasses, ImpactViewMaxPasses);
    EXPECT_FALSE(l.strokes.empty());
    EXPECT_TRUE(l.records.empty());
    // A centroid far off its profile never lands at the centre: the last pass is drawn.
    in.vehicles[1].codY = 5000;
    l = LayoutCrushDiagram(in, memory);
    EXPECT_EQ(l.impactPasses, ImpactViewMaxPasses);
    EXPECT_FALSE(l.strokes.empty());
}

TEST_F(CrushDiagramTest, DegenerateInputsNeverFail) {
    DiagramInput in = input(1);
    // An empty vehicle hands over to the next views.
    in.vehicles[1].data.vehicleWidth = in.vehicles[1].data.vehicleLength = in.vehicles[1].data.weight = 0;
    EXPECT_EQ(LayoutCrushDiagram(in, memory).flow, DiagramFlow::SkipVehicleViews);
    in.vehicles[1] = DiagramVehicle{};
    in.vehicles[2] = DiagramVehicle{};
    for (double height : {4800.0, 150.0, 0.0}) {
        in.scaleHeight = height;
        for (int view = 1; view <= 5; ++view) {
            in.view = view;
            const DiagramLayout l = LayoutCrushDiagram(in, memory);
            for (const DiagramStroke& s : l.strokes) {
                EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
            }
        }
    }
    // Zero widths with crush points.
    in = input(3);
    in.vehicles[1].data.vehicleWidth = in.vehicles[1].data.damageWidth = 0;
    in.vehicles[2].data.damageWidth = 0;
    for (int view : {1, 2, 3, 4}) {
        in.view = view;
        EXPECT_NO_FATAL_FAILURE(LayoutCrushDiagram(in, memory));
    }
}

// ---- COLM page ---------------------------------------------------------------------------

class ColmPageTest : public CrushDiagramTest {
protected:
    ColmPageInput colm() const {
        ColmPageInput c;
        c.a2 = 90;
        c.a3 = 30;
        c.a4 = 60;
        c.w1 = 3000;
        c.w2 = 3000;
        c.pdof1 = -30;
        c.dv1x = -20 * std::cos(150 / runConstants().DegPerRad) * -1;
        c.restitutionText = " .2";
        c.scaleWidth = 9600;
        c.scaleHeight = 4800;
        c.colours.standard = graphicsPalette().QbColorTable;
        c.colours.palette = GraphPaletteFor(false, graphicsPalette().QbColorTable);
        c.settings = Settings::imperialDefaults();
        c.degPerRad = runConstants().DegPerRad;
        return c;
    }
};

TEST_F(ColmPageTest, SpeedsComeFromTheMomentumTriangle) {
    const ColmPage p = LayoutColmPage(colm());
    ASSERT_TRUE(p.drawn);
    EXPECT_NEAR(p.dv1, std::fabs(colm().dv1x / std::cos(30 / runConstants().DegPerRad)), 1e-9);
    EXPECT_NEAR(p.dv2, p.dv1, 1e-9);
    const double s = runConstants().DegPerRad;
    EXPECT_NEAR(p.v1, p.dv1 * std::sin((180 - (30 - 30)) / s) / std::sin(30 / s), 1e-9);
    EXPECT_NEAR(p.v3, p.dv1 * std::sin(-30 / s) / std::sin(30 / s), 1e-9);
    EXPECT_EQ(p.items[1].caption, "DV1 = -DV1X / Cos(PDOF1)");
    EXPECT_EQ(p.items[1].tip, "DV1 = DeltaV1");
    EXPECT_EQ(p.items[35].caption, "A1 = 0");
    EXPECT_EQ(p.items[36].caption, "A2 = 90");
    EXPECT_EQ(p.items[39].caption, "eVelocity:  .2 - (e)");
    EXPECT_TRUE(p.items[20].shown);
    EXPECT_TRUE(p.axesShown);
    EXPECT_FALSE(p.strokes.empty());
}

// The texts take the top of the page: the vectors meet in the middle of the room below
// them, and no mark reaches up into the texts.
TEST_F(ColmPageTest, VectorsStayBelowTheTexts) {
    for (const double top : {0.0, 1800.0}) {
        SCOPED_TRACE(top);
        ColmPageInput c = colm();
        c.top = top;
        const ColmPage p = LayoutColmPage(c);
        ASSERT_TRUE(p.drawn);
        EXPECT_DOUBLE_EQ(p.originX, 4800);
        EXPECT_DOUBLE_EQ(p.originY, top + (4800 - top) / 2);
        for (const DiagramStroke& k : p.strokes) {
            EXPECT_GE(std::min(k.y1, k.y2), top);
            EXPECT_LE(std::max(k.y1, k.y2), 4800);
        }
    }
}

TEST_F(ColmPageTest, DeltaVHeadsOpposeEachOtherForPdofZero) {
    ColmPageInput c = colm();
    c.pdof1 = 0;
    c.dv1x = 20;
    c.a3 = 20;
    c.a4 = 60;
    const ColmPage p = LayoutColmPage(c);
    ASSERT_TRUE(p.drawn);
    const double s = p.vectorScale, s0 = 9600.0 / 640 * 0.997, r = runConstants().DegPerRad;
    const double p3x = 4800 + p.v3 * s * std::cos(20 / r), p3y = 2400 - p.v3 * s * std::sin(20 / r);
    const double p4x = 4800 + p.v4 * s * std::cos(60 / r), p4y = 2400 - p.v4 * s * std::sin(60 / r);
    const auto hasHead = [&](double x, double y, double angle) {
        const double bx = x + 15 * s0 * std::sin((angle + 20) / r), by = y + 15 * s0 * std::cos((angle + 20) / r);
        for (const DiagramStroke& k : p.strokes)
            if (std::fabs(k.x1 - x) < 1e-6 && std::fabs(k.y1 - y) < 1e-6 && std::fabs(k.x2 - bx) < 1e-6 &&
                std::fabs(k.y2 - by) < 1e-6)
                return true;
        return false;
    };
    EXPECT_TRUE(hasHead(p3x, p3y, 90));
    EXPECT_TRUE(hasHead(p4x, p4y, 270));
}

TEST_F(ColmPageTest, EmptyAndPartialPages) {
    ColmPageInput c = colm();
    c.dv1x = 0;
    ColmPage p = LayoutColmPage(c);
    EXPECT_FALSE(p.drawn);
    EXPECT_TRUE(p.strokes.empty());
    for (const ColmText& t : p.items) EXPECT_FALSE(t.shown);
    // V3 not positive while V2 and V4 are: the first PDOF reads 0.
    c = colm();
    p = LayoutColmPage(c);
    ASSERT_LE(p.v3, 0);
    ASSERT_GT(p.v2, 0);
    ASSERT_GT(p.v4, 0);
    EXPECT_EQ(p.items[33].caption, "PDOF1 (LM) = 0");
    EXPECT_TRUE(p.items[34].caption.startsWith("PDOF2 (LM) = "));
    EXPECT_EQ(p.items[33].colour, c.colours.darkRed());
    // A picture under 200 twips high draws nothing.
    c.scaleHeight = 150;
    p = LayoutColmPage(c);
    EXPECT_FALSE(p.drawn);
    EXPECT_TRUE(p.strokes.empty());
    // A2 of 0: at most the PDOF items.
    c = colm();
    c.a2 = 0;
    p = LayoutColmPage(c);
    EXPECT_FALSE(p.drawn);
    EXPECT_TRUE(p.items[1].caption.isEmpty());
}

TEST_F(ColmPageTest, PdofOfTheTriangleFollowsTheCoreRule) {
    ColmPageInput c = colm();
    c.pdof1 = 30;
    const ColmPage p = LayoutColmPage(c);
    ASSERT_GT(p.v1, 0);
    ASSERT_GT(p.v3, 0);
    ASSERT_TRUE(p.pdof1Lm);
    // The delta-V of vehicle 1 along the momentum triangle: the arcsine of the
    // departure's lateral share.
    const double r = runConstants().DegPerRad;
    const double R = std::sqrt(std::fabs(p.v1 * p.v1 + p.v3 * p.v3 - 2 * p.v1 * p.v3 * std::cos(-30 / r)));
    const double q = std::sin(30 / r) * p.v3 / R;
    double P = std::asin(q) * r;
    if (std::fabs(p.v3 * std::cos(30 / r)) > p.v1) P = (180 - std::fabs(P)) * (P > 0 ? 1 : -1);
    EXPECT_NEAR(*p.pdof1Lm, P, 1e-9);
}

}  // namespace
}  // namespace molvane::crush
