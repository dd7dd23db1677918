/*
 * Checks the crush vehicle file from both ends: the exact text written, and what a reader makes of
 * it. Example() supplies the vehicle and Lines() the written text cut into lines. The tests go
 * from layout to round trip, then to the rules for loading over existing data, and last to real
 * files that are complete, missing or short. The round trip also feeds the same text to the
 * outline's own parser, so a layout change that suits only one of the two readers shows up here.
 */
#include "vehicles/outline/crush_vehicle_file.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include "core/case_file.h"
#include "core/file_io.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// A vehicle with every part of the layout in use.
CrushVehicleFile Example() {
    // The layout test spells out these values as text, so a change here needs the matching line
    // changed there.
    CrushVehicleFile f;
    CrushVehicleData& v = f.vehicle;
    v.stiffnessA = 250.5;
    v.stiffnessB = 62.25;
    v.surface = SurfaceRight;
    v.description = QStringLiteral("Sedan, blue 4-door");
    v.category = 3;
    v.weight = 3000;
    v.pdof = 60;
    // A yaw radius of 0 is written as 0, unlike the rear track below, where 0 becomes a blank.
    v.yawRadius = 0;
    v.wheelbase = 106.8;
    v.cgToFrontAxle = 51.3;
    v.cgToFront = 89.8;
    v.vehicleLength = 196.2;
    v.vehicleWidth = 72.6;
    v.damageWidth = 60;
    v.damageOffset = -4;
    v.frontTrack = 58.9;
    v.rearTrack = 0;  // not above 0: blank
    v.tireRadiusFront = 13;
    v.tireRadiusRear = 13;
    v.tireWidthFront = 8;
    v.tireWidthRear = 8;
    v.test = CrushTestData{44, 7.5, 20, 3000, 60};
    // Only three of the twenty points are filled; the layout test expects the blank marker for
    // cells 4 to 20 of both depths and positions.
    CrushMeasurements& c = v.crush;
    c.depths[1] = 0;
    c.depths[2] = 10.5;
    c.depths[3] = 4;
    c.positions[1] = 0;
    c.positions[2] = 20;
    c.positions[3] = 60;
    // The other 18 segments are left alone and are expected in the file as 100.
    c.segmentPercents[1] = 80;
    c.equidistant = false;
    c.zonesEnabled = true;
    c.zoneUnit = ZoneUnitPercent;
    c.zoneValues[1] = 50;
    c.zoneValues[21] = -3;  // a negative size is written blank
    c.zonePercents[1] = 150;
    c.zonePercents[2] = -1;  // a negative factor is written 100
    v.codComputed = false;
    v.codX = 3.5;
    v.codY = 30.25;
    v.codOffsets = {0.5, -1};
    f.colmAngles = {210, 260, 310};
    return f;
}

// The final CR LF leaves one empty piece after the split. Removing it makes the list size equal
// the number of lines; if the last line were not terminated, the piece taken would hold data and
// the check would fail.
QStringList Lines(const CrushVehicleFile& f) {
    CaseWriter w;
    WriteCrushVehicleFile(w, f);
    QStringList lines = w.content().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString());  // every line ends in CR LF, the last one too
    return lines;
}

