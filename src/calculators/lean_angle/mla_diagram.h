#pragma once
// The lean diagram: a dotted cross through the centre of the picture, a circle about
// the centre and two radii leaning by the lean angle to either side of the upward
// vertical, with the four results written in its top-left corner.

#include <QtCore/QStringList>

#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::mla {

// Draws on `pic` (already cleared and in the graphics scheme, scale in twips) with the
// lean angle in degrees (a blank one is 0) and the caption lines.
void DrawLeanDiagram(Surface& pic, double leanAngle, const QStringList& captions, const GraphColours& palette,
                     int lineWidth);

}  // namespace molvane::mla
