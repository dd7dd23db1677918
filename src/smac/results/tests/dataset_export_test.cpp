/*
 * Exercises the motion dataset export end to end: a synthetic dataset goes into the test folder,
 * the export runs on it, and the smacMO files it leaves are read back and compared. The fixture
 * supplies each stage, so a test picks the four intervals, the thinning choice and the output
 * switch, then checks row counts, number layout and the returned result. Row counts are written as
 * 3 heading lines plus data rows. The rule for which times survive thinning is also tested alone.
 */
#include "smac/results/dataset_export.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "core/settings.h"
#include "support/molvane_test.h"

namespace molvane::smac {
namespace {

TEST(DatasetExportTest, ThinnedTimesAreWholeMultiplesOf33Milliseconds) {
    const struct {
        double t;
        bool kept;
    } cases[] = {{0, true},      {.033, true},   {.066, true},  {.099, true},  {1.0 / 30, true},
                 {.0334, true},  {.034, false},  {.1, false},   {.001, false}, {3.3, true},
                 {-0.033, true}, {1e300, false}, {.0326, true}, {.0324, false}};
    for (const auto& c : cases) EXPECT_EQ(OnThinnedTime(c.t), c.kept) << c.t;
}

class DatasetExport : public test::MolvaneTest {
protected:
    // A motion dataset of rows every millisecond from 0 to `lastMs`; the row at 33 ms
    // carries x 12.34567, y -3.5, psi 90.00049.
    void writeDataset(const QString& name, int lastMs) {
        QByteArray text = " h1\r\n h2\r\n h3\r\n h4\r\n h5\r\n";
        for (int ms = 0; ms <= lastMs; ++ms) {
            // 33 ms is a multiple of 33, so the marked row survives thinning and can be checked in
            // thinned and whole exports alike.
            const bool marked = ms == 33;
            text += QByteArray::number(ms / 1000.0, 'f', 6) + "  " + (marked ? "12.345670" : "1.0") + "  " +
                    (marked ? "-3.5" : "0.0") + "  " + (marked ? "90.00049" : "180.0") + "  0 0 0 0 0 0\r\n";
        }
        writeFile(name, text);
    }
    DatasetExportResult exportWith(const SmacCase& c, bool thin, bool outputFilesOn = true) {
        return ExportPositionDatasets(c, {folder(), thin, outputFilesOn, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1))},
                                      Settings::imperialDefaults());
    }
    QStringList lines(const QString& name) {
        QStringList l = QString::fromUtf8(readFile(name)).split(QStringLiteral("\r\n"));
        // Splitting leaves an empty piece behind the closing line end. A file without that line
        // end would lose its last real row here.
        l.removeLast();  // after the last line end
        return l;
    }
    static SmacCase intervals(double dtcolt) {
        SmacCase c = NewSmacCase();
        for (int i : {field::DTTRAJ, field::DTCOLL, field::DTCOLT, field::DTPRNO}) c.CardValues[std::size_t(i)] = .001;
        // Set after the loop, so DTCOLT alone can differ from the one-millisecond intervals.
        c.CardValues[field::DTCOLT] = dtcolt;
        return c;
    }
};

TEST_F(DatasetExport, CommaHistoryThinnedPrintZoneHistoryWhole) {
    writeDataset(QStringLiteral("v1pva.DAT"), 100);  // any letter case
    writeDataset(QStringLiteral("V2PVA.dat"), 100);
    const DatasetExportResult r = exportWith(intervals(.001), true);
    EXPECT_TRUE(r.thinned);
    EXPECT_TRUE(r.thinningMessage.isEmpty());
    EXPECT_EQ(r.written, (QStringList{"smacMO1C.csv", "smacMO1S.asc", "smacMO2C.csv", "smacMO2S.asc"}));

    const QStringList csv = lines(QStringLiteral("smacMO1C.csv"));
    ASSERT_EQ(csv.size(), 3 + 4);  // 0, .033, .066, .099 s
    EXPECT_TRUE(csv[0].startsWith(QStringLiteral("Molvane smacMO (V1)")));
    EXPECT_EQ(csv[2], "\"Time\",\"XPos1(ft)\",\"YPos1(ft)\",\"ZPos1(ft)\",\"Pitch1\",\"Roll1\",\"Yaw1\"");
    // x changes sign, and yaw is 180 less psi: 180 - 90.00049 = 89.99951, cut to 89.999.
    EXPECT_EQ(csv[4], ".033,-12.345,-3.5,0,0,0,89.999");  // cut toward zero, not rounded
    EXPECT_EQ(csv[6], ".099,-1,0,0,0,0,0");

    const QStringList asc = lines(QStringLiteral("smacMO2S.asc"));
    ASSERT_EQ(asc.size(), 3 + 101);
    EXPECT_TRUE(asc[0].startsWith(QStringLiteral("Molvane smacMO (V2)")));
    EXPECT_EQ(asc[3 + 33],
              ".033          -12.345       -3.5           0             0             0             89.999 ");
}

TEST_F(DatasetExport, ThinningRefusedUnlessEveryIntervalIsOneMillisecond) {
    writeDataset(QStringLiteral("V1PVA.dat"), 40);
    writeDataset(QStringLiteral("V2PVA.dat"), 40);
    // One interval off .001 is enough to refuse thinning, even though the dataset rows are a
    // millisecond apart. The export still runs, with all 41 rows for both vehicles.
    DatasetExportResult r = exportWith(intervals(.002), true);
    EXPECT_FALSE(r.thinned);
    EXPECT_EQ(r.thinningMessage, ThinningIntervalsMessage);
    EXPECT_EQ(lines(QStringLiteral("smacMO1C.csv")).size(), 3 + 41);
    EXPECT_EQ(lines(QStringLiteral("smacMO2C.csv")).size(), 3 + 41);

    // Without the option nothing is thinned and nothing is said.
    r = exportWith(intervals(.001), false);
    EXPECT_FALSE(r.thinned);
    EXPECT_TRUE(r.thinningMessage.isEmpty());
    EXPECT_EQ(lines(QStringLiteral("smacMO2C.csv")).size(), 3 + 41);
}

TEST_F(DatasetExport, VehicleWithoutDatasetKeepsItsOlderExport) {
    writeFile(QStringLiteral("smacMO1S.asc"), "older export");
    writeFile(QStringLiteral("V1PVA.dat"), "");  // empty: no dataset
    writeDataset(QStringLiteral("V2PVA.dat"), 70);
    const DatasetExportResult r = exportWith(intervals(.001), true);
    EXPECT_EQ(r.exported, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(readFile(QStringLiteral("smacMO1S.asc")), "older export");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("smacMO1C.csv"))));
    // Vehicle 2 is thinned although vehicle 1 had nothing to export.
    EXPECT_EQ(lines(QStringLiteral("smacMO2C.csv")).size(), 3 + 3);
}

TEST_F(DatasetExport, NothingWrittenWhileOutputFilesAreOff) {
    // With a dataset present, the empty result below comes from the switch and not from a lack of
    // input.
    writeDataset(QStringLiteral("V1PVA.dat"), 10);
    writeFile(QStringLiteral("smacMO1C.csv"), "older export");
    const DatasetExportResult r = exportWith(intervals(.002), true, false);
    EXPECT_EQ(r.thinningMessage, ThinningIntervalsMessage);  // the choice is still answered
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_EQ(r.exported, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(readFile(QStringLiteral("smacMO1C.csv")), "older export");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("smacMO1S.asc"))));
}

}  // namespace
}  // namespace molvane::smac
