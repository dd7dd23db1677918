#include "timedistance/recorded_speed/recorded_speed_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <numeric>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "core/report_choices.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/multi_events/multi_events_window.h"
#include "timedistance/multi_events/tests/multi_events_settings.h"
#include "timedistance/register.h"

namespace molvane::edm {
namespace {

class RecordedSpeedWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = tdme::testing::MilesPerHourAt(4);
    }
    static std::unique_ptr<frmTDEDM> open() { return test::OpenWindow<frmTDEDM>(1300, 800); }
    // Phase 1 from `v1` to the first speed, then one phase a further speed, 1 s each.
    static void phases(frmTDEDM& w, const char* v1, std::initializer_list<const char*> finals) {
        test::TypeOver(w, {{2, v1}, {4, "1"}});
        bool first = true;
        for (const char* v : finals) {
            if (!first) w.Command2(3)->click();  // "Add"
            test::TypeOver(w, 3, QString::fromLatin1(v));
            first = false;
        }
    }
};

// Over a phase from 60 to 30 f/s in 2 s, a speed below 0, a time of 0 or below, a
// value too large to be a case and a word give no results, and say why at the input
// and on the message line.
TEST_F(RecordedSpeedWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {2, "-1", "Must not be below 0"},
        {2, "1e308", "Gives no possible result"},
        {2, "abc", "Not a number"},
        {3, "-1", "Must not be below 0"},
        {3, "1e308", "Gives no possible result"},
        {3, "abc", "Not a number"},
        {4, "-1", "Must be above 0"},
        {4, "0", "Must be above 0"},
        {4, "1e308", "Gives no possible result"},
        {4, "abc", "Not a number"},
    };
    std::vector<int> outputs(14);
    std::iota(outputs.begin(), outputs.end(), 0);
    for (const auto& c : cases) {
        auto w = open();
        test::TypeOver(*w, {{2, "60"}, {3, "30"}, {4, "2"}});
        ASSERT_NE(w->Data(1)->text(), "");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(test::ShownOutputs(w->Data, outputs), "") << c.input << " " << c.typed;
        EXPECT_EQ(w->Label(c.input)->caption(), c.typed);
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), c.typed);
    }
}

// Tab walks the phase's three inputs, the range and the markers, as the screen shows
// them (it stopped at the phase's time and went round to the first speed).
TEST_F(RecordedSpeedWindowTest, TabReachesEveryInputOnShow) {
    auto w = open();
    test::ExpectTabReachesEveryInputOnShow(*w, 2, "inputs");
    for (int i : {1, 5, 6, 7}) {
        const std::vector<int> walk = test::TabWalk(*w, 2, 8);
        EXPECT_NE(std::find(walk.begin(), walk.end(), i), walk.end()) << i;
    }
}

TEST_F(RecordedSpeedWindowTest, TypedPhaseShowsFactorRateAndDistance) {
    auto w = open();
    EXPECT_EQ(w->caption(), "Time-Distance EDM");
    EXPECT_EQ(w->Label(4)->caption(), "1");
    test::TypeOver(*w, {{2, "60"}, {3, "30"}, {4, "2"}});
    EXPECT_EQ(w->Data(8)->text(), " .6832");
    EXPECT_TRUE(w->Data(9)->text().startsWith(" 15 ")) << w->Data(9)->text().toStdString();
    EXPECT_TRUE(w->Data(1)->text().startsWith(" 132 ")) << w->Data(1)->text().toStdString();
    EXPECT_EQ(w->Data(11)->text(), " .6832");
    EXPECT_EQ(w->Frame(4)->title(), "Output for Phase 1");
    // Enter walks to the next input, wrapping from the time to the Start Phase.
    w->Label_Click(4);
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 0);
    QTest::keyClick(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 4);
}

