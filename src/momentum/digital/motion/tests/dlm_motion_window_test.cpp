/*
 * Drives the whole momentum window through its labels and buttons and looks at what the motion
 * part leaves in the window's data, its captions and the two CAD files. Choosing a file on a label
 * reads it, enters the departure speed and redraws; the redraw writes the CAD records in one go
 * and then starts an animation that the tests step by hand. The chooser, the clock, the program
 * runner and the look-up window are replaced, so their answers must be set before the click that
 * uses them.
 */
#include "momentum/digital/motion/dlm_motion_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/clock.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "core/vehicle_programs.h"
#include "forms/animation_runner.h"
#include "forms/value_label.h"
#include "momentum/digital/dlm_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/transfer/tests/lookup_stand_in.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::dlm {
namespace {

// A ".spn" of one phase (20 ft along, 2 ft aside, 15 degrees) and the given speed.
QByteArray Spn(double speed) {
    // The block after the count holds the phase's 14 values: 20 stands third (distance), 2 fourth
    // (lateral) and 15 sixth (rotation). The speed opens the next line, followed by the total
    // distance of 20, which equals the single phase.
    return " 2000 \r\n 1  0  55  8  1 \r\n 0  0  20  2  0  15  0 \r\n 0  0  0  0  0  0  0 \r\n " +
           QByteArray::number(speed) + "  20  7 \r\n 0 \r\n 1  1 \r\n";
}

class DlmMotionWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();  // f/s primary, 4 decimals
        // Set before a window is opened, so that its redraws and animation run on the clock the
        // tests advance.
        currentClock() = clock;
    }
    static std::unique_ptr<frmDigitalMomentum> open() {
        auto w = test::OpenWindow<frmDigitalMomentum>(1280, 900);
        // Lets the events queued by opening the window run before a test starts clicking.
        QApplication::processEvents();
        return w;
    }
    void choose(frmDigitalMomentum& w, int label, const QString& answer) {
        // The answer has to be in place before the click, because the click asks the chooser and
        // handles the result before it returns.
        chooser->answers = {answer};
        w.Label4(label)->click();
    }
};

TEST_F(DlmMotionWindowTest, AMotionFileEntersItsVehiclesDepartureSpeed) {
    auto w = open();
    w->Option1(2)->click();  // M/H
    writeFile("v1.spn", Spn(44));
    choose(*w, 1, path("v1.spn"));
    EXPECT_EQ(chooser->requests.back().filter, "Motion Analysis (*.spn) files|*.spn");
    EXPECT_TRUE(w->D.AnalyticalModeOn);
    EXPECT_TRUE(w->D.SpnLoaded[1]);
    EXPECT_EQ(w->D.SpnFile[1], path("v1.spn"));
    EXPECT_EQ(w->Label4(1)->toolTip(), path("v1.spn"));
    // The data keep feet per second whatever unit is shown: 44 x 3600 / 5280 = 30 M/H on the
    // label, and 22 gives 15 for vehicle 2.
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 44);
    EXPECT_EQ(w->Label(19)->caption(), "30.0000");
    EXPECT_EQ(w->Text2(1)->text(), "30.0000  M/H");
    EXPECT_EQ(WindowMotion::Of(*w).motion[1].MotionPhaseCount, 1);

    // Vehicle 2's file enters the V4 speed only.
    writeFile("v2.spn", Spn(22));
    choose(*w, 2, path("v2.spn"));
    EXPECT_EQ(w->D.FileVehicle, 2);
    EXPECT_EQ(w->D.CurrentVehicle, 2);
    EXPECT_DOUBLE_EQ(w->D.SpeedV4, 22);
    EXPECT_EQ(w->Label(20)->caption(), "15.0000");
    // Vehicle 1's speed and file must survive the choice made for vehicle 2.
    EXPECT_DOUBLE_EQ(w->D.SpeedV3, 44);
    EXPECT_TRUE(w->D.SpnLoaded[1]);
}

