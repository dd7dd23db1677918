#include "avoidance/passing/passing_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "avoidance/passing/passing_diagram.h"
#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/handover.h"
#include "core/input_rules.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "core/surface.h"
#include "forms/bindings.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::psm {
namespace {

class PassWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDPsm> open() { return test::OpenWindow<frmTDPsm>(); }
    static void typeExample(frmTDPsm& w) {
        const char* const typed[13] = {"0", "88", "66", "16", "16", "12", "20", ".05", ".3", ".05", ".3", "0", "20"};
        for (int i = 0; i <= LastInput; ++i) test::TypeIntoInput(w, i, QString::fromLatin1(typed[i]));
    }
};

// A solved pass, opened from its file in the document area of a laptop's screen, stands
// whole: its result panels flow into the room beside the inputs and nothing scrolls;
// with each speed also shown in its second unit, and in the case with no pass too.
TEST_F(PassWindowTest, OpensWholeInTheDocumentAreaOfALaptopScreen) {
    currentSettings() = test::MphWithFpsSecondary();
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "a pass" : "no pass");
        {
            auto typed = open();
            typeExample(*typed);
            if (!pass) test::TypeIntoInput(*typed, PassAccelV1Input, QStringLiteral("0"));
            if (!pass) test::TypeIntoInput(*typed, V2SpeedInput, QStringLiteral("100"));
            ASSERT_EQ(typed->Result.errorShown, !pass);
            ASSERT_TRUE(test::WriteCaseFile(*typed, QStringLiteral("pass.psm")));
        }
        QMdiArea area;
        test::ShowLaptopDocumentArea(area);
        auto* w = test::OpenInAreaWith<frmTDPsm>(area, QStringLiteral("pass.psm"));
        test::SettleLayouts();
        EXPECT_EQ(w->Result.errorShown, !pass);
        const auto* page = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
    }
}

TEST_F(PassWindowTest, TypedCaseShowsEveryPhaseAndTheSideMirrorsTheDiagram) {
    auto w = open();
    typeExample(*w);
    ASSERT_TRUE(w->Result.complete);
    EXPECT_FALSE(w->Labela(21)->text().isEmpty());
    EXPECT_FALSE(w->Labela(31)->text().isEmpty());
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_TRUE(w->Frame1(2)->isVisible());
    EXPECT_FALSE(w->Frame3->isVisible());
    const std::array<QString, 14> left = PassDiagramNumbers(w->Result, w->Case.side, currentSettings());
    EXPECT_EQ(left[10], QStringLiteral(" 88  f/s"));

    // "R" recomputes at once and moves the numbers to their mirrored labels.
    w->Option1(1)->click();
    EXPECT_EQ(w->Case.side, RightSide);
    const std::array<QString, 14> right = PassDiagramNumbers(w->Result, w->Case.side, currentSettings());
    EXPECT_EQ(right[13], left[10]);
    EXPECT_EQ(right[0], left[5]);

    // The diagram draws the numbers and the side's texts.
    w->Command_Click(0);
    ASSERT_TRUE(w->diagramShown());
    DrawingRecorder rec(11715, 7515);
    DrawPassDiagram(rec, right, 1, graphicsPalette().GraphPalette);
    int texts = 0;
    for (const Primitive& p : rec.primitives())
        if (p.shape == Primitive::Shape::Text && p.text == left[10]) ++texts;
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(PassDiagramTexts(1)[1], QStringLiteral("Final Acceleration Phase"));
    test::PressKey(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->diagramShown());
    EXPECT_EQ(w->editLabelIndex(), 1);

    // "Parabola" re-captions the output and recomputes.
    const QString circleTime = w->Labela(26)->text();
    w->Option2(1)->click();
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("Output - Parabolic Turn Model"));
    EXPECT_NE(w->Labela(26)->text(), circleTime);
}

