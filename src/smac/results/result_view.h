#pragma once
// The marks of the SMAC result view that are no graph: the centre-of-gravity marker
// with its forward arrow, and the dotted centre lines every result view shows.

#include "core/colour.h"
#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}

namespace molvane::smac {

// The marker at (x0, y0) on a picture of width w and height h (twips) for vehicle
// `vehicle` (1 or 2): the circle in the vehicle's colour (or, when the shape colour is
// the background, everything in the background colour), the centre circle, the cross
// and the arrowhead pointing along +x. `shape` is the drawing's shape colour.
void DrawCgMarker(Surface& s, double x0, double y0, double w, double h, int vehicle, Rgb shape,
                  const GraphColours& palette, const StandardColours& standard);

// The dotted lines through the middle of the picture, then the configured width.
void DrawCentreLines(Surface& s, double w, double h, const GraphColours& palette, int lineWidth);

}  // namespace molvane::smac
