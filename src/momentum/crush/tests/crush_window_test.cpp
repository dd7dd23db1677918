#include "momentum/crush/crush_window.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <functional>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/vehicle_programs.h"
#include "forms/number_pad.h"
#include "momentum/crush/crush_entry.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/shown_texts.h"
#include "vehicles/transfer/tests/lookup_stand_in.h"

namespace molvane::crush {
namespace {

class CrushWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmCrush> open() { return test::OpenWindow<frmCrush>(); }
    static void type(frmCrush& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    // A button pressed as the user does (a mouse click on a radio button must hit its
    // caption, which a stretched layout leaves off the button's centre).
    static void click(QAbstractButton* b) { b->click(); }
    QStringList lines(const QString& name) const {
        return QString::fromUtf8(readFile(name)).split(QStringLiteral("\r\n"));
    }
};

TEST_F(CrushWindowTest, NewWindowShowsBothDefaultNamesAndTheNote) {
    auto w = open();
    // The notes name no file: the caption shows none.
    EXPECT_EQ(w->caption(), "Plenka5");
    EXPECT_EQ(w->Label101->text(), "Default FileName is LastFile1");
    EXPECT_EQ(w->CurrentVehicle, 1);
    // No stiffness yet: the note instead of results.
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(4)->isVisibleTo(w.get()));
    // A refresh keeps the caption's length.
    const QString caption = w->caption();
    w->refresh();
    EXPECT_EQ(w->caption(), caption);
    // Vehicle 2 shows its own switches and name.
    click(w->Vehicle(2));
    EXPECT_EQ(w->CurrentVehicle, 2);
    EXPECT_EQ(w->Label101->text(), "Default FileName is LastFile2");
    EXPECT_TRUE(w->Check4(2)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Check4(1)->isVisibleTo(w.get()));
    // A click on a note removes the note.
    QTest::mouseClick(w->Label133(1), Qt::LeftButton);
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    // The CRASH3 manual is a web document of the online help.
    click(w->Command(9));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_TRUE(launcher->urls[0].endsWith("Crash3TM.pdf")) << launcher->urls[0].toStdString();
}

TEST_F(CrushWindowTest, TestStiffnessOkOnlyWhileAllFiveTestValuesAreGiven) {
    auto w = open();
    click(w->Command(2));
    ASSERT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(1)->isEnabled());
    const std::pair<int, const char*> values[] = {
        {41, "44"}, {42, "7.333333333333333"}, {43, "20"}, {44, "3000"}, {45, "60"}};
    for (const auto& [i, text] : values) {
        EXPECT_FALSE(w->Command(6)->isEnabled()) << "before input " << i;
        type(*w, i, QString::fromLatin1(text));
    }
    EXPECT_TRUE(w->Command(6)->isEnabled());
    // A test value emptied again is blank: "OK" goes off with it.
    type(*w, 44, {});
    EXPECT_EQ(w->vehicle(1).test.weight, BlankMarker);
    EXPECT_FALSE(w->Command(6)->isEnabled());
    type(*w, 44, QStringLiteral("3000"));
    ASSERT_TRUE(w->Command(6)->isEnabled());
    click(w->Command(6));
    EXPECT_FALSE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(7)->caption(), "250.5175");
    EXPECT_EQ(w->Label(8)->caption(), "62.6293");
    EXPECT_NEAR(w->vehicle(1).stiffnessA, 250.51760, 1e-4);
    EXPECT_NEAR(w->vehicle(1).stiffnessB, 62.62940, 1e-4);
    EXPECT_TRUE(w->Out(99)->text().contains("501.035")) << w->Out(99)->text().toStdString();
}

TEST_F(CrushWindowTest, AverageCrushPanelTakesEquallySpacedMeasurements) {
    auto w = open();
    click(w->Command(2));
    type(*w, 43, QStringLiteral("0"));
    // "0" waits for the input to be left: it may be the start of "0.5".
    EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
    test::PressKey(w->TextS, Qt::Key_Tab);
    ASSERT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), 46);
    type(*w, 46, QStringLiteral("3"));
    for (const char* c : {"10", "12", "14"}) {
        type(*w, 47, QString::fromLatin1(c));
        click(w->Command(5));
    }
    EXPECT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(43)->caption(), "12.0000");
    EXPECT_DOUBLE_EQ(w->vehicle(1).test.averageCrush, 12);
}

// "0.0" is a crush of 0, typed key by key or pasted whole (its first "0" opened the
// averaging and sent the rest of the keys to the count): no stiffness from it, so
// "OK" goes off. A "0" left waiting keeps "OK" off too, and Enter, a click on another
// input or the number pad's Enter then opens the averaging.
TEST_F(CrushWindowTest, AnAverageCrushTypedAsZeroPointZeroIsACrushOfZero) {
    const std::pair<int, const char*> values[] = {{41, "44"}, {42, "7.333333"}, {43, "20"}, {44, "3000"}, {45, "60"}};
    const auto testPanel = [&] {
        auto w = open();
        click(w->Command(2));
        for (const auto& [i, text] : values) type(*w, i, QString::fromLatin1(text));
        EXPECT_TRUE(w->Command(6)->isEnabled());
        return w;
    };
    for (const int pasteAbove : {40, 1}) {
        SCOPED_TRACE(pasteAbove == 1 ? "pasted" : "key by key");
        auto w = testPanel();
        test::TypeOver(*w, 43, QStringLiteral("0.0"), pasteAbove);
        EXPECT_EQ(w->Label(43)->caption(), "0.0");
        EXPECT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
        EXPECT_EQ(w->vehicle(1).test.averageCrush, 0);
        EXPECT_FALSE(w->Command(6)->isEnabled());
        // Left with Enter it stays a crush of 0.
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
        EXPECT_EQ(w->editLabelIndex(), 44);
    }
    const struct {
        const char* how;
        std::function<void(frmCrush&)> leave;
    } leaving[] = {
        {"Enter", [](frmCrush& w) { test::PressKey(w.TextS, Qt::Key_Return); }},
        {"a click on the test weight", [](frmCrush& w) { QTest::mouseClick(w.Label(44), Qt::LeftButton); }},
        {"the number pad's Enter",
         [](frmCrush& w) {
             w.checkNP()->setChecked(true);
             w.frameNP()->CommandNP(15)->click();
         }},
    };
    for (const auto& l : leaving) {
        SCOPED_TRACE(l.how);
        auto w = testPanel();
        test::TypeOver(*w, 43, QStringLiteral("0"));
        EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Command(6)->isEnabled());
        // The input holds the 0 it shows, no crush to form a stiffness from: "OK" waits.
        EXPECT_EQ(w->vehicle(1).test.averageCrush, 0);
        l.leave(*w);
        EXPECT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
        EXPECT_EQ(w->editLabelIndex(), 46);
    }
    // Closing the test panel with a "0" waiting asks for nothing.
    auto w = testPanel();
    test::TypeOver(*w, 43, QStringLiteral("0"));
    click(w->Command(2));
    EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(CrushWindowTest, NumberPadEditsTheGridCellBeingEdited) {
    auto w = open();
    w->checkNP()->setChecked(true);
    type(*w, 3, QStringLiteral("3000"));
    w->Label2_Click(3);
    ASSERT_EQ(w->editLabelIndex(), GridBase + 3);
    for (int k : {1, 2}) click(w->frameNP()->CommandNP(k));
    EXPECT_EQ(w->Label(GridBase + 3)->caption(), "12");
    EXPECT_DOUBLE_EQ(w->vehicle(1).crush.depths[3], 12);
    // The weight input with the same number is untouched.
    EXPECT_EQ(w->Label(3)->caption(), "3000");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 3000);
    // C3 is the last filled point; emptying it leaves no points at all.
    EXPECT_EQ(w->CrushPointCount[1], 3);
    click(w->frameNP()->CommandNP(13));
    EXPECT_EQ(w->CrushPointCount[1], 0);
    EXPECT_EQ(w->vehicle(1).crush.depths[3], BlankMarker);
}

