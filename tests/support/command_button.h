#pragma once
// A window's command by the text the user reads on it ("Open .CAA File"), and a file
// opened through such a command as the user opens one.

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

#include "core/prompter.h"
#include "support/molvane_test.h"

namespace molvane::test {

// The button on show in `window` whose text, blanks made single, is `text`; null when
// there is none.
inline QAbstractButton* CommandNamed(QWidget& window, const QString& text) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->text().simplified() == text && b->isVisibleTo(&window)) return b;
    return nullptr;
}

// Clicks the command `command` of `window` and chooses `path` in the file window it
// opens, every message then answered OK: the text of the last message, empty when none
// was shown.
inline QString OpenByCommand(QWidget& window, const QString& command, const QString& path, ScriptedPrompter& prompter,
                             ScriptedFileChooser& chooser) {
    QAbstractButton* button = CommandNamed(window, command);
    EXPECT_NE(button, nullptr) << command.toStdString();
    if (!button) return {};
    prompter.shown.clear();
    prompter.answers = {answer::Ok, answer::Ok};
    chooser.answers = {path};
    button->click();
    prompter.answers.clear();
    return prompter.shown.empty() ? QString() : prompter.shown.back().text;
}

}  // namespace molvane::test
