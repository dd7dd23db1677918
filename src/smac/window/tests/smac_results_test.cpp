// The SMAC window's result views on the real engine's datasets of the intersection
// deck: graphs and damage views, the animation on a fake clock, the ".sas" file.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/file_chooser.h"
#include "core/file_lookup.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "forms/animation_runner.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/tests/smac_cases.h"
#include "smac/editor/card_editor.h"
#include "smac/results/animation_player.h"
#include "smac/results/pva_file.h"
#include "smac/results/result_graphs.h"
#include "smac/results/sas_file.h"
#include "smac/window/animation_retrace.h"
#include "smac/window/smac_window.h"
#include "smacmo/output.h"
#include "support/checkout_paths.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::smac {
namespace {

// Stepping back puts the kept picture of whole blocks of traces back and draws the rest:
// the same pixels as drawing every trace again, whichever record it steps to.
TEST(SmacAnimationRetraceTest, KeptTracesGiveTheSamePixelsAsATraceOfEveryRecord) {
    AnimationRun run;
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < 700; ++i) {
            const double t = i * 0.004, psi = (v ? 120 : 10) + 90 * t;
            PvaRow r{t, v ? 30 - 12 * t : -30 + 15 * t, v ? -20 + 14 * t : 3 * t, psi, 40, 1, 20, 2, 1, 3};
            run.pva[std::size_t(v)].push_back(r);
            SlamRow w;
            w.t = t;
            w.phase = 0;
            const double c = std::cos(psi / 57.3), sn = std::sin(psi / 57.3);
            const double a[4][2] = {{4.5, 2.5}, {4.5, -2.5}, {-4.5, 2.5}, {-4.5, -2.5}};
            for (int k = 0; k < 4; ++k)
                w.wheels[std::size_t(k)] = {r.x + a[k][0] * c - a[k][1] * sn, r.y + a[k][0] * sn + a[k][1] * c,
                                            (i / 50 + k) % 3 == 0};
            run.slam[std::size_t(v)].push_back(w);
        }
    FrameView v;
    v.ox = 6000, v.oy = 4500, v.scale = 3;
    v.shapes[1].dual = 1, v.shapes[1].dualTires = true;
    v.colours = {GraphPaletteFor(false, graphicsPalette().QbColorTable), graphicsPalette().QbColorTable, Rgb{}};
    PictureBox kept, fresh;
    kept.resize(800, 600);
    fresh.resize(800, 600);
    PictureSnapshot snapshot;
    AnimationPainter a, b;
    for (std::size_t upTo : {650u, 649u, 640u, 512u, 511u, 300u, 699u}) {
        SCOPED_TRACE(upTo);
        kept.Cls();
        RetraceAnimation(kept, snapshot, a, run, upTo, v, 1);
        fresh.Cls();
        b.traceRun(fresh, run, upTo, v);
        ASSERT_EQ(kept.Render(), fresh.Render());
    }
    // The traces differ from one step to the next: the comparison sees them.
    fresh.Cls();
    b.traceRun(fresh, run, 300, v);
    EXPECT_NE(kept.Render(), fresh.Render());
}

class SmacResultViewsTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentPrompter() = prompter;
        currentFileChooser() = chooser;
        currentClock() = clock;
        handoverFlags().AutoLoadOn = false;
        // The engine's datasets of the intersection deck, as a run leaves them.
        ASSERT_TRUE(QFile::copy(molvane::test::SourcePath(QStringLiteral("benchmarks/smac_intersection.dat")),
                                path(QStringLiteral("INPUT.DAT"))));
        std::string error;
        ASSERT_EQ(smacmo::run_deck_file(std::filesystem::path(path(QStringLiteral("INPUT.DAT")).toStdString()), error),
                  0)
            << error;
        w = test::OpenWindow<frmSMAC>();
        w->Case = cases::IntersectionCase();
        w->State.RunMode = true;
        w->State.DamageViewKind = 1;  // as a run leaves it: the exemplar view first
    }
    // The window's timers: the graph's replay, then the player.
    AnimationRunner* runner(int which) { return w->findChildren<AnimationRunner*>().at(which); }
    // Ticks the player on the fake clock until `done` or ten simulated seconds.
    void play(const std::function<bool()>& done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            clock->advance(0.03);
            runner(1)->tick();
        }
    }
    std::unique_ptr<frmSMAC> w;
};