// V1 no faster than V2 never passes it: "No Solution" shows with the first lane change
// alone, none of the numbers the pass would give (no passing phase of 0 ft and 0 s,
// no total, no lane change back, no final speeds, none of them in the diagram either),
// and V1's speed says why; a V2 that V1 can pass brings them back.
TEST_F(PassWindowTest, PassWithoutASolutionShowsNoneOfItsNumbers) {
    currentSettings() = test::MphWithFpsSecondary();
    auto w = open();
    const char* const typed[13] = {"0", "50", "50", "16", "16", "12", "20", "0", ".3", "0", ".3", "0", "20"};
    for (int i = 0; i <= LastInput; ++i) test::TypeIntoInput(*w, i, QString::fromLatin1(typed[i]));
    EXPECT_TRUE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Frame(4)->isVisible());
    EXPECT_FALSE(w->Labela(21)->text().isEmpty());
    EXPECT_FALSE(w->Labela(9)->text().isEmpty());
    EXPECT_FALSE(w->Frame(5)->isVisible());
    for (int k : w->Frame1.indices()) EXPECT_FALSE(w->Frame1(k)->isVisible()) << k;
    for (int i : {0, 1, 2, 3, 31, 36}) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << i;
    for (int i : {17, 18, 21, 22}) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << i;
    const std::array<QString, 14> numbers = PassDiagramNumbers(w->Result, w->Case.side, currentSettings());
    for (int i : {2, 3, 4, 5, 6, 7, 9, 12, 13}) EXPECT_TRUE(numbers[size_t(i)].isEmpty()) << i;
    EXPECT_FALSE(numbers[0].isEmpty());
    EXPECT_EQ(w->bindings().reasonOnShow(V1SpeedInput), QStringLiteral("V1 Speed (I): ") + NoPass());

    test::TypeOver(*w, V2SpeedInput, QStringLiteral("40"));
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_FALSE(w->Labela(2)->text().isEmpty());
    EXPECT_TRUE(w->Result.speed2Final.given());  // shown as "Speed (V2 Final):"
    EXPECT_TRUE(w->bindings().inputNote(V1SpeedInput).isEmpty());
}

