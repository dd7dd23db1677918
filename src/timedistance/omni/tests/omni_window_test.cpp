#include "timedistance/omni/omni_window.h"

#include <QtCore/QDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "statistics/register.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/common/tests/result_rules.h"

namespace molvane::tcb {
namespace {

class OmniWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();  // f/s, secondary M/H, feet
    }
    void mphPrimary() {
        Settings& s = currentSettings();
        s.CfgOpt[opt::SpeedFps] = 0;
        s.CfgOpt[opt::SpeedMph] = 1;
        s.CfgOpt[opt::Speed2Mph] = 0;
        s.CfgOpt[opt::Speed2Fps] = 1;
    }
    static std::unique_ptr<frmTCB> open() { return test::OpenWindow<frmTCB>(); }
    static QString out(frmTCB& w, int i) { return w.Dataout(i)->text().trimmed(); }
    // Types a value with real keys and leaves the input with Enter.
    static void type(frmTCB& w, int index, const char* text) {
        test::TypeIntoInput(w, index, QString::fromLatin1(text));
    }
};

// A window with nothing typed, opened so or emptied again, shows no result (no final
// speed of 0), no formula and offers no time; the knowns hint alone stands.
TEST_F(OmniWindowTest, NothingTypedShowsNoResult) {
    for (const int mode : {Acceleration, Deceleration, ConstantSpeed}) {
        SCOPED_TRACE(mode);
        auto w = open();
        w->Option1_Click(mode);
        const auto expectNothing = [&w](const char* when) {
            EXPECT_EQ(test::ShownOutputs(w->Dataout), "") << when;
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(w->LabelF2(i)->text(), "") << when << " " << i;
            EXPECT_EQ(w->LabelA(TimeHintNote)->text(), "") << when;
            EXPECT_EQ(w->bindings().noteLineText(), "") << when;
        };
        expectNothing("as opened");
        const int first = mode == ConstantSpeed ? DistanceInput : FactorInput;
        test::TypeOver(*w, first, QStringLiteral("5"));
        ASSERT_NE(test::ShownOutputs(w->Dataout), "");
        test::TypeOver(*w, first, QString());
        expectNothing("typed 5 and emptied");
        test::TypeOver(*w, InitialSpeedInput, QStringLiteral("0"));
        expectNothing("a speed of 0");
    }
}

// A number still being typed ("12e") is no value yet: the event shows what a word there
// shows, never the event of the 12 typed on the way, and says nothing until it is left.
TEST_F(OmniWindowTest, ANumberStillTypedShowsWhatAWordShows) {
    for (const int input : {FactorInput, DistanceInput, InitialSpeedInput}) {
        SCOPED_TRACE(input);
        auto w = open();
        w->Option1_Click(Deceleration);
        test::TypeOver(*w, {{FactorInput, ".7"}, {InitialSpeedInput, "60"}});
        ASSERT_NE(test::ShownOutputs(w->Dataout), "");
        test::TypeOver(*w, input, QStringLiteral("abc"));
        const QString ofWord = test::ShownOutputs(w->Dataout), hintOfWord = w->LabelA(KnownsNote)->text();
        test::TypeOver(*w, input, QStringLiteral("12e"));
        EXPECT_EQ(test::ShownOutputs(w->Dataout), ofWord);
        EXPECT_EQ(w->LabelA(KnownsNote)->text(), hintOfWord);
        EXPECT_EQ(w->bindings().inputNote(input), "");
    }
}

// A speed whose event cannot be shown gives no results, formulae nor a time to use,
// and says why at the input and on the message line.
TEST_F(OmniWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, ".7");
    type(*w, InitialSpeedInput, "60");
    ASSERT_NE(test::ShownOutputs(w->Dataout), "");
    test::TypeOver(*w, InitialSpeedInput, QStringLiteral("1e308"));
    EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
    EXPECT_EQ(w->LabelF1(2)->text(), "");
    EXPECT_FALSE(w->LabelA(TimeHintNote)->text().contains(QStringLiteral("E+")));
    test::ExpectReasonAt(*w, InitialSpeedInput, QStringLiteral("Gives no possible result"), "1e308");
}

