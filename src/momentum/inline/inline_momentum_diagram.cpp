/*
 * Draws a solved inline case as horizontal bars on one scale, with a collision line among them.
 * BarValuesOf gathers the speeds; DrawBarDiagram then finds the largest magnitude and uses it to
 * turn each speed into an x position. Row heights come from BarNameTops, so names placed by the
 * same function line up with the bars. The returned BarDiagram reports the palette, scale, bar
 * ends and the side vehicle 2 comes from.
 */
#include "momentum/inline/inline_momentum_diagram.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/settings.h"
#include "core/surface.h"
#include "momentum/inline/inline_momentum_model.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::vim {

const std::array<QString, BarNames>& BarNameCaptions() {
    static const std::array<QString, BarNames> names{
        QStringLiteral("Impact V1"),  QStringLiteral("Impact V2"),      QStringLiteral("Closing"),
        QStringLiteral("Collision"),  QStringLiteral("Post-Impact V3"), QStringLiteral("Post-Impact V4"),
        QStringLiteral("Separation"), QStringLiteral("DeltaV1"),        QStringLiteral("DeltaV2")};
    return names;
}

std::array<double, BarNames> BarNameTops(double height) {
    // The wider step from 0.28 to 0.455 leaves room for the collision line at 0.4 of the height.
    static const double at[BarNames] = {0.10, 0.19, 0.28, 0.455, 0.56, 0.65, 0.74, 0.83, 0.92};
    std::array<double, BarNames> tops{};
    for (int i = 0; i < BarNames; ++i) tops[size_t(i)] = at[i] * height;
    return tops;
}

double BarLeft(double width) { return 0.0175 * width; }

BarValues BarValuesOf(const InlineCase& c, const InlineResult& r) {
    BarValues v;
    // An unsolved case keeps every speed 0, even where the inputs hold numbers.
    if (!r.solved()) return v;
    v.impactSpeed1 = c.impactSpeed1.or0();
    v.impactSpeed2 = r.impactSpeed2.or0();
    v.closingSpeed = r.closingSpeed.or0();
    v.postImpactSpeed3 = r.postImpactSpeed3.or0();
    v.postImpactSpeed4 = r.postImpactSpeed4.or0();
    v.separationSpeed = r.separationSpeed.or0();
    v.deltaV1 = c.deltaV1.or0();
    v.deltaV2 = r.deltaV2.or0();
    return v;
}

namespace {

// The notched head of a bar: tip at (x, y), opening towards `heading` (270: the barbs
// lie left of the tip, so the head points right; 90: it points left).
void BarHead(Surface& pic, double x, double y, double heading, double scale, Rgb colour) {
    for (const ShapeSegment& l : NotchedArrowhead(x, y, heading, 30, 20, scale, scale, DegPerRad()))
        pic.Line(l.x1, l.y1, l.x2, l.y2, colour);
}

}  // namespace

BarDiagram DrawBarDiagram(Surface& pic, const BarValues& v, const Settings& settings,
                          const StandardColours& qbColours) {
    BarDiagram out;
    pic.Scale();
    ApplyGraphicsScheme(pic, settings, qbColours, out.palette);
    pic.Cls();
    const GraphColours& pal = out.palette;
    const double W = pic.Width(), H = pic.Height();
    // Written as a negation so that a NaN size returns here too, with the palette filled but no
    // scale.
    if (!(W > 0 && H > 0)) return out;
    // The tighter side rules the size of the arrowheads: 960 by 720 gives 1.5.
    const double S = std::min(W / 480, H / 480);
    const double x1 = BarLeft(W), x2 = 0.975 * W;

    const int lineWidth = pic.DrawWidth();
    pic.SetDrawWidth(3);
    pic.Box(0, 0, 0.99 * W, 0.98 * H, pal[1]);
    pic.SetDrawWidth(lineWidth);
    pic.Line(x1, 0.35 * H, x1, 0.45 * H, pal[1]);
    pic.Line(x2, 0.35 * H, x2, 0.45 * H, pal[1]);

    // One scale for every bar: the longest of them, or vehicle 1 and vehicle 2 laid
    // end to end, whichever is larger.
    double m = 0;
    for (double b : {v.impactSpeed1, v.impactSpeed2, v.postImpactSpeed3, v.postImpactSpeed4, v.closingSpeed,
                     v.separationSpeed, v.deltaV1, v.deltaV2, std::fabs(v.impactSpeed2) + v.impactSpeed1})
        m = std::max(m, std::fabs(b));
    // A NaN never enters m, because its comparison in std::max is false. An infinite speed does,
    // and is turned into 0, which means no scale.
    if (!std::isfinite(m)) m = 0;
    out.scale = m;
    // Positions run from the picture's edge, not from x1: with m = 60 a speed of 30 ends at half
    // of x2, and a speed of 0 at 0.
    const auto at = [&](double value) {
        const double x = m > 0 ? x2 * value / m : 0;
        return std::isfinite(x) ? x : 0;
    };

    // Name 3 is left out because the collision line below fills ends[3]. Vehicle 2's speed and
    // both delta-Vs go in as magnitudes, so their bars run to the right whatever the sign.
    const struct {
        int name;
        double value;
        int colour;
    } bars[] = {{0, v.impactSpeed1, 10},      {1, std::fabs(v.impactSpeed2), 9}, {2, v.closingSpeed, 11},
                {4, v.postImpactSpeed3, 12},  {5, v.postImpactSpeed4, 13},       {6, v.separationSpeed, 15},
                {7, std::fabs(v.deltaV1), 7}, {8, std::fabs(v.deltaV2), 8}};
    const std::array<double, BarNames> tops = BarNameTops(H);
    for (const auto& b : bars) {
        const double top = tops[size_t(b.name)], y = top - 60;
        const double end = at(b.value);
        const Rgb colour = pal[size_t(b.colour)];
        pic.Line(x1, y, end, y, colour);
        pic.Line(x1, top - 150, x1, top + 15, pal[1]);
        BarHead(pic, end, y, 270, S, colour);
        out.ends[size_t(b.name)] = end;
    }

    // The collision line: vehicle 1 closes from the left up to the collision point,
    // vehicle 2 covers the rest, coming from the right when the closing speed exceeds
    // vehicle 1's impact speed.
    const double yc = 0.4 * H, xc = at(v.impactSpeed1);
    out.ends[3] = xc;
    pic.Line(x1, yc, xc, yc, pal[10]);
    BarHead(pic, xc, yc, 270, S, pal[10]);
    // With V1 30 and closing speed 50, V2 is 20, m is 50 and the point lies at 0.6 of x2, with
    // vehicle 2 pointing left. With V1 50 and closing speed 20, V2 is -30, m is 80, the point lies
    // at 0.625 of x2 and vehicle 2 points right.
    out.secondArrowLeft = v.closingSpeed > v.impactSpeed1;
    pic.Line(xc, yc, x2, yc, pal[9]);
    if (out.secondArrowLeft)
        BarHead(pic, xc, yc, 90, S, pal[9]);
    else
        BarHead(pic, x2, yc, 270, S, pal[9]);
    pic.Circle(xc, yc, 125, qbColours[12]);
    pic.Line(xc, 0.35 * H, xc, 0.45 * H, pal[1]);
    return out;
}

}  // namespace molvane::vim
