#include "avoidance/turning/turning_model.h"

#include <cmath>

#include "avoidance/common/avoidance_notes.h"
#include "core/angles.h"
#include "core/avoidance_geometry.h"
#include "core/input_rules.h"
#include "core/settings.h"

namespace molvane::cam {

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

// The time to stop from the stopping distance D at the factor f.
std::optional<double> StopTimeFor(double D, double f, double g) { return FiniteValue(std::sqrt(D / (g * f / 2))); }

// Stopping from V at the factor f: none when the factor does not slow the vehicle
// (a downhill steeper than the friction gives a factor of 0 or below).
void StopAt(double V, double f, double g, std::optional<double>& distance, std::optional<double>& time) {
    if (!(f > 0)) return;
    distance = FiniteValue(V * V / (2 * g * f));
    if (distance) time = StopTimeFor(*distance, f, g);
}

// One arc of radius R whose chord is `chord`; the time along it at speed V.
std::optional<ArcManeuver> ArcAlong(double chord, double R, double V) {
    const std::optional<double> a = ArcSine(chord / 2 / R);
    if (!a) return std::nullopt;
    ArcManeuver m;
    m.angle = 2 * *a * DegreesPerRadian;
    m.arcLength = 2 * *a * R;
    if (!std::isfinite(m.angle) || !std::isfinite(m.arcLength)) return std::nullopt;
    m.time = FiniteValue(m.arcLength / V);
    return m;
}

std::optional<CriticalTurnaway> Critical(double L, double f, double g, Steering kind) {
    if (!(f > 0)) return std::nullopt;  // no stop, so nothing to compare steering with
    const TurnawayBounds bounds{0, 500, 1e-6, TurnawaySearchPasses};
    const TurnawayResult r = CriticalTurnawaySpeed(L, f, RadiusRule{f, 1}, g, kind, bounds);
    CriticalTurnaway c;
    c.speed = r.speed;
    c.found = r.found;
    StopAt(r.speed, f, g, c.distance, c.time);
    return c;
}

std::optional<BrakedManeuver> Braked(const std::optional<ArcManeuver>& arc, double V, double Tr, double fb, double g) {
    if (!arc || !arc->time) return std::nullopt;
    const double t = *arc->time;
    BrakedManeuver b;
    b.distance = V * t - t * t * g * fb / 2 + V * Tr;
    b.time = t + Tr;
    b.endSpeed = V - t * fb * g;
    if (!std::isfinite(b.distance) || !std::isfinite(b.time) || !std::isfinite(b.endSpeed)) return std::nullopt;
    return b;
}

}  // namespace

