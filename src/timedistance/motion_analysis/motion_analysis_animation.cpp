/*
 * Draws the motion picture one phase at a time on a Surface. StartAnimationScene sets the scales
 * and paints the empty panels, and DrawAnimationPhase then works over that picture for phases 1, 2
 * and so on, so the order of calls matters. AnimationScene carries the state between calls: the
 * plot scale, the tilt, the last vehicle size and the corners from which the next track lines
 * start. Each vehicle goes through DrawPlacedVehicle, which redraws the bars, picks the size and
 * hands the mark to DRAW9. Positions stay in panel units until the moment of drawing, when Panel
 * or DRAW9 multiplies them by ScaleX and ScaleY.
 */
#include "timedistance/motion_analysis/motion_analysis_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/graph_scheme.h"
#include "core/number_text.h"
#include "core/surface.h"
#include "vehicles/outline/outline.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::man {

namespace {

// Scale loops draw at most this many marks, whatever the extents.
constexpr int MaxMarks = 5000;

// Drawing in panel units.
struct Panel {
    // Both members are references, so a Panel must not outlive its surface or scene, and a scale
    // changed in the scene counts from the next call on.
    Surface& pic;
    const AnimationScene& sc;
    double x(double u) const { return u * sc.ScaleX; }
    double y(double v) const { return v * sc.ScaleY; }
    // u measured from the right edge.
    double right(double n) const { return pic.Width() - n * sc.ScaleX; }
    void line(double u1, double v1, double u2, double v2, Rgb c) const { pic.Line(x(u1), y(v1), x(u2), y(v2), c); }
    // Takes x in twips but v in panel units, because right() already returns twips; passing its
    // result to line() would scale it twice.
    void lineTw(double x1, double v1, double x2, double v2, Rgb c) const { pic.Line(x1, y(v1), x2, y(v2), c); }
};

// Both numbers are rounded first so that fmod compares whole values. With a step of 10 the tenth
// marks fall at 0, 100, 200; with a step of 1 at 0, 10, 20. A step that rounds to nothing gives
// false instead of a division by zero.
bool TenthMark(double at, double step) {
    const double whole = std::nearbyint(at), every = std::nearbyint(10 * step);
    return every != 0 && std::fmod(whole, every) == 0;
}

void DrawScaleMarks(const Panel& P, const AnimationScene& sc, const PassState& s, const SceneColours& col) {
    const auto& pal = col.palette;
    Rgb last = pal[9];
    double d = 0;
    // Each distance is n times the step, not a running sum, so rounding errors do not build up.
    // The loop leaves d one step past the last mark drawn: with an end of 37 and a step of 1 it
    // stops at 38.
    for (int n = 0; d <= s.TickDistanceEnd && n < MaxMarks; ++n, d = n * sc.DistanceTickStep) {
        const double u = 20 + d * sc.PlotScale;
        const bool tenth = TenthMark(d, sc.DistanceTickStep);
        last = tenth ? pal[10] : pal[9];
        P.line(u, 167, u, 173, last);
        P.line(u, 339, u, tenth ? 332 : 336, last);
    }
    // The closing mark stands at that first distance beyond the end, long like a tenth mark but in
    // the colour of the mark before it.
    const double uEnd = 20 + d * sc.PlotScale;
    P.line(uEnd, 167, uEnd, 173, last);
    P.line(uEnd, 339, uEnd, 332, last);
    if (s.TickOffsetEnd == 0) return;
    double o = 0;
    // Draws one offset mark at both edges: the left one in panel units, the right one measured
    // back from the picture's right edge. The caller passes each offset twice, mirrored about the
    // datum at 170.
    const auto marks = [&](double v, bool tenth) {
        const Rgb c = tenth ? pal[10] : pal[9];
        P.line(tenth ? 16 : 18, v, tenth ? 24 : 22, v, c);
        P.lineTw(P.right(tenth ? 12 : 7), v, P.right(3), v, c);
    };
    for (int n = 0; o <= s.TickOffsetEnd && n < MaxMarks; ++n, o = n * sc.OffsetTickStep) {
        const bool tenth = TenthMark(o, sc.OffsetTickStep);
        marks(170 + o * sc.PlotScale, tenth);
        marks(170 - o * sc.PlotScale, tenth);
    }
    marks(170 + o * sc.PlotScale, true);
    marks(170 - o * sc.PlotScale, true);
}

// The bars that place the vehicle, then the symbol.
void DrawPlacedVehicle(Surface& pic, AnimationScene& sc, const MotionCase& c, int p, const PassState& s,
                       const MotionExtents& e, const AnimationOptions& o, VehicleMark mark, const QString& tilt,
                       const SceneColours& col) {
    // Called for the start, the end and each legend view, so the bars are drawn again each time
    // with the same values. Every bar is first painted over its full length in the background
    // colour, otherwise a shorter bar would leave the end of the longer one standing.
    const Panel P{pic, sc};
    const auto& pal = col.palette;
    P.lineTw(P.x(21), 330, P.right(46), 330, pal[0]);
    P.line(21, 330, 20 + s.CumulativeLinear * sc.PlotScale, 330, pal[10]);
    if (s.TickOffsetEnd != 0) {
        P.lineTw(P.right(12), 3, P.right(12), 338, pal[0]);
        P.lineTw(P.right(12), 170, P.right(12), 170 - c.phase(p).offset * sc.PlotScale, pal[10]);
    }
    // The height scale divides by MaxHeight, so a case without height gets neither marks nor bar.
    // Heights fill 338 units upwards from 339: with a MaxHeight of 4, a height of 2 lies at 339 -
    // 169 = 170.
    if (e.MaxHeight != 0) {
        if (p == 1) {
            double h = 0;
            for (int n = 0; h <= e.MaxHeight && n < MaxMarks; ++n, h = n) {
                const double v = 339 - h * 338 / e.MaxHeight;
                const bool tenth = std::fmod(std::nearbyint(h), 10) == 0;
                P.line(1, v, tenth ? 7 : 3, v, tenth ? pal[10] : pal[1]);
            }
        }
        P.line(7, 339, 7, 1, pal[9]);
        P.line(7, 339, 7, 339 - c.phase(p).height * 338 / e.MaxHeight, pal[10]);
    }
    // Phase positions shrink as the phase count grows, while legend views keep 1. The scene gets
    // the size here as well, since DRAW9 returns before setting it when it draws the plan outline.
    mark.VehicleScale = mark.PhaseVehicle ? PhaseVehicleScale(c.PhaseCount) : 1.0;
    sc.VehicleScale = mark.VehicleScale;
    DRAW9(pic, sc, mark, o, tilt, col);
}

// For a tilt of t degrees TiltCos is cos t and TiltSin is sin t times the vehicle size: 0 gives 1
// and 0, 90 gives 0 and the size itself. VehicleScale must therefore be set before this is called.
void SetTilt(AnimationScene& sc, const QString& tiltText) {
    const double t = std::fabs(Val(tiltText));
    sc.TiltCos = std::sin((90 - t) / DegPerRad);
    sc.TiltSin = std::cos((90 - t) / DegPerRad) * sc.VehicleScale;
}

}  // namespace

