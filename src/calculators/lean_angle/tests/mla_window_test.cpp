/*
 * Drives the real window by typing, clicking and pressing keys, then reads back the outputs,
 * formula labels, note line and window size. The settings show speeds in M/H, so a typed 30 is 44
 * ft/s inside and the results match those of the model tests. Speed 30 with lean angle 30 is the
 * solved starting point for most tests, which then add or change one input to see what is refused
 * and what the window says about it.
 */
#include "calculators/lean_angle/mla_window.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <memory>
#include <tuple>
#include <utility>

#include "calculators/common/tests/calculator_test_support.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::mla {
namespace {

class MlaWindowTest : public test::MolvaneTest {
protected:
    // The settings are replaced after the base set-up and before a test opens its window, so the
    // window is built and solved with them.
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = molvane::test::MphWithFpsSecondary();
    }
    static std::unique_ptr<frmMCleanA> open() { return molvane::test::OpenWindow<frmMCleanA>(900, 600); }
};

// Walks one window through solved, overfull, solvable again and refused, so stale results from an
// earlier step would show.
TEST_F(MlaWindowTest, TwoInputsSolveAndAThirdEmptiesTheResults) {
    auto w = open();
    EXPECT_TRUE(w->caption().startsWith(QStringLiteral("Motorcycle Lean Angle")));
    test::TypeIntoInput(*w, Speed, QStringLiteral("30"));
    test::TypeIntoInput(*w, LeanAngle, QStringLiteral("30"));
    EXPECT_EQ(w->Dataout(frmMCleanA::RadiusOutput)->text(), " 104.1382  ft");
    EXPECT_EQ(w->Dataout(frmMCleanA::FrictionOutput)->text(), ".5773");
    EXPECT_EQ(w->Dataout(frmMCleanA::SpeedPrimaryOutput)->text(), " 30  M/H");
    EXPECT_EQ(w->Dataout(frmMCleanA::SpeedSecondaryOutput)->text(), " 44  f/s");
    EXPECT_EQ(w->LabelF1(3)->text(), "104.1382 = 1936/(18.5906)");
    EXPECT_TRUE(w->Frame(2)->isEnabled());
    // The speed typed stays as typed.
    EXPECT_EQ(w->Label(Speed)->caption(), "30");

    // A third value makes the count wrong. Outputs, formula lines and the output panel, Frame(2),
    // must all follow, not just the outputs.
    test::TypeIntoInput(*w, TurnRadius, QStringLiteral("100"));
    EXPECT_TRUE(w->Dataout(frmMCleanA::RadiusOutput)->text().isEmpty());
    EXPECT_TRUE(w->LabelF1(3)->text().isEmpty());
    EXPECT_FALSE(w->Frame(2)->isEnabled());

    // A lean angle beyond a right angle is refused with the results empty.
    test::TypeOver(*w, TurnRadius, QString());
    // Emptying the radius has brought the count back to two, so this refusal comes from the angle
    // and not from the count.
    test::TypeIntoInput(*w, LeanAngle, QStringLiteral("120"));
    EXPECT_TRUE(w->Dataout(frmMCleanA::RadiusOutput)->text().isEmpty());
    EXPECT_TRUE(w->Dataout(frmMCleanA::FrictionOutput)->text().isEmpty());

    // Enter on input 4 goes to input 1; Up on 1 to 4.
    w->Label_Click(LeanAngle);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Speed);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), LeanAngle);
}

TEST_F(MlaWindowTest, ResultsThatVanishSayWhy) {
    // Speed 30 and lean angle 30 solve; each row then types one more input.
    calc::test::ExpectEachRefused<frmMCleanA>(
        {
            {TurnRadius, "100", "Turn Radius: Enter 2 of 3 Variables, not 3"},
            {Friction, ".5", "Friction Factor: Friction Factor or Lean Angle, not both"},
            {Speed, "\b\b-30", "Speed: Must be above 0"},
            {Speed, "\b\b0", "Speed: Must be above 0"},
            {LeanAngle, "\b\b-30", "Lean Angle: Must be above 0"},
            {TurnRadius, "abc", "Turn Radius: Not a number"},
        },
        [] {
            auto w = open();
            calc::test::TypeCase(*w, {{Speed, "30"}, {LeanAngle, "30"}});
            return w;
        },
        [](frmMCleanA& w) { return !w.Dataout(frmMCleanA::RadiusOutput)->text().isEmpty(); },
        [](frmMCleanA& w, const calc::test::Refusal& c) {
            // 1 to 5 covers the whole Output enum, from primary speed to lean angle.
            for (int d = 1; d <= 5; ++d) EXPECT_TRUE(w.Dataout(d)->text().isEmpty()) << d;
            EXPECT_TRUE(w.LabelF1(3)->text().isEmpty());
            EXPECT_EQ(w.bindings().noteLineText(), c.note);
        });
}

