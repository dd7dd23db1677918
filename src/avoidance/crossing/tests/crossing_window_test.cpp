#include "avoidance/crossing/crossing_window.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "animation/register.h"
#include "animation/stride/stride_file.h"
#include "avoidance/crossing/crossing_file.h"
#include "core/adf_request.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/register.h"
#include "timedistance/two_unit/two_unit_file.h"

namespace molvane::caa {
namespace {

class CrossingWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDCAA> open() { return test::OpenWindow<frmTDCAA>(); }

    // Types both units: motion by option, then the inputs given (index, text).
    static void type(frmTDCAA& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        test::TypeOver(w, inputs);
    }
    // Both units at constant velocity, 40 ft/s, 100 ft out, at right angles.
    static void typeCrossing(frmTDCAA& w) {
        w.Option3(1)->click();
        w.Option3(2)->click();
        type(w, {{0, "90"},
                 {2, "40"},
                 {4, "0"},
                 {5, "100"},
                 {6, "16"},
                 {7, "6"},
                 {9, "40"},
                 {11, "0"},
                 {12, "100"},
                 {13, "16"},
                 {14, "6"}});
    }
    // Lets the event loop run until the run ends (bounded).
    static bool finish(frmTDCAA& w, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        while (w.runInProgress() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 50);
        return !w.runInProgress();
    }
    static void press(frmTDCAA& w, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        test::PressKey(test::FocusedControl(w), key, m);
    }
};

TEST_F(CrossingWindowTest, NewWindowShowsZerosAndDecelerationAndTypingRunsNothing) {
    auto w = open();
    for (int u = 1; u <= 2; ++u) {
        EXPECT_TRUE(w->Option1(u)->isChecked());
        EXPECT_EQ(w->Case.unit[std::size_t(u - 1)].motion, MotionDeceleration);
        for (int i : {InitialSpeedInput(u), ReactionTimeInput(u), DistanceInput(u), WidthInput(u)})
            EXPECT_EQ(w->Label(i)->caption(), QStringLiteral(".0000")) << i;
        EXPECT_TRUE(w->Label(FactorInput(u))->caption().isEmpty());
    }
    // The angle, which the file keeps as a number, shows the 0 the window runs with.
    EXPECT_EQ(w->Label(AngleInput)->caption(), "0");
    EXPECT_TRUE(w->Option6(1)->isChecked());
    EXPECT_FALSE(w->Command(4)->isEnabled());

    test::TypeOver(*w, InitialSpeedInput(1), "60");
    EXPECT_DOUBLE_EQ(w->Case.unit[0].speedInitial.or0(), 60);
    EXPECT_FALSE(w->runInProgress());
    EXPECT_TRUE(w->Picture1(0)->isHidden());
}

TEST_F(CrossingWindowTest, UnitsAtRestEndAfterTwoStepsAndRunToEndsAfterIt) {
    auto w = open();
    w->Option3(1)->click();
    w->Option3(2)->click();
    type(*w, {{5, "100"}, {12, "100"}});
    w->Command(1)->click();
    EXPECT_TRUE(w->pictureShown());
    ASSERT_TRUE(finish(*w));
    EXPECT_DOUBLE_EQ(w->RunTime, 0.002);
    EXPECT_TRUE(w->Command(4)->isEnabled());
    EXPECT_TRUE(w->Command(5)->isEnabled());
    EXPECT_FALSE(w->Frame(4)->isHidden());
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral("N/A"));

    // Typing disables the hand-overs again and hides the picture.
    type(*w, {{2, "10"}, {9, "10"}, {15, "1"}});
    EXPECT_FALSE(w->Command(4)->isEnabled());
    EXPECT_FALSE(w->pictureShown());
    w->Command(1)->click();
    ASSERT_TRUE(finish(*w));
    EXPECT_DOUBLE_EQ(w->RunTime, 1.001);
}

