/*
 * Draws a solved run as an animation: drawStatic lays down the axes, the outer ring and the
 * heading marks once, then each drawFrame call removes the previous step's vehicle and radial line
 * by redrawing them in the background colour and draws the next step. The frame counter picks the
 * step, and the count of finished rotations picks the current ring. Both only grow, so a replay
 * takes a new object.
 */
#include "momentum/rotation/rot_animation.h"

#include <algorithm>
#include <cmath>

#include "core/surface.h"
#include "vehicles/outline/outline.h"

namespace molvane::rot {

namespace {

constexpr double Rad = 57.29577951308232;
constexpr double TwoPi = 6.283185307179586;

}  // namespace

// A scale below 1 becomes 1, so a picture smaller than 640 x 480 gets the field at full size, not
// shrunken.
RotationAnimation::RotationAnimation(const RotResult& run, double scale, const RotColours& colours, int lineWidth)
    : run_(run), s_(scale < 1 ? 1 : scale), c_(colours), lineWidth_(lineWidth < 1 ? 1 : lineWidth) {}

double RotationAnimation::ScaleFor(double width, double height) {
    // The smaller ratio fits both ways: 1280 x 720 gives min(2, 1.5) = 1.5.
    return std::min(float(width / 640), float(height / 480));
}

RotationAnimation::Pt RotationAnimation::at(double radius, double compass) const {
    return {320 + radius * std::sin(compass / Rad), 240 - radius * std::cos(compass / Rad)};
}

void RotationAnimation::line(Surface& p, Pt a, Pt b, Rgb colour) const {
    p.Line(a.x * s_, a.y * s_, b.x * s_, b.y * s_, colour);
}

// With 2 rotations ring(1) is 161 at first and 146 once one rotation is done.
double RotationAnimation::ring(int offset) const { return 146 + 15.0 * (run_.rotations - rotationsDone_ - offset); }

void RotationAnimation::pointer(Surface& p, double compass, Pt base) const {
    double a = std::fmod(compass, 360.0);
    if (a < 0) a += 360;
    // u points along the compass angle, w a quarter turn clockwise from it.
    const Pt u{std::sin(a / Rad), -std::cos(a / Rad)}, w{std::cos(a / Rad), std::sin(a / Rad)};
    const Pt p1{base.x + 60 * u.x - 15 * w.x, base.y + 60 * u.y - 15 * w.y};
    const Pt p2{base.x + 60 * u.x + 15 * w.x, base.y + 60 * u.y + 15 * w.y};
    const Pt tip{base.x + 75 * u.x, base.y + 75 * u.y};
    const Rgb colour = c_.palette[9];
    line(p, p1, p2, colour);
    line(p, p2, tip, colour);
    line(p, tip, p1, colour);
}

void RotationAnimation::vehicle(Surface& p, double compass, Rgb colour) const {
    OutlineArgs a;
    a.tag = outline_tag::ROT;
    a.heading = compass;
    a.angleOffset = compass;
    a.scale = 15;
    a.zoom = a.verticalZoom = s_;
    a.colour = colour;
    a.vehicleNumber = 0;
    DrawVehicleOutline(a, &p);
}

void RotationAnimation::drawStatic(Surface& p) const {
    const int rotations = run_.rotations;
    line(p, {1, 240}, {800, 240}, c_.palette[10]);
    line(p, {320, 1}, {320, 700}, c_.palette[10]);
    p.Circle(320 * s_, 240 * s_, (131 + 15.0 * rotations) * s_, c_.standard[12]);
    // The direction of travel: left to right.
    for (double x : {-50.0, -25.0, 530.0, 555.0}) pointer(p, 90, {x, 240});
    for (double h : {run_.initialHeading, run_.finalHeading}) {
        const double compass = 450 - h;
        // With 1 rotation the outer ring is 146, the tick runs from 147 to 160 and the triangle
        // from 161 to its tip at 176.
        pointer(p, compass, at(101 + 15.0 * (rotations - 1), compass));
        line(p, at(132 + 15.0 * rotations, compass), at(145 + 15.0 * rotations, compass), c_.palette[9]);
    }
}

bool RotationAnimation::drawFrame(Surface& p) {
    if (frame_ >= frameCount()) return false;
    const RotStep& step = run_.steps[size_t(frame_)];
    const Rgb background = c_.palette[0];
    // Erase before the stored end points and compass angle are overwritten below; they are the
    // only record of what was drawn.
    if (frame_ > 0) {
        line(p, radialFrom_, radialTo_, background);
        vehicle(p, previousCompass_, background);
    }
    const double compass = 450 - step.heading;
    radialFrom_ = at(76, compass);
    // Ends one unit short of ring(1), the current ring.
    radialTo_ = at(145 + 15.0 * (run_.rotations - rotationsDone_ - 1), compass);
    line(p, radialFrom_, radialTo_, c_.palette[9]);
    vehicle(p, compass, c_.standard[13]);
    previousCompass_ = compass;
    ++frame_;
    // Steps are one degree apart, so 360 frames make a rotation.
    if (frame_ % 360 == 0) {
        // One complete rotation animated: its ring is done and the next one inward
        // becomes current.
        line(p, radialFrom_, radialTo_, background);
        // The wide pen clears the old ring fully. The circles come before the count goes up, which
        // turns today's ring(2) into ring(1).
        p.SetDrawWidth(4);
        p.Circle(320 * s_, 240 * s_, ring(1) * s_, background);
        p.SetDrawWidth(lineWidth_);
        p.Circle(320 * s_, 240 * s_, ring(1) * s_, c_.palette[8]);
        p.Circle(320 * s_, 240 * s_, ring(2) * s_, c_.standard[12]);
        ++rotationsDone_;
    }
    // Folds the next heading into 0 to 360: 361 becomes 1 and -1 becomes 359, while exactly 360
    // stays.
    double next = std::nearbyint(step.heading + run_.direction);
    if (next > 360) next = std::fmod(next, 360.0);
    if (next < 0) next = std::fmod(next, 360.0) + 360;

    // The progress arcs on the current ring: the part swept so far and the part ahead.
    const double initial = std::fabs(run_.initialHeading) / Rad;
    // Clockwise runs swap the ends: from 90 the first frame sweeps 89 to 90.
    const double start = run_.direction > 0 ? initial : next / Rad;
    const double end = run_.direction > 0 ? next / Rad : initial;
    if (start >= 0 && start <= TwoPi && end >= 0 && end <= TwoPi) {
        const double r = ring(1) * s_;
        p.Circle(320 * s_, 240 * s_, r, c_.palette[10], start, end);
        p.Circle(320 * s_, 240 * s_, r, c_.standard[12], end, start);
        p.SetDrawWidth(4);
        p.Circle(320 * s_, 240 * s_, r, background, end, start);
        p.SetDrawWidth(lineWidth_);
        p.Circle(320 * s_, 240 * s_, r, c_.standard[12], end, start);
    }
    // Already false on the call that draws the last step.
    return frame_ < frameCount();
}

double RotationAnimation::runningAverage() const {
    // No step drawn means frame_ is 0, so this also avoids the division by zero.
    const RotStep* st = current();
    return st ? st->total / frame_ : 0;
}

}  // namespace molvane::rot