SceneColours SceneColours::From(const GraphColours& palette, const StandardColours& standard) {
    return {palette, StandardColour(standard, 12), StandardColour(standard, 11)};
}

// Each limit belongs to the next smaller size: 4 phases give 1.5, 5 give 1.25, and 20 or more give
// 0.5.
double PhaseVehicleScale(int n) {
    if (n < 5) return 1.5;
    if (n < 10) return 1.25;
    if (n < 15) return 1.0;
    if (n < 20) return 0.75;
    return 0.5;
}

void StartAnimationScene(Surface& pic, AnimationScene& sc, int view, const SceneColours& col) {
    const auto& pal = col.palette;
    // Any view other than 2 is drawn as view 1.
    sc.view = view == 2 ? 2 : 1;
    const double W = pic.Width(), H = pic.Height();
    sc.ScaleX = sc.view == 1 ? W / 640 * 0.997 : W / 640 * 0.87;
    sc.ScaleY = sc.view == 1 ? H / 750 : H / 480;
    // Needs ScaleX from the lines above. The extra width is 0 in view 1; in view 2 a ScaleX of 8.7
    // gives 175 - 34.8, rounded to 140.
    sc.ExtraPanelWidth = int(std::nearbyint((175 - 4 * sc.ScaleX) * (sc.view - 1)));
    const Panel P{pic, sc};
    const double E = sc.ExtraPanelWidth;
    pic.Box(1, 1, W, H, pal[0], true);
    pic.Box(1, 1, P.right(2), P.y(sc.view == 1 ? 770 : 478), pal[1]);
    // Both panels are filled before either is outlined. They share the edge at 170, so filling the
    // lower one after outlining the upper would wipe out that line.
    for (bool filled : {true, false}) {
        const Rgb c = filled ? pal[0] : pal[1];
        pic.Box(P.x(20), P.y(0.5), P.x(620 + E), P.y(170), c, filled);
        pic.Box(P.x(20), P.y(170), P.x(620 + E), P.y(340), c, filled);
    }
}

