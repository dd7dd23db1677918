/*
 * Paints the lean diagram back to front: the dotted cross first, then the circle and two radii in
 * the caller's line width, then the captions on top.
 */
#include "calculators/lean_angle/mla_diagram.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/surface.h"

namespace molvane::mla {

void DrawLeanDiagram(Surface& pic, double leanAngle, const QStringList& captions, const GraphColours& palette,
                     int lineWidth) {
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    const double cx = pic.ScaleLeft() + w / 2, cy = pic.ScaleTop() + h / 2;
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(cx, pic.ScaleTop(), cx, pic.ScaleTop() + h, palette[1]);
    pic.Line(pic.ScaleLeft(), cy, pic.ScaleLeft() + w, cy, palette[1]);
    pic.SetDrawWidth(lineWidth);
    pic.SetDrawStyle(DrawStyle::Solid);
    // The smaller side sets the radius: 6000 by 4500 gives 0.49 * 4500 = 2205, just inside the
    // edge.
    const double R = std::floor(0.49 * std::min(w, h));
    pic.Circle(cx, cy, R, palette[10]);
    // A NaN or infinite angle is drawn as 0, which puts both radii on the upward vertical.
    const double a = std::isfinite(leanAngle) ? leanAngle * std::numbers::pi / 180 : 0;
    pic.Line(cx, cy, cx + R * std::sin(a), cy - R * std::cos(a), palette[9]);
    pic.Line(cx, cy, cx - R * std::sin(a), cy - R * std::cos(a), palette[9]);
    pic.SetForeColor(palette[1]);
    pic.SetCurrentX(pic.ScaleLeft() + 60);
    pic.SetCurrentY(pic.ScaleTop() + 60);
    for (const QString& line : captions) {
        pic.SetCurrentX(pic.ScaleLeft() + 60);
        pic.Print(line);
    }
}

}  // namespace molvane::mla
