#pragma once
// Typing into a window as a user does: a click on an input puts the window's edit box
// over it with the focus, and every character then arrives as a real key event
// (press and release, through the window's key preview) at the control that has the
// focus. Nothing sets the edit box's text directly, so a window that swallows keys
// fails the test that types into it.
//
// Two ways into an input, one for each thing a test means. TypeIntoInput clicks the
// input on show with the mouse and sends the keys to whatever then has the focus, so
// a window that loses the click or the focus fails. TypeOver starts editing from code
// (the input need not be on show) and types over the caption, an empty text deleting
// it, so a case's values go in whatever the window shows at the time.
//
// Header only: a test executable that uses it links the window toolkit and Qt Test.

#include <QtCore/QString>
#include <QtGui/QClipboard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <initializer_list>
#include <span>
#include <utility>

#include "forms/form.h"

namespace molvane::test {

// Which keys digits and the decimal point come from.
enum class KeyPad { Main, Numeric };

// The control that receives the window's keys: the application's focus widget when
// the window is active, else the window's own focus widget (what becomes focused as
// soon as the window is activated). Null when nothing in the window has the focus.
inline QWidget* FocusedControl(QWidget& window) {
    QWidget* top = window.window();
    if (QWidget* f = QApplication::focusWidget(); f && (f == top || top->isAncestorOf(f))) return f;
    return top->focusWidget();
}

// One key with its text, as the keyboard sends it.
inline void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (target) QTest::keyClick(target, key, modifiers);
}

// Types `text` into the focused control with one key event per character. Digits,
// "." "+" "-" "*" "/" come from the numeric keypad when `pad` says so; '\b' is
// Backspace and '\r' Enter.
inline void TypeKeys(QWidget* target, const QString& text, KeyPad pad = KeyPad::Main) {
    if (!target) return;
    for (const QChar ch : text) {
        if (ch == u'\b') {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (ch == u'\r') {
            QTest::keyClick(target, Qt::Key_Return);
        } else {
            const bool onPad = pad == KeyPad::Numeric && (ch.isDigit() || QStringLiteral(".+-*/").contains(ch));
            QTest::keyClick(target, ch.toLatin1(), onPad ? Qt::KeypadModifier : Qt::NoModifier);
        }
    }
}

// Clicks input `index` of the window as the user does and types `text` into the
// control that then has the focus. Returns that control (the window's edit box when
// the click started editing), so a test can say where the keys went.
inline QWidget* TypeIntoInput(Form& window, int index, const QString& text, KeyPad pad = KeyPad::Main) {
    if (ValueLabel* input = window.Label(index)) QTest::mouseClick(input, Qt::LeftButton);
    QWidget* target = FocusedControl(window);
    TypeKeys(target, text, pad);
    return target;
}

// Types a case into the inputs, input by input in the order given, each as
// TypeIntoInput types one. A case is its inputs' indexes and texts: a braced list, an
// array or a vector.
inline void TypeIntoInput(Form& window, std::span<const std::pair<int, const char*>> inputs) {
    for (const auto& [index, text] : inputs) TypeIntoInput(window, index, QString::fromUtf8(text));
}

inline void TypeIntoInput(Form& window, std::initializer_list<std::pair<int, const char*>> inputs) {
    TypeIntoInput(window, std::span(inputs));
}

// Starts editing input `index` as code does (the input need not be on show), then
// types `text` over its caption with key events: the caption is selected and the
// keys replace it; an empty text is Delete. A text longer than `pasteAbove`
// characters arrives as the user pastes it, Ctrl+V, so a very long text takes one key.
inline void TypeOverSelection(QLineEdit* box, const QString& text, int pasteAbove = 40);

inline void TypeOver(Form& window, int index, const QString& text, int pasteAbove = 40) {
    window.Label_Click(index);
    TypeOverSelection(window.TextS, text, pasteAbove);
}

// Types a case over the inputs' captions, input by input in the order given (a braced
// list, an array or a vector of indexes and texts).
inline void TypeOver(Form& window, std::span<const std::pair<int, const char*>> inputs) {
    for (const auto& [index, text] : inputs) TypeOver(window, index, QString::fromUtf8(text));
}

inline void TypeOver(Form& window, std::initializer_list<std::pair<int, const char*>> inputs) {
    TypeOver(window, std::span(inputs));
}

// Types `text` over all the edit box holds, as TypeOver does after its click: for a
// second text typed into the input the box already edits.
inline void TypeOverSelection(QLineEdit* box, const QString& text, int pasteAbove) {
    if (!box) return;
    box->selectAll();
    if (text.isEmpty()) {
        PressKey(box, Qt::Key_Delete);
    } else if (text.size() > pasteAbove) {
        QApplication::clipboard()->setText(text);
        PressKey(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeKeys(box, text);
    }
}

}  // namespace molvane::test
