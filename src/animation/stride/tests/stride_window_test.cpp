#include "animation/stride/stride_window.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <string>

#include "animation/stride/stride_file.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::zs {
namespace {

class StrideWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        currentClock() = clock;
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
        w.Option4(2)->click();
        w.Option1(1)->click();  // unit 1 decelerates
        test::TypeOver(w, {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "150"}, {9, "15"}, {5, "6"}});
        w.Option3(2)->click();  // unit 2 at a constant speed
        test::TypeOver(w, {{68, "30"}, {69, "30"}, {34, "120"}, {22, "90"}});
    }
};

TEST_F(StrideWindowTest, TypedCaseRunsToItsTotalTimeOnTheClock) {
    test::OnLayoutScreens([] {
        auto w = test::LoadedWindow<frmTDZSTRIDE>();
        test::ShowInWorkArea(w.get());
        test::ExpectLayoutFits(w.get(), QStringLiteral("inputs"));
    });
    auto w = open();
    typeTwoVehicleCase(*w);
    EXPECT_EQ(w->Case.VehicleCount, 2);
    EXPECT_EQ(w->Case.PhaseMode[1], PhaseDeceleration);
    EXPECT_EQ(w->Case.Unit[1].distance, 100.0);
    EXPECT_TRUE(w->Case.Unit[1].initialSpeed.blank());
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

// Unit 1 accelerating at .2 over 30 ft, unit 2 given a factor of -.3 over 20 ft: vehicle
// 2 is slowed from rest, so it stays where it is; its read-outs never show it running
// backwards. "Terminate Motion at Final Speed" starts unticked, as every choice of a
// new window.
TEST_F(StrideWindowTest, AVehicleSlowedFromRestNeverRunsBackwards) {
    auto w = open();
    EXPECT_FALSE(w->Check1(StopAtFinalCheck)->isChecked());
    w->Option4(2)->click();
    test::TypeOver(*w, {{60, ".2"}, {61, "30"}, {65, "-.3"}, {66, "20"}});
    ASSERT_TRUE(w->StartAnimation());
    double least = 0, leastDistance = 0;
    for (int k = 0; k < 600 && w->runner->state() == AnimState::Running; ++k) {
        clock->advance(0.01);
        w->runner->tick();
        least = std::min(least, w->run().state().units[2].speed);
        leastDistance = std::min(leastDistance, w->run().state().units[2].distance);
    }
    EXPECT_EQ(least, 0);
    EXPECT_EQ(leastDistance, 0);
    EXPECT_GT(w->run().state().units[1].distance, 29.9);  // vehicle 1 went its 30 ft
    // "Dist 2" and vehicle 2's "Speed I" as the last frame left them.
    for (int v : {13, 19})
        EXPECT_FALSE(w->panel().value[size_t(v)].contains('-')) << w->panel().value[size_t(v)].toStdString();
}

// Unit 2 slowed from 20 M/H at .3 g (an acceleration factor of -.3) over its 20 ft:
// its read-outs and its place in the scene follow the unit's law to the 21.77 f/s it
// has there (14.8449 M/H) and then run on at that speed; "Dist 2" never runs back.
// With a final speed of 0 in place of the distance it stops 44.53 ft on and stays.
TEST_F(StrideWindowTest, ASlowedVehicleRunsOnAtItsFinalSpeedOrStops) {
    currentSettings() = test::MphWithFpsSecondary();
    const double vi = 88.0 / 3, rate = .3 * 32.2, slowed = std::sqrt(vi * vi - 2 * rate * 20);
    const struct {
        int input;  // the unit's second value
        const char* typed;
        double reachedAt, reachedDistance, held;
        const char* heldShown;
    } cases[] = {{UnitInput(2, UnitDistance), "20", (vi - slowed) / rate, 20, slowed, "14.8449  M/H"},
                 {UnitInput(2, UnitSpeedFinal), "0", vi / rate, vi * vi / (2 * rate), 0, "0  M/H"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        auto w = open();
        w->Option4(2)->click();
        w->Option2(1)->click();
        w->Option2(2)->click();
        for (auto [i, text] : {std::pair{60, ".2"}, {62, "3"}, {63, "0"}, {65, "-.3"}, {68, "20"}})
            test::TypeIntoInput(*w, i, QString::fromLatin1(text) + QStringLiteral("\r"));
        test::TypeIntoInput(*w, k.input, QString::fromLatin1(k.typed) + QStringLiteral("\r"));
        ASSERT_TRUE(w->StartAnimation());
        double last = 0;
        for (int n = 1; n <= 305 && w->runner->state() == AnimState::Running; ++n) {
            clock->advance(0.01);
            w->runner->tick();
            const double t = w->run().state().clock.elapsed;
            const double shown = w->panel().value[13].split(u' ').front().toDouble();
            ASSERT_GE(shown, last) << t;
            last = shown;
            const double law =
                t < k.reachedAt ? vi * t - rate * t * t / 2 : k.reachedDistance + k.held * (t - k.reachedAt);
            EXPECT_NEAR(shown, law, 1e-4) << t;
            EXPECT_NEAR(w->run().state().distance[2], law, 1e-9) << t;  // where the scene draws it
        }
        EXPECT_EQ(w->panel().value[19], k.heldShown);
    }
}

// The animation stands alone in the window, on the ground of the graphics scheme
// configured (white, or blue), with every live command's caption whole; the input
// panels come back on the return.
TEST_F(StrideWindowTest, TheAnimationStandsAloneOnTheSchemesGroundWithItsCommandsWhole) {
    test::OnLayoutScreens([this] {
        currentClock() = clock;
        for (bool blue : {false, true}) {
            SCOPED_TRACE(blue);
            currentSettings().set(opt::BlueBackground, blue ? 1 : 0);
            auto w = test::LoadedWindow<frmTDZSTRIDE>();
            test::ShowInWorkArea(w.get());
            w->Option4(2)->click();
            test::TypeOver(*w, {{60, ".2"}, {61, "30"}, {65, "-.3"}, {66, "20"}});
            ASSERT_TRUE(w->StartAnimation());
            for (int k = 0; k < 20; ++k) {
                clock->advance(0.01);
                w->runner->tick();
            }
            test::SettleLayouts();
            test::ExpectLayoutFits(w.get(), QStringLiteral("animation"));
            for (int f : {Unit1Frame, ConfigFrame, SpecificationsFrame, TrackFrame})
                EXPECT_FALSE(w->Frame(f)->isVisible()) << f;
            const QImage shot = w->Picture1->grab().toImage();
            EXPECT_EQ(shot.pixelColor(4, 4), blue ? QColor(0, 0, 128) : QColor(Qt::white));
            w->Form_KeyPress(27);
            for (int f : {Unit1Frame, ConfigFrame, SpecificationsFrame, TrackFrame, Turn1Frame})
                EXPECT_TRUE(w->Frame(f)->isVisible()) << f;
        }
    });
}

// Maximised in the main window's document area (the work area less the menus, the
// toolbar and the status bar), the panels take the width and the page does without its
// scroll bar: on a laptop screen the configuration stands beside the units; restored,
// every panel stands in its own column again.
TEST_F(StrideWindowTest, MaximisedThePanelsUseTheRoomAndDoNotScroll) {
    test::OnLayoutScreens([] {
        QMdiArea area;
        area.setGeometry(test::WorkArea().adjusted(2, 2, -2, -100));  // inside, with its frame
        area.show();
        auto* w = new frmTDZSTRIDE;
        w->load();
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->show();
        test::SettleLayouts();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        ASSERT_NE(scroll, nullptr);
        const auto under = [w](int upper, int lower) {
            const QPoint a = w->Frame(upper)->mapTo(w, QPoint(0, 0)), b = w->Frame(lower)->mapTo(w, QPoint(0, 0));
            return a.x() == b.x() && b.y() > a.y();
        };
        EXPECT_TRUE(under(Unit1Frame + 1, ConfigFrame));
        const int ownWidth = scroll->widget()->sizeHint().width();
        sub->showMaximized();
        test::SettleLayouts();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        if (test::WorkArea().height() < 900) {
            EXPECT_FALSE(under(Unit1Frame + 1, ConfigFrame));
            EXPECT_GT(scroll->widget()->sizeHint().width(), ownWidth);
        }
        test::ExpectLayoutFits(w, QStringLiteral("maximised"));
        // The edit box lies over the input it edits, wherever its panel went.
        w->Label_Click(UnitInput(2, UnitDistance));
        test::SettleLayouts();
        const ValueLabel* input = w->Label(UnitInput(2, UnitDistance));
        EXPECT_TRUE(QRect(input->mapToGlobal(QPoint(0, 0)), input->size())
                        .contains(QRect(w->TextS->mapToGlobal(QPoint(0, 0)), w->TextS->size())));
        sub->showNormal();
        test::SettleLayouts();
        EXPECT_TRUE(under(Unit1Frame + 1, ConfigFrame));
        EXPECT_EQ(scroll->widget()->sizeHint().width(), ownWidth);
    });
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
    test::TypeOver(*w, {{22, "90"}});
    EXPECT_FALSE(shown(w->Check2(1)));
    EXPECT_FALSE(w->Check2(1)->isChecked());
    EXPECT_FALSE(shown(w->Frame(9)));
    EXPECT_TRUE(shown(w->Frame(3)));
    test::TypeOver(*w, {{22, "180"}});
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

// A number still being typed ("12e", its exponent to come) has no value yet: vehicle
// 2's turn frame choice and the centring choice show as for a word there, not as for
// the 12 typed on the way; the number once complete lays them out again.
TEST_F(StrideWindowTest, ANumberStillTypedOffersTheChoicesAWordOffers) {
    const struct {
        int input;
        const char* typed;
        const char* complete;  // typed on after it
    } cases[] = {{AngleInput2, "12e", "1"}, {ZoomInput, "12e", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto offered = [&](const QString& typed) {
            auto w = open();
            typeTwoVehicleCase(*w);
            test::TypeIntoInput(*w, c.input, QString(8, u'\b') + typed);
            const QList<QWidget*> choices = {w->Check2(Vehicle2FrameCheck), w->Label4, w->Option4(CenterAutoOption),
                                             w->Option4(CenterCentredOption)};
            std::string shown;
            for (QWidget* choice : choices) shown += choice->isVisibleTo(w.get()) ? "shown " : "hidden ";
            return shown;
        };
        EXPECT_EQ(offered(QString::fromLatin1(c.typed)), offered(QStringLiteral("abc")));
        EXPECT_EQ(offered(QString::fromLatin1(c.typed) + QString::fromLatin1(c.complete)),
                  offered(QStringLiteral("120")));
        EXPECT_NE(offered(QStringLiteral("120")), offered(QStringLiteral("abc")));
    }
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
    for (const Row& r : {Row{1, 1, 1,
                             "11111"
                             "00000"},
                         Row{2, 2, 2,
                             "10011"
                             "00000"},
                         Row{3, 2, 2,
                             "10011"
                             "10011"},
                         Row{4, 3, 2,
                             "10011"
                             "11111"},
                         Row{0, 0, 0,
                             "00000"
                             "00000"}}) {
        w->Option6(r.option)->click();
        EXPECT_EQ(w->Case.TurnType1, r.type) << r.option;
        EXPECT_EQ(w->Case.TurnSets, r.sets) << r.option;
        for (int i = 37; i <= 46; ++i) EXPECT_EQ(shown(i), r.inputs[i - 37] == '1') << r.option << " input " << i;
    }
    EXPECT_EQ(w->Option6(2)->text(), QStringLiteral("S && R (1)"));
    EXPECT_EQ(w->Option6(3)->text(), QStringLiteral("S && R (2)"));

    // Two manoeuvres keep the second set; one manoeuvre clears its factor, offset and time.
    w->Option6(3)->click();
    test::TypeOver(*w, {{42, ".3"}, {45, "6"}, {46, "2.5"}, {40, "6"}});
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

// Vehicle 1's exit angle has an input in set 1 (a swerve) and in set 2 (swerve, return
// and swerve): the one typed is the angle, shown in both; both emptied, a quarter turn.
TEST_F(StrideWindowTest, ExitAngleTypedInEitherSetIsVehicle1sAngle) {
    auto w = open();
    typeTwoVehicleCase(*w);
    w->Option6(TurnSwerveOption)->click();
    test::TypeOver(*w, {{TurnInput(1, TurnAngleField), "45"}});
    EXPECT_EQ(w->Case.TurnAngle1, 45.0);
    w->ShowAllInputs();
    EXPECT_EQ(w->Label(TurnInput(2, TurnAngleField))->caption(), "45");
    w->Option6(TurnReturnSwerveOption)->click();
    test::TypeOver(*w, {{TurnInput(2, TurnAngleField), "30"}});
    EXPECT_EQ(w->Case.TurnAngle1, 30.0);
    // Emptied, it is the quarter turn it stands for, and says so.
    test::TypeOver(*w, TurnInput(2, TurnAngleField), QString());
    EXPECT_EQ(w->Case.TurnAngle1, 90.0);
    EXPECT_EQ(w->bindings().inputNote(TurnInput(2, TurnAngleField)), "Not given, 90 used");
    // The file keeps the quarter turn the run uses.
    ASSERT_TRUE(w->saveCase(path("angle.zsd")));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("angle.zsd")));
    EXPECT_EQ(again->Case.TurnAngle1, 90.0);
    EXPECT_EQ(again->Label(TurnInput(1, TurnAngleField))->caption(), "90");
}

TEST_F(StrideWindowTest, Vehicle2SwerveOrNoneIsStoredRunAndSaved) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::TypeOver(*w, {{22, "180"}, {34, "200"}});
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
    test::TypeOver(*w, {{48, "50"}, {49, "210"}, {50, "-5"}, {51, "1"}});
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
    test::TypeOver(*w, {{58, ".5"}});
    w->Command(0)->click();  // "Animation"
    ASSERT_TRUE(w->run().running());
    w->Command1(0)->click();  // "Repeat" on the live bar: only the mode is set
    EXPECT_TRUE(w->RepeatOn);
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
    EXPECT_TRUE(w->Option4(2)->isChecked());
    EXPECT_TRUE(w->Option4(8)->isChecked());
    // A stop during a pause is seen: Esc, as the middle button on the scene.
    w->Command1(16)->click();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_FALSE(w->run().running());
    EXPECT_FALSE(w->animationShown());
}

TEST_F(StrideWindowTest, RefusesWithoutVehiclesAndSurvivesBadInput) {
    auto w = open();
    EXPECT_FALSE(w->StartAnimation());
    EXPECT_FALSE(w->animationShown());
    w->Option4(3)->click();
    test::TypeOver(*w, {{60, "abc"}, {61, "x"}, {62, "-"}, {38, "q"}, {55, "-5"}, {58, ".5"}});
    // Text that holds no number leaves its field blank and says so; a lone sign is 0.
    EXPECT_TRUE(w->Case.PhaseFactor[1].blank());
    EXPECT_TRUE(w->Case.Unit[1].distance.blank());
    EXPECT_EQ(w->bindings().inputNote(61), "Not a number");
    EXPECT_EQ(w->Case.Unit[1].time, 0.0);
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
    auto w = test::OpenWindowWith<frmTDZSTRIDE>(MinimumSeparationTransferName);
    EXPECT_EQ(w->Case.VehicleCount, 2);
    EXPECT_EQ(w->Case.TotalTime, 3.5);
    EXPECT_EQ(w->Label(63)->caption(), "60");
    EXPECT_EQ(w->Label(64)->caption(), "0");
    EXPECT_EQ(w->Label(55)->caption(), "50");
    EXPECT_EQ(w->Case.StartDistance[1], 140.0);
    EXPECT_EQ(w->Label(DistanceInput(1))->caption(), "140");
    EXPECT_EQ(w->Label(UnitInput(1, UnitFactor))->caption(), "0.7");
    EXPECT_TRUE(w->Case.Unit[1].distance.blank());  // a handed-over 0 distance is an empty input
    EXPECT_EQ(w->Label(UnitInput(1, UnitDistance))->caption(), "");
    EXPECT_TRUE(w->openingCase().isEmpty()) << "the handed case is read once";

    writeFile("short.zsd", " 2 \r\n 1 0 5 \r\n");
    prompter->answers.push_back(answer::Ok);  // it says the file ends before a case does
    EXPECT_FALSE(w->loadCase(path("short.zsd")));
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

TEST_F(StrideWindowTest, DepartureAnglesAndPlotTrackShowOnlyWithAPickedTrack) {
    auto w = open();
    const auto shown = [&w](QWidget* c) { return c->isVisibleTo(w.get()); };
    EXPECT_FALSE(shown(w->Label(DepartureInput(1))));
    EXPECT_FALSE(shown(w->Label(DepartureInput(2))));
    EXPECT_FALSE(shown(w->Check1(PlotTrackCheck)));
    // A track for vehicle 2 only: its angle and "Plot Track", the editor on the angle.
    chooser->answers = {path("two.spn"), path("one.spn"), QString(), QString()};
    w->Command(TrackCommand(2))->click();
    EXPECT_FALSE(shown(w->Label(DepartureInput(1))));
    EXPECT_TRUE(shown(w->Label(DepartureInput(2))));
    EXPECT_TRUE(shown(w->Check1(PlotTrackCheck)));
    EXPECT_EQ(w->editLabelIndex(), DepartureInput(2));
    w->Command(TrackCommand(1))->click();
    EXPECT_TRUE(shown(w->Label(DepartureInput(1))));
    EXPECT_EQ(w->editLabelIndex(), DepartureInput(1));
    // Cancelled picks hide them again; "Plot Track" goes with the last one.
    w->Command(TrackCommand(2))->click();
    EXPECT_FALSE(shown(w->Label(DepartureInput(2))));
    EXPECT_TRUE(shown(w->Check1(PlotTrackCheck)));
    w->Command(TrackCommand(1))->click();
    EXPECT_FALSE(shown(w->Label(DepartureInput(1))));
    EXPECT_FALSE(shown(w->Check1(PlotTrackCheck)));
    EXPECT_EQ(w->Command(TrackCommand(1))->toolTip(), "N/A");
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

    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    // "Zoom -" from zoom off: 190 ft, shown in metres.
    w->Option4(2)->click();
    ASSERT_TRUE(w->StartAnimation());
    w->Command1(5)->click();
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->Case.ZoomDistance, 190);
    EXPECT_EQ(w->Label(55)->caption(), "57.912");
    w->StopAndReturn();
    w->PickCrushFile(3, path("car.crs"));
    EXPECT_EQ(w->Label(11)->caption(), "4.7244");
    EXPECT_EQ(w->Label(7)->caption(), "1.9050");
    EXPECT_NEAR(w->Case.VehicleLength[3].or0(), 15.5, 1e-9);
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
    test::TypeOver(*w, 58, ".1");
    w->Check1(2)->setChecked(true);
    ASSERT_TRUE(w->StartAnimation());
    play(*w);
    // No track named: the replay still waits one period of 0.2 s, beeps and ends.
    EXPECT_EQ(w->replay().periods(), 1);
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_TRUE(w->Command1(18)->isEnabled());
}

// A mouse button pressed (and let go) on the scene at widget point `at`, or the
// pointer moved there with `held` down, as the window system delivers them.
void Press(QWidget* w, Qt::MouseButton button, QPoint at = {20, 20}) {
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}
void Drag(QWidget* w, QPoint from, QPoint to) {
    QMouseEvent down(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

TEST_F(StrideWindowTest, VehicleCountShowsTheRowsOfVehicles3And4) {
    auto w = open();
    auto shown = [&](QWidget* c) { return c->isVisibleTo(w.get()); };
    const int row3[] = {7, 11, 15, 19, 23, 31, 35}, row4[] = {8, 12, 16, 20, 24, 32, 36};
    // Before a count is chosen the file keeps vehicles 1 and 2 alone, and only their
    // rows show: nothing typed on show is left out of a save.
    for (int i : row3) EXPECT_FALSE(shown(w->Label(i))) << i;
    for (int i : row4) EXPECT_FALSE(shown(w->Label(i))) << i;
    EXPECT_TRUE(shown(w->Label(6)));
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(w->Option4(n)->text(), QString::number(n));
    w->Option4(4)->click();
    test::TypeOver(*w, {{7, "5"}, {36, "80"}});
    for (int n : {2, 3, 4, 3}) {
        w->Option4(n)->click();
        EXPECT_EQ(w->Case.VehicleCount, n);
        for (int i : row3) EXPECT_EQ(shown(w->Label(i)), n >= 3) << n << " input " << i;
        for (int i : row4) EXPECT_EQ(shown(w->Label(i)), n >= 4) << n << " input " << i;
        EXPECT_EQ(shown(w->Command(3)), n >= 3) << n;
        EXPECT_EQ(shown(w->Command(7)), n >= 3) << n;
        EXPECT_EQ(shown(w->Command(4)), n >= 4) << n;
        EXPECT_EQ(shown(w->Command(8)), n >= 4) << n;
        EXPECT_TRUE(shown(w->Label(34))) << n;
        // The time frame keeps its own choice.
        EXPECT_TRUE(w->Option4(8)->isChecked()) << n;
    }
    // Hidden rows keep their values, and a file reopens with its count's rows.
    EXPECT_EQ(w->Case.VehicleWidth[3], 5);
    EXPECT_EQ(w->Case.StartDistance[4], 80);
    EXPECT_EQ(w->Label(7)->caption(), "5");
    ASSERT_TRUE(w->saveCase(path("three.zsd")));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("three.zsd")));
    EXPECT_TRUE(again->Option4(3)->isChecked());
    EXPECT_TRUE(again->Label(7)->isVisibleTo(again.get()));
    EXPECT_FALSE(again->Label(8)->isVisibleTo(again.get()));
}

TEST_F(StrideWindowTest, MouseOnTheSceneSketchesPausesAndStops) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::TypeOver(*w, {{58, ".5"}});
    w->Command(0)->click();
    PictureBox* scene = w->Picture1;
    ASSERT_TRUE(scene->isVisible());
    clock->advance(.01);
    w->runner->tick();
    w->Command1(0)->click();  // repeat on
    ASSERT_TRUE(w->RepeatOn);

    // Right: pause and resume; the repetition stays on.
    Press(scene, Qt::RightButton);
    EXPECT_EQ(w->runner->state(), AnimState::Paused);
    EXPECT_EQ(w->Command1(16)->text(), "Resume");
    EXPECT_TRUE(w->RepeatOn);
    QTest::keyClick(w.get(), Qt::Key_Space);  // Space acts as the right button
    EXPECT_EQ(w->runner->state(), AnimState::Running);
    EXPECT_EQ(w->Command1(16)->text(), "Pause");

    // Left: a freehand line from where it went down; the repetition ends.
    Drag(scene, {40, 40}, {90, 60});
    EXPECT_FALSE(w->RepeatOn);
    EXPECT_EQ(w->Command1(0)->text(), "Repeat");
    EXPECT_FALSE(scene->AutoRedraw());
    EXPECT_NE(scene->freehandPen().x, 0);
    clock->advance(.01);
    w->runner->tick();
    EXPECT_TRUE(scene->AutoRedraw());  // the next frame draws over the marks

    // Right after the end: a new run.
    play(*w);
    ASSERT_EQ(w->runner->state(), AnimState::Finished);
    Press(scene, Qt::RightButton);
    EXPECT_TRUE(w->run().running());

    // Middle: stop and back to the inputs.
    Press(scene, Qt::MiddleButton);
    EXPECT_FALSE(w->run().running());
    EXPECT_EQ(w->runner->state(), AnimState::Finished);
    EXPECT_FALSE(w->animationShown());
}

TEST_F(StrideWindowTest, LiveBarOffersRepeatStartAndThePageOfVehicles3And4) {
    auto w = open();
    typeTwoVehicleCase(*w);
    w->Option4(3)->click();
    test::TypeOver(*w, {{58, ".2"}, {31, "20"}, {35, "100"}});
    w->Command(0)->click();
    auto onBar = [&](int i) { return w->Command1(i)->isVisibleTo(w.get()); };
    for (int i : {0, 1, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18}) EXPECT_TRUE(onBar(i)) << i;
    EXPECT_EQ(w->Command1(0)->toolTip(), "Allows program to Auto ReStart again at Completion");
    EXPECT_EQ(w->Command1(18)->toolTip(), "Allows program to Start again at Completion");
    EXPECT_EQ(w->Command1(14)->toolTip(), "Toggles between Vehicles 1 & 2 and 3 & 4 (if applicable)");
    EXPECT_EQ(w->Command1(6)->toolTip(), "Moves Scene:  Up");
    EXPECT_FALSE(w->Command1(18)->isEnabled());

    // Repeat: "Stop" on light cyan while on, "Repeat" on light green when off.
    EXPECT_TRUE(w->Command1(0)->styleSheet().contains("#c0ffc0"));
    w->Command1(0)->click();
    EXPECT_EQ(w->Command1(0)->text(), "Stop");
    EXPECT_TRUE(w->Command1(0)->styleSheet().contains("#c0ffff"));
    w->Command1(0)->click();
    EXPECT_EQ(w->Command1(0)->text(), "Repeat");
    EXPECT_TRUE(w->Command1(0)->styleSheet().contains("#c0ffc0"));

    // The page of vehicles 3 and 4 and back.
    EXPECT_EQ(w->Command1(14)->text(), "V3/ V4");
    w->Command1(14)->click();
    EXPECT_EQ(w->Command1(14)->text(), "V1 / V2");
    clock->advance(.01);
    w->runner->tick();
    EXPECT_EQ(w->panel().caption[25], "# 3");
    w->Command1(14)->click();
    EXPECT_EQ(w->Command1(14)->text(), "V3 / V4");

    // "Start" after the end runs again.
    play(*w);
    ASSERT_TRUE(w->Command1(18)->isEnabled());
    w->Command1(18)->click();
    EXPECT_TRUE(w->run().running());
    w->StopAndReturn();

    // Two vehicles: the page button does nothing.
    w->Option4(2)->click();
    w->Command(0)->click();
    w->Command1(14)->click();
    EXPECT_EQ(w->Command1(14)->text(), "V3 / V4");
    EXPECT_FALSE(w->PanelPage34);
}

TEST_F(StrideWindowTest, ReturnToTheInputsReopensTheEditorWhereItWas) {
    auto w = open();
    typeTwoVehicleCase(*w);
    test::TypeOver(*w, {{22, "180"}, {58, ".2"}});
    w->Option6(1)->click();
    // A turn choice puts the editor on the first turn input on show.
    EXPECT_EQ(w->editLabelIndex(), 37);
    w->Option6(0)->click();
    // No turn inputs and no track (so no departure angle): the zoom distance next.
    EXPECT_EQ(w->editLabelIndex(), 55);
    w->Option6(1)->click();

    struct Row {
        int edited;          // input being edited when the run starts
        bool vehicle2Frame;  // vehicle 2's turn frame shown before the run
        bool vehicle2After;  // shown after the return
    };
    for (const Row& r : {Row{34, true, false}, Row{40, false, false}, Row{49, true, true}, Row{58, true, true},
                         Row{58, false, false}}) {
        if (w->Check2(1)->isChecked() != r.vehicle2Frame) w->Check2(1)->click();
        if (r.vehicle2Frame) {
            // Vehicle 2 swerves on a radius: without one the run takes no swerve.
            w->Option6(8)->click();
            test::TypeOver(*w, TurnInput(3, TurnRadiusField), QStringLiteral("40"));
        }
        w->Label_Click(r.edited);
        w->Command(0)->click();
        ASSERT_TRUE(w->animationShown());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_FALSE(w->animationShown());
        EXPECT_EQ(w->editLabelIndex(), r.edited) << r.edited;
        EXPECT_TRUE(w->TextS->isVisible()) << r.edited;
        EXPECT_EQ(w->Frame(9)->isVisibleTo(w.get()), r.vehicle2After) << r.edited;
        EXPECT_EQ(w->Frame(3)->isVisibleTo(w.get()), !r.vehicle2After) << r.edited;
        // Typing goes into that input.
        if (r.edited == 34) {
            QTest::keyClicks(w->TextS, "150");
            EXPECT_EQ(w->Case.StartDistance[2], 150);
        }
    }

    // A factor pick-up asked for before the run is unmarked by the stop.
    w->Option7(60)->click();
    EXPECT_TRUE(w->Option7(60)->isChecked());
    w->Label_Click(60);
    w->Command(0)->click();
    Press(w->Picture1, Qt::MiddleButton);
    EXPECT_FALSE(w->Option7(60)->isChecked());
    EXPECT_EQ(w->editLabelIndex(), 60);
}

TEST_F(StrideWindowTest, CommandsCarryTheirCaptionsAndOpenReadsACase) {
    auto w = open();
    EXPECT_EQ(w->Command(0)->text(), "Animation");
    EXPECT_EQ(w->Command(0)->toolTip(), "Start Animation");
    EXPECT_EQ(w->Command(11)->text(), "Open .ZSD File");
    EXPECT_EQ(w->Command(12)->text(), "Save .ZSD File");
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(w->Command(v)->text(), QStringLiteral("Vehicle %1").arg(v));
        EXPECT_EQ(w->Command(4 + v)->text(), QStringLiteral("Vehicle %1").arg(v));
        EXPECT_EQ(w->Command(4 + v)->toolTip(), "Label Only");
    }
    EXPECT_EQ(w->Command(9)->text(), "Vehicle 1");
    EXPECT_EQ(w->Command(10)->text(), "Vehicle 2");
    EXPECT_EQ(w->Label(5)->toolTip(), "Width of Vehicle");
    EXPECT_EQ(w->Label(35)->toolTip(), "Initial Distance from Central Reference Point");

    // A row head of the initial conditions does nothing; Save and Open go through the
    // file window.
    w->Command(6)->click();
    typeTwoVehicleCase(*w);
    chooser->answers = {path("saved.zsd")};
    w->Command(12)->click();
    ASSERT_TRUE(QFile::exists(path("saved.zsd")));
    auto again = open();
    chooser->answers = {path("saved.zsd")};
    again->Command(11)->click();
    EXPECT_EQ(again->Case.VehicleCount, 2);
    EXPECT_EQ(again->Label(61)->caption(), "100");
}