// A factor, distance or time below 0 counts as missing: the event is the one without
// it, and a factor missing leaves the knowns hint asking for two others; while the
// event forms nothing without it the message line names the factor with that hint.
TEST_F(OmniWindowTest, AValueBelowZeroCountsAsMissing) {
    const struct {
        int input;
        const char* typed;
    } cases[] = {{FactorInput, "-.7"}, {DistanceInput, "-40"}, {TimeInput, "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto typed = open();
        auto missing = open();
        for (frmTCB* w : {typed.get(), missing.get()}) {
            w->Option1_Click(Deceleration);
            type(*w, FactorInput, ".7");
            type(*w, InitialSpeedInput, "60");
        }
        test::TypeOver(*typed, c.input, QString::fromLatin1(c.typed));
        test::TypeOver(*missing, c.input, QString());
        EXPECT_EQ(test::ShownOutputs(typed->Dataout), test::ShownOutputs(missing->Dataout));
        EXPECT_EQ(typed->LabelA(KnownsNote)->text(), c.input == FactorInput ? "Minimum of 2" : "Maximum of 2");
        if (c.input == FactorInput)
            test::ExpectReasonAt(*typed, c.input, QStringLiteral("Counts as not given: Minimum of 2"), c.typed);
        else
            EXPECT_EQ(typed->bindings().inputNote(c.input), "");
    }
}

// A factor, distance or time typed below 0 counts as missing, and the case file holds
// it as typed: saved through the window's Save and opened in a fresh window, the input
// shows it again with its reason and the event is the same, in M/H and in metric. The
// event solved from the others never stands in its place.
TEST_F(OmniWindowTest, AValueBelowZeroIsSavedAsTypedAndReopensTheSameEvent) {
    const struct {
        int input;
        std::vector<std::pair<int, const char*>> others;
    } cases[] = {
        {FactorInput, {{DistanceInput, "100"}, {InitialSpeedInput, "60"}}},
        {FactorInput, {{InitialSpeedInput, "60"}}},
        {DistanceInput, {{FactorInput, ".7"}, {InitialSpeedInput, "60"}}},
        {DistanceInput, {{InitialSpeedInput, "60"}}},
        {TimeInput, {{FactorInput, ".7"}, {InitialSpeedInput, "60"}}},
    };
    for (const Settings& settings : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = settings;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.input) + (settings.on(opt::Metric) ? " metric" : " M/H"));
            auto w = open();
            w->Option1_Click(Deceleration);
            for (const auto& [i, text] : c.others) type(*w, i, (std::string(text) + "\r").c_str());
            type(*w, c.input, "-100\r");
            // A re-display keeps it as typed too.
            w->refresh();
            EXPECT_EQ(w->Label(c.input)->caption().toStdString(), "-100");
            const QString shown = test::ShownOutputs(w->Dataout), reason = w->bindings().inputNote(c.input);
            chooser->answers.push_back(path("below.tcb"));
            w->Command_Click(SaveCommand);
            ASSERT_TRUE(prompter->shown.empty());

            auto reopened = test::OpenWindowWith<frmTCB>(path("below.tcb"));
            EXPECT_EQ(reopened->Label(c.input)->caption().toStdString(), "-100");
            EXPECT_EQ(test::ShownOutputs(reopened->Dataout).toStdString(), shown.toStdString());
            EXPECT_EQ(reopened->bindings().inputNote(c.input).toStdString(), reason.toStdString());
        }
    }
}

TEST_F(OmniWindowTest, AccelerationFromDistanceTimeAndInitialSpeed) {
    auto w = open();
    w->Option1_Click(Acceleration);
    type(*w, DistanceInput, "100");
    type(*w, TimeInput, "5");
    type(*w, InitialSpeedInput, "10");
    EXPECT_EQ(out(*w, 6), ".1242");
    EXPECT_EQ(out(*w, 7), "4  f/s/s");
    EXPECT_EQ(out(*w, 15), "30  f/s");
    EXPECT_EQ(out(*w, 16), "20.4545  M/H");
    EXPECT_EQ(out(*w, 10), "112.5  ft");
    EXPECT_EQ(out(*w, 12), "7.5  seconds");
    EXPECT_EQ(w->LabelF1(1)->text(), "F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))");
    EXPECT_TRUE(prompter->shown.empty());

    // The same event re-displayed with metric lengths beside speeds in f/s.
    currentSettings().CfgOpt[opt::Imperial] = 0;
    currentSettings().CfgOpt[opt::Metric] = 1;
    w->refresh();
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "30.48");
    EXPECT_EQ(out(*w, 6), ".1242");
    EXPECT_EQ(out(*w, 7), "4  f/s/s");
    EXPECT_EQ(out(*w, 15), "30  f/s");
    EXPECT_EQ(out(*w, 16), "20.4545  M/H");
    EXPECT_EQ(out(*w, 10), "34.29  m");
    EXPECT_EQ(out(*w, 12), "7.5  seconds");
}

TEST_F(OmniWindowTest, DecelerationShowsItsTimeWhileTyping) {
    mphPrimary();
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, "0.7");
    type(*w, InitialSpeedInput, "30");
    EXPECT_EQ(out(*w, 9), "42.9458  ft");
    EXPECT_EQ(out(*w, 10), "42.9458  ft");
    EXPECT_EQ(out(*w, 11), "1.952  seconds");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 1.952 in computations");
    EXPECT_TRUE(w->LabelA(TimeInput)->isEnabled());
    // A re-display shows the same; a click on the hint takes the time into the time
    // input, where it is a given time.
    w->refresh();
    EXPECT_EQ(out(*w, 11), "1.952  seconds");
    w->LabelA_Click(4);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "1.9520");
    EXPECT_EQ(out(*w, 11), "1.952  seconds");
    EXPECT_TRUE(w->LabelA(TimeInput)->isEnabled());
}

