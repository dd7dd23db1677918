// The air-brake window typed as a user types: the axle counts and defaults, the steep
// grade, the grid cells (a click stores nothing), paging, window data kept apart
// between two windows, the matrix marks and the ".trk" files.
#include "trucks/air_brakes/air_brakes_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <functional>
#include <memory>
#include <set>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/program_paths.h"
#include "core/typed_number.h"
#include "support/checkout_paths.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "trucks/air_brakes/air_brakes_wheel_grid.h"

namespace molvane::abk {
namespace {

class AirBrakeWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
        programPaths().InstallFolder = molvane::test::PushrodDataFolder();
    }
    static std::unique_ptr<frmScam5> open() {
        auto w = std::make_unique<frmScam5>();
        w->resize(1300, 760);
        w->load();
        w->Filler = [] { return 0.5; };
        return w;
    }
    static void type(frmScam5& w, int index, const QString& text) { test::TypeIntoInput(w, index, text); }
    static QString cell(frmScam5& w, int block, int row) {
        return w.Label(GridCellBase + GridCell(block, row))->caption();
    }
    static void vehicle(frmScam5& w, const char* steer, const char* drive, const char* trailer) {
        type(w, SteerAxlesInput, QString::fromLatin1(steer));
        type(w, DriveAxlesInput, QString::fromLatin1(drive));
        type(w, TrailerAxlesInput, QString::fromLatin1(trailer));
    }
    // A steer and a drive axle with their defaults, a surface of .7 and 100 psi of air.
    static void typeTwoAxlesWithAir(frmScam5& w) {
        vehicle(w, "1", "1", "0");
        w.Option4_Click(SetDefaultsButton);
        w.Option7_Click(DefaultsYes);
        type(w, SurfaceLeftInput, ".7");
        type(w, AirPressureInput, "100");
    }
};

TEST_F(AirBrakeWindowTest, AxleCountsAndSetDefaults) {
    auto w = open();
    vehicle(*w, "1", "1", "1");
    EXPECT_EQ(w->Case.wheelCount, 6);
    type(*w, TireDifferentialInput, "95");
    EXPECT_DOUBLE_EQ(w->Case.tireDifferential.or0(), 0.95);

    // "No" closes the prompt and changes nothing.
    w->Option4_Click(18);
    EXPECT_FALSE(w->Frame(9)->isHidden());
    w->Option7_Click(2);
    EXPECT_TRUE(w->Frame(9)->isHidden());
    EXPECT_TRUE(w->Case.wheel(1).type.isEmpty());

    w->Option4_Click(18);
    w->Option7_Click(1);
    EXPECT_EQ(cell(*w, TypeBlock, 1), "24");
    EXPECT_EQ(cell(*w, TypeBlock, 2), "24");
    EXPECT_EQ(cell(*w, SlackBlock, 1), "5.5");
    EXPECT_EQ(cell(*w, RadiusBlock, 2), "7.5");
    for (int r = 3; r <= 6; ++r) {
        EXPECT_EQ(cell(*w, TypeBlock, r), "30");
        EXPECT_EQ(cell(*w, SlackBlock, r), "6");
        EXPECT_EQ(cell(*w, RadiusBlock, r), "8.25");
    }
    EXPECT_EQ(cell(*w, LiningBlock, 4), ".35");
    EXPECT_EQ(cell(*w, RollingBlock, 4), "20");
    EXPECT_DOUBLE_EQ(w->Case.wheel(5).applicationPressure, w->Case.wheel(5).maxPressure);
    EXPECT_EQ(w->LabelSA(5)->text(), "3L");
    EXPECT_TRUE(w->Label(GridCellBase + GridCell(TypeBlock, 7))->isHidden());
}

TEST_F(AirBrakeWindowTest, AnAxleCountThatFormsNoVehicleSaysWhy) {
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {SteerAxlesInput, "0", "Steer Axles: Must be above 0"},
        {SteerAxlesInput, "-1", "Steer Axles: Below 0: not taken"},
        {DriveAxlesInput, "0", "Drive Axles: Must be above 0"},
        {TrailerAxlesInput, "-1", "Trailer Axles: Below 0: not taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        vehicle(*w, "1", "1", "1");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->bindings().noteLineText(), QString::fromLatin1(c.note));
        test::TypeOver(*w, c.input, QStringLiteral("1"));
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
        EXPECT_EQ(w->Case.wheelCount, 6);
    }
}

// What the axle counts and the right friction show is what "Save .TRK File" writes: a
// fresh window that opens the file shows the same counts, a trailer count of 0 as 0. A
// count below 0 is not taken (and Save writes nothing while it stands), and one above
// what the other two leave of the 24 axles computes with what they leave; either says
// so, and neither moves another count.
TEST_F(AirBrakeWindowTest, TheCountsShownAreTheCountsTheFileReopensWith) {
    const struct {
        int input;
        const char* typed;  // "": nothing typed over the case
        const char* reason;
        const char *steer, *drive, *trailer, *right;  // as the reopened window shows them
        int wheels;                                   // in the window saved
    } cases[] = {
        {TrailerAxlesInput, "", "", "1", "1", "0", ".6", 4},
        {DriveAxlesInput, "-100", "Below 0: not taken", "1", "", "0", ".6", 2},
        {TrailerAxlesInput, "-100", "Below 0: not taken", "1", "1", "", ".6", 4},
        {SteerAxlesInput, "1e40", "Held to its limit, 23 used", "23", "1", "0", ".6", 48},
        {DriveAxlesInput, "1e40", "Held to its limit, 23 used", "1", "23", "0", ".6", 48},
        {TrailerAxlesInput, "1e40", "Held to its limit, 22 used", "1", "1", "22", ".6", 48},
        {TrailerAxlesInput, "30", "Held to its limit, 22 used", "1", "1", "22", ".6", 48},
        // A friction below 0 is none, on either side, as in the grid's f(L).
        {SurfaceRightInput, "-100", "Below 0: not taken", "1", "1", "0", "", 4},
        {SurfaceLeftInput, "-.7", "Below 0: not taken", "1", "1", "0", ".6", 4},
        // A count between whole numbers computes with the nearest one, and says so.
        {TrailerAxlesInput, "3.5", "A whole number, 4 used", "1", "1", "4", ".6", 12},
        {TrailerAxlesInput, ".5", "A whole number, 0 used", "1", "1", "0", ".6", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.input) + " " + c.typed);
        auto w = open();
        vehicle(*w, "1", "1", "0");
        type(*w, SurfaceLeftInput, ".7");
        type(*w, SurfaceRightInput, ".6");
        if (*c.typed) type(*w, c.input, QString::fromLatin1(c.typed) + u'\r');
        EXPECT_EQ(w->Label(c.input)->caption(), *c.typed ? QString::fromLatin1(c.typed) : QStringLiteral("0"));
        EXPECT_EQ(w->bindings().reasonOnShow(c.input).section(QStringLiteral(": "), 1), QString::fromLatin1(c.reason));
        EXPECT_EQ(w->Case.wheelCount, c.wheels);
        if (QString::fromLatin1(c.reason).endsWith("not taken")) {
            // A number not taken is no value the file keeps: Save writes nothing.
            prompter->answers = {answer::Ok};
            w->Option4(SaveButton)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith(
                QStringLiteral("Nothing was saved: \"%1\" holds %2").arg(w->bindings().inputName(c.input), c.typed)));
            prompter->shown.clear();
            continue;
        }
        chooser->answers.push_back(path("counts.trk"));
        w->Option4(SaveButton)->click();

        auto reopened = open();
        chooser->answers.push_back(path("counts.trk"));
        reopened->Option4(OpenButton)->click();
        EXPECT_EQ(reopened->Label(SteerAxlesInput)->caption(), c.steer);
        EXPECT_EQ(reopened->Label(DriveAxlesInput)->caption(), c.drive);
        EXPECT_EQ(reopened->Label(TrailerAxlesInput)->caption(), c.trailer);
        EXPECT_EQ(reopened->Label(SurfaceRightInput)->caption(), c.right);
        EXPECT_EQ(reopened->Case.wheelCount, c.wheels);
    }
    // A trailer input left empty reopens empty, a count of none all the same.
    auto w = open();
    vehicle(*w, "1", "1", "2");
    test::TypeOver(*w, TrailerAxlesInput, QString());
    ASSERT_EQ(w->Case.wheelCount, 4);
    chooser->answers.push_back(path("empty.trk"));
    w->Option4(SaveButton)->click();
    auto reopened = open();
    chooser->answers.push_back(path("empty.trk"));
    reopened->Option4(OpenButton)->click();
    EXPECT_EQ(reopened->Label(TrailerAxlesInput)->caption(), "");
    EXPECT_EQ(reopened->Case.wheelCount, 4);
}

// A pressure, length or lining friction below 0 typed into a grid cell that showed a
// number is not taken: the cell says so, and Save writes nothing while it stands (the
// case file would bring it back as 0), leaving the file saved before as it was.
TEST_F(AirBrakeWindowTest, AGridValueBelow0IsNotTakenAndNotSaved) {
    for (int block : {PsiBlock, SlackBlock, LiningBlock, StrokeBlock, RadiusBlock}) {
        SCOPED_TRACE(block);
        const int index = GridCellBase + GridCell(block, 1);
        auto w = open();
        vehicle(*w, "1", "1", "0");
        w->Option4_Click(18);
        w->Option7_Click(1);
        chooser->answers.push_back(path("below.trk"));
        w->Option4(SaveButton)->click();
        const QByteArray before = readFile("below.trk");
        ASSERT_FALSE(before.isEmpty());
        type(*w, index, QStringLiteral("-100\r"));
        EXPECT_EQ(w->Label(index)->caption(), "-100");
        EXPECT_TRUE(w->bindings().reasonOnShow(index).endsWith("Below 0: not taken"));
        chooser->answers.push_back(path("below.trk"));
        prompter->answers.push_back(answer::Ok);
        w->Option4(SaveButton)->click();
        EXPECT_EQ(readFile("below.trk"), before);
        // A value of 0 or above is taken again.
        type(*w, index, QStringLiteral("2\r"));
        EXPECT_TRUE(w->bindings().reasonOnShow(index).isEmpty());
    }
}

