#include "trucks/off_tracking/mot_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <map>
#include <memory>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::mot {
namespace {

class MotWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
        currentSettings().DecimalPlaces = 2;
    }
    static std::unique_ptr<frmMOT> open() { return test::OpenWindow<frmMOT>(1300, 760); }
    static void type(frmMOT& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    // A tractor with three trailers at an outer steer radius of 100 ft.
    static void threeTrailers(frmMOT& w) {
        test::TypeOver(w, {{TractorWheelbase, "15"},
                           {TrailerNumber, "3"},
                           {Trailer1Wheelbase, "30"},
                           {DistanceOne, "2"},
                           {Dolly1Wheelbase, "5"},
                           {Trailer2Wheelbase, "20"},
                           {DistanceTwo, "2"},
                           {Dolly2Wheelbase, "5"},
                           {Trailer3Wheelbase, "15"},
                           {DistanceZero, "1"}});
        w.OptionCopy_Click(7);
        type(w, SteerRadius, QStringLiteral("100"));
        w.Label_Click(VehicleTrack);
        test::TypeOverSelection(w.TextS, QStringLiteral("8"));
    }
};

TEST_F(MotWindowTest, ImpossibleInputsShowNoOutputsAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {TractorWheelbase, "0", "Must be above 0"},          {TractorWheelbase, "-20", "Must be above 0"},
        {TrailerNumber, "-1", "Must not be below 0"},        {SteerRadius, "1e308", "Out of range"},
        {DistanceZero, "1e308", "Gives no possible result"}, {SteerRadius, "abc", "Not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        w->OptionCopy_Click(7);
        type(*w, SteerRadius, QStringLiteral("50"));
        type(*w, TractorWheelbase, QStringLiteral("20"));
        type(*w, TrailerNumber, QStringLiteral("0"));
        ASSERT_FALSE(w->Data(10)->text().isEmpty());
        type(*w, c.input, QString::fromLatin1(c.typed));
        for (int k = 0; k <= 10; ++k) EXPECT_TRUE(w->Data(k)->text().isEmpty()) << k;
        EXPECT_TRUE(w->bindings().inputNote(c.input).startsWith(QString::fromLatin1(c.reason)))
            << w->bindings().inputNote(c.input).toStdString();
        EXPECT_FALSE(w->bindings().noteLineText().isEmpty());
    }
}

TEST_F(MotWindowTest, TypingShowsTheOffTrackingAndItsFormulae) {
    auto w = open();
    w->OptionCopy_Click(7);
    test::TypeIntoInput(*w, SteerRadius, QStringLiteral("50"));
    type(*w, TractorWheelbase, QStringLiteral("20"));
    type(*w, TrailerNumber, QStringLiteral("0"));
    EXPECT_EQ(w->Data(10)->text(), " 4.17  ft");
    EXPECT_EQ(w->LabelF1(2)->text(), "MXOT = 50 - Sqr(50^2 - (20^2))");
    EXPECT_EQ(w->LabelF1(3)->text(), " 4.17  ft = 50 - Sqr(2500 - (400))");
    EXPECT_TRUE(w->Data(3)->text().isEmpty());
    // One trailer with the kingpin 2 ft behind the drive axle.
    type(*w, TrailerNumber, QStringLiteral("1"));
    type(*w, Trailer1Wheelbase, QStringLiteral("40"));
    type(*w, DistanceZero, QStringLiteral("2"));
    EXPECT_EQ(w->Data(10)->text(), " 27.55  ft");
    EXPECT_EQ(w->Data(3)->text(), " 40  ft");
    EXPECT_TRUE(w->Data(4)->text().isEmpty());  // no overhang: Distance 1 is not used
    EXPECT_EQ(w->LabelF1(4)->text(), "Proprietary - See Graphics");
    // The outer steer angle came from the radius and stands in its input.
    EXPECT_NEAR(w->Case.steerAngleOuter.or0(), std::asin(20.0 / 50) * 180 / M_PI, 1e-9);
    // "100" typed key by key: its first "1" asks for the computation, "10" is a radius
    // again, and the output keeps its place on show.
    test::TypeIntoInput(*w, SteerRadius, QStringLiteral("\b\b100"));
    EXPECT_TRUE(w->Frame(4)->isHidden());
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Command(1)->isEnabled());
}

