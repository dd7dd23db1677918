#include "animation/stride/stride_window.h"

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include "animation/stride/stride_file.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "forms/module_window.h"
#include "forms/animation_runner.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "timedistance/common/tests/window_typing.h"

namespace molvane::zs {
namespace {

class StrideWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        context().settings = test::ImperialFpsSettings();
        context().clock = clock;
    }
    static std::unique_ptr<frmTDZSTRIDE> open() { return test::OpenWindow<frmTDZSTRIDE>(); }

    // Ticks the window's runner on the fake clock until the run ends.
    int play(frmTDZSTRIDE& w, int maxTicks = 20000) {
        int ticks = 0;
        while (w.runner->state() == AnimState::Running && ticks < maxTicks) {
            clock->advance(0.01);
            w.runner->tick();
            ++ticks;
        }
        return ticks;
    }

    // A crush vehicle file of a car 186 by 75 in.
    bool saveCar() {
        CrushVehicleFile f;
        f.vehicle.vehicleLength = 186;
        f.vehicle.vehicleWidth = 75;
        f.vehicle.wheelbase = 108;
        return SaveCrushVehicleFile(path("car.crs"), f).ok;
    }

    void typeTwoVehicleCase(frmTDZSTRIDE& w) {
        w.Option5(2)->click();
        w.Option1(1)->click();  // unit 1 decelerates
        test::Type(w, {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "150"}, {9, "15"}, {5, "6"}});
        w.Option3(2)->click();  // unit 2 at a constant speed
        test::Type(w, {{68, "30"}, {69, "30"}, {34, "120"}, {22, "90"}});
    }
};

TEST_F(StrideWindowTest, TypedCaseRunsToItsTotalTimeOnTheClock) {
    test::OnLayoutScreens([] {
        auto w = std::make_unique<frmTDZSTRIDE>();
        w->load();
        test::ShowInWorkArea(w.get());
        test::ExpectLayoutFits(w.get(), QStringLiteral("inputs"));
    });
    auto w = open();
    typeTwoVehicleCase(*w);
    EXPECT_EQ(w->Case.VehicleCount, 2);
    EXPECT_EQ(w->Case.PhaseMode[1], PhaseDeceleration);
    EXPECT_EQ(w->Case.Unit[1].distance, 100.0);
    EXPECT_FALSE(w->Case.Unit[1].initialSpeed.has_value());
    EXPECT_EQ(w->Case.ApproachDirection[2], 270);
    EXPECT_EQ(w->Case.TotalTime, 5);  // the default
    // Two of four unit inputs: the plain count colours.
    EXPECT_FALSE(w->Label0(1)->styleSheet().contains("yellow"));

    ASSERT_TRUE(w->StartAnimation());
    EXPECT_TRUE(w->animationShown());
    EXPECT_NEAR(w->Case.PhaseInitialSpeed[1], 72.54, 1e-9);
    EXPECT_NEAR(w->Case.PhaseFinalSpeed[1], 27.46, 1e-9);
    play(*w);
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_NEAR(w->run().state().drawnTime, 5.0, 1e-12);
    EXPECT_EQ(w->run().state().framesDrawn, 500);
    // The read-out panel as the last frame left it.
    EXPECT_EQ(w->panel().caption[25], "# 1");
    EXPECT_EQ(w->panel().caption[2], "Deceleration");
    EXPECT_EQ(w->panel().caption[4], "Constant Speed");
    EXPECT_EQ(w->panel().value[2], "5  seconds");
    // Blank unit inputs are blank again after the run; the typed ones stay.
    EXPECT_EQ(w->Case.PhaseInitialSpeed[1], BlankMarker);
    EXPECT_EQ(w->Case.PhaseFinalSpeed[1], BlankMarker);
    EXPECT_EQ(w->Label(63)->caption(), "");
    EXPECT_EQ(w->Label(61)->caption(), "100");
    // Esc returns to the inputs.
    w->Form_KeyPress(27);
    EXPECT_FALSE(w->animationShown());
}