// The caption of an input row: the label whose buddy is the input.
QLabel* CaptionOf(QWidget* window, QWidget* input) {
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() == input) return l;
    return nullptr;
}

TEST_F(StrideWindowTest, TurnSetsAndUnitsShowTheirRowsWhole) {
    auto w = open();
    auto shown = [&](QWidget* c) { return c && c->isVisibleTo(w.get()); };
    // Every turn set has the same captions, in a frame of its own.
    const char* captions[] = {"Lateral  f", "Radius", "Angle", "Max Dist", "Time"};
    for (int first : {37, 42, 47})
        for (int k = 0; k < 5; ++k) {
            QLabel* c = CaptionOf(w.get(), w->Label(first + k));
            ASSERT_NE(c, nullptr) << first + k;
            EXPECT_EQ(c->text(), captions[k]) << first + k;
        }
    EXPECT_TRUE(w->Frame(17)->isAncestorOf(w->Label(37)));
    EXPECT_TRUE(w->Frame(18)->isAncestorOf(w->Label(42)));
    EXPECT_TRUE(w->Frame(19)->isAncestorOf(w->Label(47)));
    // A set's frame shows with its inputs: with no manoeuvre, no empty boxes.
    EXPECT_FALSE(shown(w->Frame(17)));
    EXPECT_FALSE(shown(w->Frame(18)));
    w->Option6(3)->click();  // S && R (2): both sets
    EXPECT_TRUE(shown(w->Frame(17)));
    EXPECT_TRUE(shown(w->Frame(18)));
    // Swerve: set 1's row with its pick-up and "or" beside the radius; set 2 hidden.
    w->Option6(1)->click();
    EXPECT_TRUE(shown(w->Frame(17)));
    EXPECT_FALSE(shown(w->Frame(18)));
    EXPECT_TRUE(shown(CaptionOf(w.get(), w->Label(38))));
    EXPECT_TRUE(shown(w->Option7(37)));
    EXPECT_FALSE(shown(w->Option7(42)));
    w->Option6(0)->click();
    EXPECT_FALSE(shown(CaptionOf(w.get(), w->Label(38))));
    EXPECT_FALSE(shown(w->Option7(37)));

    // A unit at a constant velocity: factor, distance and time rows go whole, with the
    // pick-up; back to deceleration they return and the editor is on the factor.
    w->Option3(1)->click();
    for (int i = 60; i <= 62; ++i) EXPECT_FALSE(shown(CaptionOf(w.get(), w->Label(i)))) << i;
    EXPECT_FALSE(shown(w->Option7(60)));
    EXPECT_EQ(w->Label0(1)->text(), "Inputs: (2 of 2)");
    EXPECT_EQ(w->editLabelIndex(), 63);
    w->Option1(1)->click();
    for (int i = 60; i <= 62; ++i) EXPECT_TRUE(shown(CaptionOf(w.get(), w->Label(i)))) << i;
    EXPECT_TRUE(shown(w->Option7(60)));
    EXPECT_EQ(w->editLabelIndex(), 60);
}

