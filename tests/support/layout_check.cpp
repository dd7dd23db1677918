#include "support/layout_check.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFocusFrame>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <cmath>
#include <functional>
#include <optional>

namespace molvane::test {

namespace {

constexpr char ScreenVariable[] = "MOLVANE_LAYOUT_SCREEN";

// ---- What a widget is called in an offence -------------------------------------------------

QString Displayed(QString text) {
    // Mnemonic markers are not shown: "&&" shows one ampersand, a single one nothing.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return Displayed(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return Displayed(g->title());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

QString ClassName(const QWidget* w) {
    QString name = QString::fromLatin1(w->metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

QString Short(const QString& text) {
    QString one = text.simplified();
    return one.size() > 48 ? one.left(45) + QStringLiteral("...") : one;
}

QString NameOf(const QWidget* w) {
    QString s = ClassName(w);
    if (!w->objectName().isEmpty()) s += QLatin1Char(' ') + w->objectName();
    const QString text = TextOf(w);
    if (!text.isEmpty()) s += QStringLiteral(" \"") + Short(text) + QLatin1Char('"');
    return s;
}

// The widget and the nearest ancestor that has a name or a caption, so two labels of
// the same text in different frames can be told apart.
QString Describe(const QWidget* w) {
    QString s = NameOf(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const bool internal = p->objectName().startsWith(QLatin1String("qt_"));  // Qt's own parts
        if ((!p->objectName().isEmpty() && !internal) || !TextOf(p).isEmpty() || p->isWindow()) {
            s += QStringLiteral(" in ") + NameOf(p);
            break;
        }
    }
    return s;
}

QString SizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// ---- Which widgets count ---------------------------------------------------------------------

// Controls whose children are their own parts, not controls of the window.
bool IsAtomic(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QMenuBar*>(w);
}

bool IsDecoration(const QWidget* w) {
    static const char* const names[] = {"QRubberBand", "QFocusFrame", "QSizeGrip", "QToolBarExtension",
                                        "QMainWindowLayoutSeparatorHelper"};
    for (const char* n : names)
        if (w->inherits(n)) return true;
    return false;
}

// The children of `w` that are controls of the window, on show.
std::vector<const QWidget*> ShownChildren(const QWidget* w) {
    std::vector<const QWidget*> out;
    if (IsAtomic(w)) return out;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        // Only the scrolled contents; the scroll bars are the area's own parts.
        if (area->viewport() && !area->viewport()->isHidden()) out.push_back(area->viewport());
        return out;
    }
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(w)) {
        if (sub->widget() && !sub->widget()->isHidden()) out.push_back(sub->widget());
        return out;
    }
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || c->isHidden() || IsDecoration(c)) continue;
        out.push_back(c);
    }
    return out;
}

const QAbstractScrollArea* AreaOfViewport(const QWidget* w) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(w ? w->parentWidget() : nullptr);
    return area && area->viewport() == w ? area : nullptr;
}

// What a scroll area's viewport can show of its contents by scrolling, in viewport
// coordinates. A direction whose scroll bar is switched off does not scroll.
QRect ScrollableExtent(const QAbstractScrollArea* area) {
    const QRect view = area->viewport()->rect();
    const QScrollBar* h = area->horizontalScrollBar();
    const QScrollBar* v = area->verticalScrollBar();
    const bool hOn = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool vOn = area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int left = hOn ? h->minimum() - h->value() : 0;
    const int top = vOn ? v->minimum() - v->value() : 0;
    const int extraW = hOn ? h->maximum() - h->minimum() : 0;
    const int extraH = vOn ? v->maximum() - v->minimum() : 0;
    return QRect(view.left() + left, view.top() + top, view.width() + extraW, view.height() + extraH);
}

// The part of `w` (its own coordinates) that can be seen or scrolled to: its rect cut
// by every ancestor (a scroll area's viewport by what it can scroll to) and by the
// work area.
QRect ReachablePart(const QWidget* w, const QRect& workArea) {
    QRect r = w->rect();
    QPoint offset;  // of w in the coordinates of `cur`
    const QWidget* cur = w;
    while (!cur->isWindow() && cur->parentWidget()) {
        const QWidget* parent = cur->parentWidget();
        offset += cur->pos();
        r.translate(cur->pos());
        if (const QAbstractScrollArea* area = AreaOfViewport(parent)) {
            // Whatever can be scrolled into the viewport is reachable as far as the
            // viewport itself is.
            r &= ScrollableExtent(area);
            const QRect view = ReachablePart(parent, workArea);
            if (view != parent->rect()) r &= view;
            return r.translated(-offset);
        }
        r &= parent->rect();
        if (r.isEmpty()) return {};
        cur = parent;
    }
    if (workArea.isValid()) r &= QRect(cur->mapFromGlobal(workArea.topLeft()), workArea.size());
    return r.translated(-offset);
}

// ---- Text that does not fit ------------------------------------------------------------------

