#include "avoidance/following/following_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <memory>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/following/following_graph.h"
#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/cursor_overlay.h"
#include "forms/label_grid.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/register.h"

namespace molvane::caf {
namespace {

class FollowingWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDcaF> open() { return test::OpenWindow<frmTDcaF>(); }
    static void typeExample(frmTDcaF& w) {
        test::TypeIntoInput(w, 1, "88");
        test::TypeIntoInput(w, 2, "44");
        test::TypeIntoInput(w, 6, "1.5");
        test::TypeIntoInput(w, 11, ".7");
    }
};

// The empty form says nothing: no "Error" panel and no reason. Once a speed is typed,
// the blank maximum deceleration leaves no stop: the "Error" panel shows and the
// deceleration says why; taking the speed back empties the form again.
TEST_F(FollowingWindowTest, EmptyFormSaysNothingUntilTypingBegins) {
    auto w = open();
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    test::TypeIntoInput(*w, V1SpeedInput, "88");
    EXPECT_TRUE(w->Frame3->isVisible());
    EXPECT_EQ(w->bindings().reasonOnShow(V1MaxDecelInput), QStringLiteral("V1 Max Decel (g): Missing"));
    EXPECT_TRUE(w->bindings().inputNote(V1SpeedInput).isEmpty());
    test::TypeOver(*w, V1SpeedInput, "");
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
}

// A factor typed below 0 is kept by its size, as the run takes it: the results are
// those of the size, and the input says so while it shows the sign typed; the size
// typed again says nothing.
TEST_F(FollowingWindowTest, AFactorTypedBelowZeroSaysItIsTakenByItsSize) {
    auto sized = open();
    typeExample(*sized);
    test::TypeIntoInput(*sized, V1MaxDecelInput, "1");
    auto w = open();
    typeExample(*w);
    test::TypeIntoInput(*w, V1MaxDecelInput, "-1");
    EXPECT_EQ(w->Label(V1MaxDecelInput)->caption(), "-1");
    for (int i : w->Labela.indices()) EXPECT_EQ(w->Labela(i)->text(), sized->Labela(i)->text()) << i;
    for (int i : w->Dataout.indices()) EXPECT_EQ(w->Dataout(i)->text(), sized->Dataout(i)->text()) << i;
    EXPECT_EQ(w->bindings().reasonOnShow(V1MaxDecelInput), "V1 Max Decel (g): Taken by its size, 1");
    test::TypeIntoInput(*w, V1SpeedInput, "88");  // another input typed: still said
    EXPECT_EQ(w->bindings().reasonOnShow(V1MaxDecelInput), "V1 Max Decel (g): Taken by its size, 1");
    test::TypeIntoInput(*w, V1MaxDecelInput, "1");
    EXPECT_EQ(w->bindings().inputNote(V1MaxDecelInput), "");
}

// A number still being typed ("12e") has no value of its own: the heads and titles the
// solve of the 12 typed on the way wrote go back to those the edit began with, as for a
// word, and stay so once it is left; the 12 itself, typed again, writes them.
TEST_F(FollowingWindowTest, ANumberStillBeingTypedLeavesTheHeadsAsTheEditFoundThem) {
    const struct {
        int input;
        QLabel* (*head)(frmTDcaF&);
        const char* before;
        const char* ofTwelve;
    } cases[] = {
        {SafeDistanceInput, [](frmTDcaF& w) { return w.Labelsnr(0); }, "V1 Dist@Contact:", "V1 Dist@SpdM:"},
        {SafeDistanceInput, [](frmTDcaF& w) { return w.Labelsnr(12); }, "V2 Dist@Contact:", "V2 Dist@SpdM:"},
        {V1MaxDecelInput, [](frmTDcaF& w) { return w.Labelsnr2; }, "Critical Turnaway (.7)", "Critical Turnaway (12)"},
        {V1MaxDecelInput, [](frmTDcaF& w) { return w.Labelsar2; }, "Critical Turnaway (.7)", "Critical Turnaway (12)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ofTwelve);
        auto w = open();
        typeExample(*w);
        test::TypeIntoInput(*w, V1SpeedInput, QString());  // the edit begins anew on the input
        QLabel* head = c.head(*w);
        ASSERT_EQ(head->text(), c.before);
        test::TypeOver(*w, c.input, QStringLiteral("12e"));
        QWidget* box = w->TextS;
        EXPECT_EQ(head->text(), c.before);
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).isEmpty());
        test::TypeKeys(box, QStringLiteral("\b"));
        EXPECT_EQ(head->text(), c.ofTwelve);
        test::TypeKeys(box, QStringLiteral("e\r"));
        EXPECT_EQ(w->Label(c.input)->caption(), "12e");
        EXPECT_EQ(head->text(), c.before);
        EXPECT_FALSE(w->bindings().reasonOnShow(c.input).isEmpty());
    }
}