TEST_F(SmacResultViewsTest, GraphicsShowsTheExemplarAndTheGraphsToTheTypedLimit) {
    w->Command_Click(cmd::Graphics);
    EXPECT_TRUE(w->ResultFrame->isVisibleTo(w.get()));
    EXPECT_TRUE(w->State.GraphViewOn);
    EXPECT_EQ(w->ResultReadout->text(), "Vehicle 1");
    w->Option5(graph::YawVelocity)->click();
    EXPECT_TRUE(w->ResultReadout->text().startsWith("Vehicle 1  -  Angular Velocity ="))
        << w->ResultReadout->text().toStdString();
    EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = 3 seconds")) << w->ResultReadout->text().toStdString();
    EXPECT_EQ(w->Label(rin::SliderLimit)->caption().trimmed(), "300");  // the whole run in output intervals
    // The time limit, typed: the graph ends at the first record past ten intervals.
    test::TypeIntoInput(*w, rin::SliderLimit, QStringLiteral("10\r"));
    EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = .11 seconds")) << w->ResultReadout->text().toStdString();
    // Vehicle 2's heading, and the SMAC damage view that clears the graph choice.
    w->Option3(2)->click();
    w->Option5(graph::Heading)->click();
    EXPECT_TRUE(w->ResultReadout->text().startsWith("Vehicle 2  -  Heading = "))
        << w->ResultReadout->text().toStdString();
    w->Option4(2)->click();
    EXPECT_EQ(w->State.GraphType, 0);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("DamageV2.DAT"))));
    // The vehicle, the graph and the damage view each have their frame; a graph and a
    // damage view take each other's choice away, so either can be chosen again.
    for (QWidget* c :
         {static_cast<QWidget*>(w->Option3(1)), static_cast<QWidget*>(w->Option5(graph::Heading)),
          static_cast<QWidget*>(w->Check7), static_cast<QWidget*>(w->Option4(2)), static_cast<QWidget*>(w->Check12)})
        ASSERT_NE(qobject_cast<QGroupBox*>(c->parentWidget()), nullptr);
    EXPECT_EQ(qobject_cast<QGroupBox*>(w->Option3(1)->parentWidget())->title(), "Vehicle");
    EXPECT_EQ(qobject_cast<QGroupBox*>(w->Check7->parentWidget())->title(), "Graph");
    EXPECT_EQ(w->Check12->parentWidget(), w->Option4(2)->parentWidget());
    EXPECT_EQ(qobject_cast<QGroupBox*>(w->Check12->parentWidget())->title(), "Vehicle Damage");
    EXPECT_FALSE(w->Option5(graph::Heading)->isChecked());
    EXPECT_TRUE(w->Option3(2)->isChecked());  // the vehicle stays chosen
    w->Option5(graph::Heading)->click();
    EXPECT_FALSE(w->Option4(2)->isChecked());
    EXPECT_EQ(w->State.DamageViewKind, 0);
    w->Option4(2)->click();
    EXPECT_EQ(w->State.DamageViewKind, 2);
    EXPECT_EQ(w->State.GraphType, 0);
}

// The graph fills its page and shows the numbers of its axes; the way back is in
// sight above it, and Esc takes it too.
TEST_F(SmacResultViewsTest, TheGraphPageFillsTheWindowAndLeavesByCloseOrEsc) {
    w->show();
    // A table's time field visited offers its reset panel on the cards, not over the
    // views.
    w->Label_Click(ThirdTimeField(1));
    ASSERT_TRUE(w->Frame9->isVisible());
    w->Command_Click(cmd::Graphics);
    EXPECT_FALSE(w->Frame9->isVisible());
    w->Option5(graph::YawVelocity)->click();
    EXPECT_GT(w->ResultPicture->height(), w->height() / 2);
    // Ink just below the middle line at a quarter of the run, clear of the curve and of
    // the centre lines: the time number ".75 s".
    const double W = w->ResultPicture->ScaleWidth(), H = w->ResultPicture->ScaleHeight();
    bool numbers = false;
    for (double x = W / 4 - 300; x < W / 4 + 300 && !numbers; x += 15)
        for (double y = H / 2 + 60; y < H / 2 + 200 && !numbers; y += 15)
            numbers = w->ResultPicture->PointColour(x, y) != std::optional<Rgb>(w->ResultPicture->BackColor());
    EXPECT_TRUE(numbers);
    ASSERT_TRUE(w->LeaveViews->isVisible());
    EXPECT_LT(w->LeaveViews->mapTo(w.get(), QPoint(0, 0)).y(), w->ResultPicture->mapTo(w.get(), QPoint(0, 0)).y());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->ResultFrame->isVisible());
    EXPECT_FALSE(w->State.GraphViewOn);
    // Close leaves the animation the same way.
    w->Command_Click(cmd::Animation);
    ASSERT_TRUE(w->AnimationFrame->isVisible());
    EXPECT_FALSE(w->Frame9->isVisible());
    QTest::mouseClick(w->LeaveViews, Qt::LeftButton);
    EXPECT_FALSE(w->AnimationFrame->isVisible());
    EXPECT_TRUE(w->Frame9->isVisible());
}

