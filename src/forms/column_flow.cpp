#include "forms/column_flow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "forms/spare_room.h"
#include "forms/window_fit.h"

namespace molvane {

const char* const FlowedColumns = "flowedColumns";

namespace {

// Room across that holds a flowed column at the width the flow gave it (a panel that
// asks for more still widens it): the columns' widths are their own, not shares of the
// row that change as another column widens, so a wider result in one column leaves
// every other column as wide as it was. A column whose panels a view put away (none
// on show, none keeping its room) holds no width: the table or graph standing in their
// place has the page's width, and the panels come back to the width they had.
class ColumnWidth final : public QSpacerItem {
public:
    ColumnWidth(QBoxLayout* column, int width)
        : QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), column_(column), width_(width) {}
    QSize sizeHint() const override { return {holdsPanel() ? width_ : 0, 0}; }
    QSize minimumSize() const override { return sizeHint(); }
    int width() const { return width_; }
    void setWidth(int width) {
        width_ = width;
        invalidate();
    }

private:
    bool holdsPanel() const {
        for (int i = 0; i < column_->count(); ++i) {
            QLayoutItem* item = column_->itemAt(i);
            if (!item->spacerItem() && !item->isEmpty()) return true;
        }
        return false;
    }
    QBoxLayout* column_;
    int width_;
};

// The size a panel takes in a flowed column: its size hint within the sizes it is held
// to (a picture of a fixed size is as large as that, whatever its hint says).
QSize FlowedSize(const QWidget& panel) {
    return panel.sizeHint()
        .expandedTo(panel.minimumSizeHint())
        .expandedTo(panel.minimumSize())
        .boundedTo(panel.maximumSize());
}

// Every layout under `layout` asks its items for their sizes afresh.
void InvalidateAll(QLayout* layout) {
    if (!layout) return;
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i)
        if (QLayoutItem* item = layout->itemAt(i)) {
            item->invalidate();
            InvalidateAll(item->layout());
        }
}

// The width `panel` takes with `shown` (the panel itself or a control inside it) on
// show, hidden or not: a hidden control counted at its size, as one keeping its room
// is, so nothing is shown or hidden to measure it.
int WidthShowing(QWidget& panel, QWidget& shown) {
    if (&shown == &panel || !shown.isHidden() || shown.sizePolicy().retainSizeWhenHidden())
        return FlowedSize(panel).width();
    const auto counted = [&](bool on) {
        QSizePolicy policy = shown.sizePolicy();
        policy.setRetainSizeWhenHidden(on);
        shown.setSizePolicy(policy);
        InvalidateAll(panel.layout());
    };
    counted(true);
    const int width = FlowedSize(panel).width();
    counted(false);
    return width;
}

// The columns of a page as its window built them, and where their panels stand now.
class PageColumnFlow final : public ColumnFlow {
public:
    using Arrangement = std::vector<std::vector<QWidget*>>;  // each column's panels, top to bottom

    PageColumnFlow(QWidget* page, QBoxLayout* root, const PanelGroups& groups, std::function<unsigned()> typingSteps)
        : ColumnFlow(page), root_(root), typingSteps_(std::move(typingSteps)) {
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
        // What a command shows or hides (a view's panels, and what stands beside the
        // columns: formulae, a table, a graph), as against what typing shows.
        for (QWidget* w : flow_) w->installEventFilter(this);
        for (int i = 0; i < root->count(); ++i)
            if (QWidget* w = root->itemAt(i)->widget()) w->installEventFilter(this);
    }

    void arrange() override {
        if (std::exchange(grown_, false)) return;
        squeezedFor_.clear();
        commandedAt_.reset();
        flow();
    }

