#include "calculators/weight_shift/weight_shift_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <memory>

#include "calculators/common/tests/calculator_test_support.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane::wst {
namespace {

class WeightShiftWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();
        s.set(opt::SpeedFps);
        s.set(opt::SpeedMph, 0);
        s.set(opt::Speed2Fps, 0);
        s.set(opt::Speed2Mph);
        s.Gravity = GravityFor(s);
        currentSettings() = s;
    }
    static std::unique_ptr<frmWShift> open() { return molvane::test::OpenWindow<frmWShift>(); }
    // The vehicle weighed level and with its front axle raised, typed with real keys.
    static void typeFrontRaisedVehicle(frmWShift& w) {
        calc::test::TypeCase(w, {{Wheelbase, "108"},
                                 {Track, "60"},
                                 {16, "12"},
                                 {17, "1000"},
                                 {18, "950"},
                                 {19, "800"},
                                 {20, "750"},
                                 {21, "40"},
                                 {24, "840"},
                                 {25, "790"}});
    }
    // That vehicle with every wheel braking at 0.7 over its skid distance.
    static void typeFrontRaised(frmWShift& w) {
        typeFrontRaisedVehicle(w);
        calc::test::TypeCase(
            w, {{8, ".7"}, {9, ".7"}, {10, ".7"}, {11, ".7"}, {12, "50"}, {13, "50"}, {14, "40"}, {15, "40"}});
    }
    static QString shown(frmWShift& w, int k) { return w.Data1(k)->text(); }
};

TEST_F(WeightShiftWindowTest, ImpossibleInputsShowNoResultsAndSayWhy) {
    calc::test::ExpectEachRefused<frmWShift>(
        {
            {Wheelbase, "\b\b\b0", "Wheelbase: Must be above 0"},
            {Track, "\b\b-60", "Track: Must be above 0"},
            {LevelWeightLF, "\b\b\b\b-1000", "Level Weight (LF): Must not be below 0"},
            {SkidLF, "\b\b-50", "Distance (LF): Must not be below 0"},
            {DragFactorLF, "\b\b-.7", "Drag Factor (LF): Must not be below 0"},
            {RaisedAxleHeight, "\b\b-40", "Raised Axle Height: Must not be below 0"},
            // The "-" that begins the number is no 0: the typing stays in the level axle height.
            {LevelAxleHeight, "\b\b-1", "Level Axle Height: Must not be below 0"},
            {Wheelbase, "x", "Wheelbase: Not a number"},
        },
        [] {
            auto w = open();
            typeFrontRaised(*w);
            return w;
        },
        [](frmWShift& w) { return !shown(w, 9).isEmpty(); },
        [](frmWShift& w, const calc::test::Refusal& c) {
            for (int k : w.Data1.indices()) EXPECT_TRUE(shown(w, k).isEmpty()) << k;
            EXPECT_TRUE(w.bindings().noteLineText().startsWith(QString::fromLatin1(c.note)))
                << w.bindings().noteLineText().toStdString();
        });
}

