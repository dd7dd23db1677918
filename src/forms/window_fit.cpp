#include "forms/window_fit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/kept_room.h"
#include "forms/spare_room.h"

namespace molvane {

const char* const GrowingToContents = "growingToContents";
const QEvent::Type PageSettled = QEvent::Type(QEvent::registerEventType());

namespace {

// The size a window wants for its contents within `room`: where the room cuts one way,
// the scroll bar that then shows takes room the other.
QSize WantedWithin(const QWidget* w, const QSize& room) {
    QSize wanted = w->sizeHint();
    const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    if (wanted.height() > room.height()) wanted.rwidth() += bar;
    if (wanted.width() > room.width()) wanted.rheight() += bar;
    return wanted;
}

// A window of its own grows to what its contents ask for, up to the work area of its
// screen (less its frame), and stays inside it; it never shrinks.
void GrowWithinScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen() || window->isMinimized()) return;
    const QRect area = screen->availableGeometry();
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
    const QSize room = area.size() - frame;
    if (room.isEmpty()) return;
    // It only ever grows: a window made larger than the screen stays so.
    const QSize grown = window->size().expandedTo(WantedWithin(window, room).boundedTo(room));
    if (grown == window->size()) return;
    window->resize(grown);
    const QRect now = window->frameGeometry();
    const int x = std::clamp(now.x(), area.left(), std::max(area.left(), area.right() + 1 - now.width()));
    const int y = std::clamp(now.y(), area.top(), std::max(area.top(), area.bottom() + 1 - now.height()));
    if (x != now.x() || y != now.y()) window->move(window->pos() + QPoint(x - now.x(), y - now.y()));
}

// A scroll area that asks for all of its content, and tells the layouts around it when
// the content's layout changes: the content tells its parent (the viewport), and the
// viewport has no layout to pass that on, so the layouts would go on sizing the area
// for the content as it was.
class ContentScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const QWidget* page = widget();
        if (!page) return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        QSize need = page->sizeHint().expandedTo(page->minimumSizeHint());
        // A page of word-wrapped text is as tall as its width makes it: the area scrolls
        // by what that adds unless it asks for it.
        if (page->hasHeightForWidth()) need.setHeight(std::max(need.height(), page->heightForWidth(need.width())));
        return need + QSize(f, f);
    }

protected:
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::viewportEvent(e);
    }
};

// The scroll area of a window's whole page: a window sized to its hint (a document area
// sizes a new sub-window so) opens at the size its contents need, where a plain scroll
// area would ask for a fixed share of the screen and scroll both ways.
class PageScrollArea final : public ContentScrollArea {
public:
    using ContentScrollArea::ContentScrollArea;

protected:
    // When the page needs more room than before (results, a table or a panel that
    // appears), the window grows to show it, up to its document area, once the layouts
    // above have taken the new size: commands beside the results stay in view rather
    // than behind a scroll bar (a window opened after its load filled the page would
    // otherwise open too small).
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest && widget()) {
            const QSize need = sizeHint();
            grewMeanwhile_ |= need.width() > known_.width() || need.height() > known_.height();
            known_ = need;
            if (!settlePending_) {
                settlePending_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { settle(); }, Qt::QueuedConnection);
            }
        }
        return ContentScrollArea::viewportEvent(e);
    }