// A rolling radius or a load typed not above 0, or emptied, is not entered and the one
// before stays: the cell says which while it shows the text, shows it again once editing
// moves on, and Save and a close with AutoSave keep it; back to an empty cell with Ctrl+Z
// likewise.
TEST_F(AirBrakeWindowTest, ARollingRadiusOrALoadNotTakenSaysWhichOneIsKeptAndShowsIt) {
    // A load typed into an empty cell and taken back with Ctrl+Z leaves it empty: none
    // is entered, and none saved.
    {
        auto w = open();
        typeTwoAxlesWithAir(*w);
        const int load = GridCellBase + GridCell(LoadBlock, 1);
        ASSERT_EQ(w->Label(load)->caption(), "");
        test::TypeOver(*w, load, QStringLiteral("45"));
        test::PressKey(w->TextS, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(w->TextS->text().toStdString(), "") << w->Label(load)->caption().toStdString();
        test::PressKey(w->TextS, Qt::Key_Tab);
        EXPECT_EQ(w->Label(load)->caption(), "");
        EXPECT_FALSE(w->Case.wheel(1).verticalLoad > 0);
        EXPECT_EQ(w->bindings().noteLineText(), "");
        chooser->answers.push_back(path("undone.trk"));
        w->Option4(SaveButton)->click();
        auto back = open();
        ASSERT_TRUE(back->loadCase(path("undone.trk")));
        EXPECT_EQ(cell(*back, LoadBlock, 1), "");
    }
    handoverFlags().AutoSaveOn = true;
    for (const auto& [block, name] : {std::pair{RollingBlock, "R-rad (1L)"}, std::pair{LoadBlock, "Vload (1L)"}}) {
        for (const char* typed : {"-100", "0", ""}) {
            SCOPED_TRACE(testing::Message() << name << " " << typed);
            auto w = open();
            typeTwoAxlesWithAir(*w);
            const int index = GridCellBase + GridCell(block, 1);
            test::TypeOver(*w, index, QStringLiteral("45"));
            test::PressKey(w->TextS, Qt::Key_Tab);
            test::TypeOver(*w, index, QString::fromLatin1(typed));
            EXPECT_EQ(w->bindings().reasonOnShow(index), QString::fromLatin1(name) + ": Not above 0: 45 kept")
                << w->Label(index)->caption().toStdString();
            test::PressKey(w->TextS, Qt::Key_Tab);
            EXPECT_EQ(w->Label(index)->caption(), "45");
            EXPECT_EQ(w->bindings().reasonOnShow(index), "");
            chooser->answers.push_back(path("kept.trk"));
            w->Option4(SaveButton)->click();
            auto back = open();
            ASSERT_TRUE(back->loadCase(path("kept.trk")));
            EXPECT_EQ(cell(*back, block, 1), "45");
            test::TypeOver(*w, index, QString::fromLatin1(typed));
            ASSERT_TRUE(w->close());
            auto last = open();
            ASSERT_TRUE(last->loadCase(path("LastFile.trk")));
            EXPECT_EQ(cell(*last, block, 1), "45");
        }
    }
}

// A rolling radius or a load typed not above 0 into a cell that holds none, on either
// page of the grid, and a first matrix row's distance not above 0 (which opens no row),
// keep nothing: the cell says so while it shows the text, shows nothing once editing
// moves on, and Save and a close with AutoSave write no value there.
TEST_F(AirBrakeWindowTest, ANumberNotAbove0InACellThatHoldsNoneSaysNothingIsKept) {
    handoverFlags().AutoSaveOn = true;
    const struct {
        int index;
        bool secondPage, matrix;
        const char* name;
    } cells[] = {
        {GridCellBase + GridCell(RollingBlock, 1), false, false, "R-rad (1L)"},
        {GridCellBase + GridCell(LoadBlock, 2), false, false, "Vload (1R)"},
        {GridCellBase + GridCell(RollingBlock, 1), true, false, "R-rad (7L)"},
        {GridCellBase + GridCell(LoadBlock, 2), true, false, "Vload (7R)"},
        {MatrixDistanceBase + 1, false, true, "Dist (row 1)"},
    };
    const auto bringOnShow = [](frmScam5& w, bool secondPage, bool matrix) {
        if (secondPage) QTest::mouseClick(w.Command1(NextPageButton), Qt::LeftButton);
        if (matrix) w.Option4_Click(MatrixButton);
    };
    for (const auto& c : cells) {
        // Pasted " 0" as a user pastes a number copied with its blank.
        for (const auto& [typed, pasted] :
             {std::pair{"-5", false}, std::pair{"0", false}, std::pair{"-100", false}, std::pair{" 0", true}}) {
            SCOPED_TRACE(testing::Message() << c.name << " '" << typed << "'");
            auto w = open();
            vehicle(*w, "1", "1", "5");
            type(*w, SurfaceLeftInput, ".7");
            type(*w, AirPressureInput, "100");
            bringOnShow(*w, c.secondPage, c.matrix);
            ASSERT_EQ(w->Label(c.index)->caption(), "");
            test::TypeOver(*w, c.index, QString::fromLatin1(typed), pasted ? 0 : 40);
            EXPECT_EQ(w->bindings().reasonOnShow(c.index), QString::fromLatin1(c.name) + ": Not above 0: nothing kept")
                << w->Label(c.index)->caption().toStdString();
            test::PressKey(w->TextS, Qt::Key_Tab);
            EXPECT_EQ(w->Label(c.index)->caption(), "");
            EXPECT_EQ(w->bindings().reasonOnShow(c.index), "");
            chooser->answers.push_back(path("none.trk"));
            w->Option4(SaveButton)->click();
            test::TypeOver(*w, c.index, QString::fromLatin1(typed), pasted ? 0 : 40);
            ASSERT_TRUE(w->close());
            for (const char* file : {"none.trk", "LastFile.trk"}) {
                auto back = open();
                ASSERT_TRUE(back->loadCase(path(file))) << file;
                bringOnShow(*back, c.secondPage, c.matrix);
                EXPECT_EQ(back->Label(c.index)->caption(), "") << file;
            }
        }
    }
}

// A Type cell takes words as typed (a name of the user's own, blanks inside), with no
// reason, and its Save and its close with AutoSave open them again in a fresh window.
TEST_F(AirBrakeWindowTest, ATypeCellTakesWordsAndItsFileKeepsThem) {
    handoverFlags().AutoSaveOn = true;
    for (const char* words : {"car.crs", "A B"}) {
        SCOPED_TRACE(words);
        auto w = open();
        typeTwoAxlesWithAir(*w);
        const int index = GridCellBase + GridCell(TypeBlock, 2);
        test::TypeOver(*w, index, QString::fromLatin1(words));
        EXPECT_EQ(w->bindings().reasonOnShow(index), "");
        EXPECT_EQ(w->Case.wheel(2).type, words);
        chooser->answers.push_back(path("words.trk"));
        w->Option4(SaveButton)->click();
        ASSERT_TRUE(w->close());
        for (const char* file : {"words.trk", "LastFile.trk"}) {
            auto back = open();
            ASSERT_TRUE(back->loadCase(path(file))) << file;
            EXPECT_EQ(cell(*back, TypeBlock, 2), words) << file;
        }
    }
}

// The grid's values the case file has no blank for: an emptied cell says it stands for 0
// while it shows nothing, and its file reopens the 0 it said.
TEST_F(AirBrakeWindowTest, AnEmptiedGridValueSaysItStandsFor0) {
    for (const auto& [block, name] :
         {std::pair{PsiBlock, "Psi(E) (1R)"}, std::pair{SlackBlock, "Sl/Lm (1R)"}, std::pair{LiningBlock, "f(L) (1R)"},
          std::pair{StrokeBlock, "PRc (1R)"}, std::pair{RadiusBlock, "r-P/D (1R)"}}) {
        SCOPED_TRACE(name);
        auto w = open();
        typeTwoAxlesWithAir(*w);
        const int index = GridCellBase + GridCell(block, 2);
        type(*w, index, "2");
        test::TypeOver(*w, index, QString());
        test::PressKey(w->TextS, Qt::Key_Tab);
        EXPECT_EQ(w->bindings().reasonOnShow(index), QString::fromLatin1(name) + ": Not given, 0 used");
        EXPECT_DOUBLE_EQ(w->Case.wheel(2).*GridColumnOf(block).field, 0);
        chooser->answers.push_back(path("emptied.trk"));
        w->Option4(SaveButton)->click();
        auto back = open();
        ASSERT_TRUE(back->loadCase(path("emptied.trk")));
        EXPECT_EQ(cell(*back, block, 2), "0");
    }
}

// The spring brake's air typed while no wheel of a row's SBrk column is chosen holds no
// value, and says why; chosen, the cell shows the wheel's air, and holds none again once
// the wheel is unchosen.
TEST_F(AirBrakeWindowTest, TheSpringAirHoldsTheChosenWheelsAirAndNoneWithoutAWheel) {
    auto w = open();
    typeTwoAxlesWithAir(*w);
    w->Option4_Click(MatrixButton);
    type(*w, MatrixDistanceBase + 1, "100");
    type(*w, SpringAirInput, "90");
    EXPECT_EQ(w->bindings().reasonOnShow(SpringAirInput),
              "Air: No wheel chosen: tick a wheel of a row's SBrk column, then type its air");
    w->Option15_Click(1 + 15 * (SpringColumn - 1));
    w->Check9(1)->click();
    EXPECT_EQ(w->Label(SpringAirInput)->caption(), "0");
    type(*w, SpringAirInput, "90");
    EXPECT_EQ(w->bindings().reasonOnShow(SpringAirInput), "");
    EXPECT_DOUBLE_EQ(w->Case.springAir[1][1], 90);
    // Unticked, the wheel keeps its air and the input, hidden with its frame, holds none;
    // ticked again, it shows the wheel's air.
    w->Check9(1)->click();
    EXPECT_TRUE(w->Frame(SpringAirFrame)->isHidden());
    EXPECT_EQ(w->Label(SpringAirInput)->caption(), "");
    EXPECT_TRUE(w->bindings().inputField(SpringAirInput)->kept().blank());
    EXPECT_DOUBLE_EQ(w->Case.springAir[1][1], 90);
    w->Check9(1)->click();
    EXPECT_EQ(w->Label(SpringAirInput)->caption(), "90");
}

// A matrix row's surface friction below 0 is none a surface has, as for the main inputs
// and the grid's lining friction: typed, pasted or on the number pad the cell shows it with
// its reason, the window's Save writes nothing while it stands and a close with AutoSave
// asks; 0 is taken, and a friction taken is saved and reopens as shown.
TEST_F(AirBrakeWindowTest, AMatrixFrictionBelow0IsNotTakenAndNotSaved) {
    handoverFlags().AutoSaveOn = true;
    enum class Way { Keys, Pasted, NumberPad };
    for (const auto& [base, name] :
         {std::pair{MatrixLeftBase, "Sf(L) (row 1)"}, std::pair{MatrixRightBase, "Sf(R) (row 1)"}}) {
        for (const Way way : {Way::Keys, Way::Pasted, Way::NumberPad}) {
            SCOPED_TRACE(testing::Message() << name << " way " << int(way));
            const int index = base + 1;
            auto w = open();
            vehicle(*w, "1", "1", "0");
            w->Option4_Click(SetDefaultsButton);
            w->Option7_Click(DefaultsYes);
            w->Option4_Click(MatrixButton);
            type(*w, MatrixDistanceBase + 1, "100");
            type(*w, index, ".5\r");
            chooser->answers.push_back(path("matrix.trk"));
            w->Option4(SaveButton)->click();
            const QByteArray before = readFile("matrix.trk");
            ASSERT_FALSE(before.isEmpty());
            ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
            const QByteArray last = readFile("LastFile.trk");

            if (way == Way::NumberPad) {
                w->Label_Click(index);
                for (int key : {keypad::Clear, keypad::Minus, keypad::Point, 2}) w->CommandNP_Click(key);
            } else {
                test::TypeOver(*w, index, QStringLiteral("-.2"), way == Way::Pasted ? 0 : 40);
            }
            EXPECT_EQ(w->Label(index)->caption(), "-.2");
            EXPECT_EQ(w->bindings().reasonOnShow(index), QString::fromLatin1(name) + ": Below 0: not taken");
            EXPECT_TRUE(w->bindings().inputField(index)->kept().blank());
            chooser->answers.push_back(path("matrix.trk"));
            prompter->answers = {answer::Ok};
            w->Option4(SaveButton)->click();
            EXPECT_EQ(readFile("matrix.trk"), before);
            prompter->shown.clear();
            prompter->answers = {answer::Yes};
            EXPECT_FALSE(w->close());
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith("\"" + QString::fromLatin1(name) + "\" holds -.2") &&
                        prompter->shown.back().text.contains("Below 0: not taken"))
                << prompter->shown.back().text.toStdString();
            EXPECT_EQ(w->editLabelIndex(), index);
            EXPECT_EQ(readFile("LastFile.trk"), last);

            // 0 is taken; a friction taken goes out with Save and comes back in a fresh window.
            test::TypeOver(*w, index, QStringLiteral("0"));
            EXPECT_EQ(w->bindings().reasonOnShow(index), "");
            test::TypeOver(*w, index, QStringLiteral(".3"));
            test::PressKey(w->TextS, Qt::Key_Tab);
            EXPECT_EQ(w->bindings().reasonOnShow(index), "");
            chooser->answers.push_back(path("matrix.trk"));
            w->Option4(SaveButton)->click();
            auto back = open();
            chooser->answers.push_back(path("matrix.trk"));
            back->Option4_Click(OpenButton);
            back->Option4_Click(MatrixButton);
            EXPECT_EQ(back->Label(index)->caption(), ".3");
            EXPECT_DOUBLE_EQ(
                base == MatrixLeftBase ? back->Case.matrix[1].frictionLeft : back->Case.matrix[1].frictionRight, 0.3);
        }
    }
}