TEST_F(MotWindowTest, AnInputThatKeepsTheGeometryFromFormingIsNamed) {
    auto w = open();
    w->OptionCopy_Click(7);
    type(*w, SteerRadius, QStringLiteral("50"));
    EXPECT_EQ(w->bindings().inputNote(TractorWheelbase), "Missing");
    type(*w, TractorWheelbase, QStringLiteral("20"));
    EXPECT_EQ(w->Data(10)->text(), " 4.17  ft");
    type(*w, SteerRadius, QStringLiteral("10"));
    EXPECT_EQ(w->bindings().inputNote(SteerRadius), "Must be above the tractor wheelbase");
    EXPECT_TRUE(w->Frame(2)->isHidden());
    EXPECT_TRUE(w->Data(10)->text().isEmpty());
    EXPECT_EQ(w->LabelF1(2)->text(), "Formula");  // never the texts of the case before
}

TEST_F(MotWindowTest, ANumberOfTrailersAboveThreeIsThree) {
    auto w = open();
    for (const char* typed : {"5", "45"}) {
        type(*w, TrailerNumber, QString::fromLatin1(typed));
        EXPECT_EQ(w->Case.trailers.or0(), 3);
        EXPECT_EQ(w->Label(TrailerNumber)->caption(), typed);
        EXPECT_TRUE(
            w->bindings().reasonOnShow(TrailerNumber).contains("Number of Trailers: Held to its limit, 3 used"));
    }
    EXPECT_EQ(w->editLabelIndex(), TrailerNumber);
    // A count within the limit typed over it is taken as it stands, and the note goes.
    type(*w, TrailerNumber, QStringLiteral("2"));
    EXPECT_EQ(w->Case.trailers.or0(), 2);
    EXPECT_EQ(w->bindings().inputNote(TrailerNumber), "");
    type(*w, TrailerNumber, QStringLiteral("4"));
    w->refresh();
    EXPECT_EQ(w->Label(TrailerNumber)->caption(), "3");
    EXPECT_EQ(w->bindings().inputNote(TrailerNumber), "");
    EXPECT_FALSE(w->Label(Trailer3Wheelbase)->isHidden());
    type(*w, TrailerNumber, QStringLiteral("1"));
    EXPECT_TRUE(w->Label(Trailer3Wheelbase)->isHidden());
    EXPECT_TRUE(w->Label(DistanceOne)->isHidden());
    w->Check2(1)->setChecked(true);
    w->Check2_Click(1);
    EXPECT_FALSE(w->Label(DistanceOne)->isHidden());
    // The walk: with one trailer Enter goes from Trailer 1 back to the steer radius.
    w->Label_Click(Trailer1Wheelbase);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), DistanceOne);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), SteerRadius);
}

// A trailer counted and not given has no wheelbase to track: nothing is shown, not a
// "0 ft" and the tractor's off-tracking, and its input says it is missing. A count
// between whole numbers is the nearest whole one: it says so, and its rows show.
TEST_F(MotWindowTest, ATrailerCountedNeedsItsWheelbaseAndACountIsAWholeOne) {
    auto w = open();
    w->OptionCopy_Click(7);
    type(*w, SteerRadius, QStringLiteral("50"));
    type(*w, TractorWheelbase, QStringLiteral("20"));
    const auto nothingShown = [&w] {
        for (int k = 0; k <= 10; ++k) EXPECT_EQ(w->Data(k)->text(), "") << k;
    };
    type(*w, TrailerNumber, QStringLiteral("1"));
    EXPECT_EQ(w->bindings().noteLineText(), "Trailer 1 (WB): Missing");
    nothingShown();
    type(*w, Trailer1Wheelbase, QStringLiteral("40"));
    EXPECT_EQ(w->Data(3)->text(), " 40  ft");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    type(*w, TrailerNumber, QStringLiteral("2"));
    EXPECT_EQ(w->bindings().noteLineText(), "Trailer 2 (WB): Missing");
    nothingShown();
    type(*w, Trailer2Wheelbase, QStringLiteral("20"));
    const QString twoTrailers = w->Data(MaxOtOutput)->text();
    ASSERT_FALSE(twoTrailers.isEmpty());
    for (const char* typed : {"2.5", "1.6"}) {
        SCOPED_TRACE(typed);
        type(*w, TrailerNumber, QString::fromLatin1(typed));
        EXPECT_EQ(w->Case.trailers.or0(), 2);
        EXPECT_EQ(w->Label(TrailerNumber)->caption(), typed);
        EXPECT_EQ(w->bindings().reasonOnShow(TrailerNumber), "Number of Trailers: A whole number, 2 used");
        EXPECT_EQ(w->Data(MaxOtOutput)->text(), twoTrailers);
        EXPECT_FALSE(w->Label(Trailer2Wheelbase)->isHidden());
        EXPECT_TRUE(w->Label(Trailer3Wheelbase)->isHidden());
    }
}

