#include "forms/form.h"

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <functional>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/keypad.h"
#include "core/typed_number.h"
#include "forms/form_builder.h"
#include "forms/inline_editor.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/number_pad.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

// A small window: frame 1 holds inputs 1 to 3, frame 2 holds input 4 in an inner
// frame 5. Every store is recorded.
class TestWindow : public Form {
public:
    struct Store {
        int index;
        QString text;
        double value;
    };
    std::vector<Store> stores;
    std::vector<int> helpKeys;
    std::vector<int> typedKeys;  // what Form_KeyPress saw; it takes Escape, as a picture's redraw does
    int loads = 0, activations = 0, resizes = 0, autoSaves = 0;
    bool refuseUnload = false;
    KeyWalk walk;  // the walk the window declares (default: every input on show)
    // The editing moments in order: "left 1>2 (12)" (the input left, where to, its
    // caption then), "prepare 2", "unload".
    QStringList moments;
    std::function<bool(int, int)> leaving;  // the window's own step as an input is left

    TestWindow() {
        GridBuilder top(this);
        GridBuilder a = top.frame(Frame, 1, QStringLiteral("Vehicle"));
        a.input(Label, 1, QStringLiteral("Speed"), QStringLiteral("M/H"), QStringLiteral("Initial speed"));
        a.input(Label, 2, QStringLiteral("Distance"), QStringLiteral("ft"));
        a.input(Label, 3, QStringLiteral("Time"), QStringLiteral("s"));
        GridBuilder b = top.frame(Frame, 2, QStringLiteral("Surface"));
        GridBuilder inner = b.frame(Frame, 5, QStringLiteral("Grade"));
        inner.input(Label, 4, QStringLiteral("Grade"), QStringLiteral("%"));
        top.span(checkNP());
        top.span(frameNP());
        resize(400, 300);
        CaseExt = QStringLiteral("tst");
    }

protected:
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Resize() override { ++resizes; }
    void Form_Unload(bool& cancel) override {
        moments << QStringLiteral("unload");
        cancel = refuseUnload;
    }
    bool inputLeft(int left, int next) override {
        moments << QStringLiteral("left %1>%2 (%3)").arg(left).arg(next).arg(Label(left)->caption());
        return !leaving || leaving(left, next);
    }
    void prepareEdit(int index) override { moments << QStringLiteral("prepare %1").arg(index); }
    void writeCase(CaseWriter& w) override {
        ++autoSaves;
        w.number(2000).endLine();
    }
    void helpKey(int code) override { helpKeys.push_back(code); }
    bool Form_KeyPress(int ascii) override {
        typedKeys.push_back(ascii);
        return ascii == 27;
    }
    KeyWalk keyWalk() const override { return walk; }
    void inputChanged(int index, const QString& text) override {
        stores.push_back({index, text, readInput(index).value});
    }
};

void pressKey(QWidget* target, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(target, &press);
}

class FormTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        test::MolvaneTest::SetUp();
        w = std::make_unique<TestWindow>();
        w->load();
        QApplication::processEvents();
    }
    void TearDown() override {
        w.reset();
        test::MolvaneTest::TearDown();
    }
    std::unique_ptr<TestWindow> w;
};