TEST_F(WeightShiftWindowTest, AxleRaisingShowsCentreOfGravityShiftAndSpeed) {
    auto w = open();
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_EQ(w->editLabelIndex(), Wheelbase);
    EXPECT_EQ(shown(*w, 1), "");
    typeFrontRaised(*w);
    EXPECT_EQ(shown(*w, 1), " 29.1428  in");
    EXPECT_EQ(shown(*w, 2), " 60.1714  in");
    EXPECT_EQ(shown(*w, 3), " 21.196  in");
    EXPECT_EQ(shown(*w, 4), " 480.8366  lbs");
    EXPECT_EQ(shown(*w, 5), " .7");
    EXPECT_EQ(shown(*w, 8), " 100 %");
    EXPECT_EQ(shown(*w, 9), " 46.0031  f/s");
    EXPECT_EQ(shown(*w, 10), " 31.3657  M/H");
    EXPECT_EQ(shown(*w, 23), "1000  lbs");
    EXPECT_EQ(shown(*w, 26), "750  lbs");
    // No curve typed: no radius, so no critical speed; the rollover speeds need one too.
    EXPECT_EQ(shown(*w, 17), "");

    // The curve, with the critical friction beside the speed of the same lever.
    test::TypeIntoInput(*w, Chord, QStringLiteral("100"));
    test::TypeIntoInput(*w, MiddleOrdinate, QStringLiteral("5"));
    test::TypeIntoInput(*w, SurfaceFriction, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Superelevation, QStringLiteral(".05"));
    EXPECT_EQ(shown(*w, 12), " 252.5  ft");
    EXPECT_EQ(shown(*w, 17), " 77.7013  f/s");
    EXPECT_EQ(shown(*w, 11), " 22.8423  degrees");
    EXPECT_EQ(shown(*w, 15), " 100.6789  ft");
    EXPECT_EQ(shown(*w, 14), " 1.2957  seconds");
    EXPECT_EQ(shown(*w, 27), " 1.3749");
    EXPECT_EQ(shown(*w, 19), " 111.5371  f/s");
    EXPECT_EQ(shown(*w, 28), " 1.4557");
    EXPECT_EQ(shown(*w, 21), " 114.9086  f/s");

    // Without a chord the typed radius counts.
    test::TypeIntoInput(*w, Chord, QStringLiteral("\b\b\b"));
    test::TypeIntoInput(*w, Radius, QStringLiteral("250"));
    EXPECT_EQ(shown(*w, 17), " 77.3118  f/s");
    EXPECT_EQ(shown(*w, 15), " 777.5441  ft");
    EXPECT_EQ(shown(*w, 14), " 10.0572  seconds");

    // "Roll Over" off: the curve inputs and block hide, their results are empty, and
    // Enter after "Track" goes to the first drag factor.
    w->Check1->setChecked(false);
    EXPECT_FALSE(w->Frame(0)->isVisibleTo(w.get()));
    EXPECT_EQ(shown(*w, 17), "");
    EXPECT_EQ(shown(*w, 1), " 29.1428  in");
    test::TypeIntoInput(*w, Track, QString());
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), DragFactorLF);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), Track);
}