// The window opens with the room its results take: neither the first results nor a
// longer number nor a longer combination widens the output or the window.
TEST_F(MotWindowTest, TheOutputOpensWithTheRoomItsResultsTake) {
    test::DocumentArea area;
    auto* w = area.open<frmMOT>();
    const auto widths = [w] {
        test::SettleLayouts();
        return std::pair{w->Frame(OutputPanel)->width(), w->width()};
    };
    const auto opened = widths();
    w->OptionCopy_Click(7);
    for (auto [input, typed] : {std::pair{SteerRadius, "50"},
                                {TractorWheelbase, "20"},
                                {TrailerNumber, "0"},
                                {SteerRadius, "5000.25"},
                                {DistanceZero, "-12.25"},
                                {TrailerNumber, "3"},
                                {Trailer1Wheelbase, "40.25"},
                                {Trailer2Wheelbase, "28.5"},
                                {Trailer3Wheelbase, "28.5"},
                                {Dolly1Wheelbase, "5.75"}}) {
        SCOPED_TRACE(typed);
        type(*w, input, QString::fromLatin1(typed));
        EXPECT_EQ(widths(), opened);
    }
    EXPECT_FALSE(w->Data(MaxOtOutput)->text().isEmpty());
}

TEST_F(MotWindowTest, ASteerRadiusBelowOneComputesTheRadiiFromOneAngle) {
    // "Enter 0 to Compute": any steer radius below 1, a negative one too, asks for the
    // radii from the track and one steer angle.
    for (const char* typed : {"0", "-50"}) {
        SCOPED_TRACE(typed);
        auto w = open();
        type(*w, TractorWheelbase, QStringLiteral("20"));
        type(*w, SteerRadius, QString::fromLatin1(typed));
        EXPECT_FALSE(w->Frame(4)->isHidden());
        EXPECT_FALSE(w->Command(1)->isEnabled());
        type(*w, VehicleTrack, QStringLiteral("6"));
        type(*w, SteerAngleInner, QStringLiteral("30"));
        EXPECT_EQ(w->Label2(3)->text(), " 40  ft");
        EXPECT_EQ(w->Case.unknown, UnknownAngle::Outer);
        EXPECT_TRUE(w->LabelF1(1)->text().startsWith("SAO = Atn(1 / ((TR / WTR) + (1 / Tan(SAI))))"));
        EXPECT_EQ(w->bindings().noteLineText(), "Steer Radius: Computed in the Turn Radius Computation");
        // The computation stands in the output's place, the output waiting under it.
        EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
        const QPoint place = w->Frame(4)->pos();
        // Transferring the inner radius closes the frame and takes it as the steer radius.
        w->OptionCopy_Click(3);
        EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
        EXPECT_EQ(w->Frame(2)->pos(), place);
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
        EXPECT_TRUE(w->Frame(4)->isHidden());
        EXPECT_TRUE(w->Command(1)->isEnabled());
        EXPECT_NEAR(w->Case.steerRadius.or0(), 40, 1e-9);
        EXPECT_EQ(w->Case.steerRadiusChoice, Inner);
    }
    // A radius being typed (the box ticked) must reach beyond the wheelbase.
    auto w = open();
    type(*w, TractorWheelbase, QStringLiteral("20"));
    w->Check3->click();
    type(*w, SteerRadius, QStringLiteral("-50"));
    EXPECT_EQ(w->bindings().noteLineText(), "Steer Radius: Must be above the tractor wheelbase");
    EXPECT_TRUE(w->Data(10)->text().isEmpty());
}