// Everything the window shows for a case: the outputs, both hints, the formula lines,
// the inputs and whether "Time" is greyed.
QString EverythingShown(frmTCB& w) {
    QStringList t{test::ShownOutputs(w.Dataout), w.LabelA(KnownsNote)->text(), w.LabelA(TimeHintNote)->text()};
    for (int i = 1; i <= 3; ++i) t << w.LabelF1(i)->text() << w.LabelF2(i)->text();
    for (int i : {FactorInput, DistanceInput, TimeInput, InitialSpeedInput, FinalSpeedInput})
        t << w.Label(i)->caption();
    t << (w.LabelA(TimeInput)->isEnabled() ? QStringLiteral("time given") : QStringLiteral("time solved"));
    return t.join(u'|');
}

// A case shows the same results typed key by key (each keystroke solves), with a
// slip mended by Backspace, and pasted whole: no time solved on the way to the value
// stands in for the time input, in either unit system. At constant speed the time
// the window writes into the time input is solved again for each distance typed.
TEST_F(OmniWindowTest, KeyByKeyAndPastedShowTheSameEvent) {
    const struct {
        const char* settings;
        int mode;
        std::vector<std::pair<int, const char*>> typed;
        int checked;           // an output the case is known by
        const char* expected;  // and its text
    } cases[] = {
        {"f/s", Deceleration, {{FactorInput, ".7"}, {DistanceInput, "100"}}, TimeOut, "2.9787  seconds"},
        {"f/s", Deceleration, {{FactorInput, ".7"}, {DistanceInput, "45"}}, TimeOut, "1.9982  seconds"},
        {"M/H",
         Deceleration,
         {{FactorInput, ".7"}, {InitialSpeedInput, "30"}, {DistanceInput, "100"}},
         TimeOut,
         "4.202  seconds"},
        {"f/s", Acceleration, {{FactorInput, ".3"}, {DistanceInput, "100"}}, TimeOut, "4.5501  seconds"},
        {"metric", Deceleration, {{FactorInput, ".7"}, {DistanceInput, "100"}}, TimeOut, "5.3967  seconds"},
        {"metric",
         Acceleration,
         {{FactorInput, ".3"}, {InitialSpeedInput, "20"}, {DistanceInput, "45"}},
         TimeOut,
         "3.9556  seconds"},
        {"f/s",
         ConstantSpeed,
         {{InitialSpeedInput, "50"}, {DistanceInput, "100"}, {DistanceInput, "250"}},
         TimeOut,
         "5  seconds"},
        {"metric", ConstantSpeed, {{InitialSpeedInput, "50"}, {DistanceInput, "100"}}, TimeOut, "7.2  seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " mode " + std::to_string(c.mode) + " " + c.typed.back().second);
        currentSettings() = test::UnitSettings(QString::fromLatin1(c.settings));
        auto keys = open(), mended = open(), pasted = open();
        for (frmTCB* w : {keys.get(), mended.get(), pasted.get()}) w->Option1_Click(c.mode);
        for (const auto& [input, text] : c.typed) {
            const QString t = QString::fromLatin1(text);
            test::TypeOver(*keys, input, t);
            test::TypeOver(*mended, input, t + QStringLiteral("9\b"));
            test::TypeOver(*pasted, input, t, 0);
        }
        EXPECT_EQ(out(*keys, c.checked), c.expected);
        EXPECT_EQ(EverythingShown(*keys), EverythingShown(*pasted));
        EXPECT_EQ(EverythingShown(*mended), EverythingShown(*pasted));
    }
}

// The hint offers the time of the event as it is solved now: an acceleration from its
// distance and final speed once offered the time its first step formed with an
// initial speed of 0 (4.9844 s). Taken into the time input, the offered time stands
// as the event's time.
TEST_F(OmniWindowTest, TheTimeHintFollowsTheSolvedEvent) {
    auto w = open();
    w->Option1_Click(Acceleration);
    type(*w, FactorInput, ".25");
    type(*w, DistanceInput, "100");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 4.9844 in computations");  // from rest: right then
    type(*w, FinalSpeedInput, "60");
    EXPECT_EQ(out(*w, 13), "44.6094  f/s");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 1.9118 in computations");
    w->refresh();
    EXPECT_EQ(out(*w, 11), "1.9118  seconds");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 1.9118 in computations");
    w->LabelA_Click(4);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "1.9118");
    EXPECT_EQ(out(*w, 11), "1.9118  seconds");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 1.9118 in computations");

    // At constant speed the time the solve writes into its input is offered too.
    w->Option1_Click(ConstantSpeed);
    type(*w, DistanceInput, "100");
    type(*w, InitialSpeedInput, "50");
    EXPECT_EQ(w->LabelA(4)->text(), "Click to use 2 in computations");
}

