#include "vehicles/outline/unit_shapes.h"

#include <cmath>

#include "core/angles.h"

namespace molvane {

std::array<ShapeSegment, 4> NotchedArrowhead(double tipX, double tipY, double headingDeg, double barb, double notch,
                                             double gx, double gy, double degPerRad) {
    const auto at = [&](double deg, double n) {
        return std::array<double, 2>{tipX + n * gx * std::sin(deg / degPerRad), tipY + n * gy * std::cos(deg / degPerRad)};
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
    const double v = std::nearbyint(sizeFactor * 15);
    return std::isfinite(v) && std::fabs(v) < 1e6 ? int(v) : 0;
}

TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, int edge, double tiltCos, double tiltSin, double gx,
                         double gy) {
    return TiltedBox(cx, cy, headingDeg, double(edge), tiltCos, tiltSin, gx, gy);
}

TiltedBoxShape TiltedBox(double cx, double cy, double headingDeg, double edge, double tiltCos, double tiltSin,
                         double gx, double gy) {
    struct P {
        double x, y;
    };
    const double l = edge;
    const P a{l * SinDeg(headingDeg + 30), l * CosDeg(headingDeg + 30) * tiltCos};
    const P c{l * SinDeg(headingDeg - 30), l * CosDeg(headingDeg - 30) * tiltCos};
    const P A = a, B{-a.x, -a.y}, C = c, E{-c.x, -c.y};
    const double z1 = -4 * tiltSin, z2 = 4 * tiltSin;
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
    out.lines = {seg(rear, z1, v1, z1), seg(rear, z1, v2, z1),
                 seg(B, z1, C, z1),     seg(A, z1, E, z1),
                 seg(A, z1, C, z1),     seg(B, z1, E, z1),
                 seg(E, z1, E, z2),     seg(B, z1, B, z2),
                 seg(A, z1, A, z2),     seg(C, z1, C, z2),
                 seg(B, z2, E, z2),     seg(A, z2, C, z2),
                 seg(A, z2, E, z2),     seg(B, z2, C, z2)};
    return out;
}

}  // namespace molvane