struct Need {
    QSize text;  // the text's extent in the widget's font
    QRect room;  // where the widget draws it
    bool wraps = false;
};

std::optional<Need> LabelNeed(const QLabel* l) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull()) return std::nullopt;
    // An input keeps its width for what the user typed there: the edit box scrolls a
    // longer text, which the input shows as far as it reaches.
    if (l->property("captionTyped").toBool()) return std::nullopt;
    QRect room = l->contentsRect();
    const int m = l->margin();
    room.adjust(m, m, -m, -m);
    const QFontMetrics fm(l->font());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) room.setWidth(room.width() - indent);
    Need n{{}, room, l->wordWrap()};
    const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (n.wraps) doc.setTextWidth(room.width());
        n.text =
            QSize(int(std::ceil(n.wraps ? doc.size().width() : doc.idealWidth())), int(std::ceil(doc.size().height())));
        return n;
    }
    const int flags =
        Qt::AlignLeft | Qt::AlignTop | (n.wraps ? Qt::TextWordWrap : 0) | (l->buddy() ? Qt::TextShowMnemonic : 0);
    const QRect bound = n.wraps ? QRect(0, 0, std::max(1, room.width()), 1 << 20) : QRect(0, 0, 1 << 20, 1 << 20);
    n.text = fm.boundingRect(bound, flags, text).size();
    // A line that ends a text too long for it in an ellipsis (the whole text in its
    // hint) needs its one line of height, not the text's width.
    if (l->property("elidesText").toBool()) n.text.setWidth(std::min(n.text.width(), room.width()));
    return n;
}

std::optional<Need> ButtonNeed(const QAbstractButton* b) {
    const QString text = Displayed(b->text());
    if (text.isEmpty()) return std::nullopt;
    QStyle::SubElement part;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        part = QStyle::SE_PushButtonContents;
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    } else if (qobject_cast<const QCheckBox*>(b)) {
        part = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(b)) {
        part = QStyle::SE_RadioButtonContents;
    } else if (auto* t = qobject_cast<const QToolButton*>(b)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->toolButtonStyle() == Qt::ToolButtonFollowStyle)
            return std::nullopt;
        part = QStyle::SE_PushButtonContents;
    } else {
        return std::nullopt;
    }
    const QFontMetrics fm(b->font());
    QSize text_ =
        fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, b->text())
            .size();
    if (!opt.icon.isNull()) text_.rwidth() += opt.iconSize.width() + 4;
    return Need{text_, b->style()->subElementRect(part, &opt, b), false};
}

std::optional<Need> GroupBoxNeed(const QGroupBox* g) {
    if (g->title().isEmpty()) return std::nullopt;
    const QFontMetrics fm(g->font());
    const int textWidth = fm.horizontalAdvance(Displayed(g->title()));
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
    // The title starts where the style puts it and must end inside the frame.
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QRect room(label.left(), label.top(), g->width() - label.left() - std::max(0, label.left()), label.height());
    return Need{QSize(textWidth, fm.height()), room, false};
}

std::optional<Need> ValueBoxNeed(const QLineEdit* e) {
    if (!e->isReadOnly() || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return std::nullopt;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins tm = e->textMargins();
    room.adjust(tm.left() + 2, tm.top(), -(tm.right() + 2), -tm.bottom());  // the box's own text margin
    const QFontMetrics fm(e->font());
    return Need{QSize(fm.horizontalAdvance(e->text()), fm.height()), room, false};
}

void CheckText(const QWidget* w, QStringList& out) {
    std::optional<Need> need;
    if (auto* l = qobject_cast<const QLabel*>(w))
        need = LabelNeed(l);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        need = ButtonNeed(b);
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        need = GroupBoxNeed(g);
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        need = ValueBoxNeed(e);
    if (!need) return;
    const bool narrow = need->text.width() > need->room.width();
    const bool low = need->text.height() > need->room.height();
    if (!narrow && !low) return;
    out << QStringLiteral("%1 shows %2 of text that needs %3%4")
               .arg(Describe(w), SizeText(need->room.size()), SizeText(need->text),
                    need->wraps ? QStringLiteral(" (word-wrapped)") : QString());
}

// An input (a value label named "Label<n>") is one line of text tall, however tall or
// low the row it stands in: the edit box laid over it then covers it exactly, and its
// value shows whole.
void CheckInputHeight(const QWidget* w, QStringList& out) {
    if (!w->inherits("molvane::ValueLabel") || !w->objectName().startsWith(QLatin1String("Label"))) return;
    const int line = w->sizeHint().height();
    if (w->height() != line)
        out << QStringLiteral("%1 is %2 tall where its line of text takes %3")
                   .arg(Describe(w))
                   .arg(w->height())
                   .arg(line);
}

// ---- Controls over each other ----------------------------------------------------------------

bool IsEditBox(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) && w->objectName() == QLatin1String("TextS");
}