// A radius typed over an open computation keeps it open, with the track and the angles
// the other wheels' radii come from, on show and on the keys' walk, until a radius is
// selected in it; typed key by key or whole, the same.
TEST_F(MotWindowTest, ARadiusTypedOverAnOpenComputationKeepsItsInputsOnShow) {
    for (const char* typed : {"60", "\b6\b60"}) {
        SCOPED_TRACE(typed);
        auto w = open();
        type(*w, TractorWheelbase, QStringLiteral("18"));
        test::TypeIntoInput(*w, SteerRadius, QStringLiteral("0\r"));
        type(*w, VehicleTrack, QStringLiteral("7"));
        type(*w, SteerAngleInner, QStringLiteral("30"));
        test::TypeIntoInput(*w, SteerRadius, QString::fromLatin1(typed));
        EXPECT_TRUE(w->Frame(4)->isVisibleTo(w.get()));
        for (int i : {VehicleTrack, SteerAngleOuter, SteerAngleInner})
            EXPECT_TRUE(w->Label(i)->isVisibleTo(w.get())) << i;
        EXPECT_EQ(w->Label(VehicleTrack)->caption(), "7");
        EXPECT_EQ(w->bindings().noteLineText(), "Steer Radius: Select Steer Radius in the Turn Radius Computation");
        // The radius is the inner wheel's: its angle, and the outer one from the track.
        EXPECT_NEAR(w->Case.steerAngleInner.or0(), std::asin(18.0 / 60) * 180 / M_PI, 1e-9);
        EXPECT_EQ(w->Label2(3)->text(), " 60  ft");
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), TractorWheelbase);
        w->Label_Click(SteerAngleInner);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), SteerRadius);
        // Selecting the inner radius closes it and shows the off-tracking of 60 ft.
        w->OptionCopy(3)->click();
        EXPECT_TRUE(w->Frame(4)->isHidden());
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
        EXPECT_NEAR(w->Case.steerRadius.or0(), 60, 1e-9);
        EXPECT_EQ(w->Data(10)->text(), " 2.76  ft");
        EXPECT_TRUE(w->Command(1)->isEnabled());
    }
}

// The output stands beside the inputs; the rows of trailers a count does without keep
// no room, and a count or an overhang box moves neither an input nor the output.
TEST_F(MotWindowTest, TrailerRowsACountDoesWithoutKeepNoRoom) {
    auto w = open();
    type(*w, SteerRadius, QStringLiteral("50"));
    type(*w, TractorWheelbase, QStringLiteral("20"));
    const auto at = [&](QWidget* c) {
        test::SettleLayouts();
        return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size());
    };
    std::map<int, int> height;
    QRect output, distance0;
    for (const char* n : {"3", "1", "2", "0"}) {
        SCOPED_TRACE(n);
        type(*w, TrailerNumber, QString::fromLatin1(n));
        height[QString::fromLatin1(n).toInt()] = at(w->Frame(InputPanel)).height();
        if (output.isNull()) output = at(w->Frame(OutputPanel)), distance0 = at(w->Label(DistanceZero));
        EXPECT_EQ(at(w->Frame(OutputPanel)).topLeft(), output.topLeft());
        EXPECT_EQ(at(w->Label(DistanceZero)), distance0);
        EXPECT_GT(at(w->Frame(OutputPanel)).left(), at(w->Frame(InputPanel)).right());
    }
    EXPECT_LT(height[0], height[1]);
    EXPECT_LT(height[1], height[2]);
    EXPECT_LT(height[2], height[3]);
    // No empty band under the last row on show: the note line follows it.
    type(*w, TrailerNumber, QStringLiteral("1"));
    w->Check2(Overhang1Check)->click();
    EXPECT_EQ(at(w->Frame(OutputPanel)).topLeft(), output.topLeft());
    EXPECT_TRUE(w->Label(DistanceOne)->isVisibleTo(w.get()));
    EXPECT_LE(at(w->Frame(InputPanel)).bottom() - at(w->Label(DistanceOne)).bottom(),
              w->bindings().noteLine()->height() + 3 * w->fontMetrics().height());
}