// Over more than its stopping distance the time is that of the deceleration carried
// on, (44 + sqrt(2572)) / 22.54, and the final speed shows 0, typed and re-displayed.
TEST_F(OmniWindowTest, DecelerationBeyondItsStopShowsItsTimeAndAFinalSpeedOfZero) {
    mphPrimary();
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, "0.7");
    type(*w, InitialSpeedInput, "30");
    type(*w, DistanceInput, "100");
    EXPECT_EQ(w->LabelA(TimeHintNote)->text(), "Click to use 4.202 in computations");
    EXPECT_EQ(out(*w, 11), "4.202  seconds");
    EXPECT_EQ(out(*w, 15), "0  M/H");
    EXPECT_EQ(out(*w, 16), "0  f/s");
    EXPECT_EQ(out(*w, 10), "42.9458  ft");
    EXPECT_EQ(out(*w, 12), "1.952  seconds");
    w->refresh();
    EXPECT_EQ(out(*w, 11), "4.202  seconds");
    EXPECT_EQ(out(*w, 15), "0  M/H");
}

TEST_F(OmniWindowTest, ConstantSpeedFillsTheTime) {
    auto w = open();
    w->Option1_Click(ConstantSpeed);
    EXPECT_TRUE(w->Label(FactorInput)->isHidden());
    EXPECT_TRUE(w->Label(FinalSpeedInput)->isHidden());
    EXPECT_EQ(w->LabelA(InitialSpeedInput)->text(), "Speed");
    type(*w, DistanceInput, "100");
    type(*w, InitialSpeedInput, "50");
    EXPECT_EQ(w->Label(TimeInput)->caption(), "2.0000");
    EXPECT_EQ(out(*w, 11), "2  seconds");
    EXPECT_EQ(out(*w, 6), "");
    // Enter on the speed walks to the distance.
    EXPECT_EQ(w->editLabelIndex(), InitialSpeedInput);
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), DistanceInput);
}

TEST_F(OmniWindowTest, AutoFillAndTheUncertaintyReport) {
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, DistanceInput, "100");
    type(*w, TimeInput, "4");
    w->Command_Click(0);
    EXPECT_TRUE(w->Frame(6)->isVisible());
    test::TypeOver(*w, RangePercent, "5");
    test::TypeOver(*w, IntervalPercent, "1");
    w->Command_Click(15);
    EXPECT_DOUBLE_EQ(Val(w->Label(19)->caption()), 95);
    EXPECT_DOUBLE_EQ(Val(w->Label(20)->caption()), 105);
    EXPECT_DOUBLE_EQ(Val(w->Label(21)->caption()), 1);
    test::TypeOver(*w, RangePercent, "10");
    test::TypeOver(*w, IntervalPercent, "30");
    w->Command_Click(15);
    EXPECT_DOUBLE_EQ(Val(w->Label(19)->caption()), 90);
    EXPECT_DOUBLE_EQ(Val(w->Label(20)->caption()), 110);
    EXPECT_DOUBLE_EQ(Val(w->Label(21)->caption()), 20);
    EXPECT_EQ(w->Label(IntervalPercent)->caption().trimmed(), "20");

    // The worked report: result factor, distance and time cells only.
    w->Command_Click(14);
    test::TypeOver(*w, 19, "90");
    test::TypeOver(*w, 20, "110");
    test::TypeOver(*w, 22, "3.6");
    test::TypeOver(*w, 23, "4.4");
    w->Option3(1)->click();
    prompter->answers = {6};  // the cells differ from AutoFill's: go on
    w->Command_Click(12);
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->table->summary(4)->text(), ".3881");
    EXPECT_EQ(w->table->summary(6)->text(), ".0390");
}

// A cell whose text holds no number ("12e", "12,5", "1e400") says so and is never
// computed with: the report gives what an empty cell gives, never the 12 before the
// letter, and the Auto~Cycler passes its row over.
TEST_F(OmniWindowTest, ACellThatHoldsNoNumberIsSaidAndNeverComputedWith) {
    for (const char* text : {"12e", "12,5", "1e400"}) {
        SCOPED_TRACE(text);
        auto w = open();
        w->Option1_Click(Deceleration);
        type(*w, DistanceInput, "100");
        type(*w, TimeInput, "4");
        w->Command_Click(0);
        test::TypeOver(*w, {{19, "90"}, {20, text}, {22, "3.6"}, {23, "4.4"}});
        w->Option3(1)->click();
        QTest::keyClick(w->TextS, Qt::Key_Return);  // the last cell's value is complete
        test::TypeOver(*w, 20, QString::fromLatin1(text));
        QTest::keyClick(w->TextS, Qt::Key_Return);
        EXPECT_FALSE(w->bindings().inputNote(20).isEmpty());
        EXPECT_EQ(w->Label(20)->caption(), QString::fromLatin1(text));
        prompter->answers = {6};  // the cells differ from AutoFill's: go on
        w->Command_Click(12);
        ASSERT_TRUE(w->Frame(5)->isVisible());
        EXPECT_EQ(w->table->summary(6)->text(), ".0277");  // as for an empty Distance High

        // The iteration rows: only the factor's cells hold numbers.
        w->table->returnButton()->click();
        w->Command_Click(0);
        test::TypeOver(*w, {{16, "0.2"}, {17, "0.75"}, {18, "0.1"}, {19, "90"}, {20, text}, {21, "5"}});
        QTest::keyClick(w->TextS, Qt::Key_Return);
        w->Option22(1)->click();
        w->Command_Click(11);
        ASSERT_TRUE(w->Frame(5)->isVisible());
        w->table->autoCyclerButton()->click();
        EXPECT_TRUE(w->Option22(1)->isChecked());  // the distance row holds no maximum
        EXPECT_FALSE(w->Option22(2)->isChecked());
    }
}