TEST_F(AirBrakeWindowTest, ACttdThatIsNotTakenSaysWhichOneStaysInForce) {
    // "0" (or a blank, or one below 0) keeps the C/TTD before: the input says so, a
    // re-display and the case file show the one in force, never a blank that is not.
    for (const char* typed : {"", "0", "-5"}) {
        SCOPED_TRACE(typed);
        auto w = open();
        vehicle(*w, "1", "1", "0");
        type(*w, TireDifferentialInput, "70");
        test::TypeOver(*w, TireDifferentialInput, QString::fromLatin1(typed));
        EXPECT_DOUBLE_EQ(w->Case.tireDifferential.or0(), 0.7);
        EXPECT_EQ(w->bindings().noteLineText(), "C/TTD (100): Keeps 70 (a value above 0 is needed)");
        w->refresh();
        EXPECT_EQ(w->Label(TireDifferentialInput)->caption(), "70");
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
        ASSERT_TRUE(w->saveCase(path("cttd.trk")));
        auto reopened = open();
        ASSERT_TRUE(reopened->loadCase(path("cttd.trk")));
        EXPECT_EQ(reopened->Label(TireDifferentialInput)->caption(), "70");
    }
    // Text that is no number keeps it too, not the "12" typed on the way to "12e".
    auto w = open();
    vehicle(*w, "1", "1", "0");
    type(*w, TireDifferentialInput, "70");
    type(*w, TireDifferentialInput, "12e\r");
    EXPECT_DOUBLE_EQ(w->Case.tireDifferential.or0(), 0.7);
    EXPECT_EQ(w->bindings().reasonOnShow(TireDifferentialInput), "C/TTD (100): Not a number, 70 kept");
    // No case file holds the text: Save writes nothing while it stands.
    prompter->answers = {answer::Ok};
    w->Option4(SaveButton)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"C/TTD (100)\" holds no number"));
    type(*w, TireDifferentialInput, "12,5");
    EXPECT_EQ(w->bindings().reasonOnShow(TireDifferentialInput),
              "C/TTD (100): " + ReadTypedNumber(QStringLiteral("12,5")).reason + ", 70 kept");
}

// A type chosen first, with the mouse, goes to the Type cell clicked next; a choice
// followed by a click on another cell goes, and so does what it said.
TEST_F(AirBrakeWindowTest, AChamberTypeChosenBeforeItsCellGoesToTheCellClickedNext) {
    // The same whether the choice serves the single-chamber force chart too or not.
    for (const bool chartToo : {false, true}) {
        SCOPED_TRACE(chartToo ? "Chamber Type ticked" : "Chamber Type not ticked");
        auto w = open();
        vehicle(*w, "1", "1", "0");
        if (chartToo) w->Check4->click();
        const auto choose = [&w](int option) {
            QTest::mouseClick(w->Option2(option), Qt::LeftButton, {}, QPoint(4, w->Option2(option)->height() / 2));
        };
        const int typeCell = GridCellBase + GridCell(TypeBlock, 2);
        ASSERT_EQ(w->Option2(18)->text(), "36");
        choose(18);
        EXPECT_EQ(w->MessageLine->text(), ChamberTypeWaitsMessage("36"));
        EXPECT_TRUE(w->Case.wheel(2).type.isEmpty());
        QTest::mouseClick(w->Label(typeCell), Qt::LeftButton);
        ASSERT_EQ(w->editLabelIndex(), typeCell);
        EXPECT_EQ(w->Case.wheel(2).type, "36");
        EXPECT_EQ(w->TextS->text(), "36");
        EXPECT_EQ(cell(*w, TypeBlock, 2), "36");
        EXPECT_EQ(w->MessageLine->text(), "");
        // The type taken, the next click on a Type cell keeps that cell's own type.
        QTest::mouseClick(w->Label(GridCellBase + GridCell(TypeBlock, 3)), Qt::LeftButton);
        EXPECT_TRUE(w->Case.wheel(3).type.isEmpty());
        w->Label_Click(SurfaceLeftInput);
        choose(15);
        QTest::mouseClick(w->Label(GridCellBase + GridCell(PsiBlock, 1)), Qt::LeftButton);
        EXPECT_EQ(w->MessageLine->text(), "");
        QTest::mouseClick(w->Label(GridCellBase + GridCell(TypeBlock, 1)), Qt::LeftButton);
        EXPECT_TRUE(w->Case.wheel(1).type.isEmpty());
    }
}

