// The default key walk follows the screen: down a column, then the next column.

#include "forms/reading_order.h"

#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>

#include "forms/form.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A window drawn by hand: panels (inside the window or another panel) and inputs in
// them, each at a place in its parent.
struct Sketch {
    struct Panel {
        int id, inside;  // inside 0: the window
        QRect at;
    };
    struct Input {
        int index, inside;
        QRect at;
    };
    std::vector<Panel> panels;
    std::vector<Input> inputs;
};

class SketchedWindow : public Form {
public:
    KeyWalk walk;
    explicit SketchedWindow(const Sketch& s) {
        std::map<int, QWidget*> parents{{0, this}};
        for (const auto& p : s.panels) {
            auto* box = Frame.add(p.id, new QGroupBox(parents.at(p.inside)));
            box->setGeometry(p.at);
            parents[p.id] = box;
        }
        for (const auto& i : s.inputs) Label.add(i.index, new ValueLabel(parents.at(i.inside)))->setGeometry(i.at);
        resize(900, 700);
    }
    std::vector<int> shownInputs() const {
        std::vector<int> shown;
        for (int i : Label.indices())
            if (Label(i)->isVisibleTo(this)) shown.push_back(i);
        return shown;
    }

protected:
    KeyWalk keyWalk() const override { return walk; }
};

class ReadingOrderTest : public test::MolvaneTest {};

QRect InputRowAt(int n, int x = 100) { return QRect(x, 20 + 30 * n, 60, 20); }

