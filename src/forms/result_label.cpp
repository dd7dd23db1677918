#include "forms/result_label.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolTip>
#include <algorithm>

namespace molvane {

namespace {
// A text the label draws on one line as it stands: plain, no picture, no line break.
bool OneLineOfLabelText(const QLabel& l) {
    if (l.wordWrap() || !l.pixmap().isNull()) return false;
    const QString& t = l.text();
    if (t.contains(QLatin1Char('\n'))) return false;
    return l.textFormat() == Qt::PlainText || (l.textFormat() == Qt::AutoText && !Qt::mightBeRichText(t));
}

// The indent the label draws its text with: a framed label with no indent of its own
// indents by half an "x", as QLabel does.
int LabelIndentOf(const QLabel& l) {
    if (l.indent() >= 0) return l.indent();
    return l.frameWidth() > 0 ? QFontMetrics(l.font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// Where the label draws its text, and how it aligns it there.
QRect LabelTextRoom(const QLabel& l, Qt::Alignment& align) {
    const int m = l.margin();
    QRect r = l.contentsRect().adjusted(m, m, -m, -m);
    align = QStyle::visualAlignment(l.layoutDirection(), l.alignment());
    if (const int indent = LabelIndentOf(l); indent > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (align & Qt::AlignRight) r.setRight(r.right() - indent);
    }
    return r;
}

int LabelWidthFor(const QLabel& l, const QString& text) {
    if (text.isEmpty()) return 0;
    const QFontMetrics fm(l.font());
    const QMargins c = l.contentsMargins();
    return fm.horizontalAdvance(text) + c.left() + c.right() + 2 * l.margin() + LabelIndentOf(l);
}
}  // namespace

bool LabelCutsText(const QLabel& l) {
    if (l.text().isEmpty() || !OneLineOfLabelText(l)) return false;
    Qt::Alignment align;
    return QFontMetrics(l.font()).horizontalAdvance(l.text()) > LabelTextRoom(l, align).width();
}

QString LabelShownText(const QLabel& l) {
    if (!LabelCutsText(l)) return l.text();
    Qt::Alignment align;
    return QFontMetrics(l.font()).elidedText(l.text(), Qt::ElideRight, std::max(0, LabelTextRoom(l, align).width()));
}

void DrawLabelTextInRoom(const QLabel& l, QPainter& p) {
    Qt::Alignment align;
    const QRect room = LabelTextRoom(l, align);
    QStyleOption opt;
    opt.initFrom(&l);
    l.style()->drawItemText(&p, room, int(align), opt.palette, l.isEnabled(), LabelShownText(l), l.foregroundRole());
}

bool ShowWholeLabelText(const QLabel& l, QHelpEvent* event) {
    if (!LabelCutsText(l)) return false;
    const QString own = l.toolTip();
    QToolTip::showText(event->globalPos(), own.isEmpty() ? l.text() : l.text() + QLatin1Char('\n') + own,
                       const_cast<QLabel*>(&l));
    return true;
}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {}

void ResultLabel::keepRoomFor(const QString& widest) {
    if (LabelWidthFor(*this, widest) <= LabelWidthFor(*this, room_)) return;
    room_ = widest;
    updateGeometry();
}

bool ResultLabel::cutsText() const { return LabelCutsText(*this); }

int ResultLabel::keptWidth() const { return std::max(LabelWidthFor(*this, room_), widest_); }

QSize ResultLabel::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    if (!OneLineOfLabelText(*this)) return s;
    // The texts put in before the label first shows (a design text, the results of a
    // case its window opened with) ask for their room; later ones ask for none, so a
    // long result moves nothing beside it and grows no window.
    if (!opened_) widest_ = std::max(widest_, s.width());
    return {std::max(keptWidth(), opened_ ? 0 : s.width()), s.height()};
}

QSize ResultLabel::minimumSizeHint() const {
    const QSize s = QLabel::minimumSizeHint();
    if (!OneLineOfLabelText(*this)) return s;
    return {sizeHint().width(), s.height()};
}

void ResultLabel::showEvent(QShowEvent* event) {
    if (!opened_) {
        sizeHint();
        opened_ = true;
    }
    QLabel::showEvent(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (!cutsText()) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter p(this);
    DrawLabelTextInRoom(*this, p);
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && ShowWholeLabelText(*this, static_cast<QHelpEvent*>(event))) return true;
    return QLabel::event(event);
}

}  // namespace molvane

#include "moc_result_label.cpp"
