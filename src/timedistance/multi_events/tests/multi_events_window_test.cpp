#include "timedistance/multi_events/multi_events_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <memory>
#include <numeric>
#include <tuple>

#include "core/adf_request.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/register.h"

namespace molvane::tdme {
namespace {

// The number a shown value starts with, and a value cut (not rounded) to four decimals.
double Shown(const QLabel* l) { return Val(l->text()); }
double Cut4(double v) { return std::trunc(v * 1e4) / 1e4; }

class MultiEventsWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    template <class W = frmTDME>
    static std::unique_ptr<W> open() {
        return test::OpenWindow<W>(1300, 800);
    }
    static void type(MultipleEventsWindow& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        test::TypeOver(w, inputs);
    }
    // A deceleration event from `vi` to a stop at factor .7, full braking.
    static void stopFrom(MultipleEventsWindow& w, const char* vi) {
        w.Option1(ModeDeceleration)->click();
        type(w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, vi}, {SpeedFinalInput, "0"}});
    }
    void addEvents(MultipleEventsWindow& w, int count) {
        for (int i = 1; i < count; ++i) {
            stopFrom(w, "60");
            w.Command2(1)->click();
        }
        stopFrom(w, "60");
    }
};

// Over a stop from 60 f/s, a value no event can have, or one whose results cannot be
// shown, empties the event's results and totals and says why at the input and on the
// message line, in both windows. (A distance, a time or a deceleration's initial speed
// typed as 0 is one the event works out: see the meaningful inputs.)
template <class W>
void ExpectImpossibleInputSaysWhy() {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {MuInput, "0", "Must be above 0"},
        {MuInput, "-1", "Must be above 0"},
        {MuInput, "1e308", "Gives no possible result"},
        {GradeTestInput, "1e308", "Too steep to slow on"},
        {GradeSceneInput, "1e308", "Gives no possible result"},
        {GradeSceneInput, "-1", "Too steep to slow on"},
        {BrakingInput, "0", "Must be above 0"},
        {BrakingInput, "-1", "Must be above 0"},
        {BrakingInput, "101", "Must not be above 100"},
        {BrakingInput, "1e308", "Must not be above 100"},
        {DistanceInput, "-1", "Must not be below 0"},
        {DistanceInput, "1e308", "Gives no possible result"},
        {TimeInput, "-1", "Must not be below 0"},
        {TimeInput, "1e308", "Gives no possible result"},
        {SpeedInitialInput, "-1", "Must not be below 0"},
        {SpeedInitialInput, "1e308", "Gives no possible result"},
        {SpeedFinalInput, "-1", "Must not be below 0"},
        {SpeedFinalInput, "1e308", "Gives no possible result"},
    };
    std::vector<int> outputs(16);
    std::iota(outputs.begin(), outputs.end(), 1);
    for (const auto& c : cases) {
        auto w = test::OpenWindow<W>(1300, 800);
        w->Option1(ModeDeceleration)->click();
        test::TypeOver(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
        ASSERT_EQ(w->Data(9)->text(), " 79.858  ft");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(test::ShownOutputs(w->Data, outputs), "") << c.input << " " << c.typed;
        EXPECT_EQ(w->Label18->text(), "") << c.input << " " << c.typed;
        EXPECT_EQ(w->Label19->text(), "") << c.input << " " << c.typed;
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), c.typed);
    }
    // The message line names each input by its caption, the two grades by what they
    // are of.
    auto w = test::OpenWindow<W>(1300, 800);
    const char* names[] = {"",         "Mu",   "Grade (Test)",    "Grade (Scene)", "Braking",
                           "Distance", "Time", "Speed (Initial)", "Speed (Final)"};
    for (int k = 1; k <= InputCount; ++k) EXPECT_EQ(w->bindings().inputName(k).toStdString(), names[k]);
    test::TypeOver(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "-1"}, {DistanceInput, "-5"}});
    EXPECT_EQ(w->bindings().noteLineText().toStdString(),
              "Distance: Must not be below 0; Speed (Initial): Must not be below 0");
    // With its factor, an event short of values says how many more it needs, of the
    // value typed as 0 it would work out where there is one.
    test::TypeOver(*w, {{SpeedInitialInput, "0"}, {DistanceInput, ""}});
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "Speed (Initial): Counts as not given: Increase by 2");
    test::TypeOver(*w, {{SpeedInitialInput, ""}});
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "Increase by 2");
}

TEST_F(MultiEventsWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    ExpectImpossibleInputSaysWhy<frmTDME>();
    ExpectImpossibleInputSaysWhy<frmTDMS>();
}

// A number still being typed ("6e" of "6e1") has no value of its own: the event is no
// more solved for the blank it holds (a distance the stop would work out) than for a
// word there, nothing is said of it, and the number completed is the event's again.
template <class W>
void ExpectANumberStillTypedToLeaveNoResults() {
    const struct {
        int input;
        const char* onTheWay;
        const char* rest;
    } cases[] = {
        {MuInput, "7e", "-1"},
        {GradeTestInput, "0e", "0"},
        {BrakingInput, "1e", "2"},
        {SpeedInitialInput, "6e", "1"},
    };
    std::vector<int> outputs(16);
    std::iota(outputs.begin(), outputs.end(), 1);
    auto w = test::OpenWindow<W>(1300, 800);
    w->Option1(ModeDeceleration)->click();
    test::TypeOver(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
    ASSERT_EQ(w->Data(9)->text(), " 79.858  ft");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onTheWay);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.onTheWay));
        EXPECT_EQ(test::ShownOutputs(w->Data, outputs), "");
        EXPECT_EQ(w->Label18->text(), "");
        EXPECT_EQ(w->bindings().reasonOnShow(c.input), "");
        EXPECT_EQ(w->bindings().noteLineText(), "");
        test::TypeKeys(w->TextS, QString::fromLatin1(c.rest));
        EXPECT_EQ(w->Data(9)->text(), " 79.858  ft");
    }
}

TEST_F(MultiEventsWindowTest, ANumberStillTypedLeavesNoResultsAsAWordDoes) {
    ExpectANumberStillTypedToLeaveNoResults<frmTDME>();
    ExpectANumberStillTypedToLeaveNoResults<frmTDMS>();
}

