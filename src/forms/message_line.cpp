#include "forms/message_line.h"

#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolTip>
#include <algorithm>

namespace molvane {

namespace {

constexpr char LinesProperty[] = "messageLineLines";  // the lines of text its room holds
constexpr char WrapsProperty[] = "messageLineWraps";  // whether its text wraps within them

// What the label adds around its text: frame, contents margins, margin.
int OuterHeight(const QLabel* l) { return l->height() - l->contentsRect().height() + 2 * l->margin(); }

QRect LineTextRoom(const QLabel* l) {
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

bool IsRich(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The room's height for `lines` lines of the label's font.
int HeightOf(const QLabel* l, int lines) {
    const QFontMetrics fm(l->font());
    return OuterHeight(l) + fm.height() + (std::max(1, lines) - 1) * fm.lineSpacing();
}

void KeepHeight(QLabel* l) { l->setFixedHeight(HeightOf(l, l->property(LinesProperty).toInt())); }

struct LaidOut {
    QStringList lines;
    bool cut = false;
};

// The lines of `text` as the label shows them in `room`: wrapped at word bounds where
// it wraps, as many as the room holds, the last ending in an ellipsis where text is
// left over or a line is wider than the room.
LaidOut LayOutMessage(const QLabel* l, const QRect& room) {
    LaidOut out;
    const QString text = l->text();
    if (text.isEmpty()) return out;
    const QFontMetrics fm(l->font());
    const int width = std::max(1, room.width());
    const int fit = std::max(1, 1 + (room.height() - fm.height()) / std::max(1, fm.lineSpacing()));
    const bool wraps = l->property(WrapsProperty).toBool();
    QStringList all;  // every line the whole text takes
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (!wraps || paragraph.isEmpty()) {
            all << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, l->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            all << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    for (int i = 0; i < int(all.size()) && i < fit; ++i) {
        const bool last = i == fit - 1;
        // The last line the room holds takes what is left of the text, and ends in
        // an ellipsis where that does not fit.
        QString line = last ? QStringList(all.mid(i)).join(QLatin1Char(' ')) : all[i];
        if (wraps) line = line.trimmed();
        const QString shown = fm.elidedText(line, Qt::ElideRight, width);
        out.cut = out.cut || shown != line;
        out.lines << shown;
    }
    return out;
}

class MessageLinePainter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* l = qobject_cast<QLabel*>(watched);
        if (!l || !IsMessageLine(l)) return false;
        switch (e->type()) {
            case QEvent::Paint:
                // A text in rich-text form keeps the label's own drawing.
                if (IsRich(l)) return false;
                paint(l);
                return true;
            case QEvent::ToolTip: {
                const QString hint = MessageLineHint(l);
                if (hint.isEmpty())
                    QToolTip::hideText();
                else
                    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), hint, l);
                return true;
            }
            case QEvent::FontChange:
            case QEvent::StyleChange:
                KeepHeight(l);
                return false;
            default:
                return false;
        }
    }

private:
    static void paint(QLabel* l) {
        QPainter p(l);
        // The frame (and a style sheet's background) as the label draws its own.
        QStyleOptionFrame frame;
        frame.initFrom(l);
        frame.rect = l->frameRect();
        frame.frameShape = QFrame::Shape(l->frameShape());
        frame.lineWidth = l->lineWidth();
        frame.midLineWidth = l->midLineWidth();
        if (l->frameShadow() == QFrame::Sunken)
            frame.state |= QStyle::State_Sunken;
        else if (l->frameShadow() == QFrame::Raised)
            frame.state |= QStyle::State_Raised;
        l->style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, l);

        const QRect room = LineTextRoom(l);
        const LaidOut laid = LayOutMessage(l, room);
        if (laid.lines.isEmpty()) return;
        const QFontMetrics fm(l->font());
        const int block = fm.height() + (int(laid.lines.size()) - 1) * fm.lineSpacing();
        const Qt::Alignment align = l->alignment();
        int top = room.top() + (room.height() - block) / 2;
        if (align & Qt::AlignTop) top = room.top();
        if (align & Qt::AlignBottom) top = room.bottom() + 1 - block;
        const int horizontal = int(align & Qt::AlignHorizontal_Mask);
        for (const QString& line : laid.lines) {
            const QRect at(room.left(), top, room.width(), fm.height());
            l->style()->drawItemText(&p, at, horizontal | Qt::AlignVCenter, l->palette(), l->isEnabled(), line,
                                     l->foregroundRole());
            top += fm.lineSpacing();
        }
    }
};

MessageLinePainter& Painter() {
    static auto* painter = new MessageLinePainter;
    return *painter;
}

}  // namespace

void KeepMessageLineRoom(QLabel* line) {
    if (!line || IsMessageLine(line)) return;
    // The room kept: what the window gave the line (lines it holds for it), at least one.
    const QFontMetrics fm(line->font());
    const int kept = line->minimumHeight() - OuterHeight(line) - fm.height();
    line->setProperty(LinesProperty, 1 + std::max(0, kept / std::max(1, fm.lineSpacing())));
    // The line wraps within its room where the window let it wrap; the label itself
    // never does, so its text never asks its layout for another height.
    line->setProperty(WrapsProperty, line->wordWrap());
    line->setWordWrap(false);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The layout check reads it as a line that ends a long text in an ellipsis.
    line->setProperty("elidesText", true);
    KeepHeight(line);
    line->installEventFilter(&Painter());
}

bool IsMessageLine(const QLabel* line) { return line && line->property(LinesProperty).toInt() > 0; }

QString ShownMessageText(const QLabel* line) {
    if (!IsMessageLine(line)) return line ? line->text() : QString();
    return LayOutMessage(line, LineTextRoom(line)).lines.join(QLatin1Char('\n'));
}

QString MessageLineHint(const QLabel* line) {
    if (!line) return {};
    if (IsMessageLine(line) && !IsRich(line) && LayOutMessage(line, LineTextRoom(line)).cut) return line->text();
    return line->toolTip();
}

}  // namespace molvane