// On a laptop screen (the window as the document area of a 1366x768 screen holds it)
// the animation page shows every control without scrolling the page: the picture
// gives up height for them, and keeps some.
TEST_F(SmacResultViewsTest, TheAnimationPageFitsALaptopScreenWithoutScrolling) {
    w->resize(1220, 490);
    w->show();
    w->Command_Click(cmd::Animation);
    w->settleLayout();
    auto* scroll = w->findChild<QAbstractScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    const QRect view(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    for (QWidget* c : w->AnimationFrame->findChildren<QWidget*>()) {
        if (!c->isVisible() || !(qobject_cast<QAbstractButton*>(c) || qobject_cast<ValueLabel*>(c))) continue;
        const QRect at(c->mapToGlobal(QPoint(0, 0)), c->size());
        EXPECT_TRUE(view.contains(at)) << c->metaObject()->className() << " \""
                                       << c->property("text").toString().toStdString() << "\" at " << at.y() - view.y()
                                       << " px in a view " << view.height() << " px high";
    }
    EXPECT_GE(w->Picture2->height(), 4 * w->fontMetrics().lineSpacing());
}

// The choices stay where the mouse found them, whatever the read-out below the graph
// says, in a window narrower than the longest read-out: a second click lands on the
// choice the first one saw.
TEST_F(SmacResultViewsTest, TheChoicesStayPutFromChoiceToChoice) {
    w->resize(700, 490);
    w->show();
    w->Command_Click(cmd::Graphics);
    QCoreApplication::processEvents();
    const QPoint at = w->Option5(graph::Distance)->mapTo(w.get(), QPoint(0, 0));
    const int pictureHeight = w->ResultPicture->height();
    const auto choose = [&](QRadioButton* o) {
        // On the button's mark, where a user clicks it.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QCoreApplication::processEvents();
        const QPoint now = w->Option5(graph::Distance)->mapTo(w.get(), QPoint(0, 0));
        EXPECT_TRUE(o->isChecked()) << o->text().toStdString();
        EXPECT_EQ(now, at) << o->text().toStdString() << ": at " << now.x() << " not " << at.x();
        EXPECT_EQ(w->ResultPicture->height(), pictureHeight) << o->text().toStdString();
    };
    for (int g = graph::Distance; g <= graph::DeltaV; ++g) choose(w->Option5(g));
    choose(w->Option3(2));
    for (int g = graph::DeltaV; g >= graph::Distance; --g) choose(w->Option5(g));
    choose(w->Option4(resultview::Smac));
    EXPECT_FALSE(w->ResultReadout->text().isEmpty());
}

TEST_F(SmacResultViewsTest, SliderZoomsTheExemplarAndLimitsTheGraph) {
    w->Command_Click(cmd::Graphics);
    EXPECT_EQ(w->Slider3->value(), 178);  // the first view
    auto inkAt = [&](double x, double y) {
        return w->ResultPicture->PointColour(x, y) != std::optional<Rgb>(w->ResultPicture->BackColor());
    };
    // The front bumper line of the exemplar moves out as the zoom grows.
    const double W = w->ResultPicture->ScaleWidth(), H = w->ResultPicture->ScaleHeight();
    auto frontAt = [&] {
        for (double x = W - 15; x > W / 2; x -= 15)
            if (inkAt(x, H / 2 + 200)) return x;
        return W / 2;
    };
    const double front178 = frontAt();
    w->Slider3->setValue(120);
    EXPECT_LT(frontAt(), front178 - 100);
    // The SMAC view is drawn at 178 every time.
    w->Option4(2)->click();
    EXPECT_EQ(w->Slider3->value(), 178);
    // A graph: the slider spans the run in output intervals; dragging limits the graph
    // and shows in the typed limit, and the typed limit moves the slider.
    w->Option5(graph::YawVelocity)->click();
    EXPECT_EQ(w->Slider3->value(), 300);
    EXPECT_EQ(w->Slider3->maximum(), 400);
    w->Slider3->setValue(10);
    EXPECT_EQ(w->Label(rin::SliderLimit)->caption().trimmed(), "10");
    EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = .11 seconds")) << w->ResultReadout->text().toStdString();
    test::TypeIntoInput(*w, rin::SliderLimit, QStringLiteral("20\r"));
    EXPECT_EQ(w->Slider3->value(), 20);
    test::TypeIntoInput(*w, rin::SliderLimit, QStringLiteral("900\r"));
    EXPECT_EQ(w->Slider3->maximum(), 900);
    EXPECT_EQ(w->Slider3->value(), 900);
    // Every key redraws the graph and the edit box stays for the next key (the redraw
    // hid it, so the second key went nowhere).
    QWidget* box = test::TypeIntoInput(*w, rin::SliderLimit, QStringLiteral("2"));
    ASSERT_EQ(box, w->TextS);
    EXPECT_TRUE(w->TextS->isVisibleTo(w.get()));
    test::TypeKeys(w->TextS, QStringLiteral("5"));
    EXPECT_TRUE(w->TextS->isVisibleTo(w.get()));
    EXPECT_EQ(w->TextS->text(), "25");
    EXPECT_EQ(w->Slider3->value(), 25);
    // The damage view shows the same input: its edit box stays through that redraw too.
    w->Option4(2)->click();
    EXPECT_TRUE(w->TextS->isVisibleTo(w.get()));
}

// A limit typed that holds no number says so while it stands; the slider dragged, or a
// new graph, sets the limit, and the reason goes with the text it replaces.
TEST_F(SmacResultViewsTest, ALimitSetFromTheSliderTakesTheTypingReasonAway) {
    w->Command_Click(cmd::Graphics);
    w->Option5(graph::YawVelocity)->click();
    for (const auto& setFromElsewhere : std::vector<std::function<void()>>{
             [&] { w->Slider3->setValue(10); }, [&] { w->Option5(graph::Heading)->click(); }}) {
        test::TypeIntoInput(*w, rin::SliderLimit, QStringLiteral("12e\r"));
        ASSERT_TRUE(w->bindings().holdsTextThatIsNoNumber(rin::SliderLimit));
        ASSERT_FALSE(w->bindings().inputNote(rin::SliderLimit).isEmpty());
        ASSERT_FALSE(w->bindings().reasonOnShow(rin::SliderLimit).isEmpty());
        setFromElsewhere();
        EXPECT_NE(w->Label(rin::SliderLimit)->caption().trimmed(), "12e");
        EXPECT_FALSE(w->bindings().holdsTextThatIsNoNumber(rin::SliderLimit));
        EXPECT_EQ(w->bindings().inputNote(rin::SliderLimit), "");
        EXPECT_EQ(w->bindings().reasonOnShow(rin::SliderLimit), "");
    }
}

// A run deletes the last run's datasets and opens its views on the exemplar: the tick
// follows, so the picture is always the ticked view's, and "SMAC" draws the new run's
// damage when clicked.
TEST_F(SmacResultViewsTest, EveryRunDrawsTheTickedDamageView) {
    ScriptedProcessStarter engine;
    w->setProcessStarter(engine.starter());
    w->State.RunMode = false;
    const auto run = [&] {
        w->Command_Click(cmd::Run);
        ASSERT_FALSE(engine.starts().empty());
        // The engine writes its datasets from the input the run left.
        std::string error;
        ASSERT_EQ(smacmo::run_deck_file(std::filesystem::path(path(QStringLiteral("INPUT.DAT")).toStdString()), error),
                  0)
            << error;
        ProcessResult end;
        end.end = ProcessResult::End::Exited;
        engine.finish(engine.starts().size() - 1, end);
        w->Command_Click(cmd::Graphics);
    };
    run();
    EXPECT_TRUE(w->Option4(resultview::Exemplar)->isChecked());
    const QImage exemplar = w->ResultPicture->Render();
    w->Option4(resultview::Smac)->click();
    const QImage damaged = w->ResultPicture->Render();
    ASSERT_FALSE(damaged == exemplar);
    w->Option5(graph::Heading)->click();
    w->Option4(resultview::Smac)->click();
    w->Command_Click(cmd::Close);
    run();
    EXPECT_TRUE(w->Option4(resultview::Exemplar)->isChecked());
    EXPECT_FALSE(w->Option4(resultview::Smac)->isChecked());
    EXPECT_TRUE(w->ResultPicture->Render() == exemplar);
    w->Option4(resultview::Smac)->click();
    EXPECT_TRUE(w->ResultPicture->Render() == damaged);
    // A graph ticked before the run is no longer ticked: none is drawn.
    w->Option5(graph::Heading)->click();
    w->Command_Click(cmd::Close);
    run();
    EXPECT_FALSE(w->Option5(graph::Heading)->isChecked());
    EXPECT_TRUE(w->ResultPicture->Render() == exemplar);
}

TEST_F(SmacResultViewsTest, CardDamageOverTheExemplar) {
    w->Case.CdcCodes[0] = QStringLiteral("12FDEW3");  // the front
    w->Command_Click(cmd::Graphics);
    QFile::remove(path(QStringLiteral("Vdisplay.si5")));
    w->Check12->click();
    EXPECT_TRUE(w->Check12->isChecked());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Vdisplay.si5"))));
    EXPECT_EQ(w->State.CurrentVehicle, 1);
}

TEST_F(SmacResultViewsTest, TimedGraphFollowsTheClock) {
    w->Command_Click(cmd::Graphics);
    w->Check7->setChecked(true);
    w->Option5(graph::Distance)->click();
    for (int i = 0; i < 20; ++i) {
        clock->advance(0.05);
        runner(0)->tick();
    }
    EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = 1 seconds")) << w->ResultReadout->text().toStdString();
}

// The right button on the picture pauses, resumes and replays the graph's own timed
// replay, whatever another window's animation is doing.
TEST_F(SmacResultViewsTest, RightClickActsOnTheGraphsOwnReplayOnly) {
    QWidget otherWindow;
    auto* other = new AnimationRunner(&otherWindow);
    other->setFrame([](double, int) { return true; });
    w->Command_Click(cmd::Graphics);
    w->Check7->setChecked(true);
    AnimationRunner* graph = runner(0);
    for (const AnimState otherState : {AnimState::Running, AnimState::Paused, AnimState::Finished}) {
        SCOPED_TRACE(int(otherState));
        // A graph chosen anew (the graph choices are a group of their own: the one on
        // show is chosen again by way of another).
        w->Option5(graph::Heading)->click();
        w->Option5(graph::Distance)->click();
        ASSERT_EQ(graph->state(), AnimState::Running);
        other->start();
        if (otherState == AnimState::Paused) other->pause();
        if (otherState == AnimState::Finished) other->stop();
        clock->advance(0.5);
        graph->tick();
        w->Picture1_MouseDown(2, 0, 10, 10);
        EXPECT_EQ(graph->state(), AnimState::Paused);
        const QString pausedAt = w->ResultReadout->text();
        clock->advance(5);
        graph->tick();
        EXPECT_EQ(w->ResultReadout->text(), pausedAt);
        w->Picture1_MouseDown(2, 0, 10, 10);
        EXPECT_EQ(graph->state(), AnimState::Running);
        clock->advance(0.5);
        graph->tick();
        EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = 1 seconds")) << w->ResultReadout->text().toStdString();
        for (int i = 0; i < 200 && graph->state() != AnimState::Finished; ++i) {
            clock->advance(0.05);
            graph->tick();
        }
        ASSERT_EQ(graph->state(), AnimState::Finished);
        // A finished replay starts again from its beginning.
        w->Picture1_MouseDown(2, 0, 10, 10);
        EXPECT_EQ(graph->state(), AnimState::Running);
        clock->advance(0.25);
        graph->tick();
        EXPECT_TRUE(w->ResultReadout->text().endsWith("Time = .25 seconds")) << w->ResultReadout->text().toStdString();
        EXPECT_EQ(other->state(), otherState);
    }
}

TEST_F(SmacResultViewsTest, AnimationPausesAtContactStepsBackAndACloseWaitsForThePlayer) {
    w->State.DisplayInterval = 6;
    w->Command_Click(cmd::Animation);
    ASSERT_TRUE(w->State.AnimationViewOn);
    ASSERT_TRUE(w->State.AnimationRunning);
    AnimationPlayer* p = w->animationPlayer();
    ASSERT_NE(p, nullptr);
    play([&] { return p->state() == AnimationPlayer::State::Paused; });
    ASSERT_EQ(p->state(), AnimationPlayer::State::Paused);
    const std::size_t contact = p->shown();
    EXPECT_GT(clock->seconds, 1.4);  // a second's hold, then 0.45 s of the run
    EXPECT_TRUE(w->Label29(0)->text().startsWith("      Time =  .45"));
    // The accelerations in the configured decimals: no 15 digits, no power of ten.
    for (int k : {9, 10}) {
        const QString a = w->Label29(k)->text();
        EXPECT_TRUE(a.startsWith(QStringLiteral("a%1 = ").arg(k - 8))) << a.toStdString();
        const QString number = a.section(QStringLiteral(" = "), 1);
        EXPECT_FALSE(number.contains(u'E')) << a.toStdString();
        EXPECT_LE(number.section(u'.', 1).size(), 4) << a.toStdString();
    }
    EXPECT_TRUE(w->Form_KeyDown(key::Left, 0));
    EXPECT_EQ(p->shown(), contact - 1);
    EXPECT_TRUE(w->Form_KeyDown(key::Space, 0));
    EXPECT_EQ(p->state(), AnimationPlayer::State::Running);
    // A close while it runs waits for the player, which then closes the window once.
    w->close();
    EXPECT_FALSE(w->isUnloaded());
    runner(1)->tick();
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(w->State.AnimationRunning);
}

// Vehicle 2 starts at 20 mph, 29.333333 ft/s as the engine writes it: its vector
// read-out reads 20 as its forward speed does, not the 19.99 of the file's last digit.
TEST_F(SmacResultViewsTest, TheVectorReadOutReadsTheSpeedTheForwardReadOutReads) {
    currentSettings() = test::MphWithFpsSecondary();
    w->State.DisplayInterval = 6;
    w->Command_Click(cmd::Animation);
    ASSERT_NE(w->animationPlayer(), nullptr);
    play([&] { return !w->Label29(8)->text().isEmpty(); });
    EXPECT_EQ(w->Label29(2)->text(), "V2 Fwd =     20");
    EXPECT_TRUE(w->Label29(8)->text().startsWith("V2 = 20  M/H @ ")) << w->Label29(8)->text().toStdString();
    EXPECT_TRUE(w->Label29(7)->text().startsWith("V1 = 30  M/H @ ")) << w->Label29(7)->text().toStdString();
}

// In the document area, maximised: a close while the animation plays waits for the
// player, which then closes the sub-window itself, not only the window inside it.
TEST_F(SmacResultViewsTest, AMaximisedWindowClosedDuringTheAnimationClosesWhole) {
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    const QPointer<frmSMAC> win = w.get();
    const QPointer<QMdiSubWindow> sub = area.addSubWindow(w.release());
    sub->showMaximized();
    win->Command_Click(cmd::Animation);
    ASSERT_TRUE(win->State.AnimationRunning);
    sub->close();
    EXPECT_FALSE(win->isUnloaded());
    EXPECT_TRUE(sub->isVisible());
    clock->advance(0.03);
    win->findChildren<AnimationRunner*>().at(1)->tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(win.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("LastFile.si5"))));
}

