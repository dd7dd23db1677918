#pragma once
// What the tests of every time-distance, statistics and animation window ask of a case
// that gives no result and of the key walk, driven with real keys: a typed value that
// has no meaning empties the results and says why at its input and on the message
// line; Tab walks every input on show in the order the screen shows them.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <vector>

#include "forms/form.h"
#include "support/key_typing.h"

namespace molvane::test {

// The outputs in `outputs` that show any text, as "index=text" for a failure message.
inline QString ShownOutputs(const ControlArray<QLabel>& outputs, const std::vector<int>& indices) {
    QStringList shown;
    for (int i : indices)
        if (const QLabel* l = outputs(i); l && !l->text().trimmed().isEmpty())
            shown << QStringLiteral("%1=%2").arg(i).arg(l->text());
    return shown.join(QStringLiteral(", "));
}
// The same over every output of the array.
inline QString ShownOutputs(const ControlArray<QLabel>& outputs) { return ShownOutputs(outputs, outputs.indices()); }

// The reason input `index` gives, and whether the message line names it.
inline void ExpectReasonAt(const Form& w, int index, const QString& reason, const char* what) {
    EXPECT_EQ(w.bindings().inputNote(index).toStdString(), reason.toStdString()) << what;
    EXPECT_TRUE(w.bindings().noteLineText().contains(reason))
        << what << ": the message line says \"" << w.bindings().noteLineText().toStdString() << "\"";
}

// The inputs Tab reaches from input `from`, `presses` times (the edited input after
// each press), and the same with Shift+Tab.
inline std::vector<int> TabWalk(Form& w, int from, int presses, bool back = false) {
    w.Label_Click(from);
    std::vector<int> walked;
    for (int k = 0; k < presses; ++k) {
        QWidget* target = w.TextS && w.TextS->isVisible() ? static_cast<QWidget*>(w.TextS) : FocusedControl(w);
        PressKey(target, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        walked.push_back(w.editLabelIndex());
    }
    return walked;
}

// The inputs on show, by index.
inline std::vector<int> InputsOnShow(const Form& w) {
    std::vector<int> on;
    for (int i : w.Label.indices())
        if (const ValueLabel* l = w.Label(i); l && l->isVisibleTo(&w)) on.push_back(i);
    return on;
}

// Tab from input `from` reaches every input on show once, never a hidden one, and
// comes round to `from`; Shift+Tab walks the same inputs back.
inline void ExpectTabReachesEveryInputOnShow(Form& w, int from, const char* view) {
    std::vector<int> onShow = InputsOnShow(w);
    const std::vector<int> forward = TabWalk(w, from, int(onShow.size()));
    std::vector<int> reached = forward;
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, onShow) << view;
    EXPECT_EQ(forward.empty() ? -1 : forward.back(), from) << view;
    std::vector<int> back = TabWalk(w, from, int(onShow.size()), true);
    std::reverse(back.begin(), back.end());
    // Back from `from`, the walk meets the inputs in the forward walk's order.
    if (!back.empty()) back.erase(back.begin());
    back.push_back(from);
    EXPECT_EQ(back, forward) << view;
}

inline std::string Walked(const std::vector<int>& walk) {
    std::string s;
    for (int i : walk) s += (s.empty() ? "" : " ") + std::to_string(i);
    return s;
}

}  // namespace molvane::test
