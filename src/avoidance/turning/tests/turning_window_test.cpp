#include "avoidance/turning/turning_window.h"

#include <QtCore/QPoint>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <vector>

#include "avoidance/common/avoidance_graph_view.h"
#include "avoidance/common/avoidance_notes.h"
#include "avoidance/turning/turning_file.h"
#include "avoidance/turning/turning_graph.h"
#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/cursor_overlay.h"
#include "forms/picture_box.h"
#include "statistics/range/range_file.h"
#include "statistics/register.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane::cam {
namespace {

class TurningWindowTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = molvane::test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDCam> open() { return molvane::test::OpenWindow<frmTDCam>(); }
    // The worked case: V 73.3333 f/s, Mu .7, level, Tr 1.5 s, Afy .5, L 12 ft.
    static void typeExample(frmTDCam& w, const char* speed = "73.3333") {
        const std::pair<int, const char*> typed[] = {
            {SpeedInput, speed},        {MuInput, ".7"},           {TestGradeInput, "0"},       {SceneGradeInput, "0"},
            {ReactionTimeInput, "1.5"}, {LateralAccelInput, ".5"}, {LateralDistanceInput, "12"}};
        molvane::test::TypeOver(w, typed);
    }
    // The friction warning on the message line, never in a message box.
    bool warned(const frmTDCam& w) const {
        EXPECT_TRUE(prompter->shown.empty());
        return w.MessageLine->text() == QStringLiteral("Total friction required exceeds the available friction.");
    }
};

TEST_F(TurningWindowTest, TypedExampleShowsBrakingTurnAndLaneChange) {
    auto w = open();
    typeExample(*w);
    const struct {
        int label;
        const char* text;
    } shown[] = {
        {21, " 198.7273  ft"},    {24, " 334.0231  ft"},    {23, "15.4045  degrees"}, {25, " 89.8054  ft"},
        {26, " 1.2246  seconds"}, {36, " 1.7312  seconds"}, {27, " 44.7846  ft"},     {29, " 44.932  f/s"},
        {37, " 94.4757  ft"},     {39, " 65.2607  f/s"},    {9, " 22.0289  ft"},      {2, " 10.7375  ft"},
    };
    for (const auto& s : shown) EXPECT_EQ(w->Labela(s.label)->text(), QString::fromLatin1(s.text)) << s.label;
    EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 119.2939  ft"));
    EXPECT_EQ(w->Dataout(17)->text(), QStringLiteral(" 3.2534  seconds"));
    EXPECT_EQ(w->Frame2(2)->title(), QStringLiteral("Turn: (12  ft)"));
    EXPECT_NEAR(*w->Result.computed.laneChangeDistanceX, 126.0520, 1e-4);
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_FALSE(w->Frame2(4)->isVisible());
    EXPECT_FALSE(warned(*w));

    // Braking in the turn: its panels, and the warning on the message line while the
    // demand exceeds the surface (".5 + .21 > .7"); it began once however many keys
    // are typed meanwhile.
    molvane::test::TypeOver(*w, BrakingInTurnInput, QStringLiteral("30"));
    EXPECT_TRUE(w->Frame2(4)->isVisible());
    EXPECT_EQ(w->Labela(0)->text(), QStringLiteral(" 194.7349  ft"));
    EXPECT_EQ(w->Labela(3)->text(), QStringLiteral(" 2.7246  seconds"));
    EXPECT_EQ(w->Labela(5)->text(), QStringLiteral(" 65.0524  f/s"));
    EXPECT_TRUE(warned(*w));
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("15"));
    molvane::test::TypeOver(*w, ReactionTimeInput, QStringLiteral("1"));
    EXPECT_TRUE(warned(*w));
    EXPECT_EQ(w->frictionWarnings, 1);
    // Ended (".45" demands .66) and begun again.
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral(".45"));
    EXPECT_FALSE(warned(*w));
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral(".5"));
    EXPECT_TRUE(warned(*w));
    EXPECT_EQ(w->frictionWarnings, 2);
}

// The demand begins to exceed the surface halfway through a number (".5" on the way
// to ".55" with 30 % braking): the key that follows still reaches the input.
TEST_F(TurningWindowTest, FrictionWarningHalfwayThroughANumberLosesNoKey) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral(".4"));
    molvane::test::TypeOver(*w, BrakingInTurnInput, QStringLiteral("30"));
    ASSERT_FALSE(warned(*w));
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral(".55"));
    EXPECT_EQ(w->Label(LateralAccelInput)->caption(), QStringLiteral(".55"));
    EXPECT_EQ(w->Dataout(15)->text(), QStringLiteral(".55"));
    EXPECT_TRUE(warned(*w));
    EXPECT_EQ(w->frictionWarnings, 1);
}