// The contrast of two colours as readers perceive it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// "Inputs: (2 of 4)" marks a count to correct on light red in a colour that can be
// read there, and keeps its height whatever the count, so the rows below stay put.
TEST_F(StrideWindowTest, InputCountMarkIsReadableAndMovesNothing) {
    auto w = open();
    QLabel* mark = w->Label0(1);
    test::SettleLayouts();
    const int height = mark->height();
    const QRect factor(w->Label(60)->mapTo(w.get(), QPoint(0, 0)), w->Label(60)->size());
    const struct {
        int input;  // distance, time, initial speed
        const char* text;
        bool marked;  // the count is not two
    } counts[] = {{61, "100", true}, {62, "2", false}, {63, "30", true}, {63, "", false}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.input);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        test::SettleLayouts();
        mark->ensurePolished();
        const QPalette p = mark->palette();
        EXPECT_EQ(p.color(QPalette::Window) == QColor(0xff, 0x55, 0x55), c.marked);
        if (c.marked) {
            EXPECT_GE(Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
        }
        EXPECT_EQ(mark->height(), height);
        EXPECT_EQ(QRect(w->Label(60)->mapTo(w.get(), QPoint(0, 0)), w->Label(60)->size()), factor);
    }
}

// A unit whose count of inputs is not two says what to change, once a unit's value is
// typed: too few, by how many for each unit; too many, at the value typed.
TEST_F(StrideWindowTest, AWrongInputCountSaysWhatToChange) {
    auto w = open();
    EXPECT_EQ(w->bindings().noteLineText(), "");
    const struct {
        int input;
        const char *text, *said;
    } counts[] = {
        {61, "100", "Unit 1 Inputs (2 of 4): Increase by 1; Unit 2 Inputs (2 of 4): Increase by 2"},
        {62, "2", "Unit 2 Inputs (2 of 4): Increase by 2"},
        {63, "30",
         "Unit 2 Inputs (2 of 4): Increase by 2; Unit 1 Speed (Initial): Too many values given: Decrease by 1"},
        {66, "50",
         "Unit 2 Inputs (2 of 4): Increase by 1; Unit 1 Speed (Initial): Too many values given: Decrease by 1"},
        {63, "", "Unit 2 Inputs (2 of 4): Increase by 1"},
        {67, "2", ""},
    };
    for (const auto& c : counts) {
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        EXPECT_EQ(w->bindings().noteLineText(), QString::fromLatin1(c.said)) << c.input << " " << c.text;
    }
}