TEST_F(StrideWindowTest, TurnFramesFollowTheChecksAndVehicle2sAngle) {
    auto w = open();
    auto shown = [&](QWidget* c) { return c->isVisibleTo(w.get()); };
    // Vehicle 2 along vehicle 1's line: its turn frame can be chosen.
    EXPECT_TRUE(shown(w->Frame(3)));
    EXPECT_FALSE(shown(w->Frame(9)));
    ASSERT_TRUE(shown(w->Check2(1)));
    w->Check2(1)->click();
    EXPECT_TRUE(shown(w->Frame(9)));
    EXPECT_FALSE(shown(w->Frame(3)));
    w->Check2(2)->click();
    EXPECT_TRUE(shown(w->Frame(3)));
    EXPECT_FALSE(w->Check2(1)->isChecked());
    // Crossing paths: vehicle 2's frame is withdrawn, even while it was shown.
    w->Check2(1)->click();
    test::Type(*w, {{22, "90"}});
    EXPECT_FALSE(shown(w->Check2(1)));
    EXPECT_FALSE(w->Check2(1)->isChecked());
    EXPECT_FALSE(shown(w->Frame(9)));
    EXPECT_TRUE(shown(w->Frame(3)));
    test::Type(*w, {{22, "180"}});
    EXPECT_TRUE(shown(w->Check2(1)));

    // The number pad types into the input being edited.
    ASSERT_TRUE(w->hasNumberPad());
    EXPECT_FALSE(shown(w->frameNP()));
    w->checkNP()->click();
    EXPECT_TRUE(shown(w->frameNP()));
    w->Label_Click(58);
    w->frameNP()->CommandNP(13)->click();
    w->frameNP()->CommandNP(7)->click();
    EXPECT_EQ(w->Case.TotalTime, 7);
}

TEST_F(StrideWindowTest, TurnOptionsSetTheTypeAndShowItsInputs) {
    auto w = open();
    auto shown = [&](int i) { return w->Label(i)->isVisibleTo(w.get()); };
    ASSERT_TRUE(w->Option6(0)->isChecked());
    for (int i = 37; i <= 46; ++i) EXPECT_FALSE(shown(i)) << i;
    // option, turn type, sets, then inputs 37..46 shown (lateral f, radius, angle, max dist, time per set)
    struct Row {
        int option, type, sets;
        const char* inputs;
    };
    for (const Row& r : {Row{1, 1, 1, "11111" "00000"}, Row{2, 2, 2, "10011" "00000"}, Row{3, 2, 2, "10011" "10011"},
                         Row{4, 3, 2, "10011" "11111"}, Row{0, 0, 0, "00000" "00000"}}) {
        w->Option6(r.option)->click();
        EXPECT_EQ(w->Case.TurnType1, r.type) << r.option;
        EXPECT_EQ(w->Case.TurnSets, r.sets) << r.option;
        for (int i = 37; i <= 46; ++i) EXPECT_EQ(shown(i), r.inputs[i - 37] == '1') << r.option << " input " << i;
    }
    EXPECT_EQ(w->Option6(2)->text(), QStringLiteral("S && R (1)"));
    EXPECT_EQ(w->Option6(3)->text(), QStringLiteral("S && R (2)"));

    // Two manoeuvres keep the second set; one manoeuvre clears its factor, offset and time.
    w->Option6(3)->click();
    test::Type(*w, {{42, ".3"}, {45, "6"}, {46, "2.5"}, {40, "6"}});
    w->Option6(4)->click();
    EXPECT_EQ(w->Label(46)->caption(), QStringLiteral("2.5"));
    w->Option6(2)->click();
    for (int i : {42, 45, 46}) EXPECT_TRUE(w->Label(i)->isBlank()) << i;
    EXPECT_EQ(w->Case.TurnLateralFactor[2], 0);
    EXPECT_EQ(w->Case.TurnMaxOffset[2], 0);
    EXPECT_EQ(w->Case.TurnStartTime[2], 0);
    EXPECT_EQ(w->Case.TurnMaxOffset[1], 6);

    // Either swerve and return reopens as two manoeuvres.
    ASSERT_TRUE(SaveAnimationFile(path("turn.zsd"), w->Case).ok);
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("turn.zsd")));
    EXPECT_TRUE(again->Option6(3)->isChecked());
    EXPECT_TRUE(again->Label(46)->isVisibleTo(again.get()));
    EXPECT_FALSE(again->Label(43)->isVisibleTo(again.get()));
}