TEST_F(ReadingOrderTest, DownAColumnThenTheNext) {
    const struct {
        const char* what;
        Sketch sketch;
        std::vector<int> order;
    } cases[] = {
        // Two panels side by side, numbered across: the left panel is read first.
        {"panels side by side",
         {{{1, 0, {10, 10, 200, 200}}, {2, 0, {220, 10, 200, 200}}},
          {{1, 1, InputRowAt(0)}, {3, 1, InputRowAt(1)}, {2, 2, InputRowAt(0)}, {4, 2, InputRowAt(1)}}},
         {1, 3, 2, 4}},
        // A panel across the top, two columns below it: the top first, then each
        // column down its panels, though the right column starts higher.
        {"a band above two columns of panels",
         {{{1, 0, {10, 10, 410, 60}},
           {2, 0, {10, 80, 200, 100}},
           {3, 0, {10, 190, 200, 100}},
           {4, 0, {220, 75, 200, 215}}},
          {{9, 1, InputRowAt(0)},
           {1, 2, InputRowAt(0)},
           {3, 3, InputRowAt(0)},
           {2, 4, InputRowAt(0)},
           {4, 4, InputRowAt(1)}}},
         {9, 1, 3, 2, 4}},
        // Inside one panel, an input beside another belongs to its row.
        {"two inputs on one row",
         {{{1, 0, {10, 10, 400, 200}}},
          {{1, 1, InputRowAt(0)}, {2, 1, InputRowAt(1, 250)}, {3, 1, InputRowAt(1)}, {4, 1, InputRowAt(2)}}},
         {1, 3, 2, 4}},
        // A table of two vehicles: down the first vehicle, then the second.
        {"a table of two columns",
         {{{1, 0, {10, 10, 400, 200}}},
          {{1, 1, InputRowAt(0)},
           {2, 1, InputRowAt(0, 250)},
           {3, 1, InputRowAt(1)},
           {4, 1, InputRowAt(1, 250)},
           {5, 1, InputRowAt(2)}}},
         {1, 3, 5, 2, 4}},
        // A panel inside a panel is read where it lies, among the inputs around it.
        {"a panel inside a panel",
         {{{1, 0, {10, 10, 400, 300}}, {2, 1, {10, 50, 300, 80}}},
          {{3, 1, InputRowAt(0)}, {1, 2, {20, 20, 60, 20}}, {2, 1, InputRowAt(5)}}},
         {3, 1, 2}},
        // Inputs on the window itself, outside any panel, beside a panel.
        {"inputs outside any panel",
         {{{1, 0, {300, 10, 200, 200}}}, {{1, 1, InputRowAt(0)}, {5, 0, InputRowAt(1, 20)}, {4, 0, InputRowAt(0, 20)}}},
         {4, 5, 1}},
        // Not laid out (all in one place): the index order.
        {"nothing laid out", {{}, {{3, 0, InputRowAt(0)}, {1, 0, InputRowAt(0)}, {2, 0, InputRowAt(0)}}}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SketchedWindow w(c.sketch);
        EXPECT_EQ(InReadingOrder(w, w.shownInputs()), c.order) << c.what;
    }
}

// Tab, Enter and Down walk in reading order with real keys, Shift+Tab and Up back; a
// hidden input is passed over by the default walk, by a declared range and by a
// declared order.
TEST_F(ReadingOrderTest, KeysWalkTheScreenAndPassOverHiddenInputs) {
    const Sketch sketch{{{1, 0, {10, 10, 200, 200}}, {2, 0, {220, 10, 200, 200}}},
                        {{1, 1, InputRowAt(0)},
                         {3, 1, InputRowAt(1)},
                         {5, 1, InputRowAt(2)},
                         {2, 2, InputRowAt(0)},
                         {4, 2, InputRowAt(1)}}};
    const struct {
        const char* what;
        KeyWalk walk;
        std::vector<int> order;  // from input 1 on, with input 5 hidden
    } cases[] = {
        {"the screen", {}, {1, 3, 2, 4}},
        {"a declared range", {1, 5, {}}, {1, 2, 3, 4}},
        {"a declared range with a skip", {1, 5, {2}}, {1, 3, 4}},
        {"a declared order", {0, -1, {}, {1, 5, 4, 3, 2}}, {1, 4, 3, 2}},
    };
    for (const auto& c : cases) {
        SketchedWindow w(sketch);
        w.walk = c.walk;
        w.Label(5)->hide();
        w.load();
        for (auto [key, mods, back] : {std::tuple{Qt::Key_Tab, Qt::NoModifier, false},
                                       {Qt::Key_Return, Qt::NoModifier, false},
                                       {Qt::Key_Down, Qt::NoModifier, false},
                                       {Qt::Key_Backtab, Qt::ShiftModifier, true},
                                       {Qt::Key_Up, Qt::NoModifier, true}}) {
            w.Label_Click(c.order.front());
            std::vector<int> seen{w.editLabelIndex()};
            for (std::size_t n = 0; n < c.order.size(); ++n) {
                test::PressKey(w.TextS, key, mods);
                seen.push_back(w.editLabelIndex());
            }
            std::vector<int> expected = c.order;
            if (back) std::reverse(expected.begin() + 1, expected.end());
            expected.push_back(expected.front());
            EXPECT_EQ(seen, expected) << c.what << ", key " << key;
        }
    }
}

// A walk may leave an input on show to a click alone and send the step back from its
// first input to another than its last: the keys never land on the one, a click still
// edits it, and the walk goes on from there; going back comes round short of it.
TEST_F(ReadingOrderTest, AWalkLeavesAnInputToAClickAndComesBackShort) {
    SketchedWindow w({{{1, 0, {10, 10, 200, 200}}},
                      {{1, 1, InputRowAt(0)}, {2, 1, InputRowAt(1)}, {3, 1, InputRowAt(2)}, {4, 1, InputRowAt(3)}}});
    w.walk = {1, 4, {}};
    w.walk.byClickOnly = {4};
    w.walk.backFromFirst = 2;
    w.load();
    const auto walked = [&w](int from, Qt::Key key, Qt::KeyboardModifiers mods, int steps) {
        w.Label_Click(from);
        std::vector<int> seen{w.editLabelIndex()};
        for (int n = 0; n < steps; ++n) {
            test::PressKey(w.TextS, key, mods);
            seen.push_back(w.editLabelIndex());
        }
        return seen;
    };
    EXPECT_EQ(walked(1, Qt::Key_Tab, Qt::NoModifier, 3), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(walked(1, Qt::Key_Up, Qt::NoModifier, 3), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(walked(3, Qt::Key_Backtab, Qt::ShiftModifier, 2), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(walked(4, Qt::Key_Down, Qt::NoModifier, 1), (std::vector<int>{4, 1}));
}

// A disabled input takes no typing: the walk passes over it as over a hidden one.
TEST_F(ReadingOrderTest, KeysPassOverADisabledInput) {
    SketchedWindow w(
        {{{1, 0, {10, 10, 200, 200}}}, {{1, 1, InputRowAt(0)}, {2, 1, InputRowAt(1)}, {3, 1, InputRowAt(2)}}});
    w.Label(2)->setEnabled(false);
    w.load();
    w.Label_Click(1);
    std::vector<int> seen;
    for (int n = 0; n < 2; ++n) {
        test::PressKey(w.TextS, Qt::Key_Tab);
        seen.push_back(w.editLabelIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 1}));
}

}  // namespace
}  // namespace molvane
