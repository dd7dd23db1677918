#include "shell/outside_programs.h"

#include <QtCore/QDir>
#include <QtWidgets/QMenu>

#include "core/helper_programs.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "shell/module_menu.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

class OutsideProgramsTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        QDir(folder()).mkpath(QStringLiteral("Veh"));
        vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("Veh"));
        menu = new QMenu;
        AddVehicleProgramItems(menu, programs);
    }
    void TearDown() override {
        delete menu;
        MolvaneTest::TearDown();
    }
    void program(const QString& name) { writeFile(QStringLiteral("Veh/") + name, "MZ"); }
    bool shown(const char* name) { return FindMenuAction(menu, QString::fromLatin1(name))->isVisible(); }

    OutsidePrograms programs;
    QMenu* menu = nullptr;
};

TEST_F(OutsideProgramsTest, VehicleProgramStartsDirectlyFromItsFolder) {
    program(QStringLiteral("VIN.EXE"));  // found whatever its letter case
    EXPECT_TRUE(mnuVspecs4n6V_Click(programs));
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, path(QStringLiteral("Veh/VIN.EXE")));
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    EXPECT_EQ(launcher->started[0].workingFolder, path(QStringLiteral("Veh")));
    EXPECT_EQ(programs.ZezoVadurProgram, "vin");
    // No batch file is left behind, nor made.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.bat")}).isEmpty());
}

TEST_F(OutsideProgramsTest, MissingProgramStartsNothing) {
    EXPECT_FALSE(mnuVspecs4n6T_Click(programs));
    // Neither zezovadur nor aswin: autostat is tried, and is not there either.
    EXPECT_FALSE(mnuVspecs4n6AS_Click(programs));
    EXPECT_EQ(programs.ZezoVadurProgram, "autostat");
    vehiclePrograms().VehicleProgramsFolder.clear();
    EXPECT_FALSE(mnuVspecs4n6QC_Click(programs));
    EXPECT_TRUE(launcher->started.empty());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(OutsideProgramsTest, ZezoVadurPrefersItsOwnNameThenAswin) {
    program(QStringLiteral("aswin.exe"));
    EXPECT_TRUE(mnuVspecs4n6AS_Click(programs));
    program(QStringLiteral("zezovadur.exe"));
    EXPECT_TRUE(mnuVspecs4n6AS_Click(programs));
    ASSERT_EQ(launcher->started.size(), 2u);
    EXPECT_EQ(QFileInfo(launcher->started[0].program).fileName(), "aswin.exe");
    EXPECT_EQ(QFileInfo(launcher->started[1].program).fileName(), "zezovadur.exe");
}

TEST_F(OutsideProgramsTest, LookUpShowsOnlyWhatTheFolderHolds) {
    int toolbarCalls = 0;
    VehicleProgramsFound toolbar;
    programs.toolsChanged = [&](const VehicleProgramsFound& f) {
        ++toolbarCalls;
        toolbar = f;
    };
    SetupOutsideProgramTools(programs, menu);
    EXPECT_FALSE(shown("mnubar16"));
    EXPECT_FALSE(shown("mnuVspecs4n6"));
    EXPECT_FALSE(programs.ZezoVadurInstalled);

    program(QStringLiteral("autostat.exe"));
    program(QStringLiteral("tire.exe"));
    SetupOutsideProgramTools(programs, menu);
    EXPECT_TRUE(programs.ZezoVadurInstalled);
    EXPECT_TRUE(toolbar.zezoVadur);
    EXPECT_FALSE(toolbar.stifCalcs);
    EXPECT_TRUE(shown("mnubar16"));
    EXPECT_TRUE(shown("mnuVspecs4n6"));
    EXPECT_FALSE(shown("mnuVspecs4n6AS"));  // ZezoVadur is reached from the toolbar
    EXPECT_TRUE(shown("mnuVspecs4n6T"));
    EXPECT_FALSE(shown("mnuVspecs4n6V"));

    // StifCalcs in both places: the subfolder copy starts, in its own folder.
    program(QStringLiteral("StifCalc.exe"));
    QDir(folder()).mkpath(QStringLiteral("Veh/StifCalc"));
    program(QStringLiteral("StifCalc/StifCalc.exe"));
    SetupOutsideProgramTools(programs, menu);
    EXPECT_TRUE(shown("mnuVspecs4n6SC"));
    EXPECT_TRUE(toolbar.stifCalcs);
    EXPECT_EQ(programs.StifCalcSubfolder, "StifCalc");
    EXPECT_TRUE(mnuVspecs4n6SC_Click(programs));
    EXPECT_EQ(launcher->started.back().program, path(QStringLiteral("Veh/StifCalc/StifCalc.exe")));
    EXPECT_EQ(launcher->started.back().workingFolder, path(QStringLiteral("Veh/StifCalc")));

    // A re-scan of an empty folder hides everything but keeps what was found before.
    vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("nothing"));
    SetupOutsideProgramTools(programs, menu);
    EXPECT_FALSE(shown("mnuVspecs4n6"));
    EXPECT_FALSE(shown("mnuVspecs4n6T"));
    EXPECT_TRUE(programs.ZezoVadurInstalled);
    EXPECT_EQ(programs.StifCalcSubfolder, "StifCalc");
    EXPECT_EQ(toolbarCalls, 4);
}

