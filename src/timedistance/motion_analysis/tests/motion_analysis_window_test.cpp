#include "timedistance/motion_analysis/motion_analysis_window.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "platform/beep.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/register.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::man {
namespace {

struct CountingBeeper : Beeper {
    int beeps = 0;
    void beep() override { ++beeps; }
};

class MotionAnalysisWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        currentClock() = clock;
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = false;
        previousBeeper = InstallBeeper(beeper);
    }
    void TearDown() override {
        InstallBeeper(previousBeeper);
        MolvaneTest::TearDown();
    }
    static std::unique_ptr<frmManalysis> open() { return test::OpenWindow<frmManalysis>(1300, 800); }

    // One phase of 100 ft straight, every wheel braking fully, Mu .7, front weight 60 %,
    // final speed 0: typed with keys as a user does.
    void typeOnePhase(frmManalysis& w) {
        test::TypeOver(w, {{0, ".7"}, {23, "0"}, {17, "1"}, {18, "0"}, {19, "60"}, {4, "100"}});
        for (int i = 12; i <= 15; ++i) test::TypeOver(w, i, "100");
    }
    // Two phases of 50 ft, Mu .7, rolling resistance .015, final speed 20: phase 1
    // brakes fully, phase 2 rolls.
    void typeTwoPhases(frmManalysis& w) {
        test::TypeOver(w, {{0, ".7"}, {23, ".015"}, {17, "2"}, {18, "20"}, {19, "60"}, {4, "50"}});
        for (int i = 12; i <= 15; ++i) test::TypeOver(w, i, "100");
        w.Command3(1)->click();  // ">"
        test::TypeOver(w, 4, "50");
    }
    // Starts the animation beside the inputs as "Animation" then "Accept" do.
    void animate(frmManalysis& w) {
        w.Command(1)->click();
        w.Command2(0)->click();
    }

    std::shared_ptr<CountingBeeper> beeper = std::make_shared<CountingBeeper>();
    std::shared_ptr<Beeper> previousBeeper;
};

TEST_F(MotionAnalysisWindowTest, ANewWindowShowsItsEmptyInputs) {
    auto w = open();
    EXPECT_EQ(w->Label(0)->caption(), "0");
    EXPECT_EQ(w->Label(23)->caption(), "0");
    for (int i : {17, 18, 19, 20}) EXPECT_TRUE(w->Label(i)->isBlank()) << i;
    EXPECT_EQ(w->Label(1)->caption(), "1");
    EXPECT_EQ(w->Label(4)->caption(), "0");
    EXPECT_EQ(w->LabelPC5->text(), "Phase ( 1 of 1 )");
    test::TypeOver(*w, 21, "30");
    EXPECT_EQ(w->Label(22)->caption(), "0.99");
}

TEST_F(MotionAnalysisWindowTest, OnePhaseOfFullBrakingShownInTheResultsPanel) {
    auto w = open();
    typeOnePhase(*w);
    animate(*w);
    EXPECT_EQ(w->AnimationView, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
    EXPECT_EQ(w->LabelP2(29)->text(), " .14");
    EXPECT_EQ(w->LabelP2(30)->text(), " .21");
    EXPECT_EQ(w->LabelP2(31)->text(), " .21");
    EXPECT_EQ(w->LabelP2(32)->text(), " .14");
    EXPECT_EQ(w->LabelP2(28)->text(), " .7");
    EXPECT_EQ(w->LabelP2(11)->text(), " 67.1416  f/s");
    EXPECT_EQ(w->LabelP2(1)->text(), " 2.9787  seconds");
    EXPECT_EQ(w->LabelP1(1)->text(), w->LabelP2(1)->text());
    EXPECT_EQ(w->Command1(5)->text(), "Phase:  1 / 1");
    EXPECT_EQ(beeper->beeps, 1);  // after the last phase
}

TEST_F(MotionAnalysisWindowTest, TwoPhasesStepOnTheTimerAndStopWithTheRun) {
    auto w = open();
    typeTwoPhases(*w);
    w->Command(2)->click();  // "Data"
    EXPECT_NEAR(w->InitialSpeed, 51.983651, 5e-7);
    EXPECT_EQ(w->DataCells[0][18]->text(), "51.98");
    EXPECT_EQ(w->DataCells[1][18]->text(), "21.17");
    EXPECT_EQ(w->DataCells[2][7]->text(), "3.79");
    w->Option5(1)->click();  // the animation from the data screen
    EXPECT_EQ(w->AnimationView, 2);
    EXPECT_EQ(w->LabelP1(11)->text(), " 51.9836  f/s");
    EXPECT_EQ(w->LabelP1(5)->text(), " 21.173  f/s");

    w->Command1(1)->click();  // "Automatic": phase 1 at once, then one a tick
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 750);
    EXPECT_EQ(w->AnimationPhase, 1);
    EXPECT_EQ(w->LabelP1(1)->text(), " 1.3669  seconds");
    EXPECT_EQ(beeper->beeps, 0);
    w->Timer1_Timer();
    EXPECT_EQ(w->AnimationPhase, 2);
    EXPECT_EQ(w->LabelP1(1)->text(), " 2.4287  seconds");
    EXPECT_EQ(w->LabelP1(7)->text(), " 3.7956  seconds");
    EXPECT_EQ(w->LabelP1(5)->text(), " 20  f/s");
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Command1(2)->styleSheet().contains("255, 85, 85"));
    EXPECT_EQ(beeper->beeps, 1);

    // A run under way stops when the slider is used and when the animation closes.
    w->Command1(1)->click();
    w->Slider(2)->setValue(2);
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_EQ(w->AnimationPhase, 3);
    w->Command1(1)->click();
    ASSERT_TRUE(w->Timer1->isActive());
    w->Option5_Click(2);  // "Return" shows the inputs
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    w->Timer1_Timer();  // a stray tick steps nothing
    EXPECT_TRUE(w->Frame(1)->isVisible());
}