TEST_F(CrossingWindowTest, ACrossingFillsTheZoneAndTheCountersFollowTheRun) {
    auto w = open();
    typeCrossing(*w);
    w->Check1->setChecked(true);
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Intercept Angle of Paths of Units (0 to 180 degrees)"));
    w->Command(1)->click();
    EXPECT_TRUE(w->Frame1(4)->isVisible());
    ASSERT_TRUE(finish(*w));
    const CrossingSimulation& sim = *w->simulation();
    ASSERT_TRUE(sim.entry() && sim.exit());
    double t = sim.entry()->time;
    EXPECT_EQ(w->Label20(1)->text(), FmtSeconds(t, currentSettings()).text);
    EXPECT_EQ(w->Label20(3)->text(), QStringLiteral(" 40  f/s"));
    EXPECT_NE(w->Label20(6)->text(), QStringLiteral("N/A"));
    EXPECT_TRUE(w->Label4(12)->text().endsWith(QStringLiteral("seconds")));
    EXPECT_EQ(w->Label4(14)->text(), QStringLiteral(" 40  f/s"));
    // The paths were drawn: collision red lies on the picture.
    const QImage img = w->Picture1(0)->Render();
    const QColor collision = ToQColor(graphicsPalette().QbColorTable[13]);
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x) red = img.pixelColor(x, y) == collision;
    EXPECT_TRUE(red);
}

// The Open answered with Cancel, or given a file it refuses, leaves the run on the inset
// picture as it stands, its zones and counters with it; a case read puts it away.
TEST_F(CrossingWindowTest, AnOpenCancelledOrRefusedLeavesTheRunOnShow) {
    auto w = open();
    typeCrossing(*w);
    w->Check1->setChecked(true);
    w->Command_Click(1);
    ASSERT_TRUE(finish(*w));
    ASSERT_TRUE(w->saveCase(path("case.caa")));
    writeFile("empty.caa", {});
    const auto shown = [&] {
        QStringList out;
        for (int i : w->Label20.indices()) out << w->Label20(i)->text();
        for (int i : w->Frame.indices()) out << QString::number(w->Frame(i)->isVisibleTo(w.get()));
        out << QString::number(w->Picture1(0)->isVisibleTo(w.get()));
        return out;
    };
    const QStringList before = shown();
    const QImage picture = w->Picture1(0)->Render();
    for (const char* answer : {"", "empty.caa"}) {
        SCOPED_TRACE(answer);
        chooser->answers.push_back(*answer ? path(QString::fromLatin1(answer)) : QString());
        if (*answer) prompter->answers.push_back(answer::Ok);
        w->Command_Click(2);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(w->Picture1(0)->Render(), picture);
    }
    chooser->answers.push_back(path("case.caa"));
    w->Command_Click(2);
    EXPECT_FALSE(w->Picture1(0)->isVisibleTo(w.get()));
}

