#include "timedistance/deceleration/deceleration_window.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <memory>

#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_services.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/control_colours.h"
#include "forms/cursor_overlay.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"

namespace molvane::tdd {
namespace {

class DecelerationWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    std::unique_ptr<frmTDDec> open() { return test::OpenWindow<frmTDDec>(1000, 700); }
    static void type(frmTDDec& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    // Mu .7 at full braking, 60 f/s for 2 s: a deceleration of 22.54 f/s/s.
    static void typeExample(frmTDDec& w) {
        type(w, MuInput, ".7");
        type(w, BrakingInput, "100");
        type(w, TimeInput, "2");
        type(w, SpeedInitialInput, "60");
    }
    static constexpr double ExampleRate = .7 * 32.2;
    static constexpr double ExampleDistance = 60 * 2 - ExampleRate * 4 / 2;  // 74.92 ft
    static constexpr double ExampleStopDistance = 60 * 60 / (2 * ExampleRate);
};

TEST_F(DecelerationWindowTest, FormulaeDoNotOutliveTheCaseTheyDescribe) {
    auto w = open();
    typeExample(*w);
    ASSERT_FALSE(w->LabelF1(3)->text().isEmpty());
    type(*w, TimeInput, "");  // too few inputs now: nothing is solved
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
    EXPECT_EQ(w->LabelF1(3)->text(), "");
    EXPECT_EQ(w->LabelF2(3)->text(), "");
    type(*w, 6, "2");
    EXPECT_EQ(w->LabelF1(3)->text(), "74.92 = 60*2-.7*32.2*4/2");
}

TEST_F(DecelerationWindowTest, TypedExampleShowsResultsAndFormulae) {
    auto w = open();
    EXPECT_EQ(w->Label(16)->caption(), "0");  // a new window shows its cells as 0
    typeExample(*w);
    EXPECT_EQ(w->Label89->text(), "");
    ASSERT_TRUE(w->Result.solved());
    EXPECT_NEAR(w->Result.distance.or0(), ExampleDistance, 1e-9);
    EXPECT_NEAR(w->Result.stopDistance.or0(), ExampleStopDistance, 1e-9);
    EXPECT_NEAR(w->Result.stopTime.or0(), 60 / ExampleRate, 1e-9);
    EXPECT_NEAR(w->Result.speedFinal.or0(), 60 - 2 * ExampleRate, 1e-9);
    EXPECT_EQ(w->LabelF1(3)->text(), "74.92 = 60*2-.7*32.2*4/2");
    EXPECT_EQ(w->LabelF2(3)->text(), "14.92 = 60 - 2*22.54");
    EXPECT_FALSE(w->Frame(SwerveNoReturnFrame)->isVisible());

    type(*w, LateralInput, "12");
    EXPECT_TRUE(w->Frame(SwerveNoReturnFrame)->isVisible());
    EXPECT_TRUE(w->Result.swerveSolved);
    EXPECT_TRUE(w->Result.turnawaySpeed.given());

    type(*w, DistanceInput, "10");  // three motion values: the one typed is named
    EXPECT_EQ(w->Label89->text(), "Distance: Too many values given: Decrease by 1");
    EXPECT_TRUE(w->Result.stopDistance.blank());
    EXPECT_FALSE(w->Frame(SwerveNoReturnFrame)->isVisible());
    // An input that is not counted typed next: the count is still over and says so,
    // at the last value it counted.
    type(*w, MuInput, ".7");
    EXPECT_EQ(w->Label89->text(), "Speed (Initial): Too many values given: Decrease by 1");

    type(*w, DistanceInput, "");
    type(*w, SpeedFinalInput, "60");
    EXPECT_EQ(w->Label90(SpeedOrderNote)->text(), "ERROR: Speed 1 <= Speed 2");
}

// Over a case of too many values, a number still being typed ("12e") leaves the count
// of the case without it unsaid, as every reason waits until the number is complete;
// left, it is no number and the line reads as for a word there.
TEST_F(DecelerationWindowTest, ACountWaitsWhileANumberIsStillTyped) {
    for (const int input : {int(MuInput), int(DistanceInput), int(SpeedFinalInput)}) {
        SCOPED_TRACE(input);
        auto w = open();
        test::TypeOver(*w, {{MuInput, ".7"},
                            {DistanceInput, "100"},
                            {TimeInput, "1"},
                            {SpeedInitialInput, "40"},
                            {SpeedFinalInput, "10"}});
        ASSERT_TRUE(w->Label89->text().endsWith("Too many values given: Decrease by 2"))
            << w->Label89->text().toStdString();
        type(*w, input, "abc");
        test::PressKey(w->TextS, Qt::Key_Return);
        const QString ofWord = w->Label89->text();
        type(*w, input, "12e");
        EXPECT_EQ(w->Label89->text(), "");
        EXPECT_TRUE(w->Result.stopDistance.blank());
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label89->text(), ofWord);
    }
}

TEST_F(DecelerationWindowTest, MetricUnitsAfterResize) {
    auto w = open();
    typeExample(*w);
    Settings& s = currentSettings();
    s.set(opt::Imperial, 0);
    s.set(opt::Metric);
    w->refresh();
    EXPECT_NEAR(w->Result.distance.or0(), ExampleDistance, 1e-9);  // shown as 22.8356 m
    EXPECT_EQ(w->Label(SpeedInitialInput)->caption(), "60");       // speeds stay in f/s
}

TEST_F(DecelerationWindowTest, KeysWalkTheInputs) {
    auto w = open();
    w->Label_Click(9);
    w->Form_KeyDown(key::Enter, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
    w->Form_KeyDown(key::Up, 0);
    EXPECT_EQ(w->editLabelIndex(), 9);
    w->Command_Click(AnimationCommand);  // the slow-motion frame adds 10..12
    w->Label_Click(9);
    w->Form_KeyDown(key::Down, 0);
    EXPECT_EQ(w->editLabelIndex(), 10);
}

// Keys other than Enter, Up and Down reach the edit box: digits, the point and
// Backspace type into the input as they do in any edit box.
TEST_F(DecelerationWindowTest, KeysTypeIntoTheFocusedInput) {
    auto w = open();
    typeExample(*w);
    w->Label_Click(1);
    ASSERT_TRUE(w->TextS->isVisible());
    QTest::keyClicks(w->TextS, ".79");
    QTest::keyClick(w->TextS, Qt::Key_Backspace);
    QTest::keyClicks(w->TextS, "5");
    EXPECT_EQ(w->TextS->text(), ".75");
    EXPECT_EQ(w->Label(MuInput)->caption(), ".75");
    EXPECT_NEAR(w->Result.distance.or0(), 60 * 2 - .75 * 32.2 * 4 / 2, 1e-9);  // 71.7 ft
    QTest::keyClick(w->TextS, Qt::Key_Home);
    QTest::keyClick(w->TextS, Qt::Key_Delete);
    EXPECT_EQ(w->Label(1)->caption(), "75");
    // Enter still walks on; the typed text stays in the input it was typed into.
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 2);
    EXPECT_EQ(w->Label(1)->caption(), "75");
}

// A user clicks an input and types: digits from either keyboard, the point, letters
// and the editing keys all reach the edit box; only Enter, Up and Down walk.
TEST_F(DecelerationWindowTest, ClickAndTypeWithKeysOnly) {
    using test::KeyPad;
    auto w = open();
    EXPECT_EQ(test::TypeIntoInput(*w, 1, ".75"), w->TextS);
    EXPECT_EQ(w->TextS->text(), ".75");
    EXPECT_EQ(w->Label(1)->caption(), ".75");
    test::TypeIntoInput(*w, 4, "100");
    test::TypeIntoInput(*w, 6, "2", KeyPad::Numeric);
    test::TypeIntoInput(*w, 7, "60", KeyPad::Numeric);
    EXPECT_EQ(w->Label(SpeedInitialInput)->caption(), "60");
    EXPECT_NEAR(w->Result.distance.or0(), 60 * 2 - .75 * 32.2 * 4 / 2, 1e-9);  // 71.7 ft: solved

    QWidget* box = test::TypeIntoInput(*w, 9, "12x4");
    ASSERT_EQ(box, w->TextS);
    EXPECT_EQ(w->Label(9)->caption(), "12x4");
    test::PressKey(box, Qt::Key_Left);
    test::TypeKeys(box, "\b");  // "124"
    test::PressKey(box, Qt::Key_Home);
    test::PressKey(box, Qt::Key_Delete);  // "24"
    test::PressKey(box, Qt::Key_Right);
    test::TypeKeys(box, "3", KeyPad::Numeric);  // "234"
    test::PressKey(box, Qt::Key_End);
    test::TypeKeys(box, "5\b\b");  // "23"
    EXPECT_EQ(w->Label(9)->caption(), "23");
    EXPECT_EQ(w->editLabelIndex(), 9);
    test::PressKey(box, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// Escape closes the edit box's own menu (cut, copy, paste), as in any edit box.
TEST_F(DecelerationWindowTest, EscapeClosesTheEditBoxMenu) {
    auto w = open();
    test::TypeIntoInput(*w, 1, ".7");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4), w->TextS->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(w->TextS, &menuKey);
    QPointer<QWidget> menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!menu || !menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w->Label(1)->caption(), ".7");
}

// Opening the slow-motion choices edits none of their inputs: the edit box goes from
// the input edited last, so a click there, hitting what lies under the pointer as the
// mouse does, edits that input and the keys typed next go into it.
TEST_F(DecelerationWindowTest, AClickAfterTheSlowMotionChoicesOpenEditsTheInputClicked) {
    auto w = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    typeExample(*w);
    const auto clickAt = [&](int index) {
        ValueLabel* input = w->Label(index);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          input->mapTo(w.get(), input->rect().center()));
    };
    clickAt(MuInput);
    ASSERT_EQ(w->editLabelIndex(), MuInput);
    w->Command_Click(AnimationCommand);
    EXPECT_FALSE(w->TextS->isVisible());
    EXPECT_FALSE(w->Label(ReplayTimeInput)->caption().isEmpty());  // its default, the stop time
    for (const int index : {MuInput, ReplayTimeInput}) {
        SCOPED_TRACE(index);
        clickAt(index);
        EXPECT_EQ(w->editLabelIndex(), index);
        test::TypeKeys(test::FocusedControl(*w), "\b.8");
        EXPECT_EQ(w->Label(index)->caption(), ".8");
    }
    EXPECT_EQ(w->Result.dragFactor, Quantity(0.8));
    EXPECT_EQ(w->data.replayTime, Quantity(0.8));
}