// Only a phase's distance, time and speeds have a blank in the file; every other value
// is written as its number, an empty input as 0. A text that holds no number has no
// place in the file, whatever the file holds for its input: Save writes nothing over it
// and says which input holds none, in either unit system, and the case opened again is
// the one saved before. A phase input is refused too (its blank would reopen empty, the
// value shown before lost), and so is a vehicle's beyond the count, whose text stands
// in the window still.
TEST_F(StrideWindowTest, ATextThatHoldsNoNumberIsNeverSaved) {
    for (const Settings& units : {test::MphWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        auto w = open();
        typeTwoVehicleCase(*w);
        const QString file = path("case.zsd");
        chooser->answers = {file};
        w->Command(12)->click();
        const QByteArray saved = readFile("case.zsd");
        ASSERT_FALSE(saved.isEmpty());
        // The case saved, as a fresh window opens it.
        auto reference = open();
        chooser->answers = {file};
        reference->Command(11)->click();
        for (int input : {LengthInput(1), WidthInput(1), DistanceInput(1), AngleInput(2), PrtInput(1), int(ZoomInput),
                          UnitInput(1, UnitFactor)})
            for (const char* text : {"12e\r", "12,5", "1e400"}) {
                SCOPED_TRACE(std::to_string(input) + " " + text);
                const QString before = w->Label(input)->caption();
                test::TypeOver(*w, input, QString::fromLatin1(text));
                prompter->answers = {answer::Ok};
                chooser->answers = {file};
                w->Command(12)->click();
                ASSERT_EQ(prompter->shown.size(), 1u);
                EXPECT_TRUE(prompter->shown.back().text.startsWith(
                    "Nothing was saved: \"" + w->bindings().inputName(input) + "\" holds no number"))
                    << prompter->shown.back().text.toStdString();
                prompter->shown.clear();
                EXPECT_EQ(readFile("case.zsd"), saved);
                auto again = open();
                chooser->answers = {file};
                again->Command(11)->click();
                EXPECT_EQ(again->Label(input)->caption(), reference->Label(input)->caption());
                test::TypeOver(*w, input, before);
            }
        for (const int input : {int(UnitInput(1, UnitDistance)), LengthInput(3)}) {
            SCOPED_TRACE(input);
            w->Option4(3)->click();
            const QString before = w->Label(input)->caption();
            test::TypeOver(*w, input, QStringLiteral("12e\r"));
            w->Option4(2)->click();
            prompter->answers = {answer::Ok};
            w->Command(12)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"" +
                                                               w->bindings().inputName(input) + "\" holds no number"))
                << prompter->shown.back().text.toStdString();
            prompter->shown.clear();
            EXPECT_EQ(readFile("case.zsd"), saved);
            w->Option4(3)->click();
            test::TypeOver(*w, input, before);
        }
    }
}

