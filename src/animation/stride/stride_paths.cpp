#include "animation/stride/stride_paths.h"

#include <cmath>

#include "animation/stride/stride_model.h"
#include "animation/stride/stride_motion.h"
#include "core/angles.h"

namespace molvane::zs {
namespace {

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double ArcHeading(double arcDistance, double radius) { return radius != 0 ? arcDistance * 180 / (Pi() * radius) : 0; }

// The remainder of whole turns taken off: exact like taking 360 off turn by turn, and
// bounded for a heading of many turns (a tiny radius or a huge angle read from a
// case), where the turn-by-turn loop ran for ever.
double Below360(double degrees) {
    if (!std::isfinite(degrees) || degrees < 360) return degrees;
    return std::fmod(degrees, 360);
}

}  // namespace

Vehicle1Turn StartVehicle1Turn(const StrideCase& c, bool radius1Given, bool radius2Given) {
    Vehicle1Turn s;
    if (c.TurnType1 == TurnSwerve && radius1Given) {
        s.arcRadius = c.TurnRadius[1].or0();
        s.radiusKnown = true;
    } else if (c.TurnType1 > TurnSwerveReturn && radius2Given) {
        s.arcRadius = c.TurnRadius[2].or0();
        s.radiusKnown = true;
    }
    return s;
}

void PlaceVehicle1(const StrideCase& c, const std::array<double, 3>& f, const FrameMotion& m, double gravity,
                   Vehicle1Turn& s) {
    s.distance = m.distance;
    const bool sideways = c.TurnType1 == TurnSwerveReturn;  // shifts without turning its body
    if (c.TurnType1 != TurnNone) {
        const double stepDistance = (m.prevSpeed + m.speed) / 2 * m.step;
        if (m.t >= c.TurnStartTime[1].or0() && !s.ended) {
            if (!s.started) {
                s.startDistance = m.distance;
                s.started = true;
            }
            if (s.radiusKnown && s.arcRadius != 0) {
                s.arcDistance += stepDistance;
                s.heading = ArcHeading(s.arcDistance, s.arcRadius);
                if (std::abs(ExitAngle1(c)) <= s.heading) {
                    s.heading = ExitAngle1(c);
                    s.angleReached = true;
                    s.runOut += stepDistance;
                }
                s.finalHeading = s.heading;
                s.heading = Below360(s.heading);
            }
            s.sign = Sign(c.TurnMaxOffset[1].or0());
            const double limit = std::abs(c.TurnMaxOffset[1].or0());
            const double tau = m.t - c.TurnStartTime[1].or0();
            const double d =
                s.radiusKnown ? s.arcRadius - s.arcRadius * CosDeg(s.heading) : tau * tau * f[1] * gravity / 2;
            double lateral = d;
            if (s.arcRadius == 0 && !s.radiusKnown && gravity * f[1] != 0) {
                // Without a radius input the arc takes its radius from the speed at
                // the manoeuvre's first frame.
                s.arcRadius = m.speed * m.speed / (gravity * f[1]);
                s.radiusKnown = true;
            }
            s.forward = ForwardInArc(d, s.arcRadius, s.heading);
            if (!sideways) {
                if (s.arcRadius != 0 && s.forward != 0 && s.arcRadius - s.forward != 0) {
                    s.bodyHeading = 2 * std::atan(d / s.forward) * DegPerRad();
                    s.heading = s.bodyHeading + (c.TurnMaxOffset[1].or0() < 0 ? 180 : 0);
                } else {
                    s.bodyHeading = s.heading;
                }
                s.headingSin = SinDeg(s.heading);
                s.headingCos = CosDeg(s.heading) * s.sign;
                s.distance = s.forward + s.startDistance;
            }
            if (lateral > limit && m.t >= c.TurnStartTime[1].or0()) {
                lateral = limit;
                if (!sideways) {
                    s.ended = true;
                    s.endDistance = s.distance;
                    s.endLateral = lateral * s.sign;
                }
            }
            s.lateral = lateral * s.sign;
            if (s.angleReached) {
                s.lateral += s.runOut * SinDeg(s.finalHeading) * s.sign;
                s.distance = s.runOut * CosDeg(s.finalHeading) + s.forward + s.startDistance;
            }
            if (s.ended) {
                s.endDistance = s.distance;
                s.endLateral = s.lateral;
            }
        } else if (s.ended) {
            // Having reached its maximum offset the vehicle goes on straight along the
            // heading it reached, as after the angle limit.
            s.straightAfterEnd += stepDistance;
            const double h = s.angleReached ? s.finalHeading : s.bodyHeading;
            s.distance = s.endDistance + s.straightAfterEnd * CosDeg(h);
            s.lateral = s.endLateral + s.straightAfterEnd * SinDeg(h) * s.sign;
        }

        if (m.t >= c.TurnStartTime[2].or0() && !s.returnEnded) {
            const ReturnState r = ReturnAfter(m.t - c.TurnStartTime[2].or0(), c.TurnMaxOffset[2].or0(), f[2],
                                              c.TurnProfile[2] != 0, gravity);
            s.returnOffset = r.offset;
            s.returnEnded = r.ended;
        }
    }
    if (m.t < c.TurnStartTime[1].or0()) s.lateral = 0;
    if (m.t > c.TurnStartTime[2].or0())
        s.shownLateral = s.lateral + s.returnOffset;
    else if (m.t > c.TurnStartTime[1].or0())
        s.shownLateral = s.lateral;
}

Vehicle2Turn StartVehicle2Turn(const StrideCase& c) {
    Vehicle2Turn s;
    const double d2 = c.ApproachDirection[2].or0();
    s.sweep = c.TurnMaxOffset[3].or0() >= 0 ? d2 - c.TurnAngle2.or0() : c.TurnAngle2.or0() - d2;
    if (s.sweep <= 0) s.sweep += 360;
    s.approachCos = CosDeg(d2);
    s.approachSin = SinDeg(d2);
    if (std::abs(s.approachCos) < 0.00001) s.approachCos = 0;
    if (std::abs(s.approachSin) < 0.00001) s.approachSin = 0;
    s.arcRadius = c.TurnRadius[3].or0();
    return s;
}

namespace {

// Vehicle 2's figure on its arc, `heading` degrees into the arc (its approach
// direction included). `along` and `cross` are the centre's offsets from the
// reference point (ft, subtracted from it); the heading vector points the way the
// figure moves.
struct ArcPlace {
    double lateral = 0, forward = 0, heading = 0, headingCos = 1, headingSin = 0, distance = 0, along = 0, cross = 0;
};

ArcPlace Vehicle2OnArc(const StrideCase& c, const Vehicle2Turn& s, double heading) {
    ArcPlace p;
    const double r = s.arcRadius;
    p.heading = Below360(heading);
    const double d = r - r * CosDeg(p.heading);
    p.forward = ForwardInArc(d, r, p.heading);
    if (r != 0 && p.forward != 0 && r - p.forward != 0) p.heading = 2 * std::atan(d / p.forward) * DegPerRad();
    if (c.TurnMaxOffset[3].or0() < 0) p.heading += 180;
    p.headingSin = SinDeg(p.heading);
    p.headingCos = CosDeg(p.heading) * s.sign;
    p.distance = p.forward + s.startDistance;
    p.lateral = -d * s.sign;
    const double start = c.StartDistance[2].or0(), side = -s.sign;
    if (s.approachCos < 0) {
        p.along = (p.distance - start) + 2 * r * p.headingSin * side;
        p.cross = 2 * r * s.approachCos + p.lateral * side;
    } else {
        p.along = (start - p.distance) + r * s.approachSin;
        p.cross = 2 * r * s.approachSin + p.lateral * side;
    }
    // The offsets above put a swerve towards a positive maximum offset on the side
    // its heading turns away from; the figure goes the way it points.
    if (s.sign > 0) p.cross = -p.cross;
    return p;
}

}  // namespace

void PlaceVehicle2(const StrideCase& c, const FrameMotion& m, Vehicle2Turn& s) {
    s.distance = m.distance;
    const double start = c.StartDistance[2].or0();
    if (!c.Vehicle2Swerve) {
        s.along = (start - s.distance) * s.approachCos;
        s.cross = (start - s.distance) * s.approachSin;
        return;
    }
    s.arcRadius = c.TurnRadius[3].or0();
    if (m.t < c.TurnStartTime[3].or0()) {
        s.along = (start - s.distance) * s.approachCos;
        s.cross = (start - s.distance) * s.approachSin;
        return;
    }
    if (!s.started) {
        s.startDistance = m.distance;
        s.started = true;
    }
    // A maximum offset of 0 swerves to the positive side, as the sweep counts it.
    s.sign = c.TurnMaxOffset[3].or0() < 0 ? -1 : 1;
    const double stepDistance = (m.prevSpeed + m.speed) / 2 * m.step;
    s.arcDistance += stepDistance;
    double heading = ArcHeading(s.arcDistance, s.arcRadius);
    if (heading >= s.sweep) {
        heading = c.TurnAngle2.or0();
        s.angleReached = true;
        s.runOut += stepDistance;
    } else {
        heading += c.ApproachDirection[2].or0();
    }
    s.finalHeading = heading;

    if (!s.angleReached) {
        const ArcPlace p = Vehicle2OnArc(c, s, heading);
        s.heading = p.heading;
        s.headingCos = p.headingCos;
        s.headingSin = p.headingSin;
        s.forward = p.forward;
        s.distance = p.distance;
        s.lateral = p.lateral;
        s.along = p.along;
        s.cross = p.cross;
        return;
    }
    // Past the exit angle the read-outs follow the exit angle as typed ...
    const ArcPlace exit = Vehicle2OnArc(c, s, heading);
    s.distance = exit.distance;
    s.lateral = exit.lateral + s.runOut * SinDeg(exit.heading) * s.sign;
    s.forward = exit.forward + s.runOut * CosDeg(exit.heading) * s.sign + s.startDistance;
    if (s.mirrorBase == 0) s.mirrorBase = 2 * s.distance;
    s.distance = s.approachCos < 0 ? s.mirrorBase - s.forward : s.forward;
    // ... while the figure goes on straight from where its arc ends, along the heading
    // the arc reached. (For a swerve to the positive side the exit angle is the mirror
    // image of that heading, and placing the figure by it would jump it back by about
    // a radius and turn it round.)
    const ArcPlace end = Vehicle2OnArc(c, s, c.ApproachDirection[2].or0() + s.sweep);
    s.heading = end.heading;
    s.headingCos = end.headingCos;
    s.headingSin = end.headingSin;
    s.along = end.along - s.runOut * end.headingCos;
    s.cross = end.cross - s.runOut * end.headingSin;
}

double ConstantSpeedDistance(const StrideCase& c, int vehicle, double t) {
    if (vehicle < 3 || vehicle > MaxVehicles) return 0;
    return t * c.VehicleSpeed[vehicle].or0();
}

}  // namespace molvane::zs
