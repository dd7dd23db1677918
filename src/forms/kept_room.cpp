#include "forms/kept_room.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include "forms/value_label.h"
#include "forms/window_fit.h"

namespace molvane {

void KeepRoomWhenHidden(QWidget* w, bool keep) {
    QSizePolicy p = w->sizePolicy();
    if (p.retainSizeWhenHidden() == keep) return;
    p.setRetainSizeWhenHidden(keep);
    w->setSizePolicy(p);
    // A hidden widget's new policy asks its layout for nothing: the room it gives back
    // (or takes) is laid out now, not at the next change of what is on show.
    if (QWidget* parent = w->parentWidget(); w->isHidden() && parent && parent->layout()) {
        parent->layout()->invalidate();
        parent->updateGeometry();
    }
}

void KeepColumnRoomFor(QLabel* l, const QString& widest) {
    int at = -1;
    QLayout* holder = l && l->parentWidget() && l->parentWidget()->layout()
                          ? LayoutHolding(l->parentWidget()->layout(), l, at)
                          : nullptr;
    auto* grid = qobject_cast<QGridLayout*>(holder);
    if (!grid || at < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // A label that spans columns (a result with its unit) has the room in the first.
    const int width = l->fontMetrics().horizontalAdvance(widest);
    if (width > grid->columnMinimumWidth(column)) grid->setColumnMinimumWidth(column, width);
}

void KeepRoomFor(ValueLabel* input, const QString& widest) {
    if (input) input->setMinimumWidth(input->widthFor(widest));
}

void KeepRoomForLines(QLabel* l, int lines) {
    if (l) l->setMinimumHeight(lines * l->fontMetrics().lineSpacing());
}

}  // namespace molvane