TEST(InlineEditorRect, WorkedExampleAndOffsetsAreConsumedOnce) {
    int top = 0, left = 0;
    EXPECT_EQ(InlineEditorRect({1000, 2000, 300, 1200}, 500, 100, top, left), (TwipRect{1530, 2130, 235, 1135}));
    // A label in an inner frame at 200/300: offsets once, then back to 0.
    top = 200, left = 300;
    EXPECT_EQ(InlineEditorRect({1000, 2000, 300, 1200}, 500, 100, top, left), (TwipRect{1730, 2430, 235, 1135}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(InlineEditorRect({1000, 2000, 300, 1200}, 500, 100, top, left), (TwipRect{1530, 2130, 235, 1135}));
}

TEST(InlineEditorRect, WalkingWrapsWithinTheGroup) {
    const std::vector<int> g{1, 2, 4};
    EXPECT_EQ(NextInputIndex(g, 2, +1), 4);
    EXPECT_EQ(NextInputIndex(g, 4, +1), 1);
    EXPECT_EQ(NextInputIndex(g, 1, -1), 4);
    EXPECT_EQ(NextInputIndex(g, 3, +1), 1);  // not in the group (hidden meanwhile)
    EXPECT_EQ(NextInputIndex(g, 3, -1), 4);
    EXPECT_EQ(NextInputIndex({}, 1, +1), -1);
}

TEST_F(FormTest, EditorLiesOverTheLabelThroughEveryFrame) {
    // Laid out by hand in pixels (15 twips each): frame at left 10, top 20; label at
    // left 40, top 30 in it, 80 × 20. Label 2100/2250 twips... the editor goes 30 twips
    // in and is 65 twips smaller: top (20+30)*15+30 = 780 tw = 52 px, height 235 tw.
    Form f;
    auto* frame = f.Frame.add(1, new QGroupBox(&f));
    frame->setGeometry(10, 20, 200, 100);
    auto* label = f.Label.add(7, new ValueLabel(frame));
    label->setGeometry(40, 30, 80, 20);
    label->setCaption(QStringLiteral(" 12.5"));
    label->setToolTip(QStringLiteral("Speed"));
    f.resize(300, 200);
    f.load();
    f.Label_Click(7);
    EXPECT_EQ(f.TextS->geometry(), QRect(52, 52, 76, 16));
    EXPECT_TRUE(f.TextS->isVisible());
    EXPECT_EQ(f.TextS->text(), " 12.5");
    EXPECT_EQ(f.TextS->toolTip(), "Speed");
    EXPECT_EQ(f.TextS->selectedText(), " 12.5");
    EXPECT_EQ(f.editLabelIndex(), 7);
}

// The edit box stands inside its input and keeps a frame and margins of its own: over
// a caption that fills its input (the room the window keeps for it) it reaches on to
// the right as far as the caption needs, so the caption reads whole in it (one pixel
// short, the box scrolls it), and the input keeps its size; over a shorter caption it
// is as it always was.
TEST_F(FormTest, TheEditBoxHasRoomForTheCaptionItEdits) {
    for (const char* caption : {"See ToolTip", "-17516.0995", "Wide Description Of A Vehicle", "12"}) {
        SCOPED_TRACE(caption);
        KeepRoomFor(w->Label(2), QString::fromLatin1(caption));
        w->Label(2)->setCaption(QString::fromLatin1(caption));
        w->settleLayout();
        const QRect input(w->Label(2)->mapTo(w.get(), QPoint(0, 0)), w->Label(2)->size());
        w->Label_Click(2);
        w->settleLayout();
        const QLineEdit& box = *w->TextS;
        EXPECT_GE(test::EditBoxTextRoom(box), box.fontMetrics().horizontalAdvance(box.text()) + 1);
        EXPECT_EQ(QRect(w->Label(2)->mapTo(w.get(), QPoint(0, 0)), w->Label(2)->size()), input);
        EXPECT_EQ(box.x(), input.x() + 2);
        if (std::string(caption) == "12") {
            EXPECT_LT(box.geometry().right(), input.right());
        }
    }
}

// A long text typed keeps its input's width: nothing beside it moves and no window
// grows; the edit box keeps its width too and scrolls the text, and once editing moves
// on the input still has the width it had, the text ending in an ellipsis. So does a
// long caption the window puts in once it is on show (a unit switch, a case opened):
// whole in the input's hint and in the edit box, never a wider input.
TEST_F(FormTest, ALongTextTypedKeepsItsInputsWidthAndScrollsInTheBox) {
    w->settleLayout();
    const int opened = w->Label(2)->width();
    const QString wide = QStringLiteral("Wide Description Of A Vehicle");
    // The box lies within its input and scrolls what it cannot show.
    const auto boxStaysOnItsInput = [&] {
        const QLineEdit& box = *w->TextS;
        const QRect input(w->Label(2)->mapTo(w.get(), QPoint()), w->Label(2)->size());
        EXPECT_TRUE(input.contains(QRect(box.mapTo(w.get(), QPoint()), box.size())));
        EXPECT_LT(test::EditBoxTextRoom(box), box.fontMetrics().horizontalAdvance(wide));
    };
    test::TypeOver(*w, 2, wide);
    w->settleLayout();
    EXPECT_EQ(w->Label(2)->width(), opened);
    EXPECT_EQ(w->Label(2)->caption(), wide);
    EXPECT_EQ(w->TextS->text(), wide);
    boxStaysOnItsInput();
    test::PressKey(w->TextS, Qt::Key_Return);
    w->settleLayout();
    EXPECT_EQ(w->Label(2)->width(), opened);
    // Edited again, the box still scrolls the text within the input.
    w->Label_Click(2);
    w->settleLayout();
    EXPECT_EQ(w->TextS->text(), wide);
    boxStaysOnItsInput();
    test::PressKey(w->TextS, Qt::Key_Return);
    w->settleLayout();
    EXPECT_TRUE(w->Label(2)->cutsCaption());
    w->Label(2)->setCaption(wide + QStringLiteral(" Put In"));
    w->settleLayout();
    EXPECT_EQ(w->Label(2)->width(), opened);
    EXPECT_TRUE(w->Label(2)->cutsCaption());
    w->Label_Click(2);
    w->settleLayout();
    EXPECT_EQ(w->TextS->text(), wide + QStringLiteral(" Put In"));
    boxStaysOnItsInput();
    // A shorter one shows whole again.
    w->Label(2)->setCaption(QStringLiteral("12"));
    EXPECT_FALSE(w->Label(2)->cutsCaption());
}

TEST_F(FormTest, PadAppendsAndStoresTheNewValue) {
    w->Label(1)->setCaption(QStringLiteral("1.2"));
    w->Label_Click(1);
    w->stores.clear();
    w->frameNP()->CommandNP.click(5);
    EXPECT_EQ(w->Label(1)->caption(), "1.25");
    EXPECT_EQ(w->TextS->text(), "1.25");
    ASSERT_FALSE(w->stores.empty());
    EXPECT_EQ(w->stores.back().index, 1);
    EXPECT_DOUBLE_EQ(w->stores.back().value, 1.25);
    for (int k : {keypad::Point, keypad::Minus, keypad::Plus}) w->CommandNP_Click(k);
    EXPECT_EQ(w->Label(1)->caption(), "1.25.-+");
    // "C" blanks the input and stores the blank.
    w->CommandNP_Click(keypad::Clear);
    EXPECT_EQ(w->Label(1)->caption(), "");
    EXPECT_EQ(w->TextS->text(), "");
    EXPECT_EQ(w->stores.back().text, "");
    EXPECT_DOUBLE_EQ(w->stores.back().value, 0);
}

TEST_F(FormTest, PadSignCanStartANewNumber) {
    w->PadSignStartsNumber = true;
    w->Label(1)->setCaption(QStringLiteral("12"));
    w->Label_Click(1);
    w->CommandNP_Click(keypad::Minus);
    EXPECT_EQ(w->Label(1)->caption(), "-");
    w->CommandNP_Click(5);
    EXPECT_EQ(w->Label(1)->caption(), "-5");
    w->CommandNP_Click(keypad::Plus);  // a second sign starts again
    w->CommandNP_Click(3);
    EXPECT_EQ(w->Label(1)->caption(), "+3");
    EXPECT_TRUE(w->padCharacter().isEmpty());  // only while the button enters its text
}

TEST_F(FormTest, PadMovesLikeTheKeysWithoutChangingTheInput) {
    w->Label(2)->setCaption(QStringLiteral("30"));
    w->Label_Click(2);
    w->stores.clear();
    w->CommandNP_Click(keypad::Enter);
    EXPECT_EQ(w->editLabelIndex(), 3);
    w->CommandNP_Click(keypad::Up);
    w->CommandNP_Click(keypad::Up);
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_EQ(w->Label(2)->caption(), "30");
    // Coming back to input 2 copies its caption into the edit box, which stores the
    // same value again; nothing else touches it.
    for (const auto& s : w->stores) {
        if (s.index == 2) {
            EXPECT_EQ(s.text, "30");
        }
    }
}

// The value typed is complete once editing moves on or starts again on its input
// (keys, a click, the pad's Enter, code), or ends where it stands (the focus leaves
// the edit box, the window closes): the window hears it once the keys typed are
// stored, before the next input is prepared, and may move the editing itself. The pad
// typing into the input it edits completes nothing.
TEST_F(FormTest, AValueIsCompleteOnceEditingMovesOnOrEnds) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const struct {
        const char* how;
        std::function<void()> move;
        QStringList moments;
    } moves[] = {
        {"Enter", [&] { test::PressKey(w->TextS, Qt::Key_Return); }, {"left 1>2 (12)", "prepare 2"}},
        {"Tab", [&] { test::PressKey(w->TextS, Qt::Key_Tab); }, {"left 1>2 (12)", "prepare 2"}},
        {"Up", [&] { test::PressKey(w->TextS, Qt::Key_Up); }, {"left 1>4 (12)", "prepare 4"}},
        {"a click", [&] { QTest::mouseClick(w->Label(3), Qt::LeftButton); }, {"left 1>3 (12)", "prepare 3"}},
        {"the pad's Enter", [&] { w->CommandNP_Click(keypad::Enter); }, {"left 1>2 (12)", "prepare 2"}},
        {"code", [&] { w->Label_Click(1); }, {"left 1>1 (12)", "prepare 1"}},
        {"the focus", [&] { QTest::mouseClick(w->findChild<QPushButton*>(), Qt::LeftButton); }, {"left 1>-1 (12)"}},
    };
    auto* command = new QPushButton(QStringLiteral("Command"), w.get());
    command->show();
    for (const auto& m : moves) {
        SCOPED_TRACE(m.how);
        test::TypeOver(*w, 1, QStringLiteral("1"));
        w->moments.clear();
        w->CommandNP_Click(2);  // typed on, not left
        EXPECT_EQ(w->moments, QStringList{"prepare 1"});
        w->moments.clear();
        m.move();
        EXPECT_EQ(w->moments, m.moments);
    }
    // A window that moves the editing itself: editing does not go on to the input
    // the keys named.
    w->leaving = [&](int left, int next) {
        if (left != 1 || next != 2) return true;
        w->Label_Click(4);
        return false;
    };
    test::TypeOver(*w, 1, QStringLiteral("7"));
    w->moments.clear();
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->moments, (QStringList{"left 1>2 (7)", "left 1>4 (7)", "prepare 4"}));
    EXPECT_EQ(w->editLabelIndex(), 4);
    EXPECT_EQ(w->TextS->geometry().center().y(), w->Label(4)->mapTo(w.get(), w->Label(4)->rect().center()).y());
    // Closing: the value is complete before the unload.
    test::TypeKeys(w->TextS, QStringLiteral("3"));
    w->moments.clear();
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w->moments, (QStringList{"left 4>-1 (3)", "unload"}));
}

