#include "avoidance/braking/braking_window.h"

#include <QtCore/QStringList>
#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolTip>
#include <string>

#include "avoidance/braking/braking_diagram.h"
#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/large_picture.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/adf/adf_window.h"

namespace molvane::bta {
namespace {

class BrakingWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDBta> open() { return test::OpenWindow<frmTDBta>(); }
    static void typeExample(frmTDBta& w) {
        const char* const typed[] = {"", ".7", "0", "0", "100", "88", "100", "1.5", "44", "12"};
        for (int i = 1; i <= LastInput; ++i) test::TypeIntoInput(w, i, QString::fromLatin1(typed[i]));
    }
};

TEST_F(BrakingWindowTest, TypedExampleFillsThePanelsAndTheDiagramNumbers) {
    auto w = open();
    typeExample(*w);
    EXPECT_EQ(w->Dataout(6)->text(), QStringLiteral(".7"));
    EXPECT_EQ(w->Labela(0)->text(), QStringLiteral(" 3.9041  s"));
    EXPECT_EQ(w->Labelb(0)->text(), QStringLiteral(" 171.7834  ft"));
    EXPECT_EQ(w->Labela(5)->text(), QStringLiteral(" 56.8858  f/s"));
    EXPECT_EQ(w->Labela(7)->text(), QStringLiteral(" 73.901  f/s"));
    EXPECT_EQ(w->Labelb(7)->text(), QStringLiteral(" 83.3455  f/s"));
    EXPECT_EQ(w->Labelb(20)->text(), DiagramNumbers(w->Result, currentSettings())[17]);
    EXPECT_EQ(w->Frame2(0)->title(), QStringLiteral("Time @ 88  f/s"));
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_NEAR(w->Result.stopDistance.or0(), 171.7834, 1e-4);
    EXPECT_NEAR(w->Result.clearTime.or0(), 12.0 / 44, 1e-12);

    // V2 blank hides the clear panel; Mu blank hides all four.
    test::TypeOver(*w, Speed2Input, QString());
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_FALSE(w->Frame(5)->isVisible());
    test::TypeOver(*w, MuInput, QString());
    EXPECT_FALSE(w->Frame(3)->isVisible());
    EXPECT_FALSE(w->Dataout(9)->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

// A fresh window shows no output at all; the first value typed shows its echo and
// names on the message line what the results still need, and taking it back leaves
// the window as it opened.
TEST_F(BrakingWindowTest, NothingTypedShowsNothingAndAValueSaysWhatIsMissing) {
    auto w = open();
    const auto outputsShown = [&] {
        QStringList shown;
        for (int i : w->Dataout.indices())
            if (!w->Dataout(i)->text().isEmpty()) shown << w->Dataout(i)->text();
        return shown.join(u'|').toStdString();
    };
    EXPECT_EQ(outputsShown(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeIntoInput(*w, ImpactDistanceInput, QStringLiteral("100"));
    EXPECT_NE(outputsShown().find(" 100  ft"), std::string::npos) << outputsShown();
    EXPECT_TRUE(w->Result.mu.blank());
    EXPECT_EQ(w->bindings().noteLineText(), "Mu: Missing; % Braking: Missing; Speed (Veh 1): Missing");
    test::TypeOver(*w, ImpactDistanceInput, QString());
    EXPECT_EQ(outputsShown(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// Letters, huge numbers and zeros: empty results or hidden panels, never a crash.
TEST_F(BrakingWindowTest, BadInputsLeaveNoStaleResults) {
    auto w = open();
    const struct {
        int index;
        const char* text;
    } cases[] = {{ImpactDistanceInput, ""}, {ImpactDistanceInput, "0"}, {MuInput, "abc"},
                 {Speed1Input, "1e308"},    {GradeSceneInput, "-2"},    {ReactionTimeInput, "1e308"}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.index, QString::fromLatin1(c.text));
        for (int i : w->Labela.indices()) EXPECT_NE(w->Labela(i)->text(), QStringLiteral(" 73.901  f/s"));
    }
    typeExample(*w);
    test::TypeOver(*w, GradeSceneInput, QStringLiteral("-2"));
    EXPECT_TRUE(w->Labela(7)->text().isEmpty());
    EXPECT_TRUE(w->Labelb(0)->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(BrakingWindowTest, KeysWalkRoundAndTheDiagramTakesItsKeys) {
    auto w = open();
    w->Label_Click(1);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 9);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), 1);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 2);

    typeExample(*w);
    w->Command_Click(1);
    ASSERT_TRUE(w->diagramShown());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    const int before = w->editLabelIndex();
    test::PressKey(w.get(), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), before);
    test::PressKey(w.get(), Qt::Key_Space);
    EXPECT_TRUE(w->diagramShown());
    test::PressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->diagramShown());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
    // Middle button closes too.
    w->Command_Click(1);
    w->Picture1_MouseDown(4, 0, 1, 1);
    EXPECT_FALSE(w->diagramShown());
}

// The speed at clear on the diagram carries its tip in either unit; other places none.
TEST_F(BrakingWindowTest, DiagramClearSpeedsKeepTheirTips) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(1);
    ASSERT_TRUE(w->diagramShown());
    const struct {
        double x, y;  // design twips
        const char* tip;
    } cases[] = {{100, 3300, ""}, {8800, 3300, "Clear Speed (Primary)"}, {8800, 3700, "Clear Speed (Secondary)"}};
    for (const auto& c : cases) {
        const QPoint at(int(c.x / LargePictureWidth * w->Picture1->width()),
                        int(c.y / LargePictureHeight * w->Picture1->height()));
        QHelpEvent help(QEvent::ToolTip, at, w->Picture1->mapToGlobal(at));
        QApplication::sendEvent(w->Picture1, &help);
        EXPECT_EQ(QToolTip::text(), QString::fromLatin1(c.tip)) << c.x << " " << c.y;
    }
    EXPECT_EQ(DiagramTipAt(8700, 3240), QStringLiteral("Clear Speed (Primary)"));
    EXPECT_EQ(DiagramTipAt(8699, 3240), QString());
}

// The window opens with the room its results take, the result panels hidden until the
// inputs form them; showing them asks for no more. The number pad stands beside the
// commands: showing it grows the window by nothing.
TEST_F(BrakingWindowTest, OpensWithTheRoomOfItsResultsAndTheNumberPadTakesNoHeight) {
    auto w = open();
    test::SettleLayouts();
    EXPECT_FALSE(w->Frame(3)->isVisible());
    const QSize opened = w->Frame(3)->parentWidget()->sizeHint();
    typeExample(*w);
    test::SettleLayouts();
    ASSERT_TRUE(w->Frame(3)->isVisible());
    EXPECT_EQ(w->Frame(3)->parentWidget()->sizeHint(), opened);
    test::SettleLayouts();
    const int before = w->Frame(6)->height();
    w->checkNP()->click();
    test::SettleLayouts();
    ASSERT_TRUE(w->frameNP()->isVisible());
    EXPECT_LE(w->Frame(6)->height(), before + 2);
    EXPECT_GE(w->frameNP()->x(), w->Command(1)->geometry().right());
}

TEST_F(BrakingWindowTest, CaseFileRoundTripsByteForByteWithBlanks) {
    auto w = open();
    typeExample(*w);
    for (int i : {GradeTestInput, GradeSceneInput, ReactionTimeInput}) test::TypeOver(*w, i, QString());
    ASSERT_TRUE(w->saveCase(path("case.bta")));
    const QByteArray bytes = readFile("case.bta");
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n .7           -99.9999      -99.9999       100")) << bytes.toStdString();
    EXPECT_FALSE(bytes.endsWith("\r\n"));

    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto other = open();
    test::TypeIntoInput(*other, GradeTestInput, ".1");
    ASSERT_TRUE(other->loadCase(path("case.bta")));
    other->refresh();
    EXPECT_TRUE(other->Label(GradeTestInput)->caption().isEmpty());
    EXPECT_TRUE(other->Label(ReactionTimeInput)->caption().isEmpty());
    EXPECT_EQ(other->Label(Speed1Input)->caption(), QStringLiteral("60"));  // 88 ft/s in M/H
    ASSERT_TRUE(other->saveCase(path("again.bta")));
    EXPECT_EQ(readFile("again.bta"), bytes);

    // A file that is no case file changes nothing.
    writeFile("bad.bta", "words");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("bad.bta")));
    EXPECT_EQ(other->Label(Speed1Input)->caption(), QStringLiteral("60"));
}

