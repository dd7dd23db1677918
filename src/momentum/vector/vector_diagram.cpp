#include "momentum/vector/vector_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "momentum/vector/vector_model.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::vec {

namespace {

// The notched dart of a vector: its point at (x, y); a heading of theta - 90 points
// it along the drawing direction theta.
void VectorHead(Surface& pic, double x, double y, double heading, double unit, Rgb colour) {
    for (const ShapeSegment& l : NotchedArrowhead(x, y, heading, 15, 10, unit, unit, DegPerRad()))
        pic.Line(l.x1, l.y1, l.x2, l.y2, colour);
}

struct Point {
    double x = 0, y = 0;
};

// The end of a vector of `length` ft/s at direction `deg` (counter-clockwise from +X)
// from `from`, at `scale` twips per ft/s, y down.
Point Along(Point from, double length, double deg, double scale) {
    return {from.x + length * scale * CosDeg(deg), from.y - length * scale * SinDeg(deg)};
}

// Every drawing starts on an empty picture in twips, in the colours of the scheme.
VectorDrawing Prepared(Surface& pic, const Settings& settings, const StandardColours& qbColours) {
    VectorDrawing out;
    pic.Scale();
    ApplyGraphicsScheme(pic, settings, qbColours, out.palette);
    pic.Cls();
    return out;
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

VectorDrawing DrawVectorDiagram(Surface& pic, const VectorResult& r, const Settings& settings,
                                const StandardColours& qbColours) {
    VectorDrawing out = Prepared(pic, settings, qbColours);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    if (!(W > 0 && H > 0) || !r.solved()) return out;
    const double v1 = r.v1.or0(), v2 = r.v2.or0(), v3 = r.v3.or0(), v4 = r.v4.or0();
    const double a2 = r.a2, a3 = r.a3.or0(), a4 = r.a4;
    if (!AllFinite({v1, v2, v3, v4, a2, a3, a4})) return out;
    const double base = W / 640 * 0.997;
    double s = base;
    const double limit = std::floor(H / 2 - 100);
    if (r.w1 > 0 && r.w2 > 0) {
        const auto extents = [&](double k) {
            return std::array<double, 7>{std::fabs(v1 * k),
                                         std::fabs(v2 * CosDeg(a2) * k),
                                         std::fabs(v2 * SinDeg(a2) * k),
                                         std::fabs(v3 * CosDeg(a3) * k),
                                         std::fabs(v3 * SinDeg(a3) * k),
                                         std::fabs(v4 * CosDeg(a4) * k),
                                         std::fabs(v4 * SinDeg(a4) * k)};
        };
        // The scale at which the largest of `which` extents just fits; none when they
        // are all 0.
        const auto fitted = [&](std::initializer_list<size_t> which) {
            const auto e = extents(1);
            double largest = 0;
            for (size_t i : which) largest = std::max(largest, e[i]);
            return largest > 0 && std::isfinite(largest) ? limit / largest / 1.01 : 0.0;
        };
        // Grow while everything stays inside, 1 % a step. Speeds so small that the unit
        // outgrows 1000 twips per ft/s take the scale at which they fill the picture.
        for (;;) {
            const auto e = extents(s);
            if (!std::all_of(e.begin(), e.end(), [limit](double x) { return x < limit; })) break;
            s *= 1.01;
            if (s > 1000) {
                s = fitted({0, 1, 2, 3, 4, 5, 6});
                break;
            }
        }
        // Shrink while V1, V2 or V4's vertical extent passes the limit. A heavy vehicle's
        // speeds, which need less than 1 twip per ft/s, take the scale that fits them.
        for (;;) {
            const auto e = extents(s);
            if (!(e[0] > limit || e[1] > limit || e[2] > limit || e[6] > limit)) break;
            s /= 1.01;
            if (s < 1) {
                s = fitted({0, 1, 2, 6});
                break;
            }
        }
        if (!(s > 0) || !std::isfinite(s)) return out;
    }
    out.drawn = true;
    out.scale = s;
    const GraphColours& pal = out.palette;
    const int heavy = pic.DrawWidth();
    const auto width = [&pic, heavy](bool thick) { pic.SetDrawWidth(thick ? heavy : 1); };
    const Point o{W / 2, H / 2};
    const Point p1 = Along(o, -v1, 0, s), e1 = Along(o, v1, 0, s);
    const Point p2 = Along(o, -v2, a2, s), e2 = Along(o, v2, a2, s);
    const Point e3 = Along(o, v3, a3, s), e4 = Along(o, v4, a4, s);
    const Rgb c1 = pal[10], c2 = pal[9], d1 = pal[8], d2 = pal[11];

    // One vehicle: its impact speed arriving at the impact point (heavy) and carried on
    // through it (dotted), its departure speed leaving it (heavy) and its delta-V
    // closing the triangle (thin), with the delta-V's head along the force direction.
    const auto vehicle = [&](Point start, Point carried, double approach, Point departed, double departure,
                             double force, Rgb speed, Rgb change) {
        width(true);
        pic.Line(start.x, start.y, o.x, o.y, speed);
        VectorHead(pic, o.x, o.y, approach - 90, base, speed);
        width(false);
        pic.SetDrawStyle(DrawStyle::Dot);
        pic.Line(carried.x, carried.y, o.x, o.y, speed);
        pic.SetDrawStyle(DrawStyle::Solid);
        VectorHead(pic, carried.x, carried.y, approach - 90, base, speed);
        width(true);
        pic.Line(o.x, o.y, departed.x, departed.y, speed);
        width(false);
        pic.Line(departed.x, departed.y, carried.x, carried.y, change);
        width(true);
        VectorHead(pic, departed.x, departed.y, departure - 90, base, speed);
        width(false);
        VectorHead(pic, departed.x, departed.y, force, base, change);
    };
    vehicle(p1, e1, 0, e3, a3, 90 - r.pdof1, c1, d1);
    vehicle(p2, e2, a2, e4, a4, 270 - r.pdof1, c2, d2);
    width(true);
    return out;
}

VectorDrawing DrawVectorTriangles(Surface& pic, const VectorResult& r, const Settings& settings,
                                  const StandardColours& qbColours) {
    VectorDrawing out = Prepared(pic, settings, qbColours);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    if (!(W > 0 && H > 0) || !r.solved()) return out;
    const double v1 = r.v1.or0(), v2 = r.v2.or0(), v3 = r.v3.or0(), v4 = r.v4.or0();
    const double t1 = -r.a3.or0(), t2 = r.a2 - r.a4;
    if (!AllFinite({v1, v2, v3, v4, t1, t2})) return out;
    const double vmax = std::max(v1, v2);
    const double kx = vmax != 0 ? std::fabs((W - 1000) / vmax / 2) : 0;
    const double h1 = std::fabs(SinDeg(t1) * v3), h2 = std::fabs(SinDeg(t2) * v4);
    const double hmax = std::max(h1, h2);
    const double ky = hmax != 0 ? std::fabs((H - 1000) / hmax / 2) : 0;
    const double k = std::min(kx, ky);
    out.drawn = true;
    out.scale = k;
    const bool blue = out.palette[0] == qbColours[1];
    // The standard colours stand after the dark red at 5: white is 16, blue 10.
    const Rgb extension = blue ? qbColours[16] : qbColours[0];
    const Rgb departure = qbColours[2], change = qbColours[10];
    const double cx = W / 2;
    const auto triangle = [&](double y, double impact, double after, double turn, Rgb approach) {
        pic.Line(cx - k * impact, y, cx, y, approach);
        pic.Line(cx, y, cx + k * impact, y, extension);
        const double tx = cx + k * after * CosDeg(turn), ty = y + k * after * SinDeg(turn);
        pic.Line(cx, y, tx, ty, departure);
        pic.Line(tx, ty, cx + k * impact, y, change);
    };
    triangle(H / 2 - 100, v1, v3, t1, out.palette[10]);
    triangle(H / 2 + 100, v2, v4, t2, out.palette[9]);
    return out;
}

VectorDrawing DrawComponentDiagram(Surface& pic, double x, double y, bool vehicle1, bool vehicle2,
                                   const Settings& settings, const StandardColours& qbColours) {
    VectorDrawing out = Prepared(pic, settings, qbColours);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    if (!(W > 0 && H > 0) || !AllFinite({x, y})) return out;
    const GraphColours& pal = out.palette;
    const double gx = W / 640 * 0.997;
    // A lateral part above the axis turns the arrowheads' unit, so they point away
    // from the origin.
    const double gy = (y > 0 ? -1 : 1) * H / 480 * 0.997;
    const Point o{100 * gx, H / 2};
    // The fit: the longitudinal part across the width, the lateral one within half the
    // height, whichever is tighter; no longitudinal part gives no scale.
    double k = x != 0 ? std::fabs((W - 110 * gx) / x) : 0;
    if (y != 0 && x != 0) k = std::min(k, std::fabs((H / 2 - 110) / y));
    if (!std::isfinite(k)) return out;
    out.drawn = true;
    out.scale = k;
    const double xe = o.x + std::fabs(x) * k, ye = o.y - 10 * gy - y * k;
    const Rgb horizontal = vehicle1 ? pal[10] : pal[9], lateral = pal[1];
    const Rgb resultant = vehicle1 ? pal[8] : vehicle2 ? pal[11] : pal[10];
    const int heavy = pic.DrawWidth();
    // Standard colour 13 stands at 14, after the dark red.
    pic.Circle(o.x, o.y, 5 * gx, qbColours[14]);
    pic.Line(o.x, o.y, xe, o.y, horizontal);
    VectorHead(pic, xe, o.y, y > 0 ? 90 : -90, gy, horizontal);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(o.x, ye, xe, ye, horizontal);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawWidth(heavy);
    pic.Line(o.x, o.y, o.x, ye, lateral);
    VectorHead(pic, o.x, ye, 180, gy, lateral);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(xe, o.y, xe, ye, lateral);
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawWidth(heavy);
    pic.Line(o.x, o.y, xe, ye, resultant);
    const double slope = o.y != ye ? std::atan((o.x - xe) / (o.y - ye)) * DegPerRad() + 180 : 180;
    VectorHead(pic, xe, ye, slope, gy, resultant);
    return out;
}

}  // namespace molvane::vec