private:
    // Once the layouts above have taken the page's new size: the window grows to show
    // what needs more room than before, then hears that its page has settled.
    void settle() {
        settlePending_ = false;
        QWidget* window = parentWidget();
        if (!window) return;
        if (std::exchange(grewMeanwhile_, false)) {
            // The window's own resize handling (which may put a view back to its
            // inputs) is for the user's resizing, not for this: the window says so while
            // it grows, and clearing the property tells it to lay itself out for the
            // size it grew to.
            ResizeToContents(window, [this, window] {
                const auto fit = [window] {
                    if (window->isWindow())
                        GrowWithinScreen(window);
                    else
                        FitIntoDocumentArea(window);
                };
                fit();
                growPastScrollBars(window);
                fit();  // back inside the room where growing took it past an edge
            });
        }
        QEvent settled(PageSettled);
        QCoreApplication::sendEvent(window, &settled);
    }

    // Where the page still needs more than its size hint said (text that wraps to more
    // lines at the width it got), the window grows by what its scroll bars scroll, as
    // far as its room goes.
    void growPastScrollBars(QWidget* window) {
        auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QWidget* frame = sub ? static_cast<QWidget*>(sub) : window;
        if (frame->isMaximized() || frame->isMinimized() || (!sub && !window->isWindow())) return;
        QSize room;
        if (sub) {
            if (!sub->mdiArea()) return;
            room = sub->mdiArea()->viewport()->size();
        } else if (const QScreen* screen = window->screen()) {
            const QRect inner = window->geometry(), outer = window->frameGeometry();
            room = screen->availableGeometry().size() -
                   QSize(outer.width() - inner.width(), outer.height() - inner.height());
        }
        for (int pass = 0; pass < 3; ++pass) {
            decideBarsAfresh();
            const QScrollBar* h = horizontalScrollBar();
            const QScrollBar* v = verticalScrollBar();
            const bool hOn = h->isVisible() && h->maximum() > h->minimum();
            const bool vOn = v->isVisible() && v->maximum() > v->minimum();
            if (!hOn && !vOn) return;
            // A page that scrolls down but fits across needs no more width, but for
            // what lies on it beyond the room the bar left (a view laid over the page
            // before the bar showed): a wider window would hand the width to its columns
            // and move them, at every growth while the bar stays.
            int across = 0;
            if (hOn)
                across = h->maximum() - h->minimum() + (vOn ? v->width() : 0);
            else if (vOn && widget())
                across = std::clamp(widget()->childrenRect().right() + 1 - viewport()->width(), 0, v->width());
            const QSize more(across, vOn ? v->maximum() - v->minimum() + (hOn ? h->height() : 0) : 0);
            const QSize next = (frame->size() + more).boundedTo(room.expandedTo(frame->size()));
            if (next == frame->size()) return;
            frame->resize(next);
        }
    }

    // Qt decides the bars from the viewport as it is: bars left on from a smaller size
    // give a page of wrapped text less width, so more lines, and so keep themselves on
    // at a size that would show it whole. Decided again from the whole viewport, a bar
    // shows only where the page needs it there.
    void decideBarsAfresh() {
        const Qt::ScrollBarPolicy across = horizontalScrollBarPolicy(), down = verticalScrollBarPolicy();
        if (across != Qt::ScrollBarAsNeeded || down != Qt::ScrollBarAsNeeded) return;
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QEvent relayout(QEvent::LayoutRequest);
        QScrollArea::event(&relayout);  // the page takes the whole viewport, the bars their ranges
        setHorizontalScrollBarPolicy(across);
        setVerticalScrollBarPolicy(down);
    }

    QSize known_;                 // what the page last needed
    bool grewMeanwhile_ = false;  // it needed more since the window last grew to it
    bool settlePending_ = false;
};

// A stretch or spacer the window placed itself says where its room goes.
bool HasOwnSpareRoom(const QBoxLayout* box) {
    for (int i = 0; i < box->count(); ++i)
        if (box->stretch(i) > 0 || box->itemAt(i)->spacerItem()) return true;
    return false;
}

// Whether a control in `item` (shown or not) is made to take the width it is offered.
bool WantsWidth(QLayoutItem* item) {
    const auto grows = [](const QWidget* w) {
        return bool(w->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag);
    };
    if (QWidget* w = item->widget()) {
        if (grows(w)) return true;
        for (const QWidget* c : w->findChildren<QWidget*>())
            if (grows(c)) return true;
    }
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (WantsWidth(l->itemAt(i))) return true;
    return false;
}

}  // namespace

QLayout* LayoutHolding(QLayout* l, const QWidget* w, int& index) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w) {
            index = i;
            return l;
        }
        if (QLayout* inner = item->layout())
            if (QLayout* found = LayoutHolding(inner, w, index)) return found;
    }
    return nullptr;
}

void ResizeToContents(QWidget* window, const std::function<void()>& resize) {
    if (window) window->setProperty(GrowingToContents, true);
    resize();
    if (window) window->setProperty(GrowingToContents, false);
}

QScrollArea* NewPageScrollArea(QWidget* parent) { return new PageScrollArea(parent); }

QScrollArea* NewContentScrollArea(QWidget* parent) { return new ContentScrollArea(parent); }