// The inline edit box lies over the value label it edits, by design.
bool OverValueLabel(const QWidget* box, const QWidget* window) {
    const QRect r(box->mapToGlobal(QPoint(0, 0)), box->size());
    for (const QLabel* l : window->findChildren<const QLabel*>()) {
        if (!l->inherits("molvane::ValueLabel") || !l->isVisibleTo(window)) continue;
        if (QRect(l->mapToGlobal(QPoint(0, 0)), l->size()).contains(r)) return true;
    }
    return false;
}

void CheckOverlaps(const QWidget* parent, const std::vector<const QWidget*>& kids, QStringList& out) {
    // Sub-windows of a document area lie over each other as the user arranges them.
    if (const QAbstractScrollArea* area = AreaOfViewport(parent); area && area->inherits("QMdiArea")) return;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const QWidget* a = kids[i];
            const QWidget* b = kids[j];
            const QRect common = a->geometry() & b->geometry();
            if (common.isEmpty()) continue;
            if ((IsEditBox(a) && OverValueLabel(a, a->window())) || (IsEditBox(b) && OverValueLabel(b, b->window())))
                continue;
            out << QStringLiteral("%1 and %2 overlap by %3").arg(Describe(a), NameOf(b), SizeText(common.size()));
        }
    }
}

// ---- Stray edit boxes, focus frames and lines --------------------------------------------------

// A line drawn by a frame (QFrame::HLine / VLine).
bool IsLine(const QWidget* w) {
    auto* f = qobject_cast<const QFrame*>(w);
    return f && !qobject_cast<const QLabel*>(w) &&
           (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The edit box shows only laid over the input it edits; a focus frame only around the
// control it marks; a line only as long as a line of text at least, never a dot or a
// dash in a corner.
void CheckStrays(const QWidget* window, QStringList& out) {
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        if (!w->isVisible()) continue;
        if (IsEditBox(w)) {
            if (!OverValueLabel(w, window))
                out << QStringLiteral("the edit box %1 (%2 at %3,%4) lies over no input")
                           .arg(Describe(w), SizeText(w->size()))
                           .arg(w->mapTo(window, QPoint(0, 0)).x())
                           .arg(w->mapTo(window, QPoint(0, 0)).y());
        } else if (w->inherits("QFocusFrame")) {
            const QWidget* marked = static_cast<const QFocusFrame*>(w)->widget();
            if (!marked || !marked->isVisible() || !GlobalRect(w).intersects(GlobalRect(marked)))
                out << QStringLiteral("a focus frame (%1) lies around no control on show").arg(SizeText(w->size()));
        } else if (IsLine(w)) {
            const int line = QFontMetrics(w->font()).height();
            const int length = std::max(w->width(), w->height());
            if (length < line) out << QStringLiteral("%1 is a stray line of %2").arg(Describe(w), SizeText(w->size()));
        }
    }
}

// ---- Commands out of view, needless scroll bars ----------------------------------------------

// The window a widget belongs to as the user sees it: the widget of the sub-window
// that holds it inside a document area, else its window.
const QWidget* WindowOf(const QWidget* w) {
    for (const QWidget* cur = w; cur; cur = cur->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(cur->parentWidget())) return cur;
        if (cur->isWindow()) return cur;
    }
    return w;
}

// The size `window` could take: a sub-window the document area's room (less its frame
// and title), a window of its own the work area (less its frame).
QSize RoomOf(const QWidget* window, const QRect& workArea) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget())) {
        if (sub->isMaximized()) return window->size();
        if (const QMdiArea* area = sub->mdiArea()) return area->viewport()->size() - (sub->size() - window->size());
        return window->size();
    }
    if (!window->isWindow() || !workArea.isValid() || window->isMaximized()) return window->size();
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return workArea.size() - QSize(outer.width() - inner.width(), outer.height() - inner.height());
}

// The part of `w` (its own coordinates) on show without scrolling.
QRect VisiblePart(const QWidget* w) {
    QRect r = w->rect();
    QPoint offset;
    for (const QWidget* cur = w; !cur->isWindow() && cur->parentWidget(); cur = cur->parentWidget()) {
        offset += cur->pos();
        r.translate(cur->pos());
        r &= cur->parentWidget()->rect();
        if (r.isEmpty()) return {};
    }
    return r.translated(-offset);
}

const QScrollArea* EnclosingScrollArea(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* area = qobject_cast<const QScrollArea*>(p)) return area;
    return nullptr;
}

