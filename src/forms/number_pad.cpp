#include "forms/number_pad.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QScreen>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStyle>

#include "core/keypad.h"
#include "forms/window_fit.h"

namespace molvane {

namespace {

// A key asks for no more than its minimum, the room its caption needs: the style's
// wide push button would make the pad four such buttons wide.
class PadKey final : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return minimumSize(); }
};

// What holds the pad's window: its sub-window in a document area, else the window of
// its own; null while the pad is in no window yet.
QWidget* FrameOf(const QWidget* pad) {
    for (QWidget* w = pad->parentWidget(); w; w = w->parentWidget()) {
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

}  // namespace

NumberPad::NumberPad(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FrameNP"));
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(3, 3, 3, 3);
    // Calculator order: digits in a block, the clear and moving keys on the right.
    static constexpr int kLayout[4][4] = {{7, 8, 9, keypad::Clear},
                                          {4, 5, 6, keypad::Up},
                                          {1, 2, 3, keypad::Enter},
                                          {0, keypad::Point, keypad::Plus, keypad::Minus}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int k = kLayout[r][c];
            auto* b = new PadKey(KeypadCaption(k), this);
            b->setObjectName(QStringLiteral("CommandNP%1").arg(k));
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            // Small keys, but always room for a caption in the user's font; where the
            // pad is given more width, its keys share it.
            const QFontMetrics fm(b->font());
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            b->setMinimumSize(fm.horizontalAdvance(QStringLiteral("00")) + 2 * margin, fm.height() + margin);
            b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            grid->addWidget(b, r, c);
            CommandNP.add(k, b);
        }
    }
}

void NumberPad::setVisible(bool visible) {
    const bool wasShown = !isHidden();
    QWidget* frame = FrameOf(this);
    if (visible && !wasShown && Sizable(frame)) {
        before_ = frame->size();
        resizedByUser_ = false;
        watched_ = frame;
        frame->installEventFilter(this);
    }
    QFrame::setVisible(visible);
    if (visible || !wasShown || !watched_) return;
    watched_->removeEventFilter(this);
    const bool giveBack = watched_ == frame && !resizedByUser_ && Sizable(frame);
    watched_ = nullptr;
    // At once, before whatever the window shows next takes its size from it (a
    // picture laid over the whole window).
    if (giveBack) giveRoomBack(frame, before_);
}

bool NumberPad::eventFilter(QObject* watched, QEvent* e) {
    if (watched == watched_ && e->type() == QEvent::Resize) {
        // The window grows to show what appears on its page; any other resize is the
        // user's (or the window's own), and the size it gives stays.
        const QWidget* window = WindowOf(watched_);
        if (!window || !window->property(GrowingToContents).toBool()) resizedByUser_ = true;
    }
    return QFrame::eventFilter(watched, e);
}

void NumberPad::giveRoomBack(QWidget* frame, const QSize& before) {
    // Each pass may post a request of the next level up: the pad's panel, the page, its
    // scroll area, the window, its sub-window.
    for (int i = 0; i < 6; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The size it had, or what appeared meanwhile needs, whichever is larger.
    const QSize now = frame->size();
    const QSize target = now.boundedTo(before.expandedTo(WantedSize(frame)));
    if (target == now) return;
    // The window's resize handling is for the user's resizing: it puts views back to
    // the inputs. The window says it follows its contents while it gives the room back.
    const QPointer<QWidget> window = WindowOf(frame);
    ResizeToContents(window, [&] { frame->resize(target); });
}

}  // namespace molvane

#include "moc_number_pad.cpp"