TEST_F(CrushWindowTest, KeysWalkTheInputsAndTheGrid) {
    // The vehicle's inputs, then on into the crush grid (the COLM and test panels are
    // closed), and back.
    auto w = open();
    const auto press = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        test::PressKey(test::FocusedControl(*w), k, m);
    };
    w->Label_Click(20);
    press(Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), GridBase + 1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), 20);
    w->Label_Click(1);
    press(Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 2);
    w->Label2_Click(1);
    press(Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), GridBase + 2);
    // Real keys typed into the grid store the depth.
    QWidget* box = test::TypeIntoInput(*w, GridBase + 2, QStringLiteral("8"));
    EXPECT_EQ(box, w->TextS);
    EXPECT_DOUBLE_EQ(w->vehicle(1).crush.depths[2], 8);
}

TEST_F(CrushWindowTest, VehicleDataImportStoresEvenWhenTheDescriptionIsUnchanged) {
    auto w = open();
    type(*w, 1, QStringLiteral("Sedan"));
    writeFile(QStringLiteral("DAZ2Crush.txt"), "Sedan\r\n3000\r\n100\r\n45\r\n76\r\n160\r\n65\r\n55\r\n54\r\n");
    // The look-up window, when part of the program, is asked for a crush transfer.
    test::LookupStandIn lookup(*currentModules());
    click(w->Command1(0));
    EXPECT_EQ(lookup.request(), 321321);
    ASSERT_TRUE(w->Command1(1)->isVisibleTo(w.get()));
    click(w->Command1(1));
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 3000);
    EXPECT_DOUBLE_EQ(w->vehicle(1).wheelbase, 100);
    EXPECT_DOUBLE_EQ(w->vehicle(1).cgToFront, 76);
    EXPECT_DOUBLE_EQ(w->vehicle(1).vehicleLength, 160);
    EXPECT_DOUBLE_EQ(w->vehicle(1).rearTrack, 54);
    EXPECT_EQ(w->Label(3)->caption(), "3000.0000");
}

// A transfer file's value too large for the configured unit (1e308 inches shown in
// centimetres) leaves its input blank: no "Inf" on show and none stored.
TEST_F(CrushWindowTest, ImportedValueTooLargeForTheUnitStaysBlank) {
    Settings metric = Settings::imperialDefaults();
    for (int i : {opt::SpeedFps, opt::Speed2Mph, opt::Imperial, opt::Pounds}) metric.CfgOpt[size_t(i)] = 0;
    for (int i : {opt::SpeedKph, opt::Speed2Mps, opt::Metric, opt::Kilograms}) metric.CfgOpt[size_t(i)] = 1;
    for (const Settings& settings : {Settings::imperialDefaults(), metric}) {
        currentSettings() = settings;
        auto w = open();
        writeFile(QStringLiteral("DAZ2Crush.txt"),
                  "Huge\r\n1e308\r\n1e308\r\n1e308\r\n1e308\r\n1e308\r\n1e308\r\n"
                  "1e308\r\n1e308\r\n");
        click(w->Command1(0));
        click(w->Command1(1));
        EXPECT_EQ(w->Label(1)->caption(), "Huge");
        for (int i : {3, 10, 11, 12, 13, 14, 15, 16}) {
            const QString caption = w->Label(i)->caption();
            EXPECT_FALSE(caption.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << i << caption.toStdString();
        }
        for (double v : {w->vehicle(1).weight, w->vehicle(1).wheelbase, w->vehicle(1).cgToFrontAxle,
                         w->vehicle(1).cgToFront, w->vehicle(1).vehicleLength, w->vehicle(1).vehicleWidth,
                         w->vehicle(1).frontTrack, w->vehicle(1).rearTrack})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(CrushWindowTest, ImportWithoutTransferFileOrProgramChangesNothing) {
    auto w = open();
    type(*w, 3, QStringLiteral("2500"));
    click(w->Command1(0));
    prompter->answers.push_back(answer::Ok);
    click(w->Command1(1));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "No ZezoVadur Lite data to transfer");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 2500);
    // The outside program: none in the folder, nothing starts.
    QDir(folder()).mkdir(QStringLiteral("vehicles"));
    vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("vehicles"));
    w->Command2_Click(0);
    EXPECT_TRUE(launcher->started.empty());
    // Present: started directly with its folder as working folder, no arguments.
    writeFile(QStringLiteral("vehicles/aswin.exe"), "x");
    w->Command2_Click(0);
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_TRUE(launcher->started[0].program.endsWith("aswin.exe"));
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    EXPECT_EQ(launcher->started[0].workingFolder, path(QStringLiteral("vehicles")));
    // An exchange file picked from the list fills the inputs in inches.
    writeFile(QStringLiteral("vehicles/ASVeh2.4N6"),
              "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n55\r\n44\r\n"
              "FRONT\r\n180\r\n69\r\n77\r\n100\r\n0\r\n42\r\n65\r\n64\r\nAUTOMATIC\r\n");
    w->Command2_Click(2);
    EXPECT_EQ(w->Label(1)->caption(), "Generic Minivan");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 4200);
    EXPECT_DOUBLE_EQ(w->vehicle(1).cgToFrontAxle, 45);
    EXPECT_DOUBLE_EQ(w->vehicle(1).cgToFront, 85);  // 45 + (180 - 100) / 2
}

TEST_F(CrushWindowTest, CategoryOutsideTheTableIsRefused) {
    auto w = open();
    type(*w, 2, QStringLiteral("12"));
    prompter->answers.push_back(answer::Ok);
    click(w->Command3(0));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Select Category between 1 and 11");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 0);
    type(*w, 2, QStringLiteral("1"));
    prompter->answers.push_back(answer::Ok);
    click(w->Command3(0));
    EXPECT_EQ(prompter->shown.back().text, "Proceeding will reset the Category defaults for this vehicle!");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 2208);
    EXPECT_DOUBLE_EQ(w->vehicle(1).vehicleLength, 159.8);
}

