/*
 * Draws and labels the picture from one set of measures. CoordinateDrawingGeometry turns a panel's
 * width and height into a unit, a centre and two radii, and both the drawing and the label
 * placement start from it, so captions stay with the circles at any size. Nothing about the panel
 * is kept between calls: after a resize, draw again and place the labels again with the same width
 * and height.
 */
#include "shell/coordinate_drawing.h"

#include <algorithm>

#include "core/surface.h"

namespace molvane {

// The order is fixed by CoordinateLabelPlace, whose n is the index plus one: index 3, "000", is
// label 4 at the top of the outer circle.
const std::array<QString, 15>& CoordinateLabelCaptions() {
    static const std::array<QString, 15> captions{
        QStringLiteral("Left Hand Coordinate System"),
        QStringLiteral("Right Hand Coordinate System"),
        QStringLiteral("090"),
        QStringLiteral("000"),
        QStringLiteral("000"),
        QStringLiteral("090"),
        QStringLiteral("270"),
        QStringLiteral("180"),
        QStringLiteral("180"),
        QStringLiteral("270"),
        QStringLiteral("LHCS/Radial = 180"),
        QStringLiteral("LHCS/Heading = 000"),
        QStringLiteral("RHCS/Radial = 270"),
        QStringLiteral("RHCS/Heading = 090"),
        QStringLiteral("Note: Heading and Radial Departure Angles are Identical"),
    };
    return captions;
}

CoordinateGeometry CoordinateDrawingGeometry(double W, double H) {
    CoordinateGeometry g;
    // The tighter direction sets the unit. At 640 by 480 it is min(0.99, 0.85) = 0.85, giving an
    // outer radius of 174.5 - 12.2 = 162.4 and an inner one of 137.1 - 7.3 = 129.9.
    g.u = std::min(H / 480 * 0.99, W / 640 * 0.85);
    g.cx = W / 2;
    g.cy = H / 2.75;
    g.h = 2.85 * g.u;
    g.outerRadius = H / 2.75 - 14.3 * g.u;
    g.innerRadius = H / 3.5 - 8.57 * g.u;
    return g;
}

void DrawCoordinateSystems(Surface& s, const CoordinateDrawingColours& c) {
    s.Cls();
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    // Written as negations so that a NaN size is turned away too; the surface is already cleared
    // by then.
    if (!(W > 0) || !(H > 0)) return;
    const CoordinateGeometry g = CoordinateDrawingGeometry(W, H);
    const double u = g.u, cx = g.cx, cy = g.cy, h = g.h;
    s.Line(cx, cy, 570 * u, cy, c.lightRed);
    s.Line(cx, 17 * u, cx, 404 * u, c.lightRed);
    s.Circle(cx, cy + h, g.outerRadius, c.black);
    s.Circle(cx, cy + h, g.innerRadius, c.lightBlue);
    // The shaft ends at the centre and both head strokes run back to the left from there, so the
    // arrow points right.
    s.Line(W / 4 - h, cy, cx, cy, c.lightGreen);
    s.Line(cx, cy, cx - 11.4 * u, cy - h, c.lightGreen);
    s.Line(cx, cy, cx - 11.4 * u, cy + h, c.lightGreen);
}

QPointF CoordinateLabelPlace(int n, double W, double H) {
    const CoordinateGeometry g = CoordinateDrawingGeometry(W, H);
    // (x, y) is the circles' centre, h below the crossing of the axes. The gap pushes outer
    // captions outwards and inner ones inwards, doubled sideways.
    const double x = g.cx, y = g.cy + g.h, ro = g.outerRadius, ri = g.innerRadius, gap = 14 * g.u;
    switch (n) {
        case 1:
            return {W * 0.2, 12 * g.u};
        case 2:
            return {W * 0.8, 12 * g.u};
        // The left-hand system reads clockwise from the top on the outer circle.
        case 4:
            return {x, y - ro - gap};
        case 3:
            return {x + ro + 2 * gap, y};
        case 8:
            return {x, y + ro + gap};
        case 7:
            return {x - ro - 2 * gap, y};
        // The right-hand system reads counter-clockwise from the right on the inner one.
        case 6:
            return {x, y - ri + gap};
        case 5:
            return {x + ri - 2 * gap, y};
        case 10:
            return {x, y + ri - gap};
        case 9:
            return {x - ri + 2 * gap, y};
        case 11:
            return {W * 0.2, H - 60 * g.u};
        case 12:
            return {W * 0.2, H - 44 * g.u};
        case 13:
            return {W * 0.8, H - 60 * g.u};
        case 14:
            return {W * 0.8, H - 44 * g.u};
        case 15:
            return {W / 2, H - 22 * g.u};
        default:
            // A number outside 1 to 15 gets the origin, not an error.
            return {0, 0};
    }
}

}  // namespace molvane