TEST_F(MotionAnalysisWindowTest, ClosingTheWindowStopsTheAnimation) {
    auto w = open();
    typeTwoPhases(*w);
    animate(*w);
    w->Command1(4)->click();
    QTimer* timer = w->Timer1;
    ASSERT_TRUE(timer->isActive());
    w->close();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MotionAnalysisWindowTest, SavedCaseReadsBackThroughTheSharedReader) {
    auto w = open();
    typeTwoPhases(*w);
    test::TypeOver(*w, 20, "12.5");
    w->Check1->setChecked(true);  // a save never sends to the document
    ASSERT_TRUE(w->saveCase(path("two.spn")));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_TRUE(w->Frame(1)->isVisible());  // the data screen was not built
    const QByteArray bytes = readFile("two.spn");
    EXPECT_EQ(bytes.count("\r\n"), 10);
    const MotionAnalysisFile f = ReadMotionAnalysisFile(bytes);
    ASSERT_TRUE(f.complete());
    EXPECT_EQ(f.initialSlipAngle, 12.5);
    EXPECT_EQ(f.finalSpeed, 20);
    EXPECT_EQ(f.phases[0].linearDistance(), 50);
    EXPECT_EQ(f.phases[0].values[10], 100);  // braking LR
    EXPECT_EQ(f.phases[1].values[10], 0);
    EXPECT_NEAR(*f.startSpeed, 51.983651, 5e-7);
    EXPECT_EQ(f.totalDistance, 100.0);
    EXPECT_EQ(f.mu, 0.7);
    EXPECT_EQ(f.rollingResistance, 0.015);

    auto back = open();
    ASSERT_TRUE(back->loadCase(path("two.spn")));
    back->refresh();
    EXPECT_EQ(back->Label(20)->caption(), "12.5");
    EXPECT_EQ(back->Case.initialSlipAngle, 12.5);
    EXPECT_EQ(back->Label(17)->caption(), "2");
    EXPECT_EQ(back->Case.phases[2].linear, 50);
    ASSERT_TRUE(back->saveCase(path("again.spn")));
    EXPECT_EQ(readFile("again.spn"), bytes);

    // An empty Final Speed is written blank and shows 0 after loading.
    test::TypeOver(*back, 18, "");
    ASSERT_TRUE(back->saveCase(path("blank.spn")));
    EXPECT_EQ(ReadMotionAnalysisFile(readFile("blank.spn")).finalSpeed, BlankMarker);
    ASSERT_TRUE(w->loadCase(path("blank.spn")));
    w->refresh();
    EXPECT_EQ(w->Label(18)->caption(), "0");
}

// The ".spn" file holds Mu, the rolling resistance, the number of phases and every
// phase value as a number, an empty input as 0: a text there that holds no number has
// no place in it. The window's Save then writes nothing over the file and says which
// inputs hold no number; a value typed in their place saves, and reopens in a fresh
// window as it was shown, in M/H and in metric. A common value the file keeps blank
// is saved blank.
TEST_F(MotionAnalysisWindowTest, SaveWritesNothingWhileAnInputHoldsNoNumberItsFileCannotHold) {
    const struct {
        int input;
        const char *text, *value;
    } cases[] = {
        {0, "12e", ".7"}, {23, "12,5", "0"}, {17, "1e400", "1"}, {4, "12e", "100"}, {12, "abc", "100"},
    };
    for (const Settings& settings : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = settings;
        SCOPED_TRACE(settings.on(opt::Metric) ? "metric" : "M/H");
        auto w = open();
        typeOnePhase(*w);
        chooser->answers.push_back(path("one.spn"));
        w->Command(5)->click();
        ASSERT_TRUE(prompter->shown.empty());
        const QByteArray saved = readFile("one.spn");
        for (const auto& c : cases) {
            const QString name = w->bindings().inputName(c.input);
            SCOPED_TRACE(name.toStdString());
            test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.text) + "\r");
            // The Save says why at once: no name is asked.
            prompter->answers.push_back(answer::Ok);
            w->Command(5)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith(QStringLiteral("Nothing was saved: \"") + name +
                                                               "\" holds no number"))
                << prompter->shown.back().text.toStdString();
            EXPECT_EQ(readFile("one.spn"), saved);
            prompter->shown.clear();
            test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.value) + "\r");
        }
        // A Final Speed, whose file has a blank, is refused as well: the blank would
        // reopen empty. Emptied, it is written as the file's blank.
        const QByteArray before = readFile("blank.spn");
        test::TypeIntoInput(*w, 18, "12e\r");
        prompter->answers.push_back(answer::Ok);
        w->Command(5)->click();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Final Speed\" holds no number"));
        EXPECT_EQ(readFile("blank.spn"), before);
        prompter->shown.clear();
        test::TypeOver(*w, 18, QString());
        chooser->answers.push_back(path("blank.spn"));
        w->Command(5)->click();
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_EQ(ReadMotionAnalysisFile(readFile("blank.spn")).finalSpeed, BlankMarker);

        auto back = test::OpenWindowWith<frmManalysis>(path("one.spn"), 1300, 800);
        w->refresh();
        for (int i : {0, 23, 17, 4, 12, 19})
            EXPECT_EQ(back->Label(i)->caption().toStdString(), w->Label(i)->caption().toStdString()) << i;
    }
}

