#pragma once
// The "Copy" option beside a window's speed result (the vault windows, the curve
// critical speed window): a click puts the number of the result on the clipboard
// (forms/output_copy.h) and marks the result; the window calls reset() on every edit
// and every re-display, which takes the mark off again. The option is a QRadioButton
// that is never exclusive, so it can be clicked again after a reset.

#include <QtCore/QObject>
#include <QtCore/QString>

class QLabel;
class QRadioButton;
class QWidget;

namespace molvane {

class CopyOption : public QObject {
    Q_OBJECT
public:
    // The option, captioned "Copy", copies `output`'s number when it is clicked.
    CopyOption(QLabel* output, QWidget* parent,
               const QString& tip = QStringLiteral("Copy Speed to Clipboard -  Paste using (Right) Mouse Button"));

    QRadioButton* button() const { return button_; }
    QLabel* output() const { return output_; }
    // Copies the result and marks it (what a click does).
    void copy();
    // The option off and the result unmarked; the clipboard keeps what was copied.
    void reset();
    bool marked() const { return marked_; }

private:
    QLabel* output_;
    QRadioButton* button_;
    bool marked_ = false;
};

}  // namespace molvane
