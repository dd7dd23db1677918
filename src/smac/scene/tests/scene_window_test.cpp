// The scene of the SMAC window as a user meets it: opened from the command bar, the
// positions typed, nudged and dragged, the controls, "Transfer" back into the cards,
// the vehicle diagram with its marker point and the way back to the cards.
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <cmath>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "smac/deck/deck_units.h"
#include "smac/scene/scene_plan.h"
#include "smac/window/smac_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::smac {
namespace {

class SmacSceneTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentPrompter() = prompter;
        handoverFlags().AutoLoadOn = false;
    }
    std::unique_ptr<frmSMAC> open(DeckUnitSystem units = DeckUnitSystem::Default) {
        auto w = test::OpenWindow<frmSMAC>(1300, 760);
        w->activateWindow();
        Case(*w).DeckValues[field::XCP10] = 20;
        Case(*w).DeckValues[field::YCP10] = -10;
        Case(*w).DeckValues[field::XREST2] = -62;
        Case(*w).DeckValues[field::PSIREST2] = 12.345678;
        ChangeDeckUnits(Case(*w), units);
        return w;
    }
    static SmacCase& Case(frmSMAC& w) { return w.Case; }
    // Types `text` into scene box `box` with real keys, as into any input.
    static void typeBox(frmSMAC& w, int box, const QString& text) { test::TypeOver(w, SceneBoxInput(box), text); }
    static QString boxText(const frmSMAC& w, int box) { return w.Label(SceneBoxInput(box))->caption(); }
    static QColor boxColour(const frmSMAC& w, int box) {
        return w.Label(SceneBoxInput(box))->palette().color(QPalette::Window);
    }
    // Enter pressed in scene box `box`.
    static void enterIn(frmSMAC& w, int box) {
        if (w.editLabelIndex() != SceneBoxInput(box)) w.Label_Click(SceneBoxInput(box));
        test::PressKey(w.TextS, Qt::Key_Return);
    }
};

TEST_F(SmacSceneTest, SceneOpensFittedAndTransferWritesItIntoTheCards) {
    auto w = open(DeckUnitSystem::Original);
    w->Command_Click(cmd::Scene);
    EXPECT_TRUE(w->State.SceneViewOn);
    EXPECT_TRUE(w->SceneFrame->isVisibleTo(w.get()));
    EXPECT_DOUBLE_EQ(w->State.SceneScale, 50);  // the rest X of -62 ft
    EXPECT_EQ(w->State.ScenePositions[scene::V1StartX], 1000);
    EXPECT_EQ(boxText(*w, 1), "240");  // inches
    EXPECT_EQ(boxText(*w, 2), "-120");
    EXPECT_EQ(boxText(*w, 12), "12.3456");
    EXPECT_EQ(w->State.ScenePositions[scene::V2RestPsi], 12.345678);  // only the text is cut
    EXPECT_TRUE(w->Plan.labelShown[1]);
    EXPECT_TRUE(w->Plan.labelShown[4]);   // a rest position is in the scene
    EXPECT_FALSE(w->Plan.labelShown[5]);  // no second friction, no boundary

    // A typed position applies through its box; the box turns white again.
    typeBox(*w, 4, QStringLiteral("36"));
    EXPECT_EQ(boxColour(*w, 4), QColor(255, 192, 255));
    w->Check5(4)->click();
    EXPECT_FALSE(w->Check5(4)->isChecked());
    EXPECT_DOUBLE_EQ(w->State.ScenePositions[scene::V2StartX], 3 * 50);
    EXPECT_EQ(boxColour(*w, 4), QColor(255, 255, 255));

    // Text that is no number is refused with a message and changes nothing.
    typeBox(*w, 5, QStringLiteral("abc"));
    prompter->answers.push_back(0);
    w->Check5(5)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_NE(prompter->shown[0].text.indexOf(QStringLiteral("Not a number")), -1);
    EXPECT_EQ(w->State.ScenePositions[scene::V2StartY], 0);

    // "Transfer" writes the scene into the cards, shows them in inches and leaves.
    w->Check1(5)->click();
    EXPECT_FALSE(w->Check1(5)->isChecked());
    EXPECT_DOUBLE_EQ(Case(*w).DeckValues[field::XCP20], 3);
    EXPECT_DOUBLE_EQ(Case(*w).CardValues[field::XCP20], 36);
    EXPECT_EQ(w->Label(field::XCP20)->caption(), "36");
    EXPECT_DOUBLE_EQ(Case(*w).DeckValues[field::PSIREST2], 12.345678);
    EXPECT_FALSE(w->State.SceneViewOn);
    EXPECT_FALSE(w->SceneFrame->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Command(cmd::Run)->isVisibleTo(w.get()));
}

