#pragma once
// "About Coordinate Systems": the picture on the main window's information panel that
// explains the left-hand and right-hand coordinate systems and the heading and radial
// angle conventions the Configuration window offers.

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <array>

#include "core/colour.h"

namespace molvane {

class Surface;

// Captions of the panel's labels 1 to 15 (index 0 is label 1).
const std::array<QString, 15>& CoordinateLabelCaptions();

struct CoordinateDrawingColours {
    Rgb black{0, 0, 0};
    Rgb lightBlue{0, 0, 255};
    Rgb lightGreen{0, 255, 0};
    Rgb lightRed{255, 0, 0};
};

// The drawing's geometry for a panel of scale width W and height H.
struct CoordinateGeometry {
    double u = 0, cx = 0, cy = 0, h = 0;
    double outerRadius = 0, innerRadius = 0;
};
CoordinateGeometry CoordinateDrawingGeometry(double W, double H);

// Clears the surface and draws the axes, the two circles and the arrow in the
// surface's own scale.
void DrawCoordinateSystems(Surface& s, const CoordinateDrawingColours& colours = {});

// Where label n (1 to 15) stands, as the centre of its caption in scale units: the
// titles above the picture, the left-hand system's angles round the outer circle,
// the right-hand system's round the inner one, the conventions and the note below.
QPointF CoordinateLabelPlace(int n, double W, double H);

}  // namespace molvane