TEST_F(DlmMotionWindowTest, CancelledOrUnreadableChoiceLeavesNoFileAttached) {
    auto w = open();
    writeFile("v1.spn", Spn(44));
    choose(*w, 1, path("v1.spn"));
    ASSERT_TRUE(w->D.SpnLoaded[1]);
    // Announces three phases and then ends, so reading runs out of values at the first one.
    writeFile("short.spn", " 2000 \r\n 3  0  55  8  1 \r\n");
    for (const QString& answer : {QString(), path("missing.spn"), path("short.spn")}) {
        // The first pass, the cancelled choice, detaches the file attached above; the other two
        // show that a failed read attaches nothing in its place.
        choose(*w, 1, answer);
        EXPECT_FALSE(w->D.SpnLoaded[1]) << answer.toStdString();
        EXPECT_TRUE(w->D.SpnFile[1].isEmpty());
        EXPECT_EQ(w->Label4(1)->toolTip(), NoMotionFileTip);
        EXPECT_EQ(WindowMotion::Of(*w).motion[1].MotionPhaseCount, 0);
        // A choice that fails must still leave redrawing switched on, or the diagram would stop
        // following later entries.
        EXPECT_TRUE(w->D.RedrawEnabled);
        EXPECT_TRUE(w->D.AnalyticalModeOn);
    }
    // A crush file that cannot be read is not attached either.
    choose(*w, 3, path("missing.crs"));
    EXPECT_EQ(chooser->requests.back().filter, "PlenkaV (*.crs) files|*.crs");
    EXPECT_TRUE(w->D.CrsFile[1].isEmpty());
    EXPECT_EQ(w->Label4(3)->toolTip(), NoCrushFileTip);
}

TEST_F(DlmMotionWindowTest, ACaseFileReopensItsMotionFiles) {
    writeFile("v2.spn", Spn(22));
    {
        auto w = open();
        choose(*w, 2, path("v2.spn"));
        ASSERT_TRUE(w->SaveDlmFile(path("case.dlm")));
    }
    // A new window has no motion of its own, so what is found below can only have come through the
    // case file.
    auto w = open();
    w->OpenDlmFile(path("case.dlm"));
    // The case names the motion file and its contents are read again on opening, which is why the
    // phase count and the speed are back, and why deleting the file below matters.
    EXPECT_TRUE(w->D.SpnLoaded[2]);
    EXPECT_FALSE(w->D.SpnLoaded[1]);
    EXPECT_EQ(w->D.SpnFile[2], path("v2.spn"));
    EXPECT_EQ(WindowMotion::Of(*w).motion[2].MotionPhaseCount, 1);
    EXPECT_DOUBLE_EQ(w->D.SpeedV4, 22);
    EXPECT_TRUE(readFile(CadFirstFileName).contains("Vector(2)"));
    EXPECT_FALSE(readFile(CadFirstFileName).contains("Vector(1)"));

    // The file gone: the case opens without it.
    QFile::remove(path("v2.spn"));
    auto w2 = open();
    w2->OpenDlmFile(path("case.dlm"));
    EXPECT_FALSE(w2->D.SpnLoaded[2]);
    // The earlier window left a CAD file with Vector(2) records, so their absence shows that
    // opening the case wrote the file anew.
    EXPECT_FALSE(readFile(CadFirstFileName).contains("Vector(2)"));
}

TEST_F(DlmMotionWindowTest, ACrushFileOnItsLabelGivesTheMovingVehicleItsOutline) {
    CrushVehicleFile f;
    f.vehicle.weight = 3200;
    f.vehicle.wheelbase = 110;
    f.vehicle.cgToFrontAxle = 45;
    f.vehicle.cgToFront = 100;
    f.vehicle.vehicleLength = 186;
    f.vehicle.vehicleWidth = 75;
    ASSERT_TRUE(SaveCrushVehicleFile(path("car.crs"), f).ok);
    writeFile("v1.spn", Spn(44));
    auto w = open();
    // The motion file comes first, so the crush choice that follows redraws a vehicle that already
    // moves, and the CAD files read below come from that redraw.
    choose(*w, 1, path("v1.spn"));
    choose(*w, 3, path("car.crs"));
    EXPECT_EQ(w->D.CrsFile[1], path("car.crs"));
    EXPECT_EQ(w->Label4(3)->toolTip(), path("car.crs"));
    EXPECT_EQ(w->D.CrsVehicle, 1);
    // The vehicle at the end of its phase is drawn as its outline, numbered by the point.
    EXPECT_TRUE(readFile(CadFirstFileName).contains("VL12F"));
    // The first digit in these names is the vehicle and the second the point, so VL10F is vehicle
    // 1 at point 0, the outline on the second file's path.
    EXPECT_TRUE(readFile(CadSecondFileName).contains("VL10F"));
}