// The file reads a total time below 0 as its default of 5 s: such a total time stands
// with its reason, however it is typed, and Save writes nothing over the file while it
// does. A total time of 0 runs without a limit and is saved.
TEST_F(StrideWindowTest, ATotalTimeBelowZeroIsNotTakenNorSaved) {
    for (const int pasteAbove : {40, 0}) {
        SCOPED_TRACE(pasteAbove ? "typed" : "pasted");
        auto w = open();
        test::TypeOver(*w, {{60, ".7"}, {61, "100"}, {62, "2"}, {33, "150"}});
        const QString file = path("case.zsd");
        chooser->answers = {file};
        w->Command(12)->click();
        const QByteArray saved = readFile("case.zsd");
        ASSERT_FALSE(saved.isEmpty());
        test::TypeOver(*w, TotalTimeInput, QStringLiteral("-100"), pasteAbove);
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(TotalTimeInput)->caption(), "-100");
        EXPECT_EQ(w->bindings().inputNote(TotalTimeInput), "Must not be below 0");
        prompter->answers = {answer::Ok};
        chooser->answers = {file};
        w->Command(12)->click();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"Total Time\""))
            << prompter->shown.back().text.toStdString();
        prompter->shown.clear();
        EXPECT_EQ(readFile("case.zsd"), saved);

        test::TypeOver(*w, TotalTimeInput, QStringLiteral("0"));
        EXPECT_EQ(w->bindings().inputNote(TotalTimeInput), "");
        chooser->answers = {file};
        w->Command(12)->click();
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_NE(readFile("case.zsd"), saved);
    }
}

