#pragma once
// The two symbols a unit is drawn as on the collision diagrams and the two-unit
// time-distance pictures: a notched arrowhead and a box seen under the tilt of the
// drawing plane. Each is one parametrised shape: the caller gives where it stands,
// where it points and the picture units per page unit across (gx) and down (gy); the
// shape comes back as line segments in picture units, so any Surface draws it and
// tests compare it directly.

#include <array>
#include <optional>

#include "core/colour.h"
#include "core/surface.h"

namespace molvane {

struct ShapeSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A direction `deg` is the page vector (sin deg, cos deg), y down. The arrowhead has
// its tip at (tipX, tipY) (picture units) and opens towards `headingDeg`: two barbs 15
// page units from the tip at 20 degrees either side, and a notch 10 page units behind
// the tip. Tip to barb, tip to the other barb, barb to notch, notch to the other barb.
std::array<ShapeSegment, 4> ArrowheadShape(double tipX, double tipY, double headingDeg, double gx, double gy);
// The same notched arrowhead with its barbs `barb` and its notch `notch` page units
// from the tip, for drawings that turn degrees with their own degrees-per-radian value.
std::array<ShapeSegment, 4> NotchedArrowhead(double tipX, double tipY, double headingDeg, double barb, double notch,
                                             double gx, double gy, double degPerRad);

// The box edge length of a size factor: factor x 15 page units, to the nearest whole
// unit, halves to the even neighbour.
int BoxEdge(double sizeFactor);

// A box `edge` page units wide across the heading and 1.73 x edge long along it, its
// centre (cx, cy) in page units, seen under a tilt: the vertical extent shrinks by
// tiltCos and the box is drawn on two levels 4 x tiltSin page units above and below.
// Fourteen segments: a V mark at the rear edge, the first level's four edges, the four
// vertical edges and the second level's four edges. Offsets across are scaled with gy
// as well, so the box keeps its shape on a page whose axes are scaled apart.
struct TiltedBoxShape {
    double centreX = 0, centreY = 0;  // picture units
    std::array<ShapeSegment, 14> lines{};
};
TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, int edge, double tiltCos, double tiltSin, double gx,
                         double gy);
// The same box with an edge of any length (a size factor x 15, not rounded).
TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, double edge, double tiltCos, double tiltSin,
                         double gx, double gy);

// Draws the segments in one colour with the surface's current width and style.
template <std::size_t N>
void DrawShape(Surface& picture, const std::array<ShapeSegment, N>& lines, Rgb colour) {
    for (const ShapeSegment& s : lines) picture.Line(s.x1, s.y1, s.x2, s.y2, colour);
}

}  // namespace molvane
