// Every window the program registers, typed into with the keyboard alone: a click on
// each input on show, then digits, a decimal point and Backspace as key events. The
// input must read back what was typed, and Escape closes the edit box's menu. A
// window registered later is covered too;
// windows without inputs (the look-up, the key and link boards) have nothing to type.

#include <QtCore/QPointer>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/module_registry.h"
#include "core/prompter.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using WindowTypingTest = test::MolvaneTest;

TEST_F(WindowTypingTest, DigitsPointAndBackspaceReachEveryInputOfEveryWindow) {
    test::UseShippedData();
    RegisterAllModules(*currentModules());
    int windows = 0, typedInto = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        // A window whose solver says, on a keystroke, that its data have no solution
        // (or that they demand more friction than the surface has, or that a vehicle
        // stops before the impact) is answered; any other question fails below.
        prompter->answers.assign(200, answer::Ok);
        const size_t asked = prompter->shown.size();
        QPointer<QObject> made = m.create({});
        auto* w = qobject_cast<Form*>(made.data());
        if (!w) {
            delete made.data();
            continue;
        }
        ++windows;
        w->resize(1100, 700);
        QApplication::processEvents();
        int typed = 0;
        for (int i : w->Label.indices()) {
            ValueLabel* input = w->Label(i);
            // An input the window has switched off (one of two alternatives) takes no keys.
            if (!input || !input->isVisibleTo(w) || !input->isEnabled()) continue;
            // Both keyboards by turns; the last digit is taken back.
            const auto pad = typed % 2 ? test::KeyPad::Numeric : test::KeyPad::Main;
            QWidget* box = test::TypeIntoInput(*w, i, QStringLiteral("12.34\b"), pad);
            ASSERT_TRUE(made);
            EXPECT_EQ(box, w->TextS) << "input " << i;
            EXPECT_EQ(w->TextS->text(), "12.3") << "input " << i;
            EXPECT_EQ(input->caption(), "12.3") << "input " << i;
            if (typed == 0) {
                // Escape closes the edit box's own menu, as in any edit box.
                QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(box, &menuKey);
                QPointer<QWidget> menu = QApplication::activePopupWidget();
                EXPECT_TRUE(menu) << "the edit box's menu";
                if (menu) QTest::keyClick(menu, Qt::Key_Escape);
                QApplication::processEvents();
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Escape left the menu open";
                if (QWidget* open = QApplication::activePopupWidget()) open->close();
            }
            ++typed;
        }
        if (typed > 0) ++typedInto;
        for (size_t k = asked; k < prompter->shown.size(); ++k)
            EXPECT_TRUE(prompter->shown[k].text == "No Solution Possible for Data Entered!" ||
                        prompter->shown[k].text == "Total friction required exceeds the available friction." ||
                        prompter->shown[k].text == "Data on Primary vehicle is inconsistent and needs attention")
                << prompter->shown[k].text.toStdString();
        prompter->answers.clear();
        delete made.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(windows, 3);
    EXPECT_GE(typedInto, 3);  // the deceleration, acceleration and factor windows at least
}

// A click on an input's caption starts editing that input: the user pointed at it, so
// the keys typed next go there and never change the input edited before. Every
// registered window, with the caption of another input than the one being edited.
TEST_F(WindowTypingTest, AClickOnACaptionEditsThatInput) {
    test::UseShippedData();
    RegisterAllModules(*currentModules());
    int checked = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        prompter->answers.assign(200, answer::Ok);
        QPointer<QObject> made = m.create({});
        auto* w = qobject_cast<Form*>(made.data());
        if (!w) {
            delete made.data();
            continue;
        }
        w->resize(1100, 700);
        QApplication::processEvents();
        // The inputs on show with a caption of their own, each caption one input's.
        std::vector<std::pair<int, QLabel*>> captioned;
        for (int i : w->Label.indices()) {
            ValueLabel* input = w->Label(i);
            if (!input || !input->isVisibleTo(w) || !input->isEnabled()) continue;
            QLabel* caption = CaptionLabelOf(input);
            if (!caption || !caption->isVisibleTo(w)) continue;
            const bool shared =
                std::any_of(captioned.begin(), captioned.end(), [&](const auto& c) { return c.second == caption; });
            if (!shared) captioned.emplace_back(i, caption);
        }
        if (captioned.size() >= 2) {
            const auto [first, firstCaption] = captioned.front();
            const auto [other, otherCaption] = captioned.back();
            test::TypeIntoInput(*w, first, QStringLiteral("7"));
            ASSERT_TRUE(made);
            QTest::mouseClick(otherCaption, Qt::LeftButton, {}, QPoint(2, otherCaption->height() / 2));
            ASSERT_TRUE(made);
            // The click completes the first value (a window may show it as it takes it);
            // what it shows then, the keys typed next leave alone.
            const QString firstShown = w->Label(first)->caption();
            EXPECT_EQ(w->editLabelIndex(), other) << "caption \"" << otherCaption->text().toStdString() << "\"";
            if (QWidget* focused = test::FocusedControl(*w)) test::TypeKeys(focused, QStringLiteral("66"));
            ASSERT_TRUE(made);
            EXPECT_EQ(w->Label(first)->caption(), firstShown) << "the keys changed the input edited before";
            ++checked;
        }
        prompter->answers.clear();
        delete made.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GE(checked, 40);
}

}  // namespace
}  // namespace molvane