// A distance of 0, below 0 or blank gives no drawing scale: the run is refused, the
// results stay "N/A" and editing goes to that distance.
TEST_F(CrossingWindowTest, DistanceThatGivesNoScaleRefusesTheRun) {
    const struct {
        int input;
        const char* text;
    } cases[] = {{DistanceInput(1), "0"}, {DistanceInput(2), "-5"}, {DistanceInput(2), ""}, {DistanceInput(1), "abc"}};
    for (const auto& c : cases) {
        auto w = open();
        typeCrossing(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        w->Command(1)->click();
        EXPECT_FALSE(w->runInProgress()) << c.text;
        EXPECT_FALSE(w->pictureShown());
        EXPECT_EQ(w->editLabelIndex(), c.input);
        EXPECT_EQ(w->Label20(1)->text(), QStringLiteral("N/A"));
        EXPECT_FALSE(w->Command(4)->isEnabled());
    }
}

// A unit's factor, speed, reaction time, distance, length or width below 0 starts no
// run, and the input says why; the angle is a direction and may be below 0.
TEST_F(CrossingWindowTest, SizeBelowZeroRefusesTheRunAndSaysWhy) {
    for (int u = 1; u <= 2; ++u)
        for (int input : {FactorInput(u), InitialSpeedInput(u), FinalSpeedInput(u), ReactionTimeInput(u),
                          LengthInput(u), WidthInput(u)}) {
            auto w = open();
            typeCrossing(*w);
            w->Option1(u)->click();  // deceleration: the factor and the final speed are on show
            test::TypeOver(*w, FactorInput(u), QStringLiteral(".7"));
            test::TypeOver(*w, input, QStringLiteral("-1"));
            w->Command(1)->click();
            EXPECT_FALSE(w->runInProgress()) << input;
            EXPECT_EQ(w->Label20(1)->text(), QStringLiteral("N/A")) << input;
            EXPECT_EQ(w->Label(input)->toolTip(), rule::MustNotBeBelowZero()) << input;
            // Mended, the reason goes as the value is typed, before any run.
            test::TypeOver(*w, input, QStringLiteral("1"));
            EXPECT_EQ(w->bindings().inputNote(input), "") << input;
        }
    auto w = open();
    typeCrossing(*w);
    test::TypeOver(*w, AngleInput, QStringLiteral("-90"));
    w->Command(1)->click();
    EXPECT_TRUE(w->runInProgress());
}

// Esc in the inset moves the run to the large picture from t = 0; Esc there ends it
// with its end work. Space pauses; the right button starts again; a new run, an
// input change and closing end the run in progress.
// A run started after a finished one hands nothing over until it finishes itself: the
// results the buttons would carry were cleared with the new run's start.
TEST_F(CrossingWindowTest, AFinishedRunsHandOversWaitForTheNextRun) {
    auto w = open();
    w->Option3(1)->click();
    w->Option3(2)->click();
    type(*w, {{5, "100"}, {12, "100"}});
    w->Command(1)->click();
    ASSERT_TRUE(finish(*w));
    ASSERT_TRUE(w->Command(4)->isEnabled());
    w->Picture_MouseDown(w->ActivePicture, 2, 0, 0, 0);  // right button: the run again
    ASSERT_TRUE(w->runInProgress());
    EXPECT_FALSE(w->Command(4)->isEnabled());
    EXPECT_FALSE(w->Command(5)->isEnabled());
    ASSERT_TRUE(finish(*w));
    EXPECT_TRUE(w->Command(4)->isEnabled());
}

TEST_F(CrossingWindowTest, KeysAndButtonsControlOneRunAtATime) {
    auto w = open();
    typeCrossing(*w);
    // 1 ft/s over 100 ft at 100000 steps a second: ten million steps, a run that no
    // machine ends within the few turns of the event loop this test gives it.
    type(*w, {{InitialSpeedInput(1), "1"}, {InitialSpeedInput(2), "1"}});
    w->Option6(3)->setChecked(true);
    w->Command(1)->click();
    ASSERT_TRUE(w->runInProgress());
    QApplication::processEvents();
    press(*w, Qt::Key_Space);
    EXPECT_EQ(w->Paused, 1);
    const double n = w->simulation()->n();
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
    EXPECT_EQ(w->simulation()->n(), n);
    press(*w, Qt::Key_Space);
    EXPECT_EQ(w->Paused, 0);

    press(*w, Qt::Key_Escape);
    EXPECT_EQ(w->DisplayMode, 2);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->simulation()->n(), 0);  // again from the start
    EXPECT_FALSE(w->Command(4)->isEnabled());
    QApplication::processEvents();
    press(*w, Qt::Key_Return);  // keys do not walk while the picture is on show
    EXPECT_TRUE(w->Picture1(1)->isVisible());

    w->Picture_MouseDown(1, 2, 0, 0, 0);  // right button: again on the same picture
    EXPECT_EQ(w->simulation()->n(), 0);
    EXPECT_EQ(w->DisplayMode, 2);
    QApplication::processEvents();
    const double reached = w->simulation()->t();
    press(*w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->runInProgress());
    EXPECT_EQ(w->DisplayMode, 0);
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_TRUE(w->Command(4)->isEnabled());
    EXPECT_FALSE(w->Frame(4)->isHidden());
    EXPECT_GE(w->RunTime, reached - 1e-4);

    // An input change ends the run without its end work.
    w->Command(1)->click();
    ASSERT_TRUE(w->runInProgress());
    test::TypeOver(*w, InitialSpeedInput(1), "41");
    EXPECT_FALSE(w->runInProgress());
    EXPECT_FALSE(w->Command(4)->isEnabled());

    // Closing mid-run ends it.
    w->Command(1)->click();
    ASSERT_TRUE(w->runInProgress());
    w->close();
    EXPECT_FALSE(w->runInProgress());
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
}

TEST_F(CrossingWindowTest, ConstantVelocityHidesItsInputsFromTheWalk) {
    auto w = open();
    w->Option3(1)->click();
    EXPECT_TRUE(w->Label(FactorInput(1))->isHidden());
    EXPECT_TRUE(w->Label(FinalSpeedInput(1))->isHidden());
    w->Label_Click(InitialSpeedInput(1));
    press(*w, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), ReactionTimeInput(1));
    press(*w, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), InitialSpeedInput(1));
    w->Label_Click(FactorInput(1));
    EXPECT_EQ(w->editLabelIndex(), InitialSpeedInput(1));
    // The walk wraps from the last unit input to the angle.
    w->Label_Click(WidthInput(2));
    press(*w, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), AngleInput);
    press(*w, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), WidthInput(2));
}

