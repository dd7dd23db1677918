#pragma once
// Small text-style helpers for plain labels (value labels have their own setBold).

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

namespace molvane {

inline void SetLabelBold(QLabel* l, bool bold) {
    if (!l) return;
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// Lets the user select the label's text with the mouse, as a result a user may copy.
// The selection machinery (a text document behind the label, costly on every change of
// text and every layout pass) is there only while the pointer is over the label or a
// selection stands, so labels that change on each keystroke stay cheap.
void SetSelectableByMouse(QLabel* l);

}  // namespace molvane