TEST_F(CrushWindowTest, ColmAnglesFromThePdofsAndTheHandOverButtons) {
    auto w = open();
    type(*w, 6, QStringLiteral("0"));
    click(w->Vehicle(2));
    type(*w, 6, QStringLiteral("30"));
    click(w->Command3(4));
    ASSERT_TRUE(w->Frame(9)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(23)->caption(), "210.0000");
    EXPECT_EQ(w->Label(24)->caption(), "260");
    EXPECT_EQ(w->Label(25)->caption(), "310");
    click(w->Command3(5));
    EXPECT_FALSE(w->Frame(9)->isVisibleTo(w.get()));
    EXPECT_EQ(w->ColmPageEnabled, 1);
    EXPECT_TRUE(w->Command(8)->isEnabled());
    // No vector or omni momentum window is part of the program: their hand-overs stay off.
    EXPECT_FALSE(w->Command(10)->isEnabled());
    EXPECT_FALSE(w->Command(11)->isEnabled());
    click(w->Command3(6));
    EXPECT_EQ(w->ColmPageEnabled, 0);
    EXPECT_FALSE(w->Command(8)->isEnabled());
    EXPECT_TRUE(w->Label(23)->isBlank());
    EXPECT_FALSE(w->ColmAngles[0].given());

    // Typed angles are kept in their fields with every digit; text that is no number
    // is no angle, so the COLM page and its hand-overs stay off.
    click(w->Command3(4));
    type(*w, 23, QStringLiteral("210.123456789"));
    type(*w, 24, QStringLiteral("abc"));
    type(*w, 25, QStringLiteral("310"));
    EXPECT_DOUBLE_EQ(w->ColmAngles[0].or0(), 210.123456789);
    EXPECT_FALSE(w->ColmAngles[1].given());
    click(w->Command3(5));
    EXPECT_EQ(w->ColmPageEnabled, 0);
    EXPECT_FALSE(w->Command(8)->isEnabled());
    click(w->Command3(4));
    type(*w, 24, QStringLiteral("260"));
    click(w->Command3(5));
    EXPECT_EQ(w->ColmPageEnabled, 1);
    EXPECT_EQ(w->colmAngleValues(), (std::array<double, 3>{210.123456789, 260, 310}));
}

TEST_F(CrushWindowTest, LinearMomentumHandOverWritesTheTransferAndSetsTheFlag) {
    bool flagSeen = false;
    QString fileSeen;
    ModuleInfo lm;
    lm.tag = QStringLiteral("LMO");
    lm.formName = QStringLiteral("frmLM");
    lm.create = [&](const CaseOpening& opening) {
        flagSeen = handoverFlags().TransferToLM;
        fileSeen = opening.fileName;
        return new QObject;
    };
    currentModules()->add(lm);
    auto w = open();
    type(*w, 3, QStringLiteral("3000"));
    w->SpeedV2 = 22;
    w->SpeedV3 = 44;
    w->SpeedV4 = 0;
    w->ColmAngles = {210, 260, 310};
    w->Command_Click(8);
    EXPECT_TRUE(flagSeen);
    EXPECT_EQ(fileSeen, "PlenkaVTransfer.csv");
    const QStringList l = lines(QStringLiteral("PlenkaVTransfer.csv"));
    ASSERT_GE(l.size(), 15);
    EXPECT_EQ(l[0], "PlenkaV");
    EXPECT_EQ(l[2], " 210 ");
    EXPECT_EQ(l[5].trimmed(), "30");  // 44 ft/s in mph
    EXPECT_EQ(l[7].trimmed(), "3000");
    EXPECT_EQ(l[12], "None");
    EXPECT_EQ(l[13], "None");
    delete currentModules()->defaultWindow(QStringLiteral("LMO"));
}

TEST_F(CrushWindowTest, VectorAndOmniLayouts) {
    ColmHandOver h;
    h.pdof1 = 30;
    h.deltaV1 = 20;
    h.angles = {210, 260, 310};
    h.weight1 = 3000;
    h.weight2 = 3500;
    h.speedV1 = 40;
    h.speedV2 = 30;
    h.speedV3 = 20;
    h.speedV4 = 10;
    CaseWriter v;
    WriteVectorHandOver(v, h, Settings::imperialDefaults());
    const QStringList vl = v.content().split(QStringLiteral("\r\n"));
    ASSERT_EQ(vl.size(), 11);  // ten lines and the end
    EXPECT_EQ(vl[0].trimmed(), "2011");
    EXPECT_EQ(vl[1], "17.3205");
    EXPECT_EQ(vl[2].trimmed(), "-99.9999");
    EXPECT_EQ(vl[3], "30.0000");
    EXPECT_EQ(vl[6], "310.0000");
    EXPECT_EQ(vl[9].trimmed(), "3500");
    CaseWriter o;
    WriteOmniHandOver(o, h, Settings::imperialDefaults());
    const QStringList ol = o.content().split(QStringLiteral("\r\n"));
    ASSERT_EQ(ol.size(), 16);
    EXPECT_EQ(ol[1], "False");
    EXPECT_EQ(ol[2], "true");
    EXPECT_EQ(ol[4], "260.0000");
    EXPECT_EQ(ol[8].trimmed(), "390");
    EXPECT_EQ(HandOverFileName(QStringLiteral("None")), "None");
    EXPECT_EQ(HandOverFileName({}), "None");
    EXPECT_EQ(HandOverFileName(QStringLiteral("Default FileName is LastFile2")), "None");
    EXPECT_EQ(HandOverFileName(QStringLiteral("/cases/blue.crs")), "/cases/blue.crs");
}

TEST_F(CrushWindowTest, OpenSaveAndTheTwoLastCases) {
    auto w = open();
    type(*w, 1, QStringLiteral("Blue car, 4 doors"));
    type(*w, 3, QStringLiteral("3000"));
    chooser->answers.push_back(path(QStringLiteral("blue.crs")));
    click(w->Command(1));
    EXPECT_EQ(lines(QStringLiteral("blue.crs")).size(), CrushFileLines + 1);
    EXPECT_TRUE(w->caption().contains("blue.crs"));
    // Vehicle 2 opens it: the description comes back whole.
    click(w->Vehicle(2));
    chooser->answers.push_back(path(QStringLiteral("blue.crs")));
    click(w->Command(0));
    EXPECT_EQ(w->vehicle(2).description, "Blue car, 4 doors");
    EXPECT_DOUBLE_EQ(w->vehicle(2).weight, 3000);
    EXPECT_EQ(w->Label(3)->caption(), "3000.0000");
    // A cancelled Open changes nothing.
    chooser->answers.push_back(QString());
    click(w->Command(0));
    EXPECT_DOUBLE_EQ(w->vehicle(2).weight, 3000);
    // Closing keeps both vehicles as the last cases, and a new window takes them back.
    handoverFlags().AutoSaveOn = true;
    w->close();
    EXPECT_FALSE(readFile(QStringLiteral("LastFile1.crs")).isEmpty());
    EXPECT_FALSE(readFile(QStringLiteral("LastFile2.crs")).isEmpty());
    handoverFlags().AutoLoadOn = true;
    auto again = open();
    EXPECT_EQ(again->vehicle(1).description, "Blue car, 4 doors");
    EXPECT_EQ(again->vehicle(2).description, "Blue car, 4 doors");
    EXPECT_EQ(again->Label101->text(), "LastFile1.crs");
}

