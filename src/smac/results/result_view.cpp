/*
 * Draws the centre-of-gravity marker and the dotted centre lines straight onto a Surface, choosing
 * marker colours that depend on the vehicle and on the background.
 */
#include "smac/results/result_view.h"

#include "core/surface.h"

namespace molvane::smac {

void DrawCgMarker(Surface& s, double x0, double y0, double w, double h, int vehicle, Rgb shape,
                  const GraphColours& palette, const StandardColours& standard) {
    // Standard colour n of the classic sixteen (the table holds an extra dark red at 5).
    auto colour = [&](int n) { return standard[std::size_t(n >= 5 ? n + 1 : n)]; };
    const bool blue = palette[0] == colour(1);
    Rgb marker, line;
    if (shape == palette[0]) {
        marker = line = shape = palette[0];
    } else {
        line = palette[1];
        shape = vehicle <= 1 ? colour(12) : (blue ? colour(14) : colour(6));
        marker = blue ? colour(11) : colour(13);
    }
    const double fx = w / 640 * 0.85, fy = h / 480 * 0.99;
    s.Circle(x0, y0, 60, shape);
    s.Circle(x0, y0, 15 * fy, line);
    s.Line(x0 + 60 * fy, y0, x0 - 24 * fy, y0, marker);
    s.Line(x0, y0 - 24 * fx, x0, y0 + 24 * fx, marker);
    // The base is drawn downward first, because the two LineTo strokes go on from its foot to the
    // tip and back to its top.
    s.Line(x0 + 60 * fy, y0 - 15 * fy, x0 + 60 * fy, y0 + 15 * fy, line);
    s.LineTo(x0 + 75 * fy, y0, line);
    s.LineTo(x0 + 60 * fy, y0 - 15 * fy, line);
}

void DrawCentreLines(Surface& s, double w, double h, const GraphColours& palette, int lineWidth) {
    s.SetDrawWidth(1);
    s.SetDrawStyle(DrawStyle::Dot);
    s.Line(w / 2, 0, w / 2, h, palette[1]);
    s.Line(0, h / 2, w, h / 2, palette[1]);
    // Solid again, or the marks drawn after these lines would come out dotted.
    s.SetDrawWidth(lineWidth);
    s.SetDrawStyle(DrawStyle::Solid);
}

}  // namespace molvane::smac