// "Run to:" is on the walk as it stands on the screen, after the angle: Tab, Enter
// and Down reach it and go on, Shift+Tab and Up come back to it.
TEST_F(CrossingWindowTest, RunToIsReachedByTheKeys) {
    auto w = open();
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
          std::pair{Qt::Key_Down, Qt::NoModifier}}) {
        w->Label_Click(AngleInput);
        test::PressKey(test::FocusedControl(*w), key, modifiers);
        EXPECT_EQ(w->editLabelIndex(), StopTimeInput) << key;
        test::PressKey(test::FocusedControl(*w), key, modifiers);
        EXPECT_NE(w->editLabelIndex(), StopTimeInput) << key;
        EXPECT_NE(w->editLabelIndex(), AngleInput) << key;
        const int after = w->editLabelIndex();
        test::PressKey(test::FocusedControl(*w), key == Qt::Key_Tab ? Qt::Key_Tab : Qt::Key_Up,
                       key == Qt::Key_Tab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(w->editLabelIndex(), StopTimeInput) << key << " back from " << after;
    }
}

TEST_F(CrossingWindowTest, CaseFileRoundTripsWithBlanksAndAutoSave) {
    auto w = open();
    typeCrossing(*w);
    w->Option2(1)->click();
    type(*w, {{1, ".3"}, {3, "60"}, {13, ""}});
    ASSERT_TRUE(w->saveCase(path("case.caa")));
    const QByteArray bytes = readFile("case.caa");
    EXPECT_EQ(bytes.toStdString(),
              " 2000 \r\n 2  .3  40  60  0  100  16  6  3  0  40  0  0  100 "
              "-99.9999  6  90 \r\n");

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.caa")));
    EXPECT_TRUE(other->Option2(1)->isChecked());
    EXPECT_TRUE(other->Option3(2)->isChecked());
    EXPECT_EQ(other->Label(AngleInput)->caption(), QStringLiteral("90"));
    EXPECT_EQ(other->Label(FinalSpeedInput(1))->caption(), QStringLiteral("60.0000"));
    EXPECT_TRUE(other->Label(LengthInput(2))->caption().isEmpty());
    ASSERT_TRUE(other->saveCase(path("again.caa")));
    EXPECT_EQ(readFile("again.caa"), bytes);

    // Values over several lines load the same; a short file would leave the rest as it
    // was beside the file's values: it is refused and nothing changes.
    writeFile("short.caa", "2000\r\n1,.5\r\n30\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("short.caa")));
    EXPECT_DOUBLE_EQ(other->Case.unit[0].factor.or0(), .3);
    // An empty line among them is none of a crossing case's (a range file's empty texts
    // before as many values): refused.
    writeFile("empty.caa",
              "2000\r\n\r\n1,.5\r\n30\r\n60\r\n0\r\n100\r\n16\r\n6\r\n3,0,40,0,0,100,-99.9999,6\r\n90\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("empty.caa")));
    EXPECT_DOUBLE_EQ(other->Case.unit[0].factor.or0(), .3);
    writeFile("lines.caa", "2000\r\n1,.5\r\n30\r\n60\r\n0\r\n100\r\n16\r\n6\r\n3,0,40,0,0,100,-99.9999,6\r\n90\r\n");
    ASSERT_TRUE(other->loadCase(path("lines.caa")));
    EXPECT_DOUBLE_EQ(other->Case.unit[0].factor.or0(), .5);
    EXPECT_DOUBLE_EQ(other->Case.unit[0].speedInitial.or0(), 30);
    EXPECT_DOUBLE_EQ(other->Case.unit[0].speedFinal.or0(), 60);

    // Closing with AutoSave writes "LastFile.caa"; a new window reads it back.
    other->close();
    auto again = open();
    EXPECT_DOUBLE_EQ(again->Case.unit[0].speedInitial.or0(), 30);
    EXPECT_DOUBLE_EQ(again->Case.unit[0].factor.or0(), .5);
}

// A blank read from a file runs, and goes over, as the 0 a blank typed runs with, never
// as the blank marker (a length of -99.9999 ft).
TEST_F(CrossingWindowTest, BlankReadFromAFileRunsAsABlankTyped) {
    const auto zones = [](frmTDCAA& w) {
        QStringList t;
        for (int i = 1; i <= 10; ++i) t << w.Label20(i)->text();
        return t.join(u'|');
    };
    auto typed = open();
    typeCrossing(*typed);
    type(*typed, {{LengthInput(2), ""}});
    ASSERT_TRUE(typed->saveCase(path("blank.caa")));
    EXPECT_TRUE(readFile("blank.caa").contains(" 100 -99.9999  6  90 "));
    typed->Command(1)->click();
    ASSERT_TRUE(finish(*typed));

    auto loaded = open();
    ASSERT_TRUE(loaded->loadCase(path("blank.caa")));
    EXPECT_TRUE(loaded->Case.unit[1].length.blank());
    loaded->Command(1)->click();
    ASSERT_TRUE(finish(*loaded));
    EXPECT_EQ(zones(*loaded), zones(*typed));
    EXPECT_NE(loaded->Label20(1)->text(), QStringLiteral("N/A"));
    EXPECT_EQ(RunCaseOf(loaded->Case).unit[1].UnitLength, 0);
}

// The factor calculator's factor comes back into unit 2's factor as typed, stored
// as it stands and without a run.
TEST_F(CrossingWindowTest, PickedUpFactorIsEnteredIntoItsUnit) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    w->activate();
    w->Option4(FactorInput(2))->setChecked(true);
    EXPECT_EQ(adfRequest().AdfTargetIndex, FactorInput(2));
    ASSERT_TRUE(TransferAdf(0.6).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(FactorInput(2))->caption(), QStringLiteral(".6"));
    EXPECT_DOUBLE_EQ(w->Case.unit[1].factor.or0(), 0.6);
    EXPECT_FALSE(w->Option4(FactorInput(2))->isChecked());
    EXPECT_FALSE(w->runInProgress());
    EXPECT_GE(*factorWindows, 1);
}

class CrossingHandOverTest : public CrossingWindowTest {
protected:
    void SetUp() override {
        CrossingWindowTest::SetUp();
        for (const char* tag : {"ZSTRIDE", "TDM"}) {
            ModuleInfo m;
            m.tag = QString::fromLatin1(tag);
            m.formName = QStringLiteral("frm") + m.tag;
            m.create = [this](const CaseOpening& opening) {
                ++made;
                handed = opening.fileName;
                return receiver.get();
            };
            m.receive = [this](QObject*, const CaseOpening& opening) {
                ++received;
                handed = opening.fileName;
            };
            ASSERT_TRUE(currentModules()->add(m));
        }
    }
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
    int made = 0, received = 0;
    QString handed;  // the file the last opening named
};

TEST_F(CrossingHandOverTest, RunCaseGoesToTheAnimationAndTheTwoUnitWindow) {
    auto w = open();
    typeCrossing(*w);
    w->Option2(1)->click();
    type(*w, {{1, ".3"}, {3, "60"}});
    w->Command(1)->click();
    ASSERT_TRUE(finish(*w));
    ASSERT_TRUE(w->Command(5)->isEnabled());
    w->Command(5)->click();
    EXPECT_EQ(made, 1);
    zs::StrideCase z;
    ASSERT_TRUE(zs::LoadAnimationFile(path("CAA2ZSTRIDExfer.zsd"), z));
    EXPECT_EQ(z.VehicleCount, 2);
    EXPECT_EQ(z.ApproachDirection[1], 0);
    EXPECT_EQ(z.ApproachDirection[2], 270);
    EXPECT_EQ(z.PhaseMode[1], 2);
    EXPECT_EQ(z.PhaseMode[2], 3);
    EXPECT_DOUBLE_EQ(z.StartDistance[2].or0(), 100);
    EXPECT_DOUBLE_EQ(z.PhaseFactor[1].or0(), .3);
    EXPECT_DOUBLE_EQ(z.TotalTime.or0(), w->RunTime);
    EXPECT_DOUBLE_EQ(z.TurnAngle1.or0(), 90);
    const QList<QByteArray> zsd = readFile("CAA2ZSTRIDExfer.zsd").split('\n');
    EXPECT_EQ(zsd[1], " 2  0  100  60  0  6  16  0  0  0 \r");
    EXPECT_EQ(zsd[2], " 0  0  0  0  0  0  40  60  .3 \r");
    EXPECT_EQ(handed, "CAA2ZSTRIDExfer.zsd");

    w->Command(4)->click();
    EXPECT_EQ(made, 2);
    const tdmv::TdmFile f = tdmv::ReadTdm(readFile("CAA2TDMxfer.tdm"));
    EXPECT_TRUE(f.complete());
    EXPECT_EQ(f.marker, 2018);
    EXPECT_EQ(f.units[0].motion, (std::array<bool, 3>{true, false, false}));  // acceleration
    EXPECT_EQ(f.units[1].motion, (std::array<bool, 3>{false, false, true}));  // constant velocity
    EXPECT_TRUE(f.engagement1[3]);
    w->Command(4)->click();  // the receiver is open now: it takes the file once
    EXPECT_EQ(made, 2);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(handed, "CAA2TDMxfer.tdm");
}

}  // namespace
}  // namespace molvane::caa