// Typed in M/H or in km/h and metres, a pass that needs more than 100 s is none: the
// search runs to its limit and ends on "No Solution", while the same closing speed
// with a gap it gains within 100 s passes in the gap over the closing speed.
TEST_F(PassWindowTest, APassNeedingMoreThanAHundredSecondsIsNone) {
    const struct {
        const char* units;
        Settings settings;
        const char *v1, *v2, *length, *lanes, *farSeparation, *nearSeparation, *passingTime, *passingDistance;
    } cases[] = {
        // 1 M/H closes 152 ft in 103.6 s and 132 ft in 90 s.
        {"M/H", test::MphWithFpsSecondary(), "50", "49", "16", "12", "60", "50", " 90  seconds", " 6600  ft"},
        // 1 km/h closes 30 m in 108 s and 20 m in 72 s.
        {"metric", test::MetricKphWithMps(), "80", "79", "5", "3.6", "10", "5", " 72  seconds", " 1600  m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        currentSettings() = c.settings;
        auto w = open();
        const std::pair<int, const char*> typed[] = {
            {V1SpeedInput, c.v1},      {V2SpeedInput, c.v2},        {V1LengthInput, c.length},
            {V2LengthInput, c.length}, {LaneCentersInput, c.lanes}, {SeparationIInput, c.farSeparation},
            {Lateral1Input, ".3"},     {Lateral2Input, ".3"},       {SeparationFInput, c.farSeparation}};
        test::TypeIntoInput(*w, typed);
        EXPECT_FALSE(w->Result.passing.found);
        EXPECT_TRUE(w->Frame3->isVisible());
        EXPECT_TRUE(w->Labela(1)->text().isEmpty());
        EXPECT_EQ(w->bindings().reasonOnShow(V1SpeedInput),
                  w->bindings().inputName(V1SpeedInput) + QStringLiteral(": ") + NoPass());

        test::TypeOver(*w, SeparationIInput, QString::fromLatin1(c.nearSeparation));
        test::TypeOver(*w, SeparationFInput, QString::fromLatin1(c.nearSeparation));
        EXPECT_FALSE(w->Frame3->isVisible());
        EXPECT_EQ(w->Labela(1)->text(), QString::fromLatin1(c.passingTime));
        EXPECT_EQ(w->Labela(0)->text(), QString::fromLatin1(c.passingDistance));
        EXPECT_TRUE(w->bindings().reasonOnShow(V1SpeedInput).isEmpty());
    }
}

// A keystroke that turns a pass into none (or back) moves no panel: the error fills the
// room the second lane change and the totals keep, so nothing below them moves and the
// page keeps its size. The window opens with that room, so neither the first results
// nor a case emptied again change the page's size.
TEST_F(PassWindowTest, APassTurnedIntoNoneMovesNoPanel) {
    auto w = open();
    // Where the panels stand on the page, and the room the pass or its error share.
    const QWidget* page = w->page();
    const QWidget* passOrError = w->Frame3->parentWidget();
    const QWidget* lateral = w->Frame2;
    test::SettleLayouts();
    const int emptyLateralTop = lateral->mapTo(page, QPoint()).y();
    const QSize openedRoom = passOrError->size(), openedPage = page->sizeHint();
    typeExample(*w);
    test::SettleLayouts();
    ASSERT_TRUE(w->Frame(5)->isVisible());
    const QRect lateralAt(lateral->mapTo(page, QPoint()), lateral->size());
    const QSize resultsSize = passOrError->size();
    EXPECT_EQ(resultsSize, openedRoom);
    EXPECT_EQ(page->sizeHint(), openedPage);
    const int secondTop = w->Frame(5)->mapTo(page, QPoint()).y();
    const QWidget* lastTotal = w->Frame1(3);
    const int totalsBottom = lastTotal->mapTo(page, QPoint(0, lastTotal->height())).y();
    for (int k = 0; k < 2; ++k) {
        test::TypeOver(*w, PassAccelV2Input, QStringLiteral("1"));
        QApplication::processEvents();
        ASSERT_TRUE(w->Frame3->isVisible()) << k;
        EXPECT_FALSE(w->Frame(5)->isVisible()) << k;
        EXPECT_EQ(QRect(lateral->mapTo(page, QPoint()), lateral->size()), lateralAt) << k;
        EXPECT_EQ(passOrError->size(), resultsSize) << k;
        EXPECT_EQ(w->Frame3->mapTo(page, QPoint()).y(), secondTop) << k;
        EXPECT_EQ(w->Frame3->mapTo(page, QPoint(0, w->Frame3->height())).y(), totalsBottom) << k;
        test::TypeOver(*w, PassAccelV2Input, QStringLiteral("0"));
        QApplication::processEvents();
        ASSERT_TRUE(w->Frame(5)->isVisible()) << k;
        EXPECT_FALSE(w->Frame3->isVisible()) << k;
        EXPECT_EQ(QRect(lateral->mapTo(page, QPoint()), lateral->size()), lateralAt) << k;
        EXPECT_EQ(passOrError->size(), resultsSize) << k;
    }
    test::TypeOver(*w, V1SpeedInput, QString());
    test::SettleLayouts();
    EXPECT_FALSE(w->Frame(5)->isVisible());
    EXPECT_FALSE(w->Frame3->isVisible());
    EXPECT_EQ(lateral->mapTo(page, QPoint()).y(), emptyLateralTop);
    EXPECT_EQ(passOrError->size(), openedRoom);
    EXPECT_EQ(page->sizeHint(), openedPage);
}

TEST_F(PassWindowTest, LaneChangeAloneAndNoSolutionPanels) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, PassAccelV1Input, QStringLiteral("0"));
    test::TypeOver(*w, V2SpeedInput, QStringLiteral("100"));
    EXPECT_TRUE(w->Frame3->isVisible());
    EXPECT_TRUE(w->Labela(0)->text().isEmpty());
    // A second lateral factor of 0 or less is a lane change alone, -1 as 0.
    for (const char* lateral : {"-1", "0"}) {
        test::TypeOver(*w, Lateral2Input, QString::fromLatin1(lateral));
        EXPECT_FALSE(w->Frame3->isVisible()) << lateral;
        EXPECT_FALSE(w->Frame(5)->isVisible()) << lateral;
        EXPECT_TRUE(w->Frame(4)->isVisible()) << lateral;
        EXPECT_FALSE(w->Labela(21)->text().isEmpty()) << lateral;
        EXPECT_EQ(w->Dataout(17)->text(), QStringLiteral(" 0  f/s")) << lateral;
        EXPECT_EQ(w->Label(Lateral2Input)->toolTip(), LaneChangeAlone()) << lateral;
    }
    EXPECT_EQ(w->Dataout(13)->text().trimmed(), QStringLiteral("0  f/s/s"));
    // A zero lane distance: the echoes, no phase results, no message.
    test::TypeOver(*w, LaneCentersInput, QStringLiteral("0"));
    EXPECT_TRUE(w->Labela(21)->text().isEmpty());
    EXPECT_TRUE(w->Dataout(21)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(1)->text().isEmpty());
    // Letters are no case the user typed: the echoes (the output column, the closure
    // among them) go too, and the input says why.
    test::TypeOver(*w, LaneCentersInput, QStringLiteral("abc"));
    for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->Labela(21)->text().isEmpty());
    EXPECT_TRUE(w->Label(LaneCentersInput)->toolTip().startsWith(QStringLiteral("Not a number")));
    EXPECT_TRUE(prompter->shown.empty());
}

