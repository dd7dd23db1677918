/*
 * Drives the window through clicks, typed inputs and key presses, and reads back what its labels,
 * notes and tables show. Each test opens its own frmANGmo on the imperial defaults, and most bring
 * it to a solved state with typeWorkedCase. A typed value goes into w->Case and the case is solved
 * again at once, so the Dataout labels, formula lines and note line can be checked right after
 * type(). Answers to messages are queued in prompter before the click that raises them, and the
 * message texts are read from prompter->shown afterwards.
 */
#include "momentum/rotation/amo_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::amo {
namespace {

class AmoWindowTest : public molvane::test::MolvaneTest {
protected:
    // The settings are shared by the whole program, so they are put back before each test;
    // otherwise one test's units could reach the next one's texts. The base fixture is set up
    // first.
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmANGmo> open() { return test::OpenWindow<frmANGmo>(1300, 800); }
    static void type(frmANGmo& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        molvane::test::TypeIntoInput(w, inputs);
    }
    // The worked case in axle mode.
    static void typeWorkedCase(frmANGmo& w) {
        // Axle mode comes first because the Dcom row is on show only in that mode, and Dcom is
        // among the inputs typed next.
        w.Option1(1)->click();
        type(w, {{Length, "15"},
                 {CenterToCg, "1"},
                 {Width, "6"},
                 {Weight1, "3220"},
                 {Wheelbase, "9"},
                 {WeightA, "1400"},
                 {Friction, ".7"},
                 {RotationAngle, "90"},
                 {Dcom, "4.5"},
                 {MomentArm, "3"},
                 {Weight2, "3864"},
                 {ApproachAngle, "0"},
                 {DepartureAngle, "30"},
                 {SpeedV4, "20"}});
    }
    // Indices 20 to 27 are the results: inertia, torque, angular speed in radians and in degrees,
    // then delta-V and V2, each in the primary and the secondary speed unit.
    static QString shown(frmANGmo& w, int i) { return w.Dataout(i)->text(); }
};

TEST_F(AmoWindowTest, TypedWorkedCaseShowsItsResults) {
    auto w = open();
    typeWorkedCase(*w);
    EXPECT_TRUE(w->Case.axle);
    EXPECT_EQ(shown(*w, 20), " 2166.6  lb/ft/sec^2");
    EXPECT_EQ(shown(*w, 21), " 8820  lb*ft");
    EXPECT_EQ(shown(*w, 22), " 2.5711  rads/s");
    // Converted from the uncut angular speed: the shown 2.5711 would give 147.3131.
    EXPECT_EQ(shown(*w, 23), " 147.3132  degs/s");
    EXPECT_EQ(shown(*w, 24), " 29.9361  f/s");
    EXPECT_EQ(shown(*w, 25), " 20.411  M/H");
    EXPECT_EQ(shown(*w, 26), " 45.537  f/s");
    EXPECT_EQ(shown(*w, 27), " 31.048  M/H");
    EXPECT_EQ(shown(*w, 8), "1.5707  radians");
    EXPECT_EQ(shown(*w, 7), " .7");
    EXPECT_EQ(w->LabelF2(1)->text(), "Torque(tire) = 9 * 1400 * .7");
    EXPECT_TRUE(w->Label(Dcom)->isVisible());

    // About the CG the Dcom row goes and Dcom takes no part.
    w->Option1(0)->click();
    EXPECT_FALSE(w->Case.axle);
    EXPECT_FALSE(w->Label(Dcom)->isVisible());
    EXPECT_FALSE(w->LabelF3(0)->text().contains("Dcom"));
    // The menu loses the Dcom row too, and only that row: the moment arm's stays.
    for (int col = 0; col < 3; ++col) {
        // The row constants count from 1 and the menu's cells from 0, hence the - 1.
        EXPECT_TRUE(w->menu->cell(DcomRow - 1, col)->isHidden()) << col;
        EXPECT_FALSE(w->menu->cell(MomentArmRow - 1, col)->isHidden()) << col;
    }
    EXPECT_TRUE(w->Option6(DcomRow)->isHidden());

    // A V4 no impact speed meets: V2 empty, never the last case's value.
    type(*w, {{SpeedV4, "200"}, {DepartureAngle, "90"}});
    EXPECT_EQ(shown(*w, 26), "");
    EXPECT_EQ(shown(*w, 27), "");
    EXPECT_NE(shown(*w, 24), "");
    EXPECT_EQ(w->bindings().noteLineText(), "V2 Speed (V4): No impact speed meets the delta-V");
    // Vehicle 2 leaving straight back faster than its delta-V: the larger root of the
    // triangle is V2 = -40 f/s + DV2, shown with its sign.
    type(*w, {{SpeedV4, "40"}, {DepartureAngle, "180"}});
    // At 180 degrees the cosine is -1 and the sine 0, so V4 counts in full against delta-V: -40 +
    // 22.8833.
    EXPECT_EQ(shown(*w, 24), " 22.8833  f/s");
    EXPECT_EQ(shown(*w, 26), "-17.1166  f/s");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // Weights, loads and lengths of 0 or below: every result and formula number empty,
    // and the input says why (below 0 they gave results before).
    type(*w, {{SpeedV4, "30"}, {DepartureAngle, "0"}});
    // Makes sure that V2 is on show before the loop; without it, the empty labels expected below
    // would prove nothing.
    ASSERT_NE(shown(*w, 26), "");
    // Friction has its own wording because 0 is allowed there: a frictionless tire simply turns
    // nothing. The negative length needs a check of its own, since the inertia formula squares it
    // and -15 would give the same inertia as 15.
    const struct {
        int input;
        const char *typed, *line;
    } cases[] = {{MomentArm, "0", "V1 Moment Arm: Must be above 0"},
                 {MomentArm, "-3", "V1 Moment Arm: Must be above 0"},
                 {Weight1, "-3000", "V1 Weight: Must be above 0"},
                 {Weight2, "-2000", "V2 Weight: Must be above 0"},
                 {WeightA, "-1500", "V1 Weight (A): Must be above 0"},
                 {Wheelbase, "-9", "V1 Wheelbase: Must be above 0"},
                 {Length, "-15", "V1 Length: Must be above 0"},
                 {Friction, "-.7", "V1 Friction (mu): Must not be below 0"}};
    for (const auto& k : cases) {
        // Kept so that the good value can be typed back at the end of the pass. Each bad input
        // then meets a form that is otherwise complete, and the note line can name that input
        // alone.
        const QString before = w->Label(k.input)->caption();
        type(*w, {{k.input, k.typed}});
        // Goes through the labels beside the inputs too, such as the radians in 8, which go empty
        // although the rotation angle itself is still good.
        for (int i : w->Dataout.indices()) EXPECT_EQ(shown(*w, i), "") << k.typed << " " << i;
        EXPECT_EQ(w->LabelF1(2)->text(), "") << k.typed;
        EXPECT_EQ(w->bindings().noteLineText(), k.line) << k.typed;
        molvane::test::TypeIntoInput(*w, k.input, before);
        EXPECT_NE(shown(*w, 26), "") << k.typed;
    }
}

// An empty form says nothing ("V1 Weight: The inertia is 0" stood on it); an inertia
// of 0 for want of its weight or sizes names them as missing.
TEST_F(AmoWindowTest, AnEmptyFormSaysNothingAndABlankInertiaInputIsMissing) {
    auto w = open();
    EXPECT_EQ(w->bindings().noteLineText(), "");
    for (int i : {Weight1, Length, Width, Inertia}) EXPECT_EQ(w->bindings().inputNote(i), "") << i;
    EXPECT_EQ(shown(*w, 20), "");
    // One typed value is enough to make the form count as begun, and from then on the inputs that
    // leave the inertia at 0 are named.
    type(*w, {{Wheelbase, "9"}});
    EXPECT_EQ(w->bindings().inputNote(Weight1), "Missing");
    EXPECT_EQ(w->bindings().inputNote(Length), "Missing");
    EXPECT_EQ(w->bindings().inputNote(Width), "Missing");
    EXPECT_TRUE(w->bindings().noteLineText().contains("Missing"));
    // Length stays blank and yet is no longer missing: the width alone gives an inertia above 0,
    // 100 * 36 / 12 = 300.
    type(*w, {{Weight1, "3220"}, {Width, "6"}});
    EXPECT_EQ(w->bindings().inputNote(Weight1), "");
    EXPECT_EQ(w->bindings().inputNote(Length), "");
    typeWorkedCase(*w);
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(shown(*w, 20), " 2166.6  lb/ft/sec^2");
}

TEST_F(AmoWindowTest, ZeroSwitchesBetweenEnteredAndComputedInertia) {
    auto w = open();
    typeWorkedCase(*w);
    type(*w, {{Length, "0"}});
    EXPECT_TRUE(w->Case.inertiaEntered);
    EXPECT_EQ(Input(w->Case, Length).or0(), 15);  // the "0" is not kept
    EXPECT_TRUE(w->Label(Inertia)->isVisible());
    EXPECT_FALSE(w->Label(Length)->isVisible());
    // The input being edited has just been hidden, so editing has to move to the row that takes
    // its place. The way back, further down, returns it to Length.
    EXPECT_EQ(w->editLabelIndex(), Inertia);
    type(*w, {{Inertia, "1234.56"}});
    EXPECT_EQ(shown(*w, 20), " 1234.5  lb/ft/sec^2");
    EXPECT_EQ(w->LabelF1(1)->text(), "");
    type(*w, {{Inertia, "0"}});
    EXPECT_FALSE(w->Case.inertiaEntered);
    // The case keeps the entry in full; the cut to 1234.5 applies only to the inertia used and
    // shown. As with the length, the "0" that switches is not stored.
    EXPECT_NEAR(Input(w->Case, Inertia).or0(), 1234.56, 1e-9);
    // Comes back without any retyping, because the 15 ft length was kept through the switch.
    EXPECT_EQ(shown(*w, 20), " 2166.6  lb/ft/sec^2");
    EXPECT_EQ(w->editLabelIndex(), Length);
}

TEST_F(AmoWindowTest, KeysWalkTheInputsOnShow) {
    auto w = open();
    // SpeedV4 is the last input and Length the first while inertia is computed, so Return wraps
    // forward here and Up wraps back.
    w->Label_Click(SpeedV4);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Length);
    molvane::test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), SpeedV4);
    // CG mode: Dcom is skipped.
    w->Label_Click(RotationAngle);
    molvane::test::PressKey(w->TextS, Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), MomentArm);
    // With Dcom now on show, the same starting point leads to it instead of to MomentArm.
    w->Option1(1)->click();
    w->Label_Click(RotationAngle);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Dcom);
}

