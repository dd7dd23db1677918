#include "momentum/vector/vector_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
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

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

VectorDrawing DrawVectorDiagram(Surface& pic, const VectorResult& r, const Settings& settings,
                                const StandardColours& qbColours) {
    VectorDrawing out;
    pic.Scale();
    ApplyGraphicsScheme(pic, settings, qbColours, out.palette);
    pic.Cls();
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
        // Grow while everything stays inside; each step is 1 %, so the loop ends by
        // 1000 twips per ft/s at the latest.
        for (;;) {
            const auto e = extents(s);
            if (!std::all_of(e.begin(), e.end(), [limit](double x) { return x < limit; })) break;
            s *= 1.01;
            if (s > 1000) return out;
        }
        for (;;) {
            const auto e = extents(s);
            if (!(e[0] > limit || e[1] > limit || e[2] > limit || e[6] > limit)) break;
            s /= 1.01;
            if (s < 1) return out;
        }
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

    width(true);
    pic.Line(p1.x, p1.y, o.x, o.y, c1);
    VectorHead(pic, o.x, o.y, 270, base, c1);
    width(false);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(e1.x, e1.y, o.x, o.y, c1);
    pic.SetDrawStyle(DrawStyle::Solid);
    VectorHead(pic, e1.x, e1.y, 270, base, c1);

    width(true);
    pic.Line(p2.x, p2.y, o.x, o.y, c2);
    VectorHead(pic, o.x, o.y, a2 - 90, base, c2);
    width(false);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(e2.x, e2.y, o.x, o.y, c2);
    pic.SetDrawStyle(DrawStyle::Solid);
    VectorHead(pic, e2.x, e2.y, a2 - 90, base, c2);

    width(true);
    pic.Line(o.x, o.y, e3.x, e3.y, c1);
    width(false);
    pic.Line(e3.x, e3.y, e1.x, e1.y, d1);
    width(true);
    VectorHead(pic, e3.x, e3.y, a3 - 90, base, c1);
    width(false);
    VectorHead(pic, e3.x, e3.y, 90 - r.pdof1, base, d1);

    width(true);
    pic.Line(o.x, o.y, e4.x, e4.y, c2);
    width(false);
    pic.Line(e4.x, e4.y, e2.x, e2.y, d2);
    width(true);
    VectorHead(pic, e4.x, e4.y, a4 - 90, base, c2);
    width(false);
    VectorHead(pic, e4.x, e4.y, 270 - r.pdof1, base, d2);
    width(true);
    return out;
}

VectorDrawing DrawVectorTriangles(Surface& pic, const VectorResult& r, const Settings& settings,
                                  const StandardColours& qbColours) {
    VectorDrawing out;
    pic.Scale();
    ApplyGraphicsScheme(pic, settings, qbColours, out.palette);
    pic.Cls();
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

}  // namespace molvane::vec
