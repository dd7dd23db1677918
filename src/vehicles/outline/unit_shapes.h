#pragma once
// The two symbols a unit is drawn as on the collision diagrams and the two-unit
// time-distance pictures: a notched arrowhead and a box seen under the tilt of the
// drawing plane. Each is one parametrised shape: the caller gives where it stands,
// where it points and the picture units per page unit across (gx) and down (gy); the
// shape comes back as line segments in picture units, so any Surface draws it and
// tests compare it directly.

#include <array>
#include <optional>
#include <vector>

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
// The same box with its edge and its level height (half the distance between the two
// levels) in page units; the first two lines are the rear V mark.
TiltedBoxShape TiltedBoxWithLevels(double cx, double cy, double headingDeg, double edge, double level, double tiltCos,
                                   double gx, double gy);

// The plan-view footprint of a vehicle: a rectangle with a chevron marking the front.
// The reference point (cx, cy) in picture units with y up, the heading counter-clockwise
// from rightward, the extents in picture units ahead (front), behind (rear) and to each
// side. Six lines in this order: front edge (right to left), the chevron's two legs
// (from front / 1.75 ahead on the right side to the middle of the front edge, and on
// to the left side), rear edge, right side, left side. The digital momentum diagram and
// the SMAC scene plan both draw it.
struct FootprintExtents {
    double front = 0, rear = 0, frontHalfWidth = 0, rearHalfWidth = 0;
};
std::array<ShapeSegment, 6> FootprintLines(double cx, double cy, double heading, const FootprintExtents& e);

// ---- Size, engagement point and heading of a unit symbol --------------------------------
// Every picture that draws units (the momentum graphics, the two-unit animation) takes
// these from here, so a size, an engagement point or a heading means the same in each.

// The drawing factor of a size input (its numeric value): sizes 1 to 5 give 1/3, 0.4,
// 0.5, 2/3 and 1; a size below 1 or above 5 (an empty input too) gives 1.
double VehicleScaleFactor(double size);

// The engagement point `choice` of the 3 x 3 grid (1 to 9, front row first, left
// column first) in page units before scaling: along the unit's direction (15 front,
// 0 middle, -15 rear) and across it (-7.5, 0, 7.5). Another choice is (0, 0).
std::array<double, 2> EngagementGridPoint(int choice);

// The heading of a unit symbol as drawn: the heading normalised once into [0, 360)
// and, for arrowheads on a tilted page, corrected so the arrow points where the tilted
// drawing shows the heading; the drawn heading adds the offset.
struct SymbolHeading {
    double stored = 0;  // the normalised (and corrected) heading
    double drawn = 0;   // offset + stored
};
SymbolHeading CorrectHeading(double heading, bool rectangle, double tiltCos, double headingOffset);

// ---- The unit symbol of the animated pictures ----------------------------------------------
enum class UnitShapeKind { Arrowhead = 0, Rectangle = 1, Circle = 2, Point = 3 };

struct UnitShapeSpec {
    UnitShapeKind kind = UnitShapeKind::Arrowhead;
    double x = 0, y = 0;              // page units: the arrow's tip or the shape's centre
    double heading = 0;               // degrees
    double headingOffset = 0;         // degrees added after the tilt correction
    double scale = 0.65;              // size factor of the box (0 counts as 0.65)
    double tiltCos = 1, tiltSin = 0;  // tilt of the plan view (1 and 0: seen from above)
    bool alongStrip = false;          // a strip picture: every unit faces along its strip
    bool fromStart = false;           // ... to the left (true) or to the right
    double gx = 1, gy = 1;            // picture units per page unit
};

struct ShapeCircle {
    double x = 0, y = 0, radius = 0;  // picture units
};

struct UnitShapeGeometry {
    std::vector<ShapeSegment> lines;  // picture units
    std::vector<ShapeCircle> circles;
    double drawnHeading = 0;
};

// The unit drawn as an arrowhead (tip at the point, barbs opening towards the drawn
// heading), a box on two levels (2 x 11.5 x scale page units long, tilted: its levels
// 6.5 x scale x tiltSin above and below) with a centre circle, a circle of 2 page
// units or a point of 2 picture units. A strip picture draws flat boxes of scale 0.65.
UnitShapeGeometry UnitShapeFor(const UnitShapeSpec& s);
void DrawUnitShape(Surface& picture, const UnitShapeGeometry& shape, Rgb colour);

// Draws the segments in one colour with the surface's current width and style.
template <std::size_t N>
void DrawShape(Surface& picture, const std::array<ShapeSegment, N>& lines, Rgb colour) {
    for (const ShapeSegment& s : lines) picture.Line(s.x1, s.y1, s.x2, s.y2, colour);
}

}  // namespace molvane