TEST_F(FollowingWindowTest, TypedExampleShowsTheSpeedMatch) {
    auto w = open();
    typeExample(*w);
    EXPECT_EQ(w->Labela(0)->text(), QStringLiteral(" 260.8376  ft"));
    EXPECT_EQ(w->Labela(1)->text(), QStringLiteral(" 151.8917  ft"));
    EXPECT_EQ(w->Labela(6)->text(), QStringLiteral(" 1.952  sec"));
    EXPECT_EQ(w->Labela(11)->text(), QStringLiteral(" 3.452  sec"));
    EXPECT_EQ(w->Dataout(5)->text(), QStringLiteral(" 44  f/s"));
    EXPECT_EQ(w->Dataout(7)->text(), QStringLiteral(" 44  f/s"));
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Command(0)->isEnabled());
    EXPECT_TRUE(prompter->shown.empty());
}

// Inputs no case can use: the error panel (never a message per keystroke), no crash.
TEST_F(FollowingWindowTest, BadInputsShowTheErrorPanel) {
    auto w = open();
    typeExample(*w);
    const struct {
        int index;
        const char* text;
    } cases[] = {{11, ""}, {1, "0"}, {2, "100"}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.index, QString::fromLatin1(c.text));
        EXPECT_TRUE(w->Frame3->isVisible()) << c.index << " " << c.text;
        EXPECT_FALSE(w->Command(0)->isEnabled());
        EXPECT_FALSE(w->Command(3)->isEnabled());
    }
    EXPECT_TRUE(prompter->shown.empty());
}

// Where the speeds cannot match (V2 slowing at 1 g, in M/H: the search would end at
// final speeds of -708 and -1100 M/H), the error panel shows nothing it contradicts: no
// final speed, no match distance or time, while the stop, the steering and the speeds
// as V1 brakes stay; the message line names the value that makes it so, and the match
// comes back once it goes.
TEST_F(FollowingWindowTest, NoSolutionShowsNothingItContradicts) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto w = open();
    const std::pair<int, const char*> typed[] = {{V1SpeedInput, "60"},       {V2SpeedInput, "30"},
                                                 {ReactionTimeInput, "1.5"}, {MinLateralInput, "12"},
                                                 {V1LateralInput, ".5"},     {V1MaxDecelInput, ".7"}};
    test::TypeIntoInput(*w, typed);
    ASSERT_FALSE(w->Frame3->isVisible());
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{V2AccelInput, "-1", SlowsV2BelowZero()},
                 {V2AccelInput, "-.3", SlowsV2BelowZero()},
                 {V2SpeedInput, "70", V2FasterThanV1()},
                 {V1AccelInput, "-2", SlowsV1BelowZero()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_TRUE(w->Frame3->isVisible());
        // The final speeds and the closure at the maximum deceleration.
        for (int i : {5, 6, 7, 8, 11, 12}) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << i;
        // The match's distances and times; the stop and the speeds as V1 brakes stay,
        // as does the turn's first row.
        for (int i : {0, 1, 2, 5, 6, 10, 11}) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << i;
        for (int i : {3, 4, 7, 8, 21}) EXPECT_FALSE(w->Labela(i)->text().isEmpty()) << i;
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).contains(w->bindings().inputName(c.input) +
                                                                 QStringLiteral(": ") + c.reason))
            << w->bindings().reasonOnShow(c.input).toStdString();
        test::TypeOver(*w, c.input, c.input == V2SpeedInput ? "30" : "");
        EXPECT_FALSE(w->Frame3->isVisible());
        EXPECT_FALSE(w->Dataout(5)->text().isEmpty());
        EXPECT_TRUE(w->bindings().inputNote(c.input).isEmpty());
    }
    EXPECT_TRUE(prompter->shown.empty());
}