// The window opens with the room its results take: the result panels, the braked
// manoeuvres and the friction warning keep theirs until the inputs form them, so the
// first results leave the page at its size, and so does a lateral distance too long to
// form any (a title it gave on the way asks for nothing while hidden). The comparison
// and the report stand where the inputs stood, beside no room kept for the results.
TEST_F(TurningWindowTest, OpensWithTheRoomOfItsResultsAndItsOtherViewsKeepNone) {
    auto w = open();
    w->show();
    molvane::test::SettleLayouts();
    const QWidget* page = w->page();
    ASSERT_FALSE(w->Frame(3)->isVisible());
    const QSize opened = page->sizeHint();
    const int left = w->Frame(1)->x();
    typeExample(*w);
    molvane::test::TypeOver(*w, BrakingInTurnInput, QStringLiteral("30"));
    molvane::test::SettleLayouts();
    ASSERT_TRUE(w->Frame2(4)->isVisible());
    ASSERT_TRUE(warned(*w));
    EXPECT_EQ(page->sizeHint(), opened);
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("12345678901234567890.123456789"));
    molvane::test::SettleLayouts();
    ASSERT_FALSE(w->Frame(3)->isVisible());
    EXPECT_EQ(page->sizeHint(), opened);
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("12"));

    for (const int command : {1, 5}) {
        SCOPED_TRACE(command);
        w->Command_Click(command);
        if (command == 5) w->Command_Click(7);
        molvane::test::SettleLayouts();
        const QWidget* view = w->Frame(command == 1 ? 0 : 6);
        ASSERT_TRUE(view->isVisible());
        EXPECT_EQ(view->x(), left);
        w->Command_Click(command == 1 ? 0 : 8);
        w->Command_Click(6);
        molvane::test::SettleLayouts();
        EXPECT_EQ(page->sizeHint(), opened);
    }
}

TEST_F(TurningWindowTest, DistanceXGivesTheSpeedAndZeroSwapsTheTwo) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, DistanceXInput, QStringLiteral("100"));
    EXPECT_NEAR(*w->Result.computed.arcRadius, 422.6666, 1e-4);
    EXPECT_EQ(w->Dataout(13)->text(), QStringLiteral(" 82.492  f/s"));
    EXPECT_EQ(w->Labela(21)->text(), QStringLiteral(" 223.738  ft"));  // 100 ft + the reaction distance
    EXPECT_TRUE(w->Label(SpeedInput)->caption().isEmpty());
    EXPECT_FALSE(w->Label(SpeedInput)->isEnabled());
    EXPECT_EQ(w->DistanceXEntered, 1);
    EXPECT_TRUE(w->Frame4->isHidden());
    EXPECT_FALSE(w->Label(11)->isEnabled());
    EXPECT_TRUE(w->Label(13)->isEnabled());

    // "0" hands over to the speed, and "0" there hands back.
    molvane::test::TypeOver(*w, DistanceXInput, QStringLiteral("0"));
    EXPECT_TRUE(w->Label(DistanceXInput)->caption().isEmpty());
    EXPECT_FALSE(w->Label(DistanceXInput)->isEnabled());
    EXPECT_TRUE(w->Label(SpeedInput)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), SpeedInput);
    molvane::test::TypeOver(*w, SpeedInput, QStringLiteral("0"));
    EXPECT_TRUE(w->Label(DistanceXInput)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), DistanceXInput);
}

