/*
 * Checks how a case is written to text, read back and linked to its vehicle files. A DlmFile goes
 * through WriteDlmFile to fixed lines, and ReadDlmFile returns a status with optional values, so a
 * line that is absent differs from one that reads as 0. The reopening test passes those values on
 * to the model, where the unit has to be set before the numbers are taken. The folder test covers
 * saving to disk and the search for a vehicle file by its bare name.
 */
#include "momentum/digital/dlm_file.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "core/case_file.h"
#include "momentum/digital/dlm_model.h"
#include "momentum/digital/tests/dlm_test_support.h"
#include "support/molvane_test.h"

namespace molvane::dlm {
namespace {

using dlm_tests::Four;

// Entry 0 of files is a placeholder that is not written; entries 1 to 4 become the last four
// lines. The two paths use different separators, so the writer must cut both styles down to the
// file name.
DlmFile SampleDlmCase(bool coordinateMode, DisplayUnit unit) {
    DlmFile f;
    f.coordinateMode = coordinateMode;
    f.displayUnit = unit;
    f.boxes = DefaultBoxTexts();
    f.boxes[box::A1] = "12.3456";
    f.boxes[box::S3] = "60";
    f.boxes[box::S4] = "See ToolTip";
    f.files = {"", "/cases/left car.spn", "", "C:\\old\\right.crs", ""};
    return f;
}

QStringList DlmLinesOf(const DlmFile& f) {
    CaseWriter w;
    WriteDlmFile(w, f);
    // Splitting after the final CR LF leaves one empty string, which takeLast checks and removes
    // so that the count covers real lines.
    QStringList lines = w.content().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), "");  // every line ends in CR LF
    return lines;
}

// The 29 lines are the mode, four unit flags, 20 boxes and four file names. Box n is therefore at
// index 4 + n: box 3 at 7 and box 20 at 24.
TEST(DlmFileTest, LayoutOfTwentyNineLines) {
    const QStringList lines = DlmLinesOf(SampleDlmCase(true, DisplayUnit::Mph));
    ASSERT_EQ(lines.size(), DlmLineCount);
    EXPECT_EQ(lines[0], " 1 ");  // a number and its blank, as every case file writes it
    // At most one flag is True, here the second for Mph. NMH has no flag of its own and is written
    // as four times False.
    EXPECT_EQ(lines.mid(1, 4), (QStringList{"False", "True", "False", "False"}));
    EXPECT_EQ(lines[5], "10");       // box 1
    EXPECT_EQ(lines[7], "12.3456");  // box 3
    EXPECT_EQ(lines[24], "See ToolTip");
    EXPECT_EQ(lines.mid(25), (QStringList{"left car.spn", "", "right.crs", ""}));
    EXPECT_EQ(DlmLinesOf(SampleDlmCase(false, DisplayUnit::NMH)).mid(0, 5),
              (QStringList{" 0 ", "False", "False", "False", "False"}));
}

TEST(DlmFileTest, RoundTripInBothModesRestoresTheDisplayUnit) {
    for (bool coordinate : {true, false})
        for (DisplayUnit unit :
             {DisplayUnit::NMH, DisplayUnit::Fps, DisplayUnit::Mph, DisplayUnit::Mps, DisplayUnit::Kph}) {
            const DlmFile f = SampleDlmCase(coordinate, unit);
            CaseWriter w;
            WriteDlmFile(w, f);
            const DlmRead r = ReadDlmFile(w.bytes());
            ASSERT_EQ(r.status, DlmReadStatus::Complete);
            EXPECT_EQ(r.coordinateMode, coordinate);
            EXPECT_EQ(r.displayUnit, unit);
            EXPECT_EQ(r.values[box::V1Y], -40);
            EXPECT_EQ(r.values[box::A1], 12.3456);
            EXPECT_EQ(r.values[box::S4], 0);  // "See ToolTip" reads as 0
            EXPECT_EQ(r.values[box::A2], 0);  // an empty box
            EXPECT_EQ(r.names[3], "right.crs");
        }
}

TEST(DlmFileTest, ReopenedUnderAnotherUnitTheSpeedsMeanTheSame) {
    // Saved while the window showed M/H: "60" in the V3 speed box is 88 ft/s.
    CaseWriter w;
    WriteDlmFile(w, SampleDlmCase(false, DisplayUnit::Mph));
    const DlmRead r = ReadDlmFile(w.bytes());
    DigitalMomentumData d;
    d.AnalyticalModeOn = true;
    d.displayUnit = DisplayUnit::Kph;  // the window's unit before the open
    // The unit must be in place before TakeValue, which converts by it. Under Kph the 60 would be
    // stored as about 54.7 ft/s and the weight 2000 as about 4409 lb. A file that ends before the
    // unit flags has no unit, and the window then keeps its own.
    d.displayUnit = r.displayUnit.value_or(d.displayUnit);
    TakeValue(d, box::S3, *r.values[box::S3], Four);
    TakeValue(d, box::W1, *r.values[box::W1], Four);
    EXPECT_NEAR(d.SpeedV3, 88, 1e-9);
    EXPECT_EQ(d.VehicleWeight[1], 2000);  // lb, not kg
}