// The view's buttons sit above the animation and work by the mouse: a step button steps
// the paused animation, a pan button moves the view, and the next replay keeps the move.
TEST_F(SmacResultViewsTest, ViewButtonsAreShownOnTheAnimationAndClicked) {
    w->show();
    w->State.DisplayInterval = 6;
    w->Command_Click(cmd::Animation);
    ASSERT_TRUE(w->State.AnimationRunning);
    for (int i : {view::Cls, view::PanUp, view::PanLeft, view::ZoomIn, view::ZoomExtents, view::Repeat, view::Rotate,
                  view::Demo, view::StepBack, view::StepOn})
        EXPECT_TRUE(w->Command6(i)->isVisible()) << i;
    for (QWidget* box : {static_cast<QWidget*>(w->Check4), static_cast<QWidget*>(w->Check11),
                         static_cast<QWidget*>(w->Check1(view::Reset))})
        EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(w->AnimationFrame->isAncestorOf(w->Command6(view::PanLeft)));
    AnimationPlayer* p = w->animationPlayer();
    ASSERT_NE(p, nullptr);
    play([&] { return p->state() == AnimationPlayer::State::Paused; });
    ASSERT_EQ(p->state(), AnimationPlayer::State::Paused);
    const std::size_t contact = p->shown();
    QTest::mouseClick(w->Command6(view::StepBack), Qt::LeftButton);
    EXPECT_EQ(p->shown(), contact - 1);
    QTest::mouseClick(w->Command6(view::StepOn), Qt::LeftButton);
    EXPECT_EQ(p->shown(), contact);
    // A pan: the centre moves by 250 and the replay keeps it instead of fitting afresh.
    const double centre = w->State.ViewCentreX, scale = w->State.AnimationScale;
    QTest::mouseClick(w->Command6(view::PanLeft), Qt::LeftButton);
    EXPECT_FALSE(w->State.AutoFit);
    runner(1)->tick();  // the replay starts again at the next record
    EXPECT_DOUBLE_EQ(w->State.ViewCentreX, centre + 250);
    EXPECT_DOUBLE_EQ(w->State.AnimationScale, scale);
    EXPECT_DOUBLE_EQ(w->State.GraphOrigin[0], w->Picture2->ScaleWidth() / 2 - scale * (centre + 250));
    // "Zoom Ex" fits the run again.
    QTest::mouseClick(w->Command6(view::ZoomExtents), Qt::LeftButton);
    EXPECT_TRUE(w->State.AutoFit);
    // Back on the plan the bar shows only its pan buttons, above the plan.
    w->Command_Click(cmd::Close);
    w->Command_Click(cmd::Scene);
    EXPECT_TRUE(w->SceneFrame->isAncestorOf(w->Command6(view::PanLeft)));
    EXPECT_TRUE(w->Command6(view::PanLeft)->isVisible());
    EXPECT_FALSE(w->Command6(view::ZoomIn)->isVisible());
    EXPECT_FALSE(w->Check11->isVisible());
}