// A value typed on the number pad is the value typed on the keyboard: the pad types on
// from what the edit box holds ("67."), whatever the window shows in the speed's caption
// meanwhile ("67").
TEST_F(RecordedSpeedWindowTest, TheNumberPadTypesTheSpeedsAsTheKeys) {
    currentSettings() = test::FpsWithFpsSecondary();
    const auto pad = [](frmTDEDM& w, int input, std::initializer_list<int> keys) {
        QTest::mouseClick(w.Label(input), Qt::LeftButton);
        for (int k : keys) QTest::mouseClick(w.frameNP()->CommandNP(k), Qt::LeftButton);
    };
    auto w = open();
    w->checkNP()->click();
    ASSERT_TRUE(w->frameNP()->isVisibleTo(w.get()));
    test::TypeOver(*w, 4, QStringLiteral("2.3"));
    pad(*w, 2, {keypad::Clear, 6, 7, keypad::Point, 8});
    pad(*w, 3, {keypad::Clear, 3, 3, keypad::Point, 9});
    EXPECT_EQ(w->Label(2)->caption(), "67.8");
    EXPECT_EQ(w->Label(3)->caption(), "33.9");
    EXPECT_TRUE(w->Data(1)->text().startsWith(" 116.955 ")) << w->Data(1)->text().toStdString();
    auto keys = open();
    test::TypeOver(*keys, {{4, "2.3"}, {2, "67.8"}, {3, "33.9"}});
    EXPECT_EQ(w->Data(1)->text(), keys->Data(1)->text());
}

TEST_F(RecordedSpeedWindowTest, AddWalkAndEqualTimes) {
    auto w = open();
    const QColor darkRed(192, 0, 0);
    const auto timeInk = [&] { return w->Label(4)->palette().color(QPalette::WindowText); };
    EXPECT_NE(timeInk(), darkRed);
    phases(*w, "60", {"50", "45"});
    // The time "Add" proposed stands in dark red.
    EXPECT_EQ(timeInk(), darkRed);
    EXPECT_EQ(w->Case.PhaseCount, 2);
    EXPECT_EQ(w->Label(1)->caption(), "2");
    EXPECT_EQ(w->Label(4)->caption(), "2");
    EXPECT_EQ(w->Label(2)->caption(), "50");  // starts where phase 1 ended
    w->Command2(1)->click();                  // "<---"
    EXPECT_EQ(w->Case.CurrentPhase, 1);
    w->Command2(1)->click();  // beeps at phase 1
    EXPECT_EQ(w->Case.CurrentPhase, 1);
    w->Command2(2)->click();
    // Phase 2 logged at the time of phase 1 with a change of speed: no solution.
    test::TypeOver(*w, 4, QStringLiteral("1"));
    EXPECT_EQ(w->Data(8)->text(), "No Solution");
    EXPECT_EQ(w->Data(6)->text(), "No Solution (Phase 2)");
}

// A Start Phase above the End raises the End to it as it is typed; one that is no
// number ("4e" left, whose "4" raised it) names no phase, and the End stands as it did.
TEST_F(RecordedSpeedWindowTest, AStartPhaseThatIsNoNumberLeavesTheEndPhaseAsItWas) {
    auto w = open();
    phases(*w, "60", {"55", "50", "45", "40", "35"});
    ASSERT_EQ(w->Case.PhaseCount, 5);
    test::TypeOver(*w, 1, QStringLiteral("3"));
    // "4e" while it is typed has no value of its own: the End stays, as for a word.
    test::TypeOver(*w, 0, QStringLiteral("4e"));
    EXPECT_EQ(w->Label(1)->caption(), "3");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(1)->caption(), "3");
    EXPECT_EQ(w->EndPhase, Quantity(3.0));
    EXPECT_EQ(w->bindings().reasonOnShow(0), "Start Phase: Not a number");
    // A number stands, and the End follows it.
    test::TypeOver(*w, 0, QStringLiteral("4"));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(1)->caption(), "4");
}