// A Number of Phases is held to 1..99, and a Final Speed or a Front Weight (%) below 0,
// or a Front Weight above 100, is none the row takes: Save refuses while it stands, and
// emptied (the file keeps its blank there, read back as 0) the case the window computes
// with is the one its file holds, so a fresh window that opens the file computes the
// same. The ends of each range stay taken, and a reason goes with its cause.
TEST_F(MotionAnalysisWindowTest, ValuesBelowTheirRangeReopenAsTheWindowComputedWithThem) {
    auto w = open();
    typeOnePhase(*w);
    test::TypeOver(*w, {{12, "0"}, {15, "0"}, {7, "20"}});  // the front wheels brake alone, slipping
    test::TypeIntoInput(*w, 17, "-100\r");
    EXPECT_EQ(w->Label(17)->caption(), "1");
    EXPECT_EQ(w->Case.countInForce(), 1);
    EXPECT_EQ(w->bindings().inputNote(17), "Held to its limit, 1 used");
    const struct {
        int input;
        const char *typed, *reason;
    } refused[] = {
        {18, "-100", "Below 0: not taken"}, {19, "-100", "Below 0: not taken"}, {19, "150", "Above 100: not taken"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        test::TypeIntoInput(*w, r.input, QString::fromLatin1(r.typed) + "\r");
        EXPECT_EQ(w->Label(r.input)->caption(), r.typed);
        EXPECT_TRUE(w->bindings().inputField(r.input)->kept().blank());
        EXPECT_EQ(w->bindings().inputNote(r.input), r.reason);
        EXPECT_TRUE(w->bindings().noteLineText().contains(w->bindings().inputName(r.input) + ": " + r.reason));
    }
    prompter->answers.push_back(answer::Ok);
    w->Command(5)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith(
        "Nothing was saved: \"Final Speed\" holds -100, a number it does not take (Below 0: not taken) and "
        "\"Front Weight (%)\" holds 150"))
        << prompter->shown.back().text.toStdString();
    prompter->shown.clear();
    test::TypeOver(*w, 18, QString());
    test::TypeOver(*w, 19, QString());
    chooser->answers.push_back(path("below.spn"));
    w->Command(5)->click();
    EXPECT_TRUE(prompter->shown.empty());
    auto back = test::OpenWindowWith<frmManalysis>(path("below.spn"), 1300, 800);
    EXPECT_EQ(back->Label(17)->caption(), "1");
    EXPECT_EQ(back->Label(18)->caption(), "0");
    EXPECT_EQ(back->Label(19)->caption(), "0");
    w->RunDataPass();
    back->RunDataPass();
    EXPECT_EQ(back->LastPass.InitialSpeed, w->LastPass.InitialSpeed);

    const struct {
        int input;
        const char* typed;
        double kept;
    } ends[] = {{17, "99", 99}, {17, "1", 1},   {19, "0", 0}, {19, "100", 100},
                {18, "0", 0},   {18, "30", 30}, {20, "0", 0}, {20, "12.5", 12.5}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.typed);
        test::TypeIntoInput(*w, e.input, QString::fromLatin1(e.typed) + "\r");
        EXPECT_EQ(w->Label(e.input)->caption(), e.typed);
        EXPECT_EQ(w->bindings().inputNote(e.input), "");
        EXPECT_EQ(w->bindings().inputField(e.input)->kept(), e.kept);
    }
}

