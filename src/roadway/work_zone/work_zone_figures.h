#pragma once
// The three work-zone figures and the window's legend, each drawn on a Surface from
// its coordinate tables on a 640 x 480 grid of layout units scaled to the picture
// (figure 6C-3 in one unit both ways, the picture's height / 480). What a figure draws
// depends only on the picture's size, the colours and the line width.

#include <vector>

#include "core/graph_scheme.h"
#include "roadway/work_zone/work_zone_model.h"

namespace molvane::wkz {

struct FigureColours {
    StandardColours qb;       // QbColorTable
    GraphColours palette;     // GraphPalette of the configured scheme
    int deviceLineWidth = 1;  // the configured graphics line width
};

// The figure's background: 6C-1 the scheme's background, 6C-2 its entry 3, 6C-3 its
// entry 4.
Rgb FigureBackground(Figure figure, const GraphColours& palette);

// Draws the figure on `pic`, which the caller has cleared to FigureBackground.
void DrawFigure(Surface& pic, Figure figure, const FigureColours& colours);

// The layout units of a figure's picture: the width and height of one unit, in twips.
struct FigureUnits {
    double x = 1, y = 1;
};
FigureUnits UnitsOf(const Surface& pic, Figure figure);

// Where a component label stands on the picture, in twips, and its text's extent there.
struct PlacedLabel {
    int index = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    QString tip;
};

// Prints the labels over the figure in 14-point type (smaller where a caption would
// run into the next label on its line) and returns where each stands.
std::vector<PlacedLabel> DrawComponentLabels(Surface& pic, Figure figure, const std::vector<ComponentLabel>& labels);

// The tool tip of the label under (x, y) twips; empty where there is none.
QString ComponentTipAt(const std::vector<PlacedLabel>& placed, double x, double y);

// The legend: direction of travel and channeling device on `symbols`, work space and
// sign on `spaces` (and the flagger with figure 6C-3), each cleared to `background`.
void DrawLegend(Surface& symbols, Surface& spaces, bool flagger, Rgb background);

}  // namespace molvane::wkz