// A reason that comes and goes grows the window by nothing, in each of its views: the
// inputs, with the number pad, with the formulae and with the lean diagram. The window
// stands in a document area as the program shows it, so a growth would show in its size.
TEST_F(MlaWindowTest, AReasonThatComesAndGoesGrowsTheWindowInNoView) {
    // View 0 is the window as opened; 1 to 3 each switch on one extra before the case is typed.
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE(view);
        test::DocumentArea area;
        auto* w = area.open<frmMCleanA>();
        QMdiSubWindow* sub = area.subWindow();
        if (view == 1) w->checkNP()->setChecked(true);
        if (view == 2) w->Command_Click(frmMCleanA::FormulaPanelButton);
        if (view == 3) w->Command_Click(frmMCleanA::GraphicsButton);
        calc::test::TypeCase(*w, {{Speed, "30"}, {LeanAngle, "30"}});
        // Pending layout work has to finish before the size is taken, or the reference would not
        // be the settled one.
        test::SettleLayouts();
        const QSize solved = sub->size();
        // Each entry holds the input, a text that raises a note and the text that restores the
        // solved case: "30" for the two inputs in use, empty for the two that were blank.
        for (const auto& [input, typed, back] : {std::tuple{Speed, "-1", "30"}, std::tuple{LeanAngle, "abc", "30"},
                                                 std::tuple{Friction, ".5", ""}, std::tuple{TurnRadius, "100", ""}}) {
            test::TypeOver(*w, input, QString::fromLatin1(typed));
            test::SettleLayouts();
            // Without a note on show, the size check after it would prove nothing.
            EXPECT_FALSE(w->bindings().noteLineText().isEmpty()) << typed;
            EXPECT_EQ(sub->size(), solved) << typed;
            test::TypeOver(*w, input, QString::fromLatin1(back));
            test::SettleLayouts();
            EXPECT_EQ(sub->size(), solved) << typed << " gone";
        }
    }
}

// A value of 0 or below counts as not given: with the other two given it is solved,
// and says nothing.
TEST_F(MlaWindowTest, AValueOfZeroOrBelowCountsAsNotGiven) {
    // Here the bad value is an extra beside two good ones. In the refusal rows it replaced one of
    // the two needed, which is why those gave a note and these must not.
    for (const auto& [input, typed] :
         {std::pair{TurnRadius, "-100"}, std::pair{Friction, "-.5"}, std::pair{TurnRadius, "0"}}) {
        SCOPED_TRACE(typed);
        auto w = open();
        calc::test::TypeCase(*w, {{Speed, "30"}, {LeanAngle, "30"}});
        test::TypeIntoInput(*w, input, QString::fromLatin1(typed));
        EXPECT_EQ(w->Dataout(frmMCleanA::RadiusOutput)->text(), " 104.1382  ft");
        EXPECT_EQ(w->Dataout(frmMCleanA::FrictionOutput)->text(), ".5773");
        // The solver writes "Must be above 0" only when too few values are left, and speed and
        // lean angle are still enough.
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
}

TEST_F(MlaWindowTest, TabWalksTheFourInputsDownAndRound) {
    auto w = open();
    w->Label_Click(Speed);
    // Starting at input 1, four Tabs visit 2, 3 and 4 and wrap to 1; Shift+Tab then wraps the
    // other way, from 1 to 4.
    for (int expected : {TurnRadius, Friction, LeanAngle, Speed}) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), expected);
    }
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), LeanAngle);
}

TEST_F(MlaWindowTest, ClearDiagramAndCaseFiles) {
    auto w = open();
    test::TypeIntoInput(*w, Speed, QStringLiteral("30"));
    test::TypeIntoInput(*w, Friction, QStringLiteral(".5"));
    // The literal indices are Button values: 5 is GraphicsButton, 4 FormulaPanelButton and 0
    // ClearButton.
    w->Command_Click(5);
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Form_KeyPress(32));  // Space redraws
    // One click must both hide the picture and open the panel, since they are not shown together.
    w->Command_Click(4);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->FrameF->isVisible());

    ASSERT_TRUE(w->saveCase(path("a.mla")));
    // The file holds internal units: the 30 M/H typed is saved as 44 ft/s.
    EXPECT_TRUE(readFile("a.mla").startsWith(" 2000 \r\n 44 "));
    w->Command_Click(0);
    // Clearing must empty Case itself, or the load that follows could pass on leftover values.
    EXPECT_TRUE(w->Case.speed.blank());
    EXPECT_TRUE(w->Dataout(frmMCleanA::SpeedPrimaryOutput)->text().isEmpty());
    ASSERT_TRUE(w->loadCase(path("a.mla")));
    w->refresh();
    EXPECT_EQ(w->Label(Speed)->caption(), "30");
    EXPECT_TRUE(w->Label(TurnRadius)->caption().isEmpty());
    // Only speed and friction were saved; the angle is solved again as atan(0.5) = 26.565 degrees.
    EXPECT_EQ(w->Dataout(frmMCleanA::LeanAngleOutput)->text(), " 26.565  degrees");

    writeFile("bad.mla", "no case here");
    // Queues the reply to the prompt that the unreadable file brings up.
    prompter->answers.push_back(1);
    EXPECT_FALSE(w->loadCase(path("bad.mla")));
    // A failed load must leave the case on show as it was, with the friction of 0.5 still in
    // place.
    EXPECT_DOUBLE_EQ(w->Case.friction.or0(), 0.5);
}

TEST_F(MlaWindowTest, ModuleInfoNamesTheWindow) {
    // Needs no window, as the function is static. The %1 in the caption is still unfilled at this
    // point.
    const ModuleInfo m = frmMCleanA::moduleInfo();
    EXPECT_EQ(m.formName, "frmMCleanA");
    EXPECT_EQ(m.extensions, QStringList{QStringLiteral("mla")});
    EXPECT_EQ(m.helpPdf, "momla.pdf");
    EXPECT_EQ(m.menu.windowCaption, "MLA (%1) - Motorcycle Lean Angle");
}

}  // namespace
}  // namespace molvane::mla