// A vehicle 2 that does not move never clears: no clear time (not "0 seconds"), no
// clear panel, and the input's hint says why; a usable value brings both back.
TEST_F(BrakingWindowTest, ValueThatCannotClearShowsNoClearTimeAndItsHintSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
    } cases[] = {{Speed2Input, "0"}, {Speed2Input, "-5"}};
    for (const auto& c : cases) {
        typeExample(*w);
        const QString usualTip = w->Label(c.input)->toolTip();
        EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" .2727  seconds"));
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_TRUE(w->Dataout(0)->text().isEmpty()) << c.text << ": " << w->Dataout(0)->text().toStdString();
        EXPECT_FALSE(w->Frame(5)->isVisible()) << c.text;
        EXPECT_TRUE(w->Frame(3)->isVisible()) << c.text;
        EXPECT_NE(w->Label(c.input)->toolTip(), usualTip) << c.text;
        EXPECT_TRUE(w->Label(c.input)->toolTip().startsWith(QStringLiteral("Must"))) << c.text;
        typeExample(*w);
        EXPECT_EQ(w->Label(c.input)->toolTip(), usualTip) << c.text;
        EXPECT_TRUE(w->Frame(5)->isVisible()) << c.text;
    }
    EXPECT_TRUE(prompter->shown.empty());
}

