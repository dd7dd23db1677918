#pragma once
// The to-scale sketch of a curve: the circle of the curve radius, the two ends of the
// chord at the arc angle, the middle ordinate, and ticks in powers of ten feet along
// the four edges, in a square of 482 x 482 drawing units in the top-left corner of
// the picture.

#include "core/graph_scheme.h"

namespace molvane {
class Surface;
}  // namespace molvane

namespace molvane::yaw {

struct CurveSketch {
    double radius = 0;          // ft
    double arcAngle = 0;        // degrees (180 for a half circle)
    double middleOrdinate = 0;  // ft, 0 when none is given
};

// The tick step in drawing units for a scale of `unitsPerFoot`: the scale times the
// power of ten that puts it above 3.5 and at most 35; 0 when the scale is not a
// positive finite number.
double SketchTickStep(double unitsPerFoot);

// Draws the sketch on `pic` (already cleared and in the graphics scheme). A radius of 0
// or below, or one that gives no finite scale, draws nothing.
void DrawCurveSketch(Surface& pic, const CurveSketch& curve, const GraphColours& palette);

}  // namespace molvane::yaw
