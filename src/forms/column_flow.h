#pragma once
// The column flow: a page's columns of panels flowed into the room a wider window has,
// and a window opened wide where its flowed columns stand lower. A window asks for it
// once (Form::flowPanelsIntoRoom) and the form runs it from its layOutForSize().

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QWidget;

namespace molvane {

// The panels of a page in the order they flow, each group standing in one column.
using PanelGroups = std::vector<std::vector<QWidget*>>;

// A page laid out in columns takes the width its window gives it: where the window is
// wider than the columns need (maximised, or made wider by the user), the panels flow,
// in their order, into as many more columns as make the page lowest within that width
// (of pages as low, the one of fewest columns), and the columns share what width is
// left but a scroll bar's, so a laptop screen shows the panels without scrolling and a
// wide one spreads them across; where no more columns fit or none makes the page
// lower, every panel stands in its own column again. The columns change with the
// user's resizing, never as options or typing show and hide panels nor as the window
// grows by itself to show them, and a flowed page never stands wider than the room it
// flows into: a scroll bar that results bring down the page takes the room the columns
// left for it; what a command brings (a view's panels: a menu, formulae, a table) that
// leaves the page wider, once the window has grown as far as its room lets it, has the
// panels on show flow afresh, and the next view's panels flow afresh again once they
// are in; a column whose panels a view put away holds no width meanwhile. The columns
// are read when the flow is made, as the window built them.
// `groups`, where given, are the panels in the order they flow: a group stands in one
// column and keeps room for its panels that are hidden (a unit's fragments above the
// outputs its results show in); a panel in none flows on its own after them, in its
// column's order. A group of which nothing is on show (a panel that shows on request)
// flows with the panel before it.
class ColumnFlow : public QObject {
public:
    // The flow of `page`'s columns, a child of the page; null where the page's layout is
    // no row of columns. `typingSteps` counts the steps of the user's typing its window
    // has taken (keys, typed texts, the number pad opened or closed), each once it is
    // handled: what is shown or hidden with no step taken since is a command's (a view,
    // a menu), not the typing's.
    static ColumnFlow* Make(QWidget* page, const PanelGroups& groups, std::function<unsigned()> typingSteps);

    // Flows the panels for the size the page's scroll area has now; after the window's
    // growth to show what appeared on its page, the columns stay as they stand.
    virtual void arrange() = 0;
    // The size the page's scroll area takes for its panels to stand lowest when it may
    // be up to `most` (its width and height); none where the columns as they stand are
    // as low as any flow makes them.
    virtual std::optional<QSize> lowestWithin(const QSize& most) = 0;
    // The scroll area the page is in; null while the page is in none.
    virtual QScrollArea* area() const = 0;
    // The column `shown` flows into is as wide as it takes from the start, hidden or
    // not: `shown` is a panel of the page (the number pad below a column's panels) or a
    // control inside one (the pad in a panel of commands, whose panel is then as wide as
    // with the pad on show). Its opening then moves nothing and widens no page past its
    // room: the columns flow for the width it takes.
    virtual void keepWidthOf(QWidget* shown) = 0;

protected:
    using QObject::QObject;
};

// The property a page has (true) while the flow holds its panels in columns of its
// own making, not the window's own (the layout walk asks it).
extern const char* const FlowedColumns;

// A window that opens as tall as its document area and still scrolls, with room across
// to spare, opens wider where its page's panels, flowed into more columns by `flow`,
// then stand lower: at 1920x1080 its commands stand beside its inputs, not below the
// fold. The window then takes the size its flowed page needs, up to the area.
void OpenWideWhereColumnsFlow(QWidget* window, ColumnFlow& flow);

}  // namespace molvane
