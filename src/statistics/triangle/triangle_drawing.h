#pragma once
// The two drawings of the triangle window on any Surface (its scale units): the
// generic figure that names the parts, and the solved triangle to scale on a chosen
// base side, optionally mirrored and with its medians.

#include <QtCore/QPointF>

#include "core/graph_scheme.h"

namespace molvane::tri {

struct TriangleParts;

// The colour of the base line and its labels: light blue on the blue background,
// blue otherwise.
Rgb GenericBaseColour(bool blueBackground);

// The generic triangle: side a, side b, the base c and the height from the top
// corner. Returns the corners (left, top, right) and the foot of the height.
struct GenericFigure {
    QPointF left, top, right, foot;
};
GenericFigure DrawGenericTriangle(Surface& pic, bool blueBackground, const GraphColours& palette,
                                  const StandardColours& qb);

// Base side of the scaled drawing: 1 side a, 2 side b, anything else side c.
struct ScaledFigure {
    bool drawn = false;  // false: a degenerate triangle with no extent
    double height = 0;   // the height on the chosen base
    QPointF left, right, apex, centroid;
};
ScaledFigure DrawScaledTriangle(Surface& pic, const TriangleParts& t, int base, bool mirror, bool medians,
                                int lineWidth, const GraphColours& palette, const StandardColours& qb);

}  // namespace molvane::tri