// A size below 0 ("-1"), a speed that overflows or a word: no result at all, no error
// to tell, and the input says why; the example comes back.
TEST_F(FollowingWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open();
    const struct {
        int index;
        const char* text;
        QString reason;
    } cases[] = {{V1SpeedInput, "-1", rule::MustNotBeBelowZero()},
                 {RsavtInput, "-1", rule::MustNotBeBelowZero()},
                 {V2DimensionInput, "-1", rule::MustNotBeBelowZero()},
                 {MinLateralInput, "-1", rule::MustNotBeBelowZero()},
                 {ReactionTimeInput, "-1", rule::MustNotBeBelowZero()},
                 {SafeDistanceInput, "-1", rule::MustNotBeBelowZero()},
                 {V1SpeedInput, "1e308", Bindings::NoPossibleResult()},
                 {V1MaxDecelInput, "abc", QStringLiteral("Not a number")}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.index, QString::fromLatin1(c.text));
        for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << c.text << " " << i;
        for (int i : w->Labela.indices()) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << c.text << " " << i;
        EXPECT_FALSE(w->Frame3->isVisible()) << c.index << " " << c.text;
        EXPECT_FALSE(w->Command(0)->isEnabled());
        EXPECT_FALSE(w->Command(3)->isEnabled());
        EXPECT_EQ(w->Label(c.index)->toolTip(), c.reason) << c.index << " " << c.text;
        test::TypeOver(*w, c.index, QString());
    }
    typeExample(*w);
    EXPECT_FALSE(w->Labela(3)->text().isEmpty());  // V1 - Dss
    EXPECT_TRUE(w->Command(0)->isEnabled());
    EXPECT_TRUE(prompter->shown.empty());
}

// Rows a typed value leaves empty say why, naming the input on the message line: a
// lateral distance or factor of 0, a maximum deceleration of 0 (no stop), a V1 of 0
// that cannot steer; a case that cannot be solved shows the error panel too. A factor
// too large to show puts no number into the heads.
TEST_F(FollowingWindowTest, EmptyRowsSayWhy) {
    auto w = open();
    const struct {
        int index;
        const char* text;
        QString reason;
        bool errorPanel;
    } cases[] = {{MinLateralInput, "0", rule::MustBeAboveZero(), false},
                 {V1LateralInput, "0", rule::MustBeAboveZero(), false},
                 {V1SpeedInput, "0", Bindings::NoPossibleResult(), true},
                 {V1MaxDecelInput, "0", rule::MustBeAboveZero(), true}};
    test::TypeIntoInput(*w, MinLateralInput, "12");
    test::TypeIntoInput(*w, V1LateralInput, ".5");
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.index, QString::fromLatin1(c.text));
        EXPECT_TRUE(w->bindings().reasonOnShow(c.index).contains(c.reason))
            << c.index << " " << c.text << ": " << w->bindings().reasonOnShow(c.index).toStdString();
        EXPECT_EQ(w->Frame3->isVisible(), c.errorPanel) << c.index << " " << c.text;
        if (c.errorPanel) {
            EXPECT_EQ(w->Label4->text(), NoSolutionText());
        }
        test::TypeOver(*w, c.index, c.index == MinLateralInput ? "12" : c.index == V1LateralInput ? ".5" : "");
    }
    typeExample(*w);
    test::TypeOver(*w, V1MaxDecelInput, QStringLiteral("1e308"));
    for (QLabel* head : {w->Labelsnr2, w->Labelsar2}) EXPECT_FALSE(head->text().contains(QLatin1Char('E')));
    EXPECT_FALSE(w->Frame2->title().contains(QStringLiteral("E+")));
    EXPECT_EQ(w->Label(V1MaxDecelInput)->toolTip(), Bindings::NoPossibleResult());
    // A lateral distance beyond any result, with which the run still ends: no result,
    // and no title shows the number.
    typeExample(*w);
    test::TypeOver(*w, MinLateralInput, QStringLiteral("1e300"));
    for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << i;
    for (int f : w->Frame.indices()) EXPECT_FALSE(w->Frame(f)->title().contains(QStringLiteral("E+"))) << f;
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(w->Label(MinLateralInput)->toolTip(), Bindings::NoPossibleResult());
}