namespace molvane::caa {
namespace {

// The same run handed to the real animation and two-unit windows: each shows the
// crossing's values, new the first time and already open the second.
TEST_F(CrossingWindowTest, ReceivingWindowsShowTheRunCase) {
    RegisterAnimationModules(*currentModules());
    RegisterTimeDistanceModules(*currentModules());
    auto w = open();
    typeCrossing(*w);
    // Unit 2's speed changes between the two hand-overs.
    for (const char* speed : {"40", "30"}) {
        type(*w, {{9, speed}});
        w->Command(1)->click();
        ASSERT_TRUE(finish(*w)) << speed;
        w->Command(5)->click();
        auto* stride = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"ZSTRIDE"));
        ASSERT_TRUE(stride) << speed;
        const QStringList animation = test::ShownTexts(*stride);
        for (const char* value : {speed, "100"})
            EXPECT_TRUE(animation.contains(QString::fromLatin1(value)))
                << speed << ": " << value << " in " << animation.join(u'|').toStdString();

        w->Command(4)->click();
        auto* twoUnit = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"TDM"));
        ASSERT_TRUE(twoUnit) << speed;
        const QStringList units = test::ShownTexts(*twoUnit);
        // The receiver shows its inputs in the configured decimals, a whole speed as "40".
        for (const QString& value : {QString::fromLatin1(speed), QStringLiteral("40")})
            EXPECT_TRUE(units.contains(value))
                << speed << ": " << value.toStdString() << " in " << units.join(u'|').toStdString();
    }
    for (const char16_t* tag : {u"ZSTRIDE", u"TDM"})
        if (auto* r = qobject_cast<QWidget*>(currentModules()->defaultWindow(tag))) r->close();
}

