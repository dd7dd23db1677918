#pragma once
// The notched dart that marks a direction on the traffic-engineering diagrams (the
// school bus approaches, the work-zone figures and their legend).

#include "core/colour.h"

namespace molvane {
class Surface;
}

namespace molvane::roadway {

// Draws the dart with its tip at (tipX, tipY), in the surface's units, pointing along
// (-sin a, -cos a) for `angleDegrees` a: 90 points left, 270 right, 0 up, 180 down.
// `size` is the length of one layout unit: the barbs are 15 units long, 20 degrees
// either side of the axis, and the notch lies 10 units behind the tip. The same size
// serves across and along, so the head keeps its shape on a stretched picture. Four
// lines in `colour` at the surface's line width: tip to each barb, each barb to the
// notch.
void DrawArrowHead(Surface& pic, double tipX, double tipY, double angleDegrees, double size, Rgb colour);

}  // namespace molvane::roadway
