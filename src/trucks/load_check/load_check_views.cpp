/*
 * Paints the load check picture in layers on one Surface: DrawVehicleViews lays down the body seen
 * from above and the vehicle seen from the side, DrawLoadBoxes puts the loads over them, and
 * DrawResultMarkers adds the centre-of-gravity lines. Shapes are given in inches inside a
 * SketchFrame whose origin and scale come from ViewGeometry, so zoom and view shifts reach most of
 * the drawing through that geometry. A later fill covers an earlier one, so the order of the
 * calls, and of the lines within them, decides what stays visible.
 */
#include "trucks/load_check/load_check_views.h"

#include <cmath>

#include "core/surface.h"
#include "trucks/common/truck_sketch.h"

namespace molvane::lck {

using namespace trucks;

namespace {

// Row 105 of the overhead view is the body's left side, and distance from that side counts up the
// picture: a 102 in wide body fills rows 3 to 105. The outline stands half an inch outside the
// fill on all four sides.
void DrawLoadCheckBodyTop(Surface& p, const LoadCheckCase& c, const ViewGeometry& g, const GraphColours& palette) {
    const SketchFrame top{g.bodyX, g.topY, g.s};
    const double L = c.in(BodyLength), D = c.in(BodyWidth);
    SketchFilledBox(p, top, 0, 105 - D, L, 105, LightYellow);
    SketchOutlineBox(p, top, -0.5, 104.5 - D, L + 0.5, 105.5, palette[1]);
}

void DrawTrailerSide(Surface& p, const LoadCheckCase& c, const ViewGeometry& g, const GraphColours& palette) {
    // The kingpin has its own x origin but shares the side view's vertical one. Heights are
    // measured from the ground and subtracted from row 433, the body height included: a bed at 48
    // in lies at row 385, a roof at 162 in at row 271.
    const SketchFrame side{g.bodyX, g.sideY, g.s}, kingpin{g.kingpinX, g.sideY, g.s};
    const double L = c.in(BodyLength), B = c.in(BedHeight), Ht = c.in(BodyHeight), R = c.in(TrailerTireRadius);
    const int n = WholeCount(c.in(TrailerAxles));
    SketchFilledBox(p, kingpin, -2, 433 - B, 2, 443 - B, LightGrey);
    SketchOutlineBox(p, kingpin, -2, 433 - B, 2, 443 - B, palette[1]);
    SketchFilledBox(p, side, 0, 433 - Ht, L, 433 - B, LightCyan);
    SketchOutlineBox(p, side, -0.5, 432.5 - Ht, L + 0.5, 433.5 - B, palette[1]);
    SketchFilledBox(p, side, -0.5, 434.5 - B, L + 0.5, 438.5 - B, ControlShadow);
    // The rail under the rear of the body grows 50 in for each axle. With two axles it starts 150
    // in ahead of the body's end, at 426 in on a 576 in body.
    SketchFilledBox(p, side, L - 50.0 * n - 50, 406 - R, L + 1, 416 - R, LightGrey);
    SketchFilledBox(p, side, L - 10, 416 - R, L - 11, 441 - R, LightGrey);
    SketchFilledBox(p, side, L - 1, 416 - R, L + 1, 431 - R, LightGrey);
    SketchFilledBox(p, side, L, 408 - R, L + 1, 415 - R, palette[10]);
    const SketchFrame along{0, g.sideY, g.s};
    // This frame starts at x 0 and not at the body, so the side shift slider has to be added here,
    // in inches. With a wheelbase of 180, a fifth wheel at 12, 480 from kingpin to axles and no
    // shift, the group is centred at 717 in.
    const double h = c.sliders[4];
    DrawAxleGroup(p, along, h + 45 + c.in(Wheelbase) + c.in(FifthWheelToDuals) + c.in(KingpinToRearAxles), n, 410,
                  {R, 11, 3, 2}, palette[10]);
}

// The band that cuts the steer arch down to its part above the wheel's hub height.
void DrawSteerWheel(Surface& p, const LoadCheckCase& c, const ViewGeometry& g, const GraphColours& palette,
                    double bandLength) {
    const SketchFrame along{0, g.sideY, g.s};
    DrawSteerArch(p, along, g.steerAxle, 410, 25);
    // The order is arch, band, wheel. The band paints rows 406 to 435 in the background entry used
    // here, and after the wheel it would wipe that too. Callers draw the drive axles after this
    // function for the same reason.
    SketchFilledBox(p, along, g.steerAxle - 25, 406, g.steerAxle - 25 + bandLength, 435, palette[0]);
    DrawSketchWheel(p, along, g.steerAxle, 410, {c.in(DriveTireRadius), 11, 3, 2}, palette[10]);
}

}  // namespace

void DrawVehicleViews(Surface& p, const LoadCheckCase& c, Vehicle v, const ViewGeometry& g,
                      const GraphColours& palette) {
    DrawLoadCheckBodyTop(p, c, g, palette);
    const SketchFrame cab{g.cabX, g.sideY, g.s}, along{0, g.sideY, g.s};
    const double F = c.in(FrontToSteerAxle), Wb = c.in(Wheelbase), r = c.in(DriveTireRadius);
    const WheelStyle drive{r, 11, 3, 2};
    if (v == Vehicle::TractorTrailer) {
        DrawTrailerSide(p, c, g, palette);
        DrawCabSketch(p, cab, true, palette);
        // The frame behind the drive axles changes by 25 in for each axle more or fewer than two:
        // one axle gives -25, two give 0, three give 25.
        const double e = 25.0 * (WholeCount(c.in(DriveAxles)) - 2);
        SketchFilledBox(p, cab, 45 - F, 392, 237, 405, LightGrey);
        SketchFilledBox(p, cab, 50, 392, 95 + Wb + e, 405, LightGrey);
        SketchFilledBox(p, cab, 94 + Wb + e, 405, 95 + Wb + e, 425, LightGrey);
        SketchFilledBox(p, cab, 95 + Wb + e, 394, 96 + Wb + e, 401, palette[10]);
        DrawSketchCgMarker(p, g.frontX + c.in(VehicleCgLng)*g.s, g.sideY + (433.5 - c.in(VehicleCgVrt)) * g.s, g.s,
                           LightCyan);
        DrawSketchCgMarker(p, g.bodyX + c.in(TrailerCgLng)*g.s, g.sideY + (433.5 - c.in(TrailerCgVrt)) * g.s, g.s,
                           LightMagenta);
        DrawSteerWheel(p, c, g, palette, 135);
        DrawAxleGroup(p, along, g.steerAxle + Wb, WholeCount(c.in(DriveAxles)), 410, drive, palette[10]);
        return;
    }
    // The straight truck: a bus (cargo box 24 in or less behind the front) has no cab.
    const SketchFrame bed{g.bodyX, g.sideY, g.s};
    const double L = c.in(BodyLength), B = c.in(BedHeight);
    SketchFilledBox(p, bed, -0.5, 434.5 - B, L + 0.5, 448.5 - B, ControlShadow);
    if (c.in(FrontToCargoBox) > 24) DrawCabSketch(p, cab, false, palette);
    // In the cab's frame the vehicle front lies at 45 - F, so E is the rear end of the cargo box.
    // With F 36, a box 96 in behind the front and 288 in long, E is 393.
    const double E = 45 - F + c.in(FrontToCargoBox) + L;
    SketchFilledBox(p, cab, 45 - F, 392, 237, 405, LightGrey);
    SketchFilledBox(p, cab, 50, 392, E, 405, LightGrey);
    SketchFilledBox(p, cab, E - 1, 405, E, 425, LightGrey);
    SketchFilledBox(p, cab, E, 394, E, 401, palette[10]);
    DrawSketchCgMarker(p, g.frontX + c.in(VehicleCgLng)*g.s, g.sideY + (433.5 - c.in(VehicleCgVrt)) * g.s, g.s,
                       Rgb{128, 0, 0});
    DrawSteerWheel(p, c, g, palette, 235);
    DrawAxleGroup(p, along, g.steerAxle + Wb, WholeCount(c.in(DriveAxles)), 410, drive, palette[10]);
    // The cargo box covers whatever of the wheels reaches above the bed.
    SketchFilledBox(p, bed, 0, 433 - c.in(BodyHeight), L, 433 - B, LightCyan);
    SketchOutlineBox(p, bed, -0.5, 432.5 - c.in(BodyHeight), L + 0.5, 433.5 - B, palette[1]);
}

Rgb LoadBoxColour(int n) {
    static const Rgb colours[10] = {{255, 0, 255}, {192, 0, 0}, {255, 0, 0},   {128, 128, 128}, {255, 255, 255},
                                    {0, 128, 0},   {0, 255, 0}, {0, 128, 128}, {128, 128, 0},   {128, 0, 128}};
    // The second remainder keeps the index within 0 to 9 for a negative n as well: -3 gives 7.
    // Loads 10 and 20 share the first colour, load 1 takes the second.
    return colours[((n % 10) + 10) % 10];
}

QString LoadBoxCaption(int n, double weightShown) {
    const double whole = std::floor(weightShown);
    // The limit keeps the conversion to qint64 defined. An infinite, undefined or huge weight
    // leaves the part after the slash empty, and 12000.9 shows as 12000.
    const QString w = std::isfinite(whole) && std::fabs(whole) < 1e15 ? QString::number(qint64(whole)) : QString();
    return QStringLiteral("L%1/%2").arg(n).arg(w);
}

void DrawLoadBoxes(Surface& p, const LoadCheckCase& c, const ViewGeometry& g,
                   const std::function<double(double)>& weightShown, const std::optional<DraggedBox>& dragged) {
    p.SetFillStyle(FillStyle::Transparent);
    int n = 0;
    for (const Load& l : c.loads) {
        // Counted before the skip below, so the number still matches the load's place in the case,
        // which the colour, the caption and DraggedBox::load go by.
        ++n;
        if (l[Length] == 0) continue;  // nothing to show of a load without a length
        const QString caption = LoadBoxCaption(n, weightShown(l[Weight]));
        for (bool top : {false, true}) {
            BoxRect b = top ? TopBox(c, g, l) : SideBox(c, g, l);
            if (dragged && dragged->load == n) {
                // Both boxes of a dragged load move along; only the held one moves across.
                const BoxRect& d = dragged->at;
                b.left = d.left;
                if (dragged->topView == top) b.top = d.top;
            }
            p.Box(b.left, b.top, b.left + b.width, b.top + b.height, LoadBoxColour(n), true);
            p.Box(b.left, b.top, b.left + b.width, b.top + b.height, Rgb{0, 0, 0}, false);
            p.SetForeColor(Rgb{0, 0, 0});
            // The caption's inset is a fixed 15 twips, so it does not grow with the zoom.
            p.SetCurrentX(b.left + 15);
            p.SetCurrentY(b.top + 15);
            p.Print(caption, false);
        }
    }
}

void DrawResultMarkers(Surface& p, Vehicle v, const ViewGeometry& g, const LoadCheckResult& r,
                       const GraphColours& palette) {
    const double W = p.Width(), s = g.s;
    const auto block = [&](const Quantity& X, const Quantity& Y, const Quantity& Z, Rgb colour, double ground) {
        // A marker needs all three coordinates, so a partly blank result draws nothing. X is
        // shared by both views, which is why one vertical line runs the full height of the
        // picture. A Y of 51 lands on overhead row 54.
        if (!X.given() || !Y.given() || !Z.given()) return;
        const double x = X.or0() * s + g.frontX;
        const double top = (105 - Y.or0()) * s + g.topY, side = (ground - Z.or0()) * s + g.sideY;
        p.Line(x, 1, x, p.Height(), colour);
        p.Line(1, top, W, top, colour);
        p.Circle(x, top, 3 * s, colour);
        p.Line(1, side, W, side, colour);
        p.Circle(x, side, 3 * s, colour);
    };
    p.SetFillStyle(FillStyle::Transparent);
    if (v == Vehicle::TractorTrailer) {
        // One ground line for all three markers: the whole unit's stands with the others.
        block(r.loadX, r.loadY, r.loadZ, LightGreen, 433.5);
        block(r.bodyX, r.bodyY, r.bodyZ, DarkRed, 433.5);
        block(r.unitX, r.unitY, r.unitZ, palette[1], 433.5);
    } else {
        block(r.loadX, r.loadY, r.loadZ, LightGreen, 433);
        block(r.bodyX, r.bodyY, r.bodyZ, palette[1], 433);
    }
}

}  // namespace molvane::lck
