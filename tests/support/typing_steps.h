#pragma once
// A user's steps through a window for a table of typed inputs and shown texts: each
// step types into an input as key_typing.h does, or clicks one of the window's buttons.

#include <QtCore/QString>
#include <functional>
#include <utility>
#include <vector>

#include "support/key_typing.h"

namespace molvane::test {

// A step with an index of 0 or more is TypeIntoInput of its text into that input; a
// step below 0 is a click, given to `click` with its index (-1 for the first button,
// say).
using Steps = std::vector<std::pair<int, const char*>>;

// Takes the steps in order; returns them as a note for a failing check (" 1:3 -1:").
inline QString TypeSteps(Form& window, const Steps& steps, const std::function<void(int)>& click = {}) {
    QString note;
    for (const auto& [index, text] : steps) {
        if (index >= 0)
            TypeIntoInput(window, index, QString::fromLatin1(text));
        else if (click)
            click(index);
        note += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
    }
    return note;
}

}  // namespace molvane::test