TEST_F(WeightShiftWindowTest, BlankDragFactorClosesTheSkidDistanceAndEmptiesWhatHasNoValue) {
    auto w = open();
    typeFrontRaised(*w);
    const QString speed = shown(*w, 9);
    test::TypeIntoInput(*w, 11, QStringLiteral("\b\b"));
    EXPECT_FALSE(w->Label(15)->isEnabled());
    // The distance is left out of the speed, but kept: the factor typed again brings
    // the case back as it was.
    EXPECT_EQ(w->Label(15)->caption(), "40");
    EXPECT_NE(shown(*w, 9), speed);
    test::TypeIntoInput(*w, 11, QStringLiteral("0.7"));
    EXPECT_TRUE(w->Label(15)->isEnabled());
    EXPECT_EQ(shown(*w, 9), speed);
    test::TypeIntoInput(*w, 11, QStringLiteral("\b\b\b"));
    // The walk passes the closed input by.
    test::TypeIntoInput(*w, 14, QString());
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), LevelAxleHeight);

    // No drag factor at all: no deceleration, never a factor, a rate or a speed of 0
    // that no input gave, nor a text of a failed number.
    for (int i : {8, 9, 10}) test::TypeIntoInput(*w, i, QStringLiteral("\b\b"));
    for (int k : {4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(shown(*w, k), "") << k;
    EXPECT_EQ(shown(*w, 3), " 21.196  in");
    // No raise difference: no height.
    test::TypeIntoInput(*w, RaisedAxleHeight, QStringLiteral("\b\b12"));
    EXPECT_EQ(shown(*w, 3), "");
    EXPECT_EQ(shown(*w, 4), "");
    EXPECT_EQ(shown(*w, 1), " 29.1428  in");
}

// The centre of gravity alone (no drag data typed) shows no deceleration and says
// nothing; the closed distances say why they are closed while one is.
TEST_F(WeightShiftWindowTest, NoDragDataShowsNoDecelerationAndTheClosedDistancesSayWhy) {
    auto w = open();
    typeFrontRaisedVehicle(*w);
    EXPECT_EQ(shown(*w, 3), " 21.196  in");
    for (int k : {4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(shown(*w, k), "") << k;
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_FALSE(w->ClosedSkidHint->isHidden());
    EXPECT_EQ(w->ClosedSkidHint->text(), "A Distance opens once its Drag Factor is above 0");
    calc::test::TypeCase(*w, {{8, ".7"}, {9, ".7"}, {10, ".7"}, {11, ".7"}, {12, "50"}});
    EXPECT_TRUE(w->ClosedSkidHint->isHidden());
    EXPECT_EQ(shown(*w, 5), " .7");
    EXPECT_EQ(shown(*w, 9), "");
    EXPECT_EQ(w->bindings().noteLineText(), "Distance (RF): Missing; Distance (LR): Missing; Distance (RR): Missing");
    calc::test::TypeCase(*w, {{13, "50"}, {14, "40"}, {15, "40"}});
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_FALSE(shown(*w, 9).isEmpty());
}

TEST_F(WeightShiftWindowTest, ZeroAxleHeightSwitchesToManualPlacementOnLeavingTheInput) {
    auto w = open();
    calc::test::TypeCase(*w, {{Wheelbase, "100"}, {Track, "60"}});
    // A value that begins with 0 is typed whole where it was begun.
    test::TypeIntoInput(*w, LevelAxleHeight, QStringLiteral("0"));
    EXPECT_FALSE(w->manualPlacementShown());
    EXPECT_EQ(w->editLabelIndex(), LevelAxleHeight);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral(".5"));
    EXPECT_EQ(w->Label(LevelAxleHeight)->caption(), "0.5");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_FALSE(w->manualPlacementShown());
    EXPECT_EQ(w->editLabelIndex(), LevelWeightLF);

    // A 0 the user leaves asks for the manual placement: the walk goes on in it, and
    // the values typed next land in its inputs.
    test::TypeIntoInput(*w, LevelAxleHeight, QStringLiteral("\b\b\b0"));
    EXPECT_FALSE(w->manualPlacementShown());
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    EXPECT_TRUE(w->manualPlacementShown());
    EXPECT_EQ(w->editLabelIndex(), CgVertical);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\t24\t60\t3000"));
    EXPECT_EQ(w->Label(Wheelbase)->caption(), "100");
    EXPECT_EQ(shown(*w, 23), "720  lbs");
    EXPECT_EQ(shown(*w, 24), "1080  lbs");
    EXPECT_EQ(shown(*w, 25), "480  lbs");
    EXPECT_EQ(shown(*w, 26), "720  lbs");
    EXPECT_EQ(shown(*w, 1), " 24  in");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);  // after "Vehicle Weight": "Wheelbase"
    EXPECT_EQ(w->editLabelIndex(), Wheelbase);

    // A vertical of 0 goes back to the axle data as the editor leaves it; walking on
    // past the level axle height's 0, untouched, stays there.
    test::TypeIntoInput(*w, CgVertical, QStringLiteral("0"));
    EXPECT_TRUE(w->manualPlacementShown());
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_FALSE(w->manualPlacementShown());
    EXPECT_EQ(w->editLabelIndex(), LevelAxleHeight);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_FALSE(w->manualPlacementShown());
    EXPECT_EQ(w->editLabelIndex(), LevelWeightLF);
}

TEST_F(WeightShiftWindowTest, CentreOfGravityOutsideTheWheelsSaysSoAtItsInput) {
    auto w = open();
    calc::test::TypeCase(*w, {{Wheelbase, "100"}, {Track, "60"}, {LevelAxleHeight, "0"}});
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\t24\t60\t3000"));
    ASSERT_EQ(shown(*w, 23), "720  lbs");
    test::TypeIntoInput(*w, CgLateral, QStringLiteral("1000"));
    for (int k : w->Data1.indices()) EXPECT_TRUE(shown(*w, k).isEmpty()) << k;
    EXPECT_EQ(w->bindings().inputNote(CgLateral), "Must not be beyond the Track");
    // The editor moving on blames no other input.
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), CgVertical);
    EXPECT_EQ(w->bindings().inputNote(CgVertical), "");
    EXPECT_TRUE(w->bindings().noteLineText().startsWith(QStringLiteral("Lateral: Must not be beyond the Track")))
        << w->bindings().noteLineText().toStdString();
    test::TypeIntoInput(*w, CgLongitudinal, QStringLiteral("101"));
    EXPECT_EQ(w->bindings().inputNote(CgLongitudinal), "Must not be beyond the Wheelbase");
    test::TypeIntoInput(*w, CgLateral, QStringLiteral("24"));
    test::TypeIntoInput(*w, CgLongitudinal, QStringLiteral("60"));
    EXPECT_EQ(shown(*w, 23), "720  lbs");
    // The height placed by hand is still to be typed.
    EXPECT_EQ(w->bindings().noteLineText(), "Vertical: Missing");
}

