#include "forms/window_fit.h"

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
#include <bit>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace molvane {

const char* const GrowingToContents = "growingToContents";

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

// A scroll area that asks for all of its page: a window sized to its hint (a document
// area sizes a new sub-window so) opens at the size its contents need, where a plain
// scroll area would ask for a fixed share of the screen and scroll both ways.
class PageScrollArea final : public QScrollArea {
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
    // The page tells its parent (the viewport) when its layout changed, and the
    // viewport has no layout to pass that on: the window's layout would go on asking
    // for the page's old size (a window opened after its load filled the page would
    // open too small). When the page needs more room than before (results, a table or
    // a panel that appears), the window grows to show it, up to its document area, once
    // the layouts above have taken the new size: commands beside the results stay in
    // view rather than behind a scroll bar.
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            if (widget()) {
                const QSize need = sizeHint();
                const bool grew = need.width() > known_.width() || need.height() > known_.height();
                known_ = need;
                if (grew && !fitPending_) {
                    fitPending_ = true;
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            fitPending_ = false;
                            // The window's own resize handling (which may put a view
                            // back to its inputs) is for the user's resizing, not for
                            // this: the window says so while it grows, and clearing
                            // the property tells it to lay itself out for the size it
                            // grew to.
                            QWidget* window = parentWidget();
                            if (!window) return;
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
                        },
                        Qt::QueuedConnection);
                }
            }
        }
        return QScrollArea::viewportEvent(e);
    }

private:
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

    QSize known_;  // what the page last needed
    bool fitPending_ = false;
};

// Room at the end of a column that takes what nothing else in it wants: it grows only
// while no other item on show expands that way, so panels keep their natural height
// and place whatever their neighbours show, while a picture that wants the room still
// gets all of it.
class SpareRoom final : public QSpacerItem {
public:
    SpareRoom(QBoxLayout* box, Qt::Orientation way)
        : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), box_(box), way_(way) {}
    Qt::Orientations expandingDirections() const override {
        for (int i = 0; i < box_->count(); ++i) {
            const QLayoutItem* item = box_->itemAt(i);
            if (item != this && !item->isEmpty() && (item->expandingDirections() & way_)) return {};
        }
        return way_;
    }

private:
    QBoxLayout* box_;
    Qt::Orientation way_;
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

// Room across that holds a flowed column at the width the flow gave it (a panel that
// asks for more still widens it): the columns' widths are their own, not shares of the
// row that change as another column widens, so a wider result in one column leaves
// every other column as wide as it was.
class ColumnWidth final : public QSpacerItem {
public:
    explicit ColumnWidth(int width) : QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum) {}
};

// The size a panel takes in a flowed column: its size hint within the sizes it is held
// to (a picture of a fixed size is as large as that, whatever its hint says).
QSize FlowedSize(const QWidget& panel) {
    return panel.sizeHint()
        .expandedTo(panel.minimumSizeHint())
        .expandedTo(panel.minimumSize())
        .boundedTo(panel.maximumSize());
}

// The columns of a page as its window built them, and where their panels stand now.
class ColumnFlow final : public QObject {
public:
    using Arrangement = std::vector<std::vector<QWidget*>>;  // each column's panels, top to bottom

    ColumnFlow(QWidget* page, QBoxLayout* root, const std::vector<std::vector<QWidget*>>& groups)
        : QObject(page), root_(root) {
        for (int i = 0; i < root->count(); ++i) {
            auto* column = qobject_cast<QBoxLayout*>(root->itemAt(i)->layout());
            if (!column || column->direction() != QBoxLayout::TopToBottom) continue;
            std::vector<QWidget*> panels;
            for (int k = 0; k < column->count(); ++k)
                if (QWidget* w = column->itemAt(k)->widget()) panels.push_back(w);
            columns_.push_back(column);
            own_.push_back(panels);
        }
        // The order the panels flow in: the window's groups, then every panel it left
        // out, each on its own, in its column's order.
        const auto known = [this](const QWidget* w) {
            return std::any_of(own_.begin(), own_.end(),
                               [w](const auto& c) { return std::find(c.begin(), c.end(), w) != c.end(); });
        };
        size_t group = 0;
        const auto add = [&](QWidget* w) {
            if (!known(w) || std::find(flow_.begin(), flow_.end(), w) != flow_.end()) return;
            flow_.push_back(w);
            group_.push_back(group);
        };
        for (const auto& panels : groups) {
            for (QWidget* w : panels) add(w);
            ++group;
        }
        for (const auto& c : own_)
            for (QWidget* w : c) add(w), ++group;
        now_ = own_;
        // Whether the window's last resize was its growth to show what appeared on its
        // page: the layOutForSize() that follows it keeps the columns as they stand.
        if (QWidget* window = Window()) window->installEventFilter(this);
    }