// A size below 0 or a speed that overflows shows no result, no panel and no error:
// the input says why, and the example comes back.
TEST_F(PassWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {
        {V1SpeedInput, "-1", rule::MustNotBeBelowZero()},     {V2SpeedInput, "-1", rule::MustNotBeBelowZero()},
        {V1LengthInput, "-1", rule::MustNotBeBelowZero()},    {V2LengthInput, "-1", rule::MustNotBeBelowZero()},
        {LaneCentersInput, "-1", rule::MustNotBeBelowZero()}, {SeparationIInput, "-1", rule::MustNotBeBelowZero()},
        {Lateral1Input, "-1", rule::MustNotBeBelowZero()},    {SeparationFInput, "-1", rule::MustNotBeBelowZero()},
        {V2SpeedInput, "1e300", Bindings::NoPossibleResult()}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i : w->Dataout.indices()) EXPECT_TRUE(w->Dataout(i)->text().isEmpty()) << c.text << " " << i;
        for (int i : w->Labela.indices()) EXPECT_TRUE(w->Labela(i)->text().isEmpty()) << c.text << " " << i;
        EXPECT_FALSE(w->Frame(5)->isVisible()) << c.input;
        EXPECT_FALSE(w->Frame3->isVisible()) << c.input;
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
    }
    typeExample(*w);
    EXPECT_TRUE(w->Result.complete);
    EXPECT_FALSE(w->Labela(21)->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

// A typed value that forms no lane change, or none to come back, says why at the
// input and on the message line; the echoes stay, but for a V1 the reason refuses:
// a speed of 0, or one too large for any case, shows no speed nor closure.
TEST_F(PassWindowTest, ValueThatFormsNoLaneChangeSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{V1SpeedInput, "0", rule::MustBeAboveZero()},  {LaneCentersInput, "0", rule::MustBeAboveZero()},
                 {Lateral1Input, "0", rule::MustBeAboveZero()}, {LaneCentersInput, "1e308", NoLaneChange()},
                 {Lateral2Input, "0", LaneChangeAlone()},       {V1SpeedInput, "1e308", Bindings::NoPossibleResult()}};
    for (const auto& c : cases) {
        typeExample(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_EQ(w->Dataout(3)->text().isEmpty(), c.input == V1SpeedInput) << c.text;
        EXPECT_TRUE(w->Labela(1)->text().isEmpty() || !w->Frame1(1)->isVisible()) << c.text;  // passing time
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
        EXPECT_TRUE(w->bindings().reasonOnShow(c.input).contains(c.reason))
            << w->bindings().reasonOnShow(c.input).toStdString();
    }
}

TEST_F(PassWindowTest, KeysWalkZeroToTwelveRound) {
    auto w = open();
    w->refresh();
    EXPECT_EQ(w->editLabelIndex(), 0);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 12);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 0);
}

