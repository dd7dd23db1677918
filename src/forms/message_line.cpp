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

#include "core/input_rules.h"
#include "core/typed_number.h"

namespace molvane {

namespace {

constexpr char KeptProperty[] = "messageLineKept";    // the lines of text the window kept for it
constexpr char LinesProperty[] = "messageLineLines";  // the lines of text its room holds now
constexpr char WrapsProperty[] = "messageLineWraps";  // whether its text wraps within them
constexpr char RoomProperty[] = "messageLineRoom";    // what its room holds: a MessageRoom
constexpr char WidthProperty[] = "messageLineWidth";  // the text width its room was taken for
constexpr char FirstProperty[] = "messageLineFirst";  // what the reasons it shows first begin with

// What the label adds around its text: frame, contents margins, margin.
int OuterHeight(const QLabel* l) { return l->height() - l->contentsRect().height() + 2 * l->margin(); }

QRect LineTextRoom(const QLabel* l) {
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

bool IsRich(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

bool Wraps(const QLabel* l) { return l->property(WrapsProperty).toBool(); }

// The lines `text` takes in `width`: one a paragraph, or where the line wraps, each
// paragraph wrapped at word bounds (a word wider than the line broken where it must).
QStringList WrappedLines(const QString& text, const QFont& font, int width, bool wraps) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (!wraps || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// "and 3 more reasons": what a line says of the reasons it has no room for.
QString MoreReasons(qsizetype n) {
    return n == 1 ? QStringLiteral("and 1 more reason") : QStringLiteral("and %1 more reasons").arg(n);
}

// What the room of a line that names inputs is made to hold whole: a long reason, an
// input with a long caption given text with a comma (the longest reason an input is
// given) and a second note on it.
QString LongReason() {
    return QStringLiteral("Initial Speed of the Leading Vehicle: ") + ReadTypedNumber(u"12,5").reason +
           QStringLiteral(", ") + rule::CountsAsNotGiven();
}

// The narrowest a message line is: room for a few words a line, so a long reason takes
// a few lines, not a column of single words.
constexpr int LeastCharacters = 28;

void KeepLeastWidth(QLabel* l) {
    const QMargins m = l->contentsMargins();
    l->setMinimumWidth(LeastCharacters * QFontMetrics(l->font()).averageCharWidth() + m.left() + m.right() +
                       2 * l->margin() + 2 * l->frameWidth());
}

// The lines of text the room of `l` holds at `width`: what the window kept, and for a
// line that wraps and names inputs, the lines a long reason takes there (up to
// MessageLineMostLines).
int RoomLines(const QLabel* l, int width) {
    const int kept = std::max(1, l->property(KeptProperty).toInt());
    if (!Wraps(l) || width <= 0 || l->property(RoomProperty).toInt() != int(MessageRoom::LongReason)) return kept;
    const int reason = int(WrappedLines(LongReason(), l->font(), width, true).size());
    return std::max(kept, std::min(reason, MessageLineMostLines));
}

// The room's height for `lines` lines of the label's font.
int HeightOf(const QLabel* l, int lines) {
    const QFontMetrics fm(l->font());
    return OuterHeight(l) + fm.height() + (std::max(1, lines) - 1) * fm.lineSpacing();
}

// Takes the room for the width the line is first laid out at on show (its window's
// own width for it), and keeps it: a window that grows wider (results, a table
// appearing) or whose columns change with a mode keeps its line's height, so nothing
// moves for the line and what the window laid out for its new size stays where it was
// laid out. Until then its width is none its window gave it (nor is one below its least
// width), and its room stays what the window kept. A font anew takes the room afresh at
// the width it has then.
void KeepRoom(QLabel* l, bool afresh = false) {
    const bool laidOut = l->isVisible() && l->width() >= l->minimumWidth();
    if (!laidOut && !afresh) return;
    if (!afresh && l->property(WidthProperty).toInt() > 0) return;
    const int width = laidOut ? LineTextRoom(l).width() : 0;
    const int lines = RoomLines(l, width);
    l->setProperty(WidthProperty, width);
    l->setProperty(LinesProperty, lines);
    const int height = HeightOf(l, lines);
    if (l->minimumHeight() != height || l->maximumHeight() != height) l->setFixedHeight(height);
}

struct LaidOut {
    QStringList lines;
    bool cut = false;  // part of the text left out or cut
};

// The lines of the label's text as it shows them in `room`: the whole text where it
// fits; else the most reasons (the parts between "; ") that fit whole, followed by how
// many more there are; else (a first reason longer than the room) as many lines as the
// room holds, the last ending in an ellipsis.
LaidOut LayOutMessage(const QLabel* l, const QRect& room) {
    LaidOut out;
    const QString text = l->text();
    if (text.isEmpty()) return out;
    const QFontMetrics fm(l->font());
    const int width = std::max(1, room.width());
    const int fit = std::max(1, 1 + (room.height() - fm.height()) / std::max(1, fm.lineSpacing()));
    const bool wraps = Wraps(l);
    const auto fits = [&](const QStringList& lines) {
        if (int(lines.size()) > fit) return false;
        return std::all_of(lines.begin(), lines.end(),
                           [&](const QString& s) { return fm.horizontalAdvance(s) <= width; });
    };
    out.lines = WrappedLines(text, l->font(), width, wraps);
    if (fits(out.lines)) return out;
    out.cut = true;

    // The reasons are told apart where the line can leave some out, those of the input
    // typed into last first: more of them fit the fewer are shown, so the first that
    // does not fit ends the search.
    QStringList reasons = text.split(QStringLiteral("; "));
    if (const QString first = l->property(FirstProperty).toString(); !first.isEmpty())
        std::stable_partition(reasons.begin(), reasons.end(), [&](const QString& r) { return r.startsWith(first); });
    QStringList best;
    for (qsizetype k = 1; k < reasons.size(); ++k) {
        const QString shown = QStringList(reasons.mid(0, k)).join(QStringLiteral("; ")) + QStringLiteral("; ") +
                              MoreReasons(reasons.size() - k);
        const QStringList lines = WrappedLines(shown, l->font(), width, wraps);
        if (!fits(lines)) break;
        best = lines;
    }
    // Where the count does not fit beside the first reason, the reason alone, whole.
    if (best.isEmpty() && reasons.size() > 1) {
        const QStringList lines = WrappedLines(reasons.front(), l->font(), width, wraps);
        if (fits(lines)) best = lines;
    }
    if (!best.isEmpty()) {
        out.lines = best;
        return out;
    }

    // The last line the room holds takes what is left of the text, and ends in an
    // ellipsis.
    const QStringList all = WrappedLines(reasons.join(QStringLiteral("; ")), l->font(), width, wraps);
    out.lines.clear();
    for (int i = 0; i < int(all.size()) && i < fit; ++i) {
        const bool last = i == fit - 1 || i == int(all.size()) - 1;
        const QString line = last ? QStringList(all.mid(i)).join(QLatin1Char(' ')) : all[i];
        out.lines << fm.elidedText(line, Qt::ElideRight, width);
        if (last) break;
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
            case QEvent::Resize:
            case QEvent::Show:
                KeepRoom(l);
                return false;
            case QEvent::FontChange:
            case QEvent::StyleChange:
                KeepLeastWidth(l);
                KeepRoom(l, true);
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

void KeepMessageLineRoom(QLabel* line, MessageRoom room) {
    if (!line || IsMessageLine(line)) return;
    line->setProperty(RoomProperty, int(room));
    // The room kept: what the window gave the line (lines it holds for it), at least one.
    const QFontMetrics fm(line->font());
    const int kept = line->minimumHeight() - OuterHeight(line) - fm.height();
    line->setProperty(KeptProperty, 1 + std::max(0, kept / std::max(1, fm.lineSpacing())));
    // The line wraps within its room where the window let it wrap; the label itself
    // never does, so its text never asks its layout for another height.
    line->setProperty(WrapsProperty, line->wordWrap());
    line->setWordWrap(false);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The layout check reads it as a line that leaves out what does not fit.
    line->setProperty("elidesText", true);
    KeepLeastWidth(line);
    KeepRoom(line, true);
    line->installEventFilter(&Painter());
}

bool IsMessageLine(const QLabel* line) { return line && line->property(KeptProperty).toInt() > 0; }

QString ShownMessageText(const QLabel* line) {
    if (!IsMessageLine(line)) return line ? line->text() : QString();
    return LayOutMessage(line, LineTextRoom(line)).lines.join(QLatin1Char('\n'));
}

bool ShowsWholeMessage(const QLabel* line) {
    if (!IsMessageLine(line)) return true;
    return !LayOutMessage(line, LineTextRoom(line)).cut;
}

void PreferReasonOf(QLabel* line, const QString& name) {
    if (line) line->setProperty(FirstProperty, name.isEmpty() ? QString() : name + QLatin1Char(':'));
}

QString MessageLineHint(const QLabel* line) {
    if (!line) return {};
    if (IsMessageLine(line) && !IsRich(line) && LayOutMessage(line, LineTextRoom(line)).cut) return line->text();
    return line->toolTip();
}

}  // namespace molvane