// The level readings typed and the "Raised" ones left blank gave "CG Vert 434.6168 in"
// and rollover speeds from it, with no reason: what needs the height of the centre of
// gravity waits for the readings that give it and names them; the rest stands.
TEST_F(WeightShiftWindowTest, TheRaisedReadingsLeftBlankLeaveTheHeightWaitingAndSaySo) {
    auto w = open();
    calc::test::TypeCase(*w, {{Wheelbase, "108"},
                              {Track, "60"},
                              {Radius, "250"},
                              {SurfaceFriction, ".7"},
                              {8, ".7"},
                              {9, ".7"},
                              {10, ".7"},
                              {11, ".7"},
                              {12, "50"},
                              {13, "50"},
                              {14, "40"},
                              {15, "40"},
                              {16, "12"},
                              {17, "1000"},
                              {18, "950"},
                              {19, "800"},
                              {20, "750"}});
    const struct {
        int input;
        const char* typed;
        const char* said;
    } steps[] = {
        {0, "",
         "Raised Axle Height: Missing; Raised Weight (LF): Missing; Raised Weight (RF): Missing; "
         "Raised Weight (LR): Missing; Raised Weight (RR): Missing"},
        {RaisedAxleHeight, "10",
         "Raised Axle Height: Must be above the Level Axle Height; Raised Weight (LF): "
         "Missing; Raised Weight (RF): Missing; Raised Weight (LR): Missing; Raised Weight "
         "(RR): Missing"},
        {RaisedAxleHeight, "40",
         "Raised Weight (LF): Missing; Raised Weight (RF): Missing; Raised Weight (LR): "
         "Missing; Raised Weight (RR): Missing"},
        {RaisedWeightLF + LR, "840", "Raised Weight (RR): Missing"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.said);
        if (step.input) test::TypeOver(*w, step.input, QString::fromLatin1(step.typed));
        EXPECT_EQ(w->bindings().noteLineText(), step.said);
        for (int k : {3, 4, 8, 9, 10, 19, 21, 27, 28}) EXPECT_EQ(shown(*w, k), "") << k;
        EXPECT_EQ(shown(*w, 1), " 29.1428  in");
        EXPECT_EQ(shown(*w, 5), " .7");
        EXPECT_EQ(shown(*w, 23), "1000  lbs");
        EXPECT_FALSE(shown(*w, 17).isEmpty());
    }
    test::TypeOver(*w, RaisedWeightLF + RR, QStringLiteral("790"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(shown(*w, 3), " 21.196  in");
    EXPECT_EQ(shown(*w, 9), " 46.0031  f/s");
    EXPECT_FALSE(shown(*w, 19).isEmpty());
}

TEST_F(WeightShiftWindowTest, CurveBlockShowsNothingWithoutACurveAndTakesTheBankWithItsSign) {
    auto w = open();
    typeFrontRaised(*w);
    // No curve: the rollover thresholds of the vehicle, nothing of a curve.
    for (int k : {11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22}) EXPECT_EQ(shown(*w, k), "") << k;
    EXPECT_EQ(shown(*w, 27), " 1.3749");
    EXPECT_EQ(shown(*w, 28), " 1.4557");

    // The bank's unit is on show beside it.
    const auto unit = w->Label(Superelevation)->parentWidget()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(unit.begin(), unit.end(), [](QLabel* l) { return l->text() == "rise/run (.05 for 5 %)"; }));

    calc::test::TypeCase(*w, {{Radius, "250"}, {SurfaceFriction, ".7"}, {Superelevation, "0"}});
    EXPECT_EQ(shown(*w, 17), " 74.6903  f/s");
    // A bank falling away from the centre lowers the critical and rollover speeds.
    test::TypeIntoInput(*w, Superelevation, QStringLiteral("-.05"));
    EXPECT_EQ(shown(*w, 17), " 71.9734  f/s");
    EXPECT_EQ(shown(*w, 19), " 99.8976  f/s");
    EXPECT_EQ(shown(*w, 21), " 102.7073  f/s");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // One steeper than the friction holds leaves no speed for the curve, and says why.
    test::TypeIntoInput(*w, Superelevation, QStringLiteral("-.8"));
    EXPECT_EQ(shown(*w, 17), "");
    EXPECT_EQ(shown(*w, 14), "");
    EXPECT_EQ(w->bindings().inputNote(Superelevation), "Surface Friction + Superelevation must not be below 0");
    EXPECT_EQ(shown(*w, 9), " 46.0031  f/s");
}

TEST_F(WeightShiftWindowTest, CaseFilesRoundTripReadOldWheelOrderAndRefuseOtherFiles) {
    auto w = open();
    typeFrontRaised(*w);
    ASSERT_TRUE(w->saveCase(path("car.wst")));
    const QByteArray saved = readFile("car.wst");
    EXPECT_TRUE(saved.startsWith(" 2011 \r\n 108 \r\n 60 \r\n-99.9999 \r\n"));
    EXPECT_TRUE(saved.endsWith(" 1 \r\n"));

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("car.wst")));
    EXPECT_EQ(other->Label(17)->caption(), "1000");
    EXPECT_EQ(shown(*other, 9), " 46.0031  f/s");
    ASSERT_TRUE(other->saveCase(path("again.wst")));
    EXPECT_EQ(readFile("again.wst"), saved);

    // An older file: the wheels of each group stand LR, LF, RF, RR.
    QByteArray old =
        "2000\r\n108\r\n60\r\n0\r\n0\r\n0\r\n0\r\n0\r\n.3\r\n.4\r\n.5\r\n.6\r\n13\r\n11\r\n12\r\n14\r\n"
        "12\r\n800\r\n1000\r\n950\r\n750\r\n40\r\n0\r\n0\r\n840\r\n790\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    writeFile("old.wst", old);
    ASSERT_TRUE(other->loadCase(path("old.wst")));
    EXPECT_EQ(other->Label(8)->caption(), ".4");
    EXPECT_EQ(other->Label(10)->caption(), ".3");
    EXPECT_EQ(other->Label(12)->caption(), "11");
    EXPECT_EQ(other->Label(17)->caption(), "1000");
    EXPECT_EQ(other->Label(19)->caption(), "800");
    EXPECT_FALSE(other->Check1->isChecked());
    EXPECT_FALSE(other->Frame(0)->isVisibleTo(other.get()));

    // A file that is not a case is refused with its name, and the case stays.
    writeFile("notes.wst", "hello");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("notes.wst")));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains("notes.wst"));
    EXPECT_EQ(other->Label(17)->caption(), "1000");
}

TEST_F(WeightShiftWindowTest, PickedUpFactorIsEnteredIntoTheChosenWheel) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeFrontRaised(*w);
    w->activate();
    w->Option3(9)->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(w->editLabelIndex(), 9);
    ASSERT_TRUE(TransferAdf(0.5).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(9)->caption(), ".5");
    EXPECT_DOUBLE_EQ(w->Case.dragFactor[RF].or0(), 0.5);
    EXPECT_FALSE(w->Option3(9)->isChecked());
    EXPECT_EQ(w->Label(8)->caption(), ".7");
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane::wst