// The reason for results no event can have stays at the input they come from when the
// window shows itself again in other units (which starts editing at Mu) and when
// another input is typed.
TEST_F(MultiEventsWindowTest, AReasonStaysAtTheInputItComesFrom) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {GradeSceneInput, "-1", "Too steep to slow on"},
        {GradeTestInput, "1", "Too steep to slow on"},
        {GradeSceneInput, "1e308", "Gives no possible result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        currentSettings() = test::FpsWithFpsSecondary();
        auto w = open();
        stopFrom(*w, "60");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), "typed");
        currentSettings() = test::MetricKphWithMps();
        w->refresh();
        EXPECT_EQ(w->editLabelIndex(), MuInput);
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), "in K/H");
        EXPECT_EQ(w->bindings().inputNote(MuInput), "");
        test::TypeOver(*w, SpeedInitialInput, QStringLiteral("90"));
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), "another input typed");
        EXPECT_EQ(w->bindings().inputNote(SpeedInitialInput), "");
    }
}

// Tab reaches "Re Do" below the event's inputs and every other input on show.
TEST_F(MultiEventsWindowTest, TabReachesReDoAndEveryInputOnShow) {
    auto tdme = open();
    auto tdms = open<frmTDMS>();
    for (MultipleEventsWindow* w :
         {static_cast<MultipleEventsWindow*>(tdme.get()), static_cast<MultipleEventsWindow*>(tdms.get())}) {
        w->Option1(ModeDeceleration)->click();
        EXPECT_EQ(test::Walked(test::TabWalk(*w, SpeedFinalInput, 2)), "9 1");
        EXPECT_EQ(test::Walked(test::TabWalk(*w, MuInput, 1, true)), "9");
        test::ExpectTabReachesEveryInputOnShow(*w, MuInput, "deceleration");
        w->Option1(ModeConstantSpeed)->click();
        test::ExpectTabReachesEveryInputOnShow(*w, DistanceInput, "constant speed");
    }
}

TEST_F(MultiEventsWindowTest, NewWindowsShowOneEmptyDecelerationEvent) {
    auto me = open<frmTDME>();
    EXPECT_EQ(me->Frame(2)->title(), "Time Distance - Event 1 of 1");
    EXPECT_EQ(me->Label17->text(), "1");
    EXPECT_EQ(me->LabelPC->text(), "Event (Max: 250)");
    EXPECT_TRUE(me->Option1(ModeDeceleration)->isChecked());
    EXPECT_TRUE(me->Frame(5)->isHidden());
    EXPECT_EQ(me->Command(0)->text(), "Open .TD3 File");
    auto ms = open<frmTDMS>();
    EXPECT_EQ(ms->Frame(2)->title(), "Time Distance - Surface 1 of 1");
    EXPECT_EQ(ms->LabelPC->text(), "Surface (Max: 10)");
    EXPECT_EQ(ms->Command2(1)->text(), "Add Surface");
    EXPECT_EQ(ms->caption(), "Time-Distance Multiple Surfaces");
}

// Where the commands stand in the window, and which of them are out of sight.
std::string CommandsInSight(MultipleEventsWindow& w, const QWidget& sub) {
    QStringList out;
    for (QPushButton* b :
         {w.Command(OpenButton), w.Command(SaveButton), w.Command2(TimeTableButton), w.Command2(DistanceTableButton)}) {
        const QRect at(b->mapTo(&sub, QPoint()), b->size());
        out << QStringLiteral("%1 at %2").arg(b->text()).arg(at.y());
        if (!sub.rect().contains(at)) out << QStringLiteral("out of sight");
    }
    return out.join(u' ').toStdString();
}

// The results and the totals of a second event come into room kept for them from the
// opening, in M/H and in metric, on a laptop's document area: the first results and
// "Add Event" leave the window as wide as it opened and move no input or command; the
// commands stand above the totals, in sight.
TEST_F(MultiEventsWindowTest, OpensWithTheRoomItsResultsTake) {
    const auto opensWithRoom = [](auto* w) {
        QMdiArea documents;
        documents.resize(1229, 520);
        documents.show();
        QMdiSubWindow* sub = documents.addSubWindow(w);
        w->load();
        test::SettleLayouts();
        const int width = sub->width();
        const auto places = test::ControlPlaces(w);
        stopFrom(*w, "60");
        test::SettleLayouts();
        EXPECT_EQ(sub->width(), width);
        EXPECT_EQ(test::MovedControls(places, test::ControlPlaces(w), QStringLiteral("with results")).join(u'\n'), "");
        const auto commandsInSight = [&] { return CommandsInSight(*w, *sub); };
        const std::string commands = commandsInSight();
        w->Command2(AddEventButton)->click();
        stopFrom(*w, "40");
        test::SettleLayouts();
        EXPECT_TRUE(w->Frame(TotalsFrame)->isVisible());
        EXPECT_EQ(sub->width(), width);
        EXPECT_EQ(commandsInSight(), commands);
        EXPECT_EQ(commands.find("out of sight"), std::string::npos) << commands;
    };
    for (const Settings& s : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = s;
        opensWithRoom(new frmTDME);
        opensWithRoom(new frmTDMS);
    }
}