// A command hidden behind a scroll bar where the window could grow to show it.
void CheckCommandsInView(const QWidget* window, const QRect& workArea, QStringList& out) {
    const QSize room = RoomOf(window, workArea);
    const bool wider = window->width() < room.width(), taller = window->height() < room.height();
    if (!wider && !taller) return;
    for (const QPushButton* b : window->findChildren<const QPushButton*>()) {
        const QScrollArea* area = b->isVisible() ? EnclosingScrollArea(b) : nullptr;
        if (!area || VisiblePart(b) == b->rect()) continue;
        // Which way it lies beyond what the page's viewport shows.
        const QRect view = GlobalRect(area->viewport()), at = GlobalRect(b);
        const bool across = at.left() < view.left() || at.right() > view.right();
        const bool down = at.top() < view.top() || at.bottom() > view.bottom();
        if ((across && wider) || (down && taller))
            out << QStringLiteral("%1 is out of view (%2 of its %3 on show) while the window (%4) has room to %5")
                       .arg(Describe(b), SizeText(VisiblePart(b).size()), SizeText(b->size()), SizeText(window->size()),
                            SizeText(room));
    }
}

// A page's scroll bar shows only when the window cannot grow enough to do without it.
void CheckNeedlessScrollBars(const QWidget* window, const QRect& workArea, QStringList& out) {
    const QSize room = RoomOf(window, workArea);
    for (const QScrollArea* area : window->findChildren<const QScrollArea*>()) {
        if (!area->isVisible() || !area->widgetResizable()) continue;
        const QScrollBar* h = area->horizontalScrollBar();
        const QScrollBar* v = area->verticalScrollBar();
        const bool hShown = h->isVisible(), vShown = v->isVisible();
        // The room the window would need to show the page whole, and what it has.
        const int growW = (hShown ? h->maximum() - h->minimum() : 0) + (vShown ? v->width() : 0);
        const int growH = (vShown ? v->maximum() - v->minimum() : 0) + (hShown ? h->height() : 0);
        const bool fits = window->width() + growW <= room.width() && window->height() + growH <= room.height();
        if ((hShown || vShown) && fits)
            out << QStringLiteral(
                       "%1 shows a %2 scroll bar although the window (%3) could grow by %4 to the %5 "
                       "it has room for")
                       .arg(Describe(area),
                            hShown && vShown ? QStringLiteral("horizontal and a vertical")
                            : hShown         ? QStringLiteral("horizontal")
                                             : QStringLiteral("vertical"),
                            SizeText(window->size()), SizeText(QSize(growW, growH)), SizeText(room));
    }
}

// ---- Empty bands -------------------------------------------------------------------------------

// What a user sees of a widget: a plain container (a widget or frame without a border
// or title of its own) shows only its contents, so its extent is theirs; a hidden
// control that keeps its room (an input a mode does without) counts as its room.
bool IsPlainContainer(const QWidget* w) {
    if (IsAtomic(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLabel*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w) || w->inherits("molvane::PictureBox"))
        return false;
    auto* f = qobject_cast<const QFrame*>(w);
    if (f && f->frameShape() != QFrame::NoFrame) return false;
    if (w->autoFillBackground()) return false;
    return QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QWidget") ||
           QString::fromLatin1(w->metaObject()->className()) == QLatin1String("QFrame");
}

// A hidden control that keeps its room counts as on show when it is a row of inputs
// (no taller than two lines of text) a mode does without; a taller one (a picture that
// shows on request) leaves its room blank.
bool KeepsRoom(const QWidget* w) {
    return w->isHidden() && w->sizePolicy().retainSizeWhenHidden() &&
           w->height() <= 2 * QFontMetrics(w->font()).height() + 8;
}

// The extent of what `w` shows, in its parent's coordinates; empty when nothing.
QRect ShownExtent(const QWidget* w) {
    if (!IsPlainContainer(w)) return w->geometry();
    QRect r;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || IsDecoration(c) || (c->isHidden() && !KeepsRoom(c))) continue;
        const QRect e = ShownExtent(c);
        if (!e.isEmpty()) r |= e.translated(w->pos());
    }
    return r;
}

// A frame, a panel or a picture: what the blank between two groups lies between. A
// plain container counts as a panel when it is taller than a few lines (not a row of
// option buttons in a grid).
bool IsFrameLike(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w) || w->inherits("molvane::PictureBox") ||
        qobject_cast<const QAbstractScrollArea*>(w))
        return true;
    if (IsLine(w) || qobject_cast<const QLabel*>(w)) return false;
    if (auto* f = qobject_cast<const QFrame*>(w); f && f->frameShape() != QFrame::NoFrame) return true;
    return IsPlainContainer(w) && w->height() > EmptyBandLines * QFontMetrics(w->font()).height();
}

// Where a container's own contents begin: below a frame title.
int ContentsTop(const QWidget* w) {
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->contentsRect().top();
    if (auto* f = qobject_cast<const QFrame*>(w)) return f->contentsRect().top();
    return 0;
}

