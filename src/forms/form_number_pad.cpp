// The number pad: where it stands, the room it keeps, and what its buttons type.
#include <QtCore/QScopeGuard>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include "core/keypad.h"
#include "forms/form.h"
#include "forms/key_codes.h"
#include "forms/number_pad.h"

namespace molvane {

NumberPad* Form::frameNP() {
    if (!frameNP_) {
        frameNP_ = new NumberPad(this);
        frameNP_->setVisible(checkNP_ && checkNP_->isChecked());
        frameNP_->CommandNP.onClick([this](int k) { CommandNP_Click(k); });
    }
    return frameNP_;
}

void Form::placeNumberPadBelow(QBoxLayout* column) { column->addWidget(frameNP()); }

void Form::keepWidthForNumberPad(QWidget* holder) {
    NumberPad* pad = frameNP();
    const bool open = !pad->isHidden();
    pad->setVisible(true);
    holder->setMinimumWidth(holder->sizeHint().width());
    pad->setVisible(open);
}

QCheckBox* Form::checkNP() {
    if (!checkNP_) {
        checkNP_ = new QCheckBox(QStringLiteral("N"), this);
        checkNP_->setObjectName(QStringLiteral("CheckNP"));
        checkNP_->setFocusPolicy(Qt::NoFocus);
        checkNP_->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
        connect(checkNP_, &QCheckBox::toggled, this, [this](bool on) {
            frameNP()->setVisible(on);
            ++typingSteps_;  // the pad is the typing's
        });
    }
    return checkNP_;
}

void Form::CommandNP_Click(int k) {
    QString typed;
    KeypadChar(k, typed);
    const int i = editLabelIndex_;
    ValueLabel* label = Label(i);
    padCharacter_ = typed;
    const auto typedOnce = qScopeGuard([this] { padCharacter_.clear(); });
    if (PadSignStartsNumber && (k == keypad::Plus || k == keypad::Minus)) {
        enterInput(i, typed);
    } else if (k >= 0 && k <= keypad::Point) {
        // The button types its character after what the input's edit box holds, as a
        // key typed at its end does: the text typed so far (which a window may show
        // otherwise in the caption, "67" for "67."), nothing over a hint, else the
        // caption.
        QString before;
        if (TextS && !TextS->isHidden() && label && editedLabel_ == label)
            before = TextS->text();
        else if (label && !bindings_.showsHint(i))
            before = label->caption();
        enterInput(i, before + typed);
    } else if (k == keypad::Clear) {
        enterInput(i, QString());
    } else if (k == keypad::Up) {
        Form_KeyDown(key::Up, 0);
    } else if (k == keypad::Enter) {
        Form_KeyDown(key::Enter, 0);
    }
}

}  // namespace molvane