// Needs p of 1 or more, because the start position comes from phase p - 1; for phase 1 that is
// phase 0, the state before the motion.
void DrawAnimationPhase(Surface& pic, AnimationScene& sc, const MotionCase& c, int p, const PassState& s,
                        const MotionExtents& e, const AnimationOptions& o, const SceneColours& col) {
    const auto& pal = col.palette;
    const Panel P{pic, sc};
    const PhaseInputs& ph = c.phase(p);
    const PhaseInputs& before = c.phase(p - 1);
    sc.OffsetPlotScale = 0;
    // Distance and offset share one scale, the smaller of the two that fit. In view 1 a
    // MaxDistance of 200 gives 600 / 200 = 3 units a foot; a MaxOffset of 70 allows 140 / 70 = 2,
    // so 2 is used. A MaxDistance of 0 leaves the scale as it was.
    if (e.MaxDistance != 0) sc.PlotScale = (600 + sc.ExtraPanelWidth) / e.MaxDistance;
    if (s.TickOffsetEnd != 0 && e.MaxOffset != 0) sc.OffsetPlotScale = 140 / e.MaxOffset;
    if (sc.OffsetPlotScale > 0 && sc.OffsetPlotScale < sc.PlotScale) sc.PlotScale = sc.OffsetPlotScale;
    sc.DistanceTickStep = e.MaxDistance > 100 ? 10 : 1;
    sc.OffsetTickStep = e.MaxOffset > 25 ? 10 : 1;
    if (p == 1) DrawScaleMarks(P, sc, s, col);
    // Set anew for every phase, because the last legend view of the phase before can leave the
    // scene at a tilt of 90.
    SetTilt(sc, o.TiltText);

    // Start of the phase.
    VehicleMark m;
    m.ScreenY = 170 - before.offset * sc.PlotScale * sc.TiltCos - before.height * sc.TiltSin * sc.PlotScale;
    // CumulativeLinear already includes this phase. With 30 ft run and 10 ft in the phase, the
    // start lies at 20 ft, the midpoint at 25 and the end at 30.
    m.ScreenX = (s.CumulativeLinear - ph.linear) * sc.PlotScale + 20;
    // From phase 2 on this repeats the angle at which the phase before ended, provided the caller
    // has kept that phase's TrackAngle in PreviousTrackAngle.
    m.VehicleAngle = p == 1 ? c.InitialSlipAngle + 270 : sc.PreviousTrackAngle + before.finalSlip + 270;
    m.ShapeColor = pal[9];
    m.PhaseVehicle = true;
    // The start has to be drawn before the end: DRAW9 keeps its corners here and joins the end
    // position to them.
    DrawPlacedVehicle(pic, sc, c, p, s, e, o, m, o.TiltText, col);
    P.line(10, m.ScreenY, 15, m.ScreenY, pal[9]);
    if (before.offset > 0)
        P.line(m.ScreenX, 175, m.ScreenX, 180, pal[9]);
    else
        P.line(m.ScreenX, 160, m.ScreenX, 165, pal[9]);
    P.line(m.ScreenX, 160, m.ScreenX, 165, pal[9]);

    // Midpoint.
    const double midY = 170 - (before.offset + ph.offset) / 2 * sc.PlotScale * sc.TiltCos -
                        (before.height + ph.height) / 2 * sc.TiltSin * sc.PlotScale;
    const double midX = (s.CumulativeLinear - ph.linear / 2) * sc.PlotScale + 20;
    pic.Circle(P.x(midX), P.y(midY), sc.ScaleY, pal[10]);

    // End of the phase.
    m.ScreenY = 170 - ph.offset * sc.PlotScale * sc.TiltCos - ph.height * sc.TiltSin * sc.PlotScale;
    m.ScreenX = s.CumulativeLinear * sc.PlotScale + 20;
    m.VehicleAngle = s.TrackAngle + ph.finalSlip + 270;
    m.ShapeColor = pal[1];
    m.PhaseEndVehicle = true;
    DrawPlacedVehicle(pic, sc, c, p, s, e, o, m, o.TiltText, col);
    P.line(10, m.ScreenY, 15, m.ScreenY, pal[10]);
    P.line(m.ScreenX, 175, m.ScreenX, 180, pal[10]);
    P.line(m.ScreenX, 160, m.ScreenX, 165, pal[10]);

    // Legend: the vehicle as tilted, from above and from the side.
    const double k = 20.0 * sc.view - 20;
    // Clears the legend of the phase before. In view 2 the whole legend sits 20 units further
    // left.
    pic.Box(P.x(54 - k), P.y(276), P.x(193 - k), P.y(321), pal[0], true);
    pic.Box(P.x(54 - k), P.y(276), P.x(192 - k), P.y(321), pal[1]);
    VehicleMark legend;
    legend.ScreenY = 300;
    legend.ShapeColor = col.lightCyan;
    legend.VehicleAngle = s.TrackAngle + ph.finalSlip + 270;
    const std::pair<double, QString> views[] = {
        {80 - k, o.TiltText}, {122 - k, QStringLiteral("0")}, {165 - k, QStringLiteral("90")}};
    // PhaseVehicle stays false for these marks, so the three views are drawn at size 1 and leave
    // the kept track corners alone.
    for (const auto& [u, tilt] : views) {
        legend.ScreenX = u;
        DrawPlacedVehicle(pic, sc, c, p, s, e, o, legend, tilt, col);
    }
}

