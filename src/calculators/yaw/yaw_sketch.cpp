/*
 * Draws a curve to scale on a surface, in drawing units of a 482-unit square fitted to the
 * picture's shorter side. The curve's radius sets the scale: its circle has a radius of 230 units
 * about (240, 240), and the factor that turns feet into units also spaces the edge ticks. Nothing
 * is drawn until the radius, the tick step and the picture scale have proved positive.
 */
#include "calculators/yaw/yaw_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/surface.h"

namespace molvane::yaw {

double SketchTickStep(double unitsPerFoot) {
    if (!std::isfinite(unitsPerFoot) || !(unitsPerFoot > 0)) return 0;
    double t = unitsPerFoot;
    // A double spans about 630 powers of ten: the searches end well before.
    for (int i = 0; i < 700 && t < 35; ++i) t *= 10;
    // The first search stops at 35 or above, so stepping back leaves more than 3.5. A 500 ft
    // radius gives 0.46 units per foot: up to 4.6 and 46, then back to 4.6, a tick for 10 ft.
    for (int i = 0; i < 700 && t > 35; ++i) t /= 10;
    return t;
}

void DrawCurveSketch(Surface& pic, const CurveSketch& curve, const GraphColours& palette) {
    const double R = curve.radius;
    if (!std::isfinite(R) || !(R > 0)) return;
    const double s = 460 / (2 * R);
    const double tick = SketchTickStep(s);
    if (!(tick > 0)) return;
    // One drawing unit in the picture's own scale: the square fits the shorter side.
    const double unit = std::min(pic.ScaleWidth() / 482, pic.ScaleHeight() / 482);
    if (!(unit > 0)) return;
    const double x0 = pic.ScaleLeft(), y0 = pic.ScaleTop();
    const auto line = [&](double x1, double y1, double x2, double y2, Rgb c) {
        pic.Line(x0 + x1 * unit, y0 + y1 * unit, x0 + x2 * unit, y0 + y2 * unit, c);
    };
    const Rgb major = palette[10], minor = palette[9], mark = palette[8];
    const auto colourOf = [&](int count) { return count % 10 == 0 ? major : minor; };

    int count = 0;
    for (double y = 470; y >= 9; y -= tick, ++count) {
        line(1, y, 7, y, colourOf(count));
        line(474, y, 479, y, colourOf(count));
    }
    count = 0;
    for (double x = 10; x <= 240; x += tick, ++count) {
        line(x, 479, x, 474, colourOf(count));
        line(x, 2, x, 7, colourOf(count));
    }
    // Counting restarts at the centre, so the right half begins with a major tick at 240 whatever
    // remainder the left half ended on.
    count = 0;
    for (double x = 240; x <= 471; x += tick, ++count) {
        line(x, 479, x, 474, colourOf(count));
        line(x, 2, x, 7, colourOf(count));
    }

    pic.Circle(x0 + 240 * unit, y0 + 240 * unit, 230 * unit, minor);
    // Half the arc lies on either side of the vertical: at 180 degrees dx is 230 and dy 0, which
    // puts both ends on the horizontal diameter.
    const double h = curve.arcAngle / 2 * std::numbers::pi / 180;
    const double dx = 230 * std::sin(h), dy = 230 * std::cos(h);
    for (const double px : {240 + dx, 240 - dx}) {
        line(240, 240, px, 240 + dy, major);
        line(px, 240 + dy, px, 470, mark);
    }
    const double m = std::isfinite(curve.middleOrdinate) ? curve.middleOrdinate * s : 0;
    line(10, 240, 10 + m, 240, mark);
    line(240, 470, 240, 470 - m, mark);
    line(445, 240, 460, 240, mark);
    line(235, 240, 230, 240, mark);
    line(250, 240, 245, 240, mark);
    line(240, 235, 240, 230, mark);
    line(240, 245, 240, 250, mark);
    line(240, 17, 240, 29, mark);
    line(10 + m, 1, 10 + m, 479, major);
    line(1, 470 - m, 479, 470 - m, major);
    pic.Box(x0 + unit, y0 + unit, x0 + 479 * unit, y0 + 479 * unit, palette[1]);
}

}  // namespace molvane::yaw
