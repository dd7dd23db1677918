/*
 * Computes the frames of a run as numbers, from the case and the state carried over from the frame
 * before. AdvanceClock steps whole counts and forms the elapsed time; AdvanceVehicles takes a run
 * time and works out the speed and distance of vehicles 1 and 2. It reads the phase speeds from
 * the case, while SolveUnitPhases only returns them, so they must be stored there before the first
 * frame. The view functions turn feet into grid units, and the turn functions give arc points and
 * sideways offsets.
 */
#include "animation/stride/stride_motion.h"

#include <algorithm>
#include <cmath>

#include "animation/stride/stride_model.h"
#include "core/angles.h"
#include "timedistance/common/kinematic_unit_solver.h"

namespace molvane::zs {

// ---- Run clock --------------------------------------------------------------------------

double StepSeconds(TimeStep step) {
    switch (step) {
        case TimeStep::Thousandth:
            return 0.001;
        case TimeStep::TenThousandth:
            return 0.0001;
        case TimeStep::Hundredth:
            break;
    }
    return 0.01;
}

TimeStep StepOfCode(std::int16_t timeStepCode) {
    if (timeStepCode == 2) return TimeStep::Thousandth;
    if (timeStepCode == 3) return TimeStep::TenThousandth;
    return TimeStep::Hundredth;
}

namespace {
// The clock in whole ten-thousandths, so the end tests compare exact counts.
double TicksOf(const RunClock& c) { return 100.0 * c.count100 + 10.0 * c.count1000 + double(c.count10000); }
// One step in the same unit as the clock: a hundredth is 100 ticks, a thousandth 10.
double TicksOf(TimeStep step) { return step == TimeStep::Hundredth ? 100 : step == TimeStep::Thousandth ? 10 : 1; }
}  // namespace

ClockTick AdvanceClock(RunClock& c, double totalTime, bool autoTime) {
    ClockTick tick;
    const double totalTicks = totalTime * 10000;
    // Tests the time this frame would reach, before the step is taken. With a total of 5 s the
    // limit is 49500 ticks: a clock at 4.94 s plus 0.01 s is not yet near the end, one at 4.95 s
    // is.
    if (totalTime > 0 && TicksOf(c) + TicksOf(c.step) > totalTicks - 500) {
        tick.nearEnd = true;
        // Changed before the switch below, so this very frame already takes the fine step.
        if (autoTime) c.step = TimeStep::TenThousandth;
    }
    switch (c.step) {
        case TimeStep::Hundredth:
            ++c.count100;
            break;
        case TimeStep::Thousandth:
            if (++c.count1000 >= 10) {
                // The thousandths complete their hundredth; ten-thousandths counted
                // before a switch of step are dropped.
                c.count1000 = 0;
                c.count10000 = 0;
                ++c.count100;
            }
            break;
        case TimeStep::TenThousandth: {
            bool folded = false;
            if (++c.count10000 >= 100) {
                ++c.count100;
                c.count10000 = 0;
                folded = true;
            }
            // The finer counts can complete a hundredth together without a fold: 4 thousandths and
            // 60 ten-thousandths make 100. Only on such a boundary may the step return to 1/100 s,
            // or the clock would run on with a leftover fraction.
            if (c.coarseStepPending && (folded || 10 * c.count1000 + c.count10000 == 100)) {
                c.step = TimeStep::Hundredth;
                c.coarseStepPending = false;
                // A hundredth the fold has just carried is not carried twice.
                if (!folded) ++c.count100;
                c.count1000 = 0;
                c.count10000 = 0;
            }
            break;
        }
    }
    c.elapsed = 0.01 * double(c.count100) + 0.001 * double(c.count1000) + 0.0001 * double(c.count10000);
    // The half tick absorbs rounding in the total. With 5 s the frame at tick 50000 is still drawn
    // and tick 50001 finishes the run.
    if (totalTime > 0 && TicksOf(c) > totalTicks + 0.5) tick.finished = true;
    return tick;
}

// ---- Time-distance units ----------------------------------------------------------------

UnitPhases SolveUnitPhases(const StrideCase& c, double gravity) {
    UnitPhases r;
    // Starts as solved and can only be lowered: one unit with a wrong input count marks the whole
    // result, yet both units are still formed.
    r.status = SolveStatus::Solved;
    for (int u = 1; u <= 2; ++u) {
        const UnitInputs& in = c.Unit[u];
        UnitPhase& p = r.unit[u];
        p.distance = in.distance.or0();
        p.time = in.time.or0();
        p.initialSpeed = in.initialSpeed.or0();
        p.finalSpeed = in.finalSpeed.or0();
        const std::int16_t mode = c.PhaseMode[u];
        // A unit in another mode keeps its typed values, blanks as 0, and has no say in the
        // status.
        if (mode != PhaseDeceleration && mode != PhaseAcceleration) continue;
        if (!UnitInputCountRight(c, u)) r.status = SolveStatus::NotEnoughInputs;

        KinematicUnitInput k;
        k.motion = mode == PhaseDeceleration ? KinematicMotion::Deceleration : KinematicMotion::Acceleration;
        k.rate = gravity * c.PhaseFactor[u].or0();
        k.D = k.shownD = p.distance;
        k.T = k.shownT = p.time;
        k.Vi = k.shownVi = p.initialSpeed;
        k.Vf = k.shownVf = p.finalSpeed;
        // Blank and a typed 0 both arrive as 0 in the numbers above, so these flags tell the
        // solver which of them were left empty.
        k.distanceEmpty = in.distance.blank();
        k.timeEmpty = in.time.blank();
        k.finalEmpty = in.finalSpeed.blank();
        const KinematicUnitResult k2 =
            SolveKinematicUnit(k, KinematicRules{ArithmeticFaultRule::SkipStep, true, false, false});
        p = {k2.D, k2.T, k2.Vi, k2.Vf};
    }
    return r;
}

bool UnitInputCountRight(const StrideCase& c, int u) {
    const UnitInputs& in = c.Unit[u];
    const int given =
        int(in.distance.given()) + int(in.time.given()) + int(in.initialSpeed.given()) + int(in.finalSpeed.given());
    // Exactly two: three given values fail as one does. A typed 0 counts as given.
    return given == 2;
}

// Position and speed follow from t by formula, not by adding up frames; what p carries over is
// whether the final speed was reached, and where and when. Start each run with a fresh p.
void AdvanceUnit(const StrideCase& c, int u, double t, double gravity, UnitProgress& p) {
    const std::int16_t mode = c.PhaseMode[u];
    if (mode == PhaseConstantVelocity) {
        p.speed = c.VehicleSpeed[u].or0();
        p.distance = t * c.VehicleSpeed[u].or0();
        return;
    }
    if (p.done) return;
    const double vi = c.PhaseInitialSpeed[u], vf = c.PhaseFinalSpeed[u];
    const double a = gravity * c.PhaseFactor[u].or0();
    // Up to Prt the vehicle keeps its initial speed; the rate acts only on tau, the time after it.
    // At 60 ft/s and a Prt of 1.5 s, 90 ft are covered first.
    if (t <= c.Prt[u].or0()) {
        p.speed = vi;
        p.prtDistance = vi * t;
        p.distance = p.prtDistance;
        return;
    }
    p.prtDistance = c.Prt[u].or0() * vi;
    const double tau = t - c.Prt[u].or0();
    if (mode != PhaseDeceleration && mode != PhaseAcceleration) return;
    // Once at its final speed the vehicle holds it: it runs on at that speed from
    // where it reached it, and a vehicle stopped stays where it stopped.
    if (p.finalReached) {
        p.distance = (tau - p.cruiseStartTime) * p.speed + p.cruiseStartDistance;
        return;
    }
    // The speed changes at the unit's rate: a deceleration slows by its factor, an
    // acceleration speeds up by it, and a factor below 0 turns the sense round.
    const bool decelerating = mode == PhaseDeceleration;
    const double rate = decelerating ? -a : a;
    p.speed = vi + rate * tau;
    double distance = vi * tau + rate * tau * tau / 2 + p.prtDistance;
    // The final speed is reached when the speed comes to it. A factor of the mode's
    // own sense also holds a speed that starts beyond it at the final speed at once; one
    // of the other sense reaches it only from the side it moves away from.
    const bool ownSense = a >= 0;
    // True for a deceleration with a factor of 0 or more and for an acceleration with a negative
    // one, the two cases in which the speed falls.
    const bool slowing = decelerating == ownSense;
    bool reached = slowing ? (ownSense || vi >= vf) && p.speed < vf : (ownSense || vi <= vf) && p.speed > vf;
    if (reached) p.speed = vf;
    // Slowed past 0 (a final speed below 0, or one it slows away from): a vehicle slowed
    // by friction stops, it never runs backwards.
    if (vi >= 0 && p.speed < 0) {
        p.speed = 0;
        reached = true;
    }
    if (reached) {
        // The law holds up to the moment the speed came to the one held, the held speed
        // from there: the distance never runs back. A speed held from the start (it
        // began beyond the final speed) moves at that speed throughout.
        const double at = rate != 0 ? (p.speed - vi) / rate : -1;
        distance = at >= 0 && at <= tau ? p.prtDistance + vi * at + rate * at * at / 2 + p.speed * (tau - at)
                                        : p.prtDistance + p.speed * tau;
        p.finalReached = true;
        p.cruiseStartDistance = distance;
        // This frame's tau, not the moment found above: the distance stored with it already
        // includes the stretch at the held speed, so later frames add only the time since.
        p.cruiseStartTime = tau;
    }
    p.distance = distance;
}

void AdvanceVehicles(const StrideCase& c, double t, double gravity, std::array<UnitProgress, 3>& units) {
    for (int u = 1; u <= 2; ++u) AdvanceUnit(c, u, t, gravity, units[u]);
    // Runs after both units have moved, so the frame that reaches the final speed still gets its
    // new distance; a decelerating or accelerating unit then freezes from the next frame. The
    // exact comparison works because AdvanceUnit assigns the final speed itself on reaching it.
    if (c.StopAtFinalSpeed)
        for (int u = 1; u <= 2; ++u)
            if (units[u].speed == c.PhaseFinalSpeed[u]) units[u].done = true;
}

bool RunCanStart(const StrideCase& c) { return c.VehicleCount >= 2 && c.VehicleCount <= MaxVehicles; }

std::array<double, 3> WorkingTurnFactors(const StrideCase& c) {
    std::array<double, 3> f{0, c.TurnLateralFactor[1].or0(), c.TurnLateralFactor[2].or0()};
    // Factors 0.2 and 0.3 become 0.1 and 0.15 here, but 0.1 and 0.3 in the branch below. A return
    // with one set keeps its full factor.
    if (c.TurnType1 == TurnSwerveReturn && c.TurnSets == 2) {
        f[1] /= 2;
        f[2] /= 2;
    } else if (c.TurnType1 == TurnSwerveReturnSwerve) {
        f[1] /= 2;
    }
    return f;
}

// ---- View ---------------------------------------------------------------------------

double NoseMarkDepthFor(double length, double width) {
    // A 15 ft vehicle gets 5 ft; one 60 ft long and 8 ft wide gets 4 ft, as above 25 ft the width
    // decides.
    if (length <= 2) return 0;
    if (length <= 25) return length / 3;
    return width / 2;
}

void ComputeScaleBar(double viewScale, double startDistance1, int& feet, double& units) {
    units = 1;
    feet = 5;
    const double scale = std::abs(viewScale);
    if (startDistance1 != 0 && std::isfinite(scale) && scale > 0) {
        units = scale;
        feet = 10;
    }
    // Both loops bring units into 1 to 5 and change feet in step. A scale of 0.15 goes to 0.75 and
    // 3.75 while 10 ft grows to 50 and 250. The test on feet keeps it within 32767.
    while (units < 1) {
        units *= 5;
        if (feet <= 32767 / 5) feet *= 5;
    }
    while (units > 5) {
        units /= 5;
        feet = int(std::nearbyint(feet / 5.0));
    }
}

ViewGeometry ComputeViewScale(StrideCase& c) {
    ViewGeometry g;
    const double zoom = std::abs(c.ZoomDistance.or0());
    // The zoom distance is half the side of the square in view. At 90 ft the side is 180 ft and
    // the height decides: 360 / 180 = 2 units per foot. Without zoom the scale is 1.
    const double w = zoom != 0 ? 2 * zoom : 600, h = zoom != 0 ? 2 * zoom : 360;
    const double scale = std::min(600 / w, 360 / h);
    if (std::isfinite(scale) && scale > 0) g.viewScale = scale;

    // The clamp keeps a count from outside 0 to 4 within the arrays. The depths must be stored
    // before the loop below scales them.
    const int count = std::clamp<int>(c.VehicleCount, 0, MaxVehicles);
    for (int v = 1; v <= count; ++v)
        c.NoseMarkDepth[v] = NoseMarkDepthFor(c.VehicleLength[v].or0(), c.VehicleWidth[v].or0());
    g.approachSin2 = SinDeg(c.ApproachDirection[2].or0());
    g.approachCos2 = CosDeg(c.ApproachDirection[2].or0());
    for (int v = 1; v <= MaxVehicles; ++v) {
        g.screenHalfLane[v] = c.LaneWidth[v].or0() / 2 * g.viewScale;
        if (v >= 2) g.screenLaneOffset[v] = c.LaneOffset[v].or0() * g.viewScale;
        g.screenHalfWidth[v] = g.viewScale / 2 * c.VehicleWidth[v].or0();
        g.screenLength[v] = c.VehicleLength[v].or0() * g.viewScale;
        g.screenNoseDepth[v] = c.NoseMarkDepth[v] * g.viewScale;
    }
    for (int v = 3; v <= 4; ++v) {
        g.dirSin[v] = SinDeg(c.ApproachDirection[v].or0());
        g.dirCos[v] = CosDeg(c.ApproachDirection[v].or0());
        g.halfLengthX[v] = g.screenLength[v] / 2 * g.dirCos[v];
        g.halfLengthY[v] = g.screenLength[v] / 2 * g.dirSin[v];
    }
    const double d2 = c.ApproachDirection[2].or0();
    // Centred without a zoom, the reference point keeps its default of 319, 198. In Auto a zoom
    // that rounds to 0, such as 0.3, is placed by the other branch although it has set the scale.
    if (c.CenterMode == 1 || std::nearbyint(zoom) != 0) {
        if (zoom != 0) {
            g.referenceX = 319 + c.HorizontalOffset.or0() * g.viewScale;
            g.referenceY = 198 - c.VerticalOffset.or0() * g.viewScale;
        }
    } else {
        // Leaves room for the vehicles inside the edges, so it needs the screen sizes from the
        // loop above. At scale 1, with vehicles 15 ft long and 6 ft wide and vehicle 2 at 90
        // degrees, the point is 602, 358.
        g.referenceX = d2 > 90 && d2 < 270 ? 320 : std::floor(620 - (g.screenLength[1] + g.screenHalfWidth[2]));
        g.referenceY = d2 < 180 ? std::floor(376 - (g.screenLength[2] + g.screenHalfWidth[1]))
                                : std::floor(g.screenLength[2] + g.screenHalfWidth[1] + 20);
    }
    ComputeScaleBar(g.viewScale, c.StartDistance[1].or0(), g.scaleBarFeet, g.scaleBarUnits);
    return g;
}

double ZoomIn(double zoomDistance, bool* beep) {
    if (beep) *beep = false;
    double z = zoomDistance == 0 ? 180 : zoomDistance;
    z -= 10;
    // From 20 the result is 10 without a beep; from 15 or from 10 it is held at 10 with one.
    if (z < 10) {
        z = 10;
        if (beep) *beep = true;
    }
    return z;
}

double ZoomOut(double zoomDistance) { return (zoomDistance == 0 ? 180 : zoomDistance) + 10; }

// ---- Turn geometry ------------------------------------------------------------------

double ForwardInArc(double d, double radius, double heading) {
    // By Pythagoras on the circle: radius 100 and offset 20 give 4000 - 400 = 3600, so 60 forward.
    // The root loses the sign, which the heading puts back.
    const double square = 2 * d * radius - d * d;
    double forward = square > 0 ? std::sqrt(square) : 0;
    if (heading >= 180) forward = -forward;
    if (forward > radius) forward = radius;
    return forward;
}

ArcPoint ArcAfter(double arcDistance, double radius) {
    ArcPoint p;
    // A zero or non-finite radius gives the start point, so the division below is never by zero.
    if (radius == 0 || !std::isfinite(radius)) return p;
    // An arc of about 157.08 at radius 100 turns 90 degrees, with lateral and forward both 100.
    // The forward distance is found from the lateral one, so that comes first.
    p.heading = arcDistance * 180 / (Pi() * radius);
    p.lateral = radius - radius * CosDeg(p.heading);
    p.forward = ForwardInArc(p.lateral, radius, p.heading);
    return p;
}

ReturnState ReturnAfter(double tau, double maxOffset, double factor, bool twoPhase, double gravity) {
    ReturnState s;
    const double limit = std::abs(maxOffset);
    const double rate = factor * gravity;
    s.offset = tau * tau * rate / 2;
    // The first half speeds up sideways and the second slows down at the same rate. A limit of 8
    // and a rate of 2 give a half time of 2 s and a speed of 4; at 3 s the offset is 4 + 4 - 1 =
    // 7, at 4 s it is 8. A rate above 0 is needed for the root.
    if (twoPhase && s.offset > limit / 2 && rate > 0) {
        s.halfTime = std::sqrt(limit / rate);
        s.midSpeed = s.halfTime > 0 ? limit / s.halfTime : 0;
        if (tau > 2 * s.halfTime) {
            s.ended = true;
            s.offset = limit;
        } else {
            const double r = tau - s.halfTime;
            s.offset = limit / 2 + r * s.midSpeed - r * r * rate / 2;
        }
    }
    // Ends a single-phase return, which speeds up all the way to the limit. A limit of 0 ends at
    // once.
    if (s.offset >= limit) {
        s.offset = limit;
        s.ended = true;
    }
    // All of the above works on the size of the offset; the side is put back last.
    if (maxOffset < 0) s.offset = -s.offset;
    return s;
}

// ---- Track replay ------------------------------------------------------------------

int ReplayPeriods(int points1, int points2) { return std::max({points1, points2, 0}) + 1; }

}  // namespace molvane::zs
