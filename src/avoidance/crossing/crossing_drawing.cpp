/*
 * Turns the state of a crossing simulation into points on a surface and joins successive points
 * into coloured lines. One frame, derived from the surface's scale size, places the arc and both
 * units' points alike. Step reads just the simulation's latest state, so it has to be called after
 * each step of the run; extend holds back at most one undrawn line per unit, and Flush must follow
 * to put those tails on the surface.
 */
#include "avoidance/crossing/crossing_drawing.h"

#include <cmath>

#include "core/angles.h"
#include "core/surface.h"

namespace molvane::caa {

CrossingFrame CrossingFrameFor(double scaleWidth, double scaleHeight, CrossingView view) {
    CrossingFrame f;
    f.sx = scaleWidth / 500;
    f.sy = scaleHeight / 500;
    f.cx = 250 * f.sx;
    f.cy = 115 * f.sy;
    const bool large = view == CrossingView::Large;
    f.R = large ? 370 : 355;
    f.a = large ? 0.99 : 1.05;
    return f;
}

Rgb CrossingColours::of(PathState state, int unit) const {
    switch (state) {
        case PathState::Reaction:
            return reaction;
        case PathState::Maneuver:
            return unit == 0 ? maneuver1 : maneuver2;
        case PathState::Encroachment:
            return encroachment;
        case PathState::Collision:
            return collision;
        case PathState::Unset:
            break;
    }
    return ink;
}

CrossingColours CrossingColoursFor(const GraphColours& palette, const StandardColours& qb) {
    CrossingColours c;
    c.ink = palette[1];
    c.reaction = palette[8];
    c.maneuver1 = qb[14];
    c.maneuver2 = palette[9];
    c.encroachment = qb[12];
    c.collision = qb[13];
    return c;
}

void DrawCrossingArc(Surface& s, const CrossingFrame& f, Rgb ink) {
    // The radius is the vertical one when the aspect is above 1, else the horizontal.
    s.Circle(f.cx, f.cy, f.R * f.sy, ink, 0.915 * Pi(), 0.27, f.a);
}

QPointF Unit1Point(const CrossingSimulation& sim, const CrossingFrame& f) { return {sim.p1() * f.sx, f.cy}; }

// Both offsets shrink with the distance still to go. With D2 = 100 and 25 travelled, r2 is 75,
// giving 180 drawing units times C across and 277.5 times S down. At r2 = 0 the point is the
// crossing itself; past it both offsets change sign.
QPointF Unit2Point(const CrossingSimulation& sim, const CrossingFrame& f) {
    const double D2 = sim.inputs().unit[1].DistanceToOrigin;
    const double r2 = D2 - sim.unit(1).distance;
    return {f.cx + r2 * (Unit1DrawnTravel / D2) * f.sx * sim.C(),
            f.cy + (Unit2DrawnTravel - sim.unit(1).drawnTravel) * f.sy * sim.S()};
}

QPointF Unit2StartPoint(const CrossingSimulation& sim, const CrossingFrame& f) {
    return {f.cx + Unit1DrawnTravel * f.sx * sim.C(), f.cy + Unit2DrawnTravel * f.sy * sim.S()};
}

CrossingDrawing::CrossingDrawing(Surface& s, const CrossingFrame& f, const CrossingColours& colours)
    : s_(s), f_(f), colours_(colours) {
    // One pixel in the surface's scale (the smaller of its two directions).
    const double perTwipX = s.ScaleWidth() / std::max(s.Width(), 1.0);
    const double perTwipY = s.ScaleHeight() / std::max(s.Height(), 1.0);
    joinLength_ = TwipsPerPixel * std::min(std::abs(perTwipX), std::abs(perTwipY));
    unit_[0].started = true;
    // Unit 1's start is the same for every case, while unit 2's depends on the intercept angle and
    // so waits for the first Step.
    unit_[0].last = {Unit1Start * f.sx, f.cy};
}

void CrossingDrawing::Step(const CrossingSimulation& sim) {
    if (sim.drawn(0)) extend(unit_[0], Unit1Point(sim, f_), colours_.of(sim.unit(0).state, 0));
    if (sim.drawn(1)) {
        Path& p = unit_[1];
        // Unit 2's first line starts at its path's start, as unit 1's does.
        if (!p.started) {
            p.started = true;
            p.last = Unit2StartPoint(sim, f_);
        }
        extend(p, Unit2Point(sim, f_), colours_.of(sim.unit(1).state, 1));
    }
}

void CrossingDrawing::extend(Path& p, QPointF to, Rgb colour) {
    if (!std::isfinite(to.x()) || !std::isfinite(to.y())) return;
    // The length is measured from the line's start to the new point. With a join length of 15 and
    // points at 0, 6, 12 and 18, the point at 18 draws 0 to 12 and leaves 12 to 18 pending.
    if (p.pending && p.colour == colour && std::hypot(to.x() - p.from.x(), to.y() - p.from.y()) < joinLength_) {
        p.last = to;
        return;
    }
    draw(p);
    p.pending = true;
    // Taken before last moves on, so the new line begins where the old one ended, also across a
    // change of colour.
    p.from = p.last;
    p.colour = colour;
    p.last = to;
}

void CrossingDrawing::draw(Path& p) {
    if (!p.pending) return;
    s_.Line(p.from.x(), p.from.y(), p.last.x(), p.last.y(), p.colour);
    p.pending = false;
}

void CrossingDrawing::Flush() {
    // What follows starts a new line at each path's end.
    for (Path& p : unit_) draw(p);
}

}  // namespace molvane::caa