// A Number of Phases counts whole phases: one typed between two whole numbers counts
// the nearest (a half the even one), says so while it stands as typed, and shows the
// count once it is complete; the data pass, the file and a fresh window that opens it
// all hold that count.
// A slip angle keeps its sign wherever it is typed: the phase's slip is the mean of
// the slips at its start and end, so an Initial Slip Angle of -10 before a phase that
// ends at -10 slides at -10 as 10 and 10 slide at 10. The file holds it as typed and a
// fresh window reopens it; only the file's blank mark reads back as not given (0), so
// that text typed as the angle says it is not taken, and Save writes nothing for it.
TEST_F(MotionAnalysisWindowTest, ANegativeInitialSlipAngleIsTakenAndSavedAsTyped) {
    auto w = open();
    typeOnePhase(*w);
    for (const char* slip : {"10", "-10"}) {
        SCOPED_TRACE(slip);
        test::TypeIntoInput(*w, 20, QString::fromLatin1(slip) + "\r");
        test::TypeIntoInput(*w, 7, QString::fromLatin1(slip) + "\r");
        EXPECT_EQ(w->bindings().inputNote(20), "");
        w->RunDataPass();
        ASSERT_EQ(w->LastPass.rows.size(), 2u);
        EXPECT_EQ(w->LastPass.rows[1].slip, Val(QString::fromLatin1(slip)));
    }
    const double slidingStart = w->LastPass.InitialSpeed;
    chooser->answers.push_back(path("slip.spn"));
    w->Command(5)->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(ReadMotionAnalysisFile(readFile("slip.spn")).initialSlipAngle, -10.0);
    auto back = test::OpenWindowWith<frmManalysis>(path("slip.spn"), 1300, 800);
    EXPECT_EQ(back->Label(20)->caption(), "-10");
    back->RunDataPass();
    EXPECT_EQ(back->LastPass.InitialSpeed, slidingStart);

    test::TypeIntoInput(*w, 20, "-99.9999\r");
    EXPECT_EQ(w->bindings().inputNote(20), "-99.9999 marks a value not given: not taken");
    EXPECT_TRUE(w->Case.initialSlipAngle.blank());
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(w->saveCase(path("blank.spn")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith(
        "Nothing was saved: \"Initial Slip Angle\" holds -99.9999, a number it does not take"));
}

// The file has no blank for Mu, the rolling resistance, the number of phases or a phase
// value: an input emptied there says what it stands for ("Not given, 0 used") until the
// window shows it, the window computes with that, and the file and a fresh window that
// opens it hold it.
TEST_F(MotionAnalysisWindowTest, AnEmptiedInputWhoseFileHasNoBlankSaysWhatItStandsFor) {
    const struct {
        int input;
        const char* used;
    } emptied[] = {{0, "0"}, {23, "0"}, {17, "1"}, {2, "0"}, {4, "0"}, {7, "0"}, {9, "0"}, {15, "0"}};
    auto w = open();
    typeOnePhase(*w);
    test::TypeOver(*w, {{23, ".02"}, {2, ".1"}, {7, "5"}, {9, "3"}});
    for (const auto& e : emptied) {
        const QString name = w->bindings().inputName(e.input);
        SCOPED_TRACE(name.toStdString());
        test::TypeOver(*w, e.input, "");
        EXPECT_EQ(w->bindings().inputNote(e.input), QStringLiteral("Not given, ") + e.used + QStringLiteral(" used"));
        EXPECT_TRUE(w->bindings().noteLineText().contains(name + QStringLiteral(": Not given")));
        EXPECT_EQ(w->bindings().inputField(e.input)->kept(), Val(QString::fromLatin1(e.used)));
    }
    EXPECT_EQ(w->Case.countInForce(), 1);
    chooser->answers.push_back(path("emptied.spn"));
    w->Command(5)->click();
    EXPECT_TRUE(prompter->shown.empty());
    // The next re-display shows what was used, and the reasons go.
    w->refresh();
    for (const auto& e : emptied) {
        EXPECT_EQ(w->Label(e.input)->caption(), e.used) << e.input;
        EXPECT_EQ(w->bindings().inputNote(e.input), "") << e.input;
    }
    auto back = test::OpenWindowWith<frmManalysis>(path("emptied.spn"), 1300, 800);
    for (const auto& e : emptied) EXPECT_EQ(back->Label(e.input)->caption(), e.used) << e.input;
    // Typing a value again takes it, with no reason.
    test::TypeOver(*w, 0, ".5");
    EXPECT_EQ(w->bindings().inputNote(0), "");
    EXPECT_EQ(w->Case.mu, 0.5);
}

TEST_F(MotionAnalysisWindowTest, ACountBetweenWholeNumbersSaysWhichCountIsUsed) {
    const struct {
        const char* typed;
        int used;
    } counts[] = {{"1.4", 1}, {"1.5", 2}, {"2.5", 2}, {"2.6", 3}, {"98.5", 98}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        typeOnePhase(*w);
        const QString used = QString::number(c.used);
        test::TypeOver(*w, 17, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->Label(17)->caption(), c.typed);
        EXPECT_EQ(w->Case.countInForce(), c.used);
        EXPECT_EQ(w->bindings().reasonOnShow(17),
                  w->bindings().inputName(17) + QStringLiteral(": A whole number, ") + used + " used");
        EXPECT_EQ(w->LabelPC5->text(), QStringLiteral("Phase ( 1 of ") + used + " )");
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(17)->caption(), used);
        chooser->answers.push_back(path("count.spn"));
        w->Command(5)->click();
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_EQ(w->LastPass.rows.size(), std::size_t(c.used) + 1);
        EXPECT_EQ(ReadMotionAnalysisFile(readFile("count.spn")).phaseCount, c.used);
        auto back = test::OpenWindowWith<frmManalysis>(path("count.spn"), 1300, 800);
        EXPECT_EQ(back->Label(17)->caption(), used);
        EXPECT_EQ(back->Case.countInForce(), c.used);
    }
    // A whole count says nothing.
    auto w = open();
    test::TypeOver(*w, 17, "3");
    EXPECT_EQ(w->bindings().inputNote(17), "");
}

// Closing with AutoSave while an input holds no number the file can hold asks: Yes goes
// back to that input with the window open, No closes it and keeps the last case as it
// was saved.
TEST_F(MotionAnalysisWindowTest, ACloseWithAutoSaveAsksWhileAnInputHoldsNoNumber) {
    handoverFlags().AutoSaveOn = true;
    auto w = open();
    typeOnePhase(*w);
    ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    const QByteArray last = readFile("LastFile.spn");
    test::TypeIntoInput(*w, 4, "12e\r");
    prompter->answers = {answer::Yes};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("\"Linear (phase)\" holds no number"))
        << prompter->shown.back().text.toStdString();
    EXPECT_EQ(w->editLabelIndex(), 4);
    EXPECT_EQ(w->Label(4)->caption(), "12e");

    prompter->answers = {answer::No};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(readFile("LastFile.spn"), last);
}