// An End Phase typed beyond the phases of the case is said at once: the range ends at
// the last phase until the input, selected again, is corrected.
TEST_F(RecordedSpeedWindowTest, AnEndPhaseBeyondTheLastPhaseIsSaid) {
    auto w = open();
    ASSERT_EQ(w->Case.PhaseCount, 1);
    test::TypeIntoInput(*w, 1, QStringLiteral("50"));
    EXPECT_EQ(w->bindings().reasonOnShow(1), "End Phase: Beyond the last phase (1): the range ends there");
    test::TypeOver(*w, 1, QStringLiteral("1"));
    EXPECT_EQ(w->bindings().reasonOnShow(1), "");
}

// A number still being typed ("3e" of "3e1") has no value of its own: a phase input
// leaves no results, and an End Phase says nothing of the phases there are, as for a
// word there; the number completed counts.
TEST_F(RecordedSpeedWindowTest, ANumberStillTypedLeavesNoResultsAndSaysNothing) {
    std::vector<int> outputs(14);
    std::iota(outputs.begin(), outputs.end(), 0);
    auto w = open();
    test::TypeOver(*w, {{2, "60"}, {3, "30"}, {4, "2"}});
    for (const auto& [input, back] : {std::pair{2, "60"}, {3, "30"}, {4, "2"}}) {
        SCOPED_TRACE(input);
        test::TypeOver(*w, input, QStringLiteral("3e"));
        EXPECT_EQ(test::ShownOutputs(w->Data, outputs), "");
        EXPECT_EQ(w->bindings().reasonOnShow(input), "");
        test::TypeKeys(w->TextS, QStringLiteral("1"));
        EXPECT_NE(w->Data(1)->text(), "");
        test::TypeOver(*w, input, QString::fromLatin1(back));
    }
    test::TypeOver(*w, 1, QStringLiteral("5e"));
    EXPECT_EQ(w->bindings().reasonOnShow(1), "");
    EXPECT_NE(w->Data(1)->text(), "");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->bindings().reasonOnShow(1), "End Phase: Not a number");
}

TEST_F(RecordedSpeedWindowTest, DataTableIgnoreTicksAndRemoveLastPhase) {
    auto w = open();
    phases(*w, "60", {"50", "40", "45"});
    w->Command2(4)->click();  // "Data Table"
    EXPECT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(1)->isVisibleTo(w.get()));
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->dataScreen->cell(1, ColTime), "1");
    EXPECT_FALSE(w->Check2(4)->isVisibleTo(w.get()));
    w->Check2(2)->click();  // IGNORE phase 2
    EXPECT_EQ(w->Case.PhaseIgnore[2], 1);
    // Phase 3 now runs from 50 M/H at 1 s to 45 M/H at 3 s.
    EXPECT_NEAR(w->Case.PhaseDistance[3], 95 * 88.0 / 60, 1e-9);
    for (int k = 0; k < 4; ++k) w->Option5(5)->click();  // "Remove Last Phase"
    EXPECT_EQ(w->Case.PhaseCount, 1);
    EXPECT_EQ(w->Label(1)->caption(), "1");
    EXPECT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
    w->Option5(2)->click();  // "Return"
    EXPECT_TRUE(w->Frame(1)->isVisibleTo(w.get()));
}