TEST_F(StrideWindowTest, Vehicle2SwerveOrNoneIsStoredRunAndSaved) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::Type(*w, {{22, "180"}, {34, "200"}});
    auto shown = [&](int i) { return w->Label(i)->isVisibleTo(w.get()); };
    w->Option6(1)->click();  // vehicle 1 swerves; vehicle 2's choice must leave it alone
    w->Check2(1)->click();
    // A new case: vehicle 2 goes straight, its turn inputs hidden.
    EXPECT_TRUE(w->Option6(9)->isChecked());
    EXPECT_EQ(w->Option6(9)->text(), QStringLiteral("None"));
    for (int i = 47; i <= 51; ++i) EXPECT_FALSE(shown(i)) << i;

    w->Option6(8)->click();
    EXPECT_TRUE(w->Case.Vehicle2Swerve);
    EXPECT_FALSE(w->Option6(9)->isChecked());
    for (int i = 47; i <= 51; ++i) EXPECT_TRUE(shown(i)) << i;
    test::Type(*w, {{48, "50"}, {49, "210"}, {50, "-5"}, {51, "1"}});
    EXPECT_EQ(w->Case.TurnType1, TurnSwerve);
    EXPECT_TRUE(w->Option6(1)->isChecked());

    // Each choice reaches the run and the file; a reopened case shows the choice saved.
    struct Row {
        int option;
        bool swerve;
        const char* record;
    };
    for (const Row& r : {Row{9, false, "False"}, Row{8, true, "True"}}) {
        w->Option6(r.option)->click();
        EXPECT_EQ(w->Case.Vehicle2Swerve, r.swerve);
        for (int i = 47; i <= 51; ++i) EXPECT_EQ(shown(i), r.swerve) << r.option << " input " << i;
        ASSERT_TRUE(w->saveCase(path("v2.zsd")));
        EXPECT_TRUE(readFile("v2.zsd").trimmed().endsWith(r.record)) << r.option;
        auto again = open();
        ASSERT_TRUE(again->loadCase(path("v2.zsd")));
        EXPECT_TRUE(again->Option6(r.option)->isChecked()) << r.option;
        EXPECT_EQ(again->Case.Vehicle2Swerve, r.swerve);
        EXPECT_EQ(again->Label(48)->caption(), QStringLiteral("50"));

        ASSERT_TRUE(w->StartAnimation());
        play(*w);
        EXPECT_EQ(w->run().state().turn2.started, r.swerve) << r.option;
        w->Form_KeyPress(27);
        EXPECT_EQ(w->Option6(r.option)->isChecked(), true) << r.option;
    }
}

TEST_F(StrideWindowTest, RepeatWaitsOneAndAHalfSecondsOnTheRunnersClock) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::Type(*w, {{58, ".5"}});
    w->Command1(0)->click();  // "Repeat" starts the first run
    ASSERT_TRUE(w->run().running());
    auto tick = [&] {
        clock->advance(.01);
        w->runner->tick();
    };
    while (w->run().running()) tick();
    EXPECT_EQ(w->run().state().framesDrawn, 50);
    // The wait is a runner state: nothing runs for 1.5 s, then the next run starts.
    const double endedAt = clock->monotonicSeconds();
    while (!w->run().running() && clock->monotonicSeconds() - endedAt < 3) {
        EXPECT_EQ(w->runner->state(), AnimState::Running);
        tick();
    }
    ASSERT_TRUE(w->run().running());
    EXPECT_NEAR(clock->monotonicSeconds() - endedAt, 1.5, .0101);
    EXPECT_EQ(w->Command1(0)->text(), "Stop");

    // "Repeat" pressed again during the wait ends it without another run.
    while (w->run().running()) tick();
    w->Command1(0)->click();
    for (int i = 0; i < 200; ++i) tick();
    EXPECT_FALSE(w->run().running());
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_TRUE(w->Command1(18)->isEnabled());

    // Closing the window during a wait ends it too.
    w->Command1(0)->click();
    while (w->run().running()) tick();
    tick();
    w->close();
    for (int i = 0; i < 200; ++i) tick();
    EXPECT_FALSE(w->run().running());
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
}