TEST_F(FollowingWindowTest, KeysWalkInputsOneToElevenRound) {
    auto w = open();
    w->Label_Click(1);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 11);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(FollowingWindowTest, TimeTablePagesAndRefusedIntervals) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(3);
    EXPECT_TRUE(w->Frame(0)->isVisible());
    // An interval that cuts to 0 at one decimal is refused like 0: no table, no files.
    computeFlags().OutputFilesOn = true;
    currentSettings().DecimalPlaces = 1;
    test::TypeIntoInput(*w, 0, ".05");
    w->Command_Click(7);
    EXPECT_FALSE(w->Frame(8)->isVisible());
    EXPECT_FALSE(QFile::exists(path("TDcaFO.out")));
    currentSettings().DecimalPlaces = 4;
    // .1 s over an event of 3.452 s: 36 rows, three pages.
    test::TypeOver(*w, 0, ".1");
    w->Command_Click(7);
    ASSERT_TRUE(w->Frame(8)->isVisible());
    EXPECT_TRUE(QFile::exists(path("TDcaF2S.asc")));
    // The run says which files it wrote and where, on the table's page.
    const QString said = w->bindings().noteLineText();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder()))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("TDcaFO.out, TDcaF1C.csv, TDcaF1S.asc, TDcaF2C.csv and TDcaF2S.asc")))
        << said.toStdString();
    ASSERT_NE(w->bindings().noteLine(), nullptr);
    EXPECT_TRUE(w->bindings().noteLine()->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label48->text(), QStringLiteral("Page  1 of  3"));
    EXPECT_FALSE(w->Command(5)->isEnabled());
    EXPECT_TRUE(w->Command(6)->isEnabled());
    const QByteArray written = readFile("TDcaFO.out");
    w->Command_Click(6);
    w->Command_Click(6);
    EXPECT_EQ(w->Label48->text(), QStringLiteral("Page  3 of  3"));
    EXPECT_FALSE(w->Command(6)->isEnabled());
    EXPECT_TRUE(w->Command(5)->isEnabled());
    // Paging leaves the files as the run wrote them.
    EXPECT_EQ(readFile("TDcaFO.out"), written);
    w->Command_Click(4);
    EXPECT_FALSE(w->Frame(8)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
}

// In a laptop's document area the panels flow into more columns than the window's
// own; the time table then stands at the page's left, whole and with its Return in
// view, no wider than the window, and Return brings the panels back where they stood.
TEST_F(FollowingWindowTest, TheTimeTableStandsWholeAtTheLeftOfAFlowedPage) {
    test::DocumentArea area;
    frmTDcaF* w = area.open<frmTDcaF>();
    typeExample(*w);
    QApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto inView = [scroll](const QWidget* c) {
        return QRect(c->mapTo(scroll->viewport(), QPoint(0, 0)), c->size());
    };
    const QRect commands = inView(w->Frame(6));
    w->Command_Click(3);
    test::TypeIntoInput(*w, 0, ".1");
    w->Command_Click(7);
    QApplication::processEvents();
    ASSERT_TRUE(w->Frame(8)->isVisible());
    const QRect table = inView(w->Frame(8));
    EXPECT_LT(table.left(), 24) << table.left();
    EXPECT_TRUE(scroll->viewport()->rect().contains(table)) << table.width() << "x" << table.height();
    EXPECT_TRUE(scroll->viewport()->rect().contains(inView(w->Command(4))));
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    w->Command(4)->click();
    QApplication::processEvents();
    EXPECT_EQ(inView(w->Frame(6)), commands);
}