TEST_F(AmoWindowTest, IterationTableRunsThroughTheRange) {
    auto w = open();
    typeWorkedCase(*w);
    w->Command(0)->click();
    ASSERT_TRUE(w->Frame(26)->isVisible());
    w->Option6(FrictionRow)->click();
    // RowCell gives a row's Minimum cell; the next two are Maximum and Interval.
    type(*w, {{RowCell(FrictionRow), "0"}, {RowCell(FrictionRow) + 1, "10"}, {RowCell(FrictionRow) + 2, "3"}});
    w->Command3(1)->click();
    ASSERT_TRUE(w->Frame(8)->isVisible());
    QStringList rows;
    // Reads one row more than the table should have. The steps from 0 by 3 reach 9, the Maximum of
    // 10 is added as a row of its own, and the sixth cell must be empty.
    for (int r = 1; r <= 6; ++r) rows << w->table->cell(r, 0);
    EXPECT_EQ(rows, (QStringList{".0000", "3.0000", "6.0000", "9.0000", "10.0000", ""}));
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  1");
    // A negative interval is refused, never an endless table.
    w->table->returnButton()->click();
    type(*w, {{RowCell(FrictionRow) + 2, "-1"}});
    prompter->answers.push_back(answer::Ok);
    w->Command3(1)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
}