// A distance or the reaction time below 0, a braking above 100 %, or a grade so steep
// that its factor overflows, shows no result at all (no "-4.9E+15" drag factor, no f
// of 1.05 from 150 % braking): the input says why and the example comes back.
TEST_F(BrakingWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{ImpactDistanceInput, "-1", rule::MustNotBeBelowZero()},
                 {ReactionTimeInput, "-1", rule::MustNotBeBelowZero()},
                 {ClearDistanceInput, "-3", rule::MustNotBeBelowZero()},
                 {BrakingPercentInput, "150", rule::MustNotBeAbove100()},
                 {GradeTestInput, "1e308", NoBrakingOnThisGrade()},
                 {GradeSceneInput, "1e308", Bindings::NoPossibleResult()},
                 {ImpactDistanceInput, "1e308", StopsShortOfImpact()}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << c.text << " " << i;
        for (int i : w->Labela.indices()) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << c.text << " " << i;
        EXPECT_FALSE(w->Frame(3)->isVisible()) << c.text;
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
    }
    typeExample(*w);
    EXPECT_EQ(w->Dataout(6)->text(), QStringLiteral(".7"));
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_TRUE(prompter->shown.empty());
}

// A typed value that keeps the result panels or their rows empty says why, at the
// input and on the message line; the output column still echoes the inputs, f (Level)
// and f (Drag), a Mu, braking or V1 below 0 as typed.
TEST_F(BrakingWindowTest, ValueThatFormsNoPanelSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
        const char *echo, *drag;
    } cases[] = {{MuInput, "0", rule::MustBeAboveZero(), "0", "0"},
                 {MuInput, "-.7", rule::MustBeAboveZero(), "-.7", "-.7"},
                 {BrakingPercentInput, "0", rule::MustBeAboveZero(), ".7", "0"},
                 {BrakingPercentInput, "-1", rule::MustBeAboveZero(), ".7", "-.007"},
                 {Speed1Input, "0", rule::MustBeAboveZero(), ".7", ".7"},
                 {Speed1Input, "-88", rule::MustBeAboveZero(), ".7", ".7"},
                 {GradeSceneInput, "-1", NoBrakingOnThisGrade(), ".7", nullptr},
                 {GradeTestInput, "-1", StopsShortOfImpact(), ".7", nullptr}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_EQ(w->Dataout(1)->text(), QString::fromLatin1(c.echo)) << c.text;
        if (c.drag) {
            EXPECT_EQ(w->Dataout(6)->text(), QString::fromLatin1(c.drag)) << c.text;
        }
        if (c.input == Speed1Input) {
            EXPECT_EQ(w->Dataout(9)->text().trimmed(), QString::fromLatin1(c.text) + "  f/s");
        }
        EXPECT_TRUE(w->Labela(2)->text().isEmpty()) << c.input << " " << c.text;
        const int noted = c.input == GradeTestInput ? ImpactDistanceInput : c.input;
        EXPECT_EQ(w->Label(noted)->toolTip(), c.reason) << c.input << " " << c.text;
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).contains(c.reason))
            << w->bindings().reasonOnShow(c.input).toStdString();
    }
}