// A click that edits nothing (an input's caption, an empty spot of its panel) leaves
// the edit box over its input with its caret, and the keys typed next land there, on a
// window and on a window whose panels lie on a scrolling page.
TEST_F(FormTest, KeysAfterAClickThatEditsNothingLandInTheInputEdited) {
    class PagedWindow : public Form {
    public:
        PagedWindow() {
            GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Train"), page())));
            (new QVBoxLayout(page()))->addWidget(Frame(1));
            in.input(Label, 1, QStringLiteral("Speed (Train)"));
            in.input(Label, 2, QStringLiteral("Distance"));
            resize(400, 300);
        }
    };
    PagedWindow paged;
    paged.load();
    for (Form* f : {static_cast<Form*>(w.get()), static_cast<Form*>(&paged)}) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QLabel* caption = nullptr;
        for (QLabel* l : f->findChildren<QLabel*>())
            if (l->text().startsWith(QLatin1String("Speed"))) caption = l;
        ASSERT_NE(caption, nullptr);
        QGroupBox* panel = f->Frame(1);
        const QPoint empty(panel->width() - 2, panel->height() - 2);
        ASSERT_EQ(panel->childAt(empty), nullptr);
        for (QWidget* clicked : {static_cast<QWidget*>(caption), static_cast<QWidget*>(panel)}) {
            test::TypeIntoInput(*f, 1, QStringLiteral("77"));
            QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked == panel ? empty : clicked->rect().center());
            EXPECT_EQ(test::FocusedControl(*f), f->TextS) << clicked->metaObject()->className();
            test::TypeKeys(test::FocusedControl(*f), QStringLiteral("\b\b66"));
            EXPECT_EQ(f->Label(1)->caption(), "66") << clicked->metaObject()->className();
            EXPECT_EQ(f->editLabelIndex(), 1);
        }
    }
}