// Cells whose geometry cannot be formed stay empty; nothing of another cell or an
// earlier run takes their place.
TEST_F(TurningWindowTest, CellsThatCannotBeFormedStayEmpty) {
    auto w = open();
    typeExample(*w);
    // Path radius .6 L: the lane change's arc does not reach across its chord, and the
    // speed says so.
    molvane::test::TypeOver(*w, SpeedInput, QStringLiteral("10.767"));
    for (int i : {33, 35, 36}) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << i;
    EXPECT_EQ(w->bindings().inputNote(SpeedInput), NoLaneChangeArc());
    // Braking in the turn that stops the vehicle before its turn ends: no braked turn,
    // and the braking says why.
    typeExample(*w, "12");
    molvane::test::TypeOver(*w, BrakingInTurnInput, QStringLiteral("100"));
    ASSERT_FALSE(w->Labela(26)->text().isEmpty());  // the turn's time
    EXPECT_TRUE(w->Labela(0)->text().isEmpty());
    EXPECT_EQ(w->bindings().inputNote(BrakingInTurnInput), StopsBeforeTheManeuverEnds());
    molvane::test::TypeOver(*w, BrakingInTurnInput, QString());
    // The stop reaches beyond the turn radius: no maximum lateral distance.
    typeExample(*w);
    molvane::test::TypeOver(*w, MuInput, QStringLiteral(".2"));
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral("1"));
    EXPECT_TRUE(w->Labela(9)->text().isEmpty());
    EXPECT_TRUE(w->Labela(2)->text().isEmpty());
    EXPECT_FALSE(w->Labela(21)->text().isEmpty());

    // Inputs no case can use: empty results or hidden panels, never a crash or a
    // message.
    const struct {
        int input;
        const char* text;
        bool panels;
    } bad[] = {{LateralAccelInput, "0", false}, {SpeedInput, "0", true},      {LateralDistanceInput, "400", true},
               {SpeedInput, "abc", false},      {SpeedInput, "1e308", false}, {MuInput, "", false}};
    for (const auto& b : bad) {
        typeExample(*w);
        molvane::test::TypeOver(*w, b.input, QString::fromLatin1(b.text));
        EXPECT_EQ(w->Frame(3)->isVisible(), b.panels) << b.text;
        w->refresh();
    }
    EXPECT_FALSE(warned(*w));
    EXPECT_TRUE(w->Dataout(1)->text().isEmpty());  // Mu blank: the output table is blank
}

// A size below 0, a braking share above 100 %, or a speed that overflows, shows no
// result and no panel: the input says why on the message line, and the example comes
// back. Full braking (100 %) still brakes in the turn; a grade below 0 is a downhill
// slope.
TEST_F(TurningWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{MuInput, "-1", rule::MustNotBeBelowZero()},
                 {SpeedInput, "-1", rule::MustNotBeBelowZero()},
                 {ReactionTimeInput, "-1", rule::MustNotBeBelowZero()},
                 {LateralAccelInput, "-1", rule::MustNotBeBelowZero()},
                 {BrakingInTurnInput, "-1", rule::MustNotBeBelowZero()},
                 {BrakingInTurnInput, "150", rule::MustNotBeAbove100()},
                 {SpeedInput, "1e300", Bindings::NoPossibleResult()}};
    for (const auto& c : cases) {
        typeExample(*w);
        molvane::test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << c.text << " " << i;
        for (int i : w->Labela.indices()) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << c.text << " " << i;
        EXPECT_FALSE(w->Frame(3)->isVisible()) << c.input;
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).contains(c.reason)) << c.input << " " << c.text;
        molvane::test::TypeOver(*w, c.input, QString());
    }
    typeExample(*w);
    molvane::test::TypeOver(*w, BrakingInTurnInput, QStringLiteral("100"));
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_EQ(w->Labela(5)->text(), QStringLiteral(" 45.7303  f/s"));
    EXPECT_TRUE(w->bindings().inputNote(BrakingInTurnInput).isEmpty());
    molvane::test::TypeOver(*w, BrakingInTurnInput, QString());
    molvane::test::TypeOver(*w, SceneGradeInput, QStringLiteral("-.05"));
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_FALSE(w->Labela(21)->text().isEmpty());
    EXPECT_FALSE(warned(*w));
}

// A typed value that leaves rows empty says why at its input.
TEST_F(TurningWindowTest, ValueThatLeavesRowsEmptySaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{MuInput, "0", rule::MustBeAboveZero()},
                 {LateralAccelInput, "0", rule::MustBeAboveZero()},
                 {LateralDistanceInput, "0", rule::MustBeAboveZero()},
                 {BrakingInTurnInput, "0", QStringLiteral("0: no braking in the turn")},
                 {SceneGradeInput, "-1", avoidance::NoBrakingOnThisGrade()},
                 {SpeedInput, "0", QStringLiteral("0: Distance (X) gives the speed")}};
    for (const auto& c : cases) {
        typeExample(*w);
        molvane::test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
    }
}

// A lateral distance below 0 still forms the stop and the output table, which shows it
// as typed; only the steering panels stay hidden, and the input says why.
TEST_F(TurningWindowTest, NegativeLateralDistanceKeepsTheOutputTable) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("-12"));
    EXPECT_EQ(w->Dataout(16)->text(), QStringLiteral("-12  ft"));
    EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 119.2939  ft"));
    EXPECT_EQ(w->Dataout(13)->text(), QStringLiteral(" 73.3333  f/s"));
    EXPECT_FALSE(w->Frame(3)->isVisible());
    EXPECT_EQ(w->Label(LateralDistanceInput)->toolTip(), rule::MustBeAboveZero());
    EXPECT_FALSE(warned(*w));
}

