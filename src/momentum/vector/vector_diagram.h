#pragma once
// The vector window's picture: the vector diagram of the collision (V1 arriving
// along +X and V2 along A2 at the impact point, their dotted continuations, V3 and
// V4 leaving along A3 and A4, and DV1 and DV2 closing the two momentum triangles),
// and the velocity triangles of both vehicles. Both draw on any Surface in twips, +Y
// upward in the drawing's frame; neither writes a label.

#include "core/graph_scheme.h"

namespace molvane {
struct Settings;
class Surface;
}  // namespace molvane

namespace molvane::vec {

struct VectorResult;

struct VectorDrawing {
    GraphColours palette{};  // the colours the drawing used
    bool drawn = false;      // false: the scale could not be fitted (nothing drawn)
    double scale = 0;        // twips per ft/s
};

// The diagram fitted to the picture: the unit grows by 1 % while every extent stays
// within half the height less 100 twips, and shrinks while one of V1, V2 or V4's
// vertical extent passes it; where that unit would pass 1000 or fall below 1 twip per
// ft/s (speeds of a few ft/s, a heavy vehicle's), the unit at which the largest extent
// just fits is taken instead, and only speeds all 0 draw nothing. Without both weights
// the base unit (width / 640) is kept.
VectorDrawing DrawVectorDiagram(Surface& pic, const VectorResult& r, const Settings& settings,
                                const StandardColours& qbColours);

// The two velocity triangles side by side on one centre line: V1 carried on through
// the centre, V3 leaving at -A3, DV1 closing them; V2, V4 at A2 - A4 and DV2 below.
VectorDrawing DrawVectorTriangles(Surface& pic, const VectorResult& r, const Settings& settings,
                                  const StandardColours& qbColours);

// The components view's drawing: the longitudinal part x along +X from an origin near
// the left edge, the lateral part y upward (downward when negative), the dotted
// rectangle they span and the resultant as its diagonal, fitted to the picture.
// `vehicle1` colours the longitudinal part and the resultant as vehicle 1's (with the
// slip angle) and `vehicle2` as vehicle 2's; neither is the starred form.
VectorDrawing DrawComponentDiagram(Surface& pic, double x, double y, bool vehicle1, bool vehicle2,
                                   const Settings& settings, const StandardColours& qbColours);

}  // namespace molvane::vec
