#pragma once
// The on-screen number pad (FrameNP): sixteen buttons CommandNP(0..15) that type into
// the input being edited with the mouse. Its buttons never take the focus, so the
// edit box keeps it while the pad is used.
//
// The pad asks for no more width than its keys need, so placed under a window's
// commands it takes their width rather than widening their panel. Shown where its
// window has no room to spare, the window grows to show it (as for anything that
// appears on its page); hidden again, the window takes back the size it had (or what
// appeared meanwhile needs), so no blank band stays where the pad stood. A window the
// user resized while the pad showed keeps the size the user gave it; one that keeps the
// pad's room while it is hidden (beside its commands) never grew for it.

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

#include "forms/control_array.h"

namespace molvane {

class NumberPad : public QFrame {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent = nullptr);

    ControlArray<QPushButton> CommandNP;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // `frame` (the pad's sub-window, or its window of its own) takes the size it had
    // before the pad showed, or what its contents need without the pad where that is
    // larger; never larger than it is.
    static void giveRoomBack(QWidget* frame, const QSize& before);

    // While the pad is on show: its frame, the frame's size as the pad was shown, and
    // whether the frame was resized since other than by growing to its contents.
    QPointer<QWidget> watched_;
    QSize before_;
    bool resizedByUser_ = false;
};

}  // namespace molvane