// Distance (X) below 0 gives the speed as its size does (the arc's radius takes its
// square), and the typed speed goes as it does for one above 0.
TEST_F(TurningWindowTest, NegativeDistanceXGivesTheSpeedOfItsSize) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, DistanceXInput, QStringLiteral("100"));
    const QString speed = w->Dataout(13)->text(), turn = w->Labela(21)->text();
    ASSERT_EQ(speed, QStringLiteral(" 82.492  f/s"));
    molvane::test::TypeOver(*w, DistanceXInput, QStringLiteral("-100"));
    EXPECT_EQ(w->Dataout(13)->text(), speed);
    EXPECT_EQ(w->Labela(21)->text(), turn);
    EXPECT_TRUE(w->Label(SpeedInput)->caption().isEmpty());
    EXPECT_TRUE(w->bindings().inputNote(DistanceXInput).isEmpty());
    // With the lateral distance below 0 no arc leaves through the point: no speed, and
    // the lateral distance says why.
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("-12"));
    EXPECT_TRUE(w->Dataout(13)->text().isEmpty());
    EXPECT_EQ(w->Label(LateralDistanceInput)->toolTip(), rule::MustBeAboveZero());
}

// The window opens editing its first input, Distance (X); after it hands over to the
// speed, a re-display edits the speed.
TEST_F(TurningWindowTest, OpensEditingTheFirstInput) {
    auto w = open();
    EXPECT_EQ(w->editLabelIndex(), DistanceXInput);
    EXPECT_EQ(molvane::test::FocusedControl(*w), w->TextS);
    molvane::test::TypeKeys(molvane::test::FocusedControl(*w), QStringLiteral("100"));
    EXPECT_EQ(w->Case.distanceX.or0(), 100);
    molvane::test::TypeOver(*w, DistanceXInput, QStringLiteral("0"));
    w->refresh();
    EXPECT_EQ(w->editLabelIndex(), SpeedInput);
}