TEST_F(AmoWindowTest, FiniteDifferenceAfterAutoFill) {
    auto w = open();
    typeWorkedCase(*w);
    w->Command(0)->click();
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "50"}});
    w->menu->autoFillButton()->click();
    // The range of 10 percent to either side spans 20, and the typed interval of 50 is held to
    // that span.
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "20");
    // 3220 less and plus a tenth is 2898 and 3542, and 20 percent of 3220 makes the interval of
    // 644.
    EXPECT_EQ(w->tables->rowTexts(WeightRow), (QStringList{"2898", "3542", "644"}));
    // The rotation row takes the 10 as degrees, not percent: 90 becomes 80 to 100, where a tenth
    // would give 81 to 99.
    EXPECT_EQ(w->tables->rowTexts(RotationRow), (QStringList{"80", "100", "20"}));
    w->Command3(2)->click();
    ASSERT_TRUE(w->Frame(8)->isVisible());
    EXPECT_TRUE(prompter->shown.empty());
    // Slightly above the 45.537 of the main view, because the tables solve with the uncut inertia
    // of 2166.666... and not with 2166.6.
    EXPECT_EQ(w->table->summary(2)->text(), "V2 Nominal = 45.5373  f/s");
    EXPECT_TRUE(w->table->summary(4)->text().startsWith("V2 Uncertainty (+/-) = "));
    EXPECT_EQ(w->table->cell(3, 0), "Weight");
    EXPECT_EQ(w->table->cell(3, 1), "3542");
}