void CheckEmptyBands(const QWidget* container, QStringList& out) {
    if (IsAtomic(container) || AreaOfViewport(container) || qobject_cast<const QAbstractScrollArea*>(container) ||
        qobject_cast<const QMdiSubWindow*>(container) || container->inherits("QStackedWidget") ||
        container->inherits("QTabWidget") || container->inherits("QMainWindow"))
        return;
    std::vector<std::pair<const QWidget*, QRect>> items;
    for (QObject* o : container->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || IsDecoration(c) || (c->isHidden() && !KeepsRoom(c))) continue;
        const QRect e = ShownExtent(c);
        if (!e.isEmpty()) items.emplace_back(c, e);
    }
    const int most = EmptyBandLines * QFontMetrics(container->font()).height();
    const int top = ContentsTop(container);
    // Between the frame's (or the window's) top and the first thing in it.
    const QWidget* first = nullptr;
    QRect firstAt;
    for (const auto& [w, r] : items)
        if (!IsEditBox(w) && (!first || r.top() < firstAt.top())) first = w, firstAt = r;
    if (first && firstAt.top() - top > most)
        out << QStringLiteral("an empty band %1 px high lies above %2 (at most %3)")
                   .arg(firstAt.top() - top)
                   .arg(Describe(first))
                   .arg(most);
    // Between two frames, panels or pictures, one above the other.
    for (const auto& [w, r] : items) {
        if (w->isHidden() || IsEditBox(w) || !IsFrameLike(w)) continue;
        // The lowest thing above it that shares some of its width; none when it lies
        // on something.
        int above = top;
        const QWidget* over = nullptr;
        bool onSomething = false;
        for (const auto& [o, q] : items) {
            if (o == w || IsEditBox(o) || q.right() < r.left() || q.left() > r.right()) continue;
            if (q.top() <= r.top() && q.bottom() >= r.top()) onSomething = true;
            if (q.bottom() < r.top() && q.bottom() + 1 > above) above = q.bottom() + 1, over = o;
        }
        if (onSomething) continue;
        const int gap = r.top() - above;
        // A frame with nothing above it stands on the top of what holds it: the room
        // above it is empty up to there (a panel pushed down a column beside the others).
        if (!over && w != first && r.top() - firstAt.top() > most)
            out << QStringLiteral("an empty band %1 px high lies above %2, below nothing (at most %3)")
                       .arg(gap)
                       .arg(Describe(w))
                       .arg(most);
        if (!over || !IsFrameLike(over)) continue;
        if (gap > most)
            out << QStringLiteral("an empty band %1 px high lies above %2, below %3 (at most %4)")
                       .arg(gap)
                       .arg(Describe(w), NameOf(over))
                       .arg(most);
    }
}

// The band at a frame's foot that the room a hidden control keeps there leaves blank.
void CheckKeptRoomAtFoot(const QGroupBox* frame, QStringList& out) {
    const int most = EmptyBandLines * QFontMetrics(frame->font()).height();
    int lowest = ContentsTop(frame);
    for (QObject* o : frame->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || IsDecoration(c) || (c->isHidden() && !KeepsRoom(c))) continue;
        if (const QRect e = ShownExtent(c); !e.isEmpty()) lowest = std::max(lowest, e.bottom() + 1);
    }
    const int foot = frame->contentsRect().bottom() + 1;
    if (foot - lowest <= most) return;
    for (QObject* o : frame->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || !c->isHidden() || !c->sizePolicy().retainSizeWhenHidden() || KeepsRoom(c)) continue;
        if (c->geometry().bottom() + 1 > lowest && c->geometry().top() <= lowest + most)
            out << QStringLiteral("an empty band %1 px high lies at the foot of %2, the room kept for %3 (at most %4)")
                       .arg(foot - lowest)
                       .arg(Describe(frame), Describe(c))
                       .arg(most);
    }
}

// Hidden controls that keep their room count as on show one row at a time: rows of
// them one above the other with nothing on show across them are an empty band (the
// room of a table's rows that the case does without).
void CheckKeptRowBands(const QWidget* container, QStringList& out) {
    std::vector<std::pair<const QWidget*, QRect>> items;
    for (QObject* o : container->children()) {
        auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || IsDecoration(c) || IsEditBox(c) || (c->isHidden() && !KeepsRoom(c))) continue;
        const QRect e = ShownExtent(c);
        if (!e.isEmpty()) items.emplace_back(c, e);
    }
    std::vector<std::pair<int, int>> shown;  // top and bottom of what is on show
    for (const auto& [w, r] : items)
        if (!w->isHidden()) shown.emplace_back(r.top(), r.bottom());
    const auto crossed = [&](int y) {
        return std::any_of(shown.begin(), shown.end(), [y](const auto& s) { return s.first <= y && y <= s.second; });
    };
    // The lines of kept rows nothing on show crosses; lines with nothing at all
    // between two of them belong to the same band.
    std::vector<int> lines;
    for (const auto& [w, r] : items)
        if (w->isHidden())
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (!crossed(y)) lines.push_back(y);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    std::vector<std::pair<int, int>> bands;
    for (int y : lines) {
        bool joined = !bands.empty();
        for (int g = joined ? bands.back().second + 1 : y; joined && g < y; ++g) joined = !crossed(g);
        if (joined)
            bands.back().second = y;
        else
            bands.emplace_back(y, y);
    }
    const int most = EmptyBandLines * QFontMetrics(container->font()).height();
    for (const auto& [bandTop, bandBottom] : bands) {
        if (bandBottom - bandTop + 1 <= most) continue;
        const QWidget* below = nullptr;
        QRect belowAt;
        for (const auto& [w, r] : items)
            if (!w->isHidden() && r.top() > bandBottom && (!below || r.top() < belowAt.top())) below = w, belowAt = r;
        out << QStringLiteral("an empty band %1 px high of hidden rows that keep their room lies above %2 (at most %3)")
                   .arg(bandBottom - bandTop + 1)
                   .arg(below ? Describe(below) : QStringLiteral("the foot of ") + NameOf(container))
                   .arg(most);
    }
}

