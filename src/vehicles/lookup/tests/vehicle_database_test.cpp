/*
 * Checks the vehicle database from its bytes up to the texts a user sees. Small databases are
 * built by encoding records in memory and are then searched by make, year and body type, with
 * damaged input among them. Further tests turn a record into derived values and display text, and
 * the last one compares the installed database with the table beside it. Most cases start from the
 * same sedan and change only the fields they are about.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "support/checkout_paths.h"
#include "vehicles/lookup/tests/vehicle_fixture.h"
#include "vehicles/lookup/vehicle_values.h"

namespace molvane {
namespace {

using test::DatabaseBytes;
using test::MidsizeSedan;

TEST(VehicleRecordTest, FieldsSitAtTheirOffsets) {
    VehicleRecord r = MidsizeSedan();
    // Four different bytes, so a wrong byte order or offset cannot pass by chance.
    r.overallLength = 0x01020304;
    const QByteArray b = EncodeVehicleRecord(r);
    ASSERT_EQ(b.size(), 128);
    EXPECT_EQ(b.left(16), QByteArray("TESTMAKE        "));
    // Years are kept as a byte counted from 1900, so 90 is 1990.
    EXPECT_EQ(quint8(b[16]), 90);
    EXPECT_EQ(quint8(b[17]), 98);
    EXPECT_EQ(b.mid(18, 40), QByteArray("Test Midsize").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(73, 15), QByteArray(15, ' '));
    EXPECT_EQ(quint8(b[88]), 4);
    // Longs are little-endian: curb weight 3200 = 0x0C80 at 91.
    EXPECT_EQ(b.mid(91, 4), QByteArray::fromHex("800c0000"));
    EXPECT_EQ(b.mid(103, 4), QByteArray::fromHex("04030201"));
    EXPECT_EQ(quint8(b[109]), 107);
    // 0x047E is 1150, the stability factor in thousandths, shown as 1.15.
    EXPECT_EQ(b.mid(116, 4), QByteArray::fromHex("7e040000"));
    const VehicleRecord back = DecodeVehicleRecord(b);
    // Decoding keeps the padding blanks, so a decoded name equals the original only after padding
    // to 40.
    EXPECT_EQ(back.model, QString("Test Midsize").leftJustified(40, ' '));
    EXPECT_EQ(back.overallLength, 0x01020304);
    EXPECT_EQ(back.cgHeight, 2150);
}

// Values have to fit a signed 16-bit integer; one beyond it becomes 0 instead of wrapping, so
// 32768 does not turn into -32768.
TEST(VehicleRecordTest, LongsOutsideSixteenBitsCountZero) {
    EXPECT_EQ(LongAsInteger(32767), 32767);
    EXPECT_EQ(LongAsInteger(32768), 0);
    EXPECT_EQ(LongAsInteger(-40000), 0);
}

TEST(BodyCategoryTest, CategoriesAndFilters) {
    EXPECT_EQ(CategoryOfBody("CUTAWAY VAN"), BodyCategory::Van);
    EXPECT_EQ(CategoryOfBody("CAB & CHASIS"), BodyCategory::Pickup);
    // Lower case is recognised as well; a text that names no known body, or none at all, falls
    // back to Car.
    EXPECT_EQ(CategoryOfBody("4x4 utility"), BodyCategory::Utility);
    EXPECT_EQ(CategoryOfBody("OTHER"), BodyCategory::Car);
    EXPECT_EQ(CategoryOfBody(""), BodyCategory::Car);
    // Filter 0 keeps every body type, while the others keep one category.
    EXPECT_TRUE(BodyFilterKeeps(0, "VAN"));
    EXPECT_FALSE(BodyFilterKeeps(1, "MINI VAN"));
    EXPECT_TRUE(BodyFilterKeeps(3, "4X2 PICKUP"));
    EXPECT_EQ(BodyStyleText(25), "");
    EXPECT_EQ(BodyStyleText(31), "");
    EXPECT_EQ(DriveWheelText(3), "All Wheel Drive");
}

TEST(VehicleDatabaseTest, MakesYearsAndModels) {
    VehicleRecord van = MidsizeSedan();
    van.model = "Test Van";
    van.bodyCode = 11;
    van.firstYear = 95;
    VehicleRecord other = MidsizeSedan();
    other.make = "OTHERMAKE";
    VehicleRecord odd = MidsizeSedan();
    odd.model = "Odd   Name";  // three blanks in the name
    odd.bodyCode = 27;         // empty body text
    const VehicleDatabase db(DatabaseBytes({MidsizeSedan(), van, odd, other}));
    // Four vehicles plus the leading record that is not a vehicle.
    EXPECT_EQ(db.recordCount(), 5);
    EXPECT_FALSE(db.malformed());

    const MakeRecords m = db.FindMakeRecords("TESTMAKE");
    // A make is held as a range of records, here 2 to 4, with the other make at 5 outside it.
    EXPECT_EQ(m.firstRecord, 2);
    EXPECT_EQ(m.lastRecord, 4);
    EXPECT_EQ(m.minYear, 1990);
    EXPECT_EQ(m.maxYear, 1998);
    const auto years = m.yearList();
    // The newest year comes first.
    EXPECT_EQ(years.front(), 1998);
    EXPECT_EQ(years.back(), 1990);

    const auto cats = db.CategoriesInYear(m, 1992);
    EXPECT_TRUE(cats[1]);
    EXPECT_FALSE(cats[2]);  // the van starts in 1995
    EXPECT_TRUE(db.CategoriesInYear(m, 1996)[2]);

    auto items = db.FillModelList(m, 1996, 0);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Test Midsize    4 Door   SEDAN");
    // Body code 27 has no text, so the item ends in the separating blanks.
    EXPECT_EQ(items[2].text, "Odd   Name    4 Door   ");
    EXPECT_EQ(db.FillModelList(m, 1996, 2).size(), 1u);
    // The van starts in 1995, so the same filter that finds it in 1996 finds nothing in 1992.
    EXPECT_EQ(db.FillModelList(m, 1992, 2).size(), 0u);

    // A name holding three blanks is still found: the search keys come from the record.
    EXPECT_EQ(db.FindVehicle(m, 1996, *db.record(items[2].record)), 4);
    // A model that is not there is not found (no stand-in record).
    VehicleRecord missing = MidsizeSedan();
    missing.model = "Nowhere";
    EXPECT_FALSE(db.FindVehicle(m, 1996, missing).has_value());
    // The model exists but ends in 1998, so the year alone rules it out.
    EXPECT_FALSE(db.FindVehicle(m, 1999, MidsizeSedan()).has_value());

    const MakeRecords none = db.FindMakeRecords("NOMAKE");
    EXPECT_FALSE(none.found());
    // An unknown make still yields the single year 0, so the year list is not empty.
    EXPECT_EQ(none.yearList(), std::vector<int>{0});
    EXPECT_TRUE(db.FillModelList(none, 0, 0).empty());
}

TEST(VehicleDatabaseTest, MalformedBytesNeverCrash) {
    const VehicleDatabase partial(DatabaseBytes({MidsizeSedan()}) + QByteArray("abc"));
    EXPECT_TRUE(partial.malformed());
    // Only whole 128-byte records count: the three stray bytes mark the data as malformed but
    // leave the two records before them usable.
    EXPECT_EQ(partial.recordCount(), 2);
    EXPECT_FALSE(partial.record(3).has_value());
    EXPECT_EQ(partial.FindMakeRecords("TESTMAKE").lastRecord, 2);
    const VehicleDatabase empty{QByteArray()};
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_FALSE(empty.FindMakeRecords("").found());
    // Record 1 is never a vehicle, even when its make matches.
    const VehicleDatabase headerOnly(EncodeVehicleRecord(MidsizeSedan()));
    EXPECT_FALSE(headerOnly.FindMakeRecords("TESTMAKE").found());
}

TEST(VehicleDatabaseTest, MakeListLines) {
    EXPECT_EQ(ParseMakeList("  ALPHA \r\nBETA\r\n"), (QStringList{"ALPHA", "BETA"}));
    // A bare line feed also ends a line. An empty line in the middle stays as an entry, while the
    // break that ends the text adds none.
    EXPECT_EQ(ParseMakeList("A\n\nB"), (QStringList{"A", "", "B"}));
    EXPECT_TRUE(ParseMakeList("").isEmpty());
}

TEST(VehicleValuesTest, WorkedExample) {
    const DerivedVehicleValues v = DeriveVehicleValues(MidsizeSedan(), false);
    // 1900 / 3200 is 59.375 percent, cut to 59 with 41 left for the rear.
    EXPECT_EQ(v.weightDistribution, "59/41");
    EXPECT_EQ(v.frontAxleToCg, 43);
    EXPECT_EQ(v.rearOverhang, 186 - 107 - 36);
    const VehicleDisplay car = ShowVehicle(MidsizeSedan(), " TESTMAKE ", 1994, true);
    EXPECT_EQ(car.yaw, "2090.00");
    EXPECT_EQ(car.pitch, "2019.00");
    EXPECT_EQ(car.roll, "426.00");
    const VehicleDisplay d = ShowVehicle(MidsizeSedan(), "TESTMAKE", 1994, false);
    EXPECT_EQ(d.yaw, "1953.00");
    EXPECT_EQ(d.pitch, "1927.00");
    EXPECT_EQ(d.roll, "469.00");
    // Measured from the rear axle: 107 * 1900 / 3200 = 63.53, which together with the 43.47 from
    // the front axle makes up the wheelbase.
    EXPECT_EQ(d.cgLongitudinal.first, " 63.53  in");
    EXPECT_EQ(d.cgLongitudinal.second, " 161.36  cm");
    EXPECT_EQ(d.overallLength.first, " 186  in");
    EXPECT_EQ(d.overallLength.second, " 472.4  cm");
    EXPECT_EQ(d.curbWeight.first, " 3200  lbs");
    EXPECT_EQ(d.curbWeight.second, " 1451.5  kg");
    EXPECT_EQ(d.stabilityFactor, "1.15");
    EXPECT_EQ(d.cgVertical.first, " 21.5  in");
    // Half the overall width of 71.
    EXPECT_EQ(d.cgLateral.first, " 35.5  in");
    EXPECT_EQ(d.frontTire, "215/60R16");
    EXPECT_EQ(d.rearTire, "N/A");
    EXPECT_EQ(d.startYear, "1990");
    EXPECT_EQ(d.specificYear, "1994");
    EXPECT_EQ(d.make, "TESTMAKE");
    EXPECT_EQ(d.doors, "4");
    EXPECT_EQ(d.driveWheels.value_or("?"), "FRONT");
}

// One missing input takes down whatever is derived from it: without a front weight there is no
// split and no longitudinal CG, without a length no rear overhang, and without a usable curb
// weight no yaw inertia.
TEST(VehicleValuesTest, MissingValuesShowNotAvailable) {
    VehicleRecord r = MidsizeSedan();
    r.frontWeight = 0;
    r.curbWeight = 40000;  // beyond 16 bits: not shown
    r.stabilityFactor = 950;
    r.driveCode = 9;
    r.overallLength = 0;
    const VehicleDisplay d = ShowVehicle(r, "M", 1994, false);
    EXPECT_EQ(d.weightDistribution, "N/A");
    EXPECT_EQ(d.curbWeight.first, "N/A");
    EXPECT_EQ(d.curbWeight.second, "N/A");
    EXPECT_EQ(d.cgLongitudinal.first, "N/A");
    EXPECT_EQ(d.rearOverhang.first, "N/A");
    EXPECT_EQ(d.yaw, "N/A");
    EXPECT_EQ(d.stabilityFactor, ".95");
    // An unknown drive code gives no value at all instead of N/A, which a caller has to tell
    // apart.
    EXPECT_FALSE(d.driveWheels.has_value());
}

// The shipped database is the table run through the generator, record for record.
TEST(ShippedDatabaseTest, MatchesTheTableAndIsReadable) {
    const QString dir = molvane::test::VehicleDataFolder();
    QFile dbFile(dir + "/molvaneas1.txt"), table(dir + "/generic_vehicles.csv"), makes(dir + "/molvaneas2.txt");
    ASSERT_TRUE(dbFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    ASSERT_TRUE(makes.open(QIODevice::ReadOnly));
    const VehicleDatabase db(dbFile.readAll());
    EXPECT_FALSE(db.malformed());
    QStringList rows = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    // The first row holds the column names.
    rows.removeFirst();
    // One more than the rows, for the record before the vehicles. This has to stop the test, since
    // the loop dereferences a record for every row.
    ASSERT_EQ(db.recordCount(), rows.size() + 1);
    int n = 2;
    for (const QString& row : rows) {
        const QStringList c = row.trimmed().split(',');
        // Checked before the columns are indexed. The split knows no quoting, so a comma inside a
        // name would also fail here.
        ASSERT_EQ(c.size(), 24) << row.toStdString();
        VehicleRecord r;
        r.make = c[0];
        // A byte from 1900 reaches 2155; 2020 is stored as 120.
        r.firstYear = std::uint8_t(c[1].toInt() - 1900);
        r.lastYear = std::uint8_t(c[2].toInt() - 1900);
        r.model = c[3];
        r.frontTire = c[4];
        r.rearTire = c[5];
        r.doors = std::uint8_t(c[6].toInt());
        r.bodyCode = std::uint8_t(c[7].toInt());
        r.driveCode = std::uint8_t(c[8].toInt());
        r.curbWeight = c[9].toInt();
        r.frontWeight = c[10].toInt();
        r.rearWeight = c[11].toInt();
        r.overallLength = c[12].toInt();
        std::uint8_t* bytes[] = {&r.overallWidth,      &r.overallHeight,    &r.wheelbase,
                                 &r.frontOverhang,     &r.frontTrack,       &r.rearTrack,
                                 &r.frontBumperHeight, &r.rearBumperHeight, &r.windshieldBase};
        // Columns 13 to 21 fill the nine byte fields in the order of the array above, so that
        // order has to follow the table.
        for (int i = 0; i < 9; ++i) *bytes[i] = std::uint8_t(c[13 + i].toInt());
        r.stabilityFactor = c[22].toInt();
        r.cgHeight = c[23].toInt();
        // Both sides are encoded because decoded texts carry padding and the table's do not; as
        // bytes they compare equal.
        EXPECT_EQ(EncodeVehicleRecord(*db.record(n)), EncodeVehicleRecord(r)) << "record " << n;
        ++n;
    }
    const QStringList makeList = ParseMakeList(makes.readAll());
    ASSERT_FALSE(makeList.isEmpty());
    // A listed make without vehicles would leave a user with only the year 0 to pick.
    for (const QString& make : makeList) EXPECT_TRUE(db.FindMakeRecords(make).found()) << make.toStdString();
}

}  // namespace
}  // namespace molvane