TEST_F(TurningWindowTest, ComparisonByAuthorAndRangeHandOver) {
    auto w = open();
    typeExample(*w, "88");
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral(".7"));
    w->Command_Click(1);
    ASSERT_TRUE(w->Frame(0)->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->Label7(3)->text(), QStringLiteral(" 90.7242  ft"));   // Daily turn
    EXPECT_EQ(w->Label7(4)->text(), QStringLiteral(" 181.8129  ft"));  // Daily lane change
    EXPECT_EQ(w->Label7(9)->text(), QStringLiteral(" 90.8053  ft"));   // Mitchell turn
    EXPECT_EQ(w->Label7(1)->text(), w->Label7(9)->text());             // Velbrin parabolic turn
    EXPECT_EQ(w->Label7(2)->text(), QStringLiteral(" 128.4181  ft"));
    EXPECT_TRUE(w->Frame(0)->title().contains(QStringLiteral("without Reaction Distance of 132  ft")));
    EXPECT_EQ(w->ProgressBar1(5)->value(), 1000);  // the Daily lane change is the longest

    // The middle ordinate halves L in the four author lane rows only.
    const QString velbrinLane = w->Label7(2)->text(), dailyLane = w->Label7(4)->text();
    w->Check1->click();
    EXPECT_EQ(w->Label7(2)->text(), velbrinLane);
    EXPECT_NE(w->Label7(4)->text(), dailyLane);
    EXPECT_TRUE(w->Label8(4)->text().contains(QStringLiteral("(L/2)")));

    // The six turn-away distances as shown go to the range window's file.
    ASSERT_TRUE(w->RangeHandOver());
    std::array<double, 6> shown{};
    for (int a = 0; a < 6; ++a) shown[size_t(a)] = w->comparison->turnDistancesShown[size_t(a)];
    EXPECT_DOUBLE_EQ(shown[2], 90.7242);
    CaseWriter expected;
    WriteTurnawayRange(expected, shown);
    EXPECT_EQ(readFile(QStringLiteral("CATurn.rmc")), expected.bytes());

    // "Return", and a case without a lateral acceleration returns at once.
    w->Command_Click(0);
    EXPECT_FALSE(w->Frame(0)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    molvane::test::TypeOver(*w, LateralAccelInput, QStringLiteral("0"));
    w->Command_Click(1);
    EXPECT_FALSE(w->Frame(0)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
}

TEST_F(TurningWindowTest, UncertaintyReportAutoFillAndTheCycler) {
    auto w = open();
    typeExample(*w, "88");
    w->Command_Click(5);
    ASSERT_TRUE(w->Frame(5)->isVisible());
    w->Option2(3)->click();  // Daily
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("10"));
    w->Command_Click(11);
    EXPECT_EQ(w->Label(11)->caption(), QStringLiteral("79.2"));
    EXPECT_EQ(w->Label(12)->caption(), QStringLiteral("96.8"));
    w->Command_Click(7);
    ASSERT_TRUE(w->Frame(6)->isVisible());
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->TDA0(3)->text(), QStringLiteral("Daily (P-Curve) ="));
    EXPECT_EQ(w->TDA0(4)->text(), QStringLiteral(" 107.3464  ft"));
    EXPECT_EQ(w->TDA0(6)->text(), QStringLiteral(" 13.1707  ft"));
    EXPECT_EQ(w->TDA1(1)->text(), QStringLiteral("High         Acc. (Lat)"));
    EXPECT_EQ(w->TDA5(4)->text(), QStringLiteral(" 115.2325  ft"));
    EXPECT_EQ(w->TDA2(13)->text(), QStringLiteral(" 0  ft"));  // Distance (X) is not varied

    // A minimum no formula can take is a failed row that adds nothing.
    w->Command_Click(8);
    molvane::test::TypeOver(*w, 9, QStringLiteral("0"));
    prompter->answers.push_back(answer::Yes);
    w->Command_Click(7);
    EXPECT_EQ(w->TDA3(2)->text(), FdFailedText());
    EXPECT_TRUE(w->TDA4(2)->text().isEmpty());
    EXPECT_EQ(w->TDA2(11)->text(), QStringLiteral(" 12.4781  ft"));  // 24.9562 / 2

    // A hand-typed limit asks first; No leaves the menu and builds nothing.
    w->Command_Click(8);
    molvane::test::TypeOver(*w, 10, QStringLiteral(".6"));
    prompter->answers.push_back(answer::No);
    w->Command_Click(7);
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_FALSE(w->Frame(6)->isVisible());

    // AutoFill over a range above 100: the range becomes 100, the cells 0 and twice.
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("150"));
    w->Command_Click(11);
    EXPECT_EQ(w->Label(RangePercentInput)->caption(), QStringLiteral("100"));
    EXPECT_EQ(w->Label(9)->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Label(10)->caption(), QStringLiteral("1"));
    // A nominal too large to double leaves its cells blank, never "Inf".
    molvane::test::TypeOver(*w, SpeedInput, QStringLiteral("1e308"));
    w->Command_Click(11);
    EXPECT_EQ(w->Label(11)->caption(), QStringLiteral("0"));
    EXPECT_TRUE(w->Label(12)->caption().isEmpty());
    molvane::test::TypeOver(*w, SpeedInput, QStringLiteral("88"));

    // The Auto~Cycler steps from Mitchell round to the true arc and reports again; a
    // range of 0 never asks.
    w->Command_Click(10);
    EXPECT_TRUE(w->Label(9)->caption().isEmpty());
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("0"));
    w->Option2(6)->click();
    w->Command_Click(7);
    w->CommandTA_Click(0);
    EXPECT_EQ(w->AuthorFormula, 1);
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_EQ(w->TDA0(3)->text(), QStringLiteral("Velbrin (True Arc) ="));
    EXPECT_TRUE(w->Frame(6)->isVisible());
}

// Room a grown window gives the report page stays below it: the title, the table and
// "Return" keep their places together at the top.
// A limit whose text holds no number ("12e", "12,5", "1e400") says so and is never
// computed with: the report gives what an empty Maximum speed gives (10.7634 ft), never
// the 12 before the letter.
TEST_F(TurningWindowTest, ALimitThatHoldsNoNumberIsSaidAndNeverComputedWith) {
    for (const char* text : {"12e", "12,5", "1e400"}) {
        SCOPED_TRACE(text);
        auto w = open();
        typeExample(*w, "88");
        w->Command_Click(5);
        w->Option2(3)->click();  // Daily
        molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("10"));
        w->Command_Click(11);
        molvane::test::TypeOver(*w, 12, QString::fromLatin1(text));
        QTest::keyClick(w->TextS, Qt::Key_Return);
        EXPECT_FALSE(w->bindings().inputNote(12).isEmpty());
        EXPECT_EQ(w->Label(12)->caption(), QString::fromLatin1(text));
        prompter->answers = {6};  // the cells differ from AutoFill's: go on
        w->Command_Click(7);
        ASSERT_TRUE(w->Frame(6)->isVisible());
        EXPECT_EQ(w->TDA0(6)->text(), QStringLiteral(" 10.7634  ft"));
        EXPECT_EQ(w->TDA2(4)->text(), QString::fromLatin1(text));  // shown as it stands
    }
}

