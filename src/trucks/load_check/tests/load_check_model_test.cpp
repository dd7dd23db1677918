#include "trucks/load_check/load_check_model.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "trucks/load_check/load_check_file.h"
#include "trucks/load_check/load_check_views.h"

namespace molvane::lck {
namespace {

// The example rig of the tractor-trailer window: inputs 1 to 19.
LoadCheckCase ExampleA() {
    LoadCheckCase c;
    const double values[] = {0, 180, 36, 12, 2, 20, 60, 40, 18000, 576, 162, 102, 48, 288, 72, 14000, 36, 480, 2, 20};
    for (int i = 1; i <= 19; ++i) c.inputs[size_t(i)] = values[i];
    c.loads[0] = Load{48, 96, 48, 2000, 50, 50, 50, 0, 0, 0};
    return c;
}

TEST(LoadCheckModel, OneLoadAloneGivesItsOwnCentreOfGravityOnEveryLine) {
    LoadCheckCase c = ExampleA();
    c.inputs[VehicleWeight] = 0.0;
    c.inputs[TrailerWeight] = 0.0;
    c.loads[0] = Load{40, 100, 60, 10000, 25, 50, 50, 10, 20, 0};
    const LoadCheckResult r = ComputeLoadCheck(c, Vehicle::TractorTrailer);
    EXPECT_EQ(r.loadWeight.or0(), 10000);
    EXPECT_EQ(r.totalWeight.or0(), 10000);
    // Trailer front at f + b + c - k = 36 + 180 + 12 - 36 = 192; the load's CG 10 + 50 behind it.
    EXPECT_DOUBLE_EQ(r.loadX.or0(), 252);
    EXPECT_DOUBLE_EQ(r.loadZ.or0(), 48 + 10);
    EXPECT_DOUBLE_EQ(r.loadY.or0(), 20 + 30);
    for (const Quantity* q : {&r.bodyX, &r.unitX}) EXPECT_DOUBLE_EQ(q->or0(), r.loadX.or0());
    for (const Quantity* q : {&r.bodyZ, &r.unitZ}) EXPECT_DOUBLE_EQ(q->or0(), r.loadZ.or0());
    for (const Quantity* q : {&r.bodyY, &r.unitY}) EXPECT_DOUBLE_EQ(q->or0(), r.loadY.or0());
    EXPECT_NEAR(r.axleTotal.or0(), 10000, 1e-9);
}

TEST(LoadCheckModel, AxleWeightsByMoments) {
    LoadCheckCase c = ExampleA();
    c.inputs[VehicleWeight] = 0.0;
    c.inputs[TrailerWeight] = 0.0;
    // A CG exactly over the kingpin (228 in behind the tractor front) puts nothing on
    // the trailer axles; the kingpin load splits (b + c) / b onto the drive axles.
    c.loads[0] = Load{40, 100, 60, 10000, 50, 50, 50, 36 - 50, 0, 0};
    LoadCheckResult r = ComputeLoadCheck(c, Vehicle::TractorTrailer);
    EXPECT_NEAR(r.rearAxle.or0(), 0, 1e-9);
    EXPECT_NEAR(r.driveAxle.or0(), 10000 * 192.0 / 180, 1e-9);
    EXPECT_NEAR(r.steerAxle.or0(), 10000 - 10000 * 192.0 / 180, 1e-9);
    // With the fifth wheel over the drive axles it all goes onto them.
    c.inputs[FifthWheelToDuals] = 0.0;
    r = ComputeLoadCheck(c, Vehicle::TractorTrailer);
    EXPECT_NEAR(r.driveAxle.or0(), 10000, 1e-9);
    EXPECT_NEAR(r.steerAxle.or0(), 0, 1e-9);

    // Window B: a combined CG over the steer axle gives RA 0, over the rear axles SA 0.
    LoadCheckCase b;
    b.inputs[Wheelbase] = 200.0;
    b.inputs[FrontToSteerAxle] = 40.0;
    b.inputs[FrontToCargoBox] = 100.0;
    b.inputs[VehicleCgLng] = 40.0;
    b.inputs[VehicleWeight] = 10000.0;
    b.inputs[TrailerWeight] = 99999.0;  // B has no trailer: never read
    r = ComputeLoadCheck(b, Vehicle::StraightTruck);
    EXPECT_EQ(r.rearAxle.or0(), 0);
    EXPECT_EQ(r.steerAxle.or0(), 10000);
    EXPECT_EQ(r.emptyWeight.or0(), 10000);
    b.inputs[VehicleCgLng] = 240.0;
    r = ComputeLoadCheck(b, Vehicle::StraightTruck);
    EXPECT_EQ(r.steerAxle.or0(), 0);
    EXPECT_FALSE(r.unitX.given());
}

TEST(LoadCheckModel, LinesThatCannotBeFormedAreBlank) {
    // No loads: the load CG lines are blank; the loaded trailer and the axle weights
    // still come from tractor and trailer alone.
    LoadCheckCase c = ExampleA();
    c.loads[0] = Load{};
    LoadCheckResult r = ComputeLoadCheck(c, Vehicle::TractorTrailer);
    EXPECT_TRUE(r.solved());
    EXPECT_EQ(r.loadWeight.or0(), 0);
    EXPECT_FALSE(r.loadX.given());
    EXPECT_FALSE(r.loadZ.given());
    EXPECT_DOUBLE_EQ(r.bodyX.or0(), 192 + 288);
    EXPECT_NEAR(r.axleTotal.or0(), 32000, 1e-9);
    EXPECT_NEAR(r.rearAxle.or0(), (288 - 36) * 14000 / 480.0, 1e-9);
    // A zero wheelbase or axle spread leaves the axle weights blank, the CGs formed.
    c = ExampleA();
    c.inputs[KingpinToRearAxles] = Quantity();
    r = ComputeLoadCheck(c, Vehicle::TractorTrailer);
    EXPECT_TRUE(r.unitX.given());
    for (const Quantity* q : {&r.steerAxle, &r.driveAxle, &r.rearAxle, &r.axleTotal}) EXPECT_FALSE(q->given());
    // Nothing at all: weights 0, every quotient blank.
    r = ComputeLoadCheck(LoadCheckCase{}, Vehicle::StraightTruck);
    EXPECT_EQ(r.totalWeight.or0(), 0);
    for (const Quantity* q : {&r.loadX, &r.bodyX, &r.rearAxle, &r.steerAxle}) EXPECT_FALSE(q->given());
}

TEST(LoadCheckModel, DroppedBoxesTakeWholeInchesInsideTheBody) {
    LoadCheckCase c = ExampleA();
    const ViewGeometry g = GeometryOf(c, Vehicle::TractorTrailer, 12000, 6000);
    ASSERT_GT(g.s, 0);
    Load l = c.loads[0];
    struct Case {
        double inches;
        double x;
    } along[] = {{10.6, 11}, {10.4, 10}, {10.5, 11}, {-30, 0}, {1000, 576 - 96}};
    for (const auto& t : along) {
        BoxRect b = SideBox(c, g, l);
        b.left = g.bodyX + t.inches * g.s;
        Load moved = l;
        DropSideBox(c, g, moved, b);
        EXPECT_EQ(moved[X], t.x) << t.inches;
        EXPECT_EQ(moved[Z], 0) << t.inches;
    }
    // Below the floor: on the floor. Above the roof: under it.
    BoxRect b = SideBox(c, g, l);
    b.top += 500 * g.s;
    Load moved = l;
    DropSideBox(c, g, moved, b);
    EXPECT_EQ(moved[Z], 0);
    b.top -= 1000 * g.s;
    DropSideBox(c, g, moved, b);
    EXPECT_EQ(moved[Z], 162 - 48 - 48);
    // A box taller than the body sits on the floor wherever it is dropped.
    Load tall = l;
    tall[Height] = 400;
    b = SideBox(c, g, tall);
    b.top -= 1000 * g.s;
    DropSideBox(c, g, tall, b);
    EXPECT_EQ(tall[Z], 0);
    // Top view: below the left side gives Y 0; a box put back where it stood keeps its place.
    b = TopBox(c, g, l);
    b.top += 300 * g.s;
    moved = l;
    DropTopBox(c, g, moved, b);
    EXPECT_EQ(moved[Y], 0);
    moved[Y] = 17;
    moved[X] = 23;
    Load again = moved;
    DropTopBox(c, g, again, TopBox(c, g, moved));
    EXPECT_EQ(again, moved);
    moved[Z] = 9;
    again = moved;
    DropSideBox(c, g, again, SideBox(c, g, moved));
    EXPECT_EQ(again, moved);
    // Before any drawing (scale 0) nothing changes.
    moved = l;
    DropSideBox(c, ViewGeometry{}, moved, b);
    EXPECT_EQ(moved, l);
}

TEST(LoadCheckModel, FifthWheelMovesByWholeInchesRoundedDown) {
    const double s = 24.375;
    EXPECT_EQ(FifthWheelShift(10.4 * s, s), 10);
    EXPECT_EQ(FifthWheelShift(-10.4 * s, s), -11);
    EXPECT_EQ(FifthWheelShift(10 * s, s), 10);
    EXPECT_EQ(FifthWheelShift(0, s), 0);
    EXPECT_EQ(FifthWheelShift(100, 0), 0);
}

TEST(LoadCheckModel, ScaleFollowsTheNarrowerSideAndTheZoom) {
    LoadCheckCase c;
    // 640 x 480 twips: the width gives 1 (the height 0.997).
    EXPECT_DOUBLE_EQ(GeometryOf(c, Vehicle::TractorTrailer, 640, 482).s, 1.3);
    EXPECT_DOUBLE_EQ(GeometryOf(c, Vehicle::TractorTrailer, 1280, 480).s, 0.997 * 1.3);
    c.sliders[1] = 10;
    EXPECT_DOUBLE_EQ(GeometryOf(c, Vehicle::StraightTruck, 640, 482).s, 1.4 + 2);
    EXPECT_DOUBLE_EQ(GeometryOf(c, Vehicle::StraightTruck, 640, 482).s0, 1.4);
}

TEST(LoadCheckFile, RoundTripsByteForByteAndReadsWhatItCan) {
    LoadCheckCase c = ExampleA();
    c.inputs[10] = Quantity();  // a blank input
    c.loads.push_back(Load{10.25, 20, 30, 1234.5, 50, 40, 30, 1, 2, 3});
    c.sliders = {0, 3, -20, 150, 0};
    CaseWriter w;
    WriteLoadCheckFile(w, c, Vehicle::TractorTrailer);
    const QByteArray bytes = w.bytes();
    EXPECT_TRUE(bytes.startsWith(" 180 \r\n 36 \r\n"));
    EXPECT_TRUE(bytes.contains(" 2 \r\n 1             48            96 ")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("-99.9999 \r\n"));
    EXPECT_TRUE(bytes.endsWith(" 3 \r\n-20 \r\n 150 \r\n"));
    LoadCheckCase back;
    CaseReader r(bytes);
    EXPECT_TRUE(ReadLoadCheckFile(r, back, Vehicle::TractorTrailer).complete());
    EXPECT_EQ(back.loads, c.loads);
    EXPECT_FALSE(back.inputs[10].given());
    EXPECT_EQ(back.sliders[3], 150);
    CaseWriter again;
    WriteLoadCheckFile(again, back, Vehicle::TractorTrailer);
    EXPECT_EQ(again.bytes(), bytes);

    // Window B writes place holders for the inputs it does not have and ignores them.
    CaseWriter wb;
    WriteLoadCheckFile(wb, c, Vehicle::StraightTruck);
    LoadCheckCase backB;
    CaseReader rb(wb.bytes());
    EXPECT_TRUE(ReadLoadCheckFile(rb, backB, Vehicle::StraightTruck).complete());
    EXPECT_FALSE(backB.inputs[TrailerWeight].given());
    CaseWriter againB;
    WriteLoadCheckFile(againB, backB, Vehicle::StraightTruck);
    EXPECT_EQ(againB.bytes(), wb.bytes());

    // Cut short or not a number: what came before is read, the place is named.
    LoadCheckCase part;
    CaseReader cut(QByteArray(" 180 \r\n 36 \r\nabc\r\n"));
    const LoadCheckRead read = ReadLoadCheckFile(cut, part, Vehicle::TractorTrailer);
    EXPECT_EQ(read.stoppedAt, "input 3");
    EXPECT_EQ(part.inputs[2].or0(), 36);
    // A slider outside its range stays where it was; a load count above 100 is 100.
    CaseWriter big;
    for (int i = 1; i <= 19; ++i) big.numberLine(1);
    big.numberLine(150);
    for (int n = 1; n <= 150; ++n) {
        big.number(n);
        for (int k = 0; k < 10; ++k) big.zone().number(k);
        big.endLine();
    }
    big.numberLine(99).numberLine(0).numberLine(0);
    LoadCheckCase many;
    many.sliders[1] = 4;
    CaseReader rm(big.bytes());
    ReadLoadCheckFile(rm, many, Vehicle::TractorTrailer);
    EXPECT_EQ(many.loadCount(), 100);
    EXPECT_EQ(many.sliders[1], 4);
}

}  // namespace
}  // namespace molvane::lck