// The plan takes the whole page of a window as wide as a laptop screen gives it, also
// with the results of a run on show: no room is left to the card columns, nothing
// scrolls, "Reset" is whole, and both typed start positions are on the plan.
TEST_F(SmacSceneTest, ThePlanTakesThePageAndShowsBothStartPositions) {
    // The window as the document area of a 1366x768 screen holds it.
    auto w = test::OpenWindow<frmSMAC>(1220, 490);
    w->activateWindow();
    test::TypeOver(*w, {{field::XCP10, "-25"}, {field::YCP20, "-10"}, {field::PSI20, "90"}});
    w->Frame2->show();  // the results panel a run leaves open
    QTest::mouseClick(w->Command(cmd::Scene), Qt::LeftButton);
    w->settleLayout();
    EXPECT_FALSE(w->Frame2->isVisible());
    auto* scroll = w->findChild<QAbstractScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_GT(w->Picture1->width(), view.width() * 9 / 10);
    const QWidget* reset = w->Check1(view::Reset);
    ASSERT_TRUE(reset->isVisible());
    EXPECT_TRUE(view.contains(QRect(reset->mapToGlobal(QPoint(0, 0)), reset->size())));
    EXPECT_EQ(boxText(*w, 1), "-25");
    EXPECT_EQ(boxText(*w, 5), "-10");
    // The plan is centred on the picture as shown.
    EXPECT_EQ(w->State.SceneCentre[1], std::floor(w->Picture1->Width() / 2));
    EXPECT_EQ(w->State.SceneCentre[0], std::floor(w->Picture1->Height() / 2));
    // Both start positions lie on the plan (the labels' corners are the points).
    for (int label : {1, 2}) {
        ASSERT_TRUE(w->Plan.labelShown[std::size_t(label)]) << label;
        const PlanPoint& p = w->Plan.labels[std::size_t(label)];
        // The picture's scale runs up from 0 at its bottom.
        EXPECT_TRUE(p.h >= 0 && p.h <= w->Picture1->ScaleWidth() && p.v >= 0 &&
                    p.v <= std::fabs(w->Picture1->ScaleHeight()))
            << label << ": " << p.h << ", " << p.v;
    }
    // Back on the cards, the columns have their room again.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->Frame(panel::Dimensions)->isVisible());
    EXPECT_FALSE(w->SceneFrame->isVisible());
}

// A vehicle that starts at the edge of the scene stands on the plan whole, its label
// too: the fit counts each symbol's reach and the room a label hangs below its point.
// The window as a 1366x768 screen holds it; V1 starts 25 ft behind the impact, across
// a 16 ft car's length (XF 100 in, XR -92 in, YS 70 in, TR 60 in).
TEST_F(SmacSceneTest, AVehicleAtTheEdgeOfTheSceneStandsOnThePlanWithItsLabel) {
    auto w = test::OpenWindow<frmSMAC>(1220, 490);
    w->activateWindow();
    test::TypeOver(*w, {{field::XCP10, "-25"},
                        {field::YCP20, "-10"},
                        {field::PSI20, "90"},
                        {field::XF1, "100"},
                        {field::XR1, "-92"},
                        {field::YS1, "70"},
                        {field::TR1, "60"}});
    QTest::mouseClick(w->Command(cmd::Scene), Qt::LeftButton);
    w->settleLayout();
    PictureBox* pic = w->Picture1;
    const double W = pic->ScaleWidth(), H = std::fabs(pic->ScaleHeight());
    const auto onPlan = [&](double x, double y) { return x >= 0 && x <= W && y >= 0 && y <= H; };
    for (int label : {1, 2}) {
        ASSERT_TRUE(w->Plan.labelShown[std::size_t(label)]) << label;
        const SceneLabelBox& b = w->Plan.labelBoxes[std::size_t(label)];
        EXPECT_TRUE(onPlan(b.left, b.top) && onPlan(b.right, b.bottom))
            << "label " << label << ": " << b.left << ", " << b.top << " to " << b.right << ", " << b.bottom;
    }
    // Vehicle 1's symbol at its start, as the plan draws it.
    const PlanPoint at = w->Plan.labels[1];
    const double k = w->State.SceneScale * w->Scene.zoom / 12;  // picture units per inch
    for (const ShapeSegment& l :
         SceneVehicleSymbol(at.h, at.v, w->State.ScenePositions[scene::V1StartPsi], 100 * k, 92 * k, 35 * k))
        EXPECT_TRUE(onPlan(l.x1, l.y1) && onPlan(l.x2, l.y2)) << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2;
}