// A trailer beyond the count keeps what it holds, a 0 too, typed or read from a case
// file, and is no reason: one trailer at an inner radius of 60 ft off-tracks 21.0866 ft.
TEST_F(MotWindowTest, AnUnusedTrailerOfZeroIsNoReasonTypedOrRead) {
    currentSettings().DecimalPlaces = 4;
    auto w = open();
    for (auto [i, t] : {std::pair{SteerRadius, "60"},
                        {TractorWheelbase, "18"},
                        {TrailerNumber, "2"},
                        {Trailer2Wheelbase, "0"},
                        {TrailerNumber, "1"},
                        {Trailer1Wheelbase, "42"},
                        {DistanceZero, "1.5"}})
        test::TypeIntoInput(*w, i, QString::fromLatin1(t));
    EXPECT_EQ(w->Data(10)->text(), " 21.0866  ft");
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    ASSERT_TRUE(w->saveCase(path("one trailer.mot")));
    auto read = open();
    ASSERT_TRUE(read->loadCase(path("one trailer.mot")));
    EXPECT_EQ(read->Case.trailerWheelbase[1], 0.0);
    EXPECT_EQ(read->Data(10)->text(), " 21.0866  ft");
    EXPECT_TRUE(read->bindings().noteLineText().isEmpty());
    // Two trailers take it: then it is a size of none.
    test::TypeIntoInput(*read, TrailerNumber, QStringLiteral("2"));
    EXPECT_EQ(read->bindings().noteLineText(), "Trailer 2 (WB): Must be above 0");
    EXPECT_TRUE(read->Data(10)->text().isEmpty());
}

// "Clear" leaves the window as a new one: the inner radius chosen, as its row shows, so
// the next case typed has its off-tracking.
TEST_F(MotWindowTest, ClearLeavesTheInnerRadiusChosenAsShown) {
    auto w = open();
    w->OptionCopy(7)->click();
    w->Command(ClearButton)->click();
    EXPECT_EQ(w->Case.steerRadiusChoice, Inner);
    EXPECT_TRUE(w->OptionCopy(9)->isChecked());
    EXPECT_FALSE(w->OptionCopy(7)->isChecked());
    test::TypeIntoInput(*w, SteerRadius, QStringLiteral("50"));
    type(*w, TractorWheelbase, QStringLiteral("20"));
    EXPECT_EQ(w->Data(10)->text(), " 4.17  ft");
}

TEST_F(MotWindowTest, ACombinationThatCannotTurnItsSteerRadiusShowsNoOffTracking) {
    // Radius 40, wheelbase 15, one trailer of 40 with its kingpin 2 ahead of the drive
    // axle: no circle for the trailer axle, so no off-tracking (not "0 ft"), and why.
    auto w = open();
    w->OptionCopy_Click(7);
    type(*w, SteerRadius, QStringLiteral("40"));
    type(*w, TractorWheelbase, QStringLiteral("15"));
    type(*w, TrailerNumber, QStringLiteral("1"));
    type(*w, DistanceZero, QStringLiteral("-2"));
    type(*w, Trailer1Wheelbase, QStringLiteral("40"));
    EXPECT_TRUE(w->Data(10)->text().isEmpty()) << w->Data(10)->text().toStdString();
    EXPECT_EQ(w->Data(3)->text(), " 40  ft");
    EXPECT_EQ(w->bindings().noteLineText(), "Steer Radius: Too small for this combination to turn");
    prompter->answers = {0};
    w->Command_Click(6);  // nor a diagram of it
    EXPECT_EQ(w->FailureMessages, 1);
    w->refresh();
    // A radius it turns gives its off-tracking, and the reason goes.
    type(*w, SteerRadius, QStringLiteral("60"));
    EXPECT_EQ(w->Data(10)->text(), " 17.91  ft");
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
}