TEST_F(MotionAnalysisWindowTest, DataScreenKeepsTheSettingAndSendsOnlyFilledPages) {
    currentSettings().CfgOpt[0] = 4;
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = open();
    test::TypeOver(*w, {{0, ".7"}, {17, "24"}, {19, "50"}});
    QStringList pictured;
    reportSession().captureActiveWindow = [&w, &pictured] {
        pictured << w->Label33->text();
        return w->grab().toImage();
    };
    w->Check1->setChecked(true);
    w->Command(2)->click();
    EXPECT_EQ(pictured, (QStringList{"Page 1 of 2", "Page 2 of 2"}));
    EXPECT_EQ(reportSession().pdfPages, 2);
    EXPECT_TRUE(EndPdfDocument());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(currentSettings().CfgOpt[0], 4);
    EXPECT_EQ(w->DataCells[0][0]->text(), "12");
    EXPECT_EQ(w->DataCells[12][0]->text(), "24");
    // "Next Page" on the last page stays there.
    w->Option5(4)->click();
    EXPECT_EQ(w->Label33->text(), "Page 2 of 2");
    // The output files were written from the key frame's time.
    EXPECT_TRUE(readFile("mAnalysisS.asc").startsWith("Molvane Motion Analysis"));
    EXPECT_FALSE(readFile("mAnalysisC.csv").isEmpty());
    EXPECT_FALSE(readFile("mAnalysisO.out").isEmpty());
}

// The list of measured points is read value by value, blanks, commas and line ends
// alike between them: a row a line with or without a comma at its end, blanks or tabs
// in place of commas, the count on the first row's line, all on one line, a value a
// line, numbers in quotes: each gives the three phases.
TEST_F(MotionAnalysisWindowTest, MeasuredPointsImportedFromCsv) {
    const char* forms[] = {
        "3\r\n10,0,0\r\n25,1.5,0\r\n40,3,0\r\n", "3\r\n10,0,0,\r\n25,1.5,0,\r\n40,3,0,\r\n",
        "3\n10 0 0\n25 1.5 0\n40 3 0",           "3\n10\t0\t0\n25\t1.5\t0\n40\t3\t0\n",
        "3,10,0,0\r\n25,1.5,0\r\n40,3,0\r\n",    "3,10,0,0,25,1.5,0,40,3,0",
        "3\n10\n0\n0\n25\n1.5\n0\n40\n3\n0\n",   "3\r\n\"10\",0,0\r\n25,1.5,0\r\n\"40\",\"3\",0\r\n",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        auto w = open();
        writeFile("points.csv", form);
        chooser->answers.push_back(path("points.csv"));
        w->Command(7)->click();
        EXPECT_EQ(w->Case.countInForce(), 3);
        EXPECT_EQ(w->Label(17)->caption(), "3");
        EXPECT_EQ(w->Case.phases[1].linear, 10);
        EXPECT_EQ(w->Case.phases[2].linear, 15);
        EXPECT_EQ(w->Case.phases[3].linear, 15);
        EXPECT_EQ(w->Case.phases[3].offset, 3);
        w->Command3(1)->click();
        EXPECT_EQ(w->Label(4)->caption(), "15");
        EXPECT_EQ(w->Label(5)->caption(), "1.5");
        // A cancelled choice reads nothing.
        chooser->answers.push_back(QString());
        w->Command(7)->click();
        EXPECT_EQ(w->Case.countInForce(), 3);
    }

    // A count above 99 takes the first 99 rows of its list.
    auto w = open();
    QByteArray many = "150\r\n";
    for (int k = 1; k <= 150; ++k) many += QByteArray::number(k) + ",0,0\r\n";
    writeFile("many.csv", many);
    chooser->answers.push_back(path("many.csv"));
    w->Command(7)->click();
    EXPECT_EQ(w->Case.countInForce(), 99);
    EXPECT_EQ(w->Label(17)->caption(), "99");
    EXPECT_EQ(w->Case.phases[99].linear, 1);
}