TEST_F(RecordedSpeedWindowTest, SendToDocumentSendsEveryPage) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = open();
    QStringList pictured;
    reportSession().captureActiveWindow = [&w, &pictured] {
        pictured << w->dataScreen->pageLabel()->text();
        return w->grab().toImage();
    };
    test::TypeOver(*w, {{2, "60"}, {3, "59"}, {4, "1"}});
    for (int k = 2; k <= 31; ++k) w->Command2(3)->click();
    EXPECT_EQ(w->Case.PhaseCount, 31);
    w->Check1->setChecked(true);
    w->Command2(4)->click();
    EXPECT_EQ(pictured, (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(reportSession().pdfPages, 3);
    ASSERT_TRUE(EndPdfDocument());
    // The screen stays on the last page: phase 31 alone.
    EXPECT_EQ(w->dataScreen->cell(1, ColTime), "31");
    EXPECT_TRUE(w->dataScreen->cell(2, ColTime).isEmpty());
}

// A page that cannot be delivered stops the run before the next page; the next run
// starts clean and sends every page.
TEST_F(RecordedSpeedWindowTest, SendToDocumentStopsAtARefusedPageAndTheNextRunStartsClean) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = open();
    QStringList pictured;
    bool refuse = true;
    reportSession().captureActiveWindow = [&w, &pictured, &refuse] {
        pictured << w->dataScreen->pageLabel()->text();
        return refuse ? QImage() : w->grab().toImage();
    };
    test::TypeOver(*w, {{2, "60"}, {3, "59"}, {4, "1"}});
    for (int k = 2; k <= 31; ++k) w->Command2(3)->click();
    w->Check1->setChecked(true);
    prompter->answers = {answer::Ok};  // "could not be taken"
    w->Command2(4)->click();
    EXPECT_EQ(pictured, QStringList{"Page 1 of 3"});
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(reportSession().pdfOpen());

    refuse = false;
    pictured.clear();
    w->Option5(2)->click();  // "Return"
    w->Check1->setChecked(true);
    w->Command2(4)->click();
    EXPECT_EQ(pictured, (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    EXPECT_EQ(reportSession().pdfPages, 3);
    EXPECT_TRUE(EndPdfDocument());
}

TEST_F(RecordedSpeedWindowTest, MakeTd3FileHandsThePhasesToTheMultipleEventsWindow) {
    RegisterTimeDistanceModules(*currentModules());
    auto w = open();
    phases(*w, "60", {"50", "45", "45", "55"});
    w->Command2(5)->click();  // "Make .TD3 file"
    QFile f(QStringLiteral("EDM.td3"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const tdme::EventsFileRead read = tdme::MultipleEventsFile::read(f.readAll());
    ASSERT_EQ(read.records.size(), 4u);
    const int modes[] = {2, 2, 3, 1};
    const std::optional<double> braking[] = {100, 100, std::nullopt, std::nullopt};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(read.records[k].mode, modes[k]);
        EXPECT_EQ(read.records[k].inputs[3], braking[k]);
    }
    auto* me = qobject_cast<tdme::frmTDME*>(currentModules()->defaultWindow(u"TD3"));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Case.EventCount, 4);
    EXPECT_EQ(me->Case.event(3).EventMode, 3);

    // The ignore example, handed to the window already open: three events.
    w->Command2(4)->click();
    w->Option5(5)->click();  // phases 60-50, 50-45, 45-45
    w->Option5(2)->click();
    test::TypeOver(*w, 3, QStringLiteral("40"));  // phase 3 ends at 40 (current phase 3)
    w->Command2(2)->click();
    w->Command2(3)->click();
    test::TypeOver(*w, 3, QStringLiteral("55"));
    w->Command2(1)->click();
    w->Command2(1)->click();
    test::TypeOver(*w, 3, QStringLiteral("40"));  // phase 2: 50 to 40
    w->Command2(2)->click();
    test::TypeOver(*w, 3, QStringLiteral("45"));  // phase 3: 40 to 45
    w->Case.PhaseIgnore[2] = 1;
    w->Command2(5)->click();
    EXPECT_EQ(me->Case.EventCount, 3);
    EXPECT_EQ(me->Case.event(2).EventMode, 2);
    EXPECT_NEAR(me->Case.event(2).EventSpeedInitial, 50 * 88.0 / 60, 1e-9);
    EXPECT_EQ(me->Case.event(3).EventMode, 1);
    me->close();
}

TEST_F(RecordedSpeedWindowTest, GraphMarkersAndAZeroWidthPicture) {
    auto w = open();
    test::TypeOver(*w, {{2, "60"}, {3, "30"}, {4, "2"}});
    w->Command2(0)->click();  // "Graphics (Re-draw)"
    ASSERT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_GT(w->graphLayout().segments, 0);
    test::TypeOver(*w, 5, QStringLiteral("1"));
    w->Option1(1)->click();  // time 1 s: 66 ft/s (45 M/H) after 77 ft
    EXPECT_EQ(w->Label(7)->caption(), "45");
    // The given value is light green, the found ones in the highlight colour.
    const auto back = [&](int i) { return w->Label(i)->palette().color(QPalette::Window); };
    EXPECT_EQ(back(5), QColor(192, 255, 192));
    EXPECT_EQ(back(6), w->palette().color(QPalette::Light));
    EXPECT_EQ(back(7), w->palette().color(QPalette::Light));
    EXPECT_EQ(w->Label(6)->caption(), "77");
    EXPECT_EQ(w->MarkerMode, 0);
    // A left click on the upper half at a quarter of the time axis asks for that time.
    const double x = 2 * w->graphLayout().xScale[0] * 0.5;
    w->Picture1_MouseUp(1, 0, x, 100);
    EXPECT_EQ(w->Label(5)->caption(), ".5");
    EXPECT_EQ(back(5), QColor(192, 255, 192));
    test::TypeOver(*w, 7, QStringLiteral("40"));
    w->Option1(3)->click();
    EXPECT_EQ(back(7), QColor(192, 255, 192));
    EXPECT_EQ(back(5), w->palette().color(QPalette::Light));
    EXPECT_TRUE(w->lastMarker().found);

    w->Picture1->setMinimumSize(0, 0);
    w->Picture1->setFixedWidth(0);
    w->DrawPhasesGraph();  // draws nothing, and returns
    EXPECT_EQ(w->GraphWidth, 0);
}

// An input whose text holds no number ("12e" left by Return, Tab or pasted, "12,5",
// "1e400") holds no value: the window's Save writes nothing and says which input, and a
// close with AutoSave asks first; No keeps the last case as it was (here none: none is
// written), in M/H and in metric.
TEST_F(RecordedSpeedWindowTest, AnInputThatHoldsNoNumberIsNeverSaved) {
    const struct {
        int input;
        const char* text;
        bool pasted;
        Qt::Key leave;
    } cases[] = {
        {2, "12e", false, Qt::Key_Return},  {2, "12e", true, Qt::Key_Return},    {2, "60e", false, Qt::Key_Return},
        {2, "12,5", false, Qt::Key_Return}, {2, "1e400", false, Qt::Key_Return}, {3, "12e", false, Qt::Key_Tab},
        {4, "2e", false, Qt::Key_Return},
    };
    for (const Settings& settings : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = settings;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.input) +
                         (settings.on(opt::Metric) ? ", metric" : ", M/H"));
            handoverFlags().AutoLoadOn = false;
            handoverFlags().AutoSaveOn = true;
            QFile::remove(path("phases.edm"));
            QFile::remove(path("LastFile.edm"));
            auto w = open();
            for (auto [i, text] : {std::pair{2, "60"}, {3, "30"}, {4, "2"}})
                test::TypeIntoInput(*w, i, QString::fromLatin1(text) + "\r");
            test::TypeOver(*w, c.input, QString::fromLatin1(c.text), c.pasted ? 0 : 40);
            test::PressKey(w->TextS, c.leave);
            EXPECT_EQ(w->Label(c.input)->caption(), c.text);
            EXPECT_EQ(w->Data(1)->text(), "");  // no results of a value nobody typed
            prompter->shown.clear();
            prompter->answers = {answer::Ok};
            chooser->answers = {path("phases.edm")};
            w->Command(SaveButton)->click();
            chooser->answers.clear();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith(
                QStringLiteral("Nothing was saved: \"%1\"").arg(w->bindings().inputName(c.input))))
                << prompter->shown.back().text.toStdString();
            EXPECT_FALSE(QFile::exists(path("phases.edm")));
            prompter->answers = {answer::No};
            w->close();
            EXPECT_EQ(prompter->shown.size(), 2u);
            EXPECT_FALSE(QFile::exists(path("LastFile.edm")));
        }
    }
}