// The fitted background shows behind the animation only while "BP" is ticked and a
// picture is on; each replay looks again.
TEST_F(SmacResultViewsTest, BackgroundPictureFollowsTheBitmapBox) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path(QStringLiteral("scene.png"))));
    w->State.BackgroundBitmapFile = path(QStringLiteral("scene.png"));
    w->State.BackgroundBitmapOn = true;
    w->Check9(box::Bitmap)->setChecked(true);
    w->State.DisplayInterval = 3;
    w->Command_Click(cmd::Animation);
    ASSERT_TRUE(w->State.AnimationRunning);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("smacTemp.bmp"))));
    EXPECT_FALSE(w->Picture2->Picture().isNull());
    const QColor corner = w->Picture2->Render().pixelColor(1, 1);
    EXPECT_EQ(corner, QColor(Qt::red));
    auto replay = [&] {
        w->PlayAnimation();
        runner(1)->tick();
    };
    // "BP" cleared: the next replay has no picture.
    w->Check9(box::Bitmap)->setChecked(false);
    replay();
    EXPECT_TRUE(w->Picture2->Picture().isNull());
    w->Check9(box::Bitmap)->setChecked(true);
    replay();
    EXPECT_FALSE(w->Picture2->Picture().isNull());
    // No picture on: none, whatever "BP" says.
    w->State.BackgroundBitmapOn = false;
    replay();
    EXPECT_TRUE(w->Picture2->Picture().isNull());
}