TEST(CrushVehicleFileTest, WriterLayoutByteForByte) {
    const QStringList lines = Lines(Example());
    ASSERT_EQ(lines.size(), CrushFileLines);
    // Numbers end in a space and start with one unless they are negative, so the marker has no
    // leading space, and neither has the damage offset "-4 ".
    const QString blank = QStringLiteral("-99.9999 ");
    QStringList head = {QStringLiteral(" 2000 "), QStringLiteral(" 250.5 "), QStringLiteral(" 62.25 "),
                        QStringLiteral(" 0 "),    QStringLiteral(" 10.5 "),  QStringLiteral(" 4 ")};
    for (int i = 4; i <= 20; ++i) head << blank;
    // The four flags stand for the surface; the third is the right side. After the description
    // come 17 vehicle values, five test values and one more number before the positions start.
    head << QStringLiteral("False") << QStringLiteral("False") << QStringLiteral("True") << QStringLiteral("False")
         << QStringLiteral("Sedan, blue 4-door") << QStringLiteral(" 3 ") << QStringLiteral(" 3000 ")
         << QStringLiteral(" 60 ") << QStringLiteral(" 0 ") << QStringLiteral(" 106.8 ") << QStringLiteral(" 51.3 ")
         << QStringLiteral(" 89.8 ") << QStringLiteral(" 196.2 ") << QStringLiteral(" 72.6 ") << QStringLiteral(" 60 ")
         << QStringLiteral("-4 ") << QStringLiteral(" 58.9 ") << blank << QStringLiteral(" 13 ")
         << QStringLiteral(" 13 ") << QStringLiteral(" 8 ") << QStringLiteral(" 8 ") << QStringLiteral(" 44 ")
         << QStringLiteral(" 7.5 ") << QStringLiteral(" 20 ") << QStringLiteral(" 3000 ") << QStringLiteral(" 60 ")
         << QStringLiteral(" 0 ") << QStringLiteral(" 0 ") << QStringLiteral(" 20 ") << QStringLiteral(" 60 ");
    for (int i = 4; i <= 20; ++i) head << blank;  // L04..L20
    head << QStringLiteral(" 80 ");               // segment 1
    // Twenty points have 19 segments between them, so this list is one shorter than the depths and
    // positions.
    for (int i = 2; i <= 19; ++i) head << QStringLiteral(" 100 ");
    // Guards the expected list itself: 3 leading numbers, 20 depths, 4 flags, the description, 17
    // + 5 + 1 values, 20 positions and 19 percentages make 90. The zone indexes below count on
    // from there.
    ASSERT_EQ(head.size(), 90);
    EXPECT_EQ(lines.mid(0, 90), head);

    // Zone rows: the size, then the factor in the next print zone (column 15).
    const auto row = [](const char* size, const char* factor) {
        // Padding brings the factor to the same column whatever the length of the size: " 50 "
        // gets more spaces than "-99.9999 ".
        return QString::fromLatin1(size).leftJustified(CaseWriter::ZoneWidth) + QString::fromLatin1(factor);
    };
    // Zone cell n stands at lines[89 + n], so cell 1 is at 90, cell 21 at 110 and cell 120, the
    // last, at 209.
    EXPECT_EQ(lines[90], row(" 50 ", " 150 "));
    EXPECT_EQ(lines[91], row(" 0 ", " 100 "));
    EXPECT_EQ(lines[110], row("-99.9999 ", " 100 "));
    EXPECT_EQ(lines[209], row(" 0 ", " 100 "));

    // Ten closing lines end the file. A fraction is written without its leading zero, so 0.5
    // appears as " .5 ".
    EXPECT_EQ(lines.mid(210), (QStringList{QStringLiteral(" 1 "), QStringLiteral(" 1 "), QStringLiteral("False"),
                                           QStringLiteral(" 3.5 "), QStringLiteral(" 30.25 "), QStringLiteral(" .5 "),
                                           QStringLiteral("-1 "), QStringLiteral(" 210 "), QStringLiteral(" 260 "),
                                           QStringLiteral(" 310 ")}));
}

