#include "timedistance/three_phase/three_phase_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <memory>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/surface.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/three_phase/three_phase_graph.h"

namespace molvane::atd {
namespace {

class ThreePhaseWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDATD> open() { return test::OpenWindow<frmTDATD>(); }
    // The worked example, typed so that no keystroke leaves a case without a solution.
    static void typeExample(frmTDATD& w) {
        test::TypeOver(w, {{7, "150"}, {2, ".2"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "30"}});
    }
};

TEST_F(ThreePhaseWindowTest, TypedExampleShowsTheSolvedPhases) {
    auto w = open();
    typeExample(*w);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->Data(19)->text(), " 73.5576  ft");
    EXPECT_EQ(w->Data(20)->text(), " 41.3716  ft");
    EXPECT_EQ(w->Data(21)->text(), " 35.0707  ft");
    EXPECT_EQ(w->Data(3)->text(), " 42.9816  f/s");
    EXPECT_EQ(w->Data(5)->text(), " 39.7616  f/s");
    EXPECT_EQ(w->Data(23)->text(), " 2.0157  s");  // 2.01578, cut
    EXPECT_EQ(w->Data(25)->text(), " 1.764  s");
    EXPECT_EQ(w->Data(22)->text(), " 4.7798  s");
    // The graph follows the inputs.
    EXPECT_TRUE(w->Picture1->isVisible());

    test::TypeOver(*w, 2, "0");
    EXPECT_EQ(w->Data(19)->text(), " 105.7012  ft");
    EXPECT_EQ(w->Data(20)->text(), " 28.39  ft");
    EXPECT_EQ(w->Data(21)->text(), " 15.9087  ft");  // cut, where the rounded value is 15.9088
    EXPECT_EQ(w->Data(22)->text(), " 2.1881  s");

    // A blank input leaves every output blank, without a message.
    test::TypeOver(*w, 3, "");
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(w->Data(i)->text(), "") << i;
    EXPECT_TRUE(prompter->shown.empty());
}

// Without a deceleration (f (Dec) 0) the vehicle leaves the transition at 34.5997 M/H
// and never slows to its final speed of 0: no phase is shown as if it had, and the
// deceleration factor says why until a deceleration is typed.
TEST_F(ThreePhaseWindowTest, AStopWithoutDecelerationIsNoResult) {
    currentSettings() = test::MphWithFpsSecondary();
    auto w = open();
    for (auto [i, text] : {std::pair{1, "30"}, {2, ".1"}, {3, "1"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "150"}})
        test::TypeIntoInput(*w, i, QString::fromLatin1(text) + QStringLiteral("\r"));
    for (int i = 1; i <= OutputCount; ++i) EXPECT_EQ(w->Data(i)->text(), "") << i;
    EXPECT_EQ(w->bindings().noteLineText(), "f  (Dec): Must be above 0 to slow to the final speed");
    EXPECT_TRUE(prompter->shown.empty());
    // A deceleration typed over the 0 gives the phases and the reason goes.
    test::TypeIntoInput(*w, FactorDecInput, QStringLiteral("\b.7\r"));
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Data(SpeedFinalShown)->text(), " 0  M/H");
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

TEST_F(ThreePhaseWindowTest, ReversedTransitionHasNoSolution) {
    auto w = open();
    typeExample(*w);
    // 5 s at f .5 stops a 43 ft/s vehicle after 2.7 s: no reversing through the rest.
    test::TypeOver(*w, 4, ".5");
    EXPECT_TRUE(prompter->shown.empty());
    test::TypeOver(*w, 3, "5");
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(w->Data(i)->text(), "") << i;
    // The message line says so of the input typed and waits for the user: no box
    // interrupts the typing, nor stops the walk to the next input.
    const std::string reason = "Time (Trn): No Solution Possible for Data Entered!";
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), reason);
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->editLabelIndex(), 4);
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), reason);
    test::TypeOver(*w, 3, "1");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Message->text(), "");
}