TEST_F(TurningWindowTest, ReportKeepsTogetherInATallerWindow) {
    auto w = open();
    w->show();
    typeExample(*w);
    w->Command_Click(5);
    w->Command_Click(7);
    ASSERT_TRUE(w->Frame(6)->isVisible());
    molvane::test::SettleLayouts();
    const QWidget* page = w->Frame(6);
    const auto top = [page](const QWidget* c) { return c->mapTo(page, QPoint(0, 0)).y(); };
    const QWidget* pieces[] = {w->TDA0(0), w->TDA0(3), w->TDA1(0), w->TDA5(15), w->Command(8)};
    std::vector<int> before;
    for (const QWidget* c : pieces) before.push_back(top(c));
    w->resize(w->width(), w->height() + 300);
    molvane::test::SettleLayouts();
    for (std::size_t i = 0; i < std::size(pieces); ++i) EXPECT_EQ(top(pieces[i]), before[i]) << i;
    EXPECT_GT(page->height() - (top(w->Command(8)) + w->Command(8)->height()), 250);
}

TEST_F(TurningWindowTest, MetricReportSquaresTheConvertedDifferences) {
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Imperial, 0);
    auto w = open();
    typeExample(*w, "88");
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("3.6576"));  // 12 ft
    w->Command_Click(5);
    w->Option2(3)->click();
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("10"));
    w->Command_Click(11);
    w->Command_Click(7);
    // 13.1707 ft is 4.0144 m, and the squares are square metres (115.2325 ft^2 x .3048^2).
    EXPECT_TRUE(w->TDA0(6)->text().endsWith(QStringLiteral("  m")));
    EXPECT_NEAR(Val(w->TDA0(6)->text()), 4.0144, 2e-4);
    EXPECT_EQ(w->TDA5(4)->text(), QStringLiteral(" 10.7054  m"));
}

TEST_F(TurningWindowTest, CaseFileRoundTripKeepsBlanks) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, TestGradeInput, QString());
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("10"));
    w->Command_Click(11);
    molvane::test::TypeOver(*w, 15, QString());
    ASSERT_TRUE(w->saveCase(path("case.cam")));
    const QByteArray bytes = readFile("case.cam");
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n .7           -99.9999")) << bytes.toStdString();

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.cam")));
    for (int i = 0; i <= RangePercentInput; ++i) EXPECT_EQ(other->Label(i)->caption(), w->Label(i)->caption()) << i;
    EXPECT_EQ(other->Labela(21)->text(), w->Labela(21)->text());
    ASSERT_TRUE(other->saveCase(path("again.cam")));
    EXPECT_EQ(readFile("again.cam"), bytes);

    // With Distance (X) the speed is saved blank.
    molvane::test::TypeOver(*other, DistanceXInput, QStringLiteral("100"));
    ASSERT_TRUE(other->saveCase(path("x.cam")));
    EXPECT_TRUE(readFile("x.cam").contains(" 1.5          -99.9999       .5            100"))
        << readFile("x.cam").toStdString();

    // A file of another layout, or none, changes nothing and says so; letters and huge
    // numbers load blank.
    writeFile("other.cam", "2005\r\n1 2 3 4 5 6 7 8 9\r\n");
    prompter->answers.push_back(answer::Ok);
    const QString caption = w->caption();
    EXPECT_FALSE(w->loadCase(path("other.cam")));
    // The caption names no file the window did not read.
    EXPECT_EQ(w->caption(), caption);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.startsWith("\"other.cam\" begins with 2005, which is no marker of a case"))
        << prompter->shown.back().text.toStdString();
    EXPECT_EQ(w->Label(MuInput)->caption(), QStringLiteral(".7"));
    EXPECT_EQ(readFile("other.cam"), QByteArray("2005\r\n1 2 3 4 5 6 7 8 9\r\n"));
    writeFile("bad.cam", "2000\r\n.7 x 0 0 12 1.5 1e999 .5 0\r\n");
    ASSERT_TRUE(w->loadCase(path("bad.cam")));
    EXPECT_TRUE(w->Label(TestGradeInput)->caption().isEmpty());
    EXPECT_TRUE(w->Label(SpeedInput)->caption().isEmpty());
    EXPECT_FALSE(w->Label(9)->caption().isEmpty());  // a file that ends after the inputs keeps the limits
}

