#include "platform/capture.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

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