// A line that is present but unreadable gives 0, while a line past the end gives no value: "x1"
// makes box 1 zero and box 20 stays empty. A mode of 2 or -3 is not coordinate mode. Among the
// flags "1" counts as true and "yes" does not, which makes the letters row Mph. Bare LF line ends
// are accepted.
TEST(DlmFileTest, DamagedAndShortFiles) {
    struct Case {
        const char* name;
        QByteArray bytes;
        DlmReadStatus status;
        std::optional<bool> coordinate;
        std::optional<DisplayUnit> unit;
        std::optional<double> box1, box20;
    } cases[] = {
        {"empty", "", DlmReadStatus::Short, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"mode only", " 1\r\n", DlmReadStatus::Short, true, std::nullopt, std::nullopt, std::nullopt},
        {"mode 2", "2\nFalse\nFalse\nFalse\nFalse\n7\n", DlmReadStatus::Short, false, DisplayUnit::NMH, 7,
         std::nullopt},
        {"negative mode", "-3\n", DlmReadStatus::Short, false, std::nullopt, std::nullopt, std::nullopt},
        {"letters", "abc\nyes\n1\n\n\nx1\n", DlmReadStatus::Short, false, DisplayUnit::Mph, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const DlmRead r = ReadDlmFile(c.bytes);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.coordinateMode, c.coordinate) << c.name;
        EXPECT_EQ(r.displayUnit, c.unit) << c.name;
        EXPECT_EQ(r.values[1], c.box1) << c.name;
        EXPECT_EQ(r.values[20], c.box20) << c.name;
    }
}

TEST(DlmFileTest, HandOverFileOfTheVectorModule) {
    QByteArray bytes = "0\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\n";
    for (int i = 1; i <= 20; ++i) bytes += QByteArray::number(i == 19 ? 33.5 : 0.0) + "\r\n";
    bytes += "None\r\nNone\r\nNone\r\nNone\r\n";
    const DlmRead r = ReadDlmFile(bytes);
    EXPECT_EQ(r.status, DlmReadStatus::Complete);
    EXPECT_EQ(r.coordinateMode, false);
    EXPECT_EQ(r.displayUnit, DisplayUnit::Fps);
    EXPECT_EQ(r.values[19], 33.5);
    EXPECT_EQ(r.names[1], "None");
    // None is looked up like any other name, so this check relies on the working folder holding no
    // file called that.
    EXPECT_FALSE(ResolveVehicleFile(r.names[1], QDir::currentPath(), QDir::currentPath()));
}

class DlmCaseFolderTest : public test::MolvaneTest {};

TEST_F(DlmCaseFolderTest, SaveReadAndVehicleFilesBesideTheCase) {
    QDir(folder()).mkdir("case");
    const QString caseFolder = path("case");
    const QString casePath = caseFolder + "/crash.dlm";
    ASSERT_TRUE(SaveDlmFile(casePath, SampleDlmCase(true, DisplayUnit::Fps)));
    EXPECT_EQ(ReadDlmFileAt(casePath).status, DlmReadStatus::Complete);
    EXPECT_EQ(ReadDlmFileAt(path("missing.dlm")).status, DlmReadStatus::Unreadable);

    writeFile("right.crs", "2000\r\n");          // program folder only
    writeFile("case/LEFT CAR.SPN", "2000\r\n");  // beside the case, other letter case
    writeFile("left car.spn", "2000\r\n");       // also in the program folder
    writeFile("empty.crs", "");
    EXPECT_EQ(ResolveVehicleFile("right.crs", caseFolder, folder()), path("right.crs"));
    // The case folder is searched before the program folder, letter case is ignored, and the
    // result carries the name as it stands on disk.
    EXPECT_EQ(ResolveVehicleFile("left car.spn", caseFolder, folder()), caseFolder + "/LEFT CAR.SPN");
    // A name with a folder part is refused even where the file exists: from the case folder,
    // ../right.crs would lead to the right.crs written above. An empty file is refused as well.
    for (const char* refused :
         {"", "empty.crs", "case/LEFT CAR.SPN", "..", "..\\right.crs", "../right.crs", "/etc/passwd", "nowhere.crs"})
        EXPECT_FALSE(ResolveVehicleFile(refused, caseFolder, folder())) << refused;
}

}  // namespace
}  // namespace molvane::dlm