// "Range - Monte Carlo" seen from the range window: it shows the six turn-away
// distances of the comparison, new the first time and already open the second.
TEST_F(TurningWindowTest, RangeWindowShowsTheTurnawayDistances) {
    RegisterStatisticsModules(*currentModules());
    auto w = open();
    typeExample(*w, "88");
    for (const char* afy : {".7", ".5"}) {
        molvane::test::TypeOver(*w, LateralAccelInput, QString::fromLatin1(afy));
        w->Command_Click(1);
        const QString daily = w->Label7(3)->text().section(QLatin1Char(' '), 1, 1);
        ASSERT_FALSE(daily.isEmpty()) << afy;
        w->Command(9)->click();
        auto* range = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"RMC"));
        ASSERT_TRUE(range) << afy;
        const QStringList shown = molvane::test::ShownTexts(*range);
        EXPECT_TRUE(shown.contains(daily))
            << afy << ": " << daily.toStdString() << " in " << shown.join(u'|').toStdString();
        EXPECT_TRUE(molvane::test::ShowsText(*range, QStringLiteral("Turnaway Distance")));
        w->Command_Click(0);
    }
    if (auto* range = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"RMC"))) range->close();
}

// Mu and the lateral acceleration are factors of g whatever the rate setting: a
// picked-up factor is entered as it comes and the results follow it.
TEST_F(TurningWindowTest, PickedUpFactorsStayFactors) {
    molvane::test::RegisterFactorWindowStandIn(programServices());
    currentSettings().set(opt::AccelFactor, 0);
    currentSettings().set(opt::AccelRate, 1);
    auto w = open();
    typeExample(*w);
    w->activate();
    w->Option3(LateralAccelInput)->setChecked(true);
    EXPECT_EQ(adfRequest().AdfTargetIndex, LateralAccelInput);
    ASSERT_TRUE(TransferAdf(0.4).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(LateralAccelInput)->caption(), QStringLiteral(".4"));
    EXPECT_EQ(w->Dataout(15)->text(), QStringLiteral(".4"));
    EXPECT_FALSE(w->Option3(LateralAccelInput)->isChecked());
    EXPECT_EQ(w->Label(MuInput)->caption(), QStringLiteral(".7"));
}

// New units re-display every input and limit in them; the range percent stays.
TEST_F(TurningWindowTest, UnitChangeRedisplaysInputsAndLimits) {
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, RangePercentInput, QStringLiteral("10"));
    w->Command_Click(11);
    EXPECT_EQ(w->Label(15)->caption(), QStringLiteral("10.8"));
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Imperial, 0);
    w->refresh();
    EXPECT_EQ(w->Label(LateralDistanceInput)->caption(), QStringLiteral("3.6576"));
    EXPECT_EQ(w->Label(15)->caption(), QStringLiteral("3.29184"));
    EXPECT_EQ(w->Label(RangePercentInput)->caption(), QStringLiteral("10"));
    EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 36.3608  m"));
    EXPECT_NEAR(w->Case.lateralDistance.or0(), 12, 1e-12);
}

// A number that overflows on its way into feet is one too large to hold: the input
// shows it as typed with its reason and holds no value, and a re-display shows no
// infinite value.
TEST_F(TurningWindowTest, MetricValueTooLargeInFeetStandsAsTypedWithNoValue) {
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Imperial, 0);
    auto w = open();
    for (int i : {int(LateralDistanceInput), 13}) {
        molvane::test::TypeOver(*w, i, QStringLiteral("3"));
        molvane::test::TypeOver(*w, i, QStringLiteral("1e308"), 0);  // pasted whole
        EXPECT_EQ(w->Label(i)->caption(), QStringLiteral("1e308")) << i;
        EXPECT_EQ(w->bindings().inputNote(i), Bindings::TooLargeNotTaken()) << i;
    }
    EXPECT_TRUE(w->Case.lateralDistance.blank());
    w->refresh();
    EXPECT_EQ(w->Label(LateralDistanceInput)->caption(), QStringLiteral("1e308"));
    EXPECT_EQ(w->Label(13)->caption(), QStringLiteral("1e308"));
    for (int i : w->Dataout.indices()) EXPECT_EQ(w->Dataout(i)->text(), QString()) << i;
}

TEST_F(TurningWindowTest, KeysWalkZeroToEightRound) {
    auto w = open();
    w->refresh();
    EXPECT_EQ(w->editLabelIndex(), DistanceXInput);
    w->Label_Click(8);
    molvane::test::PressKey(molvane::test::FocusedControl(*w), Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), 0);
    molvane::test::PressKey(molvane::test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 8);
}