    std::optional<QSize> lowestWithin(const QSize& most) override {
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

    QScrollArea* area() const override { return Area(); }

    void keepWidthOf(QWidget* shown) override {
        // The panel of the page that holds it: the number pad placed below a column's
        // panels is one, the pad in a panel of commands is that panel's.
        QWidget* panel = shown;
        while (panel && std::find(flow_.begin(), flow_.end(), panel) == flow_.end()) panel = panel->parentWidget();
        if (panel) widthKept_[panel] = WidthShowing(*panel, *shown);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (watched != Window()) {
            // A panel shown or hidden: by a command (a view, a menu) where no step of
            // typing has been taken since, else by the typing.
            if (type == QEvent::ShowToParent || type == QEvent::HideToParent)
                commandedAt_ = typingSteps_ ? typingSteps_() : 0u;
        } else if (type == QEvent::Resize) {
            grown_ = static_cast<QWidget*>(watched)->property(GrowingToContents).toBool();
        } else if (type == PageSettled) {
            settled();
        }
        return false;
    }

private:
    // The page has settled in its window, grown as far as its room lets it to show what
    // came on show. What a command brought (a view's panels: a menu, formulae, a table)
    // leaves the columns as they stand where the page fits across its room, and flows
    // them afresh where it stands wider; once the next view's panels are in, they flow
    // afresh again. What typing shows never moves them: a result that widens a column
    // takes the spare width of the others first.
    void settled() {
        giveBackSpareWidth();
        if (!commandedNow()) return;
        if (!squeezedFor_.empty()) {
            if (onShow() == squeezedFor_) return;  // still the view they flowed afresh for
            // A page still wider for the panels now on show flows afresh at the next
            // settling, which the command that showed them still counts for.
            squeezedFor_.clear();
            flow();
            return;
        }
        if (!standsWiderThanRoom()) return;
        squeezedFor_ = onShow();
        commandedAt_.reset();
        flow(true);
    }

    // A panel that came on show wider than its column (a result typing brought) widens
    // it; where the page then stands wider than its room, the columns to its right give
    // back the width beyond their panels' that the flow shared out, so the page fits
    // again as far as they can, and no panel changes its column.
    void giveBackSpareWidth() {
        const QScrollArea* area = Area();
        if (!area || widths_.empty()) return;
        std::vector<ColumnWidth*> held;
        std::vector<int> natural;
        int total = othersWidth() - across();
        for (size_t c = 0; c < now_.size() && c < widths_.size(); ++c) {
            ColumnWidth* kept = heldWidth(c);
            const int own = naturalWidth(now_[c]);
            if (own == 0) continue;  // a column with no panel on show holds no width
            held.push_back(kept);
            natural.push_back(own);
            total += std::max(own, kept ? kept->width() : 0) + across();
        }
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        int over = total - (pageRoom(area->size()).width() - bar);
        if (over <= 0) return;
        // The columns to the right of the first that widened move with it anyway; those
        // to its left keep their width, so nothing in them moves.
        size_t widened = 0;
        while (widened < held.size() && (!held[widened] || natural[widened] <= held[widened]->width())) ++widened;
        for (size_t i = held.size(); i-- > widened + 1 && over > 0;) {
            if (!held[i]) continue;
            const int give = std::min(over, held[i]->width() - natural[i]);
            if (give <= 0) continue;
            held[i]->setWidth(held[i]->width() - give);
            over -= give;
        }
        for (size_t c = 0; c < widths_.size(); ++c)
            if (const ColumnWidth* kept = heldWidth(c)) widths_[c] = kept->width();
        root_->invalidate();
        root_->activate();
    }
    // The width item that holds the column the flow put into place `c`, if it holds one.
    ColumnWidth* heldWidth(size_t c) const {
        QBoxLayout* column = c < columns_.size()                   ? columns_[c]
                             : c - columns_.size() < extra_.size() ? extra_[c - columns_.size()]
                                                                   : nullptr;
        if (!column) return nullptr;
        for (int i = column->count() - 1; i >= 0; --i)
            if (auto* kept = dynamic_cast<ColumnWidth*>(column->itemAt(i))) return kept;
        return nullptr;
    }
    // The width the panels of `column` on show ask for (or keep while hidden), 0 where
    // none counts.
    int naturalWidth(const std::vector<QWidget*>& column) const {
        // A group keeps room for its hidden panels while one of them is on show.
        const auto counts = [this](const QWidget* p) {
            const auto at = std::find(flow_.begin(), flow_.end(), p);
            if (at == flow_.end()) return Counts(p);
            const size_t group = group_[size_t(at - flow_.begin())];
            for (size_t i = 0; i < flow_.size(); ++i)
                if (group_[i] == group && Counts(flow_[i])) return true;
            return false;
        };
        int w = 0;
        for (const QWidget* p : column)
            if (counts(p)) w = std::max(w, FlowedSize(*p).width());
        if (w > 0)
            for (const QWidget* p : column)
                if (const auto kept = widthKept_.find(p); kept != widthKept_.end()) w = std::max(w, kept->second);
        return w;
    }
    // The room the row's other items (besides the columns: a graph, a table) take across.
    int othersWidth() const {
        int others = 0;
        for (int i = 0; i < root_->count(); ++i) {
            QLayoutItem* item = root_->itemAt(i);
            if (!item->isEmpty() && !isColumn(item)) others += item->sizeHint().width() + across();
        }
        return others;
    }

    // Lays the panels out for the room the page's scroll area has now; `squeezed`: for
    // a page that settled wider than that room.
    void flow(bool squeezed = false) {
        const auto* area = Area();
        if (!area) return;
        const std::optional<Choice> choice = choose(pageRoom(area->size()), squeezed);
        if (!choice) {
            // A view put the panels away and what stands in their place leaves the page
            // wider than its room: the panels stand in the window's own columns until
            // they are back.
            if (standsWiderThanRoom() && startsOnShow().size() < 2) {
                place(own_, {});
                squeezedFor_ = onShow();
            }
            return;
        }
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

    // The panels' columns the flow takes in room for the page `room` (the scroll area's
    // inside, less the page's margins): the lowest page the width holds, of pages as
    // low the one of fewest columns; none where the panels do not flow (put away for a
    // view, or so many that the page keeps its own columns). Leaves the panels' sizes
    // in hints_.
    struct Choice {
        Arrangement columns;
        QSize size;     // the page's width and height with them
        int widthHeld;  // the width the columns share between them
    };
    std::optional<Choice> choose(const QSize& room, bool fewerWhereWider = false) {
        if (columns_.size() < 2) return std::nullopt;
        const std::vector<size_t> starts = startsOnShow();
        if (starts.size() < 2) return std::nullopt;  // the panels are put away (a view stands in their place)
        const size_t gaps = starts.size() - 1;
        if (gaps > 16) return std::nullopt;  // a page of so many panels keeps its own columns
        for (const size_t begin : starts)
            for (size_t i = begin; i < flow_.size() && group_[i] == group_[begin]; ++i)
                hints_[flow_[i]] = FlowedSize(*flow_[i]);
        const auto* area = Area();
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const int others = othersWidth();
        // The width the page has: a page taller than the room scrolls, and its bar takes
        // width.
        const auto widthFor = [&](const QSize& page) {
            return room.width() - (page.height() > room.height() ? bar : 0);
        };
        Choice best{own_, measure(own_, others), 0};
        size_t bestColumns = columns_.size();
        // Where the page settled wider than its room and the window's own columns stand
        // wider than it too (a view beside them, a panel wider than its column), fewer
        // columns may fit: the panels then stand in the lowest page that does, rather
        // than across a scroll bar.
        const bool ownFits = !fewerWhereWider || best.size.width() <= widthFor(best.size);
        bool fitting = ownFits;
        // Every way of cutting the groups, in their order, into more columns than the
        // window's own (into any number, where its own do not fit).
        for (unsigned long mask = 0; mask < (1ul << gaps); ++mask) {
            const size_t count = size_t(std::popcount(mask)) + 1;
            if (ownFits && count <= columns_.size()) continue;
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
            if (!fitting || size.height() < best.size.height() ||
                (size.height() == best.size.height() && count < bestColumns)) {
                best = {std::move(flowed), size, 0};
                bestColumns = count;
                fitting = true;
            }
        }
        // The columns share the width less a scroll bar's down the page, taller with the
        // results to come: a bar that shows then leaves them whole, and moves nothing.
        best.widthHeld = room.width() - bar;
        return best;
    }
    // The room for the page's panels in a scroll area of `areaSize`.
    QSize pageRoom(const QSize& areaSize) const {
        const QMargins m = root_->contentsMargins();
        const int f = 2 * Area()->frameWidth();
        return areaSize - QSize(f + m.left() + m.right(), f + m.top() + m.bottom());
    }
    // Where each group that counts begins, as an index in flow_. A panel on show (or
    // keeping its room while hidden) counts with its size, and so does every panel of a
    // group of which one does. A new column may begin with a group that counts; one
    // that does not stays with the panel before it.
    std::vector<size_t> startsOnShow() const {
        std::vector<size_t> starts;
        for (size_t i = 0; i < flow_.size(); ++i) {
            if (!Counts(flow_[i])) continue;
            size_t begin = i;
            while (begin > 0 && group_[begin - 1] == group_[i]) --begin;
            if (starts.empty() || starts.back() != begin) starts.push_back(begin);
        }
        return starts;
    }
    // The panels that count now, in the order they flow.
    std::vector<const QWidget*> onShow() const {
        std::vector<const QWidget*> shown;
        for (const QWidget* w : flow_)
            if (Counts(w)) shown.push_back(w);
        return shown;
    }
    // Whether the panels stand in flowed columns wider than the room the page's scroll
    // area shows (less its scroll bar down, where it shows one).
    bool standsWiderThanRoom() const {
        const QScrollArea* area = Area();
        return area && area->widget() && !widths_.empty() && area->widget()->width() > area->viewport()->width();
    }
    QWidget* page() const { return static_cast<QWidget*>(parent()); }
    // Whether what was last shown or hidden on the page was a command's: no step of
    // typing has been taken since.
    bool commandedNow() const { return commandedAt_ && *commandedAt_ == (typingSteps_ ? typingSteps_() : 0u); }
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
    // The width of the widest counted panel of `column`, 0 where none counts; a column
    // that counts is as wide as a panel it keeps the width of, hidden or not.
    int columnWidth(const std::vector<QWidget*>& column) const {
        int w = 0;
        for (QWidget* p : column)
            if (const auto hint = hints_.find(p); hint != hints_.end()) w = std::max(w, hint->second.width());
        if (w > 0)
            for (QWidget* p : column)
                if (const auto kept = widthKept_.find(p); kept != widthKept_.end()) w = std::max(w, kept->second);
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
            if (c < widths.size()) column->addItem(new ColumnWidth(column, widths[c]));
        }
        now_ = columns;
        widths_ = widths;
        page()->setProperty(FlowedColumns, !widths.empty());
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
    std::map<const QWidget*, int> widthKept_;   // panels whose column keeps a width they take (keepWidthOf)
    std::function<unsigned()> typingSteps_;     // the steps of the user's typing the window has taken
    // The typing steps taken when a command last showed or hid a panel; none since the
    // flow last laid the panels out.
    std::optional<unsigned> commandedAt_;
    // The panels on show when the flow last laid them out afresh for a page its columns
    // left wider than its room; empty where the user's resizing laid them out.
    std::vector<const QWidget*> squeezedFor_;
};

}  // namespace

ColumnFlow* ColumnFlow::Make(QWidget* page, const PanelGroups& groups, std::function<unsigned()> typingSteps) {
    auto* root = page ? qobject_cast<QBoxLayout*>(page->layout()) : nullptr;
    if (!root || root->direction() != QBoxLayout::LeftToRight) return nullptr;
    return new PageColumnFlow(page, root, groups, std::move(typingSteps));
}

void OpenWideWhereColumnsFlow(QWidget* window, ColumnFlow& flow) {
    auto* sub = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize room = area->viewport()->size();
    if (room.isEmpty() || sub->height() < room.height()) return;  // the page is on show whole
    QScrollArea* scroll = flow.area();
    if (!scroll) return;
    // The page's scroll area as large as the window may be in the document area.
    const QSize extra = sub->size() - scroll->size();
    const std::optional<QSize> lowest = flow.lowestWithin(room - extra);
    if (!lowest || lowest->width() <= scroll->width()) return;
    // Flowed, the page is lower: the window takes the height it needs now.
    sub->resize(*lowest + extra);
    // The window takes that size now, and its page flows for it: a growth queued while
    // the window loaded reads the page's size after this, and must read the flowed
    // page's, not the one it had in its own columns.
    if (QLayout* l = sub->layout()) l->activate();
    flow.arrange();
    scroll->updateGeometry();
    window->updateGeometry();
    const int x = std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width()));
    sub->move(x, sub->y());
}

}  // namespace molvane