TEST_F(AirBrakeWindowTest, AChamberTypeChosenShowsAtOnce) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    const int typeCell = GridCellBase + GridCell(TypeBlock, 2);
    QTest::mouseClick(w->Label(typeCell), Qt::LeftButton);
    ASSERT_EQ(w->editLabelIndex(), typeCell);
    ASSERT_EQ(w->Option2(18)->text(), "36");
    QTest::mouseClick(w->Option2(18), Qt::LeftButton, {}, QPoint(4, w->Option2(18)->height() / 2));
    EXPECT_EQ(w->Case.wheel(2).type, "36");
    EXPECT_EQ(w->TextS->text(), "36");
    EXPECT_EQ(cell(*w, TypeBlock, 2), "36");
    EXPECT_EQ(w->editLabelIndex(), typeCell);
}

// A chamber type chosen in the chooser, with its Type cell in edit or before the cell is
// clicked, goes in as the type typed there does: on the grid's second page the cell, its
// wheel, the P Force, the saved file and a run are those of the type typed, and a fresh
// window's Open shows it in the cell.
TEST_F(AirBrakeWindowTest, AChamberTypeChosenIsTheTypeTypedInItsCell) {
    enum class Way { Typed, ChosenInEdit, ChosenFirst };
    struct Outcome {
        QString cell, wheelType, pForce;
        QByteArray file;
        double runDistance = 0;
    };
    const int typeCell = GridCellBase + GridCell(TypeBlock, 1), wheel = RowsPerPage + 1;
    const auto putIn = [&](Way way) {
        auto w = open();
        vehicle(*w, "1", "1", "8");
        w->Option4_Click(SetDefaultsButton);
        w->Option7_Click(DefaultsYes);
        type(*w, SurfaceLeftInput, ".7");
        type(*w, AirPressureInput, "100");
        type(*w, InitialSpeedInput, "60");
        QTest::mouseClick(w->Command1(NextPageButton), Qt::LeftButton);
        EXPECT_NE(w->Case.wheel(wheel).type, "36");
        EXPECT_EQ(w->Option2(18)->text(), "36");
        const auto choose = [&w] {
            QTest::mouseClick(w->Option2(18), Qt::LeftButton, {}, QPoint(4, w->Option2(18)->height() / 2));
        };
        if (way == Way::Typed) test::TypeOver(*w, typeCell, QStringLiteral("36"));
        if (way == Way::ChosenFirst) choose();
        if (way != Way::Typed) QTest::mouseClick(w->Label(typeCell), Qt::LeftButton);
        if (way == Way::ChosenInEdit) choose();
        w->Label_Click(SurfaceLeftInput);
        Outcome o{cell(*w, TypeBlock, 1), w->Case.wheel(wheel).type, w->Label5(1)->text(), {}, 0};
        chooser->answers.push_back(path("chamber.trk"));
        w->Option4(SaveButton)->click();
        o.file = readFile("chamber.trk");
        w->Option4_Click(ComputeButton);
        EXPECT_TRUE(w->LastRun.has_value());
        if (w->LastRun) o.runDistance = w->LastRun->state().runDistance;
        EXPECT_EQ(w->LastRun ? w->LastRun->wheelData(wheel).type : QString(), "36");
        return o;
    };
    const Outcome typed = putIn(Way::Typed);
    ASSERT_EQ(typed.cell, "36");
    ASSERT_EQ(typed.wheelType, "36");
    ASSERT_FALSE(typed.file.isEmpty());
    for (const Way way : {Way::ChosenInEdit, Way::ChosenFirst}) {
        SCOPED_TRACE(way == Way::ChosenInEdit ? "chosen with the cell in edit" : "chosen before the cell is clicked");
        const Outcome chosen = putIn(way);
        EXPECT_EQ(chosen.cell, typed.cell);
        EXPECT_EQ(chosen.wheelType, typed.wheelType);
        EXPECT_EQ(chosen.pForce, typed.pForce);
        EXPECT_EQ(chosen.file, typed.file);
        EXPECT_DOUBLE_EQ(chosen.runDistance, typed.runDistance);
        auto back = open();
        chooser->answers.push_back(path("chamber.trk"));
        back->Option4_Click(OpenButton);
        QTest::mouseClick(back->Command1(NextPageButton), Qt::LeftButton);
        EXPECT_EQ(cell(*back, TypeBlock, 1), "36");
    }
}

TEST_F(AirBrakeWindowTest, TheKeysReachTheChamberChooserFromATypeCell) {
    // Alt+Down on a Type cell goes into the chooser at the cell's type; Right chooses
    // the next type for the cell at once and the keys stay in the chooser; Esc goes
    // back to the cell; Tab goes on down the column as from the cell.
    auto w = open();
    vehicle(*w, "1", "1", "0");
    const int typeCell = GridCellBase + GridCell(TypeBlock, 2);
    type(*w, typeCell, "24");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(test::FocusedControl(*w), w->Option2(11));  // "24"
    EXPECT_EQ(w->editLabelIndex(), typeCell);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Right);
    EXPECT_EQ(w->Case.wheel(2).type, "24LS");
    EXPECT_EQ(cell(*w, TypeBlock, 2), "24LS");
    EXPECT_EQ(test::FocusedControl(*w), w->Option2(12));
    test::PressKey(test::FocusedControl(*w), Qt::Key_Right);
    EXPECT_EQ(w->Case.wheel(2).type, "24XLS");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Escape);
    EXPECT_EQ(test::FocusedControl(*w), w->TextS);
    EXPECT_EQ(w->TextS->text(), "24XLS");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down, Qt::AltModifier);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), GridCellBase + GridCell(TypeBlock, 3));
    EXPECT_EQ(w->Case.wheel(2).type, "24XLS");
    // Elsewhere Alt+Down walks on as Down does.
    w->Label_Click(SurfaceLeftInput);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down, Qt::AltModifier);
    EXPECT_NE(w->editLabelIndex(), SurfaceLeftInput);
}

TEST_F(AirBrakeWindowTest, TabGoesFromTheInputsThroughTheBrakeGridAndBack) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    // From the last main input Tab enters the grid, down its first column.
    w->Label_Click(AbsAdjustInput);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    const int first = w->editLabelIndex();
    EXPECT_EQ(first, GridCellBase + GridCell(TypeBlock, 1));
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), GridCellBase + GridCell(TypeBlock, 2));
    // Shift+Tab from the first cell goes back to the inputs; Tab on round the whole
    // walk comes back to where it started.
    w->Label_Click(first);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), AbsAdjustInput);
    std::set<int> reached;
    for (int k = 0; k < 200 && (k == 0 || w->editLabelIndex() != AbsAdjustInput); ++k) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        reached.insert(w->editLabelIndex());
    }
    EXPECT_EQ(w->editLabelIndex(), AbsAdjustInput);
    for (int i : w->Label.indices())
        if (w->Label(i)->isVisibleTo(w.get())) {
            EXPECT_TRUE(reached.count(i)) << i;
        }
    // How a run ends is read after the main inputs and before the grid, Enter and Down
    // as Tab.
    w->Option3(2)->click();  // "Time"
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Down)}) {
        SCOPED_TRACE(key);
        w->Label_Click(AbsAdjustInput);
        test::PressKey(test::FocusedControl(*w), Qt::Key(key));
        EXPECT_EQ(w->editLabelIndex(), TerminationTimeInput);
        test::PressKey(test::FocusedControl(*w), Qt::Key(key));
        EXPECT_EQ(w->editLabelIndex(), first);
    }
}