TEST_F(StrideWindowTest, ZoomClicksWhilePausedActOnce) {
    auto w = open();
    typeTwoVehicleCase(*w);
    ASSERT_TRUE(w->StartAnimation());
    clock->advance(.01);
    w->runner->tick();
    w->Command1(16)->click();
    EXPECT_EQ(w->runner->state(), AnimState::Paused);
    for (int i = 0; i < 3; ++i) w->Command1(4)->click();
    w->Command1(16)->click();
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->Case.ZoomDistance, 170);
    EXPECT_EQ(w->Label(55)->caption(), "170");
    // The vehicle count, the time frame and the centre choice are groups of their own.
    EXPECT_TRUE(w->Option5(2)->isChecked());
    EXPECT_TRUE(w->Option4(8)->isChecked());
    // A stop during a pause is seen.
    w->Command1(16)->click();
    w->Command1(17)->click();
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_FALSE(w->run().running());
    EXPECT_FALSE(w->animationShown());
}

TEST_F(StrideWindowTest, RefusesWithoutVehiclesAndSurvivesBadInput) {
    auto w = open();
    EXPECT_FALSE(w->StartAnimation());
    EXPECT_FALSE(w->animationShown());
    w->Option5(3)->click();
    test::Type(*w, {{60, "abc"}, {61, "x"}, {62, "-"}, {38, "q"}, {55, "-5"}, {58, ".5"}});
    EXPECT_EQ(w->Case.PhaseFactor[1], 0);
    EXPECT_EQ(w->Case.Unit[1].distance, 0.0);  // not blank: a text that holds no number
    w->Case.CrushFile[1] = "missing.crs";
    ASSERT_TRUE(w->StartAnimation());
    EXPECT_LT(play(*w, 300), 300);
    EXPECT_EQ(w->run().state().framesDrawn, 50);
}

TEST_F(StrideWindowTest, ClosingTheWindowStopsTheRun) {
    auto w = open();
    typeTwoVehicleCase(*w);
    ASSERT_TRUE(w->StartAnimation());
    clock->advance(.01);
    w->runner->tick();
    w->close();
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
}

TEST_F(StrideWindowTest, HandedOverCaseOpensAndAFailedLoadKeepsTheCase) {
    StrideCase handed;
    handed.VehicleCount = 2;
    handed.PhaseMode = {0, 1, 1, 0, 0};
    handed.StartDistance = {0, 140, 60, 0, 0};
    handed.VehicleWidth = {0, 7, 7, 0, 0};
    handed.VehicleLength = {0, 20, 20, 0, 0};
    handed.Unit[1].initialSpeed = 60;
    handed.Unit[1].finalSpeed = 0;
    handed.PhaseFactor = {0, .7, .7};
    handed.ZoomDistance = 50;
    handed.TotalTime = 3.5;
    ASSERT_TRUE(SaveAnimationFile(path(MinimumSeparationTransferName), handed).ok);
    context().LoadOnOpen = true;
    context().CaseFileName = MinimumSeparationTransferName;
    auto w = open();
    EXPECT_EQ(w->Case.VehicleCount, 2);
    EXPECT_EQ(w->Case.TotalTime, 3.5);
    EXPECT_EQ(w->Label(63)->caption(), "60");
    EXPECT_EQ(w->Label(64)->caption(), "0");
    EXPECT_EQ(w->Label(55)->caption(), "50");
    EXPECT_FALSE(context().LoadOnOpen);

    writeFile("short.zsd", " 2 \r\n 1 0 5 \r\n");
    EXPECT_FALSE(w->loadCase(path("short.zsd")) && w->Case.VehicleCount != 2);
    EXPECT_EQ(w->Case.TotalTime, 3.5);
    EXPECT_EQ(w->Label(63)->caption(), "60");
}