TEST_F(OmniWindowTest, TablesPageAndWriteTheirFiles) {
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, ".3");
    type(*w, TimeInput, "2");
    type(*w, InitialSpeedInput, "30");
    w->Command_Click(0);
    test::TypeOver(*w, 16, "0.2");
    test::TypeOver(*w, 17, "0.75");
    test::TypeOver(*w, 18, "0.1");
    w->Command_Click(11);
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  1");
    EXPECT_EQ(w->table->cell(7, 0), ".7500");
    EXPECT_EQ(w->table->cell(8, 0), "");

    // The time table writes the output trio.
    w->Command_Click(0);
    w->Option22(3)->click();
    test::TypeOver(*w, 24, ".5");
    w->Command_Click(11);
    // The output trio, byte for byte (the date and time come from the test clock).
    const QByteArray title = "Molvane Time-Distance Deceleration        2026-12-15    14:05:09\r\n\r\n";
    EXPECT_EQ(readFile("TDDecO.out"),
              title +
                  "f-Surface     Dist(ft)      Time          Stop Dist     Stop Time     Dist(Srv)     Dist(S+R)     "
                  "Initial Spd   Final Spd\r\n"
                  ".3000         .0000         .0000         46.5838       3.1055        N/A           N/A           "
                  "30.0000       30.0000\r\n"
                  ".3000         13.7925       .5000         46.5838       3.1055        N/A           N/A           "
                  "30.0000       25.1700\r\n"
                  ".3000         25.1700       1.0000        46.5838       3.1055        N/A           N/A           "
                  "30.0000       20.3400\r\n"
                  ".3000         34.1325       1.5000        46.5838       3.1055        N/A           N/A           "
                  "30.0000       15.5100\r\n"
                  ".3000         40.6800       2.0000        46.5838       3.1055        N/A           N/A           "
                  "30.0000       10.6800\r\n");
    EXPECT_EQ(readFile("TDDecC.csv"),
              title +
                  "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"\r\n"
                  "0,0,0,0,0,0,0\r\n.5,13.7925,0,0,0,0,0\r\n1,25.17,0,0,0,0,0\r\n"
                  "1.5,34.1325,0,0,0,0,0\r\n2,40.68,0,0,0,0,0\r\n");  // 30 x 2 - .3 x 32.2 x 4 / 2
    EXPECT_EQ(readFile("TDDecS.asc"),
              title +
                  "Time          XPos(ft)      YPos(ft)      ZPos(ft)      Pitch         Roll          Yaw\r\n"
                  ".0000         .0000         .0000         .0000         .0000         .0000         .0000\r\n"
                  ".5000         13.7925       .0000         .0000         .0000         .0000         .0000\r\n"
                  "1.0000        25.1700       .0000         .0000         .0000         .0000         .0000\r\n"
                  "1.5000        34.1325       .0000         .0000         .0000         .0000         .0000\r\n"
                  "2.0000        40.6800       .0000         .0000         .0000         .0000         .0000\r\n");

    // A range that cannot be tabulated: the message, the main view, no crash.
    w->Command_Click(0);
    w->Option22(2)->click();
    test::TypeOver(*w, 19, "a");
    test::TypeOver(*w, 20, "1e308");
    test::TypeOver(*w, 21, "0");
    prompter->answers = {1};
    w->Command_Click(11);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, InsufficientVariableDataText());
    EXPECT_FALSE(w->Frame(5)->isVisible());
}