// A downhill grade is taken as typed. One so steep that it leaves no braking friction
// computes as 0 (the window's rule), and typed key by key it stands as typed: its input
// says 0 is used until a re-display shows the 0, no key rewrites the text, and the
// editing stays where it is, also when the friction typed after it makes it so.
TEST_F(AirBrakeWindowTest, ASteepGradeStandsAsTypedAndSaysItComputesAs0) {
    const QString reason = QStringLiteral("Grade (Actual): ") + SteepGradeMessage + QStringLiteral(", 0 used");
    for (const char* typed : {"-1.5", "-100", "-.8"}) {
        SCOPED_TRACE(typed);
        auto w = open();
        vehicle(*w, "1", "1", "0");
        type(*w, SurfaceLeftInput, ".7");
        type(*w, SurfaceRightInput, ".7");
        type(*w, TireDifferentialInput, "100");
        type(*w, GradeTestInput, "0");
        type(*w, GradeActualInput, QString::fromLatin1(typed));
        EXPECT_EQ(w->editLabelIndex(), GradeActualInput);
        EXPECT_EQ(w->TextS->text(), typed);
        EXPECT_EQ(w->Label(GradeActualInput)->caption(), typed);
        EXPECT_EQ(w->Case.gradeActual.or0(), 0);
        EXPECT_DOUBLE_EQ(w->Status.effectiveFrictionLeft, 0.7);
        EXPECT_DOUBLE_EQ(w->Status.effectiveFrictionRight, 0.7);
        EXPECT_EQ(w->bindings().reasonOnShow(GradeActualInput), reason);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
        EXPECT_EQ(w->Label(GradeActualInput)->caption(), typed);
        EXPECT_EQ(w->bindings().reasonOnShow(GradeActualInput), reason);
        w->refresh();
        EXPECT_EQ(w->Label(GradeActualInput)->caption(), "0");
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
    // A grade that leaves friction is kept as typed.
    auto w = open();
    vehicle(*w, "1", "1", "0");
    type(*w, SurfaceLeftInput, ".7");
    type(*w, TireDifferentialInput, "100");
    type(*w, GradeActualInput, "-.5");
    EXPECT_DOUBLE_EQ(w->Case.gradeActual.or0(), -0.5);
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // A lower friction typed after it leaves none: the grade computes as 0 and says so,
    // while the friction keeps the editing.
    type(*w, SurfaceLeftInput, ".3");
    EXPECT_EQ(w->editLabelIndex(), SurfaceLeftInput);
    EXPECT_EQ(w->TextS->text(), ".3");
    EXPECT_EQ(w->Case.gradeActual.or0(), 0);
    EXPECT_EQ(w->Label(GradeActualInput)->caption(), "-.5");
    EXPECT_EQ(w->bindings().reasonOnShow(GradeActualInput), reason);
    // Saved through the window's own Save, the case holds the 0 it computed with.
    chooser->answers.push_back(path("grade.trk"));
    w->Option4(SaveButton)->click();
    auto reopened = open();
    chooser->answers.push_back(path("grade.trk"));
    reopened->Option4(OpenButton)->click();
    EXPECT_EQ(reopened->Label(GradeActualInput)->caption(), "0");
    EXPECT_EQ(reopened->bindings().noteLineText(), "");
}

TEST_F(AirBrakeWindowTest, GridCellsStoreOnlyWhatIsTyped) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(18);
    w->Option7_Click(1);
    w->Case.wheel(1).applicationPressure = 87.456;
    w->ShowWheelGrid();
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    EXPECT_EQ(w->Label(psi)->caption(), "87.45");
    w->Label_Click(psi);
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 87.456);
    type(*w, psi, "50");
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 50);
    // R-rad: "-5" stores nothing.
    type(*w, GridCellBase + GridCell(RollingBlock, 2), "-5");
    EXPECT_DOUBLE_EQ(w->Case.wheel(2).rollingRadius, 20);
    // A type cell takes any text; the chooser writes the type of the cell in edit.
    type(*w, GridCellBase + GridCell(TypeBlock, 3), "14");
    EXPECT_EQ(w->Case.wheel(3).type, "14");
    EXPECT_EQ(w->Label5(3)->text(), "N/A") << "no surface friction yet";
    type(*w, AirPressureInput, "100");
    type(*w, GridCellBase + GridCell(StrokeBlock, 3), "1.5");
    // "14" has no table in either chart: marked, force 0.
    EXPECT_TRUE(w->Status.rows[3].typeWithoutChart);
    EXPECT_EQ(w->Label(GridCellBase + GridCell(TypeBlock, 3))->toolTip(), NoChartTip);
    w->Label_Click(GridCellBase + GridCell(TypeBlock, 3));
    w->Option2_Click(15);
    EXPECT_EQ(w->Case.wheel(3).type, "30");
    // Also with "Chamber Type" ticked (the choice then serves the single-chamber
    // chart as well); chosen with no Type cell in edit, the window says how.
    w->Check4->setChecked(true);
    w->Label_Click(GridCellBase + GridCell(TypeBlock, 3));
    w->Option2_Click(16);
    EXPECT_EQ(w->Case.wheel(3).type, "30LS");
    EXPECT_EQ(w->Label(GridCellBase + GridCell(TypeBlock, 3))->caption(), "30LS");
    w->Check4->setChecked(false);
    w->Label_Click(AirPressureInput);
    w->Option2_Click(15);
    EXPECT_EQ(w->Case.wheel(3).type, "30LS");
    EXPECT_EQ(w->MessageLine->text(), ChamberTypeWaitsMessage("30"));
    w->Label_Click(GridCellBase + GridCell(TypeBlock, 3));
    EXPECT_EQ(w->Case.wheel(3).type, "30");
    EXPECT_EQ(w->MessageLine->text(), "");  // gone with its cause
    // A type cell taken into edit shows its type in the chooser.
    w->Label_Click(GridCellBase + GridCell(TypeBlock, 1));
    EXPECT_TRUE(w->Option2(11)->isChecked()) << "\"24\"";
    EXPECT_FALSE(w->Status.rows[3].typeWithoutChart);
    // Populate-all copies the first row's shown Psi(E) into every wheel.
    w->Option13_Click(2);
    for (int k = 1; k <= w->Case.wheelCount; ++k) EXPECT_DOUBLE_EQ(w->Case.wheel(k).applicationPressure, 50);
}

// A text that holds no number, typed into a cell of the brake grid or the matrix, key
// by key or pasted, stands as typed with its reason and holds no value: the wheel keeps
// what the cell keeps emptied, and the brake forces follow that. A number typed over it
// takes the reason away; editing moving on and a re-display leave both. The file has no
// place for such a text, not even in a rolling radius or a load, whose blank would
// reopen empty: the window's Save writes nothing and says which cell holds it.
TEST_F(AirBrakeWindowTest, ATextThatHoldsNoNumberInACellStandsAsTypedAndHoldsNoValue) {
    auto w = open();
    typeTwoAxlesWithAir(*w);
    type(*w, GridCellBase + GridCell(StrokeBlock, 1), "1.5");
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    ASSERT_EQ(w->Label(psi)->caption(), "100");
    ASSERT_NE(w->Label5(1)->text().toDouble(), 0) << w->Label5(1)->text().toStdString();
    for (const bool pasted : {false, true}) {
        for (const char* text : {"12,5", "12e", "1e400", "abc"}) {
            SCOPED_TRACE(testing::Message() << text << (pasted ? " pasted" : " key by key"));
            test::TypeOver(*w, psi, QStringLiteral("100"));
            test::TypeOverSelection(w->TextS, QString::fromLatin1(text), pasted ? 0 : 1000);
            test::PressKey(w->TextS, Qt::Key_Return);
            EXPECT_EQ(w->Label(psi)->caption().toStdString(), text);
            EXPECT_TRUE(w->bindings().reasonOnShow(psi).startsWith("Psi(E) (1L): "))
                << w->bindings().reasonOnShow(psi).toStdString();
            EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 0);
            EXPECT_EQ(w->Label5(1)->text(), "INOP") << "no pressure nobody typed";
        }
    }
    type(*w, psi, "12,5");
    test::TypeKeys(test::FocusedControl(*w), "\b\b");
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 12);
    EXPECT_EQ(w->bindings().reasonOnShow(psi), "");
    type(*w, psi, "abc");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    w->refresh();
    EXPECT_EQ(w->Label(psi)->caption(), "abc");
    EXPECT_TRUE(w->bindings().noteLineText().contains("Psi(E) (1L): Not a number"));
    // Populate-all copies nothing of a first row whose text holds no number.
    w->Option13_Click(2);
    EXPECT_DOUBLE_EQ(w->Case.wheel(2).applicationPressure, 100);

    prompter->answers.push_back(answer::Ok);
    chooser->answers.push_back(path("one.trk"));
    w->Option4_Click(SaveButton);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Psi(E) (1L)\" holds no number"))
        << prompter->shown.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(path("one.trk")));
    prompter->shown.clear();

    // A rolling radius that holds no number is not entered, nor saved.
    type(*w, psi, "50");
    const int rolling = GridCellBase + GridCell(RollingBlock, 2);
    ASSERT_EQ(w->Label(rolling)->caption(), "20");
    type(*w, rolling, "2O\r");
    EXPECT_FALSE(w->Case.wheel(2).rollingRadius > 0);
    prompter->answers.push_back(answer::Ok);
    w->Option4_Click(SaveButton);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"R-rad (1R)\" holds no number"))
        << prompter->shown.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(path("one.trk")));
    prompter->shown.clear();
    chooser->answers.clear();

    // The matrix: an empty cell holds 0, and so does one whose text holds no number,
    // which the file has no place for.
    type(*w, rolling, "20");
    w->Option4_Click(MatrixButton);
    type(*w, MatrixDistanceBase + 1, "100");
    const int left = MatrixLeftBase + 1;
    type(*w, left, ".5");
    type(*w, left, "abc");
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].frictionLeft, 0);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->Label(left)->caption(), "abc");
    EXPECT_TRUE(w->bindings().reasonOnShow(left).contains("Sf(L) (row 1): Not a number"))
        << w->bindings().noteLineText().toStdString();
    prompter->answers.push_back(answer::Ok);
    chooser->answers.push_back(path("two.trk"));
    w->Option4_Click(SaveButton);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Sf(L) (row 1)\" holds no number"));
    EXPECT_FALSE(QFile::exists(path("two.trk")));
    // Cleared, the cell shows what it holds, and the reason goes.
    w->Option4_Click(ClearRowsButton);
    EXPECT_EQ(w->Label(left)->caption(), "");
    EXPECT_EQ(w->bindings().reasonOnShow(left), "");
    type(*w, MatrixDistanceBase + 1, "1,5");
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].distance, 0);
    EXPECT_TRUE(w->bindings()
                    .reasonOnShow(MatrixDistanceBase + 1)
                    .contains("Dist (row 1): Not a number (type it without a comma"));
}

