/*
 * Draws the rig twice on one canvas, apart above and coupled below, by painting fixed shapes and
 * placing CG markers from the case and its result. A SketchFrame turns canvas units into twips,
 * and the tractor gets a shifted frame of its own so that the same code serves both rows. Later
 * shapes cover earlier ones, so the order of the calls is part of the picture. The case must be
 * the one the result was computed from, since the markers combine distances from both.
 */
#include "trucks/weight_balance/wab_diagram.h"

#include <cmath>
#include <numbers>

#include "core/surface.h"
#include "trucks/common/truck_sketch.h"

namespace molvane::wab {

using namespace trucks;

double DiagramScale(double W, double H) { return SheetScale(W, H, 640, 480); }

namespace {

constexpr WheelStyle WabWheel{17, 10, 2, 2};  // a tyre of 16.5 units, a hub of 10

void DrawWabWheel(Surface& p, const SketchFrame& f, double x, double y, const GraphColours& palette) {
    DrawSketchWheel(p, f, x, y, WabWheel, palette[10]);
}

// The line lies 5 units above the wheel's centre, just clear of the box that the caller paints
// over the lower part afterwards.
void DrawWabFender(Surface& p, const SketchFrame& f, double x, double y) {
    DrawSteerArch(p, f, x, y, 19);
    SketchLine(p, f, x + 20, y - 5, x - 20, y - 5, Black);
}

// Moves down only: the trailer stands at the same x in both rows, 185 units lower in the coupled
// one.
void DrawTrailerRunningGear(Surface& p, const SketchFrame& f, double dy, const GraphColours& palette) {
    SketchFilledBox(p, f, 450, 201 + dy, 598, 210 + dy, LightGrey);
    SketchFilledBox(p, f, 577, 211 + dy, 578, 235 + dy, LightGrey);
    SketchFilledBox(p, f, 596, 211 + dy, 598, 225 + dy, LightGrey);
    SketchFilledBox(p, f, 327, 200 + dy, 331, 210 + dy, LightGrey);
    SketchOutlineBox(p, f, 327, 200 + dy, 331, 210 + dy, palette[1]);
}

// The tractor, from (dx, dy) off its place in the upper row; the coupled rig's
// differs in its lower body and lamps.
void DrawWabTractor(Surface& p, const SketchFrame& base, double dx, double dy, bool coupled,
                    const GraphColours& palette) {
    // The offset is in canvas units and so is scaled before it joins the origin. With (150, 185)
    // the steer wheel's place at (65, 225) falls on (215, 410). `base` stays unshifted for the
    // parts given in whole-canvas coordinates.
    const SketchFrame f{base.ox + dx * base.s, base.oy + dy * base.s, base.s};
    const Rgb red = palette[10];
    SketchFilledBox(p, f, 110, 160, 135, 209, red);
    SketchFilledBox(p, f, 94, 160, 115, 162, red);
    SketchLine(p, f, 95, 160, 89, 162, red);
    SketchLine(p, f, 95, 162, 89, 162, red);
    // The windscreen wedge: one vertical line a pixel.
    const long from = long(std::nearbyint(f.s / TwipsPerPixel)), to = long(std::nearbyint(30 * f.s / TwipsPerPixel));
    for (long i = from; i <= to; ++i) {
        const double d = double(i) * TwipsPerPixel;
        p.Line(f.x(134) - d, f.y(131) + d, f.x(134) - d, f.y(159), red);
    }
    SketchLine(p, f, 133, 131, 105, 159, red);
    SketchLine(p, f, 97, 159, 93, 175, red);
    SketchLine(p, f, 96, 159, 92, 175, red);
    SketchLine(p, f, 45, 185, 45, 209, red);
    SketchLine(p, f, 45, 209, 135, 209, red);
    DrawHoodBand(p, f, 115, 425, 228, 250, 90, 106, red);
    SketchLine(p, f, 93, 175, 100, 175, red);
    if (coupled)
        SketchFilledBox(p, base, 210, 366, 285, 370, red);
    else
        SketchFilledBox(p, f, 63, 181, 135, 185, red);
    SketchFilledBox(p, f, 86, 220, 87, 225, LightGrey);
    // Taken back by (150, 185), the coupled box spans 45 to 135 and 185 to 215: the same body as
    // the other, but 5 units deeper.
    if (coupled)
        SketchFilledBox(p, base, 195, 370, 285, 400, red);
    else
        SketchFilledBox(p, f, 45, 185, 135, 210, red);
    // The circle's top is at 315 - 130 = 185, the upper edge of the lower body. The divisions turn
    // degrees into radians.
    p.Circle(f.x(50), f.y(315), 130 * f.s, DarkRed, 71 / (180 / std::numbers::pi), 92 / (180 / std::numbers::pi));
    SketchLine(p, f, 108, 159, 135, 159, Black);
    SketchLine(p, f, 97, 161, 120, 161, DarkRed);
    SketchLine(p, f, 120, 205, 120, 161, DarkRed);
    SketchLine(p, f, 93, 175, 96, 161, DarkRed);
    SketchLine(p, f, 93, 175, 93, 205, DarkRed);
    SketchLine(p, f, 93, 205, 120, 205, DarkRed);
    SketchLine(p, f, 110, 180, 115, 180, Black);
    SketchLine(p, f, 45, 187, 45, 195, palette[1]);
    SketchOutlineBox(p, f, 45, 201, 46, 205, palette[9]);
    SketchLine(p, f, 96, 159, 97, 159, palette[9]);
    SketchFilledBox(p, f, 171, 205, 188, 210, Black);
    SketchFilledBox(p, f, 40, 210, 227, 220, LightGrey);
    SketchFilledBox(p, f, 226, 220, 227, 235, LightGrey);
    if (coupled) {
        SketchFilledBox(p, f, 227, 213, 228, 217, palette[10]);
        // This lamp sits on the trailer, which moves down but not sideways, so it uses `base`: 203
        // + 185 = 388. The tractor's frame would put it at x = 748, off the 640 canvas.
        SketchFilledBox(p, base, 598, 388, 599, 393, palette[10]);
    } else {
        SketchOutlineBox(p, f, 227, 213, 228, 217, palette[10]);
        SketchOutlineBox(p, f, 598, 203, 599, 208, palette[10]);
    }
}

// A CG marker at canvas x `along` from `origin` at `perUnit` canvas units per inch of
// `span`; nothing where the span is 0.
void Marker(Surface& p, const SketchFrame& f, double origin, double units, double distance, double span, double y,
            Rgb colour) {
    if (span == 0) return;
    // `units` is the canvas length that stands for the whole `span`. For a load 200 in behind the
    // kingpin of a 420 in trailer, x = 329 + 228 * 200 / 420 = 437.6.
    const double x = origin + units * distance / span;
    // Huge distances can overflow the product, and such a marker has no place on the canvas.
    if (!std::isfinite(x)) return;
    DrawSketchCgMarker(p, f.x(x), f.y(y), f.s, colour);
}

}  // namespace

void DrawWeightBalanceDiagram(Surface& p, const WabCase& c, const WabResult& r, const GraphColours& palette) {
    const SketchFrame f{0, 0, DiagramScale(p.Width(), p.Height())};
    const double L = c.in(KingpinToTrailerAxle);
    // Rounds to whole pounds, so a weighing of 0.4 lb counts as none.
    const auto whole = [&](int i) { return std::nearbyint(c.in(i)) != 0; };
    // Weighed with the trailer (Options 2A and 2B), the load is drawn over the trailer.
    const double d =
        whole(MeasuredTrailerAxleWeight) && (whole(MeasuredKingpinWeight) || whole(LandingGearWeight)) ? 105 : 0;

    // With d = 105 the load's box falls exactly on the trailer's, 130 to 200. The trailer is drawn
    // as an outline only, so the yellow stays visible inside it.
    SketchFilledBox(p, f, 301, 25 + d, 600, 95 + d, LightYellow);
    SketchOutlineBox(p, f, 301, 25 + d, 600, 95 + d, palette[1]);
    if (c.in(CargoWeight) != 0) Marker(p, f, 329, 228, r.kingpinToCargoCg, L, 60, LightMagenta);
    SketchOutlineBox(p, f, 301, 130, 600, 200, palette[1]);
    if (c.in(TrailerWeight) != 0) Marker(p, f, 329, 228, r.kingpinToTrailerCg, L, 180, LightCyan);
    Marker(p, f, 329, 228, r.kingpinToTrailerLoadCg.or0(), L, 170, LightGreen);
    DrawTrailerRunningGear(p, f, 0, palette);
    DrawWabWheel(p, f, 555, 225, palette);
    DrawWabWheel(p, f, 515, 225, palette);
    if (c.in(LandingGearWeight) != 0) {
        SketchFilledBox(p, f, 389, 201, 391, 234, palette[1]);
        SketchLine(p, f, 415, 201, 391, 225, palette[1]);
        SketchLine(p, f, 414, 201, 391, 224, palette[1]);
        SketchLine(p, f, 389, 234, 383, 240, palette[1]);
        SketchLine(p, f, 383, 240, 397, 240, palette[1]);
        SketchLine(p, f, 397, 240, 391, 234, palette[1]);
    }
    DrawWabTractor(p, f, 0, 0, false, palette);
    // Comes after the tractor, whose filled body reaches from y = 185 to 210 and would cover a
    // marker at 200. The 120 units run from the steer wheel at 65 to 185, midway between the drive
    // wheels.
    Marker(p, f, 65, 120, c.in(SteerToTractorCg), c.in(SteerToDriveAxle), 200, BrightWhite);
    DrawWabWheel(p, f, 205, 225, palette);
    DrawWabWheel(p, f, 165, 225, palette);
    DrawWabFender(p, f, 65, 225);
    // Goes between fender and wheel: it paints over what lies below y = 221, and the wheel is then
    // drawn whole on top.
    SketchFilledBox(p, f, 40, 221, 85, 250, palette[0]);
    DrawWabWheel(p, f, 65, 225, palette);
    SketchLine(p, f, 180, 205, 180, 209, palette[9]);
    SketchLine(p, f, 185, 222, 185, 228, palette[9]);
    SketchLine(p, f, 535, 222, 535, 228, palette[9]);

    // The coupled rig.
    SketchFilledBox(p, f, 301, 315, 600, 385, LightYellow);
    SketchOutlineBox(p, f, 301, 315, 600, 385, palette[1]);
    DrawTrailerRunningGear(p, f, 185, palette);
    DrawWabWheel(p, f, 555, 410, palette);
    DrawWabWheel(p, f, 515, 410, palette);
    // The 320 units run from the steer wheel at 215 to 535, midway between the trailer wheels, and
    // stand for the steer-to-trailer-axle distance. A CG at 282.6 of 580 in gives x = 370.9.
    Marker(p, f, 215, 320, r.steerToCombinedCg.or0(), r.steerToTrailerAxle, 365, LightRed);
    DrawWabTractor(p, f, 150, 185, true, palette);
    DrawWabWheel(p, f, 355, 410, palette);
    DrawWabWheel(p, f, 315, 410, palette);
    DrawWabFender(p, f, 215, 410);
    // The same order as in the upper row, moved by (150, 185): fender, covering box, then the
    // wheel.
    SketchFilledBox(p, f, 190, 406, 235, 435, palette[0]);
    DrawWabWheel(p, f, 215, 410, palette);
}

}  // namespace molvane::wab
