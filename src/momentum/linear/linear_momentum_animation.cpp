/*
 * Turns the fitted momentum diagram into strokes one countdown step at a time. The constructor
 * derives a page-to-picture scale, start offsets and per-step vectors; each step then places both
 * units from the counter t_ alone, so positions do not drift by accumulation. Both phase steps
 * follow one order: erase at the previous points, draw at the new ones, record the slots, draw
 * trails, remember the points, redraw the ghosts, count down. Phase, counter and slots are shared
 * by both units, and the runner class feeds ticks into the step and holds them back during a
 * pause.
 */
#include "momentum/linear/linear_momentum_animation.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "forms/animation_runner.h"
#include "momentum/crush/crush_diagram.h"
#include "vehicles/outline/outline.h"

namespace molvane::lm {

namespace {

void DottedLine(std::vector<DiagramStroke>& out, double x1, double y1, double x2, double y2, Rgb colour) {
    DiagramStroke s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.colour = colour;
    s.style = DrawStyle::Dot;
    out.push_back(s);
}

}  // namespace

MomentumAnimation::MomentumAnimation(const MomentumAnimationInput& in) : in_(in) {
    const GraphicsCase& c = in_.c;
    const GraphicsSettings& s = in_.s;
    fit_ = FitMomentumDiagram(c, s);
    // Fits the 640 by 480 page into the picture: 9600 by 7200 gives min(12.75, 14.955), so g_ is
    // 12.75. Points stay in page units until they are drawn, where they are multiplied by g_.
    g_ = std::min(in_.pictureWidth / 640 * 0.85, in_.pictureHeight / 480 * 0.997);
    // Written as a negated comparison so that NaN, as well as zero or a negative size, falls back
    // to 1.
    if (!(g_ > 0)) g_ = 1;
    tilt_ = s.tiltCos;
    const double D = c.offsetAngle, rot = s.rotation;
    h1_ = c.A1 + 180 - D + rot;
    h2_ = c.A2 - D + rot;
    const double T = tilt_;
    const double ex1 = s.engagementX[1], ey1 = s.engagementY[1], ex2 = s.engagementX[2], ey2 = s.engagementY[2];
    // The engagement offsets turned to each unit's heading. Unit 2 has the opposite signs because
    // h2_ lacks the 180 that h1_ carries. The tilt is already in y here, whereas the step vectors
    // below get it only when a point is placed.
    o1_ = {SinDeg(h1_) * ey1 + CosDeg(h1_) * ex1, T * (CosDeg(h1_) * ey1 - SinDeg(h1_) * ex1)};
    o2_ = {-SinDeg(h2_) * ey2 - CosDeg(h2_) * ex2, T * (-CosDeg(h2_) * ey2 + SinDeg(h2_) * ex2)};
    // These vectors point from the impact point back towards the start, because the approach
    // multiplies them by a counter that falls to 0.
    u1_ = {CosDeg(h1_) * fit_.approach1 / Steps, SinDeg(h1_) * fit_.approach1 / Steps};
    u2_ = {CosDeg(h2_) * fit_.approach2 / Steps, SinDeg(h2_) * fit_.approach2 / Steps};
    // Speeds that both round to 0 switch the stamp pauses off: 0.4 and 0 give none, 0.6 and 0 give
    // one.
    stampPause_ = !(std::nearbyint(c.maSpeeds[1]) == 0 && std::nearbyint(c.maSpeeds[2]) == 0);
}

// The unit's outline must be present, as it is dereferenced unchecked; both callers test it first.
void MomentumAnimation::drawOutline(std::vector<DiagramStroke>& out, int unit, Point p, double heading, double offset,
                                    Rgb colour) {
    DiagramStroke centre;
    centre.kind = DiagramStroke::Kind::Circle;
    centre.x1 = p.x * g_, centre.y1 = p.y * g_, centre.radius = g_, centre.colour = in_.colours.palette[1];
    out.push_back(centre);
    OutlineArgs a;
    a.tag = outline_tag::LM;
    a.heading = heading;
    a.angleOffset = offset;
    a.drawDamage = true;
    a.scale = g_ * 2.5 * in_.s.vehicleScale[1];
    a.x = p.x * g_, a.y = p.y * g_;
    a.colour = colour;
    a.vehicleNumber = unit;
    OutlineEnvironment env;
    env.palette = in_.colours.palette;
    env.standard = in_.colours.standard;
    env.degPerRad = DegPerRad();
    for (const OutlineStroke& o : PlanVehicleOutline(a, *in_.outlines[size_t(unit)], env).strokes) {
        DiagramStroke s;
        s.kind = o.kind == OutlineStroke::Kind::Circle ? DiagramStroke::Kind::Circle : DiagramStroke::Kind::Line;
        s.x1 = o.from.x, s.y1 = o.from.y, s.x2 = o.to.x, s.y2 = o.to.y, s.radius = o.radius;
        s.colour = o.colour;
        s.width = in_.colours.lineWidth;
        out.push_back(s);
    }
}

void MomentumAnimation::drawUnit(std::vector<DiagramStroke>& out, int unit, Point p, double heading, Rgb colour,
                                 bool arrowAtImpact) {
    // During the approach unit 2 needs the opposite offset to make up for the 180 missing from
    // h2_. After impact d3_ and d4_ are built alike, so both units take -90.
    const double offset = unit == 1 || phase_ == 1 ? -90 : 90;
    if (!arrowAtImpact && in_.outlines[size_t(unit)]) return drawOutline(out, unit, p, heading, offset, colour);
    SymbolSpec v;
    v.x = p.x * g_, v.y = p.y * g_;
    v.heading = heading;
    v.headingOffset = offset;
    v.rectangle = in_.s.rectangle && !arrowAtImpact;
    v.sizeFactor = in_.s.vehicleScale[size_t(unit)];
    v.tiltCos = in_.s.tiltCos, v.tiltSin = in_.s.tiltSin;
    v.colour = colour;
    v.width = in_.colours.lineWidth;
    AddUnitSymbol(out, v, g_, g_);
}

// Keeps the first and last point of each phase: slots 0 and 1 for the approach, 2 and 3 after
// impact. The post-impact drawing relies on this numbering.
void MomentumAnimation::record(Point p1, Point p2) {
    if ((t_ == Steps || t_ == 0) && slots_ < 5) {
        slots1_[size_t(slots_)] = p1, slots2_[size_t(slots_)] = p2;
        ++slots_;
    }
}

// fromSlot counts from 1, so 3 means the element at index 2, the post-impact start.
void MomentumAnimation::trails(std::vector<DiagramStroke>& out, int fromSlot, Point p1, Point p2) {
    if (slots_ < fromSlot) return;
    const Point a = slots1_[size_t(fromSlot - 1)], b = slots2_[size_t(fromSlot - 1)];
    DottedLine(out, a.x * g_, a.y * g_, p1.x * g_, p1.y * g_, in_.colours.palette[10]);
    DottedLine(out, b.x * g_, b.y * g_, p2.x * g_, p2.y * g_, in_.colours.palette[9]);
}

MomentumAnimation::StepResult MomentumAnimation::approachStep(std::vector<DiagramStroke>& out) {
    const double cx = in_.centreX, T = tilt_;
    // At t_ = 500 this is the start, at 0 the impact place. With cx 280, no offset and u1_.x =
    // -0.2, x runs from 180 to 280. Page y grows downwards, hence the minus.
    const Point p1{cx + o1_.x + t_ * u1_.x, 240 + o1_.y - t_ * u1_.y * T};
    const Point p2{cx + o2_.x + t_ * u2_.x, 240 + o2_.y - t_ * u2_.y * T};
    const Rgb back = in_.colours.palette[0], c1 = in_.colours.palette[10], c2 = in_.colours.palette[9];
    const bool impact = t_ == 0;
    // The first step has no previous point to erase; its units are drawn by the ghost loop below
    // once the slot is recorded.
    if (t_ != Steps) {
        drawUnit(out, 1, prev1_, h1_, back, false);
        drawUnit(out, 2, prev2_, h2_, back, false);
        drawUnit(out, 1, p1, h1_, c1, impact && in_.pathFile[1]);
        drawUnit(out, 2, p2, h2_, c2, impact && in_.pathFile[2]);
    }
    // Recording comes before the trails, which start from the slot filled on the first step.
    record(p1, p2);
    trails(out, 1, p1, p2);
    prev1_ = p1, prev2_ = p2;
    // Erasing a moving unit can cut into the ghosts, so they are redrawn each step. At impact this
    // is skipped, otherwise a plain unit would be drawn over the arrowhead in the slot just
    // recorded.
    if (!impact)
        for (int k = 0; k < slots_; ++k) {
            drawUnit(out, 1, slots1_[size_t(k)], h1_, c1, false);
            drawUnit(out, 2, slots2_[size_t(k)], h2_, c2, false);
        }
    // The step at t_ = 0 is drawn before the phase changes, so a full phase takes 501 calls.
    if (--t_ < 0) startPostImpact();
    return {};
}

void MomentumAnimation::startPostImpact() {
    const GraphicsCase& c = in_.c;
    const GraphicsSettings& s = in_.s;
    phase_ = 1;
    t_ = Steps;
    double l3 = fit_.exitLengths[1], l4 = fit_.exitLengths[2];
    const double D = c.offsetAngle, rot = s.rotation;
    if (s.distanceMode) {
        double scale = 500;
        // The clamp keeps k within the exit arrays. Odd exit vehicles belong to unit 1 and even
        // ones to unit 2, and one scale serves them all, so the lengths keep their proportions.
        const int n = std::clamp(c.exitCount, 0, ExitVehicleCount);
        for (int k = 1; k <= n; ++k) {
            const int u = k % 2 == 1 ? 1 : 2;
            const double d = c.exitAngles[size_t(k)] - D + rot;
            const double room = 225 - std::fabs(s.engagementX[size_t(u)]) - std::fabs(s.engagementY[size_t(u)]);
            FitComponent(scale, room, CosDeg(d) * fit_.exitLengths[size_t(k)], s.rectangle, s.pageKind);
            FitComponent(scale, room, SinDeg(d) * fit_.exitLengths[size_t(k)], s.rectangle, s.pageKind);
        }
        l3 = fit_.exitLengths[1] * scale, l4 = fit_.exitLengths[2] * scale;
    }
    if (s.momentumMode) l3 *= fit_.weight1, l4 *= fit_.weight2;
    d3_ = c.exitAngles[1] - D + rot;
    d4_ = c.exitAngles[2] - D + rot;
    u3_ = {CosDeg(d3_) * l3 / Steps, SinDeg(d3_) * l3 / Steps};
    u4_ = {CosDeg(d4_) * l4 / Steps, SinDeg(d4_) * l4 / Steps};
    for (int u : {1, 2}) {
        PathState& p = path_[size_t(u)];
        p = PathState{};
        // A path needs a departure speed and a distance to schedule its stamps over;
        // without a distance the unit simply moves on.
        p.active = c.maSpeeds[size_t(u)] > 0 && c.maDistances[size_t(u)] > 0 && !in_.paths[size_t(u)].empty();
        // The index of the last entry, not a count: four entries give 3, and j runs from 0 to 3.
        p.phases = int(in_.paths[size_t(u)].size()) - 1;
    }
}

MomentumAnimation::StepResult MomentumAnimation::postImpactStep(std::vector<DiagramStroke>& out) {
    const double cx = in_.centreX, T = tilt_, N = Steps;
    const GraphicsCase& c = in_.c;
    // Counting up from 0 makes this phase begin exactly where the approach ended.
    const Point p1{cx + o1_.x + (N - t_) * u3_.x, 240 + o1_.y - (N - t_) * u3_.y * T};
    const Point p2{cx + o2_.x + (N - t_) * u4_.x, 240 + o2_.y - (N - t_) * u4_.y * T};
    const Rgb back = in_.colours.palette[0], fg = in_.colours.palette[1];
    const std::array<Rgb, 3> colour{Rgb{}, in_.colours.palette[10], in_.colours.palette[9]};
    StepResult r;
    for (int u : {1, 2}) {
        const Point p = u == 1 ? p1 : p2;
        const Point prev = u == 1 ? prev1_ : prev2_;
        const double d = u == 1 ? d3_ : d4_;
        PathState& ps = path_[size_t(u)];
        if (!ps.active) {
            drawUnit(out, u, prev, d, back, false);
            drawUnit(out, u, p, d, colour[size_t(u)], t_ == 0 && in_.pathFile[size_t(u)]);
            continue;
        }
        // nextStamp starts at 500, so the first stamp falls on the phase's first step. A unit
        // places at most one stamp per step, and none after its last entry.
        if (!(ps.nextStamp + 1 > t_ && ps.j <= ps.phases)) continue;
        const auto& phases = in_.paths[size_t(u)];
        const double distance = c.maDistances[size_t(u)];
        if (ps.j < ps.phases) {
            ps.done += phases[size_t(ps.j + 1)][0];
            // The counter value at which the next stamp is due. With a distance of 50 and a first
            // advance of 10, it is 40 * 500 / 50 = 400.
            ps.nextStamp = (distance - ps.done) * N / distance;
        }
        const double lateral = phases[size_t(ps.j)][1];
        double segment = 0;
        if (ps.j >= 2) {
            const double delta = phases[size_t(ps.j)][1] - phases[size_t(ps.j - 1)][1], s = phases[size_t(ps.j)][0];
            // The direction of the path between two entries: 2 sideways over an advance of 10
            // gives about 11.3 degrees. Without any advance it is a right angle, which avoids
            // dividing by zero.
            if (delta == 0)
                segment = 0;
            else if (s != 0)
                segment = std::atan(delta / s) * DegPerRad();
            else
                segment = delta > 0 ? 90 : -90;
        }
        const double pathAngle = segment + phases[size_t(ps.j)][3];
        // Taking the maximum means two units stamping in the same step cause one pause, not two.
        if (stampPause_) r.pause = std::max(r.pause, in_.s.timeFrame * 0.1);
        const double offset = -90;
        const double H = c.exitAngles[size_t(u)] + pathAngle - c.offsetAngle + in_.s.rotation + 180;
        DiagramStroke dot;
        dot.kind = DiagramStroke::Kind::Circle;
        dot.x1 = p.x * g_, dot.y1 = p.y * g_, dot.radius = g_, dot.colour = fg;
        out.push_back(dot);
        // The 90 and the offset cancel, and so does pathAngle, leaving the departure direction
        // plus 180. The lateral shift is therefore square to the departure line whatever the yaw:
        // at direction 0 and no tilt, a lateral of 3 moves the stamp 3 page units up.
        const double side = (H + 90 + offset - pathAngle);
        const Point moved{p.x + SinDeg(side) * lateral, p.y + CosDeg(side) * lateral * T};
        const double heading = c.exitAngles[size_t(u)] + offset + pathAngle - c.offsetAngle + in_.s.rotation;
        ++ps.j;
        ++stamps_;
        // On the phase's first step a stamp leaves only its dot, though it still counts in stamps_
        // and moves j on.
        if (t_ != Steps && in_.outlines[size_t(u)]) {
            drawOutline(out, u, moved, heading, 180, t_ == 0 ? fg : colour[size_t(u)]);
        } else if (t_ != Steps) {
            SymbolSpec v;
            v.x = moved.x * g_, v.y = moved.y * g_;
            v.heading = heading;
            v.rectangle = in_.s.rectangle;
            v.sizeFactor = in_.s.vehicleScale[size_t(u)];
            v.tiltCos = in_.s.tiltCos, v.tiltSin = in_.s.tiltSin;
            v.colour = t_ == 0 ? fg : colour[size_t(u)];
            v.width = in_.colours.lineWidth;
            AddUnitSymbol(out, v, g_, g_);
        }
    }
    record(p1, p2);
    trails(out, 3, p1, p2);
    prev1_ = p1, prev2_ = p2;
    // Starts at 2 to leave the approach ghosts alone; only the rest position, at the last step,
    // may get the arrowhead.
    for (int k = 2; k < slots_; ++k) {
        const bool last = k == slots_ - 1 && t_ == 0;
        drawUnit(out, 1, slots1_[size_t(k)], d3_, colour[1], last && in_.pathFile[1]);
        drawUnit(out, 2, slots2_[size_t(k)], d4_, colour[2], last && in_.pathFile[2]);
    }
    if (--t_ < 0) phase_ = 2;
    r.finished = phase_ >= 2;
    return r;
}

MomentumAnimation::StepResult MomentumAnimation::Step(Surface& picture) {
    if (phase_ >= 2) return {true, 0};
    std::vector<DiagramStroke> strokes;
    strokes.reserve(256);
    const StepResult r = phase_ == 0 ? approachStep(strokes) : postImpactStep(strokes);
    crush::DrawDiagramStrokes(strokes, picture);
    // The finished state is read from phase_, because the approach returns an empty result.
    return {phase_ >= 2, r.pause};
}

void MomentumAnimation::RequestStop() {
    if (phase_ == 0) {
        // The approach is left where it stands; the post-impact phase starts from the
        // impact point with its own slots.
        while (slots_ < 2) {
            // Filling up to two slots makes the next recorded point land at index 2, where the
            // post-impact trails and ghosts look for it.
            slots1_[size_t(slots_)] = prev1_, slots2_[size_t(slots_)] = prev2_;
            ++slots_;
        }
        startPostImpact();
    } else {
        phase_ = 2;
    }
}

// ---- On the runner --------------------------------------------------------------------------

MomentumAnimationRun::MomentumAnimationRun(AnimationRunner& runner, Surface& picture, const MomentumAnimationInput& in)
    : runner_(runner), picture_(picture), animation_(std::make_unique<MomentumAnimation>(in)) {
    runner_.setInterval(10);
    runner_.setMaxFrames(2000000);
    // The callback captures this object, so it must be cleared before the object goes. A tick
    // during a pause returns true to keep the runner going without taking a step.
    runner_.setFrame([this](double seconds, int) {
        if (seconds < pauseUntil_) return true;  // a stamp's pause
        const MomentumAnimation::StepResult r = animation_->Step(picture_);
        if (r.pause > 0) pauseUntil_ = seconds + r.pause;
        return !r.finished;
    });
}

// Removes the callback, which would otherwise refer to a destroyed object.
MomentumAnimationRun::~MomentumAnimationRun() { runner_.setFrame({}); }

// Clears only the pause: the animation goes on from the step it had reached.
void MomentumAnimationRun::start() {
    pauseUntil_ = 0;
    runner_.start();
}

// Dropping the pause lets the skip show on the next tick. After a stop during the approach the
// runner keeps ticking, since the post-impact phase is still to be drawn.
void MomentumAnimationRun::stop() {
    pauseUntil_ = 0;
    animation_->RequestStop();
    if (animation_->finished()) runner_.stop();
}

}  // namespace molvane::lm