// A number whose exponent is still to come ("12e" while it is typed) has no value of its
// own: the wheel's pressure, an axle count and the C/TTD are used as for a word there
// until the number is complete.
TEST_F(AirBrakeWindowTest, ANumberStillBeingTypedIsUsedAsAWordThereUntilItIsComplete) {
    auto w = open();
    typeTwoAxlesWithAir(*w);
    type(*w, TireDifferentialInput, "70");
    type(*w, GridCellBase + GridCell(StrokeBlock, 1), "1.5");
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    test::TypeOver(*w, psi, QStringLiteral("12e"));
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 0);
    EXPECT_EQ(w->Label5(1)->text(), "INOP") << "the force of the 12 typed on the way";
    EXPECT_EQ(w->bindings().reasonOnShow(psi), "");
    test::TypeKeys(w->TextS, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 120);
    EXPECT_NE(w->Label5(1)->text(), "INOP");

    // The steer axles lay out no wheels of the 2 typed on the way: the drive axle's alone.
    test::TypeOver(*w, SteerAxlesInput, QStringLiteral("2e"));
    EXPECT_EQ(w->Case.wheelCount, 2);
    test::TypeKeys(w->TextS, QStringLiteral("\b"));
    EXPECT_EQ(w->Case.wheelCount, 6);

    // The C/TTD in force stays the one as the editing began, not the 90 typed on the way,
    // and stays so once the text is complete as no number.
    test::TypeOver(*w, TireDifferentialInput, QStringLiteral("90e"));
    EXPECT_DOUBLE_EQ(w->Case.tireDifferential.or0(), 0.7);
    EXPECT_EQ(w->bindings().reasonOnShow(TireDifferentialInput), "");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->Case.tireDifferential.or0(), 0.7);
    EXPECT_EQ(w->bindings().reasonOnShow(TireDifferentialInput), "C/TTD (100): Not a number, 70 kept");
}

// A text that holds no number belongs to the value it was typed for: the page of other
// wheels shows their values, and coming back the cell shows what its wheel kept; a
// value the window puts in (a default) takes the place of the text and its reason.
TEST_F(AirBrakeWindowTest, ACellsTextThatHoldsNoNumberGoesWithItsPageOrAValuePutIn) {
    auto w = open();
    vehicle(*w, "1", "1", "8");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    type(*w, psi, "12e");
    QTest::mouseClick(w->Command1(NextPageButton), Qt::LeftButton);
    ASSERT_EQ(w->Case.gridPage, 1);
    EXPECT_EQ(w->Label(psi)->caption(), "100") << "7L's";
    EXPECT_EQ(w->bindings().noteLineText(), "");
    QTest::mouseClick(w->Command1(PreviousPageButton), Qt::LeftButton);
    EXPECT_EQ(w->Label(psi)->caption(), "0");
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, 0);
    EXPECT_DOUBLE_EQ(w->Case.wheel(7).applicationPressure, 100);

    const int lining = GridCellBase + GridCell(LiningBlock, 2);
    type(*w, lining, "12e\r");
    ASSERT_EQ(w->Label(lining)->caption(), "12e");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    EXPECT_EQ(w->Label(lining)->caption(), ".35");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// Closing with AutoSave while a cell holds a text the file has no place for asks: Yes
// goes back to the cell, No closes the window and keeps the last case as it was saved.
TEST_F(AirBrakeWindowTest, ACloseWithAutoSaveAsksWhileACellHoldsNoNumber) {
    handoverFlags().AutoSaveOn = true;
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    const QByteArray last = readFile("LastFile.trk");
    const int slack = GridCellBase + GridCell(SlackBlock, 2);
    type(*w, slack, "5,5\r");
    prompter->answers = {answer::Yes};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("\"Sl/Lm (1R)\" holds no number"))
        << prompter->shown.back().text.toStdString();
    EXPECT_EQ(w->editLabelIndex(), slack);
    EXPECT_EQ(w->Label(slack)->caption(), "5,5");
    prompter->answers = {answer::No};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(readFile("LastFile.trk"), last);
}

// A cell whose text the file has no place for may stand on a panel not on show (the
// matrix put away, or the grid under the matrix): Save says so and writes nothing, and
// Yes at a close with AutoSave brings the panel back with the edit box on the cell,
// holding the text, with the focus.
TEST_F(AirBrakeWindowTest, GoingBackAtACloseShowsTheHiddenCellsPanelWithTheEditBoxOnIt) {
    handoverFlags().AutoSaveOn = true;
    const int left = MatrixLeftBase + 1, psi = GridCellBase + GridCell(PsiBlock, 1);
    for (const bool inMatrix : {true, false}) {
        SCOPED_TRACE(inMatrix ? "a matrix cell, the matrix put away" : "a grid cell under the matrix");
        auto w = open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        vehicle(*w, "1", "1", "0");
        w->Option4_Click(SetDefaultsButton);
        w->Option7_Click(DefaultsYes);
        const int cell = inMatrix ? left : psi;
        if (inMatrix) {
            w->Option4_Click(MatrixButton);
            type(*w, MatrixDistanceBase + 1, "100");
            type(*w, left, "abc\r");
            w->Option4_Click(MatrixReturnButton);
        } else {
            type(*w, psi, "abc\r");
            w->Option4_Click(MatrixButton);
        }
        QGroupBox* panel = w->Frame(inMatrix ? MatrixFrame : BrakeGridFrame);
        ASSERT_FALSE(panel->isVisible());
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        chooser->answers.push_back(path("refused.trk"));
        QTest::mouseClick(w->Option4(SaveButton), Qt::LeftButton);
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved"))
            << prompter->shown.back().text.toStdString();
        EXPECT_FALSE(QFile::exists(path("refused.trk")));
        prompter->shown.clear();
        prompter->answers = {answer::Yes};
        EXPECT_FALSE(w->close());
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(w->editLabelIndex(), cell);
        ASSERT_TRUE(w->TextS->isVisible());
        EXPECT_TRUE(QRect(w->TextS->mapToGlobal(QPoint()), w->TextS->size())
                        .contains(w->Label(cell)->mapToGlobal(w->Label(cell)->rect().center())));
        EXPECT_EQ(w->TextS->text(), "abc");
        EXPECT_EQ(QApplication::focusWidget(), w->TextS);
        prompter->answers = {answer::No};
        EXPECT_TRUE(w->close());
    }
}

// A cell keeps the same of a text however it is typed: a rolling radius emptied keeps
// the one it held as its editing began, on the keys and on the number pad alike.
TEST_F(AirBrakeWindowTest, ACellKeepsTheSameOnTheKeysAndOnTheNumberPad) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    const int rolling = GridCellBase + GridCell(RollingBlock, 1);
    type(*w, rolling, "5\b");
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).rollingRadius, 20);
    w->Label_Click(rolling);
    w->CommandNP_Click(5);
    ASSERT_DOUBLE_EQ(w->Case.wheel(1).rollingRadius, 5);
    w->CommandNP_Click(keypad::Clear);
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).rollingRadius, 20);
}

// A cell of the brake grid or the matrix typed in metric units keeps what an input of
// the window in the same unit keeps for the same text, and shows that text again: each
// column converts through its unit, in both directions.
TEST_F(AirBrakeWindowTest, CellsTypedInMetricKeepWhatTheInputsOfTheirUnitKeep) {
    Settings& s = currentSettings();
    for (auto [off, on] :
         {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::Psi, opt::Bar}, std::pair{opt::Pounds, opt::Kilograms}})
        s.set(off, 0), s.set(on, 1);
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    type(*w, AirPressureInput, "6.5");
    type(*w, TargetDistanceInput, "30.5");
    type(*w, SurfaceLeftInput, ".65");
    const double bar = w->Case.airPressure.or0(), metres = w->Case.targetDistance.or0(),
                 factor = w->Case.surfaceFrictionLeft.or0();
    ASSERT_GT(bar, 90);
    ASSERT_GT(metres, 100);

    const int psi = GridCellBase + GridCell(PsiBlock, 1), slack = GridCellBase + GridCell(SlackBlock, 1);
    type(*w, psi, "6.5");
    type(*w, slack, "15.24");
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).applicationPressure, bar);
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).slackLength, 6);
    w->ShowWheelGrid();
    EXPECT_EQ(w->Label(psi)->caption(), "6.5");
    EXPECT_EQ(w->Label(slack)->caption(), "15.24");

    w->Option4_Click(MatrixButton);
    type(*w, MatrixDistanceBase + 1, "30.5");
    type(*w, MatrixLeftBase + 1, ".65");
    type(*w, MatrixAirBase + 1, "6.5");
    type(*w, MatrixGradeBase + 1, ".03125");
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].distance, metres);
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].frictionLeft, factor);
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].airPressure, bar);
    w->Option15(46)->click();  // "SBrk" of row 1
    w->Check9(1)->click();
    type(*w, SpringAirInput, "6.5");
    EXPECT_DOUBLE_EQ(w->Case.springAir[1][1], bar);
    w->Option4_Click(MatrixReturnButton);
    w->Option4_Click(MatrixButton);
    EXPECT_EQ(w->Label(MatrixDistanceBase + 1)->caption(), "30.5");
    EXPECT_EQ(w->Label(MatrixAirBase + 1)->caption(), "6.5");
    EXPECT_EQ(w->Label(MatrixGradeBase + 1)->caption(), ".03125") << "a grade shows every digit typed";
}

// The brake grid is as long as the page's wheels: a row without a wheel keeps no room,
// so a short vehicle leaves no empty band in the table, on the last page of a long one
// neither, and in no view of the window.
TEST_F(AirBrakeWindowTest, TheGridKeepsNoRoomForRowsWithoutAWheel) {
    auto w = open();
    const auto bands = [&] { return test::KeptRowBands(w.get()).join(QLatin1Char('\n')).toStdString(); };
    vehicle(*w, "1", "1", "1");
    test::SettleLayouts();
    const int sixRows = w->Frame(BrakeGridFrame)->height();
    EXPECT_EQ(bands(), "");
    type(*w, TrailerAxlesInput, "8");
    test::SettleLayouts();
    EXPECT_GT(w->Frame(BrakeGridFrame)->height(), sixRows);
    QTest::mouseClick(w->Command1(NextPageButton), Qt::LeftButton);
    test::SettleLayouts();
    EXPECT_EQ(w->Case.gridPage, 1);
    EXPECT_EQ(bands(), "");
    for (const FormView& v : w->layoutViews()) {
        v.show();
        test::SettleLayouts();
        EXPECT_EQ(bands(), "") << v.name.toStdString();
    }
}