TEST_F(OmniWindowTest, DataTableAveragesArrayFileAndRangeHandOver) {
    mphPrimary();
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, ".7123456");
    type(*w, InitialSpeedInput, "30");
    w->Command_Click(7);
    type(*w, InitialSpeedInput, "40");
    w->Command_Click(7);
    w->Command_Click(7);  // the same array twice
    ASSERT_EQ(w->DataTable.size(), 3u);
    EXPECT_DOUBLE_EQ(w->DataTable[0][0], .7123);  // the factor is read cut to the shown decimals
    const double distance = w->DataTable[0][1];   // solved: more decimals than shown
    double cut = distance;
    FormatDecimals(cut, currentSettings());
    ASSERT_NE(cut, distance);
    w->Command_Click(8);
    EXPECT_EQ(out(*w, 20), "3");
    EXPECT_EQ(out(*w, 26), "36.6666  M/H");

    w->Command_Click(6);
    EXPECT_TRUE(w->ArraysFrame->isVisible());
    EXPECT_EQ(w->arrays->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->arrays->cell(1, 1), ".7123");
    // The file shows cut values; the table keeps its full values.
    const QStringList lines = QString::fromUtf8(readFile("ArrayO.out")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], "\"Array\",\"Factor\",\"Dist\",\"Time\",\"Speed1\",\"Speed2\"");
    EXPECT_TRUE(lines[1].startsWith("1,.7123," + NumberText(cut).trimmed() + ","));
    EXPECT_EQ(w->DataTable[0][1], distance);

    w->Option2(4)->click();
    const QStringList rmc = QString::fromUtf8(readFile("TDVazerudu.rmc")).split(QStringLiteral("\r\n"));
    ASSERT_GE(rmc.size(), 7);
    EXPECT_EQ(rmc[0].trimmed(), "2000");
    EXPECT_EQ(rmc[1], "Speed1(M/H)");
    EXPECT_EQ(rmc[2].trimmed(), ".05");
    EXPECT_EQ(rmc[3].trimmed(), "3");
    EXPECT_EQ(rmc[4].trimmed(), "30");
    EXPECT_EQ(rmc[5].trimmed(), "40");
    w->Option2(1)->click();
    EXPECT_EQ(QString::fromUtf8(readFile("TDVazerudu.rmc")).split(QStringLiteral("\r\n"))[1], "Factor (f)");

    // Deleting every array returns to the main view.
    for (int i = 0; i < 3; ++i) w->CommandTA_Click(5);
    EXPECT_TRUE(w->DataTable.empty());
    EXPECT_FALSE(w->ArraysFrame->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
}

// The range hand-over seen from the range window: it shows the column handed and its
// values, new the first time and already open the second.
TEST_F(OmniWindowTest, RangeWindowShowsTheHandedColumn) {
    RegisterStatisticsModules(*currentModules());
    mphPrimary();
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, ".7");
    for (const char* speed : {"30", "40", "50"}) {
        type(*w, InitialSpeedInput, speed);
        w->Command_Click(7);
    }
    w->Command_Click(6);
    for (int option : {4, 1}) {
        w->Option2(option)->click();
        w->RangeButton->click();
        auto* range = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"RMC"));
        ASSERT_TRUE(range) << option;
        const QStringList shown = test::ShownTexts(*range);
        EXPECT_TRUE(shown.contains(option == 4 ? QStringLiteral("Speed1(M/H)") : QStringLiteral("Factor (f)")));
        for (double value : option == 4 ? std::vector<double>{30, 40, 50} : std::vector<double>{.7})
            EXPECT_TRUE(test::ShowsNumber(shown, value))
                << option << ": " << value << " in " << shown.join(u'|').toStdString();
    }
    if (auto* range = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"RMC"))) range->close();
}

TEST_F(OmniWindowTest, AFullDataTableRefusesOneMore) {
    auto w = open();
    w->DataTable.assign(MaxArrayCount, ArrayRow{});
    prompter->answers = {1};
    w->Command_Click(7);
    EXPECT_EQ(w->DataTable.size(), size_t(MaxArrayCount));
    ASSERT_EQ(prompter->shown.size(), 1u);
}