// Each vehicle is what its inputs hold: typed into one vehicle, shown again after the
// other was edited, and the vehicle the run and the file take. The description takes
// words ("car.crs", "A B") with no reason beside them and keeps them through Save.
TEST_F(CrushWindowTest, EachVehicleIsWhatItsInputsHold) {
    auto w = open();
    type(*w, in::Description, QStringLiteral("car.crs"));
    type(*w, in::Weight, QStringLiteral("3000"));
    click(w->Vehicle(2));
    type(*w, in::Description, QStringLiteral("A B"));
    type(*w, in::Weight, QStringLiteral("4000"));
    type(*w, in::Length, QStringLiteral("180"));
    click(w->Vehicle(1));
    EXPECT_EQ(w->Label(in::Description)->caption(), "car.crs");
    EXPECT_EQ(w->Label(in::Weight)->caption(), "3000.0000");
    EXPECT_TRUE(w->Label(in::Length)->isBlank());
    EXPECT_EQ(w->bindings().inputNote(in::Description), QString());
    click(w->Vehicle(2));
    EXPECT_EQ(w->Label(in::Description)->caption(), "A B");
    EXPECT_EQ(w->Label(in::Weight)->caption(), "4000.0000");
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 3000);
    EXPECT_DOUBLE_EQ(w->vehicle(2).weight, 4000);
    EXPECT_DOUBLE_EQ(w->vehicle(2).cgToRear, 180);  // derived from the length as typed
    EXPECT_EQ(w->vehicle(1).description, "car.crs");
    chooser->answers.push_back(path(QStringLiteral("two.crs")));
    click(w->Command(cmd::Save));
    auto fresh = open();
    chooser->answers.push_back(path(QStringLiteral("two.crs")));
    click(fresh->Command(cmd::Open));
    EXPECT_EQ(fresh->Label(in::Description)->caption(), "A B");
    EXPECT_EQ(fresh->Label(in::Weight)->caption(), "4000.0000");
    EXPECT_EQ(fresh->Label(in::Length)->caption(), "180.0000");
}

TEST_F(CrushWindowTest, LoadedValuesKeepEveryDigitWhileTheInputsShowThemCut) {
    auto w = open();
    type(*w, 3, QStringLiteral("3000.123456"));
    type(*w, 7, QStringLiteral("300.987654"));
    chooser->answers.push_back(path(QStringLiteral("digits.crs")));
    click(w->Command(1));
    click(w->Vehicle(2));
    chooser->answers.push_back(path(QStringLiteral("digits.crs")));
    click(w->Command(0));
    EXPECT_EQ(w->Label(3)->caption(), "3000.1234");
    EXPECT_EQ(w->Label(7)->caption(), "300.9876");
    // Typing another input stores the vehicle again: the loaded values keep their digits.
    type(*w, 14, QStringLiteral("70"));
    EXPECT_DOUBLE_EQ(w->vehicle(2).weight, 3000.123456);
    EXPECT_DOUBLE_EQ(w->vehicle(2).stiffnessA, 300.987654);
    EXPECT_DOUBLE_EQ(w->vehicle(2).vehicleWidth, 70);
    EXPECT_EQ(w->Rows[2].weight, Quantity(3000.123456));
    // Each vehicle keeps its own typed fields: vehicle 1 as typed, blank where nothing was.
    click(w->Vehicle(1));
    EXPECT_EQ(w->Rows[1].weight, Quantity(3000.123456));
    EXPECT_TRUE(w->Rows[1].width.blank());
    EXPECT_DOUBLE_EQ(w->vehicle(1).vehicleWidth, 0);
}

// An Open given a file that holds no crush vehicle (text, another window's case,
// nothing, a crush file cut before its damaged surface) says so naming the file, and
// leaves everything on show and the file as they were.
// An Open reads a file only when it is wholly one vehicle: one cut short (at line 40 it
// would fill some dimensions and leave the rest as typed), one with values appended,
// another window's case, a text, a picture or an empty file is refused with its reason
// and nothing on show changes.
TEST_F(CrushWindowTest, AFileThatIsNoCrushVehicleIsRefusedAndChangesNothing) {
    auto w = open();
    type(*w, 3, QStringLiteral("900"));
    type(*w, GridBase + 1, QStringLiteral("10"));
    type(*w, GridBase + 2, QStringLiteral("12"));
    for (int i = 10; i <= 20; ++i) type(*w, i, QStringLiteral("100"));
    chooser->answers.push_back(path(QStringLiteral("whole.crs")));
    click(w->Command(cmd::Save));
    const QStringList whole = lines(QStringLiteral("whole.crs"));
    ASSERT_GE(whole.size(), 220);
    for (int i = 10; i <= 20; ++i) type(*w, i, QStringLiteral("55"));
    QByteArray picture("BM");
    picture += QByteArray::fromHex("3a0000000000000036000000280000000100000001000000010018000000");
    const struct {
        const char* why;
        QByteArray bytes;
        const char* said;
    } files[] = {
        {"text", "not,a,crush\r\nfile\r\n", "is no case of the CRUSH window"},
        {"another window's case", " 2015 \r\n 3000 \r\n 40 \r\n-99.9999 \r\n 3500 \r\n 20 \r\n 10 \r\n 0 \r\n",
         "begins with the marker of a case of"},
        {"empty", "", "is empty"},
        {"a picture", picture, "is no case of the CRUSH window"},
        {"cut before its surface", whole.mid(0, 25).join(QStringLiteral("\r\n")).toUtf8(), "ends before a case of"},
        {"cut at line 40", whole.mid(0, 40).join(QStringLiteral("\r\n")).toUtf8(), "ends before a case of"},
        {"two values appended", (whole.join(QStringLiteral("\r\n")) + QStringLiteral(" 1 \r\n 2 \r\n")).toUtf8(),
         "holds more than a case of"},
        {"numbers where the surface stands",
         whole.join(QStringLiteral("\r\n")).replace(QStringLiteral("False"), QStringLiteral("0")).toUtf8(),
         "holds no damaged surface"},
    };
    for (const auto& f : files) {
        writeFile(QStringLiteral("given.crs"), f.bytes);
        const QStringList shown = test::ShownTexts(*w);
        const QString title = w->windowTitle();
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path(QStringLiteral("given.crs")));
        click(w->Command(cmd::Open));
        EXPECT_EQ(test::ShownTexts(*w), shown) << f.why;
        EXPECT_EQ(w->windowTitle(), title) << f.why;
        EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 900) << f.why;
        EXPECT_EQ(readFile(QStringLiteral("given.crs")), f.bytes) << f.why;
        ASSERT_EQ(prompter->shown.size(), 1u) << f.why;
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("\"given.crs\" ") + f.said))
            << prompter->shown[0].text.toStdString();
    }
    // Its own file, whole, opens.
    click(w->Vehicle(2));
    chooser->answers.push_back(path(QStringLiteral("whole.crs")));
    click(w->Command(cmd::Open));
    EXPECT_DOUBLE_EQ(w->vehicle(2).weight, 900);
    EXPECT_DOUBLE_EQ(w->vehicle(2).tireWidthRear, 100);
    EXPECT_EQ(w->Label101->text(), path(QStringLiteral("whole.crs")));
    // Letters and zero values leave the no-results note, never a crash.
    for (int i : {3, 4, 7, 8}) type(*w, i, QStringLiteral("abc"));
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
}

