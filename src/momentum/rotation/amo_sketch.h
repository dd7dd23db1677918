#pragma once
// The rotation sketch of the angular momentum window: vehicle 1 before the rotation
// (pointing right) and, on request, after it; the rotation point with an arc over the
// rotation angle and an arrowhead at its moving end; the moment arm and the line of
// the impact force on each drawn vehicle; and two text lines. It is schematic: of the
// case it reads only the rotation angle and the three option choices, and the vehicle
// is always the same generic car, handed to the outline drawing as a value.
//
// Layout units: a 640 x 480 field, x right, y down, drawn at a whole scale S of twips
// per unit; Z units per foot of the car.

#include <QtCore/QString>

#include "core/graph_scheme.h"

namespace molvane {
class Surface;
struct VehicleGeometry;
}  // namespace molvane

namespace molvane::amo {

struct SketchInput {
    double theta = 0;  // rotation in degrees (above 0 to draw)
    bool axle = false, counterClockwise = false, frontDamage = false;
    bool rotatedVehicle = true;  // draw the vehicle after the rotation too
    bool constructions = true;
    int sliderScale = 0, sliderX = 0, sliderY = 0;  // -10..10
    double width = 0, height = 0;                   // the picture's inner size, twips
    int lineWidth = 1;
};

struct SketchResult {
    bool drawn = false;  // false: the rotation is not above 0 (nothing drawn)
    int S = 1, Z = 30;
    double x0 = 0, y0 = 0;  // centre of gravity before the rotation (layout units)
    double rx = 0, ry = 0;  // rotation point
    double arcEnd = 0;      // the arc's moving end, degrees in [0, 360]
    QString angleText;      // "Angle from Initial = 30  degrees"
    QString rotationsText;  // "Number of Complete Rotations = 2" (empty below 360)
};

// The generic car of the sketch with its crush on the struck side, towards the damage
// end: front damage crushes the front, the struck side follows the rotation sense.
VehicleGeometry SketchVehicle(bool frontDamage, bool leftSideStruck);

// Draws the sketch onto `picture` (scale in twips), which the caller has cleared.
SketchResult DrawRotationSketch(Surface& picture, const SketchInput& in, const GraphColours& palette,
                                const StandardColours& qb);

// The arc's end reduced into (0, 360] from above 360 and into [0, 360) from below 0,
// without stepping one turn at a time.
double ReduceArcEnd(double e);

}  // namespace molvane::amo