// A Start Phase below the first is held to it by its row: it stands as typed and says
// so while it is typed, phase 1 used, and shows 1 once it is complete.
TEST_F(RecordedSpeedWindowTest, AStartPhaseBelowTheFirstIsHeldToIt) {
    auto w = open();
    phases(*w, "60", {"50", "40"});
    test::TypeIntoInput(*w, 0, "0");
    EXPECT_EQ(w->Label(0)->caption(), "0");
    EXPECT_EQ(w->StartPhase, Quantity(1.0));
    EXPECT_EQ(w->bindings().reasonOnShow(0), "Start Phase: Held to its limit, 1 used");
    EXPECT_EQ(w->Data(7)->text(), " 2  seconds");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(0)->caption(), "1");
    test::TypeIntoInput(*w, 3, "45");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// An End Phase typed below the Start Phase ends the range at the Start, and a number
// typed there says so while it stands; the start of one ("-") or an emptied box says
// nothing, and a number in range takes the note away.
TEST_F(RecordedSpeedWindowTest, AnEndPhaseBelowTheStartSaysThePhaseUsed) {
    auto w = open();
    phases(*w, "60", {"50", "40", "30"});
    test::TypeOver(*w, 0, "2");
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {{"1", "End Phase: Held to its limit, 2 used"}, {"-", ""}, {"", ""}, {"3", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::TypeIntoInput(*w, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->bindings().reasonOnShow(1), c.said);
    }
}

// A Start Phase typed past the End moves the End along with it; the start of a number
// that never completes ("3e") names no phase, and the End takes back the phase it held.
TEST_F(RecordedSpeedWindowTest, AStartThatHoldsNoNumberGivesTheEndBackItsPhase) {
    auto w = open();
    phases(*w, "60", {"50", "40", "30"});
    test::TypeOver(*w, 1, "2");
    test::TypeIntoInput(*w, 0, "3");
    EXPECT_EQ(w->Label(1)->caption(), "3");
    test::TypeKeys(w->TextS, "e");
    EXPECT_EQ(w->Label(0)->caption(), "3e");
    EXPECT_EQ(w->Label(1)->caption(), "2");
    EXPECT_EQ(w->EndPhase, Quantity(2.0));
}

// A later phase starts where the phase before it ends: a V1 typed there that is another
// speed says which one is used while it stands, and shows it once it is left; the
// output, the data table, the file and the hand-over all carry that one speed.
TEST_F(RecordedSpeedWindowTest, AV1TypedIntoALaterPhaseSaysItStartsWhereThePhaseBeforeEnds) {
    RegisterTimeDistanceModules(*currentModules());
    auto w = open();
    phases(*w, "60", {"40", "30"});
    ASSERT_EQ(w->Case.CurrentPhase, 2);
    test::TypeIntoInput(*w, 2, "50");
    EXPECT_EQ(w->Label(2)->caption(), "50");
    EXPECT_EQ(w->bindings().inputNote(2), "Phase 2 starts where phase 1 ends: 40 used");
    EXPECT_TRUE(w->bindings().noteLineText().contains("Initial Speed (V1): Phase 2 starts where phase 1 ends"));
    EXPECT_TRUE(w->Data(2)->text().startsWith(" 40 ")) << w->Data(2)->text().toStdString();
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(2)->caption(), "40");
    EXPECT_EQ(w->bindings().inputNote(2), "");
    EXPECT_NEAR(w->Case.V1(2), 40 * 88.0 / 60, 1e-9);

    w->Command2(4)->click();  // "Data Table"
    EXPECT_EQ(w->dataScreen->cell(2, ColV1), w->dataScreen->cell(1, ColV2));
    w->Option5(2)->click();
    w->Command2(5)->click();  // "Make .TD3 file"
    QFile td3(QStringLiteral("EDM.td3"));
    ASSERT_TRUE(td3.open(QIODevice::ReadOnly));
    const tdme::EventsFileRead read = tdme::MultipleEventsFile::read(td3.readAll());
    ASSERT_EQ(read.records.size(), 2u);
    ASSERT_TRUE(read.records[1].inputs[6]);
    EXPECT_NEAR(*read.records[1].inputs[6], 40 * 88.0 / 60, 1e-9);
    if (auto* me = qobject_cast<tdme::frmTDME*>(currentModules()->defaultWindow(u"TD3"))) me->close();

    // A V1 typed over a phase not on show since (a file's) is the speed it starts from too.
    w->Case.Phases[2].v1 = 70 * 88.0 / 60;
    w->Command2(1)->click();  // "<---": phase 1 on show
    EXPECT_NEAR(w->Case.V1(2), 40 * 88.0 / 60, 1e-9);
    ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    handoverFlags().AutoLoadOn = true;
    auto back = open();
    EXPECT_EQ(back->Case.CurrentPhase, 2);
    EXPECT_EQ(back->Label(2)->caption(), "40");
}

