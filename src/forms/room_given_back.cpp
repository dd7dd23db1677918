#include "forms/room_given_back.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtGui/QScreen>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include "forms/window_fit.h"

namespace molvane {

namespace {

// What holds the panel's window: its sub-window in a document area, else the window of
// its own; null while the panel is in no window yet.
QWidget* FrameOf(const QWidget* panel) {
    for (QWidget* w = panel->parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
        if (w->isWindow()) return w;
    }
    return nullptr;
}

// The window a frame of FrameOf holds: its sub-window's widget, else the frame itself.
QWidget* WindowOf(QWidget* frame) {
    auto* sub = qobject_cast<QMdiSubWindow*>(frame);
    return sub ? sub->widget() : frame;
}

bool Sizable(const QWidget* frame) {
    return frame && frame->isVisible() && !frame->isMaximized() && !frame->isMinimized() && !frame->isFullScreen();
}

// The room the frame may take: its document area's, else its screen's less its border.
QSize RoomOf(const QWidget* frame) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(frame))
        return sub->mdiArea() ? sub->mdiArea()->viewport()->size() : QSize();
    const QScreen* screen = frame->screen();
    if (!screen) return {};
    const QRect inner = frame->geometry(), outer = frame->frameGeometry();
    return screen->availableGeometry().size() - QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

// The size the frame wants for its contents: where its room cuts one way, the scroll
// bar that then shows takes room the other.
QSize WantedSize(const QWidget* frame) {
    QSize wanted = frame->sizeHint();
    const QSize room = RoomOf(frame);
    if (!room.isValid()) return wanted;
    const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, frame);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    return wanted;
}

// `frame` takes the size it had before the panel showed, or what its contents need
// without the panel where that is larger; never larger than it is.
void GiveRoomBack(QWidget* frame, const QSize& before) {
    // Each pass may post a request of the next level up: the panel's parent, the page,
    // its scroll area, the window, its sub-window.
    for (int i = 0; i < 6; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize now = frame->size();
    const QSize target = now.boundedTo(before.expandedTo(WantedSize(frame)));
    if (target == now) return;
    // The window's resize handling is for the user's resizing: it puts views back to
    // the inputs. The window says it follows its contents while it gives the room back.
    const QPointer<QWidget> window = WindowOf(frame);
    ResizeToContents(window, [&] { frame->resize(target); });
}

// Watches its panel's showing and hiding, and the panel's frame while it shows.
class RoomWatch final : public QObject {
public:
    explicit RoomWatch(QWidget* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == panel_) {
            if (e->type() == QEvent::ShowToParent) shown();
            if (e->type() == QEvent::HideToParent) hidden();
        } else if (watched == frame_ && e->type() == QEvent::Resize) {
            // The window grows to show what appears on its page; any other resize is
            // the user's (or the window's own), and the size it gives stays.
            const QWidget* window = WindowOf(frame_);
            if (!window || !window->property(GrowingToContents).toBool()) resizedByUser_ = true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void shown() {
        QWidget* frame = FrameOf(panel_);
        if (frame_ || !Sizable(frame)) return;
        frame_ = frame;
        before_ = frame->size();
        resizedByUser_ = false;
        frame->installEventFilter(this);
    }
    void hidden() {
        if (!frame_) return;
        QWidget* frame = frame_;
        frame->removeEventFilter(this);
        frame_ = nullptr;
        // At once, before whatever the window shows next takes its size from it (a
        // picture laid over the whole window).
        if (frame == FrameOf(panel_) && !resizedByUser_ && Sizable(frame)) GiveRoomBack(frame, before_);
    }

    QWidget* panel_;
    QPointer<QWidget> frame_;  // while the panel is on show: the frame it stands in
    QSize before_;             // the frame's size as the panel was shown
    bool resizedByUser_ = false;
};

}  // namespace

void GiveRoomBackWhenHidden(QWidget* panel) {
    if (panel) new RoomWatch(panel);
}

}  // namespace molvane