TEST_F(FollowingWindowTest, CaseFileRoundTripKeepsBlanks) {
    auto w = open();
    typeExample(*w);
    ASSERT_TRUE(w->saveCase(path("case.caf")));
    const QByteArray bytes = readFile("case.caf");
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n-99.9999       88            44           -99.9999"))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    auto other = open();
    test::TypeIntoInput(*other, 0, ".5");
    test::TypeIntoInput(*other, 3, "7");
    ASSERT_TRUE(other->loadCase(path("case.caf")));
    EXPECT_EQ(other->Label(1)->caption(), QStringLiteral("88"));
    EXPECT_TRUE(other->Label(3)->caption().isEmpty());
    // A blank interval in the file leaves the current one.
    EXPECT_EQ(other->Label(0)->caption(), QStringLiteral(".5"));
    EXPECT_EQ(other->Labela(0)->text(), QStringLiteral(" 260.8376  ft"));
    // A file that is no case file changes nothing.
    writeFile("bad.caf", "not a case");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("bad.caf")));
    EXPECT_EQ(other->Label(1)->caption(), QStringLiteral("88"));
}

TEST_F(FollowingWindowTest, HandOversWriteInternalUnitsAndClearTheirFlags) {
    currentSettings() = test::FpsWithFpsSecondary();
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    currentSettings().DecimalPlaces = 4;
    auto w = open();
    test::TypeIntoInput(*w, 1, "60");
    test::TypeIntoInput(*w, 2, "30");
    test::TypeIntoInput(*w, 11, ".7");
    test::TypeIntoInput(*w, 7, "10");
    ASSERT_TRUE(w->Result.solved());
    ASSERT_TRUE(w->HandOverV2());
    EXPECT_FALSE(handoverFlags().TdcafToTcb);
    EXPECT_TRUE(sessionFlags().PictureRefreshHold);
    const QList<QByteArray> v2 = readFile("CAFMV2Transfer.csv").split('\n');
    ASSERT_GE(v2.size(), 12);
    EXPECT_EQ(v2[0], " 2000 \r");
    EXPECT_EQ(v2[3], "True\r");  // constant speed
    // 30 M/H goes over as 44 ft/s, the unit the omni window reads.
    EXPECT_EQ(v2[10], " 44 \r");
    ASSERT_TRUE(w->HandOverV1());
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    const QList<QByteArray> v1 = readFile("CAFMV1Transfer.csv").split('\n');
    // No reaction time: the braking and the safe-distance run.
    EXPECT_EQ(v1[1], " 2 \r");
    EXPECT_EQ(v1[2], " 2 \r");
    EXPECT_EQ(v1[11], " 3 \r");
    // With a reaction and an acceleration the reaction's end speed goes over with every
    // digit, the speed the braking starts from: 88 + 1.5 * .1234 * 32.2 f/s.
    currentSettings() = test::FpsWithFpsSecondary();
    currentSettings().DecimalPlaces = 4;
    auto f = open();
    typeExample(*f);
    test::TypeIntoInput(*f, 8, ".1234");
    ASSERT_TRUE(f->Result.solved());
    ASSERT_TRUE(f->HandOverV1());
    const QList<QByteArray> events = readFile("CAFMV1Transfer.csv").split('\n');
    ASSERT_GE(events.size(), 20);
    EXPECT_EQ(events[1], " 2 \r");          // the reaction and the braking
    EXPECT_EQ(events[2], " 1 \r");          // the reaction, accelerating
    EXPECT_EQ(events[10], " 93.96022 \r");  // its final speed (93.9602 when cut)
    EXPECT_EQ(events[18], " 93.96022 \r");  // the braking's initial speed
}

