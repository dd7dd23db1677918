#include "forms/value_label.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <utility>

#include "forms/result_label.h"

namespace molvane {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setTextFormat(Qt::PlainText);
}

int ValueLabel::widthFor(const QString& text) const {
    const QFontMetrics fm(font());
    const int indentation = indent() >= 0 ? indent() : fm.horizontalAdvance(QLatin1Char('x')) / 2;
    return fm.horizontalAdvance(text) + 2 * (frameWidth() + margin()) + indentation;
}

namespace {
// The width of a typical value.
int TypicalWidth(const ValueLabel& l) { return l.widthFor(QStringLiteral("-888.888")); }
// The height of one line of digits in the label's font, with its frame: some fonts
// draw digits taller than their line height.
int TypicalHeight(const QLabel& l) {
    const QFontMetrics fm(l.font());
    const int line = std::max(fm.height(), fm.boundingRect(QStringLiteral("-0123456789.")).height());
    return line + 2 * (l.frameWidth() + l.margin());
}
}  // namespace

QSize ValueLabel::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    // A shorter value never narrows the box again: the row, and every control beside
    // it, stays where it was. Once the input is on show, no caption asks for more: what
    // the user typed scrolls in the edit box, and a value the window puts in (converted
    // to other units, read from a case, derived from another input) ends in an ellipsis.
    const bool asks = !typed_ && !opened_;
    widest_ = std::max({widest_, asks ? s.width() : 0, TypicalWidth(*this)});
    return {widest_, std::max(s.height(), TypicalHeight(*this))};
}

QSize ValueLabel::minimumSizeHint() const {
    const QSize s = QLabel::minimumSizeHint();
    const bool asks = !typed_ && !opened_;
    return {std::max(asks ? s.width() : 0, TypicalWidth(*this)), std::max(s.height(), TypicalHeight(*this))};
}

bool ValueLabel::cutsCaption() const { return LabelCutsText(*this); }

void ValueLabel::showEvent(QShowEvent* event) {
    if (!opened_) {
        sizeHint();
        opened_ = true;
    }
    QLabel::showEvent(event);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
    if (!cutsCaption()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter p(this);
    DrawLabelTextInRoom(*this, p);
}

bool ValueLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && ShowWholeLabelText(*this, static_cast<QHelpEvent*>(event))) return true;
    return QLabel::event(event);
}

void ValueLabel::setCaption(const QString& caption) {
    const bool wasTyped = std::exchange(typed_, false);
    if (caption == text()) {
        if (wasTyped) updateGeometry();
        return;
    }
    setText(caption);
    emit captionChanged();
}

void ValueLabel::setTypedCaption(const QString& caption) {
    typed_ = true;
    if (caption == text()) return;
    setText(caption);
    emit captionChanged();
}

void ValueLabel::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

namespace {
// Whether the label's own palette already holds `colour` for both roles in every
// group: setting it again would only resolve the palette anew and repaint (a window
// that colours its inputs on every refresh would pay that for each of them).
bool Holds(const QWidget& w, QPalette::ColorRole a, QPalette::ColorRole b, const QColor& colour) {
    if (!w.testAttribute(Qt::WA_SetPalette)) return false;
    const QPalette& p = w.palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {a, b})
            if (!p.isBrushSet(g, r) || p.color(g, r) != colour) return false;
    return true;
}
}  // namespace

void ValueLabel::setForeColor(const QColor& colour) {
    if (Holds(*this, QPalette::WindowText, QPalette::Text, colour)) return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

void ValueLabel::setBackColor(const QColor& colour) {
    if (Holds(*this, QPalette::Base, QPalette::Window, colour)) return;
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

#include "moc_value_label.cpp"