// A re-display shows the kept values in the configured decimals; it never changes
// them. Typed at full precision, a speed stays so across resizes and changes of
// units, and the results stay the same.
TEST_F(DecelerationWindowTest, RedisplayKeepsEveryTypedDigit) {
    auto w = open();
    typeExample(*w);
    type(*w, SpeedInitialInput, "70");
    const Quantity finalSpeed = w->Result.speedFinal;
    ASSERT_TRUE(finalSpeed.given());
    const Quantity typed = w->Case.speedInitial;
    Settings& s = currentSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    w->resize(1050, 720);
    EXPECT_EQ(w->Label(7)->caption(), "47.7272");  // converted: never fifteen digits
    s.set(opt::SpeedMph, 0);
    s.set(opt::SpeedFps);
    w->resize(1000, 700);
    EXPECT_EQ(w->Label(7)->caption(), "70");
    EXPECT_EQ(w->Case.speedInitial, typed);
    EXPECT_EQ(w->Result.speedFinal, finalSpeed);

    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    w->refresh();
    type(*w, 7, "47.72727272727");
    const Quantity mph = w->Case.speedInitial;
    const Quantity solved = w->Result.speedFinal;
    for (int size : {900, 1000, 1100}) {
        w->resize(size, 700);
        EXPECT_EQ(w->Label(SpeedInitialInput)->caption(), "47.7272") << size;
        EXPECT_EQ(w->Case.speedInitial, mph) << size;
        EXPECT_EQ(w->Result.speedFinal, solved) << size;
    }
}

