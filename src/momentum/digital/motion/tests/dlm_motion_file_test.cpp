/*
 * Checks how a ".spn" motion file becomes phase arrays, a total distance and a speed, and how a
 * chosen path becomes an attached file or a prompt. The tests write small files, read them with
 * ReadVehicleMotion or TakeMotionFile, and compare the results with the numbers they put in. The
 * file choice runs against a scripted chooser that returns prepared answers and keeps the requests
 * it received.
 */
#include "momentum/digital/motion/dlm_motion_file.h"

#include "momentum/digital/motion/dlm_motion_window.h"
#include "support/molvane_test.h"

namespace molvane::dlm {
namespace {

using test::MolvaneTest;

// A ".spn" of the given phases (distance, lateral, rotation); every other value of a
// phase is 100 + its place, so a value taken from the wrong place shows.
QByteArray Spn(const std::vector<std::array<double, 3>>& phases, double speed = 44, bool totals = true) {
    // The count on the second line is taken from `phases`, so it agrees with the blocks that
    // follow. Each block holds 14 values on two lines, with the distance third, the lateral offset
    // fourth and the rotation sixth. Leaving out `totals` gives a file that ends too early.
    QByteArray f = " 2000 \r\n " + QByteArray::number(int(phases.size())) + "  12.5  55  8  1 \r\n";
    for (const auto& p : phases) {
        f += " 101  102  " + QByteArray::number(p[0]) + "  " + QByteArray::number(p[1]) + "  105  " +
             QByteArray::number(p[2]) + "  107 \r\n 108  109  110  111  112  113  114 \r\n";
    }
    if (totals) f += " " + QByteArray::number(speed) + "  35  7 \r\n";
    return f;
}

class DlmMotionFileTest : public MolvaneTest {};

TEST_F(DlmMotionFileTest, ThreePhasesFillIndicesOneToThree) {
    writeFile("three.spn", Spn({{10, 1, 5}, {12, -2, 15}, {13, 0.5, 30}}));
    const auto m = ReadVehicleMotion(path("three.spn"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->MotionPhaseCount, 3);
    // Phases count from 1, so each array has one entry more than there are phases, and index 0
    // holds 0.
    EXPECT_EQ(m->MotionPhaseDistance, (std::vector<double>{0, 10, 12, 13}));
    EXPECT_EQ(m->MotionPhaseLateral, (std::vector<double>{0, 1, -2, 0.5}));
    EXPECT_EQ(m->MotionPhaseHeading, (std::vector<double>{0, 5, 15, 30}));
    EXPECT_EQ(m->MotionSpeed, 44);
    // The total is read from the closing line, where Spn writes 35; it matches the phases here, 10
    // + 12 + 13.
    EXPECT_EQ(m->MotionTotalDistance, 35);
    // Beyond the last phase there is nothing.
    EXPECT_EQ(m->distance(4), 0);
    // An index below the array is answered with 0 just like one past its end, so callers need no
    // range check of their own.
    EXPECT_EQ(m->lateral(-1), 0);

    // No phases: the totals follow the common values; only index 0 remains.
    writeFile("none.spn", Spn({}, 20));
    const auto none = ReadVehicleMotion(path("none.spn"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->MotionPhaseCount, 0);
    EXPECT_EQ(none->MotionPhaseDistance.size(), 1u);
    EXPECT_EQ(none->MotionSpeed, 20);
}

// The count is set first and ResizeMotionPhaseArrays then fits the arrays to count + 1 entries.
// Going from 2 phases to 1 cuts {0, 4, 5} to {0, 4}, and a count of 0 still leaves index 0.
TEST_F(DlmMotionFileTest, ResizingKeepsTheRemainingValues) {
    VehicleMotion m;
    m.MotionPhaseCount = 2;
    m.ResizeMotionPhaseArrays();
    m.MotionPhaseDistance = {0, 4, 5};
    m.MotionPhaseCount = 1;
    m.ResizeMotionPhaseArrays();
    EXPECT_EQ(m.MotionPhaseDistance, (std::vector<double>{0, 4}));
    m.MotionPhaseCount = 0;
    m.ResizeMotionPhaseArrays();
    EXPECT_EQ(m.MotionPhaseHeading, (std::vector<double>{0}));
}

TEST_F(DlmMotionFileTest, ChoosingAFileAttachesItOnlyWhenItWasRead) {
    writeFile("good.spn", Spn({{10, 1, 5}}, 44));
    const MotionChoice good = TakeMotionFile(path("good.spn"));
    EXPECT_TRUE(good.SpnLoaded);
    EXPECT_EQ(good.SpnFile, path("good.spn"));
    EXPECT_EQ(good.toolTip, path("good.spn"));
    EXPECT_EQ(good.speed, 44.0);
    EXPECT_EQ(good.motion.MotionPhaseCount, 1);

    // Cancel, a missing file, a short file, a negative count and junk: nothing
    // attached, the prompt shown again, no speed to enter.
    writeFile("short.spn", Spn({{10, 1, 5}, {11, 1, 5}}, 44, false));
    // The count of -2 must be refused before it is used as an array size.
    writeFile("negative.spn", " 2000 \r\n -2  1  2  3  4 \r\n 44  0  0 \r\n");
    writeFile("junk.spn", "\xff\xfe not a motion file");
    for (const QString& chosen :
         {QString(), path("missing.spn"), path("short.spn"), path("negative.spn"), path("junk.spn"), folder()}) {
        // Each choice starts from an empty MotionChoice, so a refused file leaves no phases or
        // speed behind from a partial read.
        const MotionChoice c = TakeMotionFile(chosen);
        EXPECT_FALSE(c.SpnLoaded) << chosen.toStdString();
        EXPECT_TRUE(c.SpnFile.isEmpty());
        EXPECT_EQ(c.toolTip, NoMotionFileTip);
        EXPECT_FALSE(c.speed);
        EXPECT_EQ(c.motion.MotionPhaseCount, 0);
        // This flag is what tells a cancelled choice from a file that failed to read; the other
        // fields are the same for both.
        EXPECT_EQ(c.unreadable, !chosen.isEmpty());
    }
}

TEST_F(DlmMotionFileTest, TheFourLabelsAskForTheirKindOfFile) {
    struct Case {
        int index;
        VehicleFileKind kind;
        int vehicle;
        const char* filter;
    };
    const Case cases[] = {{1, VehicleFileKind::Motion, 1, "Motion Analysis (*.spn) files|*.spn"},
                          {2, VehicleFileKind::Motion, 2, "Motion Analysis (*.spn) files|*.spn"},
                          {3, VehicleFileKind::Crush, 1, "PlenkaV (*.crs) files|*.crs"},
                          {4, VehicleFileKind::Crush, 2, "PlenkaV (*.crs) files|*.crs"}};
    for (const Case& c : cases) {
        const auto label = FileLabelOf(c.index);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->kind, c.kind);
        EXPECT_EQ(label->vehicle, c.vehicle);
        // The mapping must hold in both directions: labels 1 and 2 are the motion files of
        // vehicles 1 and 2, labels 3 and 4 their crush files.
        EXPECT_EQ(FileLabelIndex(c.kind, c.vehicle), c.index);
        chooser->answers = {path("chosen")};
        EXPECT_EQ(AskVehicleFile(c.kind), path("chosen"));
        EXPECT_EQ(chooser->requests.back().filter, c.filter);
    }
    // The chooser keeps its requests in order over the loop, so request 0 belongs to label 1 and
    // request 2 to label 3.
    EXPECT_EQ(chooser->requests[0].title, "Open Motion Analysis File");
    EXPECT_EQ(chooser->requests[2].title, "Open PlenkaV File");
    EXPECT_EQ(VehicleFileRequestOf(VehicleFileKind::Crush).ext, "CRS");
    EXPECT_FALSE(FileLabelOf(0));
    EXPECT_FALSE(FileLabelOf(5));

    // Cancel gives no path; a crush choice then shows the prompt.
    chooser->answers = {QString()};
    EXPECT_TRUE(AskVehicleFile(VehicleFileKind::Crush).isEmpty());
    EXPECT_EQ(TakeCrushFile(QString()).toolTip, NoCrushFileTip);
    EXPECT_TRUE(TakeCrushFile(QString()).CrsFile.isEmpty());
    // No a.crs is written in this test, so TakeCrushFile accepts a path without needing the file
    // to exist. Whether it can be read is settled elsewhere: the window leaves a missing crush
    // file unattached.
    EXPECT_EQ(TakeCrushFile(path("a.crs")).toolTip, path("a.crs"));
}

}  // namespace
}  // namespace molvane::dlm