// "Open .CSV File" reads a list of measured points alone: a saved case (of this window
// or another), a file whose values do not fill its count or outrun it, a value that is
// no number, or an empty file is refused with the file's name and why, and the phases,
// the caption and the case a close would save stay as they were.
TEST_F(MotionAnalysisWindowTest, AFileThatIsNoListOfPointsIsRefusedAndChangesNothing) {
    auto w = open();
    typeTwoPhases(*w);
    chooser->answers.push_back(path("two.spn"));
    w->Command(5)->click();
    const QByteArray spn = readFile("two.spn");
    // An inline-momentum case: values in print zones, a format marker first.
    const QByteArray zones = " 2000\r\n 3000          3500          .5\r\n 20            0\r\n";
    // A vectors case: its marker, then a few values.
    const QByteArray vec = " 2011\r\n 30\r\n 20\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* why;
    } refused[] = {
        {"empty.csv", "", "it is empty"},
        {"blanks.csv", "  \r\n \r\n", "it is empty"},
        {"case.csv", spn,
         "its count of 2000 phases asks for 6000 values after it (distance, offset and height each), and it holds 40"},
        {"zones.csv", zones,
         "its count of 2000 phases asks for 6000 values after it (distance, offset and height each), and it holds 5"},
        {"vec.csv", vec,
         "its count of 2011 phases asks for 6033 values after it (distance, offset and height each), and it holds 2"},
        {"none.csv", "0\r\n10,0,0\r\n", "its first value, \"0\", is no number of phases of 1 or more"},
        {"title.csv", "Phases\r\n1\r\n10,0,0\r\n", "its first value, \"Phases\", is no number of phases of 1 or more"},
        {"negative.csv", "-4\r\n1,2,3\r\n", "its first value, \"-4\", is no number of phases of 1 or more"},
        {"nan.csv", "nan\r\n1,2,3\r\n", "its first value, \"nan\", is no number of phases of 1 or more"},
        {"count.csv", "3\r\n",
         "its count of 3 phases asks for 9 values after it (distance, offset and height each), and it holds 0"},
        {"short.csv", "4\n5,1,0\n",
         "its count of 4 phases asks for 12 values after it (distance, offset and height each), and it holds 3"},
        {"wide.csv", "2\r\n10,0,0,7\r\n20,0,0\r\n",
         "its count of 2 phases asks for 6 values after it (distance, offset and height each), and it holds 7"},
        {"word.csv", "2\r\n10,x,0\r\n20,0,0\r\n", "line 2 holds \"x\", which is no number"},
        // Two commas in a row are one separator, as blanks are: the row holds two values.
        {"gap.csv", "2\r\n10,,0\r\n20,0,0\r\n",
         "its count of 2 phases asks for 6 values after it (distance, offset and height each), and it holds 5"},
    };
    const QString caption = w->caption();
    ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    const QByteArray last = readFile("LastFile.spn");
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        writeFile(r.name, r.bytes);
        chooser->answers.push_back(path(r.name));
        prompter->answers.push_back(answer::Ok);
        w->Command(7)->click();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_EQ(prompter->shown.back().text, QStringLiteral("\"%1\" was not read: %2. Nothing on show changed.")
                                                   .arg(QString::fromLatin1(r.name), QString::fromLatin1(r.why)));
        prompter->shown.clear();
        EXPECT_EQ(w->caption(), caption);
        EXPECT_EQ(w->Case.countInForce(), 2);
        EXPECT_EQ(w->Label(17)->caption(), "2");
        ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
        EXPECT_EQ(readFile("LastFile.spn"), last);
    }
}

TEST_F(MotionAnalysisWindowTest, OddInputsNeverCrashOrLoseTheCase) {
    auto w = open();
    // A Number of Phases above 99 stands as typed while it is typed, held to 99 and said
    // so; left, it shows 99 and still says why; a count too large to hold stands as
    // typed with its reason; one below 1 is held to 1.
    const QString held = w->bindings().inputName(17) + QStringLiteral(": Held to its limit, 99 used");
    test::TypeOver(*w, 17, "150");
    EXPECT_EQ(w->Label(17)->caption(), "150");
    EXPECT_EQ(w->Case.countInForce(), 99);
    EXPECT_EQ(w->bindings().reasonOnShow(17), held);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(17)->caption(), "99");
    EXPECT_EQ(w->bindings().reasonOnShow(17), held);
    test::TypeOver(*w, 17, "1e400");
    EXPECT_EQ(w->Label(17)->caption(), "1e400");
    EXPECT_TRUE(w->bindings().reasonOnShow(17).contains("Too large a number: not taken"));
    test::TypeOver(*w, 17, "0");
    EXPECT_EQ(w->bindings().reasonOnShow(17), w->bindings().inputName(17) + ": Held to its limit, 1 used");
    w->refresh();
    EXPECT_EQ(w->Case.countInForce(), 1);
    test::TypeOver(*w, 0, "");
    test::TypeOver(*w, 4, "abc");
    EXPECT_TRUE(w->Case.phases[1].linear.blank());  // no number: blank, counting 0
    EXPECT_EQ(w->bindings().inputNote(4), "Not a number");
    test::TypeOver(*w, 1, "500");  // a phase that does not exist: entries are dropped
    test::TypeOver(*w, 4, "7");
    w->refresh();
    for (int view = 0; view < 3; ++view) w->CycleAnimationView();
    w->Command(2)->click();
    w->Option5(1)->click();
    for (int i = 0; i < 3; ++i) w->Command1(3)->click();

    // A missing vehicle file draws the centre mark and goes on.
    w->refresh();
    w->Command(1)->click();
    w->Check(0)->click();
    chooser->answers.push_back(path("missing.crs"));
    w->Command2(1)->click();
    EXPECT_EQ(w->Options.CrsVehicleFile, path("missing.crs"));
    EXPECT_EQ(w->AnimationView, 1);

    // A file that is not a motion analysis leaves the case and the ".spn" alone.
    writeFile("good.spn", readFile("good.spn"));
    ASSERT_TRUE(w->saveCase(path("good.spn")));
    const QByteArray good = readFile("good.spn");
    writeFile("junk.spn", "letters only");
    prompter->answers.push_back(1);
    EXPECT_FALSE(w->loadCase(path("junk.spn")));
    EXPECT_EQ(readFile("good.spn"), good);
}

