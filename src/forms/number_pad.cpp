#include "forms/number_pad.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStyle>

#include "core/keypad.h"
#include "forms/room_given_back.h"

namespace molvane {

namespace {

// A key asks for no more than its minimum, the room its caption needs: the style's
// wide push button would make the pad four such buttons wide.
class PadKey final : public QPushButton {
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override { return minimumSize(); }
};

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
    GiveRoomBackWhenHidden(this);
}

}  // namespace molvane

#include "moc_number_pad.cpp"