TEST_F(FormTest, CheckBoxShowsThePad) {
    EXPECT_FALSE(w->frameNP()->isVisible());
    w->checkNP()->setChecked(true);
    EXPECT_TRUE(w->frameNP()->isVisible());
    w->checkNP()->setChecked(false);
    EXPECT_FALSE(w->frameNP()->isVisible());
}

TEST_F(FormTest, KeysWalkTheInputsOnShowAndWrap) {
    w->Label(3)->hide();
    w->Label_Click(2);
    pressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 4);  // 3 is hidden
    pressKey(w->TextS, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), 1);  // wraps
    pressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 4);
    pressKey(w->TextS, Qt::Key_Enter);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// Tab walks like Down and Shift+Tab like Up, from the edit box and from any other
// control of the window (a button the user clicked); the keys typed next land in the
// input the walk reached. Ctrl+Tab is the document area's.
TEST_F(FormTest, TabWalksTheInputsLikeDownAndShiftTabLikeUp) {
    auto* button = new QCheckBox(QStringLiteral("Option"), w.get());
    button->setFocusPolicy(Qt::StrongFocus);
    button->show();
    const struct {
        QWidget* from;
        int qtKey;
        Qt::KeyboardModifiers mods;
        int start, reached;
    } cases[] = {
        {w->TextS, Qt::Key_Tab, Qt::NoModifier, 1, 2},
        {w->TextS, Qt::Key_Tab, Qt::NoModifier, 4, 1},  // round, as Down
        {w->TextS, Qt::Key_Tab, Qt::ShiftModifier, 1, 4},
        {w->TextS, Qt::Key_Backtab, Qt::ShiftModifier, 2, 1},
        {button, Qt::Key_Tab, Qt::NoModifier, 2, 3},
        {w->TextS, Qt::Key_Tab, Qt::ControlModifier, 2, 2},
    };
    for (const auto& k : cases) {
        w->Label_Click(k.start);
        if (k.from != w->TextS) k.from->setFocus();
        pressKey(k.from, k.qtKey, k.mods);
        EXPECT_EQ(w->editLabelIndex(), k.reached) << k.start << " " << k.qtKey << " " << int(k.mods);
    }
    w->Label_Click(1);
    QTest::keyClick(w->TextS, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : w->TextS, QStringLiteral("25"));
    EXPECT_EQ(w->Label(2)->caption(), QStringLiteral("25"));
}