void WalkKeptRowBands(const QWidget* w, QStringList& out) {
    CheckKeptRowBands(w, out);
    for (const QWidget* c : ShownChildren(w)) WalkKeptRowBands(c, out);
}

// ---- The walk ----------------------------------------------------------------------------------

void Walk(const QWidget* w, const QRect& workArea, bool insideCut, QStringList& out) {
    const std::vector<const QWidget*> kids = ShownChildren(w);
    CheckOverlaps(w, kids, out);
    CheckEmptyBands(w, out);
    for (const QWidget* c : kids) {
        if (c->width() <= 0 || c->height() <= 0) {
            if (qobject_cast<const QAbstractButton*>(c) || !TextOf(c).isEmpty())
                out << QStringLiteral("%1 has no room at all (%2)").arg(Describe(c), SizeText(c->size()));
            continue;
        }
        CheckText(c, out);
        CheckInputHeight(c, out);
        const QRect part = ReachablePart(c, workArea);
        bool cut = insideCut;
        if (part != c->rect()) {
            const bool button = qobject_cast<const QAbstractButton*>(c) != nullptr;
            if (button)
                out << QStringLiteral("%1 cannot be reached: %2 of its %3 can be seen")
                           .arg(Describe(c), SizeText(part.size()), SizeText(c->size()));
            else if (!insideCut)
                out << QStringLiteral("%1 is cut off: %2 of its %3 can be seen")
                           .arg(Describe(c), SizeText(part.size()), SizeText(c->size()));
            cut = true;
        }
        Walk(c, workArea, cut, out);
    }
}

}  // namespace

// ---- Screens -------------------------------------------------------------------------------------

const std::vector<LayoutScreen>& LayoutScreens() {
    static const std::vector<LayoutScreen> screens = {
        {QStringLiteral("1366x768 at 100%"), 1366, 768, 1.0},
        {QStringLiteral("1920x1080 at 100%"), 1920, 1080, 1.0},
        {QStringLiteral("2560x1600 at 200%"), 2560, 1600, 2.0},
    };
    return screens;
}

const LayoutScreen* CurrentLayoutScreen() {
    const QString name = qEnvironmentVariable(ScreenVariable);
    for (const LayoutScreen& s : LayoutScreens())
        if (s.name == name) return &s;
    return nullptr;
}

void OnLayoutScreens(const std::function<void()>& body) {
    if (const LayoutScreen* wanted = CurrentLayoutScreen()) {
        // The child run: the platform must really have the screen asked for.
        const QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const double ratio = screen->devicePixelRatio();
        ASSERT_DOUBLE_EQ(ratio, wanted->scale) << wanted->name.toStdString();
        ASSERT_EQ(QSize(qRound(screen->size().width() * ratio), qRound(screen->size().height() * ratio)),
                  QSize(wanted->width, wanted->height))
            << wanted->name.toStdString();
        body();
        return;
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_NE(info, nullptr);
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const LayoutScreen& s : LayoutScreens()) {
        const QJsonObject screen{{"name", s.name},
                                 {"x", 0},
                                 {"y", 0},
                                 // The platform takes the size in logical pixels.
                                 {"width", qRound(s.width / s.scale)},
                                 {"height", qRound(s.height / s.scale)},
                                 {"logicalDpi", 96},
                                 {"logicalBaseDpi", 96},
                                 {"dpr", s.scale}};
        const QString config = dir.filePath(QStringLiteral("screen%1.json").arg(++n));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
        f.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QString::fromLatin1(ScreenVariable), s.name);
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        // The child runs the one test named, whichever shard of the suite this run is.
        env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {filter, QStringLiteral("--gtest_color=no")});
        const bool finished = child.waitForFinished(300000);
        if (!finished) child.kill(), child.waitForFinished(5000);
        const QString output = QString::fromUtf8(child.readAll());
        const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                            output.contains(QLatin1String("[  PASSED  ] 1 test"));
        if (passed) continue;
        QStringList relayed;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')) || line.startsWith(QLatin1String("Note: Google Test filter")) ||
                line.trimmed().isEmpty())
                continue;
            relayed << line;
        }
        ADD_FAILURE() << "on the screen " << s.name.toStdString() << (finished ? "" : " (the run did not finish)")
                      << ":\n"
                      << relayed.join(QLatin1Char('\n')).left(20000).toStdString();
    }
}

