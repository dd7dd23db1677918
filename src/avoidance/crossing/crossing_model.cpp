/*
 * Checks a typed case, converts it to plain numbers and steps two units through time towards their
 * crossing. Each Step advances the clock, moves both units, rescales their travel to drawing units
 * and then judges the path states, in that order, because each stage reads what the one before it
 * wrote. Positions come from formulas in the elapsed time, with a small per-unit phase record
 * carrying the values at which one stage of the motion hands over to the next.
 */
#include "avoidance/crossing/crossing_model.h"

#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"

namespace molvane::caa {

CrossingCase RunCaseOf(const CrossingPathCase& c) {
    CrossingCase r;
    for (std::size_t u = 0; u < UnitCount; ++u) {
        const CrossingUnitCase& in = c.unit[u];
        CrossingUnit& out = r.unit[u];
        out.UnitMotion = in.motion;
        out.DragFactor = in.factor.or0();
        out.InitialSpeed = in.speedInitial.or0();
        out.FinalSpeed = in.speedFinal.or0();
        out.ReactionTime = in.reactionTime.or0();
        out.DistanceToOrigin = in.distance.or0();
        out.UnitLength = in.length.or0();
        out.UnitWidth = in.width.or0();
    }
    r.InterceptAngle = c.angle.or0();
    r.StepsPerSecond = c.stepsPerSecond;
    r.StopTime = c.stopTime.or0();
    return r;
}

ZoneRows ZoneRowsOf(const ZoneValues& z) {
    ZoneRows r;
    r.time = z.time;
    r.distance1 = z.distance[0];
    r.speed1 = z.speed[0];
    r.distance2 = z.distance[1];
    r.speed2 = z.speed[1];
    return r;
}

// Reports the first failure only, so unit 1's distance is named when both are unusable. These
// three values are divisors in the simulation, which does not test them again; infinities and NaN
// are refused as well.
CrossingRefusal CheckCrossingCase(const CrossingCase& c) {
    const auto usable = [](double d) { return std::isfinite(d) && d > 0; };
    if (!usable(c.unit[0].DistanceToOrigin)) return CrossingRefusal::Unit1Distance;
    if (!usable(c.unit[1].DistanceToOrigin)) return CrossingRefusal::Unit2Distance;
    if (!usable(c.StepsPerSecond)) return CrossingRefusal::StepsPerSecond;
    return CrossingRefusal::None;
}

std::vector<FieldNote> ImpossibleCrossingInputs(const CrossingPathCase& c) {
    std::vector<FieldNote> notes;
    for (const CrossingUnitCase& u : c.unit)
        for (Quantity CrossingUnitCase::*field : UnitFields) {
            // At constant velocity the factor and the final speed take no part.
            const bool unused = u.motion == MotionConstantVelocity &&
                                (field == &CrossingUnitCase::factor || field == &CrossingUnitCase::speedFinal);
            if (!unused) rule::NotBelowZero(notes, u.*field);
        }
    return notes;
}

CrossingSimulation::CrossingSimulation(const CrossingCase& c, double gravity) : c_(c), g_(gravity) {
    // An angle of 90 gives S = 1 and C near 0; an angle of 0 gives C = -1, which puts unit 2's
    // approach on the same side as unit 1's.
    const double phi = (180 - c_.InterceptAngle) / DegPerRad();
    S_ = std::sin(phi);
    C_ = std::cos(phi);
    // A unit 1 distance of 120 ft gives 2 drawing units per ft, so the crossing is reached at a
    // drawn travel of 240.
    k_[0] = Unit1DrawnTravel / c_.unit[0].DistanceToOrigin;
    k_[1] = Unit2DrawnTravel / c_.unit[1].DistanceToOrigin;
    // Set before the first step because active reads it, and constant velocity never writes a
    // speed later.
    for (int u = 0; u < UnitCount; ++u) units_[std::size_t(u)].speed = c_.unit[std::size_t(u)].InitialSpeed;
}

bool CrossingSimulation::active(int u) const {
    // Tested before the step is counted, so n_ of 0 and 1 let steps 1 and 2 through. This lets a
    // unit accelerating from rest without reaction time gain a speed above 0 before the speed is
    // tested.
    const bool limitOk = u == 0 ? p1() <= Unit1DrawLimit : p2() <= Unit2DrawLimit;
    // The first two steps run whatever the speeds; then only a unit moving forward.
    return limitOk && (units_[std::size_t(u)].speed > 0 || n_ <= 1);
}

bool CrossingSimulation::Step() {
    // Cleared before any return, so a call that makes no step does not repeat the previous step's
    // entry or exit.
    enteredNow_ = exitedNow_ = false;
    if (ended()) return false;
    // The run goes on while either unit is active, and both are then moved, including one that has
    // left its drawn path.
    if (!active(0) && !active(1)) {
        end_ = End::BothDone;
        return false;
    }
    n_ += 1;
    // Divided out from the count instead of summed, so rounding errors do not build up over a long
    // run.
    t_ = n_ / c_.StepsPerSecond;
    // A step exactly at the stop time is still made: with a stop time of 2 and 1000 steps per
    // second, step 2000 runs and step 2001 ends the run.
    if (c_.StopTime > 0 && t_ > c_.StopTime) {
        end_ = End::StopTime;
        return false;
    }
    move(0);
    move(1);
    // Must precede evaluateStates, whose limits test p1 and p2, both computed from drawnTravel.
    for (int u = 0; u < UnitCount; ++u)
        units_[std::size_t(u)].drawnTravel = units_[std::size_t(u)].distance * k_[std::size_t(u)];
    evaluateStates();
    return true;
}

std::int64_t CrossingSimulation::Run(std::int64_t steps) {
    std::int64_t made = 0;
    while (made < steps && Step()) ++made;
    return made;
}

void CrossingSimulation::move(int u) {
    const CrossingUnit& in = c_.unit[std::size_t(u)];
    UnitStep& s = units_[std::size_t(u)];
    Phase& ph = phase_[std::size_t(u)];
    const double t = t_, Vi = in.InitialSpeed, Vf = in.FinalSpeed, Tr = in.ReactionTime;
    const double fg = in.DragFactor * g_;
    switch (in.UnitMotion) {
        case MotionDeceleration:
        case MotionAcceleration: {
            const bool decelerating = in.UnitMotion == MotionDeceleration;
            // The speed counts the manoeuvre from Tr, the distance from the last
            // reaction step.
            const double w = decelerating ? Vi - (t - Tr) * fg : Vi + (t - Tr) * fg;
            // With Vi = 44, Vf = 0, Tr = 1.5 and fg = 22, a decelerating unit at t = 2.5 has speed
            // 22 and has travelled about 110 - 11 = 99.
            if (t < Tr) {
                s.speed = Vi;
                s.distance = Vi * t;
                ph.tR = t;
            } else if (decelerating ? w >= Vf : w <= Vf) {
                const double manoeuvre = (t - ph.tR) * (t - ph.tR) * fg / 2;
                s.speed = w;
                s.distance = decelerating ? Vi * t - manoeuvre : Vi * t + manoeuvre;
                // Refreshed on each manoeuvre step, so the final-speed branch continues from the
                // last of them without a jump in distance.
                ph.tP = t;
                ph.dP = s.distance;
            } else {
                s.speed = Vf;
                s.distance = ph.dP + (t - ph.tP) * Vf;
            }
            break;
        }
        case MotionConstantVelocity:
            s.distance = Vi * t;
            break;
        default:
            break;
    }
}

void CrossingSimulation::evaluateStates() {
    const CrossingUnit& u1 = c_.unit[0];
    const CrossingUnit& u2 = c_.unit[1];
    UnitStep& s1 = units_[0];
    UnitStep& s2 = units_[1];
    const double r2 = u2.DistanceToOrigin - s2.distance;
    const double aS = std::abs(S_), aC = std::abs(C_);
    const auto moving = [this](const CrossingUnit& in) {
        return t_ < in.ReactionTime ? PathState::Reaction : PathState::Maneuver;
    };

    if (p1() < Unit1StateLimit) {
        // Unit 2's lateral distance from unit 1's path against the reach of both
        // units across it.
        const double P = std::abs(r2 * aS);
        // With both widths 6, unit 2's length 16 and an angle of 90, Q is 3 + 0 + 8 = 11: unit 1's
        // path counts as encroached while unit 2 is less than 11 ft from the crossing.
        const double Q = u1.UnitWidth / 2 + u2.UnitWidth / 2 * aC + u2.UnitLength / 2 * aS;
        s1.state = Q > P ? PathState::Encroachment : moving(u1);
    }
    if (p2() < Unit2StateLimit) {
        // Unit 1's front and rear, and unit 2's extent along unit 1's path around its
        // projection on the approach side of unit 1.
        const double A1 = u1.DistanceToOrigin - (s1.distance + u1.UnitLength / 2);
        const double B1 = u1.DistanceToOrigin - (s1.distance - u1.UnitLength / 2);
        const double e = u2.UnitLength / 2 * aS + u2.UnitWidth / 2 * aC;
        const double A2 = r2 * aC + e, B2 = r2 * aC - e;
        s2.state = A2 > A1 && B2 < B1 ? PathState::Encroachment : moving(u2);
    }

    if (s1.state == PathState::Encroachment && s2.state == PathState::Encroachment) {
        s1.state = s2.state = PathState::Collision;
        // Only the first entry is stored; a later return to the zone still colours both paths as a
        // collision but leaves the entry as it was.
        if (!entry_) {
            entry_ = values();
            enteredNow_ = true;
        }
    } else if (entry_ && !exit_) {
        // These are the values of the first step found outside the zone, not of the last one
        // inside it.
        exit_ = values();
        exitedNow_ = true;
    }
}

ZoneValues CrossingSimulation::values() const {
    ZoneValues z;
    z.time = t_;
    for (int u = 0; u < UnitCount; ++u) {
        z.distance[std::size_t(u)] = units_[std::size_t(u)].distance;
        z.speed[std::size_t(u)] = units_[std::size_t(u)].speed;
    }
    return z;
}

}  // namespace molvane::caa
