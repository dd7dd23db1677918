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

}  // namespace molvane
