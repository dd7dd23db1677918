#pragma once
// The schematic crossing of the sight-triangle window: a two-lane road seen from above
// crossing one track (or two, when the outer rails lie more than 24 ft apart), the
// trains, the vehicles with their arrows, the stop lines, the centre line and the four
// legs of the sight triangles. Laid out on a 640 x 433 grid scaled to the picture.

#include "core/graph_scheme.h"

namespace molvane::ast {

// Draws the diagram on `pic` (already cleared and in the graphics scheme) for the
// distance between the outer rails `railDistanceFt`.
void DrawSightTriangle(Surface& pic, double railDistanceFt, const StandardColours& qb, const GraphColours& palette);

}  // namespace molvane::ast