// A text that holds no number has no place in the file, whether the file writes the
// input as its number (the angle, an empty one as 0) or has a blank for it (a unit's
// speed, where a blank would reopen empty, the 40 shown before it lost): Save writes
// nothing over it and says which input holds none, in either unit system.
TEST_F(CrossingWindowTest, ATextThatHoldsNoNumberIsNeverSaved) {
    for (const Settings& units : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        auto w = open();
        typeCrossing(*w);
        const QString file = path("case.caa");
        chooser->answers = {file};
        w->Command(3)->click();
        const QByteArray saved = readFile("case.caa");
        ASSERT_FALSE(saved.isEmpty());
        for (const char* text : {"12e\r", "12,5", "1e400"}) {
            SCOPED_TRACE(text);
            test::TypeOver(*w, AngleInput, QString::fromLatin1(text));
            prompter->answers = {answer::Ok};
            chooser->answers = {file};
            w->Command(3)->click();
            ASSERT_FALSE(prompter->shown.empty());
            EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Angle\" holds no number"))
                << prompter->shown.back().text.toStdString();
            EXPECT_EQ(readFile("case.caa"), saved);
            auto again = open();
            chooser->answers = {file};
            again->Command(2)->click();
            EXPECT_EQ(again->Label(AngleInput)->caption(), "90");
            prompter->shown.clear();
        }
        test::TypeOver(*w, AngleInput, QStringLiteral("90"));
        test::TypeOver(*w, InitialSpeedInput(2), QStringLiteral("12e\r"));
        prompter->answers = {answer::Ok};
        chooser->answers = {file};
        w->Command(3)->click();
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_TRUE(
            prompter->shown.back().text.startsWith("Nothing was saved: \"Unit 2 Speed (Initial)\" holds no number"))
            << prompter->shown.back().text.toStdString();
        EXPECT_EQ(readFile("case.caa"), saved);
        prompter->shown.clear();
    }
}