// Equal speeds: "V1 > TDME" hands on a braking of no distance, exactly 0, from and to
// the one speed.
TEST_F(FollowingWindowTest, EqualSpeedsHandOverABrakingOfNoDistance) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, 2, "88");
    ASSERT_TRUE(w->Result.solved());
    ASSERT_TRUE(w->HandOverV1());
    const QList<QByteArray> v1 = readFile("CAFMV1Transfer.csv").split('\n');
    ASSERT_GE(v1.size(), 20);
    EXPECT_EQ(v1[1], " 2 \r");   // the reaction and the braking
    EXPECT_EQ(v1[11], " 2 \r");  // the braking
    EXPECT_EQ(v1[16], " 0 \r");  // its distance
    EXPECT_EQ(v1[18], " 88 \r");
    EXPECT_EQ(v1[19], " 88 \r");
    EXPECT_EQ(w->Labela(5)->text(), QStringLiteral(" 0  ft"));
}

// Typed in M/H or in km/h, the worked example matches as it does in f/s (the metric g
// is 9.81 m/s^2), and a V2 typed as the speed V1 reaches when its braking begins
// (44 f/s and 1.5 s at .3) is that speed: V1 brakes for no time, both end at it and
// there is no error, though the two conversions land a rounding apart. V2 faster by
// the last digit typed is faster, and says so.
TEST_F(FollowingWindowTest, SpeedsTypedInAnotherUnitMatchAsInFeetPerSecond) {
    const struct {
        const char* units;
        Settings settings;
        const char *v1, *v2, *matchTime, *eventTime, *atBrake, *faster;
    } cases[] = {
        {"M/H", test::MphWithFpsSecondary(), "60", "30", " 1.952  sec", " 3.452  sec", "39.8795454545455", "39.8796"},
        {"metric", test::MetricKphWithMps(), "96.56064", "48.28032", " 1.9529  sec", " 3.4529  sec", "64.17252",
         "64.1726"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        currentSettings() = c.settings;
        auto w = open();
        const std::pair<int, const char*> example[] = {
            {V1SpeedInput, c.v1}, {V2SpeedInput, c.v2}, {ReactionTimeInput, "1.5"}, {V1MaxDecelInput, ".7"}};
        test::TypeIntoInput(*w, example);
        ASSERT_FALSE(w->Frame3->isVisible());
        EXPECT_EQ(w->Labela(6)->text(), QString::fromLatin1(c.matchTime));
        EXPECT_EQ(w->Labela(11)->text(), QString::fromLatin1(c.eventTime));
        EXPECT_EQ(w->Result.speed1Final, w->Result.speed2);  // V1 ends at V2's speed

        test::TypeOver(*w, V1SpeedInput, QString::fromLatin1(c.v2));
        test::TypeIntoInput(*w, V1AccelInput, ".3");
        test::TypeOver(*w, V2SpeedInput, QString::fromLatin1(c.atBrake));
        EXPECT_FALSE(w->Frame3->isVisible());
        EXPECT_TRUE(w->Command(0)->isEnabled());
        EXPECT_EQ(w->Labela(6)->text(), QStringLiteral(" 0  sec"));
        EXPECT_EQ(w->Labela(11)->text(), QStringLiteral(" 1.5  sec"));
        EXPECT_EQ(w->Result.speed1Final, w->Result.speed2Final);
        EXPECT_TRUE(w->bindings().reasonOnShow(V2SpeedInput).isEmpty());

        test::TypeOver(*w, V2SpeedInput, QString::fromLatin1(c.faster));
        EXPECT_TRUE(w->Frame3->isVisible());
        EXPECT_TRUE(w->bindings().reasonOnShow(V2SpeedInput).contains(V2FasterThanV1()))
            << w->bindings().reasonOnShow(V2SpeedInput).toStdString();
    }
}

TEST_F(FollowingWindowTest, PickedUpDecelerationGoesIntoInputEleven) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeExample(*w);
    w->activate();
    w->Option3(10)->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 11);
    ASSERT_TRUE(TransferAdf(0.6).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(11)->caption(), QStringLiteral(".6"));
    EXPECT_EQ(w->Label(1)->caption(), QStringLiteral("88"));
    EXPECT_EQ(w->Label(6)->caption(), QStringLiteral("1.5"));
    EXPECT_FALSE(w->Option3(10)->isChecked());
    EXPECT_EQ(w->Labela(9)->text(), QStringLiteral(" .6"));
}

