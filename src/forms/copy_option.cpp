/*
 * Keeps a radio button, the clipboard and the highlight of an output label in step: copy() sets
 * all three, reset() undoes all but the clipboard.
 */
#include "forms/copy_option.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "forms/output_copy.h"

namespace molvane {

CopyOption::CopyOption(QLabel* output, QWidget* parent, const QString& tip)
    : QObject(parent), output_(output), button_(new QRadioButton(QStringLiteral("Copy"), parent)) {
    button_->setToolTip(tip);
    // With auto-exclusion on, reset() could not uncheck the button.
    button_->setAutoExclusive(false);
    connect(button_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) copy();
    });
}

void CopyOption::copy() {
    {
        // Unblocked, a copy() called from code would toggle the button and so run copy() a second
        // time.
        const QSignalBlocker block(button_);
        button_->setChecked(true);
    }
    CopyOutputToClipboard(output_);
    marked_ = true;
}

void CopyOption::reset() {
    {
        const QSignalBlocker block(button_);
        button_->setChecked(false);
    }
    ClearCopyHighlight(output_);
    marked_ = false;
}

}  // namespace molvane

#include "moc_copy_option.cpp"