// A factor of 0 is the blank the file writes and the run takes: typed, it says it counts
// as not given, and the case saved opens again with the factor not given.
TEST_F(CrossingWindowTest, AFactorOfZeroCountsAsNotGiven) {
    auto w = open();
    typeCrossing(*w);
    w->Option1(1)->click();
    test::TypeOver(*w, FactorInput(1), QStringLiteral("0"));
    EXPECT_EQ(w->bindings().inputNote(FactorInput(1)), rule::CountsAsNotGiven());
    test::TypeOver(*w, FactorInput(1), QStringLiteral(".7"));
    EXPECT_EQ(w->bindings().inputNote(FactorInput(1)), "");
    test::TypeOver(*w, FactorInput(1), QStringLiteral("0"));
    const QString file = path("zero.caa");
    chooser->answers = {file};
    w->Command(3)->click();
    EXPECT_TRUE(prompter->shown.empty());
    auto again = open();
    chooser->answers = {file};
    again->Command(2)->click();
    EXPECT_EQ(again->Label(FactorInput(1))->caption(), "");
    EXPECT_TRUE(again->Case.unit[0].factor.blank());
    EXPECT_EQ(RunCaseOf(again->Case).unit[0].DragFactor, RunCaseOf(w->Case).unit[0].DragFactor);
}

// The file has no blank for the angle: emptied, it is the 0 the run takes and the file
// writes, and says so until it shows it; saved through the window's own Save and closed
// with AutoSave, it opens again as that 0. A unit's emptied input opens again empty.
TEST_F(CrossingWindowTest, AnEmptiedAngleOpensAgainAsTheZeroItStoodFor) {
    auto w = open();
    typeCrossing(*w);
    test::TypeOver(*w, {{AngleInput, ""}, {LengthInput(2), ""}});
    EXPECT_EQ(w->bindings().inputNote(AngleInput), "Not given, 0 used");
    EXPECT_EQ(w->Case.angle, 0.0);
    EXPECT_EQ(w->bindings().inputNote(LengthInput(2)), "");
    // Typed again, it says nothing more; emptied, it says so again.
    test::TypeOver(*w, AngleInput, QStringLiteral("45"));
    EXPECT_EQ(w->bindings().inputNote(AngleInput), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeOver(*w, AngleInput, QString());
    EXPECT_EQ(w->bindings().inputNote(AngleInput), "Not given, 0 used");
    const QString file = path("emptied.caa");
    chooser->answers = {file};
    w->Command(3)->click();
    EXPECT_TRUE(prompter->shown.empty());
    auto opened = open();
    chooser->answers = {file};
    opened->Command(2)->click();
    w->close();
    auto autoLoaded = open();
    for (frmTDCAA* again : {opened.get(), autoLoaded.get()}) {
        EXPECT_EQ(again->Label(AngleInput)->caption(), "0");
        EXPECT_EQ(again->Label(LengthInput(2))->caption(), "");
    }
}

// A close with AutoSave while an input holds no number asks: back to the input, or
// closed with the last case as it was last saved. A unit's speed, whose file has a
// blank, asks as the angle does.
TEST_F(CrossingWindowTest, ClosingWithAnInputThatHoldsNoNumberAsks) {
    {
        auto first = open();
        typeCrossing(*first);
        first->close();
    }
    const QByteArray last = readFile("LastFile.caa");
    ASSERT_FALSE(last.isEmpty());
    auto w = open();
    ASSERT_EQ(w->Label(AngleInput)->caption(), "90");
    test::TypeOver(*w, AngleInput, QStringLiteral("12e\r"));
    prompter->answers = {answer::Yes};
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->editLabelIndex(), AngleInput);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.contains("\"LastFile.caa\""));
    prompter->answers = {answer::No};
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readFile("LastFile.caa"), last);

    auto speed = open();
    test::TypeOver(*speed, InitialSpeedInput(2), QStringLiteral("12e\r"));
    prompter->shown.clear();
    prompter->answers = {answer::No};
    speed->close();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("\"Unit 2 Speed (Initial)\" holds no number"));
    EXPECT_EQ(readFile("LastFile.caa"), last);
    auto reopened = open();
    EXPECT_EQ(reopened->Label(InitialSpeedInput(2))->caption(), "40.0000");
}

}  // namespace
}  // namespace molvane::caa