TEST_F(MultiEventsWindowTest, TypedEventsShowTheirFactorsAndSolutions) {
    auto w = open();
    const double g = 32.2;
    // Deceleration with half braking: f (Level) .7, f (Drag) .35, then on a 5 % grade.
    type(*w, {{MuInput, ".7"},
              {GradeTestInput, "0"},
              {GradeSceneInput, "0"},
              {BrakingInput, "50"},
              {SpeedInitialInput, "60"},
              {SpeedFinalInput, "0"}});
    EXPECT_DOUBLE_EQ(Shown(w->Data(3)), .7);
    EXPECT_DOUBLE_EQ(Shown(w->Data(6)), .35);
    test::TypeOver(*w, GradeSceneInput, ".05");
    const double grade = std::atan(.05);
    EXPECT_DOUBLE_EQ(Shown(w->Data(6)), Cut4(std::cos(grade) * .35 + std::sin(grade)));

    // Acceleration from standstill over 100 ft: T = sqrt(2D / (g Mu)), Vf = g Mu T.
    w->Option1(ModeAcceleration)->click();
    EXPECT_TRUE(w->Label(GradeSceneInput)->isHidden());
    type(*w,
         {{MuInput, ".3"}, {DistanceInput, "100"}, {TimeInput, ""}, {SpeedInitialInput, "0"}, {SpeedFinalInput, ""}});
    const double T = std::sqrt(2 * 100 / (g * .3));
    EXPECT_DOUBLE_EQ(Shown(w->Data(11)), Cut4(T));
    EXPECT_DOUBLE_EQ(Shown(w->Data(15)), Cut4(g * .3 * T));

    // Deceleration to a stop over 100 ft: Vi = sqrt(2 g F D).
    w->Option1(ModeDeceleration)->click();
    type(*w, {{MuInput, ".7"},
              {GradeSceneInput, "0"},
              {BrakingInput, "100"},
              {SpeedInitialInput, ""},
              {SpeedFinalInput, "0"}});
    EXPECT_DOUBLE_EQ(Shown(w->Data(13)), Cut4(std::sqrt(2 * g * .7 * 100)));
    EXPECT_DOUBLE_EQ(Shown(w->Data(15)), 0);

    // Over more than its stopping distance the vehicle would have to turn round: the
    // time is that of the uniform deceleration carried on, the final speed below 0.
    type(*w, {{SpeedFinalInput, ""}, {SpeedInitialInput, "20"}});
    const double beyond = std::sqrt(2 * g * .7 * 100 - 20 * 20);
    EXPECT_DOUBLE_EQ(Shown(w->Data(11)), Cut4((20 + beyond) / (g * .7)));
    EXPECT_DOUBLE_EQ(Shown(w->Data(15)), Cut4(-beyond));
    EXPECT_EQ(w->bindings().inputNote(SpeedInitialInput), "");
}

TEST_F(MultiEventsWindowTest, TheChainedSpeedOfANewEventIsCutAndLockedForEventsOnly) {
    for (const bool surfaces : {false, true}) {
        SCOPED_TRACE(surfaces ? "surfaces" : "events");
        currentSettings() = test::FpsWithFpsSecondary();
        std::unique_ptr<MultipleEventsWindow> w;
        if (surfaces)
            w = open<frmTDMS>();
        else
            w = open<frmTDME>();
        // The first event ends (the first surface begins) at 20 ft/s.
        w->Option1(ModeDeceleration)->click();
        if (surfaces)
            type(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "20"}, {SpeedFinalInput, "0"}});
        else
            type(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "20"}});
        Settings& s = currentSettings();
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedMph);
        s.DecimalPlaces = 2;
        w->Command2(1)->click();
        const int chained = surfaces ? SpeedFinalInput : SpeedInitialInput;
        EXPECT_EQ(w->Label(chained)->caption(), "13.63");
        EXPECT_EQ(w->Label(chained)->isEnabled(), surfaces);
        EXPECT_EQ(w->Label(surfaces ? SpeedInitialInput : SpeedFinalInput)->caption(), "");
        EXPECT_EQ(w->Frame(2)->title(), surfaces ? "Time Distance - Surface 2 of 2" : "Time Distance - Event 2 of 2");
        EXPECT_TRUE(w->Frame(5)->isVisible());
    }
}

TEST_F(MultiEventsWindowTest, NavigationAndRedoStayWithinTheEnteredEvents) {
    auto w = open();
    addEvents(*w, 4);
    ASSERT_EQ(w->Case.EventCount, 4);
    w->Command3(1)->click();
    EXPECT_EQ(w->Case.CurrentEvent, 4);
    for (int i = 0; i < 5; ++i) w->Command3(0)->click();
    EXPECT_EQ(w->Case.CurrentEvent, 1);
    EXPECT_EQ(w->Frame(2)->title(), "Time Distance - Event 1 of 4");
    EXPECT_FALSE(w->Command2(1)->isEnabled());
    // A resize goes back to the last event, with its own inputs.
    w->refresh();
    EXPECT_EQ(w->Case.CurrentEvent, 4);
    EXPECT_EQ(w->Label17->text(), "4");
    EXPECT_DOUBLE_EQ(Val(w->Label(SpeedInitialInput)->caption()), 60);
    EXPECT_TRUE(w->Command2(1)->isEnabled());
    for (int i = 0; i < 3; ++i) w->Command3(0)->click();

    // Typing into an earlier event changes nothing; "Re Do" takes typing there.
    w->Command3(1)->click();
    const QString before = w->Label(DistanceInput)->caption();
    test::TypeOver(*w, DistanceInput, "123");
    EXPECT_EQ(w->Label(DistanceInput)->caption(), before);
    EXPECT_NE(w->Case.event(2).EventDistance, 123);
    EXPECT_TRUE(w->Command1(1)->isHidden());
    test::TypeOver(*w, 9, "9");
    EXPECT_TRUE(w->Command1(1)->isVisible());
    // A number above the count names no event: nothing is redone.
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.EventCount, 4);
    EXPECT_TRUE(w->Command1(1)->isHidden());
    EXPECT_EQ(w->Label(9)->caption(), "");
    // Halves go to the even neighbour: "3.5" redoes event 4, "2.5" event 2.
    test::TypeOver(*w, 9, "3.5");
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.EventCount, 4);
    EXPECT_EQ(w->Label(MuInput)->caption(), "");
    test::TypeOver(*w, 9, "2.5");
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.EventCount, 2);
    EXPECT_EQ(w->Case.CurrentEvent, 2);
    EXPECT_FALSE(w->Label(SpeedInitialInput)->isEnabled());
    test::TypeOver(*w, 9, "0");
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.EventCount, 1);
    EXPECT_EQ(w->Label(SpeedInitialInput)->caption(), "");
}