TEST_F(ThreePhaseWindowTest, KeysOnTheWayToASolvedValueAskNothing) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, 4, ".5");
    // A transition of 5 s stops the vehicle; corrected to 1 s before leaving the
    // input, the case solves and nothing is asked, not even on leaving.
    test::TypeOver(*w, 3, "5");
    EXPECT_EQ(w->Data(22)->text(), "");
    test::TypeKeys(w->TextS, QStringLiteral("\b1"));
    EXPECT_NE(w->Data(22)->text(), "");
    QTest::keyClick(w->TextS, Qt::Key_Return);
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(ThreePhaseWindowTest, CaseFileRoundTripsAndKeepsBlanksBlank) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, 6, "");
    w->enterInput(RowCell(1), QStringLiteral("20"));
    ASSERT_TRUE(w->saveCase(path("case.ATD")));
    const QByteArray bytes = readFile("case.ATD");
    EXPECT_TRUE(bytes.startsWith(" 2003 \r\n 30 \r\n .2 \r\n 1 \r\n .1 \r\n .7 \r\n-99.9999 \r\n 150 \r\n 20 \r\n"));

    auto again = open();
    ASSERT_TRUE(again->loadCase(path("case.ATD")));
    EXPECT_EQ(again->Label(1)->caption(), "30");
    EXPECT_EQ(again->Label(6)->caption(), "") << "a blank input comes back blank";
    EXPECT_EQ(again->Label(RowCell(1))->caption(), "20");
    EXPECT_EQ(again->Data(19)->text(), "");  // not solved with a made-up speed
    again->enterInput(6, QStringLiteral("0"));
    EXPECT_EQ(again->Data(19)->text(), " 73.5576  ft");
}

TEST_F(ThreePhaseWindowTest, IterationTablesAutoFillAndTheCycler) {
    auto w = open();
    typeExample(*w);
    w->Command2_Click(1);
    ASSERT_TRUE(w->Frame(0)->isVisible());
    w->enterInput(RowCell(1), "20");
    w->enterInput(RowCell(1) + 1, "31");
    w->enterInput(RowCell(1) + 2, "5");
    w->Option1(1)->click();
    w->Command(3)->click();
    ASSERT_TRUE(w->Frame(7)->isVisible());
    EXPECT_EQ(w->table->cell(1, 0), "20.0000");
    EXPECT_EQ(w->table->cell(4, 0), "31.0000");
    EXPECT_EQ(w->table->cell(5, 0), "");
    EXPECT_EQ(w->table->cell(3, 3), "73.5576");
    EXPECT_EQ(w->table->cell(3, 9), "4.7798");
    w->table->returnButton()->click();
    EXPECT_TRUE(w->Frame(0)->isVisible());

    w->enterInput(RowCell(2), "0");
    w->enterInput(RowCell(2) + 1, "1");
    w->enterInput(RowCell(2) + 2, ".05");
    w->Option1(2)->click();
    w->Command(3)->click();
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  2");
    w->table->nextPageButton()->click();
    EXPECT_EQ(w->table->cell(6, 0), "1.0000");
    EXPECT_FALSE(w->table->nextPageButton()->isEnabled());
    w->table->returnButton()->click();

    // An interval of 0 builds no rows and asks nothing that could loop.
    prompter->answers = {answer::Ok};
    w->enterInput(RowCell(2) + 2, "0");
    w->Command(3)->click();
    w->table->returnButton()->click();
    prompter->answers.clear();

    // Clear Table leaves no variable for the Auto~Cycler: it stops after one round.
    w->menu->clearTableButton()->click();
    prompter->answers = {answer::Ok, answer::Ok};
    w->Command(3)->click();
    w->tables->fdShown = false;
    w->CommandTA->click();
    w->table->returnButton()->click();
    prompter->answers.clear();

    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    w->refresh();
    w->enterInput(1, "30");
    w->Command2_Click(1);
    w->enterInput(RangePercent, "5");
    w->enterInput(IntervalPercent, "1");
    w->menu->autoFillButton()->click();
    EXPECT_EQ(w->Label(RowCell(1))->caption(), "28.5");
    EXPECT_EQ(w->Label(RowCell(1) + 1)->caption(), "31.5");
    EXPECT_EQ(w->Label(RowCell(1) + 2)->caption(), ".3");
}

TEST_F(ThreePhaseWindowTest, FiniteDifferencePageRightAfterAutoFill) {
    auto w = open();
    typeExample(*w);
    w->Command2_Click(1);
    w->enterInput(RangePercent, "5");
    w->enterInput(IntervalPercent, "1");
    w->menu->autoFillButton()->click();
    w->Option2(8)->click();
    w->Command(4)->click();  // nothing asked: the cells are AutoFill's
    EXPECT_EQ(w->table->summary(0)->text(), "Finite Difference Analysis");
    EXPECT_EQ(w->table->summary(3)->text(), "Time (Tot)");
    EXPECT_TRUE(w->table->summary(6)->text().endsWith(" s"));
    EXPECT_EQ(w->table->cell(1, 0), "High:");
    EXPECT_EQ(w->table->cell(9, 0), "Low:");
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  1");
}

