#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/prompter.h"
#include "forms/animation_runner.h"
#include "forms/control_array.h"
#include "forms/dialog_prompter.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/label_grid.h"
#include "forms/label_style.h"
#include "forms/runs_hold.h"
#include "support/molvane_test.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

using Widgets = test::MolvaneTest;

TEST_F(Widgets, SettingControlsInCodeRunsTheirHandlersOnce) {
    QWidget host;
    ControlArray<QRadioButton> Option2;
    ControlArray<QCheckBox> Check;
    ControlArray<QLineEdit> Text;
    std::vector<int> clicks, checks, changes;
    Option2.onClick([&](int i) { clicks.push_back(i); });
    Check.onClick([&](int i) { checks.push_back(i); });
    Text.onChange([&](int i) { changes.push_back(i); });
    Option2.add(3, new QRadioButton(&host));
    Option2.add(5, new QRadioButton(&host));
    Check.add(1, new QCheckBox(&host));
    Text.add(0, new QLineEdit(&host));

    Option2(5)->setChecked(true);  // becomes selected: its click runs
    Option2(5)->setChecked(true);  // already selected: nothing
    Option2(3)->setChecked(true);  // 5 is deselected: only 3's click
    EXPECT_EQ(clicks, (std::vector<int>{5, 3}));
    Check(1)->setChecked(true);
    Check(1)->setChecked(false);
    EXPECT_EQ(checks, (std::vector<int>{1, 1}));
    Text(0)->setText(QStringLiteral("a"));
    Text(0)->setText(QStringLiteral("a"));  // no change, no handler
    Text(0)->setText(QStringLiteral("b"));
    EXPECT_EQ(changes, (std::vector<int>{0, 0}));
    EXPECT_EQ(Option2(4), nullptr);
    EXPECT_EQ(Option2.indices(), (std::vector<int>{3, 5}));
}

// The options of one call on a builder are one choice, whatever else the container
// holds: a choice in one group leaves another group's alone, on a row of its own or
// not, and options that join an earlier group (one in each of two arrays) are one
// choice with it. Clearing a choice quietly leaves no option checked and runs no click.
TEST_F(Widgets, EachOptionGroupOfABuilderKeepsItsOwnChoice) {
    QGroupBox menu;
    GridBuilder g(&menu);
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4;
    g.options(Option1, {{1, QStringLiteral("Distance")}, {2, QStringLiteral("Time")}});
    g.options(Option2, {{1, QStringLiteral("Speed")}, {2, QStringLiteral("Factor")}});
    g.optionRow(Option3, QStringLiteral("Solve for"), {{1, QStringLiteral("D")}, {2, QStringLiteral("V")}});
    QButtonGroup* mode = g.options(Option4, {{1, QStringLiteral("Deceleration")}});
    g.options(Option1, {{3, QStringLiteral("Acceleration")}}, mode);
    std::vector<int> clicks;
    Option1.onClick([&](int i) { clicks.push_back(i); });
    for (QRadioButton* o : {Option1(2), Option2(1), Option3(2), Option4(1)}) o->click();
    EXPECT_EQ(test::CheckedOptions(Option1), std::vector<int>{2});
    EXPECT_EQ(test::CheckedOptions(Option2), std::vector<int>{1});
    EXPECT_EQ(test::CheckedOptions(Option3), std::vector<int>{2});
    EXPECT_EQ(test::CheckedOptions(Option4), std::vector<int>{1});
    Option2(2)->click();
    EXPECT_EQ(test::CheckedOptions(Option2), std::vector<int>{2});
    Option1(3)->click();  // joined: it clears Deceleration, and Time stays
    EXPECT_EQ(test::CheckedOptions(Option4), std::vector<int>{});
    EXPECT_EQ(test::CheckedOptions(Option1), (std::vector<int>{2, 3}));
    clicks.clear();
    UncheckQuietly(Option1);
    UncheckQuietly(Option2);
    EXPECT_EQ(test::CheckedOptions(Option1), std::vector<int>{});
    EXPECT_EQ(test::CheckedOptions(Option2), std::vector<int>{});
    EXPECT_TRUE(clicks.empty());
    Option2(1)->click();  // still one choice
    Option2(2)->click();
    EXPECT_EQ(test::CheckedOptions(Option2), std::vector<int>{2});
}