TEST_F(MultiEventsWindowTest, InputPanelFollowsTheModeKeysAndKeypad) {
    auto w = open();
    w->Option1(ModeConstantSpeed)->click();
    for (int k : {MuInput, GradeTestInput, GradeSceneInput, BrakingInput, SpeedFinalInput})
        EXPECT_TRUE(w->Label(k)->isHidden()) << k;
    EXPECT_EQ(w->Label0->text(), "Inputs: (1 of 2)");
    EXPECT_EQ(w->editLabelIndex(), DistanceInput);
    w->Option1(ModeDeceleration)->click();
    EXPECT_FALSE(w->Label(GradeTestInput)->isHidden());
    EXPECT_EQ(w->editLabelIndex(), MuInput);

    // Speed order: a warning that stays until the next check.
    type(*w, {{SpeedInitialInput, "30"}, {SpeedFinalInput, "40"}});
    EXPECT_EQ(w->Label000(1)->text(), "ERROR: Speed 2 >= Speed 1");
    type(*w, {{SpeedInitialInput, "40"}, {SpeedFinalInput, "40"}});
    EXPECT_EQ(w->Label000(1)->text(), "");
    type(*w, {{SpeedInitialInput, "30"}, {SpeedFinalInput, "40"}, {SpeedFinalInput, ""}});
    EXPECT_EQ(w->Label000(1)->text(), "ERROR: Speed 2 >= Speed 1");
    w->Option1(ModeAcceleration)->click();
    type(*w, {{SpeedInitialInput, "40"}, {SpeedFinalInput, "30"}});
    EXPECT_EQ(w->Label000(1)->text(), "ERROR: Speed 1 >= Speed 2");
    // A single blank empties an input.
    test::TypeOver(*w, SpeedFinalInput, " ");
    EXPECT_EQ(w->Label(SpeedFinalInput)->caption(), "");

    // Keypad: "3", ".", "5" on the distance; "C" empties it; "<" moves on like Enter.
    w->Option1(ModeDeceleration)->click();
    w->Label_Click(DistanceInput);
    for (int k : {3, 12, 5}) w->CommandNP_Click(k);
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "3.5");
    w->CommandNP_Click(13);
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "");
    w->CommandNP_Click(15);
    EXPECT_EQ(w->editLabelIndex(), TimeInput);

    // The keys walk on from the event's last input to "Re Do" below it, with nothing
    // waiting to be confirmed, and round to Mu; Up from Mu goes back to "Re Do".
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Tab}) {
        w->Label_Click(SpeedFinalInput);
        QTest::keyClick(w->TextS, k);
        EXPECT_EQ(w->editLabelIndex(), RedoInput);
    }
    EXPECT_FALSE(w->Command1(1)->isVisibleTo(w.get()));
    QTest::keyClick(w->TextS, Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), MuInput);
    QTest::keyClick(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), RedoInput);
    w->Label_Click(MuInput);
    QTest::keyClick(w->TextS, Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), GradeTestInput);
    // A click on "Re Do" is no number typed; typing one offers Confirm.
    w->Label_Click(9);
    EXPECT_FALSE(w->Command1(1)->isVisibleTo(w.get()));
    QTest::keyClick(w->TextS, Qt::Key_2);
    EXPECT_TRUE(w->Command1(1)->isVisibleTo(w.get()));
    w->Command1(2)->click();
    w->Command2(5)->click();
    w->Label_Click(9);
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 0);
}

TEST_F(MultiEventsWindowTest, CaseFilesSaveOpenAndHandIn) {
    {
        auto w = open();
        addEvents(*w, 2);
        handoverFlags().AutoSaveOn = true;
        w->close();
    }
    const QByteArray saved = readFile("LastFile.td3");
    const QList<QByteArray> lines = saved.split('\n');
    EXPECT_EQ(lines.size(), 21);  // 20 lines and nothing after the last line end
    EXPECT_EQ(lines[0], " 2000 \r");
    EXPECT_EQ(lines[1], " 2 \r");
    EXPECT_EQ(lines[8], "-99.9999 \r");  // the blank time of event 1

    // Opening walks through every event; the last one is shown, the file in the caption.
    writeFile("three.td3",
              " 2000 \r\n 3 \r\n 2 \r\n .7 \r\n 0 \r\n 0 \r\n 100 \r\n-99.9999 \r\n-99.9999 \r\n 60 \r\n 0 \r\n"
              " 2 \r\n .5 \r\n 0 \r\n");
    auto w = open();
    chooser->answers.push_back(path("three.td3"));
    w->Command(0)->click();
    EXPECT_EQ(w->Case.EventCount, 3);
    EXPECT_EQ(w->Case.CurrentEvent, 3);
    EXPECT_TRUE(w->caption().endsWith("   " + path("three.td3"))) << w->caption().toStdString();
    EXPECT_NEAR(w->Case.event(1).EventDistance, 60 * 60 / (2 * 32.2 * .7), 1e-9);
    EXPECT_EQ(w->Label(MuInput)->caption(), "");  // event 3 is blank
    // A cancelled dialog changes nothing.
    chooser->answers.push_back(QString());
    w->Command(0)->click();
    EXPECT_EQ(w->Case.EventCount, 3);

    // A transfer from the following-manoeuvres window is read once.
    writeFile("CAFMV1Transfer.csv",
              " 2000 \r\n 1 \r\n 3 \r\n-99.9999 \r\n-99.9999 \r\n-99.9999 \r\n 100 \r\n 50 \r\n"
              "-99.9999 \r\n 40 \r\n-99.9999 \r\n");
    handoverFlags().TdcafToTdme = true;
    auto handed = test::OpenWindowWith<frmTDME>(QStringLiteral("CAFMV1Transfer.csv"), 1300, 800);
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    EXPECT_EQ(handed->Case.EventCount, 1);
    EXPECT_TRUE(handed->Option1(ModeConstantSpeed)->isChecked());
    EXPECT_NEAR(handed->Case.event(1).EventTime, 50.0 / 40, 1e-12);
    handoverFlags().AutoLoadOn = false;
    auto later = open();
    EXPECT_EQ(later->Case.event(1).EventSpeedInitial, 0);
}