namespace molvane::lck {
namespace {

// The side-view circles of the three marker blocks (each block: top circle, side circle).
std::vector<double> SideCircleHeights(Vehicle v) {
    LoadCheckResult r;
    for (Quantity* q : {&r.loadX, &r.bodyX, &r.unitX, &r.loadY, &r.bodyY, &r.unitY}) *q = 10.0;
    for (Quantity* q : {&r.loadZ, &r.bodyZ, &r.unitZ}) *q = 50.0;
    DrawingRecorder rec(12000, 6000);
    const ViewGeometry g = GeometryOf(LoadCheckCase{}, v, 12000, 6000);
    DrawResultMarkers(rec, v, g, r, GraphColours{});
    std::vector<double> ys;
    const auto circles = rec.Of(Primitive::Shape::Circle);
    for (size_t i = 1; i < circles.size(); i += 2) ys.push_back(circles[i].y1);
    return ys;
}

TEST(LoadCheckViews, EveryMarkerOfAWindowStandsOnOneGroundLine) {
    const std::vector<double> a = SideCircleHeights(Vehicle::TractorTrailer);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], a[1]);
    EXPECT_EQ(a[0], a[2]);  // the whole unit's too
    const std::vector<double> b = SideCircleHeights(Vehicle::StraightTruck);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], b[1]);
}

}  // namespace
}  // namespace molvane::lck