TEST_F(DlmMotionWindowTest, RedrawWritesTheMotionRecordsAndPlaysThemOnce) {
    auto w = open();
    writeFile("v1.spn", Spn(44));
    choose(*w, 1, path("v1.spn"));
    // Both files are complete as soon as the choice returns, though the animation has not played a
    // frame yet: the records do not wait for playback.
    const QByteArray screen = readFile(CadFirstFileName), second = readFile(CadSecondFileName);
    EXPECT_TRUE(screen.contains("Vector(1)"));
    EXPECT_TRUE(second.contains("PIVector1"));
    MotionAnimationRun& run = WindowMotion::Of(*w).run();
    EXPECT_TRUE(run.playing());
    // The same records from a redraw on another clock; the new redraw ends the old
    // run and starts its own.
    const MotionAnimation* first = run.animation();
    clock->advance(3.25);
    w->RedrawMomentumDiagram();
    // Only what follows the header line is compared. Both texts are cut at the position where the
    // first one's header ends, so the two headers must be equally long.
    EXPECT_EQ(readFile(CadFirstFileName).mid(screen.indexOf("\r\n")), screen.mid(screen.indexOf("\r\n")));
    EXPECT_NE(run.animation(), first);
    // Played to its end on the fake clock: a fixed number of frames.
    auto* runner = w->findChild<AnimationRunner*>();
    ASSERT_TRUE(runner);
    int ticks = 0;
    while (run.playing() && ticks < 1000) runner->tick(), ++ticks;
    // The frame number counts down from MotionFrameCount to 0, which makes one tick more than the
    // constant. The clock stands still in this loop, so progress depends on ticks and not on
    // elapsed time; the limit of 1000 only keeps a run that never ends from hanging the test.
    EXPECT_EQ(ticks, MotionFrameCount + 1);

    // A redraw of the window without a motion file (the choice cancelled) ends a run
    // that is still playing before it draws again.
    w->RedrawMomentumDiagram();
    ASSERT_TRUE(run.playing());
    runner->tick();
    // The cancelled choice detaches the motion file and redraws, so the following tick finds
    // nothing left to play.
    chooser->answers = {QString()};
    w->Label4(1)->click();
    runner->tick();
    EXPECT_FALSE(run.playing());
}