QRect WorkArea() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void SettleLayouts() {
    // A window that grows to its contents does so after its layouts settled, and its
    // new size settles them again: a few rounds let both run out.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ShowInWorkArea(QWidget* window) {
    SettleLayouts();
    const QRect area = WorkArea();
    const QSize wanted = window->size().isValid() && window->testAttribute(Qt::WA_Resized)
                             ? window->size()
                             : window->sizeHint().expandedTo(window->minimumSizeHint());
    window->show();
    SettleLayouts();
    // The frame the platform adds around the window takes its share of the work area.
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    const QSize room = area.size() - frame;
    window->resize(wanted.boundedTo(room));
    window->move(area.topLeft());
    SettleLayouts();
}

QStringList LayoutOffences(const QWidget* widget, const QRect& workArea) {
    QStringList out;
    if (!widget) return out;
    const QWidget* window = widget->window();
    if (!window->isVisible()) {
        out << QStringLiteral("%1 is not on show").arg(Describe(widget));
        return out;
    }
    const QRect frame = window->frameGeometry();
    if (workArea.isValid() && !workArea.contains(frame))
        out << QStringLiteral("the window %1 (%2 at %3,%4 with its frame) is not inside the work area %5")
                   .arg(NameOf(window), SizeText(frame.size()))
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(SizeText(workArea.size()));
    if (widget != window) {
        const QRect part = ReachablePart(widget, workArea);
        if (part != widget->rect())
            out << QStringLiteral("%1 is cut off: %2 of its %3 can be seen")
                       .arg(Describe(widget), SizeText(part.size()), SizeText(widget->size()));
    }
    Walk(widget, workArea, false, out);
    const QWidget* own = WindowOf(widget);
    CheckStrays(own, out);
    CheckCommandsInView(own, workArea, out);
    CheckNeedlessScrollBars(own, workArea, out);
    out.removeDuplicates();
    return out;
}

QStringList KeptRoomBands(const QWidget* window) {
    QStringList out;
    if (!window) return out;
    for (const QGroupBox* g : window->findChildren<const QGroupBox*>())
        if (g->isVisibleTo(window)) CheckKeptRoomAtFoot(g, out);
    return out;
}

QStringList KeptRowBands(const QWidget* widget) {
    QStringList out;
    if (widget) WalkKeptRowBands(widget->window(), out);
    out.removeDuplicates();
    return out;
}

QString OffenceKind(const QString& offence) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"shows only part of the reason", "reason cut"},
        {"lies over no input", "edit box over no input"},
        {"a focus frame", "stray focus frame"},
        {"is a stray line", "stray line"},
        {"is out of view", "command out of view"},
        {"scroll bar although", "needless scroll bar"},
        {"the flowed page is", "flowed page too wide"},
        {"an empty band", "empty band"},
        {"of text that needs", "text cut"},
        {"overlap by", "overlap"},
        {"tall where its line of text takes", "input height"},
        {"cannot be reached", "unreachable"},
        {"is cut off", "cut off"},
        {"is not inside the work area", "beyond the work area"},
        {"has no room at all", "no room"},
        {"grew from", "grown by a reason"},
        {"its message line", "moved by a reason"},
        {"moved from", "input moved"},
        {"opens at", "opening size"},
        {"opens larger", "opening size"},
    };
    for (const auto& [text, kind] : kinds)
        if (offence.contains(QLatin1String(text))) return QString::fromLatin1(kind);
    return QStringLiteral("other");
}

bool ExpectLayoutFits(const QWidget* widget, const QString& view) {
    SettleLayouts();
    const LayoutScreen* screen = CurrentLayoutScreen();
    const QString where =
        view + QStringLiteral(" on ") +
        (screen ? screen->name : QStringLiteral("the default screen (%1)").arg(SizeText(WorkArea().size())));
    const QStringList offences = LayoutOffences(widget, WorkArea());
    for (const QString& o : offences) ADD_FAILURE() << where.toStdString() << ": " << o.toStdString();
    return offences.isEmpty();
}

