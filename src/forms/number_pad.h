#pragma once
// The on-screen number pad (FrameNP): sixteen buttons CommandNP(0..15) that type into
// the input being edited with the mouse. Its buttons never take the focus, so the
// edit box keeps it while the pad is used.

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
