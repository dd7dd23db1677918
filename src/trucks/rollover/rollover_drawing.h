#pragma once
// The rollover window's explanatory diagram, a fixed sketch on a 675 x 430 sheet
// fitted to the picture: on the left the turn circle with its radius and the radius's
// dimension, on the right the cross-section (bed, centre of mass with its height
// line, the two pairs of duals with the track dimension) and, when the suspension
// drops the bed edge, the rolled state (tilted bed floor, roll centre, the centre of
// mass shifted by the lateral correction). It does not scale with the inputs.

#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}

namespace molvane::rol {

// Twips per sheet unit for a picture of this size: the sheet fits and keeps its
// proportions (a wide picture is scaled by its height).
double SectionScale(double widthTwips, double heightTwips);
// Draws the diagram on `p` (already cleared); the rolled state when bedEdgeDrop > 0.
void DrawRolloverSection(Surface& p, double bedEdgeDrop, const GraphColours& palette);

}  // namespace molvane::rol
