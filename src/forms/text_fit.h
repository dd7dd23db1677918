#pragma once
// Room for text from font metrics, for labels a window places itself (on pictures and
// graphs, where no layout sizes them): every caption and value keeps its text whole in
// the user's font, at any scaling, instead of a size guessed in pixels.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <vector>

class QWidget;

namespace molvane {

struct TextRoom {
    QString text;
    QSize room;  // the box the text is drawn in
};

// `font` at the largest pixel size from `largest` down to `smallest` at which every
// text fits its room: its advance within the width, one line within the height. At
// `smallest` when even that does not fit.
QFont FontToFit(QFont font, int largest, const std::vector<TextRoom>& texts, int smallest = 6);

// The labels on show that `surface` holds directly (placed by the window, not by a
// layout): a line of labels that needs more than the surface's width takes a smaller
// font, in proportion (never below 6 pixels); each then grows to what its text needs in its own font, keeping its top
// left; one that then reaches over its right-hand neighbour on the same line gives that room back where its text
// allows, else the neighbour moves right; a label beyond the surface's right edge (or its moved neighbour) moves back
// left.
void FitPlacedLabels(QWidget* surface);

}  // namespace molvane
