#include "momentum/pdof/pdof_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/surface.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::pdof {

namespace {

constexpr double GridW = 640, GridH = 480, Margin = 40;
constexpr Rgb Vehicle1{0xC0, 0x00, 0x00}, Vehicle2{0x00, 0x00, 0xFF}, Resultant{0x00, 0x80, 0x00};

struct Vec {
    double x = 0, y = 0;
};
Vec Along(double deg, double length) { return {length * CosDeg(deg), length * SinDeg(deg)}; }

struct Raw {
    Vec from, to;
    Rgb colour;
    QString label;
};

std::vector<Raw> RawArrows(const DiagramCase& d) {
    std::vector<Raw> out;
    const double t1 = d.angle[1] - 180, t2 = d.angle[2] - 180;
    switch (d.view) {
        case DiagramView::VectorSum: {
            const Vec p1 = Along(t1, d.speed[1] * d.w1), p2 = Along(t2, d.speed[2] * d.w2);
            const Vec p3 = Along(d.angle[3], d.speed[3] * d.w1), p4 = Along(d.angle[4], d.speed[4] * d.w2);
            const Vec a{p1.x + p2.x, p1.y + p2.y}, b{p3.x + p4.x, p3.y + p4.y};
            out.push_back({{0, 0}, p1, Vehicle1, QStringLiteral("P1")});
            out.push_back({p1, a, Vehicle2, QStringLiteral("P2")});
            out.push_back({{0, 0}, p3, Vehicle1, QStringLiteral("P3")});
            out.push_back({p3, b, Vehicle2, QStringLiteral("P4")});
            out.push_back({{0, 0}, a, Resultant, QStringLiteral("R")});
            break;
        }
        case DiagramView::Velocities: {
            out.push_back({{0, 0}, Along(t1, d.speed[1]), Vehicle1, QStringLiteral("V1")});
            out.push_back({{0, 0}, Along(d.angle[3], d.speed[3]), Vehicle1, QStringLiteral("V3")});
            out.push_back({{0, 0}, Along(t2, d.speed[2]), Vehicle2, QStringLiteral("V2")});
            out.push_back({{0, 0}, Along(d.angle[4], d.speed[4]), Vehicle2, QStringLiteral("V4")});
            break;
        }
        case DiagramView::DeltaV: {
            // Each triangle: velocity before, velocity after from the same point, and
            // the change from the tip of the one to the tip of the other.
            const Vec v1 = Along(t1, d.speed[1]), v3 = Along(d.angle[3], d.speed[3]);
            const Vec v2 = Along(t2, d.speed[2]), v4 = Along(d.angle[4], d.speed[4]);
            out.push_back({{0, 0}, v1, Vehicle1, QStringLiteral("V1")});
            out.push_back({{0, 0}, v3, Vehicle1, QStringLiteral("V3")});
            out.push_back({v1, v3, Resultant, QStringLiteral("DV1")});
            out.push_back({{0, 0}, v2, Vehicle2, QStringLiteral("V2")});
            out.push_back({{0, 0}, v4, Vehicle2, QStringLiteral("V4")});
            out.push_back({v2, v4, Resultant, QStringLiteral("DV2")});
            break;
        }
    }
    return out;
}

}  // namespace

std::vector<DiagramArrow> DiagramArrows(const DiagramCase& d) {
    const std::vector<Raw> raw = RawArrows(d);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const Raw& r : raw)
        for (const Vec& v : {r.from, r.to}) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    const double w = maxX - minX, h = maxY - minY;
    if (!(w > 0 || h > 0)) return {};
    const double scale = std::min(w > 0 ? (GridW - 2 * Margin) / w : 1e300, h > 0 ? (GridH - 2 * Margin) / h : 1e300);
    if (!std::isfinite(scale) || scale <= 0) return {};
    const double ox = (GridW - w * scale) / 2 - minX * scale, oy = (GridH - h * scale) / 2 - minY * scale;
    std::vector<DiagramArrow> out;
    for (const Raw& r : raw) {
        if (r.from.x == r.to.x && r.from.y == r.to.y) continue;
        out.push_back({ox + r.from.x * scale, oy + r.from.y * scale, ox + r.to.x * scale, oy + r.to.y * scale,
                       r.colour, r.label});
    }
    return out;
}

void DrawPdofDiagram(Surface& picture, const DiagramCase& d) {
    picture.Cls();
    const double unit = std::min(picture.Width() / GridW, picture.Height() / GridH);
    if (!(unit > 0)) return;
    picture.Scale(0, 0, picture.Width() / unit, picture.Height() / unit);
    for (const DiagramArrow& a : DiagramArrows(d)) {
        picture.Line(a.x1, a.y1, a.x2, a.y2, a.colour);
        // The arrowhead opens back along the arrow: page direction (sin t, cos t).
        const double back = std::atan2(a.x1 - a.x2, a.y1 - a.y2) * DegPerRad();
        DrawShape(picture, NotchedArrowhead(a.x2, a.y2, back, 12, 8, 1, 1, DegPerRad()), a.colour);
        picture.SetCurrentX(a.x2 + 4);
        picture.SetCurrentY(a.y2 + 4);
        picture.SetForeColor(a.colour);
        picture.Print(a.label, false);
    }
}

}  // namespace molvane::pdof
