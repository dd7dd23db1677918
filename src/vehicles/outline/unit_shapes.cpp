/*
 * Turns a unit's position, heading and size into line segments and circles in picture units, which
 * DrawUnitShape then sends to a surface. UnitShapeFor settles heading, scale and tilt first, lets
 * CorrectHeading adjust the heading outside strip pictures, and then calls the arrowhead or box
 * builder or adds a plain circle. The arrowhead functions take a tip already in picture units,
 * while the box functions take a centre in page units and scale it themselves. No state is kept
 * between calls.
 */
#include "vehicles/outline/unit_shapes.h"

#include <cmath>

#include "core/angles.h"

namespace molvane {

// Barbs and notch lie on the heading side of the tip, so the arrow points the opposite way: at
// heading 0 with scales of 1, a tip at (0, 0), barb 15 and notch 10 give barbs near (5.1, 14.1)
// and (-5.1, 14.1) and a notch at (0, 10), which points up when y runs down.
std::array<ShapeSegment, 4> NotchedArrowhead(double tipX, double tipY, double headingDeg, double barb, double notch,
                                             double gx, double gy, double degPerRad) {
    const auto at = [&](double deg, double n) {
        return std::array<double, 2>{tipX + n * gx * std::sin(deg / degPerRad),
                                     tipY + n * gy * std::cos(deg / degPerRad)};
    };
    const auto b1 = at(headingDeg + 20, barb), b2 = at(headingDeg - 20, barb), tail = at(headingDeg, notch);
    return {{{tipX, tipY, b1[0], b1[1]},
             {tipX, tipY, b2[0], b2[1]},
             {b1[0], b1[1], tail[0], tail[1]},
             {tail[0], tail[1], b2[0], b2[1]}}};
}

std::array<ShapeSegment, 4> ArrowheadShape(double tipX, double tipY, double headingDeg, double gx, double gy) {
    return NotchedArrowhead(tipX, tipY, headingDeg, 15, 10, gx, gy, DegPerRad());
}

int BoxEdge(double sizeFactor) {
    // In the default rounding mode 0.5 gives 7.5 and so 8, while 1.5 gives 22.5 and so 22. A
    // product that is not finite or reaches a million gives 0, because converting a double outside
    // the range of int is undefined.
    const double v = std::nearbyint(sizeFactor * 15);
    return std::isfinite(v) && std::fabs(v) < 1e6 ? int(v) : 0;
}

TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, int edge, double tiltCos, double tiltSin, double gx,
                         double gy) {
    // The cast picks the double overload; with a plain int this function would call itself without
    // end.
    return TiltedBox(cx, cy, headingDeg, double(edge), tiltCos, tiltSin, gx, gy);
}

TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, double edge, double tiltCos, double tiltSin,
                         double gx, double gy) {
    return TiltedBoxWithLevels(cx, cy, headingDeg, edge, 4 * tiltSin, tiltCos, gx, gy);
}

TiltedBoxShape TiltedBoxWithLevels(double cx, double cy, double headingDeg, double edge, double level, double tiltCos,
                                   double gx, double gy) {
    struct P {
        double x, y;
    };
    const double l = edge;
    // Corners lie `edge` from the centre, 30 degrees either side of the heading, and the other two
    // are their negatives. Edge 10, heading 0 and tiltCos 1 give A (5, 8.66), C (-5, 8.66), B (-5,
    // -8.66) and E (5, -8.66).
    const P a{l * SinDeg(headingDeg + 30), l * CosDeg(headingDeg + 30) * tiltCos};
    const P c{l * SinDeg(headingDeg - 30), l * CosDeg(headingDeg - 30) * tiltCos};
    const P A = a, B{-a.x, -a.y}, C = c, E{-c.x, -c.y};
    const double z1 = -level, z2 = level;
    // z is added after tiltCos has shrunk p.y, so the level height itself is not shortened by the
    // tilt.
    const auto pic = [&](P p, double z) { return P{gx * cx + gy * p.x, gy * (cy + p.y + z)}; };
    const auto seg = [&](P p, double zp, P q, double zq) {
        const P u = pic(p, zp), v = pic(q, zq);
        return ShapeSegment{u.x, u.y, v.x, v.y};
    };
    const P rear{(B.x + E.x) / 2, (B.y + E.y) / 2};
    const P v1{(3 * B.x + C.x) / 4, (3 * B.y + C.y) / 4}, v2{(3 * E.x + A.x) / 4, (3 * E.y + A.y) / 4};
    TiltedBoxShape out;
    out.centreX = gx * cx;
    out.centreY = gy * cy;
    // UnitShapeFor drops the rear mark by position, so its two segments must stay in front.
    out.lines = {seg(rear, z1, v1, z1), seg(rear, z1, v2, z1), seg(B, z1, C, z1), seg(A, z1, E, z1), seg(A, z1, C, z1),
                 seg(B, z1, E, z1),     seg(E, z1, E, z2),     seg(B, z1, B, z2), seg(A, z1, A, z2), seg(C, z1, C, z2),
                 seg(B, z2, E, z2),     seg(A, z2, C, z2),     seg(A, z2, E, z2), seg(B, z2, C, z2)};
    return out;
}

namespace {
// The sign the heading rules compare: values within rounding noise of 0 count as 0, so
// the cosine of 90 degrees has no sign.
int NoisySign(double v) { return std::fabs(v) < 1e-12 ? 0 : (v > 0 ? 1 : -1); }
}  // namespace