TEST_F(AmoWindowTest, CaseFileKeepsModesAndRefusesForeignFiles) {
    auto w = open();
    typeWorkedCase(*w);
    w->Option1(3)->click();  // CCW
    w->Option1(5)->click();  // front damage
    // The order matters: the "0" in Length brings up the Inertia row, which then takes the 2000.
    type(*w, {{Length, "0"}, {Inertia, "2000"}});
    ASSERT_TRUE(w->Case.inertiaEntered);
    ASSERT_TRUE(w->saveCase(path("spin.amo")));

    // A second window starts from its own empty case, so whatever it shows after loading can only
    // have come from the file.
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("spin.amo")));
    EXPECT_TRUE(again->Case.inertiaEntered);  // read back, whatever the length
    EXPECT_TRUE(again->Case.axle && again->Case.counterClockwise && again->Case.frontDamage);
    EXPECT_TRUE(again->Option1(3)->isChecked());
    for (int i : w->Dataout.indices()) EXPECT_EQ(shown(*again, i), shown(*w, i)) << i;

    writeFile("notes.amo", "hello\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(again->loadCase(path("notes.amo")));
    // A refused file leaves the loaded case as it was, and the check after this one shows that the
    // file isn't written to either.
    EXPECT_EQ(shown(*again, 20), " 2000  lb/ft/sec^2");
    EXPECT_EQ(readFile("notes.amo"), "hello\r\n");
}

TEST_F(AmoWindowTest, HelpFileTellsOfThePaperBeforeOpeningIt) {
    auto w = open();
    // Two messages will follow, so two answers are queued: one for the notice and one for the
    // paper that can't be found.
    prompter->answers.push_back(answer::Ok);
    prompter->answers.push_back(answer::Ok);
    w->Command(4)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(
        prompter->shown[0].text.startsWith("The paper 'Motorcycle Speed Estimates Using Conservation of Linear "
                                           "and Rotational Momentum' is an exceptional discussion"));
    // The paper is not in this test's help folder: the user is told, nothing else.
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[1].text.contains("AMOMotorcycleSpeedEstimates.pdf"));
}

TEST_F(AmoWindowTest, GraphicsShowsTheSketchAndEscLeavesIt) {
    auto w = open();
    typeWorkedCase(*w);
    w->Command(3)->click();
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_TRUE(w->LastSketch.drawn);
    EXPECT_EQ(w->Label1(1)->text(), "Angle from Initial = 90  degrees");
    EXPECT_EQ(w->Label1(2)->text(), "");
    // The key goes to the picture and not to the input box, as the picture covers the main view at
    // that moment.
    molvane::test::PressKey(w->Picture1, Qt::Key_Escape);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    // No rotation: the main view stays.
    type(*w, {{RotationAngle, "0"}});
    w->Command(3)->click();
    EXPECT_FALSE(w->Picture1->isVisible());
}

}  // namespace
}  // namespace molvane::amo