// A declared order walks the inputs as the screen shows them; a walk that does not go
// round stays on its last input (and on its first, going back).
TEST_F(FormTest, DeclaredWalkOrderAndAWalkThatStopsAtItsEnds) {
    w->walk.order = {1, 3, 2, 4};
    std::vector<int> seen;
    w->Label_Click(1);
    for (int i = 0; i < 4; ++i) {
        pressKey(w->TextS, Qt::Key_Return);
        seen.push_back(w->editLabelIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 4, 1}));
    w->walk.order.clear();
    w->walk.round = false;
    w->Label_Click(4);
    pressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), 4);
    pressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), 3);
    w->Label_Click(1);
    pressKey(w->TextS, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// The edit box's own menu takes its keys: Escape closes it though the window takes
// Escape, and Down moves in the menu without walking the inputs.
TEST_F(FormTest, AnOpenPopupMenuTakesItsOwnKeys) {
    w->show();
    w->Label_Click(2);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), w->TextS->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w->TextS, &menuKey);
    QPointer<QWidget> menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), 2);
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w->typedKeys.empty());
    if (QWidget* open = QApplication::activePopupWidget()) open->close();
    // Outside a popup the window still sees Escape first.
    QTest::keyClick(w->TextS, Qt::Key_Escape);
    EXPECT_EQ(w->typedKeys, std::vector<int>{27});
}

TEST_F(FormTest, HelpKeysGoToTheHookOnlyF1ToF9) {
    w->Label_Click(1);
    pressKey(w->TextS, Qt::Key_F1);
    pressKey(w->TextS, Qt::Key_F5);
    pressKey(w->TextS, Qt::Key_F9);
    pressKey(w->TextS, Qt::Key_F10);
    EXPECT_EQ(w->helpKeys, (std::vector<int>{112, 116, 120}));
}

TEST_F(FormTest, TypedTextIsStoredByTheEditFrame) {
    w->Label_Click(1);
    w->stores.clear();
    const auto type = [this](const char* text) {
        test::TypeOver(*w, 1, QString::fromLatin1(text), 0);
    };  // pasted whole
    // Exactly one blank empties the box, which blanks the input.
    type(" ");
    EXPECT_EQ(w->TextS->text(), "");
    EXPECT_EQ(w->Label(1)->caption(), "");
    ASSERT_FALSE(w->stores.empty());
    EXPECT_EQ(w->stores.back().text, "");
    // Text that is not wholly a number stores 0 while the label shows it as typed:
    // "45 mph" is not 45, nor "12,5" 12.
    for (const char* text : {"abc", "45 mph", "12,5"}) {
        type(text);
        EXPECT_EQ(w->Label(1)->caption(), text);
        EXPECT_DOUBLE_EQ(w->stores.back().value, 0) << text;
    }
    // A text of two blanks is kept (only exactly one blank is emptied).
    type("  ");
    EXPECT_EQ(w->TextS->text(), "  ");
}

