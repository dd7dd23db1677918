#include "forms/kept_room.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>
#include <algorithm>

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
    // The room is what the label asks for that text: its extent as the label measures
    // it (a glyph may reach past its advance), with the label's frame and margins.
    const QFontMetrics fm(l->font());
    const QMargins c = l->contentsMargins();
    const int indent =
        l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    const int text =
        std::max(fm.horizontalAdvance(widest),
                 fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, widest).width());
    const int width = text + c.left() + c.right() + 2 * l->margin() + indent;
    if (width > grid->columnMinimumWidth(column)) grid->setColumnMinimumWidth(column, width);
}

void KeepRoomFor(ValueLabel* input, const QString& widest) {
    if (input) input->setMinimumWidth(input->widthFor(widest));
}

void KeepRoomForLines(QLabel* l, int lines) {
    if (l) l->setMinimumHeight(lines * l->fontMetrics().lineSpacing());
}

void ShowTitleInRoom(QGroupBox* panel, const QString& title) {
    if (!panel) return;
    // The hint the panel had of its own, kept while a title stands cut.
    const char* own = "molvaneOwnTip";
    if (!panel->property(own).isValid()) panel->setProperty(own, panel->toolTip());
    const QString tip = panel->property(own).toString();
    panel->setToolTip(tip);
    if (!panel->isVisible()) {
        panel->setTitle(title);
        return;
    }
    // The width the panel asks for its title beyond what its contents ask.
    panel->setTitle(QString());
    const int room = std::max(panel->width(), panel->minimumSizeHint().width());
    panel->setTitle(title);
    const int over = panel->minimumSizeHint().width() - room;
    if (over <= 0) return;
    const QFontMetrics fm(panel->font());
    panel->setTitle(fm.elidedText(title, Qt::ElideRight, std::max(0, fm.horizontalAdvance(title) - over)));
    panel->setToolTip(tip.isEmpty() ? title : title + QLatin1Char('\n') + tip);
}

}  // namespace molvane