// A position that holds no number is none on the plan, never the value it held: a card
// field left at "12e" draws no vehicle where it stood and its box shows nothing; the
// vehicle follows the number applied there. A box left at "12e" takes its vehicle
// away too and keeps its text. "Transfer" writes nothing in the place of either.
TEST_F(SmacSceneTest, APositionThatHoldsNoNumberDrawsNoVehicleWhereItStood) {
    auto w = open();  // V1 starts at 20, -10 ft; V2 rests 62 ft back
    test::TypeOver(*w, field::XCP10, QStringLiteral("12e"));
    QTest::mouseClick(w->Command(cmd::Scene), Qt::LeftButton);
    ASSERT_TRUE(w->State.SceneViewOn);
    EXPECT_FALSE(w->Plan.labelShown[1]);
    EXPECT_TRUE(w->Plan.labelShown[2]);
    EXPECT_EQ(boxText(*w, 1), "");
    EXPECT_EQ(boxText(*w, 2), "-10");
    // Enter with the box still empty leaves the position none.
    enterIn(*w, 1);
    EXPECT_FALSE(w->Plan.labelShown[1]);
    EXPECT_TRUE(prompter->shown.empty());

    typeBox(*w, 1, QStringLiteral("15"));
    enterIn(*w, 1);
    ASSERT_TRUE(w->Plan.labelShown[1]);
    EXPECT_DOUBLE_EQ(w->Plan.labels[1].v, w->State.SceneCentre[0] + 15 * w->State.SceneScale * w->Scene.zoom);

    // A box left at text that is no number: said, its vehicle gone, its text kept.
    typeBox(*w, 5, QStringLiteral("12e"));
    prompter->answers.push_back(0);
    w->Check5(5)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_FALSE(w->Plan.labelShown[2]);
    EXPECT_EQ(boxText(*w, 5), "12e");
    w->Check3->click();  // any redraw keeps it
    EXPECT_EQ(boxText(*w, 5), "12e");
    EXPECT_FALSE(w->Plan.labelShown[2]);
    // Said once: Enter in another box applies the boxes again without saying it again,
    // and a box typed anew that holds no number is said once too.
    enterIn(*w, 1);
    EXPECT_EQ(prompter->shown.size(), 1u);
    typeBox(*w, 2, QStringLiteral("abc"));
    prompter->answers.push_back(0);
    enterIn(*w, 2);
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->shown[1].text, "Not a number: S - V1Y");
    enterIn(*w, 4);
    enterIn(*w, 1);
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(boxText(*w, 2), "abc");
    // A box is an input as any other: its text has its reason, the box its name.
    EXPECT_EQ(w->bindings().inputNote(SceneBoxInput(5)), "Not a number");
    EXPECT_EQ(w->bindings().inputName(SceneBoxInput(5)), "S - V2Y");
    // An emptied box is blank, not 0: its position is none, and nothing is said.
    prompter->shown.clear();
    typeBox(*w, 2, QString());
    w->Check5(2)->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(w->Scene.noValue[scene::V1StartY]);
    EXPECT_FALSE(w->Plan.labelShown[1]);
    EXPECT_EQ(boxText(*w, 2), "");
    // The nudge has no value to move it by.
    prompter->answers.push_back(0);
    w->Command9(3)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, "S - V1Y: No value to move by the step");
    EXPECT_EQ(boxText(*w, 2), "");

    // "Transfer": the number applied reaches its card; the card field that held no
    // number and the one whose box holds none keep what they hold.
    w->Check1(view::Transfer)->click();
    EXPECT_DOUBLE_EQ(Case(*w).DeckValues[field::XCP10], 15);
    EXPECT_EQ(w->Label(field::XCP10)->caption().trimmed(), "15");
    EXPECT_DOUBLE_EQ(Case(*w).DeckValues[field::YCP20], 0);
    EXPECT_EQ(w->Label(field::YCP20)->caption().trimmed(), "0");
    EXPECT_DOUBLE_EQ(Case(*w).DeckValues[field::YCP10], -10);  // its box emptied: left as it was

    // A card field that still holds no number after the transfer stays so.
    test::TypeOver(*w, field::PSI10, QStringLiteral("12e"));
    QTest::mouseClick(w->Command(cmd::Scene), Qt::LeftButton);
    EXPECT_EQ(boxText(*w, 3), "");
    w->Check1(view::Transfer)->click();
    EXPECT_EQ(w->Label(field::PSI10)->caption(), "12e");
    EXPECT_TRUE(w->bindings().holdsTextThatIsNoNumber(field::PSI10));
}