TEST_F(SmacResultViewsTest, ARunWithoutVehicleTwosDatasetSaysSoAndLeavesTheView) {
    ASSERT_TRUE(QFile::remove(FindFileNoCase(folder(), Vehicle2PvaName)));
    prompter->answers = {answer::Ok};
    w->Command_Click(cmd::Animation);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, MissingPvaMessage);
    EXPECT_FALSE(w->State.AnimationViewOn);
    EXPECT_FALSE(w->AnimationFrame->isVisibleTo(w.get()));
    // Vehicle 1's graphs still work.
    w->Command_Click(cmd::Graphics);
    w->Option5(graph::Velocity)->click();
    EXPECT_TRUE(w->ResultReadout->text().startsWith("Vehicle 1  -  Velocity (FWD ="))
        << w->ResultReadout->text().toStdString();
}

TEST_F(SmacResultViewsTest, TypedFitIsSavedAndLoadedAsASasFile) {
    w->Command_Click(cmd::Animation);
    test::TypeIntoInput(*w, rin::FitScale, QStringLiteral(".5\r"));
    test::TypeIntoInput(*w, rin::FitRotation, QStringLiteral("-30\r"));
    EXPECT_EQ(w->State.AnimationScale, 0.5);
    EXPECT_EQ(w->State.ViewRotation, -30);
    chooser->answers = {path(QStringLiteral("project.sas"))};
    w->Command11_Click(2);
    // Four lines, the pans and shifts in print zones of 14 columns.
    const QList<QByteArray> lines = readFile(QStringLiteral("project.sas")).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], " .5 \r");
    EXPECT_EQ(lines[1], QByteArray(" 0 ").leftJustified(14) + " 0 \r");
    EXPECT_EQ(lines[3], "-30 \r");
    EXPECT_TRUE(w->State.PositionOnNextPass || w->State.PositioningStarted);
    test::TypeIntoInput(*w, rin::FitScale, QStringLiteral("2\r"));
    chooser->answers = {path(QStringLiteral("project.sas"))};
    w->Command11_Click(1);
    EXPECT_EQ(w->State.AnimationScale, 0.5);
    EXPECT_EQ(w->Label(rin::FitScale)->caption().trimmed(), ".5");
    // A file that is no ".sas" is refused and the settings kept.
    writeFile(QStringLiteral("deck.si5"), "9\n9 9\n9 9\n9\n");
    chooser->answers = {path(QStringLiteral("deck.si5"))};
    prompter->answers = {answer::Ok};
    w->Command11_Click(1);
    EXPECT_EQ(prompter->shown.back().text, NotSasMessage);
    EXPECT_EQ(w->State.AnimationScale, 0.5);
}