TEST_F(MotWindowTest, GraphicsOneDrawsTheCombinationAndFillsTheDataPanel) {
    auto w = open();
    threeTrailers(*w);
    ASSERT_TRUE(w->Result.solved());
    w->Command_Click(1);
    ASSERT_TRUE(w->Geo);
    EXPECT_EQ(w->GraphicsView, 1);
    EXPECT_FALSE(w->GraphicsBox->isHidden());
    EXPECT_EQ(w->FailureMessages, 0);
    EXPECT_TRUE(w->LabelF1(6)->text().startsWith("Graphics MaxOT = "));
    EXPECT_TRUE(w->LabelF1(4)->text().startsWith("Graphics MaxOT = Outer Steer Radius - TLACL2RPT(3)"));
    // The steer radius in the formula is cut to the decimals shown (it read
    // "99.9999999999998"), and the output line keeps its unit as before the run.
    EXPECT_TRUE(w->LabelF1(5)->text().startsWith("Graphics MaxOT = 100 - 86.22 - (4)"))
        << w->LabelF1(5)->text().toStdString();
    EXPECT_EQ(w->Data(10)->text(), " 9.77  ft");
    EXPECT_EQ(w->LabelF1(6)->text(), "Graphics MaxOT =  9.77  ft");
    EXPECT_FALSE(w->DataLabel(20)->text().isEmpty());
    EXPECT_FALSE(w->DataLabel(142)->isHidden());
    EXPECT_TRUE(QFile::exists(path("LastfileZ")));
    EXPECT_NEAR(w->OffTrackingResult, w->Geo->GraphicsMaxOT, 1e-9);
    // Marks and concentric circles draw on the picture (the step is the rearmost
    // wheel's path radius the run left in "Radius").
    EXPECT_GT(w->RadiusMultiple.or0(), 0);
    w->Label4_Click(2);
    // A step typed there is complete at Tab, though the keys walk nowhere while the
    // picture shows: "12e" is no number with its reason, not a step of 12; a step the
    // circles' button takes at once is complete too.
    for (const bool tab : {true, false}) {
        w->Label_Click(RadiusStep);
        test::TypeOverSelection(w->TextS, QStringLiteral("12e"));
        EXPECT_NEAR(w->RadiusMultiple.or0(), 12, 1e-9);  // still being typed
        if (tab) test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        w->Label4_Click(2);
        EXPECT_FALSE(w->RadiusMultiple.given()) << tab;
        EXPECT_EQ(w->Label(RadiusStep)->caption(), "12e");
        EXPECT_EQ(w->bindings().reasonOnShow(RadiusStep), "Radius: Not a number") << tab;
    }
    test::TypeOver(*w, RadiusStep, QStringLiteral("10"));
    EXPECT_NEAR(w->RadiusMultiple.or0(), 10, 1e-9);
    // Esc leaves the picture; Graphics 2, then Esc there, shows Graphics 1.
    w->Form_KeyPress(27);
    EXPECT_EQ(w->GraphicsView, 0);
    EXPECT_FALSE(w->Frame(1)->isHidden());
    w->Command_Click(6);
    EXPECT_FALSE(w->Picture1[0]->isHidden());
    w->Form_KeyPress(27);
    EXPECT_EQ(w->GraphicsView, 1);
    EXPECT_FALSE(w->GraphicsBox->isHidden());
    // A nudge of the fifth wheel moves "Distance 0" by a foot and draws again.
    w->Label5_Click(4);
    EXPECT_EQ(w->Case.distance0.or0(), 2);
    EXPECT_EQ(w->FailureMessages, 0);
    // A changed input: the graphics results no longer stand.
    w->Form_KeyPress(27);
    type(*w, Trailer3Wheelbase, QStringLiteral("16"));
    EXPECT_EQ(w->LabelF1(6)->text(), "Proprietary - See Graphics");
    EXPECT_TRUE(w->DataLabel(20)->text().isEmpty());
}

