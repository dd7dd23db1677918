#pragma once
// Closing a window as the user does, with the close box of its frame in the document
// area: the pointer put on the box, then a click there. And the message box a close
// puts up, answered by a click on one of its buttons once it shows, so the box runs
// its own loop over the frame as it does for the user.

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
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

// The pointer goes onto the close box, where it is not there already (the frame sees
// it come, as it sees a hand move the mouse), and clicks; what the click starts then
// runs, and what it leaves to the event loop, as in the moment before the next step.
inline void ClickCloseBox(QMdiSubWindow& frame) {
    (void)QTest::qWaitForWindowExposed(frame.window());
    const QPoint box = CloseBoxOf(frame), global = frame.mapToGlobal(box);
    if (QCursor::pos() != global) QTest::mouseMove(&frame, box);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, box);
    QTest::qWait(50);
}

// While it lives, clicks `button` of each message box that comes up, as soon as the box
// runs; `asked` counts them.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(QMessageBox::StandardButton button) : button_(button) { qApp->installEventFilter(this); }
    ~BoxAnswer() override { qApp->removeEventFilter(this); }
    int asked = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box && box->button(button_)) {
            ++asked;
            QMetaObject::invokeMethod(box->button(button_), &QAbstractButton::click, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMessageBox::StandardButton button_;
};

}  // namespace molvane::test
