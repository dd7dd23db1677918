/*
 * Checks the readers, writers and drawing behind the results: motion rows, damage rows, the split
 * damage files, the damage profile lines and the dataset list. Parsing is tested first on texts
 * built in memory, where headings, counts and column positions are under the test's control. The
 * fixture tests then go through real files in a folder, adding letter case, missing files and
 * leftovers from earlier runs.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cstring>

#include "core/drawing_recorder.h"
#include "smac/results/damage_file.h"
#include "smac/results/datasets.h"
#include "smac/results/pva_file.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

// Five lines, the number the reader skips before it looks for rows. With one line fewer, the first
// data row would be taken for a heading.
const QByteArray PvaHead =
    " smacMO - vehicle 1 position, velocity and acceleration\r\n heading 2\r\n heading 3\r\n heading 4\r\n ----\r\n";

TEST(PvaFileTest, RowsOfTenNumbersAfterTheHeadings) {
    const QByteArray text = PvaHead +
                            "      0.000000     12.345670     -3.500000     90.000490     44.000000      0.000000"
                            "      0.000000      0.000000      0.000000      0.000000\r\n"
                            "\r\n"
                            "0.001,1,2,3,4,5,6,7,8,9,10,11\r\n"  // commas, an eleventh number ignored
                            "0.002 1 2 3 4 5 6 7 8\r\n"          // too short: passed over
                            "0.003 1 2 3 4 5 6 7 8 nan\r\n"      // not finite: passed over
                            "0.004 1 2 3 4 5 6 7 8 x9\r\n"       // not a number
                            "+0.005 -1.5E+01 .5 3 4 5 6 7 8 9";  // no line end at the last row
    const std::vector<PvaRow> rows = ReadPvaRows(text);
    // Three of the seven lines are rows; the blank, short, nan and x9 lines are dropped without
    // ending the read. The assertion guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (PvaRow{0, 12.34567, -3.5, 90.00049, 44, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rows[1], (PvaRow{0.001, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The last row also shows that a leading plus, an exponent and a missing leading zero are
    // accepted.
    EXPECT_EQ(rows[2].t, 0.005);
    EXPECT_EQ(rows[2].x, -15);
    EXPECT_EQ(rows[2].y, .5);
    // The headings are never rows, whatever they hold.
    EXPECT_TRUE(ReadPvaRows("1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7 8 9 10\n").empty());
}

// The cut comes after the conversion: 180 - 90.00049 = 89.99951 gives 89.999, where rounding would
// give 90. Likewise x becomes -12.345, not -12.346.
TEST(PvaFileTest, ExportRecordIsCutNotRounded) {
    const MotionRecord m = PvaExportRecord(PvaRow{.033, 12.34567, -3.5, 90.00049});
    EXPECT_DOUBLE_EQ(m.time, .033);
    EXPECT_DOUBLE_EQ(m.x, -12.345);
    EXPECT_DOUBLE_EQ(m.y, -3.5);
    EXPECT_DOUBLE_EQ(m.yaw, 89.999);
    EXPECT_EQ(m.z, 0);
    EXPECT_EQ(m.pitch, 0);
    EXPECT_EQ(m.roll, 0);
}

// Builds a damage dataset with nine lines ahead of the rows; the seventh holds the row counts of
// vehicles 1 and 2 as its first and third numbers. The counts are independent of `rows`, so a test
// can make them disagree.
QByteArray DamageText(int n1, int n2, const QList<QByteArray>& rows) {
    QByteArray t = " h1\r\n h2\r\n h3\r\n h4\r\n h5\r\n h6\r\n";
    t += " " + QByteArray::number(n1) + " 36 " + QByteArray::number(n2) + " 36\r\n";
    t += "    heads\r\n    ----\r\n";
    for (const QByteArray& r : rows) t += r + "\r\n";
    return t;
}

// A line of items in 14-column print zones.
QByteArray Zones(std::initializer_list<const char*> items) {
    QByteArray l;
    for (const char* i : items) l += QByteArray(i).leftJustified(14, ' ');
    // The last item keeps its own length instead of the padding: four items ending in "-20 " give
    // 56 - 14 + 4 = 46 characters before the line end. The list must hold at least one item, since
    // its last one is read here.
    return l.left(l.size() - 14 + qsizetype(std::strlen(items.end()[-1]))) + "\r\n";
}

TEST(DamageFileTest, EachVehicleFromItsOwnColumns) {
    // Vehicle 1 fills the first 49 characters and the 17 blanks bring vehicle 2 to its columns
    // after character 66. Position, not the order of the numbers, decides whose they are.
    const QByteArray both = "          1.5       -10.0       100.0       -20.0" + QByteArray(17, ' ') +
                            "         2.5         0.0        95.0         0.0";
    const QByteArray first = "          0.5         0.0       101.0         0.0";
    const DamageProfiles p = ReadDamageRows(DamageText(2, 1, {both, first}));
    ASSERT_EQ(p[0].size(), 2u);
    EXPECT_EQ(p[0][0], (DamageRow{1.5, -10, 100, -20}));
    EXPECT_EQ(p[0][1], (DamageRow{.5, 0, 101, 0}));
    ASSERT_EQ(p[1].size(), 1u);
    EXPECT_EQ(p[1][0], (DamageRow{2.5, 0, 95, 0}));
    // A count beyond the rows present takes the rows there are; a missing field reads 0.
    const DamageProfiles over = ReadDamageRows(DamageText(5, 3, {first}));
    // The counts ask for 5 and 3 rows but one line exists, and it ends before vehicle 2's columns,
    // so vehicle 2 gets a single row of zeros.
    EXPECT_EQ(over[0].size(), 1u);
    EXPECT_EQ(over[1], std::vector<DamageRow>{DamageRow{}});
    EXPECT_TRUE(ReadDamageRows("short\n").at(0).empty());
    // A field beyond the double range reads 0.
    EXPECT_EQ(ReadDamageRows(DamageText(1, 0, {"       1E999         2.0"}))[0][0], (DamageRow{0, 2, 0, 0}));
    // On writing, a number takes a leading blank or its minus sign and one trailing blank, and .5
    // loses its leading zero.
    EXPECT_EQ(VehicleDamageFileBytes(p[0]),
              Zones({" 1.5 ", "-10 ", " 100 ", "-20 "}) + Zones({" .5 ", " 0 ", " 101 ", " 0 "}));
}

// Each row draws one line. A row that starts a run draws a zero-length line at its own point; a
// row that joins draws from the previous point. Points are the row's last two values divided by
// 12, times the scale, plus the origin: 24 and 12 give 1000 + 200 and 2000 + 100.
TEST(DamageFileTest, ProfileRunsBreakWhereTheAngleJumpsMoreThanDelpso) {
    const std::vector<DamageRow> rows{{1, -10, 12, 0}, {1, 0, 24, 12}, {1, 10.5, 36, 24}, {1, 20.5, 48, 36}};
    DrawingRecorder r;
    const Rgb cyan{85, 255, 255};
    DrawDamageProfile(r, rows, 100, 1000, 2000, 10, cyan);
    const auto& p = r.primitives();
    ASSERT_EQ(p.size(), 4u);
    // A new run at the first row and where 0 -> 10.5 jumps more than 10; exactly 10 joins.
    const double expected[][4] = {
        {1100, 2000, 1100, 2000}, {1100, 2000, 1200, 2100}, {1300, 2200, 1300, 2200}, {1300, 2200, 1400, 2300}};
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].shape, Primitive::Shape::Line);
        EXPECT_DOUBLE_EQ(p[i].x1, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(p[i].y1, expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(p[i].x2, expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(p[i].y2, expected[i][3]) << i;
        EXPECT_EQ(p[i].colour, cyan);
    }
    // Clears the four lines above, so an empty recorder proves that no rows draw nothing.
    r.Forget();
    DrawDamageProfile(r, {}, 100, 0, 0, 10, cyan);
    EXPECT_TRUE(r.primitives().empty());
}

class ResultsFileTest : public test::MolvaneTest {};

TEST_F(ResultsFileTest, SplitDamageFileWritesBothVehicles) {
    writeFile(QStringLiteral("DAMAGE.DAT"), DamageText(1, 0, {"          1.5       -10.0       100.0       -20.0"}));
    // Leftover rows under another spelling: with a count of 0 for vehicle 2, this file must be
    // emptied in place, not left alone or joined by a second one.
    writeFile(QStringLiteral("damagev2.dat"), "old rows\r\n");
    ASSERT_TRUE(SplitDamageFile(folder()).ok);
    EXPECT_EQ(readFile(QStringLiteral("DamageV1.DAT")), Zones({" 1.5 ", "-10 ", " 100 ", "-20 "}));
    EXPECT_EQ(readFile(QStringLiteral("damagev2.dat")), "");  // one spelling, emptied
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("DamageV2.DAT"))));
    // No dataset: both files empty.
    QFile::remove(path(QStringLiteral("DAMAGE.DAT")));
    // A missing dataset still counts as success, and the rows written above must not outlive it.
    ASSERT_TRUE(SplitDamageFile(folder()).ok);
    EXPECT_EQ(readFile(QStringLiteral("DamageV1.DAT")), "");
}

TEST_F(ResultsFileTest, PvaFileAndDatasetsWhateverTheirLetterCase) {
    writeFile(QStringLiteral("v1pva.DAT"), PvaHead + "0 1 2 3 4 5 6 7 8 9\r\n");
    EXPECT_EQ(ReadPvaFile(folder(), Vehicle1PvaName).size(), 1u);
    EXPECT_TRUE(ReadPvaFile(folder(), Vehicle2PvaName).empty());

    ASSERT_EQ(Datasets().size(), 14u);
    EXPECT_EQ(Datasets()[5].caption, "V1 Position, Velocity, Acceleration (V1PVA.dat)");
    EXPECT_EQ(Datasets()[11].file, "Output.dat");
    // The path carries the spelling found on disk, not the one in the list.
    EXPECT_EQ(DatasetPath(folder(), 5), path(QStringLiteral("v1pva.DAT")));
    writeFile(QStringLiteral("Output.dat"), "");
    EXPECT_TRUE(DatasetPath(folder(), 11).isEmpty());  // empty: not offered
    EXPECT_TRUE(DatasetPath(folder(), 6).isEmpty());   // missing
    // Index 14 is one past the last of the 14 entries and gives an empty path.
    EXPECT_TRUE(DatasetPath(folder(), 14).isEmpty());
    EXPECT_EQ(MissingDatasetMessage(6), "\"V2PVA.dat\" does not exist.");
}

}  // namespace
}  // namespace molvane::smac