// A PDOF that holds no number has no place in the file, which writes a number there
// always (as the window shows one always, "0" in a new window): "Save .crs File"
// writes nothing and says which input holds none, and a close with AutoSave asks
// whether to go back to it or to close keeping the last cases as they were saved.
TEST_F(CrushWindowTest, APdofThatHoldsNoNumberIsNeitherSavedNorClosedAsZero) {
    for (const char* text : {"12e", "12,5"}) {
        auto w = open();
        type(*w, 3, QStringLiteral("3000"));
        type(*w, 6, QStringLiteral("10"));
        chooser->answers.push_back(path(QStringLiteral("pdof.crs")));
        click(w->Command(cmd::Save));
        const QByteArray saved = readFile(QStringLiteral("pdof.crs"));
        ASSERT_FALSE(saved.isEmpty());
        handoverFlags().AutoSaveOn = true;
        w->close();  // the last cases, PDOF 10
        handoverFlags().AutoSaveOn = false;
        const QByteArray last1 = readFile(QStringLiteral("LastFile1.crs"));

        w = open();
        type(*w, 3, QStringLiteral("3000"));
        test::TypeIntoInput(*w, in::Pdof, QString::fromLatin1(text));
        test::PressKey(w->TextS, Qt::Key_Return);
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path(QStringLiteral("pdof.crs")));
        click(w->Command(cmd::Save));
        ASSERT_EQ(prompter->shown.size(), 1u) << text;
        EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Nothing was saved: \"PDOF\" holds no number")))
            << prompter->shown[0].text.toStdString();
        EXPECT_EQ(readFile(QStringLiteral("pdof.crs")), saved) << text;
        EXPECT_FALSE(w->VehicleFileNames[1].endsWith(QStringLiteral("pdof.crs"))) << text;  // no file of it

        // Closing: "Yes" goes back to the PDOF, "No" closes with the last cases kept.
        handoverFlags().AutoSaveOn = true;
        prompter->answers.push_back(answer::Yes);
        w->close();
        ASSERT_EQ(prompter->shown.size(), 2u) << text;
        EXPECT_TRUE(prompter->shown[1].text.contains(QStringLiteral("\"LastFile1.crs\" and \"LastFile2.crs\"")))
            << prompter->shown[1].text.toStdString();
        EXPECT_TRUE(w->isVisible()) << text;
        EXPECT_EQ(w->editLabelIndex(), in::Pdof) << text;
        prompter->answers.push_back(answer::No);
        w->close();
        handoverFlags().AutoSaveOn = false;
        EXPECT_FALSE(w->isVisible()) << text;
        EXPECT_EQ(readFile(QStringLiteral("LastFile1.crs")), last1) << text;
        prompter->shown.clear();
    }
}

// What the file cannot give back the window does not take: a category other than 1
// to 11 (taken whole), a size, crush depth or position below 0 says why at its input
// and opens again not given; a segment's share below 0 is refused as the PDOF's text
// is. What the window takes opens again as it showed it, also a position of a point
// without a depth, which the run leaves out.
TEST_F(CrushWindowTest, WhatTheFileCannotHoldIsRefusedAndWhatItHoldsOpensAsShown) {
    // Each says why by the caption or row head its message names it by.
    const struct {
        int input;
        const char* text;
        const char* name;
        const char* reason;
    } refused[] = {{in::Category, "-100", "Category (1-11)", "Must be from 1 to 11"},
                   {in::Category, "1e40", "Category (1-11)", "Must be from 1 to 11"},
                   {in::Category, "12", "Category (1-11)", "Must be from 1 to 11"},
                   {in::CgToFrontAxle, "-100", "CG to Front Axle", "Must not be below 0"},
                   {in::CgToFront, "-100", "CG to Front", "Must not be below 0"},
                   {GridBase + 1, "-100", "C01", "Must not be below 0"},
                   {GridBase + 22, "-100", "L02", "Must not be below 0"},
                   {GridBase + 41, "-100", "C01-C02 %", "Must not be below 0"}};
    for (const auto& r : refused) {
        auto w = open();
        type(*w, 3, QStringLiteral("3000"));
        type(*w, GridBase + 1, QStringLiteral("10"));
        type(*w, GridBase + 2, QStringLiteral("12"));
        test::TypeIntoInput(*w, r.input, QString::fromLatin1(r.text));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(r.input)->caption(), r.text) << r.input;
        EXPECT_EQ(w->bindings().inputNote(r.input), r.reason) << r.input << " " << r.text;
        EXPECT_EQ(w->bindings().inputName(r.input), r.name) << r.input;
        EXPECT_TRUE(w->Out(out::Energy1)->text().isEmpty()) << r.input << " " << r.text;
    }

    {
        // "12e" is a number still being typed: nothing is said of its 12 meanwhile, and
        // complete it is no number, not a category out of range.
        auto w = open();
        test::TypeIntoInput(*w, in::Category, QStringLiteral("12e"));
        EXPECT_EQ(w->bindings().inputNote(in::Category), "");
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_TRUE(w->bindings().inputNote(in::Category).startsWith(QStringLiteral("Not a number")))
            << w->bindings().inputNote(in::Category).toStdString();
    }

    auto w = open();
    const std::pair<int, const char*> typed[] = {{in::Category, "2.4"}, {3, "3000"},          {in::CgToFront, "80"},
                                                 {GridBase + 1, "10"},  {GridBase + 2, "12"}, {GridBase + 22, "30"},
                                                 {GridBase + 23, "7"}};
    for (const auto& [i, text] : typed) test::TypeIntoInput(*w, i, QString::fromLatin1(text));
    EXPECT_EQ(w->vehicle(1).category, 2);
    chooser->answers.push_back(path(QStringLiteral("shown.crs")));
    click(w->Command(cmd::Save));
    auto fresh = open();
    chooser->answers.push_back(path(QStringLiteral("shown.crs")));
    click(fresh->Command(cmd::Open));
    EXPECT_EQ(fresh->Label(in::Category)->caption(), "2.0000");
    EXPECT_EQ(fresh->Label(in::CgToFront)->caption(), "80.0000");
    EXPECT_EQ(fresh->Label(GridBase + 22)->caption(), "30.0000");
    EXPECT_EQ(fresh->Label(GridBase + 23)->caption(), "7.0000");  // L03, whose C03 is empty
    EXPECT_EQ(fresh->Label(GridBase + 3)->caption(), "");
}

TEST_F(CrushWindowTest, LayoutFitsInEachView) {
    test::OnLayoutScreens([&] {
        auto w = std::make_unique<frmCrush>();
        test::ShowInWorkArea(w.get());
        w->load();
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush inputs"));
        w->Command_Click(2);
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush test panel"));
        w->Command_Click(2);
        w->Command6_Click();
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush zone panel"));
        w->Command6_Click();
        w->Command3_Click(4);
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush COLM angles"));
        w->Command7_Click(1);
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush force balance"));
    });
}

}  // namespace
}  // namespace molvane::crush

