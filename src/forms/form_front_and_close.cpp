// Bringing the window to the front, what the form does as it comes there, and
// closing it as its frame would.
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/handler_failure.h"
#include "forms/form.h"

namespace molvane {

void Form::activate() {
    RunReported([&] { Form_Activate(); });
    // A factor handed back while another window was in front is entered as soon as
    // the asking window is in front again, not at its next re-display.
    if (loaded_ && !unloaded_) RunReported([&] { takeDragFactor(); });
}

void Form::hookSubWindow() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == hookedSubWindow_) return;
    hookedSubWindow_ = sub;
    connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { activate(); });
}

void Form::bringToFront() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) {
        raise();
        activateWindow();
        return;
    }
    if (sub->isMinimized() || !sub->isVisible()) sub->showNormal();
    sub->raise();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
}

bool Form::readyToClose() {
    closeAsked_ = false;
    if (!loaded_ || unloaded_) return true;
    // The value being typed is complete once the window closes, and so before its question.
    if (editLabelIndex_ >= 0) valueComplete();
    if (savesLastCaseOnClose() && !inputsTheFileCannotHold().empty()) bringToFront();
    if (!closeKeepsWhatItCannotSave()) return false;
    closeAsked_ = true;
    return true;
}

void Form::frameFollowsPointer() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    // A box shown over the frame takes the pointer off it, and the frame then counts its
    // buttons as not pointed at until the pointer moves: a click on the close box, the
    // pointer still where it was, would do nothing. Once the frame has ended the click
    // that asked, it is told where the pointer stands.
    QTimer::singleShot(0, sub, [frame = QPointer<QMdiSubWindow>(sub)] {
        if (!frame) return;
        const QPoint global = QCursor::pos();
        const QPoint local = frame->mapFromGlobal(global);
        if (!frame->rect().contains(local)) return;
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &move);
    });
}

void Form::closeNoLongerAsked() {
    closeAsked_ = false;
    keepLastCase_ = false;
    keptByAnotherClose_.clear();
}

void Form::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace molvane