TEST_F(SmacResultViewsTest, PositioningMovesTheInterfaceOntoTheTarget) {
    w->Command_Click(cmd::Animation);
    const std::array<double, 2> shown = w->State.GraphOrigin;
    // Cancel leaves everything as it was.
    prompter->answers = {answer::Cancel};
    w->Option10->click();
    EXPECT_FALSE(w->State.PositioningStarted);
    EXPECT_EQ(w->State.PositionClickAwaited, SmacWindowState::PositionClick::None);
    // Confirmed: the current interface, then the target.
    prompter->answers = {answer::Ok, answer::Ok};
    w->Option10->click();
    ASSERT_EQ(prompter->shown.size(), 3u);
    EXPECT_TRUE(prompter->shown[1].text.endsWith("Initiate Molvane smacMO Collision Interface Position Protocol?"));
    EXPECT_EQ(prompter->shown[2].text, "Left Click on [OK] then Left Click on CURRENT Collision Interface.");
    prompter->answers = {answer::Ok};
    w->Picture2_MouseDown(1, 3000, 2000);
    EXPECT_EQ(prompter->shown.back().text, "Left Click on [OK] then Left Click on TARGET for the Collision Interface.");
    EXPECT_EQ(w->State.InterfacePoint, (std::array<double, 2>{3000, 2000}));
    EXPECT_EQ(w->animationPlayer()->state(), AnimationPlayer::State::Stopped);
    w->Picture2_MouseDown(1, 3500, 1800);
    EXPECT_EQ(w->State.InterfaceShiftX, -500);
    EXPECT_EQ(w->State.InterfaceShiftY, 200);
    // The target restarts the animation, whose pass puts the interface there.
    EXPECT_TRUE(w->State.AnimationRunning);
    EXPECT_FALSE(w->State.PositionOnNextPass);
    EXPECT_EQ(w->State.GraphOrigin, (std::array<double, 2>{shown[0] + 500, shown[1] - 200}));
    // Later left clicks no longer take the interface (second pass on).
    w->Option6(3)->click();
    EXPECT_GE(w->State.PositioningStep, 2);
    EXPECT_EQ(w->State.GraphOrigin, (std::array<double, 2>{shown[0] + 500, shown[1] - 200}));  // the shift again
    w->Picture2_MouseDown(1, 100, 100);
    EXPECT_EQ(w->State.InterfacePoint, (std::array<double, 2>{3000, 2000}));
}