TEST_F(MotionAnalysisWindowTest, ScaleVehicleOutlineDrawnFromItsCrushFile) {
    CrushVehicleFile car;
    car.vehicle.vehicleLength = 186;
    car.vehicle.vehicleWidth = 75;
    car.vehicle.wheelbase = 108;
    ASSERT_TRUE(SaveCrushVehicleFile(path("car.crs"), car).ok);
    auto w = open();
    typeOnePhase(*w);
    w->Command(1)->click();
    w->Check(0)->click();
    EXPECT_TRUE(w->Command2(1)->isEnabled());
    chooser->answers.push_back(path("car.crs"));
    w->Command2(1)->click();
    EXPECT_EQ(w->Command2(1)->toolTip(), path("car.crs"));
    const QImage withOutline = w->Picture1(0)->Render();
    // The same phase as a box: a different picture.
    w->Command(6)->click();
    w->Command(1)->click();
    w->Check(0)->click();
    w->Command2(0)->click();
    EXPECT_NE(w->Picture1(0)->Render(), withOutline);
    EXPECT_EQ(w->Scene.VehicleScale, 1.0);  // the legend's last view
}

TEST_F(MotionAnalysisWindowTest, KeysWalkTheInputsAndFactorsComeBackInTheInputsUnit) {
    QDir(folder()).mkpath(QStringLiteral("Manual-PDF"));
    for (const char* pdf : {"moman.pdf", "tdist2.pdf"}) writeFile(QStringLiteral("Manual-PDF/") + pdf, "%PDF-1.4");
    auto w = open();
    w->Command(3)->click();  // "Formulae"
    ASSERT_FALSE(launcher->urls.empty());
    EXPECT_TRUE(launcher->urls.back().endsWith("Manual-PDF/tdist2.pdf"));
    w->Label_Click(4);
    test::PressKey(test::FocusedControl(*w), Qt::Key_F1);
    EXPECT_TRUE(launcher->urls.back().endsWith("Manual-PDF/moman.pdf"));
    // The keys walk the inputs as the screen shows them, not by their numbers: the
    // phase column, then the vehicle's inputs beside it; the tilt only while on show.
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 0, 24)), "23 17 18 19 20 21 22 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0 23");
    test::ExpectTabReachesEveryInputOnShow(*w, 1, "inputs");
    w->Command(1)->click();  // "Animation Options" shows the tilt
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 0, 25)),
              "23 17 18 19 20 21 22 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 0 23");
    test::ExpectTabReachesEveryInputOnShow(*w, 1, "animation options");
    w->refresh();

    // With rates, a factor of .5 picked up for "Mu (P-Adjustment)" stands as 16.1.
    Settings& s = currentSettings();
    s.set(opt::AccelFactor, 0);
    s.set(opt::AccelRate);
    RegisterTimeDistanceModules(*currentModules());
    w->requestDragFactor(2);
    ASSERT_TRUE(TransferAdf(0.5));
    AdfFormClosed(true);
    w->refresh();
    EXPECT_EQ(w->Case.phases[1].muAdjust, 0.5);
    EXPECT_EQ(w->Label(2)->caption(), "16.1");
    // Typed, the same rate is the same factor.
    test::TypeOver(*w, 2, "16.1");
    EXPECT_NEAR(w->Case.phases[1].muAdjust.or0(), 0.5, 1e-12);
    QApplication::closeAllWindows();
}

TEST_F(MotionAnalysisWindowTest, PhasesKeepTheirOwnInputsWhileStepping) {
    auto w = open();
    test::TypeOver(*w, 17, "4");
    for (int phase = 1; phase <= 4; ++phase) {
        test::TypeOver(*w, 8, QString::number(phase));  // slip adjustment LR
        test::TypeOver(*w, 12, QString::number(10 * phase));
        if (phase == 2) w->Check2->click();  // airborne
        if (phase < 4) w->Command3(1)->click();
    }
    EXPECT_EQ(w->LabelPC5->text(), "Phase ( 4 of 4 )");
    w->Command3(1)->click();  // ">" stays on the last phase
    EXPECT_EQ(w->CurrentPhase, 4);
    for (int i = 0; i < 3; ++i) w->Command3(0)->click();
    w->Command3(0)->click();  // "<" stays on the first
    EXPECT_EQ(w->Label(1)->caption(), "1");
    w->Command3(1)->click();
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->Label(12)->caption(), "20");
    w->Command3(1)->click();
    EXPECT_FALSE(w->Check2->isChecked());
    // "Clear" empties the wheel inputs of phase 3 alone.
    w->Command(0)->click();
    EXPECT_TRUE(w->Label(8)->isBlank());
    EXPECT_TRUE(w->Case.phases[3].braking[LR].blank());  // counts 0
    EXPECT_EQ(w->Case.phases[4].braking[LR], 40);
    EXPECT_EQ(w->Case.phases[2].airborne, 1);
    EXPECT_EQ(w->Case.phases[3].airborne, 0);
    // A phase number typed moves the entries without touching its airborne flag.
    test::TypeOver(*w, 1, "2");
    test::TypeOver(*w, 9, "7");
    EXPECT_EQ(w->Case.phases[2].slipAdjust[LF], 7);
    EXPECT_EQ(w->Case.phases[2].airborne, 1);
}

TEST_F(MotionAnalysisWindowTest, ClosingSavesTheLastCaseWithoutBuildingOrSending) {
    handoverFlags().AutoSaveOn = true;
    auto w = open();
    typeOnePhase(*w);
    w->Check1->setChecked(true);  // an unexpected report question would fail the test
    w->close();
    const MotionAnalysisFile f = ReadMotionAnalysisFile(readFile("LastFile.spn"));
    ASSERT_TRUE(f.complete());
    EXPECT_NEAR(*f.startSpeed, 67.1416, 5e-5);
    EXPECT_EQ(beeper->beeps, 0);
    EXPECT_FALSE(QFile::exists(path("mAnalysisS.asc")));

    // The next window reloads it.
    handoverFlags().AutoLoadOn = true;
    auto again = open();
    EXPECT_EQ(again->Label(0)->caption(), "0.7");
    EXPECT_EQ(again->Case.phases[1].braking[RR], 100);
}