// The case file reads a value below -99 as blank, so a grade below -99 is none the
// window takes: it stands as typed with its reason, holds no value, and Save writes
// nothing while it stands. Downhill grades down to -99 are taken, saved and reopened as
// they are, in both windows.
template <class W>
void ExpectGradesTheFileCannotHoldRefused(test::ScriptedPrompter& prompter, test::ScriptedFileChooser& chooser,
                                          const QString& file) {
    for (int grade : {GradeTestInput, GradeSceneInput}) {
        const QString name = grade == GradeTestInput ? QStringLiteral("Grade (Test)") : QStringLiteral("Grade (Scene)");
        SCOPED_TRACE(name.toStdString());
        auto w = test::OpenWindow<W>(1300, 800);
        w->Option1(ModeDeceleration)->click();
        test::TypeOver(*w, {{MuInput, ".7"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
        test::TypeIntoInput(*w, grade, QStringLiteral("-100\r"));
        EXPECT_EQ(w->Label(grade)->caption(), "-100");
        EXPECT_TRUE(w->Panel.inputs[size_t(grade)].blank());
        test::ExpectReasonAt(*w, grade, QStringLiteral("Below -99: not taken"), "-100");
        EXPECT_TRUE(w->bindings().noteLineText().startsWith(name + ": Below -99"))
            << w->bindings().noteLineText().toStdString();
        prompter.shown.clear();
        prompter.answers = {answer::Ok};
        QFile::remove(file);
        w->Command(1)->click();
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_TRUE(prompter.shown.back().text.startsWith(
            QStringLiteral("Nothing was saved: \"%1\" holds -100, a number it does not take").arg(name)));
        EXPECT_FALSE(QFile::exists(file));

        for (const char* downhill : {"-99", "-.5"}) {
            SCOPED_TRACE(downhill);
            test::TypeIntoInput(*w, grade, QString::fromLatin1(downhill) + "\r");
            EXPECT_NE(w->bindings().inputNote(grade), QStringLiteral("Below -99: not taken"));
            EXPECT_EQ(w->Panel.inputs[size_t(grade)], Val(QString::fromLatin1(downhill)));
            chooser.answers.push_back(file);
            w->Command(1)->click();
            auto again = test::OpenWindowWith<W>(file, 1300, 800);
            EXPECT_EQ(again->Panel.inputs[size_t(grade)], Val(QString::fromLatin1(downhill)));
        }
    }
}

TEST_F(MultiEventsWindowTest, AGradeTheFileCannotHoldIsNotTaken) {
    ExpectGradesTheFileCannotHoldRefused<frmTDME>(*prompter, *chooser, path("grade.td3"));
    ExpectGradesTheFileCannotHoldRefused<frmTDMS>(*prompter, *chooser, path("grade.tds"));
}

// A chain whose second event keeps its speed (a braking of no length: its distance a
// rounding residue, 3.28e-5 ft) is solved from what it holds and shows the residue cut
// to the decimals, with no reason on any input.
TEST_F(MultiEventsWindowTest, AnEventOfNoLengthIsSolvedFromWhatItHolds) {
    const std::vector<EventRecord> events = {
        {ModeConstantSpeed, {{std::nullopt, std::nullopt, std::nullopt, 100.0, std::nullopt, 1.5, 88.0, std::nullopt}}},
        {ModeDeceleration, {{.7, std::nullopt, std::nullopt, 100.0, 3.28e-5, std::nullopt, 88.0, 88.0}}},
    };
    ASSERT_TRUE(MultipleEventsFile::save(path("CAFMV1Transfer.csv"), events).ok);
    handoverFlags().TdcafToTdme = true;
    auto w = test::OpenWindowWith<frmTDME>(QStringLiteral("CAFMV1Transfer.csv"), 1300, 800);
    ASSERT_EQ(w->Case.EventCount, 2);
    EXPECT_EQ(w->Case.CurrentEvent, 2);
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "0");
    EXPECT_EQ(w->Case.event(2).EventDistance, 3.28e-5);
    EXPECT_EQ(w->Data(9)->text(), " 0  ft");
    EXPECT_EQ(w->Data(15)->text(), " 88  f/s");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    for (int k = 1; k <= InputCount; ++k) EXPECT_EQ(w->bindings().inputNote(k), "") << k;
}

TEST_F(MultiEventsWindowTest, HandOverReachesAnOpenDefaultWindow) {
    RegisterTimeDistanceModules(*currentModules());
    QObject* first = currentModules()->defaultWindow(u"TD3");
    EXPECT_EQ(first, nullptr);
    HandOverRequest r;
    r.receiverTag = QStringLiteral("TD3");
    r.transferFileName = QStringLiteral("EDM.td3");
    r.writeTransfer = [](CaseWriter& w) {
        EventRecord e;
        e.mode = ModeDeceleration;
        e.inputs[MuInput - 1] = .5;
        e.inputs[BrakingInput - 1] = 100;
        e.inputs[TimeInput - 1] = 1;
        e.inputs[SpeedInitialInput - 1] = 60;
        MultipleEventsFile::write(w, {e, e});
    };
    const HandOverResult a = HandOver(r, *currentModules());
    ASSERT_TRUE(a.receiver);
    auto* w = qobject_cast<MultipleEventsWindow*>(a.receiver);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Case.EventCount, 2);
    // Once more, to the window now open.
    const HandOverResult b = HandOver(r, *currentModules());
    EXPECT_TRUE(b.alreadyOpen);
    EXPECT_TRUE(b.received);
    EXPECT_EQ(w->Case.EventCount, 2);
    // The following-manoeuvres window's transfer, with its own flag, is taken once.
    r.transferFileName = QStringLiteral("CAFMV1Transfer.csv");
    r.receiverFlag = &HandoverFlags::TdcafToTdme;
    r.writeTransfer = [](CaseWriter& cw) {
        EventRecord e;
        e.mode = ModeConstantSpeed;
        e.inputs[DistanceInput - 1] = 30;
        e.inputs[SpeedInitialInput - 1] = 15;
        MultipleEventsFile::write(cw, {e});
    };
    const HandOverResult c = HandOver(r, *currentModules());
    EXPECT_TRUE(c.received);
    EXPECT_EQ(w->Case.EventCount, 1);
    EXPECT_DOUBLE_EQ(w->Case.event(1).EventTime, 2);
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    w->close();
}

// A file of events read in a laptop's document area shows the totals in room kept for
// them: the window keeps its size, and Open, Save, Time and Distance stay where they
// stood, in sight.
TEST_F(MultiEventsWindowTest, ACsvImportKeepsTheCommandsInSight) {
    writeFile("list.csv",
              "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0,30\r\n1,2,50,4,.6,.5,0,40\r\n1,2,10,4,.5,1,0,10\r\n");
    for (const bool surfaces : {false, true}) {
        SCOPED_TRACE(surfaces ? "surfaces" : "events");
        QMdiArea documents;
        test::ShowLaptopDocumentArea(documents);
        MultipleEventsWindow* w = surfaces ? static_cast<MultipleEventsWindow*>(new frmTDMS) : new frmTDME;
        QMdiSubWindow* sub = documents.addSubWindow(w);
        w->load();
        test::SettleLayouts();
        const std::string opened = CommandsInSight(*w, *sub);
        const QSize size = sub->size();
        chooser->answers.push_back(path("list.csv"));
        w->Command(CsvButton)->click();
        test::SettleLayouts();
        ASSERT_EQ(w->Case.EventCount, 2);
        EXPECT_TRUE(w->Frame(TotalsFrame)->isVisible());
        EXPECT_EQ(sub->size(), size);
        EXPECT_EQ(CommandsInSight(*w, *sub), opened);
        EXPECT_EQ(opened.find("out of sight"), std::string::npos) << opened;
    }
}

TEST_F(MultiEventsWindowTest, CsvImportSetsTheChainAndTheMetricFlag) {
    const QByteArray imperial =
        "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0,30\r\n1,2,50,4,.6,.5,0,40\r\n1,2,10,4,.5,1,0,10\r\n";
    writeFile("list.csv", imperial);
    for (const bool surfaces : {false, true}) {
        SCOPED_TRACE(surfaces ? "surfaces" : "events");
        std::unique_ptr<MultipleEventsWindow> w;
        if (surfaces)
            w = open<frmTDMS>();
        else
            w = open<frmTDME>();
        chooser->answers.push_back(path("list.csv"));
        w->Command(4)->click();
        ASSERT_EQ(w->Case.EventCount, 2);
        // Each event is solved again from its inputs, which keep every digit read.
        EXPECT_NEAR(w->Case.event(surfaces ? 2 : 1).EventSpeedInitial, 50 * 44.0 / 30, 1e-12);
        EXPECT_NEAR(w->Case.event(surfaces ? 1 : 2).EventSpeedInitial, 40 * 44.0 / 30, 1e-12);
        EXPECT_EQ(w->Case.event(1).EventInputShown[BrakingInput], Quantity(surfaces ? 50 : 100));
        EXPECT_FALSE(handoverFlags().CsvMetric);
        // The import leaves computing on, for this window and every other.
        EXPECT_TRUE(computeFlags().ComputeReady);
    }
    writeFile("metric.csv", "h1\r\nh2\r\nh3\r\nh4\r\n1,2,25.0 m,4,.7,1,0,36\r\n1,2,0,4,0,0,0,0\r\n");
    auto w = open();
    chooser->answers.push_back(path("metric.csv"));
    w->Command(4)->click();
    EXPECT_TRUE(handoverFlags().CsvMetric);
    EXPECT_NEAR(w->Case.event(1).EventDistance, 25 / .3048, 1e-9);
    EXPECT_NEAR(w->Case.event(1).EventSpeedInitial, 36 / 1.09728, 1e-9);

    // A speed read shows in the configured decimals and keeps every digit: 51.854497
    // M/H shows as 51.8544 and the event is solved from the whole of it.
    handoverFlags().CsvMetric = false;
    Settings& s = currentSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    writeFile("one.csv", "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0,51.854497\r\n");
    auto m = open();
    chooser->answers.push_back(path("one.csv"));
    m->Command(4)->click();
    ASSERT_EQ(m->Case.EventCount, 1);
    EXPECT_EQ(m->Label(SpeedInitialInput)->caption(), "51.8544");
    EXPECT_NEAR(m->Case.event(1).EventSpeedInitial, 51.854497 * 44 / 30, 1e-9);
    m->refresh();
    EXPECT_EQ(m->Label(SpeedInitialInput)->caption(), "51.8544");
    EXPECT_NEAR(m->Case.event(1).EventSpeedInitial, 51.854497 * 44 / 30, 1e-9);
}

// "Open .CSV File" reads a surface list alone: a file of another kind (a case file, one
// value a line or in print zones), a line without its eight fields, a word where a
// number is read, or an empty file is refused with the file's name, and the events, the
// caption and the case a close would save stay as they were.
TEST_F(MultiEventsWindowTest, AFileThatIsNoSurfaceListIsRefusedAndChangesNothing) {
    writeFile("list.csv",
              "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0,30\r\n1,2,50,4,.6,.5,0,40\r\n1,2,10,4,.5,1,0,10\r\n");
    const struct {
        const char *name, *bytes, *why;
    } refused[] = {
        {"empty.csv", "", "it is empty"},
        {"blanks.csv", " \r\n\r\n", "it is empty"},
        {"headings.csv", "h1\r\nh2\r\nh3\r\nh4\r\n", "it holds no line after its four headings"},
        {"case.csv", "2000\r\n2\r\n2\r\n.7\r\n-99.9999\r\n-99.9999\r\n100\r\n50\r\n-99.9999\r\n40\r\n0\r\n",
         "line 5 is no row of a surface's eight fields"},
        {"zones.csv",
         " 2000\r\n 3000          .5            20\r\n 1500          .3            0\r\n h\r\n 1  2\r\n x\r\n",
         "line 5 is no row of a surface's eight fields"},
        {"short.csv", "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0\r\n1,2,50,4,.6,.5,0,40\r\ntotal\r\n",
         "line 5 is no row of a surface's eight fields"},
        {"word.csv", "h1\r\nh2\r\nh3\r\nh4\r\n1,2,100,4,.7,1,0,30\r\n1,2,fifty,4,.6,.5,0,40\r\ntotal\r\n",
         "line 6 holds \"fifty\", which is no number"},
    };
    for (const bool surfaces : {false, true}) {
        SCOPED_TRACE(surfaces ? "surfaces" : "events");
        std::unique_ptr<MultipleEventsWindow> w;
        if (surfaces)
            w = open<frmTDMS>();
        else
            w = open<frmTDME>();
        chooser->answers.push_back(path("list.csv"));
        w->Command(4)->click();
        ASSERT_EQ(w->Case.EventCount, 2);
        const QString caption = w->caption();
        ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
        const QString last = surfaces ? QStringLiteral("LastFile.tds") : QStringLiteral("LastFile.td3");
        const QByteArray before = readFile(last);
        for (const auto& r : refused) {
            SCOPED_TRACE(r.name);
            writeFile(r.name, r.bytes);
            chooser->answers.push_back(path(r.name));
            prompter->answers.push_back(answer::Ok);
            w->Command(4)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_EQ(prompter->shown.back().text, QStringLiteral("\"%1\" was not read: %2. Nothing on show changed.")
                                                       .arg(QString::fromLatin1(r.name), QString::fromLatin1(r.why)));
            prompter->shown.clear();
            EXPECT_EQ(w->caption(), caption);
            EXPECT_EQ(w->Case.EventCount, 2);
            ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
            EXPECT_EQ(readFile(last), before);
        }
    }
}

TEST_F(MultiEventsWindowTest, CommandsViewerAddGraphics) {
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer with blanks");
    auto w = open();
    prompter->answers.push_back(1);
    w->Command2(0)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Unable to find file");
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);
    writeFile("TDMEO.out", "x");
    w->Command2(0)->click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/writer with blanks");
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("TDMEO.out"))});

    // "Graphics" twice shows the small graph and hides it; a middle click or Esc
    // toggles the graph over the window.
    stopFrom(*w, "60");
    w->Command2(3)->click();
    EXPECT_EQ(w->ScreenState, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
    w->ToggleGraph();
    EXPECT_EQ(w->ScreenState, 2);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isHidden());
    EXPECT_EQ(w->graphCaptions[1]->Label26[0]->text(), "TD Multiple Events");
    QTest::keyClick(w->Picture1(1), Qt::Key_Escape);
    EXPECT_EQ(w->ScreenState, 0);
    EXPECT_TRUE(w->Frame(1)->isVisible());
    w->Command2(3)->click();
    w->Command2(3)->click();
    EXPECT_EQ(w->ScreenState, 0);
    EXPECT_TRUE(w->Picture1(0)->isHidden());

    // The surfaces window stops adding at 10.
    auto ms = open<frmTDMS>();
    for (int i = 0; i < 12; ++i) {
        stopFrom(*ms, "60");
        ms->Command2(1)->click();
    }
    EXPECT_EQ(ms->Case.EventCount, 10);
    EXPECT_TRUE(ms->Command2(1)->isHidden());
}

