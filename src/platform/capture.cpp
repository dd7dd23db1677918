#include "platform/capture.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>
#include <algorithm>

#include "core/program_services.h"
#include "platform/report_output.h"

namespace molvane {

namespace {

bool ScreenReadable() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

QImage CaptureWindowArea(QWidget* widget, const QRect& area) {
    if (!widget || area.width() <= 0 || area.height() <= 0) return {};
    return widget->window()->grab(area).toImage();
}

QImage CaptureForm(QWidget* widget) {
    if (!widget) return {};
    QWidget* window = widget->window();
    if (ScreenReadable() && window->isVisible()) {
        // The frame belongs to the window manager: only a read of the screen has it.
        if (QScreen* screen = window->screen()) {
            const QRect frame = window->frameGeometry();
            const QRect onScreen = frame.translated(-screen->geometry().topLeft());
            const QImage shot =
                screen->grabWindow(0, onScreen.x(), onScreen.y(), frame.width(), frame.height()).toImage();
            if (!shot.isNull()) return shot;
        }
    }
    return window->grab().toImage();
}

namespace {

// The scrolling page of `window` whose content its view shows least of: the one a
// picture of the window would cut off. Null where none is cut off.
QScrollArea* CutOffPage(QWidget* window) {
    QScrollArea* cut = nullptr;
    qint64 hidden = 0;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
        QWidget* content = area->widget();
        if (!content || !area->isVisibleTo(window)) continue;
        const QSize view = area->viewport()->size(), whole = content->size();
        const qint64 h = qint64(whole.width()) * whole.height() -
                         qint64(std::min(view.width(), whole.width())) * std::min(view.height(), whole.height());
        if (h > hidden) {
            hidden = h;
            cut = area;
        }
    }
    return cut;
}

}  // namespace

QImage CaptureWholeWindow(QWidget* window) {
    if (!window) return {};
    const QPixmap shown = window->grab();
    QScrollArea* page = CutOffPage(window);
    if (!page) return shown.toImage();
    const QRect view(page->viewport()->mapTo(window, QPoint(0, 0)), page->viewport()->size());
    const QSize content = page->widget()->size();
    const int dx = std::max(0, content.width() - view.width()), dy = std::max(0, content.height() - view.height());
    const int w = window->width(), h = window->height();
    const int xs = view.x() + view.width(), ys = view.y() + view.height();
    const qreal ratio = shown.devicePixelRatio();
    QPixmap whole(QSize(w + dx, h + dy) * ratio);
    whole.setDevicePixelRatio(ratio);
    whole.fill(window->palette().color(QPalette::Window));
    QPainter p(&whole);
    const auto part = [&](const QRect& from, const QRect& to) {
        if (from.isEmpty() || to.isEmpty()) return;
        p.drawPixmap(to, shown, QRectF(QPointF(from.topLeft()) * ratio, QSizeF(from.size()) * ratio));
    };
    // The window cut at the view's right and lower edges, the parts beside and below it
    // moved aside, and the cut edges drawn on across the room made.
    part({0, 0, xs, ys}, {0, 0, xs, ys});
    part({xs, 0, w - xs, ys}, {xs + dx, 0, w - xs, ys});
    part({0, ys, xs, h - ys}, {0, ys + dy, xs, h - ys});
    part({xs, ys, w - xs, h - ys}, {xs + dx, ys + dy, w - xs, h - ys});
    part({xs - 1, 0, 1, ys}, {xs, 0, dx, ys});
    part({xs - 1, ys, 1, h - ys}, {xs, ys + dy, dx, h - ys});
    part({0, ys - 1, xs, 1}, {0, ys, xs, dy});
    part({xs, ys - 1, w - xs, 1}, {xs + dx, ys, w - xs, dy});
    part({xs - 1, ys - 1, 1, 1}, {xs, ys, dx, dy});
    // The scroll bars scroll nothing in the picture.
    for (QScrollBar* bar : {page->verticalScrollBar(), page->horizontalScrollBar()}) {
        if (!bar || !bar->isVisibleTo(window)) continue;
        QRect r(bar->mapTo(window, QPoint(0, 0)), bar->size());
        if (bar->orientation() == Qt::Vertical)
            r = QRect(r.x() + dx, r.y(), r.width(), r.height() + dy);
        else
            r = QRect(r.x(), r.y() + dy, r.width() + dx, r.height());
        p.fillRect(r, window->palette().color(QPalette::Window));
    }
    p.drawPixmap(view.topLeft(), page->widget()->grab());
    p.end();
    return whole.toImage();
}

QImage CaptureActiveWindow() {
    QWidget* active = QApplication::activeWindow();
    if (!active) active = QApplication::activeModalWidget();
    return active ? CaptureForm(active) : QImage();
}

QImage CaptureScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return screen->grabWindow(0).toImage();
}

void ClearClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

bool CaptureFormPicture(PictureHolder& holder) {
    holder.clearDrawing();
    holder.setPicture({});
    ClearClipboard();
    const QImage picture = reportSession().captureActiveWindow ? reportSession().captureActiveWindow() : QImage();
    if (picture.isNull()) return false;
    holder.setPicture(picture);
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(picture);
    programServices().yieldEvents();
    return true;
}

}  // namespace molvane