// A deceleration factor below 0 and a value whose motion cannot be formed give no
// results, and the window says why: at the input, or in its message. An acceleration
// that slows so hard that the first pass cannot reach half the distance is no solution.
TEST_F(ThreePhaseWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {FactorAccInput, "-1", "No Solution Possible for Data Entered!"},
        {FactorDecInput, "-.7", "Must not be below 0"},
        {DistanceTotalInput, "0", "Must be above 0"},
        {SpeedInitialInput, "1e308", "No Solution Possible for Data Entered!"},
        {TimeTrnInput, "1e308", "No Solution Possible for Data Entered!"},
    };
    for (const auto& c : cases) {
        auto w = open();
        for (auto [i, text] : {std::pair{7, "150"}, {2, ".2"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "30"}})
            test::TypeOver(*w, i, QString::fromLatin1(text));
        ASSERT_NE(w->Data(1)->text(), "");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->Data(1)->text(), "") << c.typed;
        // The message line names the input and says the reason.
        EXPECT_EQ(w->bindings().reasonOnShow(c.input).toStdString(),
                  (w->bindings().inputName(c.input) + QStringLiteral(": ")).toStdString() + c.reason)
            << c.input << " " << c.typed;
    }
}

// An acceleration or transition factor below 0 is a phase of the other sense: the
// first phase slows, or the transition speeds up, and the bisection meets the total.
// While a text stands in the edit box the window shows the results of that text or none:
// "12e" has no value of its own while it is typed, so the outputs and the graph beside
// the inputs are those of the input emptied, never of 12, and nothing is said yet; once
// the box is left (Enter, Tab, a click on a command) "12e" is no number, and the input
// says why.
TEST_F(ThreePhaseWindowTest, ATextInTheBoxShowsItsOwnResultsOrNone) {
    const auto shown = [](frmTDATD& w) {
        QStringList t;
        for (int i = 1; i <= OutputCount; ++i) t << w.Data(i)->text();
        return t.join(u'|');
    };
    for (int input = 1; input <= 7; ++input) {
        for (const char* leave : {"Enter", "Tab", "command"}) {
            SCOPED_TRACE(std::to_string(input) + " " + leave);
            auto emptied = open();
            typeExample(*emptied);
            test::TypeOver(*emptied, input, "");
            test::PressKey(emptied->TextS, Qt::Key_Return);
            auto w = open();
            typeExample(*w);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            test::TypeIntoInput(*w, input, "12e");
            EXPECT_EQ(shown(*w), shown(*emptied));
            EXPECT_EQ(w->Picture1->Render(), emptied->Picture1->Render());
            EXPECT_EQ(w->bindings().inputNote(input), "");
            if (QLatin1String(leave) == QLatin1String("command"))
                QTest::mouseClick(w->Command2(GraphicsCommand), Qt::LeftButton);
            else
                test::PressKey(w->TextS, QLatin1String(leave) == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(shown(*w), shown(*emptied));
            EXPECT_EQ(w->Label(input)->caption(), "12e");
            EXPECT_EQ(w->bindings().inputNote(input), "Not a number");
            if (QLatin1String(leave) != QLatin1String("command")) {
                EXPECT_EQ(w->Picture1->Render(), emptied->Picture1->Render());
            }
        }
    }
}

TEST_F(ThreePhaseWindowTest, AFactorBelowZeroIsAPhaseOfTheOtherSense) {
    auto w = open();
    test::TypeOver(*w, {{7, "150"}, {2, "-.05"}, {3, "1"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "30"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Data(DistanceAccShown)->text(), " 120.6474  ft");
    EXPECT_EQ(w->Data(DistanceTrnShown)->text(), " 21.0067  ft");
    EXPECT_EQ(w->Data(DistanceDecShown)->text(), " 8.3458  ft");
    EXPECT_EQ(w->Data(TimeTotalShown)->text().simplified(), "6.4464 s");
    EXPECT_EQ(w->Data(FactorAccShown)->text(), "-.05");
    EXPECT_EQ(w->Message->text(), "");
    test::TypeOver(*w, FactorTrnInput, "-.1");  // the transition now speeds the vehicle up
    ASSERT_TRUE(w->Result.solved());
    EXPECT_GT(w->Result.speedTransitionEnd.or0(), w->Result.speedTransitionStart.or0());
    EXPECT_NEAR(w->Result.distanceAcc.or0() + w->Result.distanceTrn.or0() + w->Result.distanceDec.or0(), 150, 1e-6);
}

// The graph beside the inputs follows every keystroke: the window opens with its room
// and its two frames, in a laptop's document area and a desktop's, so the first key
// typed ("abc", "30") or a whole case moves nothing, grows nothing and brings no
// scroll bar.
TEST_F(ThreePhaseWindowTest, OpensWithTheRoomItsGraphTakes) {
    for (const QSize area : {QSize(1229, 520), QSize(1728, 762)}) {
        SCOPED_TRACE(area.width());
        QMdiArea documents;
        documents.resize(area);
        documents.show();
        auto* w = new frmTDATD;
        QMdiSubWindow* sub = documents.addSubWindow(w);
        w->load();
        test::SettleLayouts();
        EXPECT_TRUE(w->Picture1->isVisible());
        const QSize opened = sub->size();
        const auto places = test::ControlPlaces(w);
        const auto* page = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        ASSERT_NE(page, nullptr);
        for (const char* typed : {"abc", "30"}) {
            test::TypeIntoInput(*w, SpeedInitialInput, QString::fromLatin1(typed));
            test::SettleLayouts();
            EXPECT_EQ(sub->size(), opened) << typed;
            EXPECT_EQ(test::MovedControls(places, test::ControlPlaces(w), QString::fromLatin1(typed)).join(u'\n'), "");
        }
        typeExample(*w);
        test::SettleLayouts();
        EXPECT_EQ(sub->size(), opened);
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
    }
}

TEST_F(ThreePhaseWindowTest, KeysWalkTheInputsOnShow) {
    auto w = open();
    w->Label_Click(7);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), 7);
    // With the panel open the walk goes on into the table cells.
    w->Command2_Click(1);
    w->Label_Click(7);
    w->Form_KeyDown(40, 0);
    EXPECT_EQ(w->editLabelIndex(), 8);
    w->Label_Click(1);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), 30);  // the percentages below the cells are walked too
    test::ExpectTabReachesEveryInputOnShow(*w, 1, "menu");
    // "Graphics" closes the panel and leaves the graph on show.
    w->Command2(0)->click();
    EXPECT_FALSE(w->Frame(0)->isVisible());
    EXPECT_TRUE(w->Picture1->isVisible());
}