TEST_F(MotWindowTest, ARunThatCannotAlignTellsOnceAndKeepsTheInputs) {
    auto w = open();
    threeTrailers(*w);
    type(*w, Trailer1Wheelbase, QStringLiteral("120"));  // longer than the drive-axle radius
    const MotCase before = w->Case;
    prompter->answers = {0, 0};
    w->Command_Click(1);
    EXPECT_EQ(w->FailureMessages, 1);
    ASSERT_EQ(prompter->shown.size(), 2u);  // the drive-axle note, then the failure
    EXPECT_TRUE(prompter->shown[0].text.startsWith("Tractor Drive Axle Center Point to Rotation Point ("));
    EXPECT_TRUE(prompter->shown[1].text.startsWith("Unable to Compute a Solution."));
    EXPECT_EQ(w->Case.trailerWheelbase[0].or0(), 120);
    EXPECT_EQ(w->Case.steerRadius, before.steerRadius);
    EXPECT_FALSE(QFile::exists(path("LastfileZ")));
}

// A failed run after a good one: the typed case stays on screen, and the case of the
// good run is neither loaded over it nor overwritten by the failed one.
TEST_F(MotWindowTest, AFailedRunAfterAGoodOneKeepsBothCases) {
    auto w = open();
    threeTrailers(*w);
    w->Command_Click(1);
    ASSERT_EQ(w->FailureMessages, 0);
    const QByteArray good = readFile(QStringLiteral("LastfileZ"));
    ASSERT_FALSE(good.isEmpty());
    w->Form_KeyPress(27);
    type(*w, Trailer1Wheelbase, QStringLiteral("120"));
    prompter->answers = {0, 0};
    w->Command_Click(1);
    EXPECT_EQ(w->FailureMessages, 1);
    EXPECT_EQ(w->Case.trailerWheelbase[0].or0(), 120);
    EXPECT_EQ(w->Label(Trailer1Wheelbase)->caption(), "120");
    EXPECT_EQ(readFile(QStringLiteral("LastfileZ")), good);
}

TEST_F(MotWindowTest, CaseFileRoundTripAndAFileThatIsNotACase) {
    auto w = open();
    threeTrailers(*w);
    ASSERT_TRUE(w->saveCase(path("truck.mot")));
    const QByteArray saved = readFile("truck.mot");
    auto w2 = open();
    ASSERT_TRUE(w2->loadCase(path("truck.mot")));
    EXPECT_EQ(w2->Case.trailerWheelbase[2].or0(), 15);
    EXPECT_EQ(w2->Case.steerRadiusChoice, Outer);
    ASSERT_TRUE(w2->saveCase(path("again.mot")));
    EXPECT_EQ(readFile("again.mot"), saved);
    writeFile("notes.mot", "hello");
    prompter->answers = {0};
    EXPECT_FALSE(w2->loadCase(path("notes.mot")));
    EXPECT_EQ(w2->Case.trailerWheelbase[2].or0(), 15);
}

TEST_F(MotWindowTest, ANewWindowSaysWhereToBegin) {
    auto w = open();
    EXPECT_EQ(w->Label(SteerRadius)->caption(), "See ToolTip");
    EXPECT_EQ(w->Label(TractorWheelbase)->caption(), "Enter First");
    EXPECT_EQ(w->Label(VehicleTrack)->caption(), "Enter Next");
    EXPECT_EQ(w->editLabelIndex(), TractorWheelbase);
    // The hint is no value: typing replaces it.
    test::TypeKeys(w->TextS, QStringLiteral("20"));
    EXPECT_EQ(w->Case.tractorWheelbase.or0(), 20);
    EXPECT_TRUE(w->Case.steerRadius.blank());
    // Once begun, the other hints give way to what the inputs hold.
    EXPECT_EQ(w->Label(SteerRadius)->caption(), "");
    EXPECT_EQ(w->Label(VehicleTrack)->caption(), "");
}

TEST_F(MotWindowTest, TheModuleDescribesItself) {
    const ModuleInfo m = frmMOT::moduleInfo();
    EXPECT_EQ(m.dialogFilter, "Maximum Off-Tracking File (*.mot) files|*.mot");
    EXPECT_EQ(m.helpAnchor, "#Module50");
    auto w = open();
    EXPECT_TRUE(w->caption().startsWith("Maximum Off-Tracking"));
}

}  // namespace
}  // namespace molvane::mot
