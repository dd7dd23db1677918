#pragma once
// Small text-style helpers for plain labels (value labels have their own setBold).

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace molvane {

inline void SetLabelBold(QLabel* l, bool bold) {
    if (!l) return;
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// Keeps the room `widest` needs in the label's font in the grid column the label
// stands in, so a result that comes and goes (a speed shown, then emptied) moves nothing
// beside or below it. The column holds the room, not the label: a longer text still
// asks for all it needs. Call it once the label is in its grid.
inline void HoldRoomFor(QLabel* l, const QString& widest) {
    QWidget* parent = l ? l->parentWidget() : nullptr;
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    const int at = grid ? grid->indexOf(l) : -1;
    if (at < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    const int width = l->fontMetrics().horizontalAdvance(widest);
    if (width > grid->columnMinimumWidth(column)) grid->setColumnMinimumWidth(column, width);
}

// Keeps the height of `lines` lines of the label's font: a message line that fills and
// empties moves nothing below it.
inline void HoldLinesFor(QLabel* l, int lines) {
    if (l) l->setMinimumHeight(lines * l->fontMetrics().lineSpacing());
}

// Lets the user select the label's text with the mouse, as a result a user may copy.
// The selection machinery (a text document behind the label, costly on every change of
// text and every layout pass) is there only while the pointer is over the label or a
// selection stands, so labels that change on each keystroke stay cheap.
void SetSelectableByMouse(QLabel* l);

}  // namespace molvane