TEST_F(SmacSceneTest, NudgeDragAndZoom) {
    auto w = open(DeckUnitSystem::Original);
    w->Command_Click(cmd::Scene);
    w->Option9(2)->click();  // "Feet": 12 inches
    EXPECT_EQ(w->Option9(2)->toolTip(), "Vehicle Adjustment in one Foot Increments");
    w->Command9(1)->click();
    EXPECT_EQ(boxText(*w, 1), "252");
    EXPECT_DOUBLE_EQ(w->State.ScenePositions[scene::V1StartX], 21 * 50);

    // The drop arithmetic: zoom 2, centre (5600, 3100), grab (30, 20), drop (6630, 4150).
    w->State.SceneCentre = {3100, 5600};
    w->Slider2->setValue(2);
    EXPECT_EQ(w->Scene.zoom, 2);
    w->Label25_MouseDown(1, 1, 30, 20);
    w->Picture1_DragDrop(6630, 4150);
    EXPECT_EQ(w->State.ScenePositions[scene::V1StartY], 500);
    EXPECT_EQ(w->State.ScenePositions[scene::V1StartX], 535);

    // A real drag of "S2" on the picture, 10 pixels to the right, moves vehicle 2's
    // start by 150 twips / zoom across.
    w->State.ScenePositions[scene::V2StartX] = 600;  // clear of "R1" at the origin
    w->DrawScenePlan();
    const SceneLabelBox box = w->Plan.labelBoxes[2];
    PictureBox* pic = w->Picture1;
    const QPoint grab(int(pic->TwipsX(box.left) / 15) + 3, int(pic->TwipsY(box.top) / 15) + 3);
    EXPECT_EQ(SceneLabelAt(w->Plan, pic->UnitsX(grab.x() * 15), pic->UnitsY(grab.y() * 15)), 2);
    const double y0 = w->State.ScenePositions[scene::V2StartY];
    const double x0 = w->State.ScenePositions[scene::V2StartX];
    QTest::mousePress(pic, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(10, 0)), pic->mapToGlobal(QPointF(grab + QPoint(10, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pic, &move);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, grab + QPoint(10, 0));
    EXPECT_NEAR(w->State.ScenePositions[scene::V2StartY] - y0, 10 * 15 / 2.0, 1e-9);
    EXPECT_NEAR(w->State.ScenePositions[scene::V2StartX], x0, 1e-9);
    // The label was drawn where the drop put it.
    EXPECT_NEAR(w->Plan.labelBoxes[2].left, box.left + 150, 1e-9);
}

TEST_F(SmacSceneTest, SceneControlsSetTheAnimationFieldsAndRedraw) {
    auto w = open();
    w->Command_Click(cmd::Scene);
    int runs = 0;
    w->RunAnimation = [&] { ++runs; };
    for (int i = 0; i < 3; ++i) w->Command6_Click(7);  // "F"
    EXPECT_EQ(w->State.SlowMotion, 0);
    w->Command6_Click(8);  // "S"
    EXPECT_EQ(w->State.SlowMotion, .5);
    w->Command6_Click(5);
    w->Command6_Click(6);
    EXPECT_NEAR(w->State.AnimationScale, 1, 1e-12);
    EXPECT_FALSE(w->State.SceneHomeView);

    const double centreV = w->State.SceneCentre[0];
    w->Command6_Click(2);  // "^"
    EXPECT_EQ(w->State.SceneCentre[0], centreV + 500);
    EXPECT_NE(w->Command6(1)->styleSheet().indexOf(QStringLiteral("255, 255, 128")), -1);  // "v" leads back
    EXPECT_NE(w->Command6(2)->styleSheet().indexOf(QStringLiteral("192, 255, 192")), -1);
    w->Command6_Click(9);  // "Zoom Ex"
    EXPECT_TRUE(w->State.SceneHomeView);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(w->Command6(i)->styleSheet().indexOf(QStringLiteral("192, 255, 192")), -1) << i;

    w->Command6_Click(10);  // "R": repeat on
    EXPECT_TRUE(w->State.RepeatMode);
    w->Command6_Click(10);  // again: both off, no redraw
    EXPECT_FALSE(w->State.RepeatMode || w->State.DemoMode);
    w->Command6_Click(13);  // "Dsp"
    EXPECT_TRUE(w->State.DemoMode && w->State.RepeatMode);
    w->Command6_Click(13);
    EXPECT_FALSE(w->State.DemoMode);
    EXPECT_TRUE(w->State.RepeatMode);
    EXPECT_EQ(runs, 0);  // the plan is on show: the animation is not run

    // "Rotate" through the input box, cut to the configured decimals.
    currentSettings().DecimalPlaces = 2;
    prompter->inputs.push_back(QStringLiteral("-30.256"));
    w->Command6_Click(11);
    EXPECT_EQ(w->State.ViewRotation, -30.25);
    EXPECT_EQ(w->Command6(11)->text(), QStringLiteral("-30.25") + QChar(0x00B0));
    EXPECT_EQ(runs, 1);  // the animation view is set up again and replays
    prompter->inputs.push_back(QStringLiteral("abc"));
    w->Command6_Click(11);
    EXPECT_EQ(w->State.ViewRotation, -30.25);

    // "#" flips its field, stays unticked and replays the animation (repeat is on: not).
    w->State.RepeatMode = false;
    w->Check4->click();
    EXPECT_EQ(w->State.HideReadouts, 1);
    EXPECT_FALSE(w->Check4->isChecked());
    EXPECT_EQ(runs, 2);
    w->Option6_Click(5);
    EXPECT_EQ(w->State.DisplayInterval, 5);
    EXPECT_EQ(runs, 3);

    // "Center" brings the plan home.
    w->Check1(6)->click();
    EXPECT_FALSE(w->Check1(6)->isChecked());
    EXPECT_EQ(w->State.SceneCentre[1], std::floor(w->Picture1->Width() / 2));
    EXPECT_EQ(w->State.DisplayInterval, 3);
    EXPECT_EQ(w->State.SlowMotion, 1);
}

TEST_F(SmacSceneTest, VehicleDiagramWithItsMarkerAndTheMouse) {
    auto w = open(DeckUnitSystem::Original);
    Case(*w).DeckValues[field::XF2] = 80;
    Case(*w).DeckValues[field::XR2] = -100;
    Case(*w).DeckValues[field::YS2] = 70;
    ChangeDeckUnits(Case(*w), DeckUnitSystem::Original);
    w->Command3(7)->click();  // "V 2"
    EXPECT_TRUE(w->Scene.diagramShown);
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label13->text(), "Vehicle 2  -  " + w->Command8->text());
    EXPECT_FALSE(w->Label(SceneBoxInput(MarkerXBox))->isVisibleTo(w.get()));  // marker (0, 0)

    w->Scene.marker = {1.5, 0};
    w->DrawVehicleDiagram();
    EXPECT_EQ(boxText(*w, MarkerXBox), "18");
    EXPECT_EQ(boxText(*w, MarkerYBox), "0");
    EXPECT_TRUE(w->Label(SceneBoxInput(MarkerXBox))->isVisibleTo(w.get()));
    // Read back from the boxes in feet when Enter is pressed in one.
    typeBox(*w, MarkerXBox, QStringLiteral("24"));
    enterIn(*w, MarkerXBox);
    EXPECT_DOUBLE_EQ(w->Scene.marker[0], 2);
    EXPECT_EQ(boxText(*w, MarkerXBox), "24");

    // Right click draws the diagram again; the middle button leaves for the cards.
    w->Picture1_MouseDown(2, 0, 10, 10);
    EXPECT_TRUE(w->Scene.diagramShown);
    w->Picture1_MouseDown(4, 0, 10, 10);
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(3)->isVisibleTo(w.get()));

    // A re-display of the window returns it to the cards as well; Esc leaves the plan.
    w->Command_Click(cmd::Scene);
    w->refresh();
    EXPECT_FALSE(w->SceneFrame->isVisibleTo(w.get()));
    EXPECT_FALSE(w->State.SceneViewOn);
    w->Command_Click(cmd::Scene);
    w->Label_Click(SceneBoxInput(1));
    test::PressKey(w->TextS, Qt::Key_Escape);
    EXPECT_FALSE(w->SceneFrame->isVisibleTo(w.get()));
}

