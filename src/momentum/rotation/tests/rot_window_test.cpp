#include "momentum/rotation/rot_window.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/helper_programs.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/message_line.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::rot {
namespace {

class RotWindowTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmROT> open() { return test::OpenWindow<frmROT>(1200, 800); }
    static void type(frmROT& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        molvane::test::TypeIntoInput(w, inputs);
    }
    static void typeQuarterTurn(frmROT& w) {
        w.Option1(2)->click();
        type(w, {{InitialHeading, "0"}, {FinalHeading, "90"}, {Rotations, "0"}});
        for (int n = 0; n < Wheels; ++n)
            type(w, {{FirstSteer + n, "0"}, {FirstLockup + n, "0"}, {FirstWeight + n, "25"}});
    }
};

TEST_F(RotWindowTest, QuarterTurnShowsTheFactorAndWritesTheTable) {
    auto w = open();
    typeQuarterTurn(*w);
    EXPECT_EQ(w->Data(cmd::RotationFactorOutput)->text(), " .6295");
    EXPECT_EQ(w->Data(cmd::TotalRotationOutput)->text(), " 90");
    EXPECT_EQ(w->Data(cmd::DirectionOutput)->text(), "Counter-Clockwise");
    EXPECT_EQ(w->Data(cmd::FirstLockupOutput)->text(), " 0 / 25");
    w->flushTableFile();
    EXPECT_TRUE(readFile("RotateO.out").endsWith("Solution:   57.2896 / 91 = .6295\r\n"));

    // Weights that do not total 100: empty outputs, the reason on the message line, the
    // table file as it was.
    type(*w, {{FirstWeight + 3, "24"}});
    EXPECT_EQ(w->Data(cmd::RotationFactorOutput)->text(), "");
    EXPECT_EQ(w->Data(cmd::DirectionOutput)->text(), "");
    EXPECT_TRUE(w->Message->text().contains("Weight Percentage must Total to 100"));
    w->flushTableFile();
    EXPECT_TRUE(readFile("RotateO.out").endsWith("= .6295\r\n"));

    // More than 90 rotations: refused, said of the rotations.
    type(*w, {{FirstWeight + 3, "25"}, {Rotations, "91"}});
    EXPECT_EQ(w->Data(cmd::RotationFactorOutput)->text(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "Number of Rotations: Number of Rotations must not exceed 90");
    type(*w, {{Rotations, "0"}});
    // Clockwise from 350 to 10 sweeps 340.
    type(*w, {{FirstWeight + 3, "25"}, {InitialHeading, "350"}, {FinalHeading, "10"}});
    w->Option1(1)->click();
    EXPECT_EQ(w->Data(cmd::TotalRotationOutput)->text(), " 340");
    w->Option1(2)->click();
    EXPECT_EQ(w->Data(cmd::TotalRotationOutput)->text(), " 20");
}

// A case without weights says they are missing, not that their total is wrong (the
// empty form says nothing). A blank weight counts as 0, so it is missing only while the
// typed ones fall short of 100.
TEST_F(RotWindowTest, WeightsLeftBlankAreMissingWhileTheTypedOnesFallShort) {
    auto w = open();
    EXPECT_EQ(w->bindings().noteLineText(), "");
    type(*w, {{InitialHeading, "10"}});
    QStringList all;
    for (int n = 0; n < Wheels; ++n) all << w->bindings().inputName(FirstWeight + n) + QStringLiteral(": Missing");
    EXPECT_EQ(w->bindings().noteLineText(), all.join(QStringLiteral("; ")));
    EXPECT_EQ(w->bindings().inputName(FirstWeight + 3), "% Weight Right Rear");
    type(*w, {{FirstWeight, "25"}, {FirstWeight + 1, "25"}, {FirstWeight + 2, "25"}});
    EXPECT_EQ(w->bindings().noteLineText(), "% Weight Right Rear: Missing");
    EXPECT_EQ(w->Data(cmd::RotationFactorOutput)->text(), "");
    type(*w, {{FirstWeight + 2, "80"}});
    EXPECT_EQ(w->bindings().noteLineText(), "% Weight Left Rear: Weight Percentage must Total to 100");
    type(*w, {{FirstWeight + 2, "50"}});
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_NE(w->Data(cmd::RotationFactorOutput)->text(), "");
}

// The message line reads the longest reason a case gives whole, the four weights
// missing of a case with a heading alone, at the window's opening size and in a larger
// font: it stood in the narrow output panel and read "% Weight Left R...".
TEST_F(RotWindowTest, TheMessageLineReadsTheMissingWeightsWhole) {
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    for (const bool larger : {false, true}) {
        QFont font = usual;
        if (larger) font.setPointSizeF(font.pointSizeF() * 4 / 3);
        QApplication::setFont(font);
        auto w = test::LoadedWindow<frmROT>();
        test::TypeOver(*w, InitialHeading, QStringLiteral("10"));
        test::SettleLayouts();
        ASSERT_TRUE(w->bindings().noteLineText().startsWith("% Weight Left Rear: Missing; ")) << larger;
        EXPECT_EQ(ShownMessageText(w->bindings().noteLine()).split(u'\n').join(u' '), w->bindings().noteLineText())
            << larger;
    }
}

TEST_F(RotWindowTest, SharesOutsideTheirRangeAndWordsGiveNoResult) {
    // A weight share of -10 with one of 35 still totals 100: no vehicle has it. Each
    // gives empty outputs and the input says why; a word empties them too, and so does a
    // clockwise final heading too large to write, the direction and wheels with the rest.
    const struct {
        int input;
        const char *typed, *note;
        bool clockwise = false;
    } cases[] = {{FirstWeight, "-10", "Must be from 0 to 100"},
                 {FirstLockup, "150", "Must be from 0 to 100"},
                 {Rotations, "-5", "Must not be below 0"},
                 {FirstSteer, "abc", "Not a number"},
                 {FinalHeading, "1e308", "Gives no possible result", true}};
    for (const auto& k : cases) {
        auto w = open();
        typeQuarterTurn(*w);
        ASSERT_EQ(w->Data(cmd::RotationFactorOutput)->text(), " .6295");
        if (k.clockwise) w->Option1(cmd::Clockwise)->click();
        type(*w, {{k.input, k.typed}});
        if (k.input == FirstWeight) type(*w, {{FirstWeight + 1, "35"}});
        for (int i : {cmd::TotalRotationOutput, cmd::DirectionOutput, cmd::FirstLockupOutput,
                      cmd::FirstLockupOutput + 3, cmd::RotationFactorOutput})
            EXPECT_EQ(w->Data(i)->text(), "") << k.typed << " " << i;
        EXPECT_EQ(w->bindings().inputNote(k.input), QString::fromLatin1(k.note)) << k.typed;
    }
}

// A final heading too large to write gives no result whichever input is typed after
// it: the reason stays with the heading, not with the weight typed last.
TEST_F(RotWindowTest, AHeadingTooLargeToWriteIsNamedWhateverIsTypedLast) {
    auto w = open();
    w->Option1(cmd::Clockwise)->click();
    type(*w, {{InitialHeading, "0"}, {FinalHeading, "1e308"}, {Rotations, "0"}});
    for (int n = 0; n < Wheels; ++n) type(*w, {{FirstSteer + n, "0"}, {FirstLockup + n, "100"}});
    for (int n = 0; n < Wheels; ++n) type(*w, {{FirstWeight + n, "25"}});
    EXPECT_EQ(w->Data(cmd::RotationFactorOutput)->text(), "");
    EXPECT_EQ(w->bindings().inputNote(FinalHeading), "Gives no possible result");
    EXPECT_EQ(w->bindings().inputNote(FirstWeight + 3), "");
    EXPECT_EQ(w->bindings().noteLineText(), "Final Heading Angle: Gives no possible result");
}

TEST_F(RotWindowTest, ViewFileStartsTheWordProcessorWithTheFileAsArgument) {
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/my editor; rm -rf");
    auto w = open();
    typeQuarterTurn(*w);
    w->Command(0)->click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/my editor; rm -rf");
    ASSERT_EQ(launcher->started[0].arguments.size(), 1);
    EXPECT_TRUE(launcher->started[0].arguments[0].endsWith("/RotateO.out"));
    EXPECT_FALSE(readFile("RotateO.out").isEmpty());
}

TEST_F(RotWindowTest, AnimationRunsOnTheClockThroughTheStages) {
    auto w = open();
    typeQuarterTurn(*w);
    w->Command(2)->click();
    ASSERT_EQ(w->DisplayStage, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
    ASSERT_NE(w->animation(), nullptr);
    EXPECT_EQ(w->runner().state(), AnimState::Running);
    // The frames follow the clock; the window stays free between them.
    clock->advance(0.1);
    w->runner().tick();
    const int early = w->animation()->framesDrawn();
    EXPECT_GT(early, 1);
    EXPECT_LT(early, 91);
    clock->advance(1);
    w->runner().tick();
    EXPECT_EQ(w->animation()->framesDrawn(), 91);
    EXPECT_EQ(w->runner().state(), AnimState::Finished);
    EXPECT_EQ(w->Label21(0)->text(), "1");
    EXPECT_EQ(w->Label21(1)->text(), ".6295");
    // Esc over the picture: the whole window; once more: the inputs only.
    molvane::test::PressKey(w->Picture1(0), Qt::Key_Escape);
    EXPECT_EQ(w->DisplayStage, 2);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    molvane::test::PressKey(w->Picture1(1), Qt::Key_Escape);
    EXPECT_EQ(w->DisplayStage, 0);
    EXPECT_FALSE(w->Picture1(0)->isVisible());
    EXPECT_FALSE(w->Picture1(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), InitialHeading);
}

// Every view fits its screen with no blank above a panel (the picture takes its room
// only while it shows), and the animation shown beside the inputs moves no input and
// no command.
TEST_F(RotWindowTest, EachViewFitsAndTheAnimationMovesNoCommand) {
    test::OnLayoutScreens([&] {
        auto w = std::make_unique<frmROT>();
        test::ShowInWorkArea(w.get());
        w->load();
        for (const FormView& v : w->layoutViews()) {
            v.show();
            test::ExpectLayoutFits(w.get(), v.name);
        }
        w->layoutViews()[1].show();
        test::SettleLayouts();
        const std::map<QString, QRect> inputs = test::InputPlaces(w.get());
        std::vector<QPoint> commands;
        for (int i : w->Command.indices()) commands.push_back(w->Command(i)->mapToGlobal(QPoint()));
        w->Command(cmd::Animation)->click();
        test::SettleLayouts();
        ASSERT_TRUE(w->Picture1(cmd::SmallPicture)->isVisible());
        EXPECT_EQ(test::MovedInputs(inputs, test::InputPlaces(w.get())), QStringList());
        size_t k = 0;
        for (int i : w->Command.indices()) EXPECT_EQ(w->Command(i)->mapToGlobal(QPoint()), commands[k++]) << i;
    });
}

TEST_F(RotWindowTest, KeysAndCaseFile) {
    auto w = open();
    w->Label_Click(Rotations);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), FirstSteer);
    molvane::test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), Rotations);
    w->Label_Click(LastInput);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), InitialHeading);

    typeQuarterTurn(*w);
    type(*w, {{FirstSteer, "\b"}});
    ASSERT_TRUE(w->saveCase(path("quarter.rot")));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("quarter.rot")));
    EXPECT_TRUE(again->Option1(2)->isChecked());
    EXPECT_EQ(again->Label(FirstSteer)->caption(), "");
    EXPECT_EQ(again->Data(cmd::RotationFactorOutput)->text(), " .6295");
    // "Clear" blanks every input and the results; a save keeps the blanks and the
    // direction.
    again->Command(1)->click();
    EXPECT_EQ(again->Label(FinalHeading)->caption(), "");
    EXPECT_EQ(again->Data(cmd::RotationFactorOutput)->text(), "");
    ASSERT_TRUE(again->saveCase(path("cleared.rot")));
    EXPECT_TRUE(readFile("cleared.rot").startsWith(" 2000 \r\n-99.9999      -99.9999      -99.9999       1 "));
    ASSERT_TRUE(again->loadCase(path("quarter.rot")));
    writeFile("notes.rot", "hello\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(again->loadCase(path("notes.rot")));
    EXPECT_EQ(again->Data(cmd::RotationFactorOutput)->text(), " .6295");
}

}  // namespace
}  // namespace molvane::rot