    void arrange() {
        if (std::exchange(grown_, false)) return;
        const auto* area = Area();
        if (!area) return;
        const std::optional<Choice> choice = choose(pageRoom(area->size()));
        if (!choice) return;
        // Flowed, the columns share the width the page has besides them, so the panels
        // stand across the whole window.
        std::vector<int> widths;
        if (choice->columns != own_) {
            const int spare = std::max(0, choice->widthHeld - choice->size.width()), n = int(choice->columns.size());
            for (int c = 0; c < n; ++c)
                widths.push_back(columnWidth(choice->columns[size_t(c)]) + spare / n + (c < spare % n ? 1 : 0));
        }
        hints_.clear();
        if (choice->columns != now_ || widths != widths_) place(choice->columns, widths);
    }

    // The size the page's scroll area takes for its panels to stand lowest when it may be
    // up to `most` (its width and height); none where the columns as they stand are as
    // low as any flow makes them.
    std::optional<QSize> lowestWithin(const QSize& most) {
        const auto* area = Area();
        if (!area) return std::nullopt;
        const std::optional<Choice> choice = choose(pageRoom(most));
        const std::optional<Choice> now = choose(pageRoom(area->size()));
        hints_.clear();
        if (!choice || !now || choice->size.height() >= now->size.height()) return std::nullopt;
        const QSize page = choice->size + (most - pageRoom(most));
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const int width = page.width() + (page.height() > most.height() ? bar : 0);
        return QSize(width, page.height()).boundedTo(most);
    }

