/*
 * Checks how crush-file data becomes the values a diagram vehicle is drawn from. One group saves a
 * sample file, whole, changed or cut short, and reads it back into a DiagramVehicle that may
 * already hold values, so it shows both what the read replaces and what it leaves. The other
 * groups need no file: they take the sign and drawn force angle from the damaged side, and the
 * area and centroid from the crush profile. Where a result must stay untouched, the vehicle is
 * first given marker values such as 55, or 11 and 22, that no calculation here yields.
 */
#include "momentum/digital/vehicles/dlm_vehicle_data.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/save_result.h"
#include "support/molvane_test.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::dlm {
namespace {

// A front-damaged car with three crush points, zones in inches and a stored centroid
// with its two adjustments.
CrushVehicleFile VehSampleFile() {
    CrushVehicleFile f;
    CrushVehicleData& v = f.vehicle;
    v.surface = SurfaceFront;
    v.weight = 3200;
    v.pdof = 20;
    v.wheelbase = 110;
    v.cgToFrontAxle = 45;
    v.cgToFront = 100;
    v.vehicleLength = 186;
    // The file stores no distance to the rear: the read must give CgToRear as 186 - 100 = 86.
    v.vehicleWidth = 75;
    v.damageWidth = 60;
    v.damageOffset = 5;
    v.frontTrack = 62;
    v.rearTrack = 61;
    v.tireRadiusFront = 13;
    v.tireRadiusRear = 12;
    v.tireWidthFront = 8;
    v.tireWidthRear = 7;
    v.crush.depths[1] = 10;
    v.crush.depths[2] = 20;
    v.crush.depths[3] = 10;
    v.crush.positions[1] = 0;
    v.crush.positions[2] = 25;
    v.crush.positions[3] = 60;
    v.crush.equidistant = false;
    v.crush.zonesEnabled = true;
    v.crush.zoneUnit = ZoneUnitInches;
    // For point i the inch depths sit at 60 + i for the first zone and 80 + i for the second, so
    // these two belong to point 1.
    v.crush.zoneValues[61] = 4;
    v.crush.zoneValues[81] = 3;
    // The read crosses the names: codX plus the first offset becomes CodDepth (7 + 0.5 = 7.5), and
    // codY plus the second becomes CodLateral (30 - 2 = 28).
    v.codX = 7;
    v.codY = 30;
    v.codOffsets = {0.5, -2};
    return f;
}

class DiagramVehicleFileTest : public test::MolvaneTest {
protected:
    // Returns the bytes as written, so a test can cut them and write shorter files from them.
    QByteArray saveSample(const QString& name, const CrushVehicleFile& f = VehSampleFile()) {
        EXPECT_TRUE(SaveCrushVehicleFile(path(name), f).ok);
        return readFile(name);
    }
};

TEST_F(DiagramVehicleFileTest, TakesHeadDrawingValuesZonesAndAdjustedCentroid) {
    saveSample(QStringLiteral("car.crs"));
    DiagramVehicle v;
    const DiagramVehicleRead r = ReadDiagramVehicleFile(path(QStringLiteral("car.crs")), v);
    ASSERT_TRUE(r.taken);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(v.VehicleWeight, 3200);
    EXPECT_EQ(v.FrontToCg, 100);
    EXPECT_EQ(v.CgToRear, 86);
    EXPECT_EQ(v.VehicleWidth, 75);
    EXPECT_EQ(v.OverallWidth, 75);
    EXPECT_EQ(v.CrushPointCount, 3);
    EXPECT_EQ(v.DamageSide, FrontDamage);
    EXPECT_EQ(v.Pdof, 20);
    EXPECT_EQ(v.CgToFrontAxle, 45);
    EXPECT_EQ(v.DamageOffset, 5);
    EXPECT_EQ(v.TireWidthRear, 7);
    EXPECT_FALSE(v.Equidistant);
    EXPECT_EQ(v.CrushPositions[2], 25);
    EXPECT_TRUE(v.ZonesOn);
    EXPECT_EQ(v.ZoneUnit, ZoneUnitInches);
    EXPECT_EQ(v.ZoneDepths[61], 4);
    EXPECT_EQ(v.ZoneDepths[81], 3);
    EXPECT_DOUBLE_EQ(v.CodDepth, 7.5);
    EXPECT_DOUBLE_EQ(v.CodLateral, 28);
}

TEST_F(DiagramVehicleFileTest, CountIsTheHighestMeasuredPointAndAGapStays) {
    CrushVehicleFile f = VehSampleFile();
    // Points 1, 2, 4 and 5 are measured and 3 is blank. The count must be 5, the highest measured
    // index, not 4, the number of measurements; loops that run up to the count therefore meet the
    // blank, which stays negative.
    f.vehicle.crush.depths[3] = BlankMarker;
    f.vehicle.crush.depths[4] = 6;
    f.vehicle.crush.depths[5] = 2;
    saveSample(QStringLiteral("gap.crs"), f);
    DiagramVehicle v;
    ASSERT_TRUE(ReadDiagramVehicleFile(path(QStringLiteral("gap.crs")), v).taken);
    EXPECT_EQ(v.CrushPointCount, 5);
    EXPECT_LT(v.CrushDepths[3], 0);
}

TEST_F(DiagramVehicleFileTest, NoSideFlagKeepsThePreviousSideButNoMeasurementMeansNoPoints) {
    CrushVehicleFile f = VehSampleFile();
    f.vehicle.surface = SurfaceNone;
    for (double& c : f.vehicle.crush.depths) c = BlankMarker;
    saveSample(QStringLiteral("noside.crs"), f);
    DiagramVehicle v;
    // Side and count start from an earlier vehicle's values. A file without a side leaves the side
    // alone, while the count is worked out anew and drops from 7 to 0.
    v.DamageSide = RearDamage;
    v.CrushPointCount = 7;
    ASSERT_TRUE(ReadDiagramVehicleFile(path(QStringLiteral("noside.crs")), v).taken);
    EXPECT_EQ(v.DamageSide, RearDamage);
    EXPECT_EQ(v.CrushPointCount, 0);
}

TEST_F(DiagramVehicleFileTest, MissingOrHeadlessFilesAreRefusedAndShortOnesTakenAsFarAsTheyGo) {
    const QByteArray whole = saveSample(QStringLiteral("car.crs"));
    const QList<QByteArray> lines = whole.split('\n');
    // Splitting at the line feed leaves the carriage returns on the lines, so the joined part
    // keeps the line ends of the whole file.
    const auto firstLines = [&](int n) { return lines.mid(0, n).join('\n') + '\n'; };
    writeFile(QStringLiteral("head.crs"), firstLines(40));    // ends inside the dimensions
    writeFile(QStringLiteral("zones.crs"), firstLines(100));  // ends inside the zone rows
    writeFile(QStringLiteral("empty.crs"), QByteArray());
    writeFile(QStringLiteral("text.crs"), QByteArray("not a crush file\r\n"));

    // Values the read must not touch when it refuses a file: a refusal may not leave a vehicle
    // half replaced.
    DiagramVehicle before;
    before.FrontToCg = 55;
    before.CodDepth = 3;
    for (const char* name : {"none.crs", "head.crs", "empty.crs", "text.crs"}) {
        DiagramVehicle v = before;
        const DiagramVehicleRead r = ReadDiagramVehicleFile(path(QString::fromLatin1(name)), v);
        EXPECT_FALSE(r.taken) << name;
        EXPECT_EQ(v.FrontToCg, 55) << name;
        EXPECT_EQ(v.CodDepth, 3) << name;
    }

    DiagramVehicle v = before;
    // A file that ends in the zone rows is taken but reported as not complete. What was read
    // before the end counts, the crush positions included; zones and centroid come out as 0, so
    // the earlier CodDepth of 3 does not survive into the new vehicle.
    const DiagramVehicleRead r = ReadDiagramVehicleFile(path(QStringLiteral("zones.crs")), v);
    ASSERT_TRUE(r.taken);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(v.FrontToCg, 100);
    EXPECT_EQ(v.CrushPositions[3], 60);
    EXPECT_EQ(v.ZoneUnit, 0);
    EXPECT_EQ(v.ZoneDepths[61], 0);
    EXPECT_EQ(v.CodDepth, 0);
    EXPECT_EQ(v.CodLateral, 0);
}

TEST(DamageSideFactorsTest, SignAndForceAngleBySide) {
    // Only rear damage changes the angle: it is turned by half a circle towards zero, so 150 gives
    // 150 - 180 = -30 and -150 gives -150 + 180 = 30. The sign is 1 for front and left, -1 for
    // rear and right.
    const struct {
        int side;
        double pdof, sign, drawn;
    } cases[] = {
        {FrontDamage, 20, 1, 20}, {RearDamage, 150, -1, -30}, {RearDamage, -150, -1, 30},
        {RearDamage, 180, -1, 0}, {RightDamage, 90, -1, 90},  {LeftDamage, -90, 1, -90},
    };
    for (const auto& c : cases) {
        DiagramVehicle v;
        v.DamageSide = c.side;
        v.Pdof = c.pdof;
        SetDamageSideFactors(v);
        EXPECT_EQ(v.DamageSideSign, c.sign) << c.side << " " << c.pdof;
        EXPECT_DOUBLE_EQ(v.DamagePdof, c.drawn) << c.side << " " << c.pdof;
    }
    // DamageSide is left at its default here, and the call must then keep both earlier factors,
    // even though Pdof is 40.
    DiagramVehicle none;
    none.DamageSideSign = -1;
    none.DamagePdof = 12;
    none.Pdof = 40;
    SetDamageSideFactors(none);
    EXPECT_EQ(none.DamageSideSign, -1);
    EXPECT_EQ(none.DamagePdof, 12);
}

// Depths fill the array from index 1, and positions stay blank, so a caller that passes
// equidistant as false has to set them. The centroid of 11 and 22 stands for the file's values.
DiagramVehicle VehCrushed(std::initializer_list<double> depths, double width, bool equidistant = true) {
    DiagramVehicle v;
    v.CrushDepths.fill(BlankMarker);
    v.CrushPositions.fill(BlankMarker);
    int i = 0;
    for (double d : depths) v.CrushDepths[std::size_t(++i)] = d;
    v.CrushPointCount = CountMeasuredCrushPoints(v.CrushDepths);
    v.DamageWidth = width;
    v.Equidistant = equidistant;
    v.CodLateral = 11;
    v.CodDepth = 22;
    return v;
}

TEST(CentroidOfDamageTest, AreaAndFirstMomentsOfTheProfile) {
    // For 10 and 20 over 60 the area is 15 x 60 = 900. The lateral moment, the integral of x times
    // depth, is 30000; the depth moment, half the integral of depth squared, is 60 x (100 + 200 +
    // 400) / 6 = 7000. Dividing by the area gives 33.33 and 7.78.
    const struct {
        const char* name;
        DiagramVehicle v;
        double area, lateral, depth;
    } cases[] = {
        {"two points 10 and 20 over 60", VehCrushed({10, 20}, 60), 900, 30000.0 / 900, 7000.0 / 900},
        {"a triangle 0, 10 over 10", VehCrushed({0, 10}, 10), 50, 20.0 / 3, 10.0 / 3},
        {"equal depths", VehCrushed({8, 8, 8, 8}, 90), 720, 45, 4},
        // An unmeasured point between measured ones is a point of depth 0.
        {"unmeasured middle", VehCrushed({10, -99.9999, 10}, 60), 300, 30, 10.0 / 3},
    };
    for (const auto& c : cases) {
        const DamageCentroid r = CentroidOfDamage(c.v);
        EXPECT_NEAR(r.area, c.area, 1e-9) << c.name;
        // Both parts are optional, so they are checked before being read; the assertion ends the
        // test rather than dereference an empty one.
        ASSERT_TRUE(r.lateral && r.depth) << c.name;
        EXPECT_NEAR(*r.lateral, c.lateral, 1e-9) << c.name;
        EXPECT_NEAR(*r.depth, c.depth, 1e-9) << c.name;
    }
}

TEST(CentroidOfDamageTest, TickedReplacesTheFileValuesOnlyWhenThereIsAnArea) {
    DiagramVehicle v = VehCrushed({10, 20}, 60);
    ComputeCentroidOfDamage(v, false);
    EXPECT_EQ(v.CodLateral, 11);
    EXPECT_EQ(v.CodDepth, 22);
    ComputeCentroidOfDamage(v, true);
    EXPECT_NEAR(v.CodLateral, 33.3333, 1e-4);
    EXPECT_NEAR(v.CodDepth, 7.7778, 1e-4);

    // A single point has no span, zero depths have no height and an empty profile has neither. The
    // area is 0 in all three, and dividing by it would give no centroid.
    for (DiagramVehicle flat : {VehCrushed({15}, 60), VehCrushed({0, 0, 0}, 60), VehCrushed({}, 60)}) {
        ComputeCentroidOfDamage(flat, true);
        EXPECT_EQ(flat.CodLateral, 11);
        EXPECT_EQ(flat.CodDepth, 22);
    }
}

// Two points that are not equidistant stand where they were measured, not spread over
// the damage width; a blank position puts its point at 0, which leaves no area here,
// so the file's centroid stays.
TEST(CentroidOfDamageTest, TwoMeasuredPointsStandAtTheirPositionsABlankOneAtZero) {
    DiagramVehicle v = VehCrushed({10, 20}, 60, false);
    v.CrushPositions[1] = 0;
    v.CrushPositions[2] = 40;
    const DamageCentroid r = CentroidOfDamage(v);
    // Spread over the positions 0 to 40 the area is 15 x 40 = 600; the damage width of 60 would
    // have given 900.
    EXPECT_DOUBLE_EQ(r.area, 600);
    ASSERT_TRUE(r.lateral && r.depth);
    EXPECT_NEAR(*r.lateral, 40000.0 / 3 / 600, 1e-9);
    EXPECT_NEAR(*r.depth, 7000.0 / 900, 1e-9);

    v.CrushPositions[2] = BlankMarker;
    EXPECT_DOUBLE_EQ(CentroidOfDamage(v).area, 0);
    ComputeCentroidOfDamage(v, true);
    EXPECT_EQ(v.CodLateral, 11);
    EXPECT_EQ(v.CodDepth, 22);
}

TEST(CentroidOfDamageTest, EnteredPositionsAreUsedAsEnteredANegativeOneAtZero) {
    // The width of 999 must have no effect. Position -5 counts as 0, so the area is 10 x 40 = 400
    // with its middle at 20; taken as entered, -5 would give 450.
    DiagramVehicle v = VehCrushed({10, 10, 10}, 999, false);
    v.CrushPositions[1] = -5;
    v.CrushPositions[2] = 20;
    v.CrushPositions[3] = 40;
    const DamageCentroid r = CentroidOfDamage(v);
    EXPECT_DOUBLE_EQ(r.area, 400);
    EXPECT_DOUBLE_EQ(*r.lateral, 20);
    EXPECT_DOUBLE_EQ(*r.depth, 5);
}

}  // namespace
}  // namespace molvane::dlm