// An emptied input that the file keeps as a number stands for the number the run
// computes with and the file writes, and says so until it shows it: saved through the
// window's own Save, and closed with AutoSave, it opens again as that number. A total
// time of 0 (no limit) opens again as 0. A radius, whose file keeps 0 as none, opens
// again empty, and a 0 typed there counts as not given.
TEST_F(StrideWindowTest, AnEmptiedInputOpensAgainAsTheNumberItStoodFor) {
    auto w = open();
    typeTwoVehicleCase(*w);
    w->Option6(TurnSwerveOption)->click();
    w->PickTrackFile(1, path("Vehicle1.spn"));
    test::TypeOver(*w, {{DepartureInput(1), "20"}, {TurnInput(1, TurnAngleField), "45"}, {PrtInput(1), "1"}});
    const struct {
        int input;
        const char* typed;
        const char* said;
        const char* opened;
    } rows[] = {
        {LengthInput(1), "", "Not given, 0 used", "0"},
        {WidthInput(1), "", "Not given, 0 used", "0"},
        {AngleInput(2), "", "Not given, 0 used", "0"},
        {PrtInput(1), "", "Not given, 0 used", "0"},
        {DistanceInput(2), "", "Not given, 0 used", "0"},
        {UnitInput(1, UnitFactor), "", "Not given, 0 used", "0"},
        {DepartureInput(1), "", "Not given, 0 used", "0"},
        {TurnInput(1, TurnAngleField), "", "Not given, 90 used", "90"},
        {TotalTimeInput, "0", "", "0"},
        {TurnInput(1, TurnRadiusField), "0", "Counts as not given", ""},
    };
    for (const auto& r : rows) {
        test::TypeOver(*w, r.input, QString::fromLatin1(r.typed));
        EXPECT_EQ(w->bindings().inputNote(r.input), QString::fromLatin1(r.said)) << r.input;
    }
    const QString file = path("emptied.zsd");
    chooser->answers = {file};
    w->Command(SaveCommand)->click();
    EXPECT_TRUE(prompter->shown.empty());
    auto opened = open();
    chooser->answers = {file};
    opened->Command(OpenCommand)->click();
    w->close();
    auto autoLoaded = open();
    for (const auto& r : rows) {
        EXPECT_EQ(opened->Label(r.input)->caption(), QString::fromLatin1(r.opened)) << r.input;
        EXPECT_EQ(autoLoaded->Label(r.input)->caption(), QString::fromLatin1(r.opened)) << r.input;
    }
    EXPECT_EQ(opened->Case.TotalTime, 0.0);
    EXPECT_TRUE(opened->Case.TurnRadius[1].blank());
}