TEST(CrushVehicleFileTest, RoundTripKeepsEveryValueAndTheWholeDescription) {
    CrushVehicleFile written = Example();
    CaseWriter w;
    WriteCrushVehicleFile(w, written);
    CaseReader reader(w.content());
    CrushVehicleFile read;
    // The parser returns how many values it took. The full count together with atEnd shows that
    // nothing was lacking and nothing was left over.
    EXPECT_EQ(ParseCrushVehicleFile(reader, read), CrushFileValues);
    EXPECT_TRUE(reader.atEnd());

    // What the file cannot hold back: blanks and the load's own rules.
    CrushVehicleData expected = written.vehicle;
    expected.rearTrack = 0;  // written blank, the field keeps its 0
    // The -3 and -1 do not survive writing: the size comes back as the blank marker and the factor
    // as 100.
    expected.crush.zoneValues[21] = BlankMarker;
    expected.crush.zonePercents[2] = 100;

    const CrushVehicleData& v = read.vehicle;
    EXPECT_EQ(v.description, expected.description);  // the comma does not cut it
    EXPECT_EQ(v.surface, expected.surface);
    EXPECT_EQ(v.category, expected.category);
    // Member pointers let one loop compare twenty fields, exactly and without a tolerance. A field
    // added to the vehicle is checked only if it is listed here.
    for (auto field : {&CrushVehicleData::stiffnessA,
                       &CrushVehicleData::stiffnessB,
                       &CrushVehicleData::weight,
                       &CrushVehicleData::pdof,
                       &CrushVehicleData::yawRadius,
                       &CrushVehicleData::wheelbase,
                       &CrushVehicleData::cgToFrontAxle,
                       &CrushVehicleData::cgToFront,
                       &CrushVehicleData::vehicleLength,
                       &CrushVehicleData::vehicleWidth,
                       &CrushVehicleData::damageWidth,
                       &CrushVehicleData::damageOffset,
                       &CrushVehicleData::frontTrack,
                       &CrushVehicleData::rearTrack,
                       &CrushVehicleData::tireRadiusFront,
                       &CrushVehicleData::tireRadiusRear,
                       &CrushVehicleData::tireWidthFront,
                       &CrushVehicleData::tireWidthRear,
                       &CrushVehicleData::codX,
                       &CrushVehicleData::codY})
        EXPECT_EQ(v.*field, expected.*field);
    EXPECT_EQ(v.test.speed, 44);
    EXPECT_EQ(v.test.bo, 7.5);
    EXPECT_EQ(v.test.damageWidth, 60);
    EXPECT_EQ(v.crush.depths, expected.crush.depths);
    EXPECT_EQ(v.crush.positions, expected.crush.positions);
    EXPECT_EQ(v.crush.segmentPercents, expected.crush.segmentPercents);
    EXPECT_EQ(v.crush.zoneValues, expected.crush.zoneValues);
    EXPECT_EQ(v.crush.zonePercents, expected.crush.zonePercents);
    EXPECT_EQ(v.crush.equidistant, false);
    EXPECT_EQ(v.crush.zonesEnabled, true);
    EXPECT_EQ(v.crush.zoneUnit, int(ZoneUnitPercent));
    EXPECT_EQ(v.codComputed, false);
    EXPECT_EQ(v.codOffsets, expected.codOffsets);
    EXPECT_EQ(read.colmAngles, written.colmAngles);

    // The outline's reading of the same file: the description's comma shifts no length.
    CaseReader outline(w.content());
    // Starts false so that a true result can only come from the parser.
    bool complete = false;
    const VehicleGeometry g = ParseCrushVehicle(outline, &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(g.side, DamagedSide::Right);
    EXPECT_EQ(g.dims.wheelbase, 106.8);
    EXPECT_EQ(g.dims.rearTireWidth, 8);
    // The file has twenty depth cells, but the outline gets only the three filled ones.
    EXPECT_EQ(g.crushDepths, (std::vector<double>{0, 10.5, 4}));
}

TEST(CrushVehicleFileTest, LoadRulesOverTheCurrentVehicle) {
    // The vehicle as the window holds it before the load.
    CrushVehicleFile current;
    // These values differ from those in Example(), so a kept value can be told from one that was
    // loaded.
    current.vehicle.weight = 2500;
    current.vehicle.surface = SurfaceLeft;
    current.vehicle.energyMultiplier = 2;
    current.vehicle.crush.zoneValues[5] = 9;
    current.colmAngles = {1, 2, 3};

    CrushVehicleFile f = Example();
    f.vehicle.weight = 0;  // written blank
    f.vehicle.surface = SurfaceNone;
    CaseWriter w;
    WriteCrushVehicleFile(w, f);
    // This text stays unedited for the second load below; the changes that follow go into the
    // split copy.
    QString text = w.content();
    // Percentages of 0 read as 100; a first line other than 2000 is accepted.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines[0] = QStringLiteral("1999");
    // Index 71 is the first segment percentage, after 51 lines up to the positions and the 20
    // positions; index 90 is the first zone row.
    lines[71] = QStringLiteral(" 0 ");
    lines[90] = QStringLiteral(" 50           0 ");
    CaseReader reader(lines.join(QStringLiteral("\r\n")));
    CrushVehicleFile into = current;
    // Blanks and replaced zeros still count as values read, so the total is the full one.
    EXPECT_EQ(ParseCrushVehicleFile(reader, into), CrushFileValues);
    const CrushVehicleData& v = into.vehicle;
    EXPECT_EQ(v.weight, 2500);               // a blank weight keeps the one shown
    EXPECT_EQ(v.surface, int(SurfaceLeft));  // four "False" keep the surface
    EXPECT_EQ(v.energyMultiplier, 0);        // a load clears the chosen multiplier
    EXPECT_EQ(v.crush.segmentPercents[1], 100);
    EXPECT_EQ(v.crush.zonePercents[1], 100);
    EXPECT_EQ(v.crush.zoneValues[5], 0);  // the zone grid is reset before reading
    // The weight that counts is the one after loading: the file's is blank, but the 2500 already
    // held lets the centroid through.
    EXPECT_EQ(v.codX, 3.5);               // the weight is not 0: the centroid is taken
    EXPECT_EQ(into.colmAngles, (std::array<double, 3>{210, 260, 310}));

    // Without a weight the centroid stays at its reset 0.
    CrushVehicleFile noWeight;
    // The same centroid of 3.5 and 30.25 is in this text, but here the vehicle starts without a
    // weight. The offsets do not depend on it and are still taken.
    CaseReader again(text);
    ParseCrushVehicleFile(again, noWeight);
    EXPECT_EQ(noWeight.vehicle.weight, 0);
    EXPECT_EQ(noWeight.vehicle.codX, 0);
    EXPECT_EQ(noWeight.vehicle.codY, 0);
    EXPECT_EQ(noWeight.vehicle.codOffsets[0], 0.5);
}

class CrushVehicleFileIoTest : public MolvaneTest {};

TEST_F(CrushVehicleFileIoTest, SaveLoadAndBadFiles) {
    const CrushVehicleFile f = Example();
    // An assertion that stops the test, since the steps below read this file back.
    ASSERT_TRUE(SaveCrushVehicleFile(path(QStringLiteral("car.crs")), f).ok);
    const QByteArray saved = readFile(QStringLiteral("car.crs"));
    EXPECT_EQ(saved.count("\r\n"), CrushFileLines);

    CrushVehicleFile current;
    // The bare name must lead to the file saved through path() above, so the loader has to look in
    // that same folder.
    CrushFileLoad load = LoadCrushVehicleFile(QStringLiteral("car.crs"), current);
    EXPECT_TRUE(load.opened);
    EXPECT_TRUE(load.complete);
    EXPECT_EQ(load.file.vehicle.description, f.vehicle.description);

    // A missing file changes nothing.
    current.vehicle.description = QStringLiteral("kept");
    // The result starts from the vehicle passed in, which is why the old description is expected
    // in load.file although nothing was opened.
    load = LoadCrushVehicleFile(QStringLiteral("none.crs"), current);
    EXPECT_FALSE(load.opened);
    EXPECT_EQ(load.file.vehicle.description, QStringLiteral("kept"));

    // A short file: the values there are taken, the rest keep the current data.
    writeFile(QStringLiteral("short.crs"), "2000\r\n300\r\n40\r\n5\r\nabc\r\n7\r\n");
    // Set apart from the file's contents: stiffness 1 must give way to 300, while depth 99 must
    // stay because its line holds no number.
    current.vehicle.stiffnessA = 1;
    current.vehicle.crush.depths[2] = 99;
    load = LoadCrushVehicleFile(QStringLiteral("short.crs"), current);
    EXPECT_TRUE(load.opened);
    EXPECT_FALSE(load.complete);
    EXPECT_EQ(load.file.vehicle.stiffnessA, 300);
    EXPECT_EQ(load.file.vehicle.crush.depths[1], 5);
    EXPECT_EQ(load.file.vehicle.crush.depths[2], 99);  // "abc" is skipped in step
    // The unreadable line still uses up its place, so the 7 after it lands in depth 3 and not in
    // depth 2.
    EXPECT_EQ(load.file.vehicle.crush.depths[3], 7);
    EXPECT_EQ(load.file.vehicle.description, QStringLiteral("kept"));

    // A save that cannot be made leaves the old file as it was.
    EXPECT_FALSE(SaveCrushVehicleFile(path(QStringLiteral("no-such-folder/car.crs")), f).ok);
    // Compared with the bytes read back after the first save.
    EXPECT_EQ(readFile(QStringLiteral("car.crs")), saved);
}

}  // namespace
}  // namespace molvane