TEST_F(RecordedSpeedWindowTest, CaseFileSavedAndReloadedOnOpening) {
    {
        auto w = open();
        phases(*w, "60", {"50", "45", "40"});
        ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    }
    ASSERT_TRUE(QFile::exists(QStringLiteral("LastFile.edm")));
    handoverFlags().AutoLoadOn = true;
    auto w = open();
    EXPECT_EQ(w->Case.PhaseCount, 3);
    EXPECT_EQ(w->Case.CurrentPhase, 3);
    EXPECT_EQ(w->Label(1)->caption(), "3");
    EXPECT_EQ(w->Label(3)->caption(), "40");
    EXPECT_TRUE(w->caption().endsWith("   LastFile.edm")) << w->caption().toStdString();
    // The marker lines wait at the left edge as short strokes in the upper and lower half.
    const double h = w->Picture1->height();
    for (int k = 1; k <= 4; ++k) {
        const QRect r = w->Line1(k)->geometry();
        EXPECT_EQ(r.left(), 0) << k;
        EXPECT_EQ(r.width(), 1) << k;
        EXPECT_NEAR(r.top(), k <= 2 ? h / 4.4 : h / 1.3, 1) << k;
        EXPECT_NEAR(r.top() + r.height(), k <= 2 ? h / 4 : h / 1.2, 1) << k;
        EXPECT_FALSE(w->Line1(k)->isHidden()) << k;
    }
    // A file with no phases changes nothing.
    QFile bad(QStringLiteral("none.edm"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(" 2003 \r\n 0 \r\n");
    bad.close();
    prompter->answers.push_back(answer::Ok);  // it says the file counts no phase
    w->loadCase(QStringLiteral("none.edm"));
    EXPECT_EQ(w->Case.PhaseCount, 3);
}

}  // namespace
}  // namespace molvane::edm

namespace molvane::edm {
namespace {

TEST_F(RecordedSpeedWindowTest, TwoHundredFiftyPhasesAndBlankInputs) {
    auto w = open();
    // Blank inputs: every command runs without a solution to show.
    for (int k : {0, 1, 2, 3, 4, 5}) w->Command2(k == 5 ? 0 : k)->click();
    w->Command2(4)->click();
    w->Option5(2)->click();
    test::TypeOver(*w, 2, QString());
    w->Command2(0)->click();

    test::TypeOver(*w, {{2, "60"}, {3, "59"}, {4, "1"}});
    while (w->Case.PhaseCount < MaxPhases) w->Command2(3)->click();
    EXPECT_EQ(w->Label(1)->caption(), "250");
    w->Command2(3)->click();  // refused at the limit
    EXPECT_EQ(w->Case.PhaseCount, MaxPhases);
    w->Command2(0)->click();
    EXPECT_GT(w->graphLayout().segments, 0);
    w->Command2(4)->click();
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 17");
}

}  // namespace
}  // namespace molvane::edm
