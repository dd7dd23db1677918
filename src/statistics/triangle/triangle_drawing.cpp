/*
 * Places and draws triangles on a Surface whose y grows downwards. Both figures keep a margin of
 * 28 units out of 480, scaled by the smaller side of the surface. The generic one has fixed
 * corners; the scaled one picks a base and its two corners from the parts, measures the extent,
 * fits a scale to it and only then computes points. Each returns the coordinates it used.
 */
#include "statistics/triangle/triangle_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/surface.h"
#include "statistics/triangle/triangle_model.h"

namespace molvane::tri {
namespace {

constexpr Rgb Red{255, 0, 0}, Blue{0, 0, 255}, Grey{128, 128, 128};

}  // namespace

Rgb GenericBaseColour(bool blueBackground) { return blueBackground ? Rgb{128, 128, 255} : Blue; }

GenericFigure DrawGenericTriangle(Surface& pic, bool blueBackground, const GraphColours& palette,
                                  const StandardColours& qb) {
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    const double u = std::min(W, H) / 480, m = 28 * u;
    GenericFigure f{{m, H - m}, {W / 3, m}, {W - m, H - m}, {W / 3, H - m}};
    pic.Line(m, H - m, W / 3, m, Red);
    pic.Line(W / 3, m, W - m, H - m, qb[10]);
    pic.Line(m, H - m, W - m, H - m, GenericBaseColour(blueBackground));
    pic.Line(W / 3, m, W / 3, H - m, palette[1]);
    return f;
}

ScaledFigure DrawScaledTriangle(Surface& pic, const TriangleParts& t, int base, bool mirror, bool medians,
                                int lineWidth, const GraphColours& palette, const StandardColours& qb) {
    ScaledFigure f;
    const Rgb colourA = Red, colourB = qb[10], colourC = Blue;
    // Base L, the left corner (angle, side to the apex) and the right corner.
    struct Corner {
        double angle, side;
        Rgb colour;
    };
    double L = t.c;
    Rgb baseColour = colourC;
    // Each corner carries the side that runs from it to the apex, so angle, side and colour must
    // change together with the base.
    Corner left{t.B, t.a, colourA}, right{t.A, t.b, colourB};
    if (base == 1) {
        L = t.a, baseColour = colourA;
        left = {t.C, t.b, colourB}, right = {t.B, t.c, colourC};
    } else if (base == 2) {
        L = t.b, baseColour = colourB;
        left = {t.A, t.c, colourC}, right = {t.C, t.a, colourA};
    }
    if (mirror) std::swap(left, right);
    const auto sinD = [](double d) { return std::sin(d / DegPerRad); };
    const auto cosD = [](double d) { return std::cos(d / DegPerRad); };
    f.height = sinD(right.angle) * right.side;

    // An obtuse base angle puts the apex beyond the end of the base, so the width to fit is the
    // base plus that overhang.
    double E = L;
    if (left.angle > 90)
        E = L + std::abs(cosD(left.angle) * left.side);
    else if (right.angle > 90)
        E = L + std::abs(cosD(right.angle) * right.side);
    const double V = std::abs(sinD(left.angle) * left.side);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    const double u = std::min(W, H) / 480;
    // Sides 3, 4, 5 on base c and a 480 by 480 surface give E = 5 and V = 2.4, so the width limits
    // the scale: 424 / 5 = 84.8 against 424 / 2.4 = 176.7.
    const double k = std::min((W - 56 * u) / E, (H - 56 * u) / V);
    // The negated comparisons also catch NaN. The height is already set on this return.
    if (!(E > 0) || !(V > 0) || !std::isfinite(k) || !(k > 0)) return f;
    const double y0 = H - 28 * u;
    // Zero or negative: subtracting it moves the base right by the overhang, which puts the apex
    // on the left margin.
    const double d = left.angle > 90 ? cosD(left.angle) * left.side * k : 0;
    f.left = {28 * u - d, y0};
    f.right = {28 * u - d + L * k, y0};
    f.apex = {28 * u - d + left.side * cosD(left.angle) * k, y0 - sinD(left.angle) * left.side * k};
    f.centroid = (f.left + f.right + f.apex) / 3;
    // Runs from right to left so that the LineTo calls continue from the left corner over the apex
    // and close the outline.
    pic.Line(f.right.x(), f.right.y(), f.left.x(), f.left.y(), baseColour);
    pic.LineTo(f.apex.x(), f.apex.y(), left.colour);
    pic.LineTo(f.right.x(), f.right.y(), right.colour);
    if (medians) {
        pic.SetDrawWidth(1);
        pic.SetDrawStyle(DrawStyle::Dot);
        const QPointF c = f.centroid;
        const QPointF toCentroid[6] = {f.right, (f.left + f.right) / 2, f.left, (f.right + f.apex) / 2,
                                       f.apex,  (f.left + f.apex) / 2};
        // Even entries are corners, odd ones the midpoints of sides.
        for (int i = 0; i < 6; ++i)
            pic.Line(toCentroid[i].x(), toCentroid[i].y(), c.x(), c.y(), i % 2 == 0 ? palette[1] : Grey);
        pic.SetDrawStyle(DrawStyle::Solid);
        pic.SetDrawWidth(lineWidth);
    }
    pic.Circle(f.centroid.x(), f.centroid.y(), 3 * u, palette[10]);
    f.drawn = true;
    return f;
}

}  // namespace molvane::tri