TEST_F(OmniWindowTest, CaseFileRoundTripsWithTheDataTable) {
    {
        auto w = open();
        w->Option1_Click(Deceleration);
        type(*w, DistanceInput, "100");
        type(*w, InitialSpeedInput, "44");
        w->Command_Click(7);
        type(*w, InitialSpeedInput, "50");
        w->Command_Click(7);
        ASSERT_TRUE(w->saveCase(path("case.tcb")));
    }
    auto w = open();
    ASSERT_TRUE(w->loadCase(path("case.tcb")));
    EXPECT_EQ(w->EventMode, Deceleration);
    EXPECT_TRUE(w->Option1(Deceleration)->isChecked());
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "100");
    EXPECT_EQ(w->Label(InitialSpeedInput)->caption(), "50");
    ASSERT_EQ(w->DataTable.size(), 2u);
    EXPECT_DOUBLE_EQ(w->DataTable[1][3], 50);
    EXPECT_TRUE(w->Command(6)->isEnabled());
    EXPECT_EQ(out(*w, 9), "100  ft");
    // The range and interval labels still showed their design texts: their held
    // values 0 were saved and come back.
    EXPECT_EQ(w->Label(RangePercent)->caption(), "0");

    // At constant speed the time the window wrote beside a distance and a speed is
    // solved again on reopening: the speed stands as it was typed.
    {
        auto c = open();
        c->Option1_Click(ConstantSpeed);
        type(*c, InitialSpeedInput, "44");
        type(*c, DistanceInput, "151.8917");
        EXPECT_EQ(c->Label(TimeInput)->caption(), "3.4520");
        ASSERT_TRUE(c->saveCase(path("constant.tcb")));
    }
    auto c = open();
    ASSERT_TRUE(c->loadCase(path("constant.tcb")));
    EXPECT_EQ(c->Label(InitialSpeedInput)->caption(), "44");
    EXPECT_EQ(c->Label(TimeInput)->caption(), "3.4520");
    EXPECT_EQ(out(*c, InitialPrimaryOut), "44  f/s");
    EXPECT_FALSE(c->LabelA(TimeInput)->isEnabled());

    // A file that is no case leaves the window and the file as they were.
    writeFile("junk.tcb", "not a case");
    prompter->answers = {1};
    EXPECT_FALSE(w->loadCase(path("junk.tcb")));
    EXPECT_EQ(readFile("junk.tcb"), "not a case");
    EXPECT_EQ(w->DataTable.size(), 2u);

    // Files that cannot be opened or read keep the case and the caption as well; only
    // the one that is there is named to the user.
    QDir(folder()).mkdir(QStringLiteral("folder.tcb"));
    const struct {
        const char* name;
        size_t messages;
    } unreadable[] = {{"missing.tcb", 0}, {"folder.tcb", 1}};
    for (const auto& u : unreadable) {
        SCOPED_TRACE(u.name);
        const QString caption = w->windowTitle();
        const size_t shown = prompter->shown.size();
        prompter->answers = {1};
        EXPECT_FALSE(w->loadCase(path(u.name)));
        EXPECT_EQ(prompter->shown.size() - shown, u.messages);
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->EventMode, Deceleration);
        EXPECT_EQ(w->Label(DistanceInput)->caption(), "100");
        EXPECT_EQ(w->Label(InitialSpeedInput)->caption(), "50");
        EXPECT_EQ(w->DataTable.size(), 2u);
        EXPECT_EQ(out(*w, 9), "100  ft");
    }
}

TEST_F(OmniWindowTest, HandOverFromTheFollowingWindowIsReadOnce) {
    mphPrimary();
    ModuleRegistry& r = *currentModules();
    RegisterModule<frmTCB>(r);
    TcbHandOver h;
    h.factor = -.7;
    h.finalSpeed = 44;  // 30 M/H, in ft/s as the layout holds it
    h.distance = 151.891751945;
    HandOverRequest q;
    q.receiverTag = QString::fromLatin1(ModuleTag);
    q.transferFileName = QString::fromLatin1(HandOverFileName);
    q.writeTransfer = [h](CaseWriter& w) { WriteTcbHandOver(w, h); };
    q.receiverFlag = &HandoverFlags::TdcafToTcb;
    const HandOverResult first = HandOver(q, r);
    auto* w = qobject_cast<frmTCB*>(first.receiver);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(first.received);
    EXPECT_FALSE(handoverFlags().TdcafToTcb);
    EXPECT_EQ(w->EventMode, Deceleration);
    EXPECT_EQ(w->Label(FinalSpeedInput)->caption(), "30");
    EXPECT_EQ(w->Label(FactorInput)->caption(), ".7");
    EXPECT_EQ(w->Label(RangePercent)->caption(), "5");
    // The distance handed over keeps every digit and shows in the configured decimals.
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "151.8917");
    EXPECT_EQ(w->Typed.distance, Quantity(151.891751945));

    // Into the open default window too, and the next window from the menu starts
    // without it.
    h.finalSpeed = 22;
    q.writeTransfer = [h](CaseWriter& wr) { WriteTcbHandOver(wr, h); };
    const HandOverResult second = HandOver(q, r);
    EXPECT_TRUE(second.alreadyOpen);
    EXPECT_EQ(w->Label(FinalSpeedInput)->caption(), "15");
    EXPECT_FALSE(handoverFlags().TdcafToTcb);
    auto other = open();
    EXPECT_EQ(other->Label(FinalSpeedInput)->caption(), "");
    w->close();
}