// The plan and the vehicle diagram each show a way back to the cards, whole in a
// laptop's document area; a click on it leaves them.
TEST_F(SmacSceneTest, ThePlanAndTheDiagramShowTheWayBackToTheCards) {
    auto w = test::OpenWindow<frmSMAC>(1220, 490);
    w->activateWindow();
    Case(*w).DeckValues[field::XF1] = 80;
    Case(*w).DeckValues[field::XR1] = -100;
    Case(*w).DeckValues[field::YS1] = 70;
    ChangeDeckUnits(Case(*w), DeckUnitSystem::Default);
    auto* scroll = w->findChild<QAbstractScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto leave = [&](const char* from) {
        SCOPED_TRACE(from);
        w->settleLayout();
        ASSERT_TRUE(w->SceneFrame->isVisible());
        ASSERT_TRUE(w->SceneClose->isVisible());
        EXPECT_EQ(w->SceneClose->text(), "Close");
        const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
        EXPECT_TRUE(view.contains(QRect(w->SceneClose->mapToGlobal(QPoint(0, 0)), w->SceneClose->size())));
        QTest::mouseClick(w->SceneClose, Qt::LeftButton);
        EXPECT_FALSE(w->SceneFrame->isVisible());
        EXPECT_TRUE(w->Frame(panel::Dimensions)->isVisible());
        EXPECT_FALSE(w->State.SceneViewOn);
        EXPECT_FALSE(w->Scene.diagramShown);
    };
    QTest::mouseClick(w->Command(cmd::Scene), Qt::LeftButton);
    leave("the plan");
    w->Command3(vehicleimport::Diagram1)->click();  // "V 1"
    ASSERT_TRUE(w->Scene.diagramShown);
    leave("the diagram");
}

