#include "forms/window_fit.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace molvane {

namespace {

// A scroll area that asks for all of its page: a window sized to its hint (a document
// area sizes a new sub-window so) opens at the size its contents need, where a plain
// scroll area would ask for a fixed share of the screen and scroll both ways.
class PageScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QWidget* page = widget();
        if (!page) return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return page->sizeHint().expandedTo(page->minimumSizeHint()) + QSize(f, f);
    }
};

}  // namespace

QScrollArea* PutPageInScrollArea(QWidget* window, QWidget* page) {
    auto* scroll = new PageScrollArea(window);
    scroll->setObjectName(QStringLiteral("PageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}

void KeepInputColumnAtTop(QWidget* page) {
    auto* root = page ? qobject_cast<QBoxLayout*>(page->layout()) : nullptr;
    if (!root || root->direction() != QBoxLayout::LeftToRight || root->count() < 2) return;
    auto* left = qobject_cast<QBoxLayout*>(root->itemAt(0)->layout());
    if (!left || left->direction() != QBoxLayout::TopToBottom || left->count() == 0) return;
    for (int i = 0; i < left->count(); ++i)
        if (left->stretch(i) > 0 || left->itemAt(i)->spacerItem()) return;  // the window placed its own
    left->addStretch(1);
}

void FitIntoDocumentArea(QWidget* window) {
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty()) return;
    // What the window showed while it loaded may need more room than it opened with;
    // where the area cuts one way, the scroll bar that then shows takes room the other.
    QSize wanted = sub->sizeHint();
    const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sub);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    sub->resize(sub->size().expandedTo(wanted).boundedTo(room));
    const int x = std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width()));
    const int y = std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height()));
    sub->move(x, y);
}

}  // namespace molvane
