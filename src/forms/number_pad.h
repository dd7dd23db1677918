#pragma once
// The on-screen number pad (FrameNP): sixteen buttons CommandNP(0..15) that type into
// the input being edited with the mouse. Its buttons never take the focus, so the
// edit box keeps it while the pad is used.
//
// The pad asks for no more width than its keys need, so placed under a window's
// commands it takes their width rather than widening their panel. Shown where its
// window has no room to spare, the window grows to show it (as for anything that
// appears on its page); hidden again, it gives that room back (room_given_back.h).

#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>

#include "forms/control_array.h"

namespace molvane {

class NumberPad : public QFrame {
    Q_OBJECT
public:
    explicit NumberPad(QWidget* parent = nullptr);

    ControlArray<QPushButton> CommandNP;
};

}  // namespace molvane