TEST_F(Widgets, AHandlerThatKeepsChangingItsOwnControlIsStopped) {
    QWidget host;
    ControlArray<QLineEdit> Text;
    int runs = 0;
    Text.onChange([&](int i) {
        ++runs;
        Text(i)->setText(Text(i)->text() + QLatin1Char('x'));  // would recurse forever
    });
    Text.add(2, new QLineEdit(&host));
    Text(2)->setText(QStringLiteral("a"));
    EXPECT_EQ(runs, HandlerGuard::kMaxDepth);
    // The guard is released: the next change runs the handler again.
    runs = 0;
    Text(2)->setText(QStringLiteral("b"));
    EXPECT_EQ(runs, HandlerGuard::kMaxDepth);
}

// Every message box says whose it is: one asked for without a title carries the
// program's title; a title asked for stands as it is. Its text stays plain.
TEST_F(Widgets, AMessageBoxAlwaysHasATitle) {
    const struct {
        const char* asked;
        const char* shown;
    } cases[] = {{"", "Molvane"}, {"   ", "Molvane"}, {"Sisters and Clones", "Sisters and Clones"}};
    for (const auto& c : cases) {
        QMessageBox box;
        ComposeMessageBox(box, {QString::fromLatin1(c.asked), QStringLiteral("Proceed?\r<b>No</b> = keep"),
                                MsgIcon::Question, MsgButtons::YesNo, answer::No});
        EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.shown)) << '"' << c.asked << '"';
        EXPECT_EQ(box.text(), QStringLiteral("Proceed?\n<b>No</b> = keep"));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    }
}

TEST(HandlerGuard, CountsNesting) {
    int depth = 0;
    {
        HandlerGuard a(depth);
        EXPECT_TRUE(a.allowed());
        EXPECT_EQ(depth, 1);
    }
    EXPECT_EQ(depth, 0);
    int calls = 0;
    std::function<void()> recurse = [&] { RunGuarded(depth, [&] { ++calls, recurse(); }); };
    recurse();
    EXPECT_EQ(calls, HandlerGuard::kMaxDepth);
    EXPECT_EQ(depth, 0);
}

class AnimationTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        test::MolvaneTest::SetUp();
        window = new Form;
        window->load();
        runner = new AnimationRunner(window);
        runner->setFrame([this](double s, int f) {
            times.push_back(s);
            return f < lastFrame;
        });
    }
    void TearDown() override {
        delete window;
        test::MolvaneTest::TearDown();
    }
    Form* window = nullptr;
    AnimationRunner* runner = nullptr;
    std::vector<double> times;
    int lastFrame = 1000;
};

TEST_F(AnimationTest, PauseStopsTheClockAndFramesUntilResumed) {
    runner->start();
    EXPECT_EQ(runner->state(), AnimState::Running);
    clock->advance(0.5);
    runner->tick();
    runner->pause();
    EXPECT_EQ(runner->state(), AnimState::Paused);
    clock->advance(10);
    runner->tick();  // paused: no frame
    runner->resume();
    clock->advance(0.25);
    runner->tick();
    EXPECT_EQ(times, (std::vector<double>{0.5, 0.75}));
}

// While a hold stands (an Open or Save asking) no frame is drawn and the animation's time
// stands still, as in a pause; it goes on where it was once the hold ends.
TEST_F(AnimationTest, AHoldDrawsNoFrameAndStopsTheClock) {
    runner->start();
    clock->advance(0.5);
    runner->tick();
    {
        const RunsHold hold;
        clock->advance(10);
        runner->tick();
        EXPECT_EQ(runner->state(), AnimState::Running);
    }
    clock->advance(0.25);
    runner->tick();
    EXPECT_EQ(times, (std::vector<double>{0.5, 0.75}));
}

TEST_F(AnimationTest, FinishesWhenTheFrameSaysSoOrAtTheBound) {
    lastFrame = 2;
    runner->start();
    for (int i = 0; i < 10; ++i) runner->tick();
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(runner->state(), AnimState::Finished);

    lastFrame = 1000;
    times.clear();
    runner->setMaxFrames(4);
    runner->start();
    for (int i = 0; i < 10; ++i) runner->tick();
    EXPECT_EQ(times.size(), 4u);
    EXPECT_EQ(runner->state(), AnimState::Finished);
}

