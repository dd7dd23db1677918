/*
 * Paints truck parts given in drawing units, with the SketchFrame turning positions into twips and
 * its scale turning lengths. The wheel, hood and roof wedge loops count whole pixels from
 * PixelsIn() and convert each step back to twips. Fill style is state of the surface, so the wheel
 * and arch painters set it back to transparent for the shapes that follow. Later shapes cover
 * earlier ones, which makes the order of calls part of the picture.
 */
#include "trucks/common/truck_sketch.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/surface.h"

namespace molvane::trucks {

namespace {

constexpr double DegPerRad = 180 / std::numbers::pi;

// Whole pixels in a length of twips, halves to even.
long PixelsIn(double twips) {
    const double v = twips / TwipsPerPixel;
    // A length that is not finite or exceeds a million pixels counts as 0, which bounds the loops
    // built on it.
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    return long(std::nearbyint(v));
}

}  // namespace

// A 12800 x 7200 picture and a 640 x 480 sheet give 20 by width and 15 by height, so 15 is
// returned; ratios equal in single precision give the width's.
double SheetScale(double W, double H, double sheetWidth, double sheetHeight) {
    const double byWidth = W / sheetWidth, byHeight = H / sheetHeight;
    return float(byWidth) > float(byHeight) ? byHeight : byWidth;
}

void SketchFilledBox(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour) {
    p.Box(f.x(x1), f.y(y1), f.x(x2), f.y(y2), colour, true);
}

void SketchOutlineBox(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour) {
    p.Box(f.x(x1), f.y(y1), f.x(x2), f.y(y2), colour, false);
}

void SketchLine(Surface& p, const SketchFrame& f, double x1, double y1, double x2, double y2, Rgb colour) {
    p.Line(f.x(x1), f.y(y1), f.x(x2), f.y(y2), colour);
}

void DrawSketchWheel(Surface& p, const SketchFrame& f, double x, double y, const WheelStyle& w, Rgb red) {
    p.SetFillStyle(FillStyle::Solid);
    p.SetFillColor(Black);
    const double cx = f.x(x), cy = f.y(y);
    p.Circle(cx, cy, (w.tyreRadius - 0.5) * f.s, Black);
    // The rim and the centre, one circle a pixel of radius from the outside in.
    const long outer = PixelsIn(w.hubOuter * f.s), inner = PixelsIn(w.hubInner * f.s),
               centre = PixelsIn(w.redRadius * f.s);
    // The order has to be inward, because each solid circle covers what lies inside it. With radii
    // 11, 3 and 2 at 30 twips a unit and 15 a pixel, 22 to 6 are white, 5 is skipped and 4 to 1
    // are red.
    for (long i = outer; i >= 1; --i) {
        if (i >= inner && i <= outer)
            p.Circle(cx, cy, double(i) * TwipsPerPixel, BrightWhite);
        else if (i <= centre)
            p.Circle(cx, cy, double(i) * TwipsPerPixel, red);
    }
    p.SetFillStyle(FillStyle::Transparent);
}

void DrawAxleGroup(Surface& p, const SketchFrame& f, double c, int n, double y, const WheelStyle& w, Rgb red) {
    // Row n holds the offsets for n axles, so 3 axles stand at c, c + 50 and c - 50; the empty row
    // 0 keeps index and count equal.
    static const std::vector<std::vector<double>> places{
        {}, {0}, {25, -25}, {0, 50, -50}, {25, -25, 75, -75}, {0, 50, -50, 100, -100}};
    if (n < 1 || n > 5) return;
    for (double dx : places[size_t(n)]) DrawSketchWheel(p, f, c + dx, y, w, red);
}

void DrawSteerArch(Surface& p, const SketchFrame& f, double x, double y, double radius) {
    p.SetFillStyle(FillStyle::Solid);
    p.SetFillColor(Black);
    p.Circle(f.x(x), f.y(y), radius * f.s, Black);
    p.SetFillStyle(FillStyle::Transparent);
}

void DrawSketchCgMarker(Surface& p, double x, double y, double s, Rgb colour) {
    // Without this a solid fill left on the surface would hide the picture under the circle.
    p.SetFillStyle(FillStyle::Transparent);
    p.Circle(x, y, 3 * s, colour);
    p.Line(x, y + 6 * s, x, y - 6 * s, colour);
    p.Line(x + 6 * s, y, x - 6 * s, y, colour);
}

void DrawHoodBand(Surface& p, const SketchFrame& f, double cx, double cy, double r0, double r1, double a0, double a1,
                  Rgb colour) {
    const long from = PixelsIn(r0 * f.s), to = PixelsIn(r1 * f.s);
    // Both ends are drawn: pixel radii 228 to 250 make 23 arcs.
    for (long r = from; r <= to; ++r)
        p.Circle(f.x(cx), f.y(cy), double(r) * TwipsPerPixel, colour, a0 / DegPerRad, a1 / DegPerRad);
}

void DrawCabSketch(Surface& p, const SketchFrame& f, bool tractor, const GraphColours& palette) {
    const Rgb red = palette[10];
    SketchFilledBox(p, f, 110, 310, 145, 379, red);  // rear block
    SketchFilledBox(p, f, 94, 310, 115, 313, red);   // roof strip
    SketchLine(p, f, 95, 310, 89, 313, red);
    SketchLine(p, f, 95, 313, 115, 313, red);
    if (tractor) {
        // The roof wedge: vertical lines whose tops fall 0.7 pixel a pixel towards
        // the front.
        const long from = PixelsIn(f.s), to = PixelsIn(45 * f.s);
        for (long i = from; i <= to; ++i) {
            const double dx = double(i) * TwipsPerPixel;
            // The top starts near y 278 at the back and, 45 units further forward, reaches 278 +
            // 31.5 = 309.5, still above the base at 312.
            p.Line(f.x(146) - dx, f.y(278) + 0.7 * dx, f.x(146) - dx, f.y(312), red);
        }
        SketchLine(p, f, 96, 309, 146, 309, DarkRed);
    }
    SketchFilledBox(p, f, 98, 309, 95, 309, red);
    SketchLine(p, f, 92, 313, 85, 338, red);
    SketchLine(p, f, 94, 313, 87, 338, red);
    DrawHoodBand(p, f, 110, 586, 228, 250, 90, 111, red);
    // Comes after the rear block because it covers that block's front part, x 110 to 127.5.
    SketchFilledBox(p, f, tractor ? 95.5 : 94.5, 313, 127.5, 336, palette[0]);  // the window
    SketchFilledBox(p, f, 20, 353, 145, 391, red);                              // lower body
    // The dark edges follow the red fills, which would otherwise paint over them.
    p.Circle(f.x(22), f.y(483), 130 * f.s, DarkRed, 61 / DegPerRad, 91 / DegPerRad);
    SketchLine(p, f, 95, 311, 130, 311, DarkRed);
    SketchLine(p, f, 94, 312, 86, 340, DarkRed);
    SketchLine(p, f, 130, 311.5, 130, 391, DarkRed);
    SketchLine(p, f, 86, 338, 86, 391, DarkRed);
    SketchLine(p, f, 145, 391, 20, 391, DarkRed);
    SketchLine(p, f, 120, 350, 125, 350, Black);  // door handle
    SketchFilledBox(p, f, 19, 358, 20, 368, palette[1]);
    SketchFilledBox(p, f, 19, 376, 20, 381, palette[9]);
    SketchFilledBox(p, f, 93, 310, 94, 309, palette[9]);
}

}  // namespace molvane::trucks