// A window in the document area of a 1920x1080 screen has about 730 px of height: the
// inputs, the commands and a full page of wheels stand in it whole, the number pad open.
TEST_F(AirBrakeWindowTest, TheInputViewStandsWholeInTheHeightA1080LineScreenGivesIt) {
    auto w = open();
    vehicle(*w, "1", "1", "4");  // twelve wheels: a full page
    w->findChild<QCheckBox*>(QStringLiteral("CheckNP"))->setChecked(true);
    test::SettleLayouts();
    EXPECT_LE(w->page()->sizeHint().height(), 700);
}

// The brake grid stands whole across the document area of a laptop's screen, as the
// window opens, with a vehicle's wheels, on the grid's second page and with the columns
// that come and go on show (a power-shaft disc's Lift, an enhanced ABS's MaxP, an
// axle's modulator), each and all together: no scroll bar across the page, and every
// header, cell and box of the grid within what the page shows. The MaxP and modulator
// columns, hidden in every row, give their room back and take it again when they show;
// the Lift keeps its room, so ticking a power-shaft box moves no cell. At 1920x1080 the
// window opens with no scroll bar.
TEST_F(AirBrakeWindowTest, TheBrakeGridStandsWholeAcrossALaptopsDocumentArea) {
    QMdiArea area;
    test::ShowLaptopDocumentArea(area);
    auto* w = new frmScam5;
    area.addSubWindow(w);
    w->load();
    const auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    QWidget* grid = w->Frame(BrakeGridFrame);
    // What of the grid the page does not show across, one line each.
    const auto cut = [&] {
        test::SettleLayouts();
        QStringList out;
        if (scroll->horizontalScrollBar()->maximum() > 0)
            out << QStringLiteral("a scroll bar across the page (%1 px more)")
                       .arg(scroll->horizontalScrollBar()->maximum());
        const QWidget* view = scroll->viewport();
        for (const QWidget* c : grid->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            const int left = c->mapTo(view, QPoint(0, 0)).x();
            if (left >= 0 && left + c->width() <= view->width()) continue;
            const QString text = c->property("text").toString();
            out << QStringLiteral("%1 \"%2\" at %3..%4 of %5")
                       .arg(QString::fromLatin1(c->metaObject()->className()), text.isEmpty() ? c->toolTip() : text)
                       .arg(left)
                       .arg(left + c->width())
                       .arg(view->width());
        }
        return out.join(QLatin1Char('\n')).toStdString();
    };
    const auto width = [&] {
        test::SettleLayouts();
        return grid->minimumSizeHint().width();
    };
    EXPECT_EQ(cut(), "") << "as opened";
    vehicle(*w, "1", "1", "6");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    QTest::mouseClick(w->Command1(NextPageButton), Qt::LeftButton);
    EXPECT_EQ(cut(), "") << "second page";
    type(*w, TrailerAxlesInput, "1");
    EXPECT_EQ(w->Case.gridPage, 0);
    EXPECT_EQ(cut(), "") << "three axles";

    const auto tick = [&](QCheckBox* box, bool on) {
        if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
    };
    const struct {
        const char* column;
        bool keepsRoom;
        std::function<void(bool)> show;
        std::function<QWidget*()> shown;
    } columns[] = {
        {"Lift", true, [&](bool on) { tick(w->Check2(1), on); },
         [&]() -> QWidget* { return w->Label(GridCellBase + GridCell(LiftBlock, 1)); }},
        {"MaxP", false,
         [&](bool on) {
             if (on) tick(w->Check5(1), true);
             tick(w->Check0, on);
             if (!on) tick(w->Check5(1), false);
         },
         [&]() -> QWidget* { return w->Label(GridCellBase + GridCell(MaxPBlock, 1)); }},
        {"M/X", false,
         [&](bool on) {
             for (int r : {1, 2}) {
                 if (on) tick(w->Check5(r), true);
                 tick(w->Check6(r), on);
                 if (!on) tick(w->Check5(r), false);
             }
         },
         [&]() -> QWidget* { return w->Check10(1); }},
    };
    const int bare = width();
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        c.show(true);
        EXPECT_TRUE(c.shown()->isVisibleTo(w));
        if (c.keepsRoom)
            EXPECT_EQ(width(), bare);
        else
            EXPECT_GT(width(), bare);
        EXPECT_EQ(cut(), "");
        c.show(false);
        EXPECT_FALSE(c.shown()->isVisibleTo(w));
        EXPECT_EQ(width(), bare);
    }
    for (const auto& c : columns) c.show(true);
    for (const auto& c : columns) EXPECT_TRUE(c.shown()->isVisibleTo(w)) << c.column;
    EXPECT_EQ(cut(), "") << "every column on show";

    QMdiArea wide;
    test::ShowWideDocumentArea(wide);
    auto* opened = new frmScam5;
    wide.addSubWindow(opened);
    opened->load();
    test::SettleLayouts();
    const auto* page = opened->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
}

TEST_F(AirBrakeWindowTest, PagesAndSensorLinks) {
    auto w = open();
    vehicle(*w, "1", "3", "4");
    EXPECT_EQ(w->Label6->text(), "Page  1 of  2");
    EXPECT_TRUE(w->Command1(0)->isHidden());
    // The cells are named after the wheels they show, page by page.
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    EXPECT_EQ(w->bindings().inputName(psi), "Psi(E) (1L)");
    w->Command1_Click(1);
    EXPECT_EQ(w->Case.gridPage, 1);
    EXPECT_EQ(w->LabelSA(1)->text(), "7L");
    EXPECT_EQ(w->bindings().inputName(psi), "Psi(E) (7L)");
    EXPECT_EQ(w->bindings().inputName(GridCellBase + GridCell(LoadBlock, 4)), "Vload (8R)");
    EXPECT_TRUE(w->Command1(1)->isHidden());
    w->Command1_Click(0);
    EXPECT_EQ(w->Case.gridPage, 0);
    EXPECT_EQ(w->bindings().inputName(psi), "Psi(E) (1L)");

    // A link between two axles with sensors on the same side is removed with its message.
    for (int r = 5; r <= 6; ++r) w->Check5(r)->click();
    w->Check6(5)->click();
    w->Case.wheel(7).sensorOn = 1;
    w->Check7(3)->click();  // between axles 3 and 4
    EXPECT_EQ(w->Case.sensorLink[3], 0);
    EXPECT_TRUE(w->MessageLine->text().contains(SensorLinkMessage));
}

TEST_F(AirBrakeWindowTest, TwoWindowsKeepTheirOwnChartAndTypes) {
    auto a = open();
    auto b = open();
    vehicle(*a, "1", "0", "0");
    vehicle(*b, "1", "0", "0");
    type(*a, GridCellBase + GridCell(TypeBlock, 1), "18");
    type(*b, GridCellBase + GridCell(TypeBlock, 1), "24");
    a->Option1(0)->click();
    EXPECT_FALSE(a->Case.pushrodChartNew);
    EXPECT_TRUE(b->Case.pushrodChartNew);
    EXPECT_EQ(a->Case.wheel(1).type, "18");
    EXPECT_EQ(b->Case.wheel(1).type, "24");
    // "18" has no table in the Old chart; the New chart of the other window has one.
    EXPECT_TRUE(a->Status.rows[1].typeWithoutChart);
    EXPECT_EQ(a->Label(GridCellBase + GridCell(TypeBlock, 1))->toolTip(), "Chamber size not available in Old");
    b->ShowWheelGrid();
    EXPECT_FALSE(b->Status.rows[1].typeWithoutChart);
}

// A chamber type typed goes to the wheel its Type cell shows now: after the wheels are
// laid out anew (more axles), on the grid's second page, and in a window that opened the
// case; the window's Save writes each and a fresh window's Open shows each in its cell.
TEST_F(AirBrakeWindowTest, ATypeTypedGoesToTheWheelItsCellShowsAndReopens) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    const int first = GridCellBase + GridCell(TypeBlock, 1), second = GridCellBase + GridCell(TypeBlock, 2);
    type(*w, second, "16");
    EXPECT_EQ(w->Case.wheel(2).type, "16");
    // Eight trailer axles more: the wheels are laid out anew, two pages of them.
    type(*w, TrailerAxlesInput, "8");
    ASSERT_EQ(w->Case.wheelCount, 20);
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    type(*w, second, "12");
    QTest::mouseClick(w->Command1(NextPageButton), Qt::LeftButton);
    ASSERT_EQ(w->Case.gridPage, 1);
    type(*w, first, "20");
    EXPECT_EQ(w->Case.wheel(RowsPerPage + 1).type, "20");
    EXPECT_EQ(w->Case.wheel(1).type, "24") << "the wheel the cell showed before";
    QTest::mouseClick(w->Command1(PreviousPageButton), Qt::LeftButton);
    EXPECT_EQ(cell(*w, TypeBlock, 2), "12");
    EXPECT_EQ(cell(*w, TypeBlock, 1), "24");
    chooser->answers.push_back(path("types.trk"));
    w->Option4(SaveButton)->click();

    auto reopened = open();
    chooser->answers.push_back(path("types.trk"));
    reopened->Option4(OpenButton)->click();
    ASSERT_EQ(reopened->Case.wheelCount, 20);
    EXPECT_EQ(cell(*reopened, TypeBlock, 2), "12");
    QTest::mouseClick(reopened->Command1(NextPageButton), Qt::LeftButton);
    EXPECT_EQ(cell(*reopened, TypeBlock, 1), "20");
    // Typed into the window that read the case, a type goes to the wheel read.
    type(*reopened, first, "30LS");
    EXPECT_EQ(reopened->Case.wheel(RowsPerPage + 1).type, "30LS");
    EXPECT_EQ(reopened->Case.wheel(1).type, "24");
}