// A wheel at 0 % braking without slip angle rolls freely, against the rolling
// resistance alone. With no drag in any phase and the vehicle at rest at the end, it
// never moves: the data screen's speeds are 0 and the message line says why at the
// Final Speed; the reason goes as soon as a wheel brakes. With a Final Speed the free
// roll keeps that speed through the phase, and nothing is said.
TEST_F(MotionAnalysisWindowTest, AVehicleThatNeverMovesSaysWhy) {
    auto w = open();
    // What the data screen's run says of the output files it wrote is no reason.
    const auto saysNoReason = [&] {
        const QString line = w->bindings().noteLineText();
        return line.isEmpty() || line.startsWith(QStringLiteral("Output files written in"));
    };
    test::TypeOver(*w, {{0, ".7"}, {17, "1"}, {19, "60"}, {4, "100"}});
    EXPECT_EQ(w->bindings().noteLineText(), "");  // nothing is computed before it is asked for
    w->Command(2)->click();
    EXPECT_EQ(w->LastPass.InitialSpeed, 0);
    test::ExpectReasonAt(*w, 18,
                         QStringLiteral("0, and no phase slows the vehicle (a wheel at 0 % braking without slip "
                                        "angle rolls freely, against the rolling resistance alone): every "
                                        "speed is 0"),
                         "data screen");
    EXPECT_FALSE(w->bindings().reasonOnShow(18).isEmpty());
    w->Option5(2)->click();  // "Return"
    test::TypeOver(*w, 12, "100");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    w->Command(2)->click();
    EXPECT_GT(w->LastPass.InitialSpeed, 0);
    EXPECT_TRUE(saysNoReason()) << w->bindings().noteLineText().toStdString();
    // Free roll at a Final Speed of 20: the speed stays 20, nothing to say.
    w->Option5(2)->click();
    test::TypeOver(*w, {{12, "0"}, {18, "20"}});
    w->Command(2)->click();
    EXPECT_DOUBLE_EQ(w->LastPass.InitialSpeed, 20);
    EXPECT_NEAR(w->LastPass.PhaseTimes[1], 5, 1e-12);
    EXPECT_TRUE(saysNoReason()) << w->bindings().noteLineText().toStdString();
}

// The drag-factor pick-ups beside Mu and Mu (P-Adjustment) stand on their inputs' rows
// with a caption; no option button, box or button of the window is without one.
TEST_F(MotionAnalysisWindowTest, EveryChoiceHasACaption) {
    auto w = open();
    for (int i : {0, 2}) {
        EXPECT_EQ(w->Option3(i)->text(), "f");
        const QRect input(w->Label(i)->mapTo(w.get(), QPoint(0, 0)), w->Label(i)->size());
        const QRect pick(w->Option3(i)->mapTo(w.get(), QPoint(0, 0)), w->Option3(i)->size());
        EXPECT_LT(std::abs(pick.center().y() - input.center().y()), input.height()) << i;
        EXPECT_GT(pick.left(), input.right()) << i;
    }
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->text().trimmed().isEmpty())
            << b->metaObject()->className() << " " << b->objectName().toStdString();
}

// The data screen widens the window in its document area; "Return" gives the inputs
// back at the size they had, and so does leaving an animation for the inputs.
TEST_F(MotionAnalysisWindowTest, TheDataScreenGivesTheWindowBackAtItsSize) {
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    auto* w = new frmManalysis;
    QMdiSubWindow* sub = area.addSubWindow(w);
    w->load();
    test::SettleLayouts();
    typeOnePhase(*w);
    test::SettleLayouts();
    const QSize inputs = sub->size();
    w->Command(2)->click();
    test::SettleLayouts();
    ASSERT_GT(sub->width(), inputs.width()) << "the data screen needs more room than the inputs";
    w->Option5(2)->click();
    test::SettleLayouts();
    EXPECT_EQ(sub->size(), inputs);
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 17);
    // Data, its animation, then back to the inputs.
    w->Command(2)->click();
    w->Option5(1)->click();
    test::SettleLayouts();
    w->Command(1)->click();
    test::SettleLayouts();
    EXPECT_EQ(w->AnimationView, 0);
    EXPECT_EQ(sub->size(), inputs);
    // A size the user gives the window while the data screen shows is the size it keeps.
    w->Command(2)->click();
    test::SettleLayouts();
    const QSize chosen = sub->size() - QSize(100, 0);
    sub->resize(chosen);
    test::SettleLayouts();
    w->Option5(2)->click();
    test::SettleLayouts();
    EXPECT_EQ(sub->size(), chosen);
}

TEST_F(MotionAnalysisWindowTest, EveryViewFits) {
    test::OnLayoutScreens([] {
        auto w = test::LoadedWindow<frmManalysis>();
        test::ShowInWorkArea(w.get());
        for (FormView& v : w->layoutViews()) {
            v.show();
            test::ExpectLayoutFits(w.get(), v.name);
        }
    });
}

}  // namespace
}  // namespace molvane::man