// "Graphics" in the surfaces window takes editing back to the surface's first input;
// a constant-speed surface has no factor input on show, so editing goes to its first
// input on show and the edit box never stands over an input that is not there.
TEST_F(MultiEventsWindowTest, SurfacesGraphicsEditsAnInputOnShow) {
    auto w = open<frmTDMS>();
    for (const auto& [mode, first] :
         {std::pair{ModeDeceleration, int(MuInput)}, std::pair{ModeConstantSpeed, int(DistanceInput)}}) {
        SCOPED_TRACE(mode);
        w->Option1(mode)->click();
        w->Command2(3)->click();
        EXPECT_EQ(w->editLabelIndex(), first);
        const ValueLabel* edited = w->Label(w->editLabelIndex());
        ASSERT_TRUE(edited->isVisibleTo(w.get()));
        ASSERT_TRUE(w->TextS->isVisible());
        EXPECT_TRUE(QRect(edited->mapToGlobal(QPoint(0, 0)), edited->size())
                        .contains(QRect(w->TextS->mapToGlobal(QPoint(0, 0)), w->TextS->size())));
        w->Command2(3)->click();
    }
}

TEST_F(MultiEventsWindowTest, DataScreenAndOutputRun) {
    auto w = open();
    // One stop from 60 ft/s at f = .5 (about 111.8 ft, 3.73 s).
    w->Option1(ModeDeceleration)->click();
    type(*w, {{MuInput, ".5"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
    w->Command2(2)->click();
    EXPECT_TRUE(w->Frame(7)->isVisible());
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->dataScreen->cell(1, ColNumber), "1");
    EXPECT_EQ(w->dataScreen->cell(2, ColNumber), "");
    EXPECT_TRUE(w->Option5(4)->isHidden());
    w->Option5(2)->click();
    EXPECT_TRUE(w->Frame(1)->isVisible());

    // An interval of 0 is refused and the output files keep their heads only.
    w->Command2(5)->click();
    EXPECT_EQ(w->Frame(8)->title(), "Distance Iteration Table");
    test::TypeOver(*w, 0, "0");
    prompter->answers.push_back(1);
    w->Command(3)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "Interval must be greater than zero.");
    EXPECT_EQ(readFile("TDMEO.out").count('\n'), 3);
    EXPECT_TRUE(w->Frame(0)->isVisible());

    // A distance table every 25 ft: rows at 0 to 100 ft, then the red end row.
    w->Command2(5)->click();
    test::TypeOver(*w, 0, "25");
    w->Command(3)->click();
    EXPECT_TRUE(w->Frame(7)->isVisible());
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->dataScreen->cell(6, ColNumber), "1");
    EXPECT_EQ(w->dataScreen->cell(7, ColNumber), "");
    EXPECT_EQ(w->Option5(3)->text(), "Reset to Page 1");
    const QByteArray out = readFile("TDMEO.out");
    const QList<QByteArray> lines = out.split('\n');
    ASSERT_EQ(lines.size(), 10);  // title, empty, heads, six rows
    EXPECT_TRUE(lines[0].startsWith("Molvane Time-Distance Multiple Events"));
    EXPECT_TRUE(lines[2].contains("XPos(ft)"));
    EXPECT_TRUE(lines[8].trimmed().endsWith("D-1"));
    w->Option5(2)->click();
    EXPECT_EQ(w->Option5(3)->text(), "Reset to Page 1");
    w->Command2(2)->click();
    EXPECT_EQ(w->Option5(3)->text(), "Previous Page");
}