// Values no vehicle can have, or too large to compute with, show no results, and the
// count line names the input and the reason; its hint says the reason too. Typing a
// possible value takes the reason away.
TEST_F(DecelerationWindowTest, ImpossibleInputsShowNoResultsAndSayWhy) {
    const struct {
        std::vector<std::pair<int, QString>> typed;
        int input;
        const char* line;
    } cases[] = {
        {{{1, "-.5"}, {4, "100"}, {7, "60"}, {8, "0"}}, 1, "Mu: Must not be below 0"},
        {{{1, ".7"}, {4, "100"}, {5, "90"}, {6, "-1.8"}}, 6, "Time: Must not be below 0"},
        {{{1, ".75"}, {4, "100"}, {5, "1e308"}, {8, "0"}}, 5, "Distance: Out of range"},
        {{{1, ".75"}, {4, "100"}, {5, "abc"}, {8, "0"}}, 5, "Distance: Not a number"},
        {{{1, ".75"}, {4, ""}, {5, "40"}, {8, "0"}}, 4, "Braking: Missing"},
        {{{1, ".7"}, {4, "101"}, {6, "2"}, {7, "60"}}, 4, "Braking: Must not be above 100"},
        {{{1, ".75"}, {4, "100"}, {3, "-90"}, {5, "40"}, {8, "0"}}, 3, "Scene Grade: Too steep to slow on"},
        // A grade beyond any road gave a final speed below 0.
        {{{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {2, "1e308"}}, 2, "Test Grade: Too steep to slow on"},
        {{{1, ".7"}, {4, "100"}, {6, "2"}, {7, "60"}, {3, "1e308"}}, 3, "Scene Grade: Gives no possible result"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        auto w = open();
        for (const auto& [i, text] : k.typed) type(*w, i, text);
        EXPECT_FALSE(w->Result.solved());
        EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
        EXPECT_EQ(w->LabelF1(1)->text(), "");
        EXPECT_EQ(w->Label89->text(), k.line);
        EXPECT_FALSE(w->bindings().inputNote(k.input).isEmpty());
        EXPECT_EQ(w->Label(k.input)->toolTip(), w->bindings().inputNote(k.input));
    }
    // A typed "abc" is no 0: the distance stays blank, and a number mends it.
    auto w = open();
    test::TypeOver(*w, {{1, ".7"}, {4, "100"}, {5, "abc"}, {8, "0"}});
    EXPECT_TRUE(w->Case.distance.blank());
    const QString plainTip = w->Label(6)->toolTip();
    type(*w, 5, "40");
    EXPECT_EQ(w->Label89->text(), "");
    EXPECT_TRUE(w->Result.solved());
    EXPECT_EQ(w->bindings().inputNote(5), "");
    EXPECT_EQ(w->Label(6)->toolTip(), plainTip);
}

// Over a distance longer than its stop the time is the second root of the distance
// formula and the final speed is below 0: shown as such, with the stop beside it, and
// the graphs and the replay draw the case. A test grade below 0 is a grade downhill.
TEST_F(DecelerationWindowTest, PastItsStopTheFinalSpeedShowsItsSign) {
    auto w = open();
    test::TypeOver(*w, {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "100"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Dataout(TimeOut)->text(), " 3.9988  seconds");
    EXPECT_EQ(w->Dataout(FinalPrimaryOut)->text(), "-30.133  f/s");
    EXPECT_EQ(w->Dataout(StopDistanceOut)->text(), " 79.858  ft");
    EXPECT_EQ(w->Dataout(StopTimeOut)->text(), " 2.6619  seconds");
    EXPECT_EQ(w->Label89->text(), "");
    EXPECT_EQ(w->bindings().inputNote(DistanceInput), "");
    w->Command_Click(GraphicsCommand);
    EXPECT_TRUE(w->Picture1(2)->isVisible());
    w->Form_KeyPress(27);
    w->Command_Click(AnimationCommand);
    w->Command1_Click(SlowMotionExecute);
    w->replayRunner()->stop();

    auto g = open();
    typeExample(*g);
    type(*g, TestGradeInput, "-.05");
    ASSERT_TRUE(g->Result.solved());
    const double grade = std::atan(-.05);
    const double level = (.7 - std::sin(grade)) / std::cos(grade);
    EXPECT_NEAR(g->Result.levelFactor.or0(), level, 1e-12);
    EXPECT_NEAR(g->Result.distance.or0(), 60 * 2 - level * 32.2 * 2, 1e-9);
    EXPECT_EQ(g->Label89->text(), "");
}

// The heads of the inputs and of the Iteration/FD menu, and the solve choices the
// menu offers for each table variable.
TEST_F(DecelerationWindowTest, MenuHeadsAndSolveChoices) {
    auto w = open();
    typeExample(*w);
    EXPECT_EQ(w->Label57->text(), "Surface");
    EXPECT_EQ(w->Label58->text().trimmed(), "Test");
    EXPECT_EQ(w->Label59->text(), "Scene");

    w->Command_Click(MenuCommand);
    const char* heads[] = {"Solve for:", "Minimum",       "Maximum", "Interval", "FD",
                           "I - Var",    "PRT (FD Only)", "Minimum", "Maximum",  "Nominal"};
    for (int h = 0; h <= 9; ++h) {
        ASSERT_TRUE(w->Label1(h)) << h;
        EXPECT_EQ(w->Label1(h)->text(), heads[h]) << h;
    }
    EXPECT_EQ(w->Label1(5)->toolTip(), "Iteration Variable");
    auto options = [&] {
        QStringList out;
        for (int k = 1; k <= 3; ++k)
            if (w->Option1(k)->isVisibleTo(w.get())) out << w->Option1(k)->text() + " | " + w->Option1(k)->toolTip();
        return out;
    };
    const QStringList opening = options();
    EXPECT_EQ(opening, (QStringList{"Initial Speed  [K: D and S2] | Caution - Distance and Final Speed held Constant",
                                    "Final Speed  [K: D and S1] | Caution - Distance and Initial Speed held Constant",
                                    "Dist + Time  [K: S1 and S2] | Caution - Initial and Final Speed held Constant"}));

    w->Option2(2)->click();  // Distance
    EXPECT_EQ(w->Label1(0)->text(), "Solve Using:");
    EXPECT_EQ(options(), (QStringList{"As Variable | Caution - Distance as Variable",
                                      "As Interval | Caution - Distance as Interval",
                                      "Lateral | Caution - Lateral Distance as Variable"}));
    w->Option2(1)->click();  // back to Mu: the captions come back
    EXPECT_EQ(w->Label1(0)->text(), "Solve for:");
    EXPECT_EQ(options(), opening);

    w->Option2(3)->click();  // Time: its interval only
    EXPECT_EQ(w->Label1(0)->text(), "As Interval");
    EXPECT_TRUE(options().isEmpty());
    EXPECT_FALSE(w->Label1(1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label1(2)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Label1(3)->isVisibleTo(w.get()));
    EXPECT_EQ(w->editLabelIndex(), 24);

    // Tables, then Return: the menu is on the Mu row with its own choices again.
    w->Option2(4)->click();  // Speed (I)
    EXPECT_EQ(w->Label1(0)->text(), "Solve Using:");
    w->Command_Click(AutoFillCommand);   // AutoFill
    w->Command_Click(IterationCommand);  // Iteration Tables
    ASSERT_TRUE(w->Frame(TablesFrame)->isVisible());
    w->Tables->returnButton()->click();
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_EQ(w->Label1(0)->text(), "Solve for:");
    EXPECT_EQ(options(), opening);
    EXPECT_TRUE(w->Label1(1)->isVisibleTo(w.get()));

    // The reaction-time row and its heads belong to the distance target only.
    w->Command_Click(MenuCommand);
    w->Option3(2)->click();
    for (int h = 6; h <= 9; ++h) EXPECT_FALSE(w->Label1(h)->isVisibleTo(w.get())) << h;
    w->Option3(1)->click();
    for (int h = 6; h <= 9; ++h) EXPECT_TRUE(w->Label1(h)->isVisibleTo(w.get())) << h;
}

// A case typed in M/H is kept in ft/s and shows what was typed wherever it is reopened
// in M/H: through Open, and through AutoLoad of the last case when a window opens.
TEST_F(DecelerationWindowTest, ACaseTypedInMphReopensAsTyped) {
    currentSettings() = test::UnitSettings("M/H");
    {
        auto w = open();
        test::TypeOver(*w, {{1, ".7"}, {4, "100"}, {7, "40"}, {8, "25"}});
        currentSettings() = test::UnitSettings("f/s");
        w->refresh();
        EXPECT_EQ(w->Label(7)->caption(), "58.6666");
        EXPECT_EQ(w->Label(8)->caption(), "36.6666");
        ASSERT_TRUE(w->saveCase(path("mph.tdd")));
        ASSERT_TRUE(w->saveCase("LastFile"));
    }
    currentSettings() = test::UnitSettings("M/H");
    auto w = open();
    ASSERT_TRUE(w->loadCase(path("mph.tdd")));
    w->refresh();
    EXPECT_EQ(w->Label(7)->caption(), "40");
    EXPECT_EQ(w->Label(8)->caption(), "25");
    EXPECT_NEAR(w->Result.speedInitial.or0(), 40 * 22.0 / 15, 1e-12);
    EXPECT_NEAR(w->Result.speedFinal.or0(), 25 * 22.0 / 15, 1e-12);
    handoverFlags().AutoLoadOn = true;
    auto loaded = open();
    EXPECT_EQ(loaded->Label(7)->caption(), "40");
    EXPECT_EQ(loaded->Label(8)->caption(), "25");
    EXPECT_NEAR(loaded->Result.speedFinal.or0(), 25 * 22.0 / 15, 1e-12);
}

// The solve reads the typed case, never a caption; a factor handed back arrives with
// every digit.
TEST_F(DecelerationWindowTest, TheSolveReadsTheCaseAndAHandedBackFactorKeepsEveryDigit) {
    auto w = open();
    typeExample(*w);
    const Quantity distance = w->Result.distance;
    for (int i : {MuInput, BrakingInput, TimeInput, SpeedInitialInput}) w->Label(i)->setCaption(QStringLiteral("3"));
    EXPECT_EQ(w->recompute(), SolveStatus::Solved);
    EXPECT_EQ(w->Result.distance, distance);
    EXPECT_NEAR(distance.or0(), ExampleDistance, 1e-9);

    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    w->activate();
    w->Option4->setChecked(true);
    ASSERT_TRUE(TransferAdf(0.712345678901234).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Case.mu, Quantity(0.712345678901234));
    EXPECT_EQ(w->Label(MuInput)->caption(), ".7123");  // shown in the decimals, kept whole
    w->refresh();
    EXPECT_EQ(w->Label(MuInput)->caption(), ".7123");
    EXPECT_EQ(w->Case.mu, Quantity(0.712345678901234));
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

// The slow-motion inputs keep their own values: a replay distance typed in never
// becomes the drag factor the tables work from.
// The slow-motion time the choices take by default is the case's stop time: a changed
// case gives its own at once, while a time the user typed stays as typed.
TEST_F(DecelerationWindowTest, TheSlowMotionDefaultsFollowTheCase) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(AnimationCommand);
    const QString before = w->Label(ReplayTimeInput)->caption();
    ASSERT_FALSE(before.isEmpty());
    type(*w, MuInput, ".8");
    const QString after = w->Label(ReplayTimeInput)->caption();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, TrimmedNumberText(w->Result.stopTime.or0(), currentSettings()));
    type(*w, ReplayTimeInput, "1.5");
    type(*w, MuInput, ".6");
    EXPECT_EQ(w->Label(ReplayTimeInput)->caption(), "1.5");
    EXPECT_EQ(w->data.replayTime, Quantity(1.5));
}

TEST_F(DecelerationWindowTest, SlowMotionInputsNeverReachTheCase) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(AnimationCommand);
    type(*w, ReplayDistanceInput, "50");
    type(*w, ReplayTimeInput, "1.5");
    EXPECT_EQ(w->data.replayDistance, Quantity(50.0));
    EXPECT_EQ(w->Result.dragFactor, Quantity(0.7));
    w->Command1_Click(SlowMotionCancel);
    w->Command_Click(MenuCommand);
    type(*w, RangePercentInput, "5");
    type(*w, IntervalPercentInput, "1");
    w->Command_Click(AutoFillCommand);  // AutoFill from the drag factor .7
    EXPECT_EQ(w->Label(16)->caption(), ".6650");
    EXPECT_EQ(w->Label(17)->caption(), ".7350");
}

TEST_F(DecelerationWindowTest, CaseFileRoundTripWithBlanks) {
    {
        auto w = open();
        typeExample(*w);
        type(*w, 8, "");
        w->Command_Click(ClearTableCommand);  // Clear Table: cells blank
        ASSERT_TRUE(w->saveCase(path("case.tdd")));
    }
    auto w = open();
    ASSERT_TRUE(w->loadCase(path("case.tdd")));
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".7");
    EXPECT_TRUE(w->Label(3)->isBlank());
    EXPECT_TRUE(w->Label(8)->isBlank());
    EXPECT_TRUE(w->Label(20)->isBlank());
    EXPECT_EQ(w->Label(14)->caption(), "0");  // the design caption "1-100" holds no stored value
    EXPECT_NEAR(w->Result.stopDistance.or0(), ExampleStopDistance, 1e-9);
    // A closed window leaves its case in LastFile.tdd, which the next one reloads.
    w->close();
    EXPECT_GT(FileLength(QStringLiteral("LastFile.tdd")), 0);
    auto again = open();
    EXPECT_NEAR(again->Result.stopDistance.or0(), ExampleStopDistance, 1e-9);
}

TEST_F(DecelerationWindowTest, GraphicsDrawsAndReadsOut) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(GraphicsCommand);
    PictureBox* pic = w->Picture1(2);
    ASSERT_TRUE(pic->isVisible());
    EXPECT_FALSE(w->Frame(InputsFrame)->isVisible());
    const QImage img = pic->Render();
    int coloured = 0;
    const QRgb bg = img.pixel(img.width() / 3, img.height() / 4 + 3);
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) coloured += img.pixel(x, y) != bg;
    EXPECT_GT(coloured, 50);

    // The caption rows over each half.
    const char* upper[] = {"TD - Deceleration", "S1:   60  f/s", "S2:   14.92  f/s", "S(avg):   37.46  f/s",
                           "Time:   2  seconds"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(w->Label26[i]->text(), upper[i]) << i;
        EXPECT_TRUE(w->Label26[i]->isVisible()) << i;
        if (i < 4) {
            EXPECT_EQ(w->Label27[i]->text(), upper[i]) << i;
        }
    }
    EXPECT_EQ(w->Label27[4]->text(), "Dist:   74.92  ft");
    EXPECT_GT(w->Label27[0]->y(), pic->height() / 2 - 2);

    // The pointer at the left edge of the upper half reads the whole time and distance.
    w->Picture1_MouseMove(2, 0, 0, 0, pic->Height() / 4);
    EXPECT_EQ(w->readout(2)->time()->text(), " 2  seconds");
    EXPECT_EQ(w->readout(2)->distance()->text(), " 74.92  ft");
    w->Picture1_MouseMove(2, 0, 0, pic->Width(), pic->Height() * 3 / 4);
    EXPECT_EQ(w->readout(2)->time()->text(), " 0  seconds");
    // Esc closes the graph and brings back the inputs.
    w->Form_KeyPress(27);
    EXPECT_FALSE(pic->isVisible());
    EXPECT_TRUE(w->Frame(InputsFrame)->isVisible());
}