TEST_F(TurningWindowTest, PathGraphRunsOnTheClockAndNeverNests) {
    currentClock() = clock;
    auto w = open();
    typeExample(*w);
    w->Command_Click(4);
    ASSERT_TRUE(w->graphShown());
    AvoidanceGraphView& g = *w->graph();
    ASSERT_TRUE(g.running());
    const TurningGraphProvider p(w->Result.inputs, w->Result.computed, 32.2);
    // The run lasts the reaction and stopping time as computed, not as a caption.
    EXPECT_DOUBLE_EQ(p.duration(), 1.5 + *w->Result.computed.stopTime);
    // The turn in light cyan, the lane change in light green.
    const BandPanels panels = BandPanelLayout(11715, 7515, p.letters(), graphicsPalette().GraphPalette,
                                              graphicsPalette().QbColorTable, true, p.style());
    EXPECT_EQ(panels.letters[8].colour, graphicsPalette().QbColorTable[12]);
    EXPECT_EQ(panels.captionColours[2], graphicsPalette().QbColorTable[11]);
    for (double at : {0.0, 1.0, 2.5}) {
        clock->seconds = at;
        g.runner().tick();
        const double toGo = p.duration() - at;
        EXPECT_NEAR(g.graph().state.v1ToGo, p.stateAt(toGo, true).v1ToGo, 1e-9) << at;
    }
    // One second into the braking (2.5 s in): 73.3333 - 22.54 f/s.
    EXPECT_NEAR(g.Label6(7)->text().toDouble(), 73.3333 - 22.54, 2e-3);
    EXPECT_EQ(g.Label6(20)->text(), QStringLiteral(".5"));  // L(a) beside D(f)
    EXPECT_FALSE(g.Label6(20)->isHidden());

    // The read-out at the plot's left edge: the whole distance and time.
    const double sx = g.graph().scaleX(), sy = g.graph().scaleY();
    w->Picture1_MouseMove(0, 0, 25.6 * sx, 60 * sy);
    EXPECT_EQ(g.readout().distance()->text(), QStringLiteral(" 229.2939  ft"));
    EXPECT_EQ(g.readout().time()->text(), QStringLiteral(" 4.7534  seconds"));
    // In the turn band only the line across the band under the cursor follows it; the
    // lane-change band's line stays on that band's top.
    w->Picture1_MouseMove(0, 0, 300 * sx, 200 * sy);
    const int laneTop = g.readout().line(6)->y(), cursorLine = g.readout().line(2)->y();
    w->Picture1_MouseMove(0, 0, 300 * sx, 230 * sy);
    EXPECT_EQ(g.readout().line(6)->y(), laneTop);
    EXPECT_NE(g.readout().line(2)->y(), cursorLine);

    // A pause, then the picture is left: the run ends and waits for nothing.
    w->Picture1_MouseDown(2, 0, 1, 1);
    EXPECT_EQ(g.runner().state(), AnimState::Paused);
    molvane::test::PressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->graphShown());
    EXPECT_FALSE(g.running());
    EXPECT_TRUE(w->Frame(1)->isVisible());

    // A second start begins afresh instead of running inside the first.
    w->Command_Click(4);
    clock->seconds = 3;
    g.runner().tick();
    w->Command_Click(4);
    EXPECT_TRUE(g.running());
    EXPECT_EQ(g.graph().frames, 0);
    // Closing the window mid-run ends it.
    w->close();
    EXPECT_EQ(g.runner().state(), AnimState::Finished);
}

TEST_F(TurningWindowTest, PathGraphEndsAtFullOffsetAndShowsMetricDistance) {
    currentClock() = clock;
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Imperial, 0);
    auto w = open();
    typeExample(*w);
    molvane::test::TypeOver(*w, LateralDistanceInput, QStringLiteral("3.6576"));
    w->Command_Click(4);
    AvoidanceGraphView& g = *w->graph();
    EXPECT_EQ(g.Label6(6)->text(), g.Label6(3)->text());  // "Distance:" in metres too
    clock->seconds = 100;
    g.runner().tick();
    EXPECT_FALSE(g.running());
    EXPECT_EQ(g.Label6(8)->text(), QStringLiteral("3.6576"));
    EXPECT_EQ(g.Label6(9)->text(), QStringLiteral("3.6576"));
    w->Picture1_MouseDown(2, 0, 1, 1);  // replays from scratch
    EXPECT_TRUE(g.running());

    // Nothing to play without a speed, or with a reaction time below 0 or too long to
    // draw.
    w->Picture1_MouseDown(4, 0, 1, 1);
    for (const auto& [input, text] : std::initializer_list<std::pair<int, const char*>>{
             {SpeedInput, ""}, {ReactionTimeInput, "-1"}, {ReactionTimeInput, "1e308"}}) {
        typeExample(*w);
        molvane::test::TypeOver(*w, input, QString::fromLatin1(text));
        w->Command_Click(4);
        EXPECT_FALSE(w->graphShown()) << text;
        EXPECT_TRUE(w->Frame(1)->isVisible()) << text;
    }
}

}  // namespace
}  // namespace molvane::cam