TEST_F(OutsideProgramsTest, ToolsProgramsStartByPathOrNotAtAll) {
    helperPrograms().PaintProgramPath = QStringLiteral("/usr/bin/paint");
    helperPrograms().WordProcessorPath = QString();
    EXPECT_TRUE(mnuToolsCAD_Click());
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(mnuToolsWP_Click());  // no word processor: nothing starts, the user is told why
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, ToolMissingText(ToolProgram::WordProcessor));
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("Configuration window")));
    prompter->shown.clear();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/paint");
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    EXPECT_EQ(launcher->started[0].workingFolder, folder());

    // The calculator is found by name on PATH.
    QDir(folder()).mkpath(QStringLiteral("bin"));
    writeFile(QStringLiteral("bin/kcalc"), "#!/bin/sh\n");
    QFile::setPermissions(path(QStringLiteral("bin/kcalc")), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
    const bool started = mnuToolsCalc_Click();
    qputenv("PATH", QByteArray());
    prompter->answers = {answer::Ok};
    const bool none = mnuToolsCalc_Click();
    qputenv("PATH", oldPath);
    EXPECT_TRUE(started);
    EXPECT_FALSE(none);
    EXPECT_EQ(launcher->started.back().program, path(QStringLiteral("bin/kcalc")));

    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, ToolMissingText(ToolProgram::Calculator));
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("kcalc")));
    // Any one of the programs will do: the list ends with "or" before its last name.
    EXPECT_TRUE(prompter->shown[0].text.endsWith(QStringLiteral(" or ") + CalculatorNames().last() + u'.'))
        << prompter->shown[0].text.toStdString();
    prompter->shown.clear();

    launcher->succeed = false;  // a program that cannot start: the user is told which
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(mnuToolsCAD_Click());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, ToolFailedText(ToolProgram::Drawing, QStringLiteral("/usr/bin/paint")));
}

TEST_F(OutsideProgramsTest, WinSpecsOffersDownloadThenExplainsWhereItBelongs) {
    prompter->answers = {answer::Yes};
    StartWinSpecs();
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], QLatin1String(kCanadianSpecsUrl));
    EXPECT_EQ(prompter->shown[0].text, "Would you like to check for the latest Canadian Vehicle Specs upgrade?");
    EXPECT_EQ(prompter->shown[0].defaultAnswer, 1);

    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", path(QStringLiteral("none")).toLocal8Bit());
    prompter->answers = {answer::No, answer::Cancel};
    StartWinSpecs();
    qputenv("PATH", oldPath);
    ASSERT_EQ(prompter->shown.size(), 3u);
    EXPECT_EQ(prompter->shown[2].title, "Canadian Vehicle Specifications");
    EXPECT_EQ(prompter->shown[2].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(launcher->urls.size(), 1u);  // Cancel opens nothing more
}

}  // namespace
}  // namespace molvane
