#include "forms/window_fit.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace molvane {

QScrollArea* PutPageInScrollArea(QWidget* window, QWidget* page) {
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("PageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}

void FitIntoDocumentArea(QWidget* window) {
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty()) return;
    sub->resize(sub->size().boundedTo(room));
    const int x = std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width()));
    const int y = std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height()));
    sub->move(x, y);
}

}  // namespace molvane