namespace molvane::crush {
namespace {

// Two vehicles typed in full: front damage, two equal C values over 60 in.
class CrushCaseTest : public CrushWindowTest {
protected:
    void typeVehicle(frmCrush& w, int v, const char* a, const char* b, const char* pdof) {
        click(w.Vehicle(v));
        const std::pair<int, const char*> inputs[] = {{3, "3000"}, {4, "60"},   {7, a},    {8, b},
                                                      {12, "90"},  {13, "180"}, {14, "70"}};
        for (const auto& [i, text] : inputs) type(w, i, QString::fromLatin1(text));
        click(w.Surf(1));
        type(w, 6, QString::fromLatin1(pdof));
        type(w, GridBase + 1, QStringLiteral("10"));
        type(w, GridBase + 2, QStringLiteral("10"));
    }
};

TEST_F(CrushCaseTest, BothVehiclesGiveResultsAndTheForcesCanBeBalanced) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    typeVehicle(*w, 2, "200", "30", "0");
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    ASSERT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Out(90)->text().isEmpty());
    EXPECT_FALSE(w->Out(91)->text().isEmpty());
    // 48000 against 30000 lbf: not balanced, the buttons offer the correction.
    EXPECT_EQ(w->Out(60)->text(), "Balance Collision Force --->");
    ASSERT_TRUE(w->Command7(1)->isVisibleTo(w.get()));
    click(w->Command7(1));
    ASSERT_TRUE(w->Frame3->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label132(1)->text(), "Vehicle 1  (No Damage Speed: Bo)");
    EXPECT_TRUE(w->Label132(0)->isVisibleTo(w.get()));  // nothing missing
    // "Bo" still in the box only reopens the panel.
    w->Text2->setText(QStringLiteral("Bo"));
    click(w->Command3(2));
    EXPECT_DOUBLE_EQ(w->vehicle(1).stiffnessA, 300);
    EXPECT_TRUE(w->BalanceNote->text().isEmpty());
    // Nor does a speed typed "5,5", which is none (not 5), nor one of 0: the panel says why.
    for (const auto& [typed, reason] :
         {std::pair{"5,5", "No Damage Speed (Bo): Not a number (type it without a comma: 12.5 or 1000)"},
          std::pair{"0", "No Damage Speed (Bo): Must be above 0"}}) {
        w->Text2->selectAll();
        test::TypeKeys(w->Text2, QString::fromLatin1(typed));
        click(w->Command3(2));
        EXPECT_TRUE(w->Frame3->isVisibleTo(w.get()));
        EXPECT_DOUBLE_EQ(w->vehicle(1).stiffnessA, 300);
        EXPECT_EQ(w->BalanceNote->text(), QString::fromLatin1(reason)) << typed;
        EXPECT_TRUE(w->BalanceNote->isVisibleTo(w.get()));
    }
    w->Text2->selectAll();
    test::TypeKeys(w->Text2, QStringLiteral("5"));
    click(w->Command3(2));
    EXPECT_FALSE(w->Frame3->isVisibleTo(w.get()));
    EXPECT_NEAR((w->vehicle(1).stiffnessB * 10 + w->vehicle(1).stiffnessA) * 60, 30000, 1e-3);
    EXPECT_EQ(w->Out(60)->text(), "Collision Force (Peak)");
    EXPECT_FALSE(w->Command7(1)->isVisibleTo(w.get()));
    EXPECT_EQ(w->CurrentVehicle, 1);
}

TEST_F(CrushCaseTest, BothVehiclesCanBeBroughtToTheirMeanForce) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    typeVehicle(*w, 2, "200", "30", "0");
    click(w->Command7(0));  // "=": 48000 and 30000 lbf to 39000
    EXPECT_EQ(w->Label132(1)->text(), "Vehicle 1  (No Damage Speed: Bo)");
    w->Text2->setText(QStringLiteral("5"));
    click(w->Command3(2));
    ASSERT_TRUE(w->Frame3->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label132(1)->text(), "Vehicle 2  (No Damage Speed: Bo)");
    EXPECT_EQ(w->BalanceBothPending, 1);
    w->Text2->setText(QStringLiteral("5"));
    click(w->Command3(2));
    EXPECT_EQ(w->BalanceBothPending, 0);
    EXPECT_FALSE(w->Frame3->isVisibleTo(w.get()));
    for (int v : {1, 2}) EXPECT_NEAR((w->vehicle(v).stiffnessB * 10 + w->vehicle(v).stiffnessA) * 60, 39000, 1e-3) << v;
}

// A value typed into one vehicle stays that vehicle's: switching to the other shows
// (and keeps) the other's own inputs, and switching back shows the typed value again.
TEST_F(CrushCaseTest, SwitchingVehiclesKeepsEachVehiclesTypedValues) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    typeVehicle(*w, 2, "200", "30", "0");
    type(*w, 3, QStringLiteral("2500"));
    type(*w, 14, QStringLiteral("66"));
    const auto shown = [&](int i) { return Val(w->Label(i)->caption()); };
    click(w->Vehicle(1));
    EXPECT_EQ(shown(3), 3000);
    EXPECT_EQ(shown(14), 70);
    EXPECT_DOUBLE_EQ(w->vehicle(1).weight, 3000);
    click(w->Vehicle(2));
    EXPECT_EQ(shown(3), 2500);
    EXPECT_EQ(shown(14), 66);
    click(w->Vehicle(1));
    EXPECT_EQ(shown(3), 3000);
}

