#pragma once
// Closing a window as the user does, with the close box of its frame in the document
// area: the pointer put on the box, then a click there. And the message box a close
// puts up, answered by a click on one of its buttons once it shows, so the box runs
// its own loop over the frame as it does for the user.

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionTitleBar>

namespace molvane::test {

// The middle of the close box of `frame`, in its own coordinates.
inline QPoint CloseBoxOf(QMdiSubWindow& frame) {
    QStyleOptionTitleBar o;
    o.initFrom(&frame);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = frame.windowFlags();
    o.titleBarState = frame.windowState();
    o.text = frame.windowTitle();
    o.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &frame));
    return frame.style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, &frame).center();
}

// The pointer goes onto the close box and clicks it; what the click starts then runs,
// and what it leaves to the event loop, as in the moment before the user's next step.
inline void ClickCloseBox(QMdiSubWindow& frame) {
    const QPoint box = CloseBoxOf(frame);
    QCursor::setPos(frame.mapToGlobal(box));
    QTest::mouseMove(&frame, box);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, box);
    QTest::qWait(50);
}

// While it lives, clicks `button` of each message box that comes up; `asked` counts them.
class BoxAnswer {
public:
    explicit BoxAnswer(QMessageBox::StandardButton button) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(button)) return;
            ++asked;
            box->button(button)->click();
        });
        timer_.start();
    }
    int asked = 0;

private:
    QTimer timer_;
};

}  // namespace molvane::test