// The factor window's "Transfer Factor and Exit" puts the factor into the asking
// input at once, while the braking window is still behind the closing factor window,
// keeping every digit the factor file carries and showing the configured decimals.
TEST_F(BrakingWindowTest, FactorHandedBackIsShownAtOnce) {
    RegisterModule<adf::frmTDADF>(*currentModules());
    auto w = open();
    typeExample(*w);
    ASSERT_EQ(w->Label(MuInput)->caption(), QStringLiteral(".7"));
    w->Option4(1)->setChecked(true);
    auto* factor = qobject_cast<adf::frmTDADF*>(currentModules()->defaultWindow(QStringLiteral("ADF")));
    ASSERT_TRUE(factor);
    test::TypeOver(*factor, {{1, "30"}, {3, "50"}});
    ASSERT_FALSE(factor->Command(9)->isHidden());
    const QString shown = factor->Dataout(1)->text().trimmed();
    ASSERT_EQ(shown, QStringLiteral(".2795"));
    factor->Command(9)->click();
    const std::optional<double> handed = ReadAdfFile();
    ASSERT_TRUE(handed);
    EXPECT_NEAR(*handed, 900 / (2 * 50 * 32.2), 1e-15);
    EXPECT_EQ(w->Case.mu.or0(), *handed);
    EXPECT_EQ(w->Label(MuInput)->caption(), shown);  // in the configured decimals
    EXPECT_EQ(w->Dataout(1)->text(), shown);
    EXPECT_FALSE(adfRequest().AdfReady);
    EXPECT_FALSE(w->Option4(1)->isChecked());
    if (QObject* f = currentModules()->defaultWindow(QStringLiteral("ADF"))) delete f;
}

// The factor calculator hands back a factor of g; in the Rate setting input 1 takes
// the same deceleration as a rate.
TEST_F(BrakingWindowTest, PickedUpFactorIsEnteredInTheInputsUnit) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    const struct {
        bool rate;
        const char* caption;
    } cases[] = {{false, ".6"}, {true, "19.32"}};
    for (const auto& c : cases) {
        currentSettings().set(opt::AccelFactor, c.rate ? 0 : 1);
        currentSettings().set(opt::AccelRate, c.rate ? 1 : 0);
        auto w = open();
        typeExample(*w);
        w->activate();
        w->Option4(1)->setChecked(true);
        EXPECT_EQ(adfRequest().AdfTargetIndex, 1);
        ASSERT_TRUE(TransferAdf(0.6).ok);
        AdfFormClosed();
        w->refresh();
        EXPECT_EQ(w->Label(MuInput)->caption(), QString::fromLatin1(c.caption)) << c.rate;
        EXPECT_NEAR(w->Case.mu.or0(), 0.6, 1e-12) << c.rate;
        EXPECT_FALSE(w->Option4(1)->isChecked());
        EXPECT_EQ(w->Labeld(1)->text(), c.rate ? QStringLiteral("Deceleration") : QStringLiteral("Mu"));
        EXPECT_EQ(w->Labeld(26)->text(), c.rate ? QStringLiteral("G-Decel (Actual):") : QStringLiteral("f (Drag):"));
    }
    EXPECT_GE(*factorWindows, 1);
}

}  // namespace
}  // namespace molvane::bta