TEST_F(SmacSceneTest, TableSwitchesDisableTheirTimeFields) {
    auto w = open();
    w->Check2(1)->setChecked(false);
    w->Check1(1)->click();  // table 1 off
    for (int f : {55, 56, 57}) EXPECT_FALSE(w->Label(f)->isEnabled()) << f;
    EXPECT_FALSE(w->Check13(1)->isEnabled());
    EXPECT_NE(w->Check1(1)->styleSheet().indexOf(QStringLiteral("192, 192, 192")), -1);
    EXPECT_TRUE(Case(*w).table(1).tableOff);
    w->Check1(1)->click();  // on again, "#Entries": only the count is typed
    EXPECT_FALSE(w->Label(55)->isEnabled());
    EXPECT_FALSE(w->Label(56)->isEnabled());
    EXPECT_TRUE(w->Label(57)->isEnabled());
    EXPECT_TRUE(w->Check13(1)->isEnabled());
    w->Check2(1)->click();  // "T-Intvl": all three
    w->Check1(1)->click();
    w->Check1(1)->click();
    for (int f : {55, 56, 57}) EXPECT_TRUE(w->Label(f)->isEnabled()) << f;
}

TEST_F(SmacSceneTest, ScenePlanBenchmarkShapeDrawsBothVehiclesAtStartAndRest) {
    // The recorder sees every mark the window's picture gets: two symbols a vehicle
    // and place (card and scene image), the arrows and the grid.
    auto w = open();
    DrawingRecorder rec(1920 * 15, 1080 * 15);
    ScenePlanInput in;
    in.deck = &w->Case;
    in.scale = smac::FitSceneScale(w->Case.DeckValues);
    in.positions = smac::LoadScenePositions(w->Case.DeckValues, in.scale);
    in.centreH = 1920 * 15 / 2, in.centreV = 1080 * 15 / 2;
    in.standard = graphicsPalette().QbColorTable;
    in.palette = GraphPaletteFor(true, in.standard);
    const ScenePlanLayout l = smac::DrawScenePlan(rec, in);
    EXPECT_TRUE(l.rest);
    EXPECT_GT(rec.Of(Primitive::Shape::Line).size(), 8u * 6u);
}

}  // namespace
}  // namespace molvane::smac