double VehicleScaleFactor(double size) {
    // Size 2 gives d = 2.5 and a factor of 0.4. The negated comparison also catches NaN, and with
    // d held within 1 to 3 the division is never by zero.
    double d = 4 - (size / 2 + 0.5);
    if (!(d <= 3) || d < 1) d = 1;
    return 1 / d;
}

std::array<double, 2> EngagementGridPoint(int choice) {
    if (choice < 1 || choice > 9) return {0, 0};
    // Choice 6 is row 1, column 2, and so (0, 7.5).
    const int row = (choice - 1) / 3, col = (choice - 1) % 3;
    return {15.0 - 15.0 * row, -7.5 + 7.5 * col};
}

SymbolHeading CorrectHeading(double heading, bool rectangle, double tiltCos, double headingOffset) {
    double h = heading;
    if (h >= 360) h -= 360;
    if (h < 0) h += 360;
    // The loops step by 90 and would not end for infinity or for a value so large that subtracting
    // 90 leaves it unchanged.
    if (std::isfinite(h) && std::fabs(h) < 1e6) {
        double r = h;
        while (r > 90) r -= 90;
        while (r < 0) r += 90;
        const int sc = NoisySign(CosDeg(h)), ss = NoisySign(SinDeg(h));
        // r becomes the acute angle to the page's vertical: 120 reduces to 30, its sine and cosine
        // differ in sign, so r is 60.
        if (sc != ss) r = 90 - r;
        // Headings that round to a multiple of 90 are left alone, which also keeps the division
        // below away from the cosine of 90 degrees.
        if (!rectangle && std::fmod(std::nearbyint(h), 90) != 0) {
            // The sign keeps the heading in its quadrant: with tiltCos 0.5, heading 30 becomes
            // 16.1 and heading 120 becomes 139.1.
            const double s = sc == ss ? -1 : 1;
            const double seen = std::fabs(std::atan(SinDeg(r) * tiltCos / CosDeg(r))) * DegPerRad();
            h += s * (r - seen);
        }
    }
    return {h, headingOffset + h};
}

UnitShapeGeometry UnitShapeFor(const UnitShapeSpec& s) {
    UnitShapeGeometry out;
    double heading = s.heading, offset = s.headingOffset, scale = s.scale;
    double tiltCos = s.tiltCos, tiltSin = s.tiltSin;
    if (s.alongStrip) {
        heading = s.fromStart ? 90 : 270;
        offset = 0;
        scale = 0.65;
        tiltCos = 1;
        tiltSin = 0;
    } else if (scale == 0) {
        scale = 0.65;
    }
    const bool arrow = s.kind == UnitShapeKind::Arrowhead;
    // Every kind but the arrowhead passes as a rectangle, so it is normalised and offset but not
    // corrected for tilt.
    const double h = s.alongStrip ? heading : CorrectHeading(heading, !arrow, tiltCos, offset).drawn;
    out.drawnHeading = h;
    const double x = s.x * s.gx, y = s.y * s.gy;
    switch (s.kind) {
        case UnitShapeKind::Point:
            out.circles.push_back({x, y, 2});
            break;
        case UnitShapeKind::Circle:
            out.circles.push_back({x, y, 2 * s.gy});
            break;
        case UnitShapeKind::Rectangle: {
            out.circles.push_back({x, y, 2 * s.gy});
            // The half-diagonal to the nearest whole picture unit, as the box's corners lie.
            const double c = std::nearbyint(s.gy * 23 * scale);
            // With gy 1.5 and scale 0.65, 22.425 rounds to 22 and the edge is 14.67 page units;
            // the box function multiplies by gy again and gets back to 22.
            const double edge = s.gy != 0 ? c / s.gy : 0;
            const TiltedBoxShape box =
                TiltedBoxWithLevels(s.x, s.y, h, edge, 6.5 * scale * tiltSin, tiltCos, s.gx, s.gy);
            out.lines.assign(box.lines.begin() + 2, box.lines.end());  // no rear mark
            break;
        }
        case UnitShapeKind::Arrowhead: {
            const auto head = ArrowheadShape(x, y, h, s.gx, s.gy);
            out.lines.assign(head.begin(), head.end());
            break;
        }
    }
    return out;
}

void DrawUnitShape(Surface& picture, const UnitShapeGeometry& shape, Rgb colour) {
    for (const ShapeSegment& l : shape.lines) picture.Line(l.x1, l.y1, l.x2, l.y2, colour);
    for (const ShapeCircle& c : shape.circles) picture.Circle(c.x, c.y, c.radius, colour);
}

std::array<ShapeSegment, 6> FootprintLines(double cx, double cy, double heading, const FootprintExtents& e) {
    // With y up, heading 0 makes ahead (1, 0) and right (0, -1).
    const double ux = CosDeg(heading), uy = SinDeg(heading);  // ahead
    const double nx = uy, ny = -ux;                           // to the vehicle's right
    struct P {
        double x, y;
    };
    const auto at = [&](double ahead, double right) {
        return P{cx + ahead * ux + right * nx, cy + ahead * uy + right * ny};
    };
    const auto seg = [](P a, P b) { return ShapeSegment{a.x, a.y, b.x, b.y}; };
    const P rf = at(e.front, e.frontHalfWidth), lf = at(e.front, -e.frontHalfWidth);
    const P rr = at(-e.rear, e.rearHalfWidth), lr = at(-e.rear, -e.rearHalfWidth);
    const P nose = at(e.front, 0);
    const P cr = at(e.front / 1.75, e.frontHalfWidth), cl = at(e.front / 1.75, -e.frontHalfWidth);
    return {seg(rf, lf), seg(cr, nose), seg(nose, cl), seg(rr, lr), seg(rf, rr), seg(lf, lr)};
}

}  // namespace molvane