// The factor window closing on its transfer hands the factor in at once: the asking
// window shows it with its results without being brought to the front or re-displayed.
TEST_F(FollowingWindowTest, APickedUpFactorShowsWithItsResultsTheMomentItArrives) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeExample(*w);
    w->Option3(10)->setChecked(true);
    const QString before = w->Labela(5)->text();
    ASSERT_TRUE(TransferAdf(0.6958).ok);
    AdfFormClosed(true);
    EXPECT_EQ(w->Label(11)->caption(), QStringLiteral(".6958"));
    EXPECT_EQ(w->Labela(9)->text(), QStringLiteral(" .6958"));
    EXPECT_NE(w->Labela(5)->text(), before);
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
}

// A receiver already open takes the hand-over once through its receive entry; the
// flag does not stay set for a later window.
TEST_F(FollowingWindowTest, OpenReceiverTakesTheHandOverOnce) {
    auto received = std::make_shared<int>(0);
    auto made = std::make_shared<int>(0);
    auto receiver = std::make_unique<QObject>();
    ModuleInfo m;
    m.tag = QStringLiteral("TD3");
    m.formName = QStringLiteral("frmTDME");
    m.create = [made, &receiver](const CaseOpening&) {
        ++*made;
        return receiver.get();
    };
    m.receive = [received](QObject*, const CaseOpening&) { ++*received; };
    ASSERT_TRUE(currentModules()->add(m));
    auto w = open();
    typeExample(*w);
    ASSERT_TRUE(w->HandOverV1());  // opens the receiver, whose load reads the file
    EXPECT_EQ(*made, 1);
    EXPECT_EQ(*received, 0);
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    ASSERT_TRUE(w->HandOverV1());  // open now: taken through receive
    EXPECT_EQ(*made, 1);
    EXPECT_EQ(*received, 1);
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    const QList<QByteArray> v1 = readFile("CAFMV1Transfer.csv").split('\n');
    // The reaction at constant speed, then the braking.
    EXPECT_EQ(v1[1], " 2 \r");
    EXPECT_EQ(v1[2], " 3 \r");
    EXPECT_EQ(v1[11], " 2 \r");
}

TEST_F(FollowingWindowTest, AnimationRunsOnTheClockAndEndsWithTheWindow) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    test::TypeIntoInput(*w, 5, "12");
    test::TypeIntoInput(*w, 9, ".5");
    w->Command_Click(0);
    ASSERT_TRUE(w->graphShown());
    AvoidanceGraphView& g = *w->graph();
    ASSERT_TRUE(g.running());
    const FollowingGraphProvider p(w->Case, w->Result.motion, currentSettings());
    const double T = w->Result.motion.EventTime;
    for (double at : {0.0, 1.0, 2.5}) {
        clock->seconds = at;
        g.runner().tick();
        const double toGo = T - at;
        const BandState expected = p.stateAt(toGo, toGo >= w->Result.motion.SpeedMatchTime);
        EXPECT_NEAR(g.graph().state.v1ToGo, expected.v1ToGo, 1e-9) << at;
        EXPECT_NEAR(g.graph().state.v2Speed, expected.v2Speed, 1e-9) << at;
    }
    // 2.5 s in, V1 has braked for one second at .7 g.
    EXPECT_NEAR(g.Label6(7)->text().toDouble(), 88 - 22.54, 1e-3);
    // Space pauses; the clock runs on but the vehicles stay.
    w->Picture1_MouseDown(2, 0, 1, 1);
    EXPECT_EQ(g.runner().state(), AnimState::Paused);
    clock->seconds = 10;
    g.runner().tick();
    EXPECT_EQ(g.graph().frames, 3);
    // Closing the view mid-run ends the run.
    w->Picture1_MouseDown(4, 0, 1, 1);
    EXPECT_FALSE(g.running());
    EXPECT_FALSE(w->graphShown());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    // Closing the window during a run ends it too.
    w->Command_Click(0);
    ASSERT_TRUE(g.running());
    w->close();
    EXPECT_EQ(g.runner().state(), AnimState::Finished);
}

