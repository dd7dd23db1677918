#include "core/table_output.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "core/number_format.h"
#include "core/settings.h"
#include "support/molvane_test.h"

using namespace molvane;

namespace {

TableOutputFiles FakeFiles(Settings& s, const QString& unit = "ft") {
    TableOutputSpec spec;
    spec.outputName = "Fake";
    spec.title = "Molvane Time-Distance Deceleration";
    spec.tableHeads = {"Time", "Dist(" + unit + ")", "Speed"};
    spec.lengthUnit = unit;
    TableOutputFiles f(spec, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
    // Two rows of d = 20 t - 2 t^2 and one row that failed (left out).
    std::vector<TableRowResult> rows(3);
    rows[0].fileItems = {".0000", ".0000", "20.0000"};
    rows[0].motion = MotionRecord{0, 0, 0, 0, 0, 0, 0};
    rows[1].fileItems = {".5000", "9.5000", "18.0000"};
    rows[1].motion = MotionRecord{0.5, 9.5, 0, 0, 0, 0, 0};
    rows[2].solved = false;
    rows[2].fileItems = {"x"};
    f.addRows(rows, s);
    f.addRow({"1.0000", "18.0000", "16.0000"}, MotionRecord{1, 18.123456, 0, 0, 0, 0, 0}, s);
    return f;
}

}  // namespace

TEST(TableOutput, PrintZonesAndCommaItems) {
    EXPECT_EQ(PrintZoneLine({"a", "bc", "d"}), "a             bc            d");
    // An item that fills its zone pushes the next one a whole zone on.
    EXPECT_EQ(PrintZoneLine({"12345678901234", "x"}), "12345678901234              x");
    EXPECT_EQ(PrintZoneLine({"1234567890123", "x"}), "1234567890123 x");
    EXPECT_EQ(PrintZoneLine({"", "x"}), QString(14, ' ') + "x");
    // The deceleration title is 34 characters: the date begins in column 43.
    const QString title =
        TableTitleLine("Molvane Time-Distance Deceleration", QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
    EXPECT_EQ(title.indexOf("2026-03-07"), 42);
    EXPECT_EQ(title.indexOf("09:05:01"), 56);
    EXPECT_EQ(CommaNumber(0.5), ".5");
    EXPECT_EQ(CommaNumber(0), "0");
    EXPECT_EQ(CommaNumber(12.25), "12.25");
    EXPECT_EQ(CommaNumber(-0.5), "-.5");
    EXPECT_EQ(CommaText("Time"), "\"Time\"");
}

TEST(TableOutput, TheThreeFilesByteForByte) {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 2;
    s.CfgOpt[0] = 2;
    const TableOutputFiles f = FakeFiles(s);
    const QByteArray title = "Molvane Time-Distance Deceleration        2026-03-07    09:05:01\r\n\r\n";
    EXPECT_EQ(f.tableFileName(), "FakeO.out");
    EXPECT_EQ(f.csvFileName(), "FakeC.csv");
    EXPECT_EQ(f.ascFileName(), "FakeS.asc");
    EXPECT_EQ(f.tableFileBytes(), title +
                                      "Time          Dist(ft)      Speed\r\n"
                                      ".0000         .0000         20.0000\r\n"
                                      ".5000         9.5000        18.0000\r\n"
                                      "1.0000        18.0000       16.0000\r\n");
    EXPECT_EQ(f.csvBytes(), title +
                                "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"\r\n"
                                "0,0,0,0,0,0,0\r\n"
                                ".5,9.5,0,0,0,0,0\r\n"
                                "1,18.12,0,0,0,0,0\r\n");
    // With two decimals the zero columns read .00 in the ASC file.
    EXPECT_EQ(f.ascBytes(),
              title +
                  "Time          XPos(ft)      YPos(ft)      ZPos(ft)      Pitch         Roll          Yaw\r\n"
                  ".00           .00           .00           .00           .00           .00           .00\r\n"
                  ".50           9.50          .00           .00           .00           .00           .00\r\n"
                  "1.00          18.12         .00           .00           .00           .00           .00\r\n");
}

class TableOutputFilesTest : public test::MolvaneTest {};

TEST_F(TableOutputFilesTest, WrittenOnlyWhileOutputFilesOn) {
    Settings s = Settings::imperialDefaults();
    writeFile("FakeO.out", "older run");
    const TableOutputFiles f = FakeFiles(s, "m");
    TableOutputResult r = WriteTableOutputFiles(f, false, folder());
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_EQ(readFile("FakeO.out"), "older run");
    EXPECT_FALSE(QFile::exists(path("FakeC.csv")));

    r = WriteTableOutputFiles(f, true, folder());
    EXPECT_EQ(r.written, (QStringList{"FakeO.out", "FakeC.csv", "FakeS.asc"}));
    EXPECT_EQ(readFile("FakeO.out"), f.tableFileBytes());
    EXPECT_EQ(readFile("FakeC.csv"), f.csvBytes());
    EXPECT_TRUE(readFile("FakeS.asc").contains("XPos(m)"));

    // A folder that cannot take the files: reported, nothing thrown.
    r = WriteTableOutputFiles(f, true, path("missing/folder"));
    EXPECT_EQ(r.failed.size(), 3);
}

TEST(TableOutput, EveryRowOfEveryPageGoesToTheFiles) {
    Settings s = Settings::imperialDefaults();
    IterationBuild b;
    b.range = {0, 19, 1};  // 20 rows, two pages
    b.allRows = true;
    const IterationPage p = BuildIterationPage(
        b,
        [&](const TableRowRequest& q) {
            TableRowResult r;
            double t = q.value;
            r.fileItems = {FormatDecimals(t, s)};
            r.motion = MotionRecord{t, 2 * t, 0, 0, 0, 0, 0};
            return r;
        },
        {}, s);
    EXPECT_EQ(p.rows.size(), 15u);  // page 1 shown
    TableOutputSpec spec;
    spec.outputName = "Fake";
    spec.title = "T";
    TableOutputFiles f(spec, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    f.addRows(p.allRows, s);
    const QList<QByteArray> lines = f.csvBytes().split('\n');
    EXPECT_EQ(lines.size(), 3 + 20 + 1);  // title, blank, heads, rows, after the last CR LF
    EXPECT_EQ(lines[3 + 19], "19,38,0,0,0,0,0\r");
}

// Windows that follow several units write one pair of position files per unit, with
// the unit's number in the names and heads, instead of the single pair.
TEST_F(TableOutputFilesTest, OnePairOfPositionFilesPerUnit) {
    const Settings s = Settings::imperialDefaults();
    TableOutputSpec spec;
    spec.outputName = "Two";
    spec.title = "Two units";
    spec.tableHeads = {"Time"};
    spec.lengthUnit = "ft";
    spec.unitTitles = {"Two units (V1)", "Two units (V2)"};
    TableOutputFiles f(spec, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
    f.addRow(
        {".0000"},
        std::vector<std::optional<MotionRecord>>{MotionRecord{0, 1, 0, 0, 0, 0, 0}, MotionRecord{0, 2, 0, 0, 0, 0, 0}},
        s);
    // A row without unit 2's record leaves unit 2's files without it.
    f.addRow({".5000"}, std::vector<std::optional<MotionRecord>>{MotionRecord{.5, 1.25, 0, 0, 0, 0, 0}, std::nullopt},
             s);

    const TableOutputResult r = WriteTableOutputFiles(f, true, folder());
    EXPECT_EQ(r.written, (QStringList{"TwoO.out", "Two1C.csv", "Two1S.asc", "Two2C.csv", "Two2S.asc"}));
    EXPECT_FALSE(QFile::exists(path("TwoC.csv")));
    const QStringList one = QString::fromUtf8(readFile("Two1C.csv")).split("\r\n");
    EXPECT_TRUE(one[0].startsWith("Two units (V1)"));
    EXPECT_EQ(one[2], "\"Time\",\"XPos1(ft)\",\"YPos1(ft)\",\"ZPos1(ft)\",\"Pitch1\",\"Roll1\",\"Yaw1\"");
    EXPECT_EQ(one[4], ".5,1.25,0,0,0,0,0");
    const QStringList two = QString::fromUtf8(readFile("Two2S.asc")).split("\r\n");
    EXPECT_EQ(two.size(), 3 + 1 + 1);  // one row, and the empty end after the last CR LF
    EXPECT_TRUE(two[2].startsWith("Time          XPos2(ft)"));
    EXPECT_TRUE(f.csvBytes(3).isEmpty());
}

// A unit whose history comes from a file of its own: records one by one, a thinned
// comma history beside the full print-zone one, and one unit's pair written alone.
TEST_F(TableOutputFilesTest, OneUnitsRecordsAndItsPairAlone) {
    const Settings s = Settings::imperialDefaults();
    TableOutputSpec spec;
    spec.outputName = "Veh";
    spec.tableFile = false;
    spec.lengthUnit = "ft";
    spec.unitTitles = {"V1", "V2"};
    TableOutputFiles f(spec, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
    f.addUnitMotion(2, MotionRecord{0, 1, 0, 0, 0, 0, 0}, s);
    f.addUnitMotion(2, MotionRecord{.5, 2, 0, 0, 0, 0, 0}, s, false);
    f.addUnitMotion(3, MotionRecord{1, 3, 0, 0, 0, 0, 0}, s);  // no such unit: ignored
    EXPECT_EQ(f.csvBytes(2).count('\n'), 3 + 1);
    EXPECT_EQ(f.ascBytes(2).count('\n'), 3 + 2);

    writeFile("Veh1S.asc", "older output");
    EXPECT_TRUE(WriteTableOutputUnit(f, 2, false, folder()).written.isEmpty());
    const TableOutputResult r = WriteTableOutputUnit(f, 2, true, folder());
    EXPECT_EQ(r.written, (QStringList{"Veh2C.csv", "Veh2S.asc"}));
    EXPECT_EQ(readFile("Veh1S.asc"), "older output");
    EXPECT_FALSE(QFile::exists(path("Veh1C.csv")));
}