TEST_F(DecelerationWindowTest, ReplayRunsToTheEndAndReplaysOnRightClick) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    type(*w, 9, "12");
    w->Command_Click(AnimationCommand);
    w->Command1_Click(SlowMotionExecute);  // Execute: time basis, default time = stop time
    AnimationRunner* r = w->replayRunner();
    ASSERT_EQ(r->state(), AnimState::Running);
    for (int i = 0; i < 100 && r->state() != AnimState::Finished; ++i) {
        clock->advance(0.1);
        r->tick();
    }
    EXPECT_EQ(r->state(), AnimState::Finished);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    // Right click after the end replays.
    w->Picture1_MouseDown(1, 2, 0, 10, 10);
    EXPECT_EQ(r->state(), AnimState::Running);
    w->Picture1_MouseDown(1, 2, 0, 10, 10);
    EXPECT_EQ(r->state(), AnimState::Paused);
    w->Picture1_MouseDown(1, 4, 0, 10, 10);
    EXPECT_FALSE(w->Picture1(1)->isVisible());
}

TEST_F(DecelerationWindowTest, ReplayShowsLetterColumnsDataPanelAndSpeedTicks) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    type(*w, 9, "12");
    w->Command_Click(AnimationCommand);
    w->Command1_Click(SlowMotionExecute);  // the whole braking, 2.6619 s, at 1:1
    AnimationRunner* r = w->replayRunner();
    ASSERT_EQ(r->state(), AnimState::Running);
    PictureBox* pic = w->Picture1(1);
    for (int f = 0; f <= 6; ++f) EXPECT_TRUE(w->Frame1(f)->isVisible()) << f;

    // The letter columns stand in the strips beside the plotting band.
    const double kx = pic->Width() / 11715.0, ky = pic->Height() / 7515.0;
    EXPECT_EQ(w->Frame1(1)->geometry().topLeft(),
              QPoint(int(std::lround(180 * kx / 15)), int(std::lround(360 * ky / 15))));
    EXPECT_EQ(w->Frame1(5)->geometry().topLeft(),
              QPoint(int(std::lround(11280 * kx / 15)), int(std::lround(4260 * ky / 15))));
    QString decel, swvrtn, lateral;
    for (int i = 1; i <= 5; ++i) decel += w->Label3(i)->text();
    for (int i = 12; i <= 18; ++i) swvrtn += w->Label3(i)->text();
    for (int i = 31; i <= 37; ++i) lateral += w->Label3(i)->text();
    EXPECT_EQ(decel, "DECEL");
    EXPECT_EQ(swvrtn, "SWV+RTN");
    EXPECT_EQ(lateral, "LATERAL");
    EXPECT_EQ(w->Label3(18)->parentWidget(), w->Frame1(3));
    EXPECT_GT(w->Label3(5)->y(), w->Label3(4)->y());
    EXPECT_EQ(w->Label5(0)->text(), "Deceleration      Time:");
    EXPECT_EQ(w->Label5(19)->text(), "General Data      D(f):");

    // Fixed values at the start.
    EXPECT_EQ(w->Label6(0)->text(), "2.6619");
    EXPECT_EQ(w->Label6(3)->text(), "79.858");
    EXPECT_EQ(w->Label6(6)->text(), "79.8559");  // the replay point at the time entry 2.6619 s
    EXPECT_EQ(w->Label6(10)->text(), "12");
    EXPECT_EQ(w->Label6(14)->text(), "60");
    EXPECT_EQ(w->Label6(18)->text(), "0");
    EXPECT_EQ(w->Label6(19)->text(), ".7");

    // One second before rest: 22.54 f/s, 11.27 ft braked, 1.6619 s elapsed.
    clock->advance(2.6619 - 1);
    r->tick();
    EXPECT_EQ(w->Label6(7)->text(), "22.54");
    EXPECT_EQ(w->Label6(11)->text(), "68.588");
    EXPECT_EQ(w->Label6(15)->text(), "1.6619");

    // Speed ticks every 10 f/s beside the band's left edge, in the tick colour.
    const QImage img = pic->Render();
    const double X = pic->ScaleWidth() / 640 * .85, Y = pic->ScaleHeight() / 480 * .997;
    const int x = int((std::round(25.6 * X) + 3 * X) / 15);
    const QRgb tick = ToQColor(graphicsPalette().GraphPalette[9]).rgb();
    for (int n = 1; n <= 6; ++n) {
        const double y = 128.02 * Y - n * 1024.17 * Y / 60;
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy) found = found || img.pixel(x, int(std::lround(y / 15)) + dy) == tick;
        EXPECT_TRUE(found) << n;
        const double between = y + 512.085 * Y / 60;  // half a step below: no tick
        EXPECT_NE(img.pixel(x, int(std::lround(between / 15))), tick) << n;
    }

    for (int i = 0; i < 100 && r->state() != AnimState::Finished; ++i) {
        clock->advance(0.5);
        r->tick();
    }
    EXPECT_EQ(w->Label6(7)->text(), "0");
    EXPECT_EQ(w->Label6(15)->text(), "2.6619");
    EXPECT_EQ(w->Label6(8)->text(), "12");
    EXPECT_EQ(w->Label6(9)->text(), "12");

    // The time-distance graph has no panel controls.
    w->Command_Click(GraphicsCommand);
    for (int f = 0; f <= 6; ++f) EXPECT_TRUE(w->Frame1(f)->isHidden()) << f;
}

}  // namespace
}  // namespace molvane::tdd