TEST_F(PassWindowTest, CaseFileKeepsInputZeroLastAndTheModel) {
    auto w = open();
    typeExample(*w);
    test::TypeOver(*w, PassAccelV2Input, QStringLiteral(".02"));
    test::TypeOver(*w, SeparationIInput, QString());
    w->Option2(1)->click();
    ASSERT_TRUE(w->saveCase(path("case.psm")));
    const QByteArray bytes = readFile("case.psm");
    EXPECT_TRUE(
        bytes.startsWith(" 2000 \r\n 88            66            16            16            12           -99.9999"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith(" .02          False\r\n")) << bytes.toStdString();

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.psm")));
    EXPECT_EQ(other->Label(PassAccelV2Input)->caption(), QStringLiteral(".02"));
    EXPECT_TRUE(other->Label(SeparationIInput)->caption().isEmpty());
    EXPECT_TRUE(other->Option2(1)->isChecked());
    ASSERT_TRUE(other->saveCase(path("again.psm")));
    EXPECT_EQ(readFile("again.psm"), bytes);

    // Any model text but "False", or none, is the circle model; a short file leaves
    // the inputs it does not reach.
    const struct {
        const char* text;
        bool circle;
        const char* speed2;
    } cases[] = {{" 2000\r\n 50 40 10 10 12 0 .1 .3 0 .3 0 0 0 false\r\n", true, "40"},
                 {" 2000\r\n 50\r\n", true, "66"},
                 {" 2000\r\n 50 40 10 10 12 0 .1 .3 0 .3 0 0 0 False\r\n", false, "40"}};
    for (const auto& c : cases) {
        writeFile("t.psm", c.text);
        auto third = open();
        typeExample(*third);
        third->Option2(c.circle ? 1 : 0)->click();
        ASSERT_TRUE(third->loadCase(path("t.psm")));
        EXPECT_EQ(third->Option2(0)->isChecked(), c.circle) << c.text;
        EXPECT_EQ(third->Label(V1SpeedInput)->caption(), QStringLiteral("50"));
        EXPECT_EQ(third->Label(V2SpeedInput)->caption(), QString::fromLatin1(c.speed2));
    }

    // Where values go on past the model's place, the line is a longer case of another
    // window: refused, and what shows stays.
    writeFile("longer.psm", " 2000\r\n 50 40 10 10 12 0 .1 .3 0 .3 0 0 0 1 1 0\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("longer.psm")));
    EXPECT_EQ(other->Label(PassAccelV2Input)->caption(), QStringLiteral(".02"));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("where its turn model stands")))
        << prompter->shown.back().text.toStdString();
}

TEST_F(PassWindowTest, PickedUpFactorInTheRateSettingIsARate) {
    test::RegisterFactorWindowStandIn(programServices());
    currentSettings().set(opt::AccelFactor, 0);
    currentSettings().set(opt::AccelRate, 1);
    auto w = open();
    w->activate();
    w->Option3(8)->setChecked(true);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 8);
    ASSERT_TRUE(TransferAdf(0.5).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(Lateral1Input)->caption(), QStringLiteral("16.1"));
    EXPECT_NEAR(w->Case.lateral1.or0(), 0.5, 1e-12);
    EXPECT_FALSE(w->Option3(8)->isChecked());
}

}  // namespace
}  // namespace molvane::psm
