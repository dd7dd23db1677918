#include "forms/value_label.h"

#include <QtGui/QMouseEvent>

namespace molvane {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumWidth(60);
    setCursor(Qt::IBeamCursor);
    setTextFormat(Qt::PlainText);
}

void ValueLabel::setCaption(const QString& caption) {
    if (caption == text()) return;
    setText(caption);
    emit captionChanged();
}

void ValueLabel::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void ValueLabel::setForeColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void ValueLabel::setBackColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ValueLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

}  // namespace molvane