// A weight below 0 is no vehicle: typed into the vehicle on show it takes every result
// away (the peak force too, which needs no weight) and the weight says why; in
// the other vehicle it forms none of that vehicle's results. A usable weight brings
// them back.
TEST_F(CrushCaseTest, WeightBelowZeroGivesNoResultsAndItsHintSaysWhy) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    typeVehicle(*w, 2, "200", "30", "0");
    ASSERT_FALSE(w->Out(62)->text().isEmpty());
    type(*w, 3, QStringLiteral("-3500"));
    EXPECT_TRUE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(3)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(4)->isVisibleTo(w.get()));
    EXPECT_EQ(w->bindings().inputNote(3), "Must be above 0");
    EXPECT_FALSE(w->LastResult.vehicles[2].peakForce);

    click(w->Vehicle(1));
    EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label(3)->toolTip().isEmpty());
    EXPECT_FALSE(w->Out(61)->text().isEmpty());
    for (int out : {62, 91, 94}) EXPECT_TRUE(w->Out(out)->text().isEmpty()) << out;
    EXPECT_TRUE(w->Out(58)->text().isEmpty());  // no impulse without a second vehicle

    click(w->Vehicle(2));
    type(*w, 3, QStringLiteral("3500"));
    EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label(3)->toolTip().isEmpty());
    EXPECT_FALSE(w->Out(62)->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

// Values without meaning and values beyond any case: no result text at all (1e308 in a
// crush cell showed "Damage Area = Inf in^2" and 35 huge numbers), and the input says
// why; typed back, the results return.
TEST_F(CrushCaseTest, ImpossibleInputsLeaveNoResultTextAndSayWhy) {
    const struct {
        int input;
        const char *typed, *restore, *note;
    } cases[] = {{3, "0", "3000", "Must be above 0"},
                 {4, "-60", "60", "Must be above 0"},
                 {7, "0", "300", "Must be above 0"},
                 {8, "-50", "50", "Must be above 0"},
                 {8, "1e308", "50", "Gives no possible result"},
                 {GridBase + 1, "1e308", "10", "Gives no possible result"},
                 {6, "1e308", "0", "Gives no possible result"},
                 // The vehicle's sizes have no meaning below 0.
                 {in::YawRadius, "-1", "", "Must not be below 0"},
                 {in::Wheelbase, "-1", "", "Must not be below 0"},
                 {in::Length, "-1", "180", "Must not be below 0"},
                 {in::Width, "-1", "70", "Must not be below 0"},
                 {in::FrontTrack, "-1", "", "Must not be below 0"},
                 {in::RearTrack, "-1", "", "Must not be below 0"},
                 {in::TireRadiusFront, "-1", "", "Must not be below 0"},
                 {in::TireRadiusRear, "-1", "", "Must not be below 0"},
                 {in::TireWidthFront, "-1", "", "Must not be below 0"},
                 {in::TireWidthRear, "-1", "", "Must not be below 0"}};
    auto w = open();
    typeVehicle(*w, 2, "200", "30", "0");
    typeVehicle(*w, 1, "300", "50", "0");
    ASSERT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
    for (const auto& k : cases) {
        type(*w, k.input, QString::fromLatin1(k.typed));
        EXPECT_FALSE(w->Frame(4)->isVisibleTo(w.get())) << k.input << " " << k.typed;
        // No "Inf", no exponent, no number of more than 13 digits.
        static const QRegularExpression broken(QStringLiteral("\\binf\\b|\\d[eE][+-]?\\d|\\d{13}"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (qobject_cast<ValueLabel*>(l)) continue;  // the inputs show what was typed
            EXPECT_FALSE(broken.match(l->text()).hasMatch())
                << k.input << " " << k.typed << ": " << l->text().toStdString();
        }
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(w->Label100(i)->text(), "") << k.input << " " << k.typed;
        EXPECT_EQ(w->bindings().inputNote(k.input), QString::fromLatin1(k.note)) << k.input << " " << k.typed;
        type(*w, k.input, QString::fromLatin1(k.restore));
        EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get())) << k.input << " " << k.restore;
        EXPECT_EQ(w->bindings().inputNote(k.input), "") << k.input;
    }
    // At 0 each of those sizes is one not given (the yaw radius of a rectangle, the
    // length from the centre of gravity, a size not drawn): the results stay, and the
    // input says so, as the file keeps it as not given.
    for (int i : {in::YawRadius, in::Wheelbase, in::Length, in::FrontTrack, in::TireRadiusFront, in::TireWidthRear}) {
        type(*w, i, QStringLiteral("0"));
        EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get())) << i;
        EXPECT_EQ(w->bindings().inputNote(i), "Counts as not given") << i;
    }
}

TEST_F(CrushCaseTest, BalanceRefusesAVehicleWithoutWeightAndKeepsItsStiffness) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    typeVehicle(*w, 2, "200", "30", "0");
    type(*w, 3, {});  // vehicle 2 loses its weight
    w->Command7_Click(2);
    EXPECT_TRUE(w->Label132(6)->isVisibleTo(w.get()));  // "Weight"
    EXPECT_FALSE(w->Label132(0)->isVisibleTo(w.get()));
    w->Text2->setText(QStringLiteral("5"));
    click(w->Command3(2));
    EXPECT_DOUBLE_EQ(w->vehicle(2).stiffnessA, 200);
    EXPECT_DOUBLE_EQ(w->vehicle(2).stiffnessB, 30);
    EXPECT_TRUE(w->Frame3->isVisibleTo(w.get()));
}

// What the window computes with it shows, saves and opens again: an empty PDOF is a
// force straight ahead (0, which the file holds, as it has no blank for the PDOF); a
// size of 0 is one not given (the file keeps it so); a category is taken whole; a
// segment's share of 0 is the whole segment. Each input says what is used until it
// shows it, and a fresh window opening the saved file shows what the first one used.
TEST_F(CrushCaseTest, WhatAnInputIsUsedAsItSaysAndOpensAgainAsThat) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "0");
    const QString straightAhead = w->Out(out::Energy1)->text();
    ASSERT_FALSE(straightAhead.isEmpty());
    const struct {
        int input;
        const char *typed, *note, *reopened;
    } used[] = {{in::Pdof, "", "Not given, 0 used", "0"},
                {in::Category, "2.4", "A whole number, 2 used", "2.0000"},
                {in::Category, "2.5", "A whole number, 2 used", "2.0000"},  // halves to even
                {in::Wheelbase, "0", "Counts as not given", ""},
                {in::CgToFrontAxle, "0.0", "Counts as not given", ""},
                {in::DamageOffset, "0", "Counts as not given", ""},
                {in::YawRadius, "0", "Counts as not given", ""},
                {in::TireRadiusRear, "0", "Counts as not given", ""}};
    for (const auto& u : used) {
        type(*w, u.input, QString::fromLatin1(u.typed));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(u.input)->caption(), u.typed) << u.input;
        EXPECT_EQ(w->bindings().inputNote(u.input), u.note) << u.input << " " << u.typed;
        EXPECT_TRUE(w->bindings().noteLineText().contains(w->bindings().inputName(u.input) + ": " + u.note))
            << w->bindings().noteLineText().toStdString();
        EXPECT_EQ(w->Out(out::Energy1)->text(), straightAhead) << u.input << " " << u.typed;
        chooser->answers.push_back(path(QStringLiteral("used.crs")));
        click(w->Command(cmd::Save));
        EXPECT_TRUE(prompter->shown.empty()) << u.input;
        auto fresh = open();
        chooser->answers.push_back(path(QStringLiteral("used.crs")));
        click(fresh->Command(cmd::Open));
        EXPECT_EQ(fresh->Label(u.input)->caption(), u.reopened) << u.input << " " << u.typed;
        EXPECT_EQ(fresh->bindings().inputNote(u.input), "") << u.input;
        EXPECT_EQ(fresh->Out(out::Energy1)->text(), straightAhead) << u.input << " " << u.typed;
    }
    // The first window shows the category used at its next display, and says no more.
    click(w->Vehicle(2));
    click(w->Vehicle(1));
    EXPECT_EQ(w->Label(in::Category)->caption(), "2.0000");
    EXPECT_EQ(w->bindings().inputNote(in::Category), "");
    EXPECT_EQ(w->Label(in::Pdof)->caption(), "0");
    EXPECT_EQ(w->bindings().inputNote(in::Pdof), "");
    // An empty PDOF is still one the balance of forces lists as not given.
    type(*w, in::Pdof, {});
    w->Command7_Click(1);
    EXPECT_TRUE(w->Label132(5)->isVisibleTo(w.get()));  // "PDOF"

    // A share of 0 is the whole segment, as the window shows at once, and opens again so.
    auto s = open();
    typeVehicle(*s, 1, "300", "50", "0");
    type(*s, GridBase + 41, QStringLiteral("0"));
    EXPECT_EQ(s->Label(GridBase + 41)->caption(), "100");
    EXPECT_EQ(s->Out(out::Energy1)->text(), straightAhead);
    chooser->answers.push_back(path(QStringLiteral("share.crs")));
    click(s->Command(cmd::Save));
    auto fresh = open();
    chooser->answers.push_back(path(QStringLiteral("share.crs")));
    click(fresh->Command(cmd::Open));
    EXPECT_EQ(fresh->Label(GridBase + 41)->caption(), "100");
    EXPECT_EQ(fresh->Out(out::Energy1)->text(), straightAhead);

    // What an input said of its own text goes once the window puts in another value:
    // a category's defaults, the other vehicle's.
    auto d = open();
    click(d->Vehicle(2));
    type(*d, in::Pdof, QStringLiteral("10"));
    click(d->Vehicle(1));
    type(*d, in::Category, QStringLiteral("1"));
    type(*d, in::Wheelbase, QStringLiteral("0"));
    type(*d, in::Pdof, {});
    EXPECT_EQ(d->bindings().inputNote(in::Wheelbase), "Counts as not given");
    prompter->answers.push_back(answer::Ok);
    click(d->Command3(cmd::Defaults));
    EXPECT_EQ(d->Label(in::Wheelbase)->caption(), "93.2000");
    EXPECT_EQ(d->bindings().inputNote(in::Wheelbase), "");
    EXPECT_EQ(d->Label(in::Pdof)->caption(), "0");  // the display shows the PDOF used
    EXPECT_EQ(d->bindings().inputNote(in::Pdof), "");
    type(*d, in::Pdof, {});
    EXPECT_EQ(d->bindings().inputNote(in::Pdof), "Not given, 0 used");
    click(d->Vehicle(2));
    EXPECT_EQ(d->Label(in::Pdof)->caption(), "10");
    EXPECT_EQ(d->bindings().inputNote(in::Pdof), "");
}