TEST_F(DlmMotionWindowTest, ImportsFromTheExchangeFilesAndTheLookupWindow) {
    QDir(folder()).mkdir("programs");
    const QString programs = path("programs");
    vehiclePrograms().VehicleProgramsFolder = programs;
    // The program has to be there before the window opens, because the import button is enabled
    // only when one is found.
    writeFile("programs/aswin.exe", "x");
    // Two lines are enough here: the panel needs just the vehicle's name, and this vehicle is
    // never imported.
    writeFile("programs/ASVeh1.4N6", "4.2\r\nVan One\r\n");
    writeFile(
        "programs/ASVeh2.4N6",
        "4.2\r\n Generic Van \r\n1998\r\nGENERIC\r\nVan\r\n4\r\nMINI VAN\r\n0\r\n3200\r\n0\r\n60\r\nFRONT\r\n190\r\n"
        "X\r\n70\r\n100\r\n0\r\n");
    auto w = open();
    ASSERT_TRUE(w->Command6(4)->isEnabled());
    WindowMotion& m = WindowMotion::Of(*w);
    std::vector<ProcessStart> started;
    // Takes the place of the real start, and returning 0 reports a program that ran and ended
    // normally.
    m.runProgram = [&](const ProcessStart& s) {
        started.push_back(s);
        return 0;
    };

    w->Command6(4)->click();
    EXPECT_FALSE(m.FrameAS->isHidden());
    EXPECT_EQ(m.LabelAS(1)->text(), "Van One");
    EXPECT_EQ(m.LabelAS(2)->text(), "Generic Van");
    m.CommandAS(0)->click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].workingFolder, programs);
    EXPECT_TRUE(QDir(folder()).entryList({"*.bat"}, QDir::Files).isEmpty());
    // Picking vehicle 2 only notes the choice and closes the panel; nothing is imported until "V1"
    // or "V2" is pressed.
    m.CommandAS(2)->click();
    EXPECT_TRUE(m.FrameAS->isHidden());
    EXPECT_EQ(w->D.ZezoVadurVehicle, 2);

    const int redraws = w->RedrawCount;
    w->Command6(6)->click();  // "V1"
    EXPECT_TRUE(w->D.VehicleImported[1]);
    EXPECT_EQ(w->D.ImportedVehicleName[1], "Generic Van");
    EXPECT_EQ(w->Command6(6)->toolTip(), "Generic Van");
    EXPECT_DOUBLE_EQ(w->D.VehicleWeight[1], 3200);
    EXPECT_EQ(w->Label(17)->caption(), "3200.0000");
    // The imported length of 190 is split at the centre of gravity into 105 in front and 85
    // behind.
    EXPECT_DOUBLE_EQ(w->D.FrontToCg[1], 105);
    EXPECT_DOUBLE_EQ(w->D.CgToRear[1], 85);
    EXPECT_DOUBLE_EQ(w->D.VehicleWidth[1], 70);
    EXPECT_EQ(w->Label4(3)->toolTip(), NoCrushFileTip);
    EXPECT_GT(w->RedrawCount, redraws);

    // "ZU Zova": the look-up window opens with this window's request; "V2" then reads
    // its transfer file.
    currentModules() = std::make_shared<ModuleRegistry>();
    test::LookupStandIn lookup(*currentModules());
    w->Command6(5)->click();
    EXPECT_EQ(lookup.request(), 998877);
    // The lines are name, weight, front to centre of gravity, centre of gravity to rear, and
    // width. The file is written after the look-up window was asked for and before "V2" reads it.
    writeFile(DigitalMomentumTransferName, "1994  TESTMAKE  Test\r\n 2800 \r\n 79 \r\n 107 \r\n 71 \r\n");
    w->Command6(7)->click();
    EXPECT_EQ(w->D.ImportedVehicleName[2], "1994  TESTMAKE  Test");
    EXPECT_DOUBLE_EQ(w->D.VehicleWeight[2], 2800);
    EXPECT_DOUBLE_EQ(w->D.CgToRear[2], 107);
    // The import uses up the look-up choice. ReadVehicleImport leaves the flag as it is, so the
    // window has to clear it.
    EXPECT_FALSE(w->D.AsLiteImport);
}

TEST_F(DlmMotionWindowTest, ProgramFolderWithShellCharactersStartsNothing) {
    QDir(folder()).mkdir("a&b");
    vehiclePrograms().VehicleProgramsFolder = path("a&b");
    writeFile("a&b/aswin.exe", "x");
    auto w = open();
    WindowMotion& m = WindowMotion::Of(*w);
    int runs = 0;
    // The comma expression counts the call and returns 0, so a start that slipped through would
    // look successful and show up only in `runs`.
    m.runProgram = [&](const ProcessStart&) { return ++runs, 0; };
    // Called directly instead of through the button, so the panel's run command has to refuse the
    // folder by itself, whatever state the button is in.
    w->ImportCommand(4);
    m.CommandAS(0)->click();
    EXPECT_EQ(runs, 0);

    // Without the program the button stays off and nothing starts either.
    vehiclePrograms().VehicleProgramsFolder = folder();
    // The only aswin.exe lies in the subfolder a&b, and the search does not go down into it. A
    // second window is opened because the first one was set up with the other folder.
    auto w2 = open();
    EXPECT_FALSE(w2->Command6(4)->isEnabled());
}

}  // namespace
}  // namespace molvane::dlm