TEST_F(SmacResultViewsTest, PointerReadoutsAndFreehandMarksOnTheAnimation) {
    w->Command_Click(cmd::Animation);
    PictureBox& pic = *w->Picture2;
    const double W = pic.Width(), H = pic.Height();
    // No protocol and no background picture: no read-out, the pan buttons shown.
    w->Picture2_MouseMove(0, W / 2 + 200, H / 2 + 100);
    EXPECT_TRUE(w->Label31(1)->text().isEmpty());
    EXPECT_TRUE(w->Label32(1)->text().isEmpty());
    EXPECT_FALSE(w->Command6(1)->isHidden());
    // On a background picture: 20 twips a step from the middle, the next lower whole number.
    w->State.BackgroundBitmapOn = true;
    w->Picture2_MouseMove(0, W / 2 + 200, H / 2 + 100);
    EXPECT_EQ(w->Label32(1)->text(), "Cursor (X) = 5");
    EXPECT_EQ(w->Label32(2)->text(), "Cursor (Y) = 10");
    w->Picture2_MouseMove(0, W / 2 + 200, H / 2 - 30);
    EXPECT_EQ(w->Label32(1)->text(), "Cursor (X) =-2");
    // While the scaling waits for a point: the point itself, the pan buttons hidden.
    prompter->answers = {answer::Ok, answer::Ok};
    w->Option12->click();
    w->Picture2_MouseMove(0, 3000, 2000);
    EXPECT_EQ(w->Label31(1)->text(), "X = 3000");
    EXPECT_EQ(w->Label31(2)->text(), "Y = 2000");
    EXPECT_TRUE(w->Command6(1)->isHidden());
    EXPECT_TRUE(w->Command6(2)->isHidden());
    // A left drag marks the picture's overlay.
    w->State.BackgroundBitmapOn = false;
    prompter->answers = {answer::Ok};
    w->Option12_Click();  // the count runs on without a click
    prompter->inputs = {QString()};
    w->Option12_Click();
    w->Picture2_MouseDown(1, 3000, 1500);
    w->Picture2_MouseMove(1, 4000, 2500);
    EXPECT_EQ(pic.freehandPen().x, 4000);
    EXPECT_FALSE(pic.AutoRedraw());
}

TEST_F(SmacResultViewsTest, DataBlocksAndControlsToggleAndTakeTheGraphColours) {
    currentSettings().CfgOpt[opt::BlueBackground] = 1;
    w->Command_Click(cmd::Animation);
    runner(1)->tick();
    // Blue background: white text on blue strips, the boxes and intervals alike.
    EXPECT_EQ(w->Check9(5)->styleSheet(), "background-color: rgb(0, 0, 128); color: rgb(255, 255, 255);");
    EXPECT_EQ(w->Option6(3)->styleSheet(), w->Check9(5)->styleSheet());
    EXPECT_EQ(w->Label29(0)->styleSheet(), "background-color: transparent; color: rgb(255, 255, 255);");
    EXPECT_EQ(w->Frame10(2)->styleSheet(), "background-color: rgb(0, 0, 128);");
    EXPECT_EQ(w->Option12->styleSheet(), w->Frame10(2)->styleSheet());
    // "Ctrls" hides the boxes, the step buttons and the intervals; the protocols stay
    // without a background picture.
    w->Check11->click();
    EXPECT_EQ(w->State.HideAnimationControls, 1);
    runner(1)->tick();
    EXPECT_TRUE(w->Check9(7)->isHidden());
    EXPECT_TRUE(w->Frame7->isHidden());
    EXPECT_TRUE(w->Command6(15)->isHidden());
    EXPECT_FALSE(w->Option12->isHidden());
    // With a background picture and "BP" ticked they follow the controls too.
    w->State.BackgroundBitmapOn = true;
    w->Check9(10)->setChecked(true);
    w->ApplyOverlayVisibility();
    EXPECT_TRUE(w->Option12->isHidden());
    EXPECT_TRUE(w->Command11(2)->isHidden());
    w->Check11->click();
    runner(1)->tick();
    EXPECT_FALSE(w->Check9(7)->isHidden());
    EXPECT_FALSE(w->Option10->isHidden());
    // "#" hides the data strips.
    EXPECT_FALSE(w->Frame10(1)->isHidden());
    w->Check4->click();
    runner(1)->tick();
    EXPECT_TRUE(w->Frame10(1)->isHidden());
    EXPECT_TRUE(w->Label32(2)->isHidden());
}

TEST_F(SmacResultViewsTest, PositioningATransferDeckPutsItsOriginOnTheTarget) {
    w->Case.LmTransferDeck = true;
    w->Command_Click(cmd::Animation);
    const double W = w->Picture2->ScaleWidth(), H = w->Picture2->ScaleHeight();
    prompter->answers = {answer::Ok, answer::Ok};
    w->Option10->click();
    EXPECT_EQ(prompter->shown.back().text, "Left Click on [OK] then Left Click on TARGET for the Collision Interface.");
    w->Picture2_MouseDown(1, 2000, 1500);
    EXPECT_EQ(w->State.ViewCentreX, W / 2 - 2000);
    EXPECT_EQ(w->State.ViewCentreY, H / 2 - 1500);
    EXPECT_EQ(w->State.InterfaceShiftX, 0);
    // The running animation starts again at its next record, placed on the target.
    runner(1)->tick();
    EXPECT_EQ(w->State.GraphOrigin, (std::array<double, 2>{2000, 1500}));
}

}  // namespace
}  // namespace molvane::smac