// A radius of 0 is none: the swerve goes by its lateral factor, as with the radius
// empty, and never holds vehicle 1 where its manoeuvre began.
TEST_F(StrideWindowTest, ARadiusOfZeroSwervesAsNoRadius) {
    QString reached[2];
    for (int k = 0; k < 2; ++k) {
        auto w = open();
        typeTwoVehicleCase(*w);
        w->Option6(TurnSwerveOption)->click();
        test::TypeOver(*w, {{TurnInput(1, TurnLateral), ".3"},
                            {TurnInput(1, TurnMaxDist), "6"},
                            {TurnInput(1, TurnTime), ".2"},
                            {TurnInput(1, TurnRadiusField), k == 0 ? "" : "0"},
                            {TotalTimeInput, "1.5"}});
        w->Command(AnimationCommand)->click();
        play(*w);
        const Vehicle1Turn& t = w->run().state().turn1;
        EXPECT_GT(t.shownLateral, 0) << k;
        reached[k] = QStringLiteral("%1 %2").arg(t.distance).arg(t.shownLateral);
    }
    EXPECT_EQ(reached[1], reached[0]);
}

// A close with AutoSave while such an input holds no number asks: back to the input,
// or closed with the last case as it was last saved.
TEST_F(StrideWindowTest, ClosingWithALengthThatHoldsNoNumberAsks) {
    {
        auto first = open();
        typeTwoVehicleCase(*first);
        first->close();
    }
    const QByteArray last = readFile("LastFile.zsd");
    ASSERT_FALSE(last.isEmpty());
    auto w = open();
    ASSERT_EQ(w->Label(LengthInput(1))->caption(), "15");
    test::TypeOver(*w, LengthInput(1), QStringLiteral("12e\r"));
    prompter->answers = {answer::Yes};
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->editLabelIndex(), LengthInput(1));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.contains("\"LastFile.zsd\""));
    prompter->answers = {answer::No};
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(readFile("LastFile.zsd"), last);
}

}  // namespace
}  // namespace molvane::zs