TEST_F(CrushCaseTest, LayoutFitsWithResultsAndTheirPanels) {
    test::OnLayoutScreens([&] {
        auto w = std::make_unique<frmCrush>();
        test::ShowInWorkArea(w.get());
        w->load();
        typeVehicle(*w, 1, "300", "50", "0");
        typeVehicle(*w, 2, "200", "30", "10");
        type(*w, 23, {});
        w->Command3_Click(4);
        w->Command3_Click(5);
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush results, COLM"));
        w->Command7_Click(0);
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush results, force balance"));
        w->Command3_Click(3);
        type(*w, 6, QStringLiteral("60"));
        test::ExpectLayoutFits(w.get(), QStringLiteral("crush results, caution"));
    });
}

TEST_F(CrushCaseTest, PdofBeyondTheLimitAsksForTheMultiplier) {
    auto w = open();
    typeVehicle(*w, 1, "300", "50", "45.5");
    ASSERT_TRUE(w->Frame(8)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command(7)->isEnabled());
    EXPECT_TRUE(w->Out(114)->text().contains("2.0355")) << w->Out(114)->text().toStdString();
    click(w->EOption(1));
    click(w->EOption(2));
    EXPECT_NEAR(w->V[1].energyMultiplier, 2.0355, 1e-4);  // the last choice counts
    ASSERT_TRUE(w->Command(7)->isEnabled());
    click(w->Command(7));
    EXPECT_FALSE(w->Frame(8)->isVisibleTo(w.get()));
    // A typed multiplier.
    type(*w, 6, QStringLiteral("120"));
    click(w->Surf(2));
    ASSERT_TRUE(w->Frame(8)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Out(113)->text().contains("60")) << w->Out(113)->text().toStdString();
    EXPECT_TRUE(w->Out(114)->text().contains("4")) << w->Out(114)->text().toStdString();
    click(w->EOption(3));
    EXPECT_EQ(w->editLabelIndex(), MultiplierInput);
    type(*w, MultiplierInput, QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(w->V[1].energyMultiplier, 1.5);
    EXPECT_TRUE(w->Command(7)->isEnabled());
    // Editing the PDOF asks again.
    type(*w, 6, QStringLiteral("-150"));
    EXPECT_EQ(w->V[1].energyMultiplier, 1 + std::pow(std::tan(30 * M_PI / 180), 2));
    QApplication::processEvents();
    w->grab().save(QStringLiteral("/tmp/crush-case.png"));
}

}  // namespace
}  // namespace molvane::crush

namespace molvane::crush {
namespace {

TEST_F(CrushCaseTest, ZoneRowsMustTotalBeforeZonesAreUsed) {
    auto w = open();
    typeVehicle(*w, 1, "100", "50", "0");
    click(w->Command6);
    ASSERT_TRUE(w->Frame(10)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label(GridBase + 41)->isVisibleTo(w.get()));  // segment percentages give way
    EXPECT_TRUE(w->Label(ZoneBase + 2)->isVisibleTo(w.get()));    // rows 1 and 2 only
    EXPECT_FALSE(w->Label(ZoneBase + 3)->isVisibleTo(w.get()));
    const char* rows[] = {"50", "30", "10"};
    for (int j : {1, 2})
        for (int z = 0; z < 3; ++z) type(*w, ZoneBase + j + 20 * z, QString::fromLatin1(rows[z]));
    EXPECT_EQ(w->Label(ZoneBase + 1)->palette().color(QPalette::Window), QColor(255, 128, 128));
    prompter->answers.push_back(answer::Ok);
    click(w->Check5(1));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Check Red Zones for incorrect or incomplete totals");
    EXPECT_FALSE(w->Check5(1)->isChecked());
    for (int j : {1, 2}) type(*w, ZoneBase + j + 40, QStringLiteral("20"));
    EXPECT_EQ(w->Label(ZoneBase + 1)->palette().color(QPalette::Window), QColor(192, 192, 255));
    click(w->Check5(1));
    EXPECT_TRUE(w->Check5(1)->isChecked());
    EXPECT_TRUE(w->V[1].crush.zonesEnabled);
    // Editing outside the panel closes it.
    type(*w, 3, QStringLiteral("3000"));
    EXPECT_FALSE(w->Frame(10)->isVisibleTo(w.get()));
    EXPECT_EQ(w->ZonePanelOpen, 0);
}

TEST_F(CrushWindowTest, OtherCentroidEquationsAskFirstAndOfferFewerPoints) {
    auto w = open();
    prompter->answers.push_back(answer::Cancel);
    click(w->Option4(2));
    EXPECT_EQ(w->CentroidMethod, 20);
    EXPECT_TRUE(w->Option4(1)->isChecked());
    prompter->answers.push_back(answer::Ok);
    click(w->Option4(3));
    EXPECT_EQ(w->CentroidMethod, 6);
    EXPECT_FALSE(w->Label(GridBase + 7)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Command6->isEnabled());  // no zones with these equations
    w->Command6_Click();
    EXPECT_EQ(w->ZonePanelOpen, 0);
}

TEST_F(CrushWindowTest, MetricUnitsNameThePanelsAndConvertTypedValues) {
    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Pounds, 0);
    currentSettings().set(opt::Kilograms);
    auto w = open();
    EXPECT_EQ(w->Frame(2)->title(), "Plenka5 Measurements (Centimeters)");
    EXPECT_EQ(w->Out(24)->text(), "Weight (kg)");
    type(*w, GridBase + 3, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(w->vehicle(1).crush.depths[3], 12 / 2.54);
    type(*w, 3, QStringLiteral("1000"));
    EXPECT_NEAR(w->vehicle(1).weight, 2204.5855, 1e-9);
}

}  // namespace
}  // namespace molvane::crush
