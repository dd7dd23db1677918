#pragma once
// Where the edit box of a window stands, as the user sees it: over which input on
// show, if any. The key walk and the typing walks ask it after every key.

#include <QtWidgets/QLineEdit>
#include <string>

#include "forms/form.h"
#include "forms/value_label.h"

namespace molvane::test {

inline bool Shown(const Form& form, int i) {
    const ValueLabel* l = form.Label(i);
    return l && l->isVisibleTo(&form) && l->isEnabled();
}

// The input the window edits when the box lies over it; -1 when the box is not on show
// or lies elsewhere; -2 - i when the window edits input i though it is hidden.
inline int Landing(const Form& form) {
    const int i = form.editLabelIndex();
    if (!form.TextS || !form.TextS->isVisibleTo(&form)) return -1;
    if (!Shown(form, i)) return -2 - i;  // a hidden input: told apart from "nowhere"
    const ValueLabel* l = form.Label(i);
    const QRect input(l->mapTo(&form, QPoint(0, 0)), l->size());
    if (!input.contains(form.TextS->mapTo(&form, form.TextS->rect().center()))) return -1;
    return i;
}

inline std::string Named(int landing) {
    if (landing == -1) return "no edit box";
    if (landing < -1) return "hidden " + std::to_string(-2 - landing);
    return std::to_string(landing);
}

}  // namespace molvane::test