QScrollArea* PutPageInScrollArea(QWidget* window, QWidget* page) {
    auto* scroll = NewPageScrollArea(window);
    scroll->setObjectName(QStringLiteral("PageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}

void KeepColumnsInPlace(QWidget* page) {
    auto* root = page ? qobject_cast<QBoxLayout*>(page->layout()) : nullptr;
    if (!root || root->direction() != QBoxLayout::LeftToRight || root->count() < 2) return;
    for (int i = 0; i < root->count(); ++i) {
        auto* column = qobject_cast<QBoxLayout*>(root->itemAt(i)->layout());
        if (column && column->direction() == QBoxLayout::TopToBottom && column->count() > 0 && !HasOwnSpareRoom(column))
            column->addItem(new SpareRoom(column, Qt::Vertical));
    }
    if (HasOwnSpareRoom(root)) return;
    // Across, the panels' grids all take room when offered, so the row's spare room
    // is given by stretch: to the last column that holds something made to grow (a
    // picture, a slider, an edit line), else after the columns. Every column before it
    // keeps its own width.
    for (int i = root->count() - 1; i >= 0; --i) {
        if (WantsWidth(root->itemAt(i))) {
            root->setStretch(i, 1);
            return;
        }
    }
    root->addStretch(1);
}

namespace {

// Where each widget of a layout tree stands: the layout below it that holds the widget
// as an item of its own, and the item's index (the first such, as LayoutHolding finds).
using Holders = std::map<const QWidget*, std::pair<QLayout*, int>>;
void NoteHolders(QLayout* l, Holders& out) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (QWidget* w = item->widget()) out.emplace(w, std::make_pair(l, i));
        if (QLayout* inner = item->layout()) NoteHolders(inner, out);
    }
}

// A grid's items one row tall, by row, in the grid's order.
using RowsOfGrid = std::map<int, std::vector<QWidget*>>;
RowsOfGrid OneRowItems(QGridLayout* grid) {
    RowsOfGrid rows;
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (rs == 1)
            if (QWidget* w = grid->itemAt(i)->widget()) rows[r].push_back(w);
    }
    return rows;
}

}  // namespace

void KeepInputsInPlace(const std::vector<QLabel*>& inputs) {
    // A window's inputs share a few grids of many rows: each layout tree and each grid
    // is read once, not again for every input in it.
    std::map<const QLayout*, Holders> holders;
    std::map<const QGridLayout*, RowsOfGrid> grids;
    for (QLabel* input : inputs) {
        QSizePolicy p = input->sizePolicy();
        if (!input->wordWrap()) p.setVerticalPolicy(QSizePolicy::Fixed);
        input->setSizePolicy(p);
        KeepRoomWhenHidden(input);
        QWidget* parent = input->parentWidget();
        int index = -1;
        QLayout* holder = nullptr;
        if (QLayout* root = parent ? parent->layout() : nullptr) {
            auto known = holders.find(root);
            if (known == holders.end()) {
                known = holders.emplace(root, Holders()).first;
                NoteHolders(root, known->second);
            }
            if (const auto at = known->second.find(input); at != known->second.end())
                std::tie(holder, index) = at->second;
        }
        if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
            // Its row: caption, unit, a pick-up beside it.
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            auto known = grids.find(grid);
            if (known == grids.end()) known = grids.emplace(grid, OneRowItems(grid)).first;
            if (const auto at = known->second.find(row); at != known->second.end())
                for (QWidget* w : at->second) KeepRoomWhenHidden(w);
        } else if (auto* box = qobject_cast<QBoxLayout*>(holder);
                   box &&
                   (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
            for (int i = 0; i < box->count(); ++i)
                if (QWidget* w = box->itemAt(i)->widget()) KeepRoomWhenHidden(w);
        }
    }
}

void FitIntoDocumentArea(QWidget* window, FitWay way) {
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty()) return;
    // What the window showed while it loaded may need more room than it opened with;
    // a window sized before its load by a guess takes what it needs now.
    const QSize wanted = WantedWithin(sub, room);
    sub->resize((way == FitWay::ToContents ? wanted : sub->size().expandedTo(wanted)).boundedTo(room));
    const int x = std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width()));
    const int y = std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height()));
    sub->move(x, y);
}

}  // namespace molvane