std::optional<double> FiniteValue(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ArcRadiusFromDistance(double X, double L) { return FiniteValue(ArcRadiusThrough(X, L)); }

std::optional<double> SpeedFromArc(double arcRadius, double Afy, double g) {
    return FiniteValue(std::sqrt(Afy * arcRadius * g));
}

TurningResults ComputeBrakingVersusSteering(const TurningInputs& in, double g) {
    TurningResults r;
    const double X = in.distanceX, Mu = in.mu, Tr = in.reactionTime, Afy = in.lateralAccel, L = in.lateralDistance,
                 P = in.brakingInTurn;

    if (X != 0) {
        r.arcRadius = ArcRadiusFromDistance(X, L);
        if (r.arcRadius) r.speed = SpeedFromArc(*r.arcRadius, Afy, g);
    } else {
        r.speed = FiniteValue(in.speed);
    }

    r.levelFactor = LevelFactorFromGrade(Mu, in.testGrade);
    r.dragFactor = GradeDragFactor(r.levelFactor, in.sceneGrade, 100);
    r.turnBrakeFactor = GradeDragFactor(r.levelFactor, in.sceneGrade, P);
    const double f = r.dragFactor, fb = r.turnBrakeFactor;

    r.gatePassed = Mu != 0 && L != 0;
    if (!r.gatePassed || !r.speed) return r;
    const double V = *r.speed;
    r.reactionDistance = V * Tr;

    StopAt(V, Afy, g, r.lateralStopDistance, r.lateralStopTime);
    StopAt(V, f, g, r.stopDistance, r.stopTime);

    const double Ra = V * V / (g * Afy);
    if (std::isfinite(Ra)) {
        r.turnDistanceX = FiniteValue(TurnDistanceX(L, Ra));
        r.laneChangeDistanceX = FiniteValue(LaneChangeDistanceX(L, Ra));
    }

    if (L > 0 && r.turnDistanceX && r.laneChangeDistanceX) {
        const double tx = *r.turnDistanceX, lx = *r.laneChangeDistanceX;
        r.laneChangeHypotenuse = FiniteValue(std::sqrt(lx * lx + (L / 2) * (L / 2)));
        r.turnHypotenuse = FiniteValue(std::sqrt(tx * tx + L * L));
        r.turnRadius = FiniteValue(ArcRadiusThrough(tx, L));
        // The lane change is measured as one arc of the turn radius whose chord is the
        // lane change's chord. Each arc stands alone: one that cannot be formed
        // leaves its cells empty and lends nothing to the other.
        if (r.turnRadius && r.laneChangeHypotenuse) r.laneChange = ArcAlong(*r.laneChangeHypotenuse, *r.turnRadius, V);
        if (r.turnRadius && r.turnHypotenuse) r.turn = ArcAlong(*r.turnHypotenuse, *r.turnRadius, V);
    }

    r.maneuverResultsValid = L > 0 && Afy > 0;
    if (!r.maneuverResultsValid) return r;

    r.criticalTurn = Critical(L, f, g, Steering::Turn);
    r.criticalLaneChange = Critical(L, f, g, Steering::LaneChange);

    if (r.turnRadius && r.stopDistance) {
        r.maxLateralTurn = FiniteValue(MaxLateralTurn(*r.turnRadius, *r.stopDistance));
        r.maxLateralLaneChange = FiniteValue(MaxLateralLaneChange(*r.turnRadius, *r.stopDistance));
    }

    r.brakingInTurn = P > 0;
    if (r.brakingInTurn) {
        r.brakedTurn = Braked(r.turn, V, Tr, fb, g);
        r.brakedLaneChange = Braked(r.laneChange, V, Tr, fb, g);
        r.frictionExceeded = Afy + Mu * P / 100 > Mu;
    }
    return r;
}

TurningInputs InputsOf(const TurningCase& c) {
    TurningInputs in{};
    in.distanceX = c.distanceX.or0();
    in.mu = c.mu.or0();
    in.testGrade = c.testGrade.or0();
    in.sceneGrade = c.sceneGrade.or0();
    in.speed = c.speed.or0();
    in.reactionTime = c.reactionTime.or0();
    in.lateralAccel = c.lateralAccel.or0();
    in.lateralDistance = c.lateralDistance.or0();
    in.brakingInTurn = c.brakingInTurn.or0();
    return in;
}

namespace {

Quantity Of(const std::optional<double>& v) { return v ? Quantity(*v) : Quantity(); }

void ArcRowsOf(ArcRows& rows, const TurningResults& r, const std::optional<double>& distanceX,
               const std::optional<double>& chord, const std::optional<ArcManeuver>& m,
               const std::optional<CriticalTurnaway>& critical) {
    const auto plusReaction = [&r](const std::optional<double>& v) {
        return v ? FiniteOrBlank(*v + r.reactionDistance) : Quantity();
    };
    rows.distanceX = plusReaction(distanceX);
    rows.hypotenuse = plusReaction(chord);
    rows.radius = Of(r.turnRadius);
    if (m) {
        rows.angle = m->angle;
        rows.arcLength = m->arcLength;
        rows.time = Of(m->time);
    }
    if (critical) {
        rows.criticalDistance = Of(critical->distance);
        rows.criticalTime = Of(critical->time);
        rows.criticalSpeed = critical->speed;
    }
}

void BrakedRowsOf(BrakedRows& rows, const std::optional<BrakedManeuver>& b) {
    // A vehicle that would stop before the manoeuvre ends has no braked manoeuvre.
    if (!b || b->endSpeed < 0) return;
    rows.distance = b->distance;
    rows.time = b->time;
    rows.endSpeed = b->endSpeed;
}

}  // namespace

QString NoTurnArc() { return QStringLiteral("Forms no turn arc"); }
QString NoLaneChangeArc() { return QStringLiteral("Forms no lane change arc"); }
QString NoArcs() { return QStringLiteral("Forms no turn or lane change arc"); }
QString StopsBeforeTheManeuverEnds() { return QStringLiteral("Stops the vehicle before the manoeuvre ends"); }

TurningResult SolveTurning(const TurningCase& c, const Settings& s) {
    TurningResult res;
    TurningInputs& in = res.inputs;
    in = InputsOf(c);
    // Mu, the speed, the reaction time, the lateral acceleration and the braking share
    // are sizes: one below 0 is no case, nor is a braking share above the whole (100 %
    // is full braking). A grade is a slope either way; a Distance (X) other than 0 gives
    // the speed (its square does); a lateral distance below 0 still forms the stop and
    // the output table, only no steering panels.
    bool possible = true;
    for (const Quantity* q : {&c.mu, &c.speed, &c.reactionTime, &c.lateralAccel, &c.brakingInTurn})
        possible = rule::NotBelowZero(res.notes, *q) && possible;
    possible = rule::AtMostHundredPercent(res.notes, c.brakingInTurn) && possible;
    if (!possible) {
        res.status = SolveStatus::NotEnoughInputs;
        return res;
    }
    res.distanceXGiven = in.distanceX != 0;
    const TurningResults& r = res.computed = ComputeBrakingVersusSteering(in, s.Gravity);
    // A typed value that leaves rows empty says why.
    for (const Quantity* q : {&c.mu, &c.speed, &c.lateralAccel})
        if (q->given() && q->or0() == 0) res.notes.push_back({q, rule::MustBeAboveZero()});
    if (c.lateralDistance.given() && !(in.lateralDistance > 0))
        res.notes.push_back({&c.lateralDistance, rule::MustBeAboveZero()});
    if (c.brakingInTurn.given() && c.brakingInTurn.or0() == 0)
        res.notes.push_back({&c.brakingInTurn, QStringLiteral("0: no braking in the turn")});
    if (in.mu > 0 && !(r.dragFactor > 0))
        res.notes.push_back({r.levelFactor > 0 ? &c.sceneGrade : &c.testGrade, avoidance::NoBrakingOnThisGrade()});
    // No arc leaves tangentially through a point on the other side: a lateral distance
    // below 0 with Distance (X) forms no speed, and says so.
    if (res.distanceXGiven && !r.speed && in.lateralDistance >= 0)
        res.notes.push_back({&c.distanceX, QStringLiteral("Forms no speed")});
    // The speed of the arc through Distance (X); none when that arc cannot be formed.
    if (res.distanceXGiven) in.speed = r.speed.value_or(0);
    if (!r.gatePassed) return res;

    TurningOutputs& o = res.shown;
    const std::optional<double> V = r.speed;
    const double Tr = in.reactionTime;
    o.mu = FiniteOrBlank(in.mu);
    o.testGrade = FiniteOrBlank(in.testGrade);
    o.levelFactor = FiniteOrBlank(r.levelFactor);
    o.sceneGrade = FiniteOrBlank(in.sceneGrade);
    o.brakingInTurn = FiniteOrBlank(in.brakingInTurn);
    o.dragFactor = FiniteOrBlank(r.dragFactor);
    if (V) o.reactionDistance = FiniteOrBlank(*V * Tr);
    o.stopDistance = Of(r.stopDistance);
    if (V && r.stopDistance) o.totalDistance = FiniteOrBlank(*V * Tr + *r.stopDistance);
    o.reactionTime = Tr;
    o.stopTime = Of(r.stopTime);
    if (r.stopTime) o.totalTime = FiniteOrBlank(*r.stopTime + Tr);
    o.speed = Of(V);
    o.lateralAccel = FiniteOrBlank(in.lateralAccel);
    o.lateralDistance = in.lateralDistance;
    if (!r.maneuverResultsValid) return res;

    ArcRowsOf(o.turn, r, r.turnDistanceX, r.turnHypotenuse, r.turn, r.criticalTurn);
    ArcRowsOf(o.laneChange, r, r.laneChangeDistanceX, r.laneChangeHypotenuse, r.laneChange, r.criticalLaneChange);
    o.maxLateralTurn = Of(r.maxLateralTurn);
    o.maxLateralLaneChange = Of(r.maxLateralLaneChange);
    // An arc that does not reach across its chord (a path radius too short against the
    // lateral distance, at a low speed) leaves its rows empty: what gives the speed says so.
    if (r.turnRadius && (!r.turn || !r.laneChange))
        res.notes.push_back({res.distanceXGiven ? &c.distanceX : &c.speed, !r.turn && !r.laneChange ? NoArcs()
                                                                           : !r.turn                ? NoTurnArc()
                                                                                     : NoLaneChangeArc()});
    if (!r.brakingInTurn) return res;
    BrakedRowsOf(o.brakedTurn, r.brakedTurn);
    BrakedRowsOf(o.brakedLaneChange, r.brakedLaneChange);
    // Braking that stops the vehicle before a manoeuvre ends leaves that manoeuvre's
    // braked rows empty, and says so.
    const auto stopsFirst = [](const std::optional<BrakedManeuver>& b) { return b && b->endSpeed < 0; };
    if (stopsFirst(r.brakedTurn) || stopsFirst(r.brakedLaneChange))
        res.notes.push_back({&c.brakingInTurn, StopsBeforeTheManeuverEnds()});
    return res;
}

}  // namespace molvane::cam