QStringList OpeningSizeOffences(const QWidget* window) {
    QStringList out;
    auto* sub = window ? qobject_cast<const QMdiSubWindow*>(window->parentWidget()) : nullptr;
    const QAbstractScrollArea* area = sub ? static_cast<const QAbstractScrollArea*>(sub->mdiArea()) : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return out;
    // The sub-window's frame and title take their share of the area's room.
    const QSize frame = sub->size() - window->size();
    const QSize room = area->viewport()->size() - frame;
    // The contents: the page a window lays its panels on (what its scroll area holds),
    // else the window's own layout.
    const QWidget* page = window->findChild<const QWidget*>(QStringLiteral("Page"));
    const QWidget* contents = page ? page : window;
    QSize need = contents->sizeHint().expandedTo(contents->minimumSizeHint());
    // The form's message line stands below the page, out of its scrolling: the window
    // holds it besides the page.
    const auto* note = window->findChild<const QLabel*>(QStringLiteral("NoteLine"), Qt::FindDirectChildrenOnly);
    if (page && note && note->isVisibleTo(window)) need.rheight() += note->height();
    const QSize wanted = need.boundedTo(room);
    const QSize has = window->size();
    if (has.width() + 1 < wanted.width() || has.height() + 1 < wanted.height())
        out << QStringLiteral("%1 opens at %2 where its contents need %3 (the area gives it %4)")
                   .arg(NameOf(window), SizeText(has), SizeText(need), SizeText(room));
    // Nor larger: the room beyond its contents is an empty band along its foot or side.
    // A page that scrolls one way takes a scroll bar's room the other.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const int line = QFontMetrics(window->font()).height();
    const QSize most(wanted.width() + (need.height() > room.height() ? bar : 0) + line,
                     wanted.height() + (need.width() > room.width() ? bar : 0) + line);
    if (has.width() > most.width() || has.height() > most.height())
        out << QStringLiteral("%1 opens larger, at %2, than its contents need, %3 (the area gives it %4)")
                   .arg(NameOf(window), SizeText(has), SizeText(need), SizeText(room));
    return out;
}

bool ExpectOpensAtContentSize(const QWidget* window, const QString& view) {
    SettleLayouts();
    const LayoutScreen* screen = CurrentLayoutScreen();
    const QStringList offences = OpeningSizeOffences(window);
    for (const QString& o : offences)
        ADD_FAILURE() << view.toStdString() << " on "
                      << (screen ? screen->name : QStringLiteral("the default screen")).toStdString() << ": "
                      << o.toStdString();
    return offences.isEmpty();
}

std::map<QString, QRect> InputPlaces(const QWidget* window) {
    std::map<QString, QRect> places;
    if (!window) return places;
    for (const QLabel* l : window->findChildren<const QLabel*>()) {
        if (!l->inherits("molvane::ValueLabel") || !l->isVisibleTo(window)) continue;
        if (!l->objectName().startsWith(QLatin1String("Label"))) continue;
        // On the page it is laid out on, so scrolling the page moves nothing.
        const QWidget* page = window;
        for (const QWidget* p = l->parentWidget(); p && p != window; p = p->parentWidget())
            if (p->objectName() == QLatin1String("Page")) page = p;
        places[l->objectName()] = QRect(l->mapTo(page, QPoint(0, 0)), l->size());
    }
    return places;
}

QStringList MovedInputs(const std::map<QString, QRect>& before, const std::map<QString, QRect>& after) {
    QStringList out;
    for (const auto& [name, was] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second == was) continue;
        const QRect& r = now->second;
        out << QStringLiteral("the input %1 moved from %2,%3 %4 to %5,%6 %7")
                   .arg(name)
                   .arg(was.x())
                   .arg(was.y())
                   .arg(SizeText(was.size()))
                   .arg(r.x())
                   .arg(r.y())
                   .arg(SizeText(r.size()));
    }
    return out;
}

std::map<const QWidget*, ControlPlace> ControlPlaces(const QWidget* window) {
    std::map<const QWidget*, ControlPlace> places;
    if (!window) return places;
    const std::function<void(const QWidget*)> visit = [&](const QWidget* w) {
        for (const QWidget* c : ShownChildren(w)) {
            // The edit box follows the input it edits; it is no control of its own.
            if (IsEditBox(c)) continue;
            const QWidget* page = window;
            for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
                if (p->objectName() == QLatin1String("Page")) page = p;
            places[c] = {Describe(c), QRect(c->mapTo(page, QPoint(0, 0)), c->size())};
            visit(c);
        }
    };
    visit(window);
    return places;
}

QStringList MovedControls(const std::map<const QWidget*, ControlPlace>& before,
                          const std::map<const QWidget*, ControlPlace>& after, const QString& why) {
    QStringList out;
    for (const auto& [w, was] : before) {
        const auto now = after.find(w);
        if (now == after.end() || now->second.place == was.place) continue;
        const QRect& a = was.place;
        const QRect& b = now->second.place;
        out << QStringLiteral("%1 moved from %2,%3 %4 to %5,%6 %7 %8")
                   .arg(was.name)
                   .arg(a.x())
                   .arg(a.y())
                   .arg(SizeText(a.size()))
                   .arg(b.x())
                   .arg(b.y())
                   .arg(SizeText(b.size()), why);
    }
    return out;
}

bool IsReachable(const QWidget* widget) {
    if (!widget || !widget->isVisible()) return false;
    const QRect area = WorkArea();
    return ReachablePart(widget, area) == widget->rect() && area.contains(widget->window()->frameGeometry());
}

}  // namespace molvane::test
