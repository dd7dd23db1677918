#pragma once
// The column flow: a page's columns of panels flowed into the room a wider window has,
// and a window opened wide where its flowed columns stand lower.

#include <vector>

class QWidget;

namespace molvane {

// A page laid out in columns takes the width its window gives it: where the window is
// wider than the columns need (maximised, or made wider by the user), the panels flow,
// in their order, into as many more columns as make the page lowest within that width
// (of pages as low, the one of fewest columns), and the columns share what width is
// left, so a laptop screen shows the panels without scrolling and a wide one spreads
// them across; where no more columns fit or none makes the page lower, every panel
// stands in its own column again. A window runs it from its layOutForSize(): the
// columns change with the user's resizing only, never as options or typing show and
// hide panels nor as the window grows by itself to show them. The columns are read
// the first time, as the window built them. `groups`, where given,
// are the panels in the order they flow: a group stands in one column and keeps room
// for its panels that are hidden (a unit's fragments above the outputs its results
// show in); a panel in none flows on its own after them, in its column's order. A
// group of which nothing is on show (a panel that shows on request) flows with the
// panel before it.
void FlowColumnsIntoRoom(QWidget* page, const std::vector<std::vector<QWidget*>>& groups = {});

// A window that opens as tall as its document area and still scrolls, with room across
// to spare, opens wider where its page's panels (FlowColumnsIntoRoom), flowed into more
// columns, then stand lower: at 1920x1080 its commands stand beside its inputs, not
// below the fold. The window then takes the size its flowed page needs, up to the area.
void OpenWideWhereColumnsFlow(QWidget* window);

}  // namespace molvane