TEST_F(StrideWindowTest, SendersHandOverThroughTheFileLayout) {
    ModuleRegistry registry;
    ASSERT_TRUE(RegisterModule<frmTDZSTRIDE>(registry));
    auto request = [](double zoom) {
        HandOverRequest h;
        h.receiverTag = QStringLiteral("ZSTRIDE");
        h.transferFileName = QString::fromLatin1(CrossingPathTransferName);
        h.writeTransfer = [zoom](CaseWriter& w) {
            StrideCase c;
            c.VehicleCount = 2;
            c.PhaseMode = {0, 1, 2, 0, 0};
            c.ZoomDistance = zoom;
            c.HorizontalOffset = 50;
            c.AutoTime = true;
            c.TotalTime = 4.25;
            c.DamageOn = true;
            c.TurnAngle2 = 60;
            AnimationFile::write(w, c);
        };
        return h;
    };
    const HandOverResult first = HandOver(request(50), registry);
    ASSERT_TRUE(first.received);
    EXPECT_FALSE(first.alreadyOpen);
    auto* w = qobject_cast<frmTDZSTRIDE*>(first.receiver);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Case.ZoomDistance, 50);
    EXPECT_EQ(w->Case.TotalTime, 4.25);
    EXPECT_EQ(w->Case.TurnAngle2, 60);
    // The open window takes the next hand-over; no second window is made.
    const HandOverResult second = HandOver(request(80), registry);
    EXPECT_TRUE(second.alreadyOpen);
    EXPECT_EQ(second.receiver, first.receiver);
    EXPECT_EQ(w->Case.ZoomDistance, 80);
    EXPECT_EQ(w->Label(55)->caption(), "80");
    w->close();
}

TEST_F(StrideWindowTest, CrushFilePickFillsLengthAndWidth) {
    ASSERT_TRUE(saveCar());
    auto w = open();
    chooser->answers = {path("car.crs"), QString()};
    w->Command(1)->click();
    EXPECT_EQ(w->Label(9)->caption(), "15.5");
    EXPECT_EQ(w->Label(5)->caption(), "6.2500");
    EXPECT_EQ(w->Case.VehicleLength[1], 15.5);
    EXPECT_EQ(w->Case.VehicleWidth[1], 6.25);
    EXPECT_EQ(w->Case.CrushFile[1], path("car.crs"));
    // Cancelling clears the vehicle's file; a missing file keeps the inputs.
    w->Command(1)->click();
    EXPECT_EQ(w->Case.CrushFile[1], "");
    EXPECT_EQ(w->Command(1)->toolTip(), "N/A");
    w->PickCrushFile(2, path("missing.crs"));
    EXPECT_EQ(w->Case.CrushFile[2], path("missing.crs"));
    EXPECT_EQ(w->Case.VehicleLength[2], 0);

    context().settings.set(opt::Imperial, 0);
    context().settings.set(opt::Metric);
    // "Zoom -" from zoom off: 190 ft, shown in metres.
    w->Option5(2)->click();
    ASSERT_TRUE(w->StartAnimation());
    w->Command1(5)->click();
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->Case.ZoomDistance, 190);
    EXPECT_EQ(w->Label(55)->caption(), "57.912");
    w->StopAnimation();
    w->PickCrushFile(3, path("car.crs"));
    EXPECT_EQ(w->Label(11)->caption(), "4.7244");
    EXPECT_EQ(w->Label(7)->caption(), "1.9050");
    EXPECT_NEAR(w->Case.VehicleLength[3], 15.5, 1e-9);
}

TEST_F(StrideWindowTest, CrushFileGoneWhileRunningTurnsTheRunGeneric) {
    ASSERT_TRUE(saveCar());
    auto w = open();
    typeTwoVehicleCase(*w);
    w->PickCrushFile(1, path("car.crs"));
    ASSERT_TRUE(w->StartAnimation());
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->Case.OutlineMode, 1);
    EXPECT_EQ(w->Command1(10)->text(), "Generic");
    ASSERT_TRUE(QFile::remove(path("car.crs")));
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->Case.OutlineMode, 0);
    EXPECT_EQ(w->Command1(10)->text(), "Scale");
    // The run goes on to its end with generic figures.
    play(*w);
    EXPECT_EQ(w->run().state().framesDrawn, 500);
    EXPECT_EQ(w->Case.OutlineMode, 0);
}

TEST_F(StrideWindowTest, TrackReplayFollowsTheRunOnTheClock) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::Type(*w, 58, ".1");
    w->Check1(2)->setChecked(true);
    ASSERT_TRUE(w->StartAnimation());
    play(*w);
    // No track named: the replay still waits one period of 0.2 s, beeps and ends.
    EXPECT_EQ(w->replay().periods(), 1);
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_TRUE(w->Command1(18)->isEnabled());
}

}  // namespace
}  // namespace molvane::zs