    // The scroll area the page is in; null while the page is in none.
    QScrollArea* area() const { return Area(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Resize && watched == Window())
            grown_ = static_cast<QWidget*>(watched)->property(GrowingToContents).toBool();
        return false;
    }

private:
    // The panels' columns the flow takes in room for the page `room` (the scroll area's
    // inside, less the page's margins): the lowest page the width holds, of pages as
    // low the one of fewest columns; none where the panels do not flow (put away for a
    // view, or so many that the page keeps its own columns). Leaves the panels' sizes
    // in hints_.
    struct Choice {
        Arrangement columns;
        QSize size;     // the page's width and height with them
        int widthHeld;  // the width the page has for them
    };
    std::optional<Choice> choose(const QSize& room) {
        if (columns_.size() < 2) return std::nullopt;
        // A panel on show (or keeping its room while hidden) counts with its size, and
        // so does every panel of a group of which one does. A new column may begin with
        // a group that counts; one that does not stays with the panel before it.
        std::vector<size_t> starts;  // index in flow_ of the first panel of each group that counts
        for (size_t i = 0; i < flow_.size(); ++i) {
            if (!Counts(flow_[i])) continue;
            size_t begin = i;
            while (begin > 0 && group_[begin - 1] == group_[i]) --begin;
            if (starts.empty() || starts.back() != begin) starts.push_back(begin);
        }
        if (starts.size() < 2) return std::nullopt;  // the panels are put away (a view stands in their place)
        const size_t gaps = starts.size() - 1;
        if (gaps > 16) return std::nullopt;  // a page of so many panels keeps its own columns
        for (const size_t begin : starts)
            for (size_t i = begin; i < flow_.size() && group_[i] == group_[begin]; ++i)
                hints_[flow_[i]] = FlowedSize(*flow_[i]);
        const auto* area = Area();
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        // The room the row's other items (besides the columns) take across.
        int others = 0;
        for (int i = 0; i < root_->count(); ++i) {
            QLayoutItem* item = root_->itemAt(i);
            if (!item->isEmpty() && !isColumn(item)) others += item->sizeHint().width() + across();
        }
        // The width the page has: a page taller than the room scrolls, and its bar takes
        // width.
        const auto widthFor = [&](const QSize& page) {
            return room.width() - (page.height() > room.height() ? bar : 0);
        };
        Choice best{own_, measure(own_, others), 0};
        size_t bestColumns = columns_.size();
        // Every way of cutting the groups, in their order, into more columns than the
        // window's own.
        for (unsigned long mask = 0; mask < (1ul << gaps); ++mask) {
            const size_t count = size_t(std::popcount(mask)) + 1;
            if (count <= columns_.size()) continue;
            std::vector<size_t> cuts{0};
            for (size_t g = 0; g < gaps; ++g)
                if (mask & (1ul << g)) cuts.push_back(starts[g + 1]);
            Arrangement flowed;
            for (size_t c = 0; c < cuts.size(); ++c) {
                const size_t end = c + 1 < cuts.size() ? cuts[c + 1] : flow_.size();
                flowed.emplace_back(flow_.begin() + long(cuts[c]), flow_.begin() + long(end));
            }
            const QSize size = measure(flowed, others);
            if (size.width() > widthFor(size)) continue;
            if (size.height() < best.size.height() || (size.height() == best.size.height() && count < bestColumns)) {
                best = {std::move(flowed), size, 0};
                bestColumns = count;
            }
        }
        best.widthHeld = widthFor(best.size);
        return best;
    }
    // The room for the page's panels in a scroll area of `areaSize`.
    QSize pageRoom(const QSize& areaSize) const {
        const QMargins m = root_->contentsMargins();
        const int f = 2 * Area()->frameWidth();
        return areaSize - QSize(f + m.left() + m.right(), f + m.top() + m.bottom());
    }
    static bool Counts(const QWidget* w) { return !w->isHidden() || w->sizePolicy().retainSizeWhenHidden(); }
    QScrollArea* Area() const {
        QWidget* viewport = static_cast<QWidget*>(parent())->parentWidget();
        return qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    }
    // The window the page's scroll area fills.
    QWidget* Window() const {
        const QScrollArea* area = Area();
        return area ? area->parentWidget() : nullptr;
    }
    bool isColumn(QLayoutItem* item) const {
        const QLayout* l = item->layout();
        return l && (std::find(columns_.begin(), columns_.end(), l) != columns_.end() ||
                     std::find(extra_.begin(), extra_.end(), l) != extra_.end());
    }
    int across() const { return root_->spacing(); }
    // The width of the widest counted panel of `column`, 0 where none counts.
    int columnWidth(const std::vector<QWidget*>& column) const {
        int w = 0;
        for (QWidget* p : column)
            if (const auto hint = hints_.find(p); hint != hints_.end()) w = std::max(w, hint->second.width());
        return w;
    }
    // The page's width and height with the panels in `columns`, beside the row's other
    // items (`others` wide).
    QSize measure(const Arrangement& columns, int others) const {
        const int down = columns_.front()->spacing();
        int width = others - across(), height = 0;
        for (const auto& column : columns) {
            int h = 0, n = 0;
            for (QWidget* p : column)
                if (const auto hint = hints_.find(p); hint != hints_.end())
                    h += hint->second.height() + (n++ > 0 ? down : 0);
            if (n == 0) continue;
            width += columnWidth(column) + across();
            height = std::max(height, h);
        }
        return {width, height};
    }
    // Puts the panels into `columns`, each held at its width in `widths` (none: the
    // window's own columns at their own widths): the window's own columns first, then
    // columns of the row's own, made as needed after them.
    void place(const Arrangement& columns, const std::vector<int>& widths) {
        for (QWidget* w : flow_) {
            for (QBoxLayout* c : columns_) c->removeWidget(w);
            for (QBoxLayout* c : extra_) c->removeWidget(w);
        }
        for (QBoxLayout* c : columns_)
            for (int i = c->count() - 1; i >= 0; --i)
                if (dynamic_cast<ColumnWidth*>(c->itemAt(i))) delete c->takeAt(i);
        for (QBoxLayout* c : extra_) {
            root_->removeItem(c);
            delete c;
        }
        extra_.clear();
        int after = 0;
        for (int i = 0; i < root_->count(); ++i)
            if (root_->itemAt(i)->layout() == columns_.back()) after = i + 1;
        for (size_t c = 0; c < columns.size(); ++c) {
            QBoxLayout* column = nullptr;
            if (c < columns_.size()) {
                column = columns_[c];
                // A column the window left empty has no room at its end: the panels
                // flowed into it stand at their own height, as in every other column.
                if (column->count() == 0 && !columns[c].empty()) column->addItem(new SpareRoom(column, Qt::Vertical));
            } else {
                column = new QVBoxLayout;
                column->addItem(new SpareRoom(column, Qt::Vertical));
                root_->insertLayout(after++, column);
                extra_.push_back(column);
            }
            // Before the room at the column's end, if it has one.
            int at = column->count();
            while (at > 0 && column->itemAt(at - 1)->spacerItem()) --at;
            for (QWidget* w : columns[c]) column->insertWidget(at++, w);
            if (c < widths.size()) column->addItem(new ColumnWidth(widths[c]));
        }
        now_ = columns;
        widths_ = widths;
        root_->activate();
    }

