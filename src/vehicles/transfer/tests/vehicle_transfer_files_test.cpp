/*
 * Compares complete file texts, blanks and line ends included, because the readers of these files
 * go by position alone. One sample sedan is pushed through each transfer writer, and the
 * digital-momentum text is also read back, whole and cut short. The display-file tests feed box
 * values or caption texts through the conversion and then check either the lengths or the written
 * lines. Each test builds its own writer and values, so the order of the tests does not matter.
 */
#include "vehicles/transfer/vehicle_transfer_files.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "vehicles/lookup/tests/vehicle_fixture.h"

namespace molvane {
namespace {

VehicleTransferValues TransferExample() {
    // As read back from the database: the model text keeps its blank padding.
    const VehicleRecord r = DecodeVehicleRecord(EncodeVehicleRecord(test::MidsizeSedan()));
    return TransferValuesOf(r, DeriveVehicleValues(r, true), 1994, "TESTMAKE", "1994", "TESTMAKE", ModelItemText(r));
}

// The crush and SMAC files carry the model at its stored width of 40 characters, so the trailing
// blanks are part of the expected first line.
const QString Model40 = QString("Test Midsize").leftJustified(40, ' ');

TEST(TransferFilesTest, CrushFileByteForByte) {
    CaseWriter w;
    WriteCrushTransfer(w, TransferExample());
    // The 79 is the axle distance 43 plus the front overhang 36, the front end to CG distance.
    EXPECT_EQ(w.content(),
              "1994 TESTMAKE " + Model40 + "\r\n 3200 \r\n 107 \r\n 43 \r\n 79 \r\n 186 \r\n 71 \r\n 61 \r\n 60 \r\n");
}

TEST(TransferFilesTest, SmacFileByteForByte) {
    CaseWriter w;
    // Here 64 is 107 - 43 and 60.5 is the mean of the tracks 61 and 60. The 107 near the end is
    // 186 - 79, the CG to rear end distance, and equals the wheelbase only by chance in this
    // sample.
    WriteSmacTransfer(w, TransferExample());
    // Yaw of a 3200 lb vehicle with the car regression: 2090.
    EXPECT_EQ(w.content(), "1994 TESTMAKE " + Model40 +
                               "\r\n 43 \r\n 64 \r\n 60.5 \r\n 2090 \r\n 3200 \r\n 79 \r\n 107 \r\n 71 \r\n");
}

TEST(TransferFilesTest, DigitalMomentumFileByteForByte) {
    CaseWriter w;
    WriteDigitalMomentumTransfer(w, TransferExample());
    EXPECT_EQ(w.content(), "1994  TESTMAKE  Test Midsize    4 Door   SEDAN\r\n 3200 \r\n 79 \r\n 107 \r\n 71 \r\n");
}

TEST(TransferFilesTest, DigitalMomentumFileReadsBack) {
    CaseWriter w;
    WriteDigitalMomentumTransfer(w, TransferExample());
    DigitalMomentumTransfer t = ReadDigitalMomentumTransfer(w.bytes());
    ASSERT_TRUE(t.complete());
    EXPECT_EQ(t.name, "1994  TESTMAKE  Test Midsize    4 Door   SEDAN");
    EXPECT_EQ(t.weight, 3200.0);
    EXPECT_EQ(t.frontToCg, 79.0);
    EXPECT_EQ(t.cgToRear, 107.0);
    EXPECT_EQ(t.width, 71.0);

    // The whole first line is the name, commas included.
    EXPECT_EQ(ReadDigitalMomentumTransfer("1994  Make, Inc  Van\r\n 3000 \r\n 80 \r\n 100 \r\n 70 \r\n").name,
              "1994  Make, Inc  Van");
    // A weight of 0 takes nothing but the name; a file that ends early keeps what came before.
    t = ReadDigitalMomentumTransfer("Van\r\n 0 \r\n 80 \r\n 100 \r\n 70 \r\n");
    EXPECT_EQ(t.name, "Van");
    EXPECT_FALSE(t.weight);
    EXPECT_FALSE(t.complete());
    // The front distance 80 is readable but the file ends before the other two, so none of the
    // three is taken over.
    t = ReadDigitalMomentumTransfer("Van\r\n 3000 \r\n 80 \r\n");
    EXPECT_EQ(t.weight, 3000.0);
    EXPECT_FALSE(t.complete());
    EXPECT_FALSE(ReadDigitalMomentumTransfer("").name);
}

TEST(TransferFilesTest, RequestCodes) {
    EXPECT_EQ(DazRequestOf(daz_request::Crush)->transferFile, "DAZ2Crush.txt");
    EXPECT_EQ(DazRequestOf(daz_request::Smac)->returnCaption, "Return to m-smacMO with current data");
    EXPECT_EQ(DazRequestOf(daz_request::DigitalMomentum)->transferFile, "DAZ2DigMo.txt");
    EXPECT_FALSE(DazRequestOf(0).has_value());
    EXPECT_FALSE(DazRequestOf(777).has_value());
    CaseWriter w;
    // An unknown code must leave the writer untouched as well as return false, which the empty
    // content proves.
    EXPECT_FALSE(WriteTransferFor(42, w, TransferExample()));
    EXPECT_TRUE(w.content().isEmpty());
}

// The first 27 lines of a display file without damage: the marker, two stiffness defaults, 20
// blank crush depths and four undamaged sides. The description therefore has index 27 once the
// content is split into lines.
QString DisplayHead() {
    QString s = " 2000 \r\n 1 \r\n 1 \r\n";
    for (int i = 0; i < 20; ++i) s += "-99.9999 \r\n";
    for (int i = 0; i < 4; ++i) s += "False\r\n";
    return s;
}

TEST(DisplayFileTest, FromTheLookupDimensions) {
    // The axle distance is 107 x (1 - 1900 / 3200) = 43.46875, and 36 more gives 79.46875. The
    // display file keeps these fractions, where the transfer files hold the whole number 43.
    const LookupDimensions boxes{107, 186, 71, 61, 60, 3200, 1900, 36};
    CaseWriter w;
    WriteVehicleDisplayFile(w, DisplayValuesFromLookup(boxes, "1994  TESTMAKE  Test"));
    const QString expected = DisplayHead() + "1994  TESTMAKE  Test\r\n-99.9999 \r\n-99.9999 \r\n 1 \r\n 1 \r\n" +
                             " 107 \r\n 43.46875 \r\n 79.46875 \r\n 186 \r\n 71 \r\n-99.9999 \r\n-99.9999 \r\n" +
                             " 61 \r\n 60 \r\n 15 \r\n 15 \r\n 8 \r\n 8 \r\n";
    EXPECT_EQ(w.content(), expected);
    EXPECT_EQ(w.content().count("\r\n"), 45);
}

TEST(DisplayFileTest, LookupFallbacks) {
    // No front overhang: (186 - 107) / 2 = 39.5 stands in for it.
    LookupDimensions boxes{107, 186, 0, 0, 60, 3200, 1900, 0};
    DisplayFileValues v = DisplayValuesFromLookup(boxes, "x");
    EXPECT_DOUBLE_EQ(v.frontBumperToCg, 39.5 + 43.46875);
    EXPECT_FALSE(v.width.present);
    EXPECT_FALSE(v.frontTrack.present);
    // No front weight: half the wheelbase; no curb weight: 0.
    boxes.frontWeight = 0;
    EXPECT_DOUBLE_EQ(DisplayValuesFromLookup(boxes, "x").frontAxleToCg, 53.5);
    boxes.frontWeight = 1900;
    // With a front weight but no curb weight there is no ratio to take, so the distance is 0 and
    // not the half wheelbase.
    boxes.curbWeight = 0;
    EXPECT_DOUBLE_EQ(DisplayValuesFromLookup(boxes, "x").frontAxleToCg, 0);
}

TEST(DisplayFileTest, FromTheExchangeTexts) {
    // The axle distance is 110 x 43 / 100 = 47.3, and the overhang 38 brings the bumper distance
    // to 85.3.
    ExchangeTexts l{"110", "186.45", "", "61", "60", "57", "43", "38"};
    const DisplayFileValues v = DisplayValuesFromExchange(l, "Generic Van");
    EXPECT_DOUBLE_EQ(v.frontAxleToCg, 47.3);
    CaseWriter w;
    WriteVehicleDisplayFile(w, v);
    // Copied texts come out bare, as in "110", while computed numbers have a blank on either side,
    // as in " 47.3 ".
    const QStringList lines = w.content().split("\r\n");
    EXPECT_EQ(lines[27], "Generic Van");
    EXPECT_EQ(lines[32], "110");  // the text as it stands
    EXPECT_EQ(lines[33], " 47.3 ");
    EXPECT_EQ(lines[34], " 85.3 ");
    EXPECT_EQ(lines[35], "186.45");
    EXPECT_EQ(lines[36], "-99.9999 ");  // empty width
    // Clearing the front percent alone switches to half the wheelbase, 55, even though the rear
    // percent still reads 43.
    l.frontPercent = "";
    EXPECT_DOUBLE_EQ(DisplayValuesFromExchange(l, "x").frontAxleToCg, 55);
}

}  // namespace
}  // namespace molvane
