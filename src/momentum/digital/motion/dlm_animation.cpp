/*
 * Plays the post-impact motion as a countdown of frames and turns each due phase point into
 * circles, symbols and CAD records. Step works out how far both vehicles have travelled, then
 * either passes due points to phasePoint, which prepares the turns, has the point marked and then
 * has its symbol drawn, or redraws the symbol at the impact point. These helpers hand angles,
 * offsets and path positions to each other through members shared by both vehicles, so their order
 * matters. RecordMotionPaths runs the whole countdown at once, while MotionAnimationRun gives one
 * Step to each tick of a runner it does not own.
 */
#include "momentum/digital/motion/dlm_animation.h"

#include <cmath>

#include "core/angles.h"
#include "core/anim_state.h"
#include "core/whole_number.h"
#include "forms/animation_runner.h"

namespace molvane::dlm {

namespace {

// The name passed in carries the opening parenthesis and this adds the closing one: "Vector(" with
// 2 gives "Vector(2)".
QString Numbered(const char* name, int v) { return QString::fromLatin1(name) + QString::number(v) + QLatin1Char(')'); }
QString VectorName(int v) { return Numbered("Vector(", v); }
QString SpnName(int v) { return Numbered("Spn(", v); }

// A whole number of degrees, halves to the even neighbour; none outside 16 bits or
// for a value that is not finite (the turn then keeps its previous value).
std::optional<int> WholeDegrees(double v) {
    if (const std::optional<std::int16_t> whole = WholeSixteenBit(v)) return int(*whole);
    return std::nullopt;
}

}  // namespace

bool HasMotion(const MotionAnimationInput& in) { return in.vehicles[0].SpnLoaded || in.vehicles[1].SpnLoaded; }

MotionAnimation::MotionAnimation(MotionAnimationInput in) : in_(std::move(in)) {
    // At least one frame, because the steps below divide by N_.
    N_ = in_.frameCount < 1 ? 1 : in_.frameCount;
    frame_ = int(N_);
    for (int i = 0; i < 2; ++i) {
        const MotionVehicle& m = in_.vehicles[std::size_t(i)];
        VehicleState& s = state_[std::size_t(i)];
        // The departure vector cut into N_ equal steps: 40 ft/s at 0 degrees over 100 frames gives
        // dH 0.4 and dV 0.
        s.dH = CosDeg(m.departureAngle) * m.speed / N_;
        s.dV = SinDeg(m.departureAngle) * m.speed / N_;
        // Starting at the full count makes point 0, the impact point, due in the very first frame.
        s.phaseFrame = N_;
    }
}

SymbolScale MotionAnimation::symbolScale() const {
    return {in_.ZoomFactor, MotionCoordinateScale, in_.DiagramScale, in_.VehicleScaleDivisor};
}

bool MotionAnimation::Step(DlmCanvas* picture, DlmCanvas* records) {
    if (finished()) return false;
    const double S = MotionCoordinateScale, k = in_.ZoomFactor;
    const int f = frame_;
    for (int i = 0; i < 2; ++i) {
        const int v = i + 1;
        const MotionVehicle& m = in_.vehicles[std::size_t(i)];
        VehicleState& s = state_[std::size_t(i)];
        // The offset is 0 in the first frame (f = N_) and the full vector at f = 0: a dH of 0.4
        // over 100 frames at zoom 1 gives 0.4 x 100 x 25 x 4 = 4000 units. The origin is included
        // here, but Cx and Cy are added only where something is drawn.
        const double H = (N_ - f) * s.dH * S * k * 4 + in_.OriginX;
        const double W = (N_ - f) * s.dV * S * k * 4 + in_.OriginY;
        if (m.motion.MotionSpeed > 0) {
            // Every point that is due is marked, so none is lost when several fall in
            // one frame; the count bounds the loop.
            while (s.phaseFrame + 1 > f && s.p <= m.motion.MotionPhaseCount) phasePoint(v, H, W, picture, records);
        } else {
            impactSymbol(v, picture, records);
        }
    }
    // Frame 0 is run too, so a count of 100 takes 101 steps. The call that draws frame 0 already
    // returns false.
    --frame_;
    return !finished();
}

void MotionAnimation::RunToEnd(DlmCanvas* picture, DlmCanvas* records) {
    while (Step(picture, records)) {
    }
}

// Measured against the departure direction: a lateral change of 3 over a distance of 4 gives about
// 36.9 degrees. With no distance, a purely sideways move gives 90 or -90 and avoids the division
// by 0.
bool MotionAnimation::segmentAngle(const VehicleMotion& m, int p, double& angle) const {
    if (p == 0) {
        angle = 0;
        return true;
    }
    const double dl = m.lateral(p) - m.lateral(p - 1), ds = m.distance(p);
    if (ds != 0) {
        angle = std::atan(dl / ds) * DegPerRad();
        return true;
    }
    if (dl == 0) return false;  // no direction: the angle stays
    angle = dl > 0 ? 90 : -90;
    return true;
}

// Handles point p and looks ahead to p + 1, whose distance, lateral position and heading are
// needed for the second file and for timing.
void MotionAnimation::phasePoint(int v, double H, double W, DlmCanvas* picture, DlmCanvas* records) {
    const MotionVehicle& m = in_.vehicles[std::size_t(v - 1)];
    VehicleState& s = state_[std::size_t(v - 1)];
    const int count = m.motion.MotionPhaseCount;
    const bool nextExists = s.p + 1 <= count;

    arrowTip_ = {H, W};
    // Added before marking, so markPhasePoint sees the distance up to point p + 1, not up to p.
    if (nextExists) s.distanceSum += m.motion.distance(s.p + 1);
    const double total = m.motion.MotionTotalDistance;
    // The frame at which the next point falls due: with a total of 40 and 10 covered, (40 - 10) x
    // 100 / 40 = 75, a quarter of the way along. With a total of 0 it stays at the frame count, so
    // all the points are marked in the first frame.
    if (total != 0) s.phaseFrame = (total - s.distanceSum) * N_ / total;
    lateralOffset_ = m.motion.lateral(s.p);
    if (nextExists) s.nextLateral = m.motion.lateral(s.p + 1);

    segmentAngle(m.motion, s.p, segmentAngle_);
    if (nextExists) {
        if (auto t = WholeDegrees(segmentAngle_ + m.motion.heading(s.p + 1))) turnNext_ = *t;
    }
    if (auto t = WholeDegrees(segmentAngle_ + m.motion.heading(s.p))) turnHere_ = *t;

    // Marking comes first because it leaves the position, headings and PH_ / PV_ that
    // drawPhaseSymbol uses. The index moves on in between, so drawPhaseSymbol sees one more than
    // the point just marked.
    markPhasePoint(v, H, W, picture, records);
    ++s.p;
    pointIndex_ = s.p;
    drawPhaseSymbol(v, picture, records);
}

// The radius does not follow the zoom. Only the centre is recorded, and only in the screen file;
// second-file points are recorded by markPhasePoint.
void MotionAnimation::markCircle(DlmCanvas* picture, DlmCanvas* records, const PicturePoint& at, const QString& name) {
    if (picture) {
        picture->SetWidth(in_.lineWidth);
        picture->Circle(at, 1.5 * MotionCoordinateScale, in_.circleColour);
    }
    if (records) records->Record(CadFile::Screen, at, name);
}

// The picture and screen file get point p, while the second file is laid out one point ahead, at p
// + 1. It therefore has nothing to add at the last point.
void MotionAnimation::markPhasePoint(int v, double H, double W, DlmCanvas* picture, DlmCanvas* records) {
    const MotionVehicle& m = in_.vehicles[std::size_t(v - 1)];
    const VehicleState& s = state_[std::size_t(v - 1)];
    const double S = MotionCoordinateScale, k = in_.ZoomFactor, a = m.departureAngle;
    const int p = s.p, count = m.motion.MotionPhaseCount;
    const bool crush = m.symbol.hasCrushFile;

    drawTurn_ = crush ? 180 : 0;
    // The second file's frame: the impact point at a fifth of its picture units per
    // foot, plus the origin there.
    const double impactX = m.Cx / S, impactY = m.Cy / S;
    const double baseX = in_.OriginX / S + impactX / 2.5, baseY = in_.OriginY / S + impactY / 2.5;

    if (p == 0) {
        if (records) {
            records->Record(CadFile::Second, baseX, baseY, VectorName(v));
            records->Record(CadFile::Second, baseX, baseY, SpnName(v));
        }
        // The vehicle as it came in, at the impact point of the second file.
        drawAngle_ = m.approachAngle;
        pointIndex_ = count + 1;
        if (crush) drawTurn_ = 0;
        symbol(v, picture, records, true, {baseX, baseY}, drawAngle_, in_.secondFileColour);
        pointIndex_ = 0;
    }
    const double D = s.distanceSum;

    // The point on the vector, then the path point moved sideways by the phase's
    // lateral position (a foot of it is S x k picture units).
    PicturePoint onVector{m.Cx * k + H, m.Cy * k + W};
    markCircle(picture, records, onVector, VectorName(v));
    drawAngle_ = -a;
    // At right angles to the departure direction: at 0 degrees, zoom 1 and a lateral position of
    // 2, the shift is 0 across and 50 in the vertical coordinate.
    const double shiftX = -SinDeg(a) * lateralOffset_ * S * k, shiftY = CosDeg(a) * lateralOffset_ * S * k;
    const PicturePoint onPath{onVector.x + shiftX, onVector.y + shiftY};
    markCircle(picture, records, onPath, SpnName(v));

    if (p < count) {
        PH_ = D * CosDeg(a);
        PV_ = D * SinDeg(a);
        const PicturePoint end{baseX + PH_, baseY + PV_};
        if (records) {
            records->Record(CadFile::Second, end, VectorName(v));
            // Point p + 1 is the last one here, so the line ends at it.
            if (p + 1 == count)
                records->Records(CadFile::Second, SecondFileArrowhead(end, 270 - a),
                                 QStringLiteral("PIVector") + QString::number(v));
        }
        // PH_ and PV_ turn from the point on the line into the path point: at 0 degrees, 10 along
        // and 2 sideways give (10, 2).
        PH_ -= SinDeg(a) * s.nextLateral;
        PV_ += CosDeg(a) * s.nextLateral;
        const PicturePoint pathPoint{baseX + PH_, baseY + PV_};
        if (records) records->Record(CadFile::Second, pathPoint, SpnName(v));
        if (p == 0) {
            // At p = 0 the angle in hand is 0, so the first segment's direction is fetched early
            // for the symbol at point 1.
            segmentAngle(m.motion, 1, segmentAngle_);
            drawAngle_ = segmentAngle_ + a + turnNext_;
            if (crush) drawTurn_ = 0;
            symbol(v, picture, records, true, pathPoint, drawAngle_, in_.secondFileColour);
        }
    }
    // The path point relative to the impact point, in picture units.
    arrowTip_ = {H + shiftX, W + shiftY};
    drawAngle_ = a + drawTurn_ + turnHere_;
    secondFileHeading_ = a + drawTurn_ + turnNext_;
}

void MotionAnimation::drawPhaseSymbol(int v, DlmCanvas* picture, DlmCanvas* records) {
    const MotionVehicle& m = in_.vehicles[std::size_t(v - 1)];
    const int p = state_[std::size_t(v - 1)].p, count = m.motion.MotionPhaseCount;
    const double S = MotionCoordinateScale, k = in_.ZoomFactor;
    if (m.symbol.hasCrushFile) {
        // Set again because markPhasePoint clears the turn at the impact point.
        drawTurn_ = 180;
        // The vehicle drawing shows such a vehicle at its impact point already.
        if (m.SpnLoaded && p < 2) return;
    } else {
        drawAngle_ = 90 - drawAngle_;
        drawTurn_ = 0;
    }
    if (!m.SpnLoaded) return;
    symbol(v, picture, records, false, {m.Cx * k + arrowTip_.x, m.Cy * k + arrowTip_.y}, drawAngle_, m.colour);
    // False after the last point, when markPhasePoint has not set PH_ and PV_ for this vehicle.
    if (p <= count) {
        const PicturePoint second{in_.OriginX / S + m.Cx / S / 2.5 + PH_, in_.OriginY / S + m.Cy / S / 2.5 + PV_};
        drawAngle_ = secondFileHeading_;
        symbol(v, picture, records, true, second, drawAngle_, in_.secondFileColour);
    }
}

void MotionAnimation::impactSymbol(int v, DlmCanvas* picture, DlmCanvas* records) {
    const MotionVehicle& m = in_.vehicles[std::size_t(v - 1)];
    drawAngle_ = m.departureAngle;
    if (!m.SpnLoaded) return;
    const double k = in_.ZoomFactor;
    const PicturePoint at{m.Cx * k + in_.OriginX, m.Cy * k + in_.OriginY};
    // Drawn in the background colour first to erase the previous frame's symbol at the same place.
    symbol(v, picture, records, false, at, drawAngle_, in_.background);
    symbol(v, picture, records, false, at, drawAngle_, m.colour);
}

// Also takes drawTurn_ and pointIndex_ from the members, so callers set both before the call.
void MotionAnimation::symbol(int v, DlmCanvas* picture, DlmCanvas* records, bool secondFile, const PicturePoint& at,
                             double heading, Rgb colour) {
    const MotionVehicle& m = in_.vehicles[std::size_t(v - 1)];
    SymbolTarget target{picture, records, secondFile, pointIndex_};
    DrawVehicleSymbol(target, m.symbol, symbolScale(), in_.VehicleStyle, drawTurn_, heading, at, colour);
}

// Uses an animation of its own, so the records are complete even if the run on the window is cut
// short.
void RecordMotionPaths(const MotionAnimationInput& in, DlmCanvas& records) {
    if (!HasMotion(in)) return;
    MotionAnimation animation(in);
    animation.RunToEnd(nullptr, &records);
}

// ---- The run on a window ------------------------------------------------------------------

MotionAnimationRun::MotionAnimationRun(AnimationRunner& runner) : runner_(runner) {}

MotionAnimationRun::~MotionAnimationRun() {
    // The frame function captures this object and the runner lives on, so it is removed before the
    // runner is stopped.
    runner_.setFrame({});
    if (runner_.state() != AnimState::Finished) runner_.stop();
}

// Ends the current run first, even when the new input has no motion; in that case the earlier
// animation object is kept.
void MotionAnimationRun::Start(const MotionAnimationInput& in, DlmCanvas& picture, std::function<bool()> current) {
    Stop();
    if (!HasMotion(in)) return;
    animation_ = std::make_unique<MotionAnimation>(in);
    picture_ = &picture;
    current_ = std::move(current);
    runner_.setInterval(MotionFrameInterval);
    // One more than the frame count, because the countdown includes frame 0.
    runner_.setMaxFrames(in.frameCount + 1);
    runner_.setFrame([this](double, int) {
        // Checked before Step, so nothing is drawn over a picture that has since been redrawn.
        if (!animation_ || !picture_ || (current_ && !current_())) return false;
        return animation_->Step(picture_, nullptr);
    });
    runner_.start();
}

void MotionAnimationRun::Stop() {
    if (runner_.state() != AnimState::Finished) runner_.stop();
}

// Goes by the runner's state, not the animation's frame number, so a run stopped halfway counts as
// ended.
bool MotionAnimationRun::playing() const { return runner_.state() != AnimState::Finished; }

}  // namespace molvane::dlm