TEST_F(FollowingWindowTest, CursorReadoutAndTheCtrlSwitch) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    w->Command_Click(0);
    AvoidanceGraphView& g = *w->graph();
    const double sx = g.graph().scaleX(), sy = g.graph().scaleY();
    w->Picture1_MouseMove(0, 0, 200 * sx, 60 * sy);
    QLabel* distance = g.readout().distance();
    EXPECT_FALSE(distance->isHidden());
    const QString first = distance->text();
    EXPECT_TRUE(first.endsWith(QStringLiteral("ft")));
    // Ctrl stops the read-out where it stands.
    QTest::keyClick(w.get(), Qt::Key_Control);
    EXPECT_EQ(w->CursorMode, 1);
    w->Picture1_MouseMove(0, 0, 400 * sx, 60 * sy);
    EXPECT_EQ(distance->text(), first);
    QTest::keyClick(w.get(), Qt::Key_Control);
    w->Picture1_MouseMove(0, 0, 400 * sx, 60 * sy);
    EXPECT_NE(distance->text(), first);
    // Outside the plot it hides.
    w->Picture1_MouseMove(0, 0, 1, 1);
    EXPECT_TRUE(distance->isHidden());
}

TEST_F(FollowingWindowTest, RunToTheEndThenReplay) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    w->Command_Click(0);
    AvoidanceGraphView& g = *w->graph();
    clock->seconds = 100;
    g.runner().tick();
    EXPECT_FALSE(g.running());
    EXPECT_EQ(g.runner().state(), AnimState::Finished);
    // At the end V1's distance to go is the safe distance (0) and the lateral offsets full.
    EXPECT_EQ(g.Label6(11)->text(), QStringLiteral("0"));
    // The right button after the end replays from scratch.
    w->Picture1_MouseDown(2, 0, 1, 1);
    EXPECT_TRUE(g.running());
    EXPECT_EQ(g.graph().frames, 0);
}

// "V1 > TDME" and "V2 > OMNI" seen from the receiving windows: each shows the handed
// speeds, new the first time and already open the second.
TEST_F(FollowingWindowTest, ReceivingWindowsShowTheHandedSpeeds) {
    RegisterTimeDistanceModules(*currentModules());
    auto w = open();
    typeExample(*w);
    for (const char* v2 : {"44", "30"}) {
        test::TypeOver(*w, 2, QString::fromLatin1(v2));
        w->Command(10)->click();
        auto* omni = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"TCB"));
        ASSERT_TRUE(omni) << v2;
        const QStringList omniShown = test::ShownTexts(*omni);
        EXPECT_TRUE(omniShown.contains(QString::fromLatin1(v2))) << v2 << ": " << omniShown.join(u'|').toStdString();

        w->Command(9)->click();
        auto* events = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"TD3"));
        ASSERT_TRUE(events) << v2;
        const QStringList eventsShown = test::ShownTexts(*events);
        EXPECT_TRUE(eventsShown.contains(QStringLiteral("88"))) << eventsShown.join(u'|').toStdString();
        EXPECT_TRUE(eventsShown.contains(QStringLiteral(".7"))) << eventsShown.join(u'|').toStdString();
    }
    EXPECT_FALSE(handoverFlags().TdcafToTcb);
    EXPECT_FALSE(handoverFlags().TdcafToTdme);
    for (const char16_t* tag : {u"TCB", u"TD3"})
        if (auto* r = qobject_cast<QWidget*>(currentModules()->defaultWindow(tag))) r->close();
}

}  // namespace
}  // namespace molvane::caf