TEST(ThreePhaseGraph, PeakSpeedLiesAtItsPlaceForAnyHeight) {
    const Settings s = test::FpsWithFpsSecondary();
    const ThreePhaseInputs in{30, .2, 1, .1, .7, 0, 150};
    const ThreePhaseSolution r = SolveThreePhase(in, 32.2);
    GraphColours palette{};
    for (double H : {6000.0, 7500.0}) {  // even heights: the baseline is a whole twip
        DrawingRecorder pic(9600, H);
        const ThreePhaseGraphLayout l = DrawThreePhaseGraph(pic, GraphCaseOf(in, r, 32.2), s, palette);
        ASSERT_TRUE(l.drawn);
        EXPECT_NEAR(l.baseline[0] - 50 - r.PhaseSpeeds[2] * l.yScale[0], 242.5, 1e-9);
        // The point mark at the end of acceleration sits on that height.
        bool found = false;
        for (const Primitive& p : pic.Of(Primitive::Shape::Line))
            if (std::abs(p.y1 - (242.5 - 60)) < 1e-6 && std::abs(p.y2 - (242.5 + 60)) < 1e-6) found = true;
        EXPECT_TRUE(found);
        EXPECT_GT(l.segments, 100);
    }
    // Nothing solved: only the two frames; no time but a distance: left cleared.
    DrawingRecorder pic(9600, 7515);
    EXPECT_TRUE(DrawThreePhaseGraph(pic, ThreePhaseGraphCase{}, s, palette).drawn);
    EXPECT_EQ(pic.Of(Primitive::Shape::Box).size(), 2u);
    ThreePhaseGraphCase half;
    half.GraphDistance = 150;
    pic.Forget();
    EXPECT_FALSE(DrawThreePhaseGraph(pic, half, s, palette).drawn);
    EXPECT_TRUE(pic.Of(Primitive::Shape::Box).empty());
    // A picture of no width draws nothing and returns.
    DrawingRecorder none(0, 7515);
    EXPECT_FALSE(DrawThreePhaseGraph(none, GraphCaseOf(in, r, 32.2), s, palette).drawn);
}

}  // namespace
}  // namespace molvane::atd