    QBoxLayout* root_;
    std::vector<QBoxLayout*> columns_, extra_;  // the window's columns, the flow's own
    Arrangement own_;                           // the panels of the window's columns
    Arrangement now_;                           // where they stand
    std::vector<int> widths_;                   // the width each flowed column is held at
    std::vector<QWidget*> flow_;                // every panel, in the order they flow
    std::vector<size_t> group_;                 // the group of each panel of flow_
    std::map<const QWidget*, QSize> hints_;     // the sizes of the panels that count, while arranging
    bool grown_ = false;                        // the window's last resize was its growth
};

}  // namespace

void FlowColumnsIntoRoom(QWidget* page, const std::vector<std::vector<QWidget*>>& groups) {
    auto* root = page ? qobject_cast<QBoxLayout*>(page->layout()) : nullptr;
    if (!root || root->direction() != QBoxLayout::LeftToRight) return;
    ColumnFlow* flow = nullptr;
    for (QObject* child : page->children())
        if ((flow = dynamic_cast<ColumnFlow*>(child))) break;
    if (!flow) flow = new ColumnFlow(page, root, groups);
    flow->arrange();
}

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

void RetainRoomWhenHidden(QWidget* w, bool keep) {
    QSizePolicy p = w->sizePolicy();
    if (p.retainSizeWhenHidden() == keep) return;
    p.setRetainSizeWhenHidden(keep);
    w->setSizePolicy(p);
    // A hidden widget's new policy asks its layout for nothing: the room it gives back
    // (or takes) is laid out now, not at the next change of what is on show.
    if (QWidget* parent = w->parentWidget(); w->isHidden() && parent && parent->layout()) {
        parent->layout()->invalidate();
        parent->updateGeometry();
    }
}

QScrollArea* NewPageScrollArea(QWidget* parent) { return new PageScrollArea(parent); }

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

void KeepInputsInPlace(const std::vector<QLabel*>& inputs) {
    for (QLabel* input : inputs) {
        QSizePolicy p = input->sizePolicy();
        if (!input->wordWrap()) p.setVerticalPolicy(QSizePolicy::Fixed);
        input->setSizePolicy(p);
        RetainRoomWhenHidden(input);
        QWidget* parent = input->parentWidget();
        int index = -1;
        QLayout* holder = parent && parent->layout() ? LayoutHolding(parent->layout(), input, index) : nullptr;
        if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
            // Its row: caption, unit, a pick-up beside it.
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int i = 0; i < grid->count(); ++i) {
                int r = 0, c = 0, rs = 0, cs = 0;
                grid->getItemPosition(i, &r, &c, &rs, &cs);
                if (r == row && rs == 1)
                    if (QWidget* w = grid->itemAt(i)->widget()) RetainRoomWhenHidden(w);
            }
        } else if (auto* box = qobject_cast<QBoxLayout*>(holder);
                   box &&
                   (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft)) {
            for (int i = 0; i < box->count(); ++i)
                if (QWidget* w = box->itemAt(i)->widget()) RetainRoomWhenHidden(w);
        }
    }
}

void OpenWideWhereColumnsFlow(QWidget* window) {
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty() || sub->height() < room.height()) return;  // the page is on show whole
    for (QObject* o : window->findChildren<QObject*>()) {
        auto* flow = dynamic_cast<ColumnFlow*>(o);
        if (!flow || !flow->area()) continue;
        // The page's scroll area as large as the window may be in the document area.
        const QSize extra = sub->size() - flow->area()->size();
        const std::optional<QSize> lowest = flow->lowestWithin(room - extra);
        if (!lowest || lowest->width() <= flow->area()->width()) return;
        // Flowed, the page is lower: the window takes the height it needs now.
        sub->resize(*lowest + extra);
        // The window takes that size now, and its page flows for it: a growth queued
        // while the window loaded reads the page's size after this, and must read the
        // flowed page's, not the one it had in its own columns.
        if (QLayout* l = sub->layout()) l->activate();
        flow->arrange();
        flow->area()->updateGeometry();
        window->updateGeometry();
        const int x = std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width()));
        sub->move(x, sub->y());
        return;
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