TEST_F(MultiEventsWindowTest, SendToDocumentSendsEveryPageOnceThenShowsPageOne) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = open();
    QStringList pictured;
    reportSession().captureActiveWindow = [&w, &pictured] {
        pictured << w->dataScreen->pageLabel()->text();
        return w->grab().toImage();
    };
    // A stop of about 3.73 s in steps of .1 s: 39 rows, three pages.
    w->Option1(ModeDeceleration)->click();
    type(*w, {{MuInput, ".5"}, {BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
    w->Command2(4)->click();
    test::TypeOver(*w, 0, ".1");
    w->Check1->setChecked(true);
    w->Command(3)->click();
    EXPECT_EQ(pictured, (QStringList{"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 3");
    EXPECT_EQ(reportSession().pdfPages, 3);
    ASSERT_TRUE(EndPdfDocument());
    // Every row reached the output files once: title, empty line, heads and 39 rows.
    EXPECT_EQ(readFile("TDMES.asc").count('\n'), 3 + 39);
    // The pages then turn without sending: "Next Page" on the last page stays there.
    for (int i = 0; i < 4; ++i) w->Option5(4)->click();
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 3 of 3");
    w->Option5(3)->click();
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 3");
    EXPECT_EQ(pictured.size(), 3);
}

TEST_F(MultiEventsWindowTest, LongAndEmptyFilesOpenWithoutLimitOrCrash) {
    CaseWriter big;
    std::vector<EventRecord> records(251);
    for (EventRecord& e : records) {
        e.mode = ModeConstantSpeed;
        e.inputs[DistanceInput - 1] = 10;
        e.inputs[SpeedInitialInput - 1] = 20;
    }
    MultipleEventsFile::write(big, records);
    writeFile("long.td3", big.bytes());
    auto w = open();
    chooser->answers.push_back(path("long.td3"));
    w->Command(0)->click();
    EXPECT_EQ(w->Case.EventCount, 251);
    EXPECT_TRUE(w->Command2(1)->isHidden());
    EXPECT_EQ(w->Label18->text(), FmtLengthFt(2510, currentSettings()).text);
    w->Command2(2)->click();
    EXPECT_EQ(w->dataScreen->pageLabel()->text(), "Page 1 of 17");
    EXPECT_TRUE(w->Option5(4)->isVisible());
    w->Option5(2)->click();

    // A count of 0 reads the one record after it.
    writeFile("none.td3",
              " 2000 \r\n 0 \r\n 3 \r\n-99.9999 \r\n-99.9999 \r\n-99.9999 \r\n-99.9999 \r\n 100 \r\n"
              "-99.9999 \r\n 20 \r\n-99.9999 \r\n");
    chooser->answers.push_back(path("none.td3"));
    w->Command(0)->click();
    EXPECT_EQ(w->Case.EventCount, 1);
    EXPECT_TRUE(w->Option1(ModeConstantSpeed)->isChecked());
    EXPECT_DOUBLE_EQ(Shown(w->Data(11)), 5);
}

TEST_F(MultiEventsWindowTest, HelpKeysOpenEachWindowsOwnDocumentAndAnchor) {
    ASSERT_TRUE(QDir(folder()).mkdir("Manual-PDF"));
    for (const char* d : {"motd3.pdf", "motds.pdf", "mofda.pdf"})
        writeFile(QStringLiteral("Manual-PDF/") + d, "%PDF-1.4");
    const auto press = [](MultipleEventsWindow& w, Qt::Key key) {
        w.Label_Click(MuInput);
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w.TextS, &e);
    };
    auto me = open<frmTDME>();
    auto ms = open<frmTDMS>();
    for (auto [w, pdf, anchor] :
         {std::tuple<MultipleEventsWindow*, const char*, const char*>{me.get(), "motd3.pdf", "#Module5"},
          {ms.get(), "motds.pdf", "#Module6"}}) {
        SCOPED_TRACE(pdf);
        press(*w, Qt::Key_F1);
        ASSERT_FALSE(launcher->urls.empty());
        EXPECT_TRUE(launcher->urls.back().endsWith(QStringLiteral("Manual-PDF/") + pdf))
            << launcher->urls.back().toStdString();
        press(*w, Qt::Key_F2);
        EXPECT_TRUE(launcher->urls.back().endsWith("Manual-PDF/mofda.pdf")) << launcher->urls.back().toStdString();
        press(*w, Qt::Key_F5);
        EXPECT_TRUE(launcher->urls.back().endsWith(anchor)) << launcher->urls.back().toStdString();
        EXPECT_EQ(w->Label(MuInput)->caption(), "");  // the keys typed nothing
    }
}

TEST_F(MultiEventsWindowTest, SurfacesCopyTheirSpeedAndRunAConstantSurfaceAtTheNextOnesSpeed) {
    auto w = open<frmTDMS>();
    stopFrom(*w, "44.7");
    ASSERT_TRUE(w->Data(13)->text().startsWith(" 44.7")) << w->Data(13)->text().toStdString();
    w->OptionCopy->setChecked(true);
    EXPECT_EQ(QApplication::clipboard()->text(), "44.7");
    EXPECT_TRUE(w->Data(13)->font().bold());
    // Any change of an input removes the mark.
    test::TypeOver(*w, DistanceInput, "");
    EXPECT_FALSE(w->OptionCopy->isChecked());
    EXPECT_FALSE(w->Data(13)->font().bold());

    // Surface 2, earlier in time, at constant speed runs at the speed surface 1 begins with.
    w->Command2(1)->click();
    w->Option1(ModeConstantSpeed)->click();
    EXPECT_EQ(w->Label(SpeedInitialInput)->caption(), "44.7000");
    test::TypeOver(*w, DistanceInput, "44.7");
    EXPECT_DOUBLE_EQ(Shown(w->Data(11)), 1);
}

// The factor handed back is shown in the configured decimals and solved with every
// digit it carries, also after a re-display.
TEST_F(MultiEventsWindowTest, AFactorFromTheFactorWindowKeepsEveryDigit) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    type(*w, {{BrakingInput, "100"}, {SpeedInitialInput, "60"}, {SpeedFinalInput, "0"}});
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, MuInput);
    ASSERT_TRUE(TransferAdf(0.30365769).ok);
    AdfFormClosed();
    w->activate();
    EXPECT_EQ(w->Label(MuInput)->caption(), ".3036");
    w->refresh();
    EXPECT_EQ(w->Label(MuInput)->caption(), ".3036");
    EXPECT_EQ(w->Case.event(1).EventMu, 0.30365769);
    EXPECT_DOUBLE_EQ(Shown(w->Data(9)), Cut4(60 * 60 / (2 * 32.2 * 0.30365769)));  // solved with it
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane::tdme