TEST_F(AnimationTest, StopsWhenItsWindowClosesOrIsDestroyed) {
    runner->start();
    runner->tick();
    window->close();
    EXPECT_EQ(runner->state(), AnimState::Finished);
    runner->tick();
    EXPECT_EQ(times.size(), 1u);
    runner->start();  // a closed window does not animate again
    EXPECT_EQ(runner->state(), AnimState::Finished);

    auto* plain = new QWidget;
    plain->show();
    QPointer<AnimationRunner> other = new AnimationRunner(plain);
    other->setFrame([](double, int) { return true; });
    other->start();
    plain->close();
    EXPECT_EQ(other->state(), AnimState::Finished);
    other->start();
    delete plain;
    EXPECT_TRUE(other.isNull());
}

TEST(PageCount, AtLeastOnePage) {
    EXPECT_EQ(PageCount(0, 10), 1);
    EXPECT_EQ(PageCount(10, 10), 1);
    EXPECT_EQ(PageCount(11, 10), 2);
    EXPECT_EQ(PageCount(25, 0), 1);
}

TEST_F(Widgets, LabelGridPagesThroughItsRows) {
    LabelGrid grid(10, 3);
    grid.setHeadings({QStringLiteral("Time"), QStringLiteral("Speed"), QStringLiteral("Distance")});
    for (int r = 0; r < 25; ++r) grid.appendRow({QString::number(r), QString::number(r * 2), QString::number(r * 3)});
    EXPECT_EQ(grid.pageCount(), 3);
    EXPECT_EQ(grid.heading(2)->text(), "Distance");
    EXPECT_EQ(grid.heading(3), nullptr);
    EXPECT_EQ(grid.label(0, 1)->text(), "0");
    grid.pageDown();
    EXPECT_EQ(grid.page(), 1);
    EXPECT_EQ(grid.label(0, 0)->text(), "10");
    grid.pageDown();
    grid.pageDown();  // stays on the last page
    EXPECT_EQ(grid.page(), 2);
    EXPECT_EQ(grid.label(4, 2)->text(), "72");
    EXPECT_EQ(grid.label(5, 0)->text(), "");  // past the end: empty
    grid.setCell(24, 0, QStringLiteral("last"));
    EXPECT_EQ(grid.label(4, 0)->text(), "last");
    grid.setRowCount(12);  // the page no longer exists: the last one shows
    EXPECT_EQ(grid.page(), 1);
    EXPECT_EQ(grid.label(1, 0)->text(), "11");
    grid.pageUp();
    grid.pageUp();
    EXPECT_EQ(grid.page(), 0);
    EXPECT_EQ(grid.label(10, 0), nullptr);
    grid.clear();
    EXPECT_EQ(grid.pageCount(), 1);
    EXPECT_EQ(grid.label(0, 0)->text(), "");
}

// A result label takes a mouse selection while the pointer is over it, and keeps one it
// holds when the pointer leaves; otherwise it is a plain label, cheap to change.
TEST_F(Widgets, ResultLabelsAreSelectableUnderThePointer) {
    QLabel l(QStringLiteral("12.5 mph"));
    const Qt::TextInteractionFlags plain = l.textInteractionFlags();
    SetSelectableByMouse(&l);
    EXPECT_EQ(l.textInteractionFlags(), plain);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&l, &enter);
    EXPECT_EQ(l.textInteractionFlags(), Qt::TextSelectableByMouse);
    QCoreApplication::sendEvent(&l, &leave);
    EXPECT_EQ(l.textInteractionFlags(), plain);
    QCoreApplication::sendEvent(&l, &enter);
    l.setSelection(0, 4);
    QCoreApplication::sendEvent(&l, &leave);
    EXPECT_EQ(l.selectedText(), "12.5");
    EXPECT_EQ(l.textInteractionFlags(), Qt::TextSelectableByMouse);
}

}  // namespace
}  // namespace molvane