TEST_F(AirBrakeWindowTest, MatrixMarksAndClearing) {
    auto w = open();
    vehicle(*w, "1", "1", "0");
    w->Option4_Click(18);
    w->Option7_Click(1);
    w->Option4_Click(11);
    EXPECT_FALSE(w->Frame(15)->isHidden());
    type(*w, MatrixDistanceBase + 1, "100");
    EXPECT_EQ(w->Option4(11)->text(), "Matrix Active");
    EXPECT_FALSE(w->Label(MatrixDistanceBase + 2)->isHidden());
    type(*w, MatrixLeftBase + 1, ".5");
    EXPECT_DOUBLE_EQ(w->Case.matrix[1].frictionLeft, 0.5);

    // Before a column is chosen a box stores nothing.
    w->Case.matrixRow = 0;
    w->Check9(3)->click();
    EXPECT_EQ(w->MessageLine->text(), SelectColumnMessage);
    w->Option15(46)->click();  // "SBrk" of row 1
    w->Check9(3)->click();
    EXPECT_EQ(w->Case.springBrake[1][3], 1);
    EXPECT_FALSE(w->Frame(2)->isHidden());
    type(*w, SpringAirInput, "60");
    EXPECT_DOUBLE_EQ(w->Case.springAir[1][3], 60);
    w->Option4_Click(14);
    EXPECT_EQ(w->Case.springBrake[1][3], 0);
    EXPECT_EQ(w->Case.springAir[1][3], 0);
    EXPECT_EQ(w->Option4(11)->text(), "Matrix Empty");
    w->Option4_Click(17);
    EXPECT_TRUE(w->Frame(15)->isHidden());
}

// What is solved for and the ABS adjustment's unit are two groups: a choice in one
// leaves the other as it was, and both come back as they were left when the window
// is closed (AutoSave) and opened again (AutoLoad).
TEST_F(AirBrakeWindowTest, SolveForAndAbsUnitAreGroupsOfTheirOwnAndComeBack) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    const struct {
        int solveFor, absUnit;
        const char* compute;
    } cases[] = {{ComputeForSpeedOption, AbsAbsoluteOption, "Compute for Initial Speed"},
                 {ComputeForSpeedOption, AbsPercentOption, "Compute for Initial Speed"},
                 {ComputeForDistanceOption, AbsPercentOption, "Compute for Distance"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.solveFor * 10 + c.absUnit);
        auto w = open();
        vehicle(*w, "1", "1", "0");
        w->Option12(c.absUnit)->click();
        w->Option8(c.solveFor)->click();
        EXPECT_TRUE(w->Option12(c.absUnit)->isChecked());
        EXPECT_TRUE(w->Option8(c.solveFor)->isChecked());
        EXPECT_NE(w->Option8(c.solveFor)->parentWidget(), w->Option12(c.absUnit)->parentWidget());
        w->close();
        w.reset();
        auto again = open();
        EXPECT_TRUE(again->Option8(c.solveFor)->isChecked());
        EXPECT_FALSE(again->Option8(3 - c.solveFor)->isChecked());
        EXPECT_TRUE(again->Option12(c.absUnit)->isChecked());
        EXPECT_FALSE(again->Option12(1 - c.absUnit)->isChecked());
        EXPECT_EQ(again->Option4(ComputeButton)->text(), c.compute);
        EXPECT_EQ(again->Case.computeForInitialSpeed, c.solveFor == ComputeForSpeedOption);
        EXPECT_EQ(again->Label(TargetDistanceInput)->isVisibleTo(again.get()), c.solveFor == ComputeForSpeedOption);
        again->close();
    }
}

TEST_F(AirBrakeWindowTest, CaseFilesRoundTripOlderLayoutAndForeignFiles) {
    auto w = open();
    vehicle(*w, "1", "1", "1");
    w->Option4_Click(18);
    w->Option7_Click(1);
    type(*w, SurfaceLeftInput, ".7");
    type(*w, AirPressureInput, "100");
    type(*w, GridCellBase + GridCell(StrokeBlock, 1), "1.5");
    ASSERT_TRUE(w->saveCase(path("one.trk")));
    const QByteArray saved = readFile("one.trk");
    EXPECT_TRUE(saved.startsWith(" 2012 \r\n"));

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("one.trk")));
    EXPECT_EQ(other->Case.wheelCount, 6);
    EXPECT_EQ(other->Label(SurfaceLeftInput)->caption(), ".7");
    EXPECT_EQ(cell(*other, StrokeBlock, 1), "1.5");
    ASSERT_TRUE(other->saveCase(path("two.trk")));
    EXPECT_EQ(QString::fromUtf8(readFile("two.trk")).toStdString(), QString::fromUtf8(saved).toStdString());

    // A 2000 file: the same case without the right-friction limits, the modulator
    // lists and the matrix rows' right friction.
    AirBrakeCase c = other->Case;
    CaseWriter cw;
    WriteTrkFile(cw, c, [] { return 0.5; });
    QStringList lines = cw.content().split(QStringLiteral("\r\n"));
    lines[0] = QStringLiteral(" 2000 ");
    const int fdRight = 15 + 3 * c.wheelCount + 4;
    lines.removeAt(fdRight);
    lines.removeAt(fdRight);
    for (QString& line : lines) {
        QStringList items = line.simplified().split(' ');
        if (items.size() == 3 * c.wheelCount) line = items.mid(0, c.wheelCount).join(' ');
    }
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].simplified() == QStringLiteral("0 0 0 0 0")) lines[i] = QStringLiteral(" 0 0 0 0 ");
    writeFile(QStringLiteral("old.trk"), lines.join(QStringLiteral("\r\n")).toUtf8());
    auto older = open();
    ASSERT_TRUE(older->loadCase(path("old.trk")));
    EXPECT_EQ(older->Case.wheelCount, 6);
    EXPECT_DOUBLE_EQ(older->Case.wheel(1).strokeCold, 1.5);

    // Text where a number belongs: what can be read is read, the window stays usable.
    QByteArray broken = saved;
    broken.replace(" .7 \r\n", "slick\r\n");
    writeFile(QStringLiteral("broken.trk"), broken);
    auto third = open();
    ASSERT_TRUE(third->loadCase(path("broken.trk")));
    EXPECT_EQ(third->Case.wheelCount, 6);
    type(*third, AirPressureInput, "90");
    EXPECT_DOUBLE_EQ(third->Case.airPressure.or0(), 90);

    // A file that is no ".trk" is refused with a message naming it.
    writeFile(QStringLiteral("notes.trk"), "Dear reader,\r\nno numbers here.\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(third->loadCase(path("notes.trk")));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains("notes.trk"));
    EXPECT_EQ(third->Case.wheelCount, 6);
}

// An Open refused (an empty file, one that is no case, one that holds its format number
// alone) changes nothing on show: the grid's second page, its rows without a wheel too.
TEST_F(AirBrakeWindowTest, ARefusedOpenChangesNothingOnTheGridsSecondPage) {
    auto w = open();
    vehicle(*w, "1", "1", "8");
    w->Option4_Click(SetDefaultsButton);
    w->Option7_Click(DefaultsYes);
    w->Command1_Click(NextPageButton);
    const auto onShow = [&] {
        QStringList cells;
        for (int r = 1; r <= RowsPerPage; ++r)
            for (int b = 0; b < GridBlocks; ++b)
                cells << cell(*w, b, r) + (w->Label(GridCellBase + GridCell(b, r))->isVisible() ? "" : " hidden");
        return cells << w->Label6->text();
    };
    const QStringList before = onShow();
    for (const char* content : {"", "garbage\r\n", "1\r\n"}) {
        SCOPED_TRACE(content);
        QFile f(path("refused.trk"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        chooser->answers.push_back(path("refused.trk"));
        prompter->answers.push_back(answer::Ok);
        w->Option4(OpenButton)->click();
        EXPECT_EQ(onShow(), before);
    }
    EXPECT_EQ(prompter->shown.size(), 3u);
}

TEST_F(AirBrakeWindowTest, HelpKeysOpenTheModulesDocuments) {
    QDir(folder()).mkdir(QStringLiteral("Manual-PDF"));
    writeFile(QStringLiteral("Manual-PDF/motrk.pdf"), "%PDF-1.4");
    auto w = open();
    const auto press = [&w](Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w->TextS, &e);
    };
    press(Qt::Key_F1);
    ASSERT_FALSE(launcher->urls.empty());
    EXPECT_TRUE(launcher->urls.back().endsWith("Manual-PDF/motrk.pdf")) << launcher->urls.back().toStdString();
    press(Qt::Key_F5);
    EXPECT_TRUE(launcher->urls.back().endsWith("#Module47")) << launcher->urls.back().toStdString();
}

TEST_F(AirBrakeWindowTest, EnterWalksTheInputsOnShow) {
    auto w = open();
    w->Label_Click(SurfaceLeftInput);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), SurfaceRightInput);
    w->Form_KeyDown(38, 0);
    w->Form_KeyDown(38, 0);
    EXPECT_GT(w->editLabelIndex(), GridCellBase) << "round to the last cell of the brake grid";
}

}  // namespace
}  // namespace molvane::abk