TEST_F(OmniWindowTest, GraphCopyAndUnitsFollowTheEvent) {
    auto w = open();
    w->Option1_Click(Acceleration);
    type(*w, DistanceInput, "100");
    type(*w, TimeInput, "5");
    type(*w, InitialSpeedInput, "10");
    // Copy: the number of the result goes to the clipboard; typing drops the mark.
    w->OptionCopy(RestDistanceOut)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "112.5");
    EXPECT_TRUE(w->Dataout(RestDistanceOut)->font().bold());
    type(*w, InitialSpeedInput, "10");
    EXPECT_FALSE(w->OptionCopy(RestDistanceOut)->isChecked());
    EXPECT_FALSE(w->Dataout(RestDistanceOut)->font().bold());
    // The graph covers the window; Esc closes it and editing starts on the factor.
    w->Command_Click(GraphicsCommand);
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_FALSE(w->Frame(InputsFrame)->isVisible());
    w->Picture1_MouseMove(0, 0, w->Picture1->Width() / 2, w->Picture1->Height() / 4);
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), FactorInput);
    // Metric lengths: the inputs are shown again in metres and the results follow.
    Settings& s = currentSettings();
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    w->refresh();
    EXPECT_EQ(w->Label(DistanceInput)->caption(), "30.48");
    EXPECT_EQ(out(*w, 9), "30.48  m");
}

// The menu's three choices (the iteration variable, the uncertainty's target, what is
// solved for) are groups of their own: the menu opens with the factor row and its
// first way of solving both checked, and a choice in one group leaves the others'
// as they are, while it still clears the other options of its own group.
TEST_F(OmniWindowTest, TheMenuChoicesAreGroupsOfTheirOwn) {
    auto w = open();
    w->Option1_Click(Acceleration);
    type(*w, FactorInput, ".3");
    type(*w, InitialSpeedInput, "10");
    w->Command(MenuCommand)->click();
    EXPECT_EQ(test::CheckedOptions(w->Option22), std::vector<int>{FactorRow});
    EXPECT_EQ(test::CheckedOptions(w->Option5), std::vector<int>{FirstSolveChoice});
    ASSERT_TRUE(w->Option3(TimeRow)->isVisible());
    w->Option3(TimeRow)->click();
    w->Option5(FirstSolveChoice + 1)->click();
    w->Option3(DistanceRow)->click();
    EXPECT_EQ(test::CheckedOptions(w->Option22), std::vector<int>{FactorRow});
    EXPECT_EQ(test::CheckedOptions(w->Option3), std::vector<int>{DistanceRow});
    EXPECT_EQ(test::CheckedOptions(w->Option5), std::vector<int>{FirstSolveChoice + 1});
}

TEST_F(OmniWindowTest, KeysAndNumberPadWalkTheInputs) {
    auto w = open();
    w->Option1_Click(Acceleration);
    struct Step {
        Qt::Key key;
        int from, to;
    } steps[] = {{Qt::Key_Return, FinalSpeedInput, FactorInput},
                 {Qt::Key_Return, FactorInput, DistanceInput},
                 {Qt::Key_Down, TimeInput, InitialSpeedInput},
                 {Qt::Key_Up, DistanceInput, FactorInput},
                 {Qt::Key_Up, FactorInput, FinalSpeedInput}};
    for (const Step& s : steps) {
        w->Label_Click(s.from);
        QTest::keyClick(w->TextS, s.key);
        EXPECT_EQ(w->editLabelIndex(), s.to) << s.from;
    }
    // The pad: "1", ".", "5" build 1.5 and solve after each press; "C" empties it.
    w->Label_Click(TimeInput);
    for (int k : {1, 12, 5}) w->CommandNP_Click(k);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "1.5");
    w->CommandNP_Click(13);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "");
}

TEST_F(OmniWindowTest, StopwatchFillsTheTime) {
    auto w = open();
    w->Option1_Click(Deceleration);
    type(*w, FactorInput, ".5");
    w->Command_Click(1);
    EXPECT_TRUE(w->Command(2)->isEnabled());
    w->Command_Click(2);
    clock->advance(1.23456);
    w->Command_Click(3);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "1.2345");
    EXPECT_EQ(out(*w, 11), "1.2345  seconds");
    // A second stop measures again from the same start.
    clock->advance(1);
    w->Command_Click(3);
    EXPECT_EQ(w->Label(TimeInput)->caption(), "2.2345");
}

TEST_F(OmniWindowTest, BadInputsNeverCrash) {
    auto w = open();
    for (int mode : {Acceleration, Deceleration, ConstantSpeed}) {
        w->Option1_Click(mode);
        for (const char* text : {"abc", "1e308", "-5", "0", " ", "1e-300", "."}) {
            for (int i : {FactorInput, DistanceInput, TimeInput, InitialSpeedInput, FinalSpeedInput}) {
                if (w->Label(i)->isHidden()) continue;
                test::TypeOver(*w, i, QString::fromLatin1(text));
            }
            for (int i = FactorOut; i <= FinalSecondaryOut; ++i) {
                EXPECT_FALSE(w->Dataout(i)->text().contains("nan", Qt::CaseInsensitive)) << text << " " << i;
                EXPECT_FALSE(w->Dataout(i)->text().contains("inf", Qt::CaseInsensitive)) << text << " " << i;
            }
            w->Command_Click(GraphicsCommand);  // the graph draws or stays empty
            w->Picture1_MouseMove(0, 0, 100, 100);
            w->CloseGraph();
        }
    }
    EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace molvane::tcb