// An input that keeps its value in its caption takes the caption the edit box is laid
// over (a click re-applies the input), but never text that code shows in the box
// while computing is off, as a default shown over the input edited last.
TEST_F(FormTest, CodeShowingADefaultInTheEditBoxWithComputingOffStoresNothing) {
    w->Label(2)->setCaption(QStringLiteral("12"));
    w->stores.clear();
    w->Label_Click(2);
    ASSERT_EQ(w->stores.size(), 1u);  // re-applied
    EXPECT_EQ(w->stores[0].text, "12");
    computeFlags().ComputeReady = false;
    w->TextS->setText(QStringLiteral("340"));
    computeFlags().ComputeReady = true;
    EXPECT_EQ(w->Label(2)->caption(), "12");
    EXPECT_EQ(w->stores.size(), 1u);
}

TEST_F(FormTest, EachWindowEditsItsOwnInputAfterAnotherWindowWasUsed) {
    TestWindow other;
    other.load();
    w->Label_Click(1);
    other.Label_Click(3);
    w->stores.clear();
    w->TextS->selectAll();
    test::TypeKeys(w->TextS, QStringLiteral("7"));
    EXPECT_EQ(w->Label(1)->caption(), "7");
    EXPECT_EQ(w->Label(3)->caption(), "");
    ASSERT_EQ(w->stores.size(), 1u);
    EXPECT_EQ(w->stores[0].index, 1);
    w->activate();
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_EQ(other.editLabelIndex(), 3);
}

TEST_F(FormTest, LifeCycle) {
    EXPECT_EQ(w->loads, 1);
    w->load();
    EXPECT_EQ(w->loads, 1);
    EXPECT_TRUE(w->isVisible());
    const int activations = w->activations;
    w->activate();
    EXPECT_EQ(w->activations, activations + 1);
    const int resizes = w->resizes;
    w->refresh();
    EXPECT_EQ(w->resizes, resizes + 1);
    w->resize(500, 400);
    EXPECT_GT(w->resizes, resizes + 1);

    w->refuseUnload = true;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(w->autoSaves, 0);
    w->refuseUnload = false;
    int unloadedSignals = 0;
    QObject::connect(w.get(), &Form::unloaded, [&] { ++unloadedSignals; });
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w->autoSaves, 1);
    EXPECT_EQ(unloadedSignals, 1);
}

}  // namespace
}  // namespace molvane

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace molvane {
namespace {

TEST(ClassicKeyCode, Table) {
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Return), 13);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Enter), 13);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Escape), 27);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Up), 38);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Down), 40);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_F10), 121);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_5), 53);
    EXPECT_EQ(ClassicKeyCode(Qt::Key_Eacute), 0);
    EXPECT_EQ(ClassicShift(Qt::ShiftModifier | Qt::AltModifier), 5);
}

TEST_F(FormTest, InAnMdiAreaActivationAndCloseGoThroughTheSubWindow) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* form = new TestWindow;
    form->setCaption(QStringLiteral("ADF (1) - Acceleration"));
    QMdiSubWindow* sub = area.addSubWindow(form);
    form->load();
    area.setActiveSubWindow(nullptr);
    const int activations = form->activations;
    area.setActiveSubWindow(sub);
    EXPECT_EQ(form->activations, activations + 1);
    EXPECT_EQ(sub->windowTitle(), "ADF (1) - Acceleration");
    form->refuseUnload = true;
    EXPECT_FALSE(sub->close());
    form->refuseUnload = false;
    EXPECT_TRUE(sub->close());
    EXPECT_EQ(form->autoSaves, 1);
}

// Ctrl+F4 closes the active window through its sub-window (so its unload runs), as
// on every desktop; it is no help key.
TEST_F(FormTest, CtrlF4ClosesTheWindowAndOpensNoHelp) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto* form = new TestWindow;
    QPointer<QMdiSubWindow> sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->load();
    sub->show();
    ASSERT_TRUE(sub->isVisible());
    form->Label_Click(form->Label.indices().front());
    test::PressKey(form->TextS, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(form->helpKeys.empty());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sub.isNull() || !sub->isVisible());
}

}  // namespace
}  // namespace molvane