void DRAW9(Surface& pic, AnimationScene& sc, const VehicleMark& m, const AnimationOptions& o, const QString& tiltText,
           const SceneColours& col) {
    const auto& pal = col.palette;
    const double cx = m.ScreenX * sc.ScaleX, cy = m.ScreenY * sc.ScaleY;
    const double A = m.VehicleAngle;
    // The plan outline is a view from above, so it needs a tilt of 0. This branch returns before
    // any corner is kept, and so draws no track.
    if (!o.CrsVehicleFile.isEmpty() && o.NoTilt && o.ShowScaleVehicle) {
        pic.Circle(cx, cy, sc.ScaleY, pal[1]);
        OutlineArgs a;
        a.tag = outline_tag::LM;
        a.vehicleFile = o.CrsVehicleFile;
        // The same direction as the angle + 180 of VehicleMark, a full turn less: 270 gives 90.
        a.heading = A - 180;
        a.angleOffset = 0;
        a.drawDamage = true;
        a.scale = 2.5 * sc.ScaleY;
        a.x = cx;
        a.y = cy;
        a.verticalZoom = 1;
        a.zoom = 1;
        a.colour = pal[10];
        a.vehicleNumber = 1;
        DrawVehicleOutline(a, &pic);  // a missing file draws nothing; the centre stays marked
        return;
    }
    // The size goes in first because SetTilt multiplies TiltSin by it.
    sc.VehicleScale = m.VehicleScale;
    SetTilt(sc, tiltText);
    if (o.DrawBodies == 0) {
        DrawShape(pic, NotchedArrowhead(cx, cy, A, 15, 10, sc.ScaleY, sc.ScaleY, DegPerRad), m.ShapeColor);
        return;
    }
    pic.Circle(cx, cy, 2 * sc.ScaleY, m.ShapeColor);
    if (m.MarkCentre) pic.Circle(cx, cy, 0.5 * sc.ScaleY, pal[10]);
    const double L = 15 * sc.VehicleScale;
    const TiltedBoxShape box = TiltedBox(m.ScreenX, m.ScreenY, A, L, sc.TiltCos, sc.TiltSin, sc.ScaleX, sc.ScaleY);
    const Rgb red = col.lightRed, shape = m.ShapeColor;
    // One colour for each of the box's 14 lines, in the order TiltedBox returns them. The sixth
    // turns red while the sine of the angle is at least 0.5, that is from 30 to 150 degrees.
    const Rgb lineColours[14] = {red,   red,  shape, shape, shape, std::sin(A / DegPerRad) >= 0.5 ? red : shape,
                                 red,   red,  shape, shape, red,   shape,
                                 shape, shape};
    // The inner corners I4, I2, I1, I3 whose tracks join a phase's start and end.
    const double W = 0.7 * L;
    // Returns x in twips but y still in panel units, so y is multiplied by ScaleY when drawn. The
    // x part uses ScaleY too, which keeps the symbol's proportions where ScaleX differs.
    const auto corner = [&](double r, double B) {
        return std::array<double, 2>{cx + r * sc.ScaleY * std::sin(B / DegPerRad),
                                     m.ScreenY + r * sc.TiltCos * std::cos(B / DegPerRad)};
    };
    // Mirrors a corner through the centre, so two corners worked out by angle give all four.
    const auto opposite = [&](std::array<double, 2> q) {
        return std::array<double, 2>{2 * cx - q[0], 2 * m.ScreenY - q[1]};
    };
    const std::array<double, 2> I1 = corner(W, A + 30), I3 = corner(W, A - 30);
    const std::array<std::array<double, 2>, 4> inner = {opposite(I3), opposite(I1), I1, I3};
    const Rgb trackColours[4] = {red, red, pal[1], pal[1]};
    const bool track = o.ShowTrack && m.PhaseVehicle;
    for (int i = 0; i < 14; ++i) {
        if (i >= 6 && i <= 9 && track) {
            const std::size_t slot = std::size_t(i - 6);
            // The track line must be drawn before the corner is overwritten below; the other way
            // round it would run from the new corner to itself.
            if (m.PhaseEndVehicle)
                pic.Line(sc.TrackCorners[slot], sc.TrackCorners[slot + 4] * sc.ScaleY, inner[slot][0],
                         inner[slot][1] * sc.ScaleY, trackColours[slot]);
            sc.TrackCorners[slot] = inner[slot][0];
            sc.TrackCorners[slot + 4] = inner[slot][1];
        }
        const ShapeSegment& l = box.lines[std::size_t(i)];
        pic.Line(l.x1, l.y1, l.x2, l.y2, lineColours[i]);
    }
}

}  // namespace molvane::man
