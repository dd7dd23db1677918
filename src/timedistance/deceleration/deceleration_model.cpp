#include "timedistance/deceleration/deceleration_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/avoidance_geometry.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/solver_support.h"

namespace molvane::tdd {

namespace {

constexpr double DegPerRad = 180.0 / 3.14159265358979323846;

// The arc sine of a chord ratio, as a step of its own: a ratio of 1 or more (no arc
// of that radius reaches across the chord) fails, and `held` keeps what it had.
void ArcSineStep(double& held, double ratio) {
    if (const std::optional<double> a = ArcSine(ratio)) StoreIfFinite(held, *a);
}

// 200 halvings take the search interval far below the resolution of a double.
constexpr TurnawayBounds DecelerationTurnawayBounds{0, 500, 1e-6, 200};

}  // namespace

InputCheck CheckInputCount(const DecelerationCase& c) {
    InputCheck r;
    const double vi = c.speedInitial.or0(), vf = c.speedFinal.or0();
    if (vf > 0 && c.speedInitial.given() && !(vi > vf)) {
        r.SpeedOrderError = true;
        r.speedOrderMessage = QStringLiteral("ERROR: Speed 1 <= Speed 2");
    }
    // The friction conditions read the factor as typed: a rate and its factor are
    // both 0 or both not.
    const double mu = c.mu.or0(), braking = c.braking.or0();
    r.FrictionInputCount = mu != 0 ? 1 : 0;
    const double f = GradeDragFactor(LevelFactorFromGrade(mu, c.testGrade.or0()), c.sceneGrade.or0(), braking);
    if (braking * f != 0) r.FrictionInputCount += 1;
    // A final speed counts when given, 0 included (a stop); the others when not 0.
    for (const Quantity* q : {&c.distance, &c.time, &c.speedInitial}) r.motion.add(*q, q->nonZero());
    r.motion.add(c.speedFinal, c.speedFinal.given());
    r.MotionInputCount = r.motion.given();
    r.countMessage = r.motion.message(2);
    return r;
}

double CriticalTurnawaySpeed(double L, double f, double ffull, double g, bool returning, bool& found) {
    const TurnawayResult r = molvane::CriticalTurnawaySpeed(
        L, f, RadiusRule{ffull, 1}, g, returning ? Steering::LaneChange : Steering::Turn, DecelerationTurnawayBounds);
    found = r.found;
    return r.speed;
}

DecelerationResult SolveDeceleration(const DecelerationCase& c, const Settings& s) {
    DecelerationResult result;
    result.count = CheckInputCount(c);
    const double g = s.Gravity;
    // A step whose value cannot be formed (a division by zero, the root of a negative
    // number, an overflow) is skipped: its target keeps what it had.
    const double mu = c.mu.or0(), testGrade = c.testGrade.or0(), sceneGrade = c.sceneGrade.or0();
    const double braking = c.braking.or0();
    double level = 0, f = 0, ffull = 0;
    StoreIfFinite(level, LevelFactorFromGrade(mu, testGrade));
    StoreIfFinite(f, GradeDragFactor(level, sceneGrade, braking));
    StoreIfFinite(ffull, GradeDragFactor(level, sceneGrade, 100));
    result.levelFactor = level;
    result.dragFactor = f;
    result.fullBrakingFactor = ffull;
    // One friction value given without the other: the missing one is named.
    if (c.mu.nonZero() && braking == 0)
        result.notes.push_back(
            {&c.braking, c.braking.given() ? QStringLiteral("Must be above 0") : QStringLiteral("Missing")});
    if (!c.mu.nonZero() && braking != 0) result.notes.push_back({&c.mu, QStringLiteral("Missing")});
    // A braking share cannot pass the whole: 100 % is full braking.
    if (!rule::AtMostHundredPercent(result.notes, c.braking)) {
        result.status = SolveStatus::NoSolution;
        return result;
    }
    if (!result.count.complete()) return result;

    double D = c.distance.or0(), T = c.time.or0(), Vi = c.speedInitial.or0(), Vf = c.speedFinal.or0();
    const double L = c.lateral.or0();
    // Values no vehicle can have give no results rather than impossible ones: a
    // negative friction, braking, distance, time or speed, or a drag factor that does
    // not slow the vehicle (a stopping distance below zero).
    const bool impossible = mu < 0 || braking < 0 || D < 0 || T < 0 || Vi < 0 || Vf < 0 || !(f > 0);
    if (impossible) {
        result.status = SolveStatus::NoSolution;
        for (const Quantity* q : {&c.mu, &c.braking, &c.distance, &c.time, &c.speedInitial, &c.speedFinal})
            if (q->or0() < 0) result.notes.push_back({q, QStringLiteral("Must not be below 0")});
        if (result.notes.empty()) rule::TooSteep(result.notes, level, c.testGrade, c.sceneGrade);
        return result;
    }

    if (Vi == 0) {
        if (D > 0 && T > 0)
            StoreIfFinite(Vi, D / T + g * f * T / 2);
        else if (T > 0)
            StoreIfFinite(Vi, g * f * T + Vf);
        else if (D != 0)
            StoreIfFinite(Vi, std::sqrt(Vf * Vf + g * D * 2 * f));
    }

    double stopDistanceMu = 0, stopTimeMu = 0, stopDistance = 0, stopTime = 0, stopDistanceFull = 0, stopTimeFull = 0,
           swerveDistance = 0, swerveReturnDistance = 0;
    for (int pass = 0; pass < 3; ++pass) {
        if (!(stopDistanceMu > 0)) {
            StoreIfFinite(stopDistanceMu, Vi * Vi / (2 * g * mu));
            StoreIfFinite(stopTimeMu, std::sqrt(stopDistanceMu / (g * mu / 2)));
            StoreIfFinite(stopDistance, Vi * Vi / (2 * g * f));
            StoreIfFinite(stopTime, std::sqrt(stopDistance / (g * f / 2)));
            StoreIfFinite(stopDistanceFull, Vi * Vi / (2 * g * ffull));
            StoreIfFinite(stopTimeFull, std::sqrt(stopDistanceFull / (g * ffull / 2)));
        }
        if (L != 0 && !(swerveDistance > 0)) {
            // The path radius at the full-braking factor is twice its stopping distance.
            StoreIfFinite(swerveDistance, TurnRun(L, 2 * stopDistanceFull) * Sgn(stopDistanceMu - L));
            StoreIfFinite(swerveReturnDistance, LaneChangeRun(L, 2 * stopDistanceFull) * Sgn(stopDistanceFull - L / 2));
        }
        if (T > 0 && c.speedFinal.blank()) StoreIfFinite(Vf, Vi - g * f * T);
        if (T > 0 && D == 0) StoreIfFinite(D, Vi * T - T * T * g * f / 2);
        if ((!(D > 0) || Vf != 0) && !(T > 0)) StoreIfFinite(T, (Vi - Vf) / (g * f));
        if (D != 0 && !(c.time.or0() > 0)) {
            const double q = Vi * Vi - g * f * 2 * D;
            StoreIfFinite(T, (Vi - Sgn(q) * std::sqrt(std::abs(q))) / (g * f));
        }
    }

    // A value so large (or so small) that a step overflows leaves the results unformed
    // (a solved event always takes some time, and covers some distance: below 0 when a
    // time past the stop carries the uniform deceleration on): no results then, rather
    // than a stop of 0 ft in 0 s. The given motion value furthest from 1 in size is the
    // one out of range.
    if (!(Vi > 0 && stopDistance > 0 && stopTime > 0 && D != 0 && T > 0 && std::isfinite(D) && std::isfinite(T))) {
        result.status = SolveStatus::NoSolution;
        const Quantity* blamed = nullptr;
        double furthest = -1;
        for (const Quantity* q : {&c.distance, &c.time, &c.speedInitial, &c.speedFinal, &c.mu})
            if (q->nonZero() && std::abs(std::log(std::abs(q->or0()))) > furthest) {
                furthest = std::abs(std::log(std::abs(q->or0())));
                blamed = q;
            }
        if (blamed) result.notes.push_back({blamed, QStringLiteral("Out of range")});
        return result;
    }

    FormulaCase fc;
    fc.mu = mu;
    fc.D = D;
    fc.T = T;
    fc.Vi = Vi;
    fc.Vf = Vf;
    fc.f = f;
    fc.L = L;
    fc.distanceGiven = c.distance.given();
    fc.timeGiven = c.time.given();
    fc.speedInitialGiven = c.speedInitial.given();
    fc.speedFinalGiven = c.speedFinal.given();
    fc.lateralGiven = c.lateral.given();
    fc.typedDistance = c.distance.or0();
    fc.typedTime = c.time.or0();
    BuildMotionFormulae(result.formulae, fc, s);

    DecelerationResult& r = result;
    r.status = SolveStatus::Solved;
    r.mu = mu;
    r.testGrade = testGrade;
    r.sceneGrade = sceneGrade;
    r.braking = braking;
    r.distance = D;
    r.time = T;
    r.speedInitial = Vi;
    r.speedFinal = Vf;
    r.stopDistance = stopDistance;
    r.stopTime = stopTime;
    r.stopDistanceMu = stopDistanceMu;
    r.stopTimeMu = stopTimeMu;
    r.stopDistanceFull = stopDistanceFull;
    r.stopTimeFull = stopTimeFull;
    if (!(L > 0)) return result;

    double swerveChord = 0, swerveReturnChord = 0, radius = 0, arc = 0, returnArc = 0, arcTime = 0, returnArcTime = 0;
    StoreIfFinite(swerveReturnChord, std::sqrt(swerveReturnDistance * swerveReturnDistance + (L / 2) * (L / 2)));
    StoreIfFinite(swerveChord, std::sqrt(swerveDistance * swerveDistance + L * L));
    StoreIfFinite(radius, ArcRadiusThrough(swerveDistance, L));
    // An arc sine that cannot be formed (ratio of 1 or more) keeps the one held
    // before: the swerve and return starts from 0, the swerve takes the swerve and
    // return's of this run.
    double asinHeld = 0;
    ArcSineStep(asinHeld, swerveReturnChord / 2 / radius);
    const double returnAngle = 2 * asinHeld * DegPerRad;
    StoreIfFinite(returnArc, asinHeld * radius * 2);
    ArcSineStep(asinHeld, swerveChord / 2 / radius);
    const double angle = 2 * asinHeld * DegPerRad;
    StoreIfFinite(arc, asinHeld * radius * 2);
    StoreIfFinite(returnArcTime, returnArc / Vi);
    StoreIfFinite(arcTime, arc / Vi);
    BuildSwerveFormulae(result.formulae, fc, swerveDistance, swerveReturnDistance, s);

    r.swerveSolved = true;
    r.lateral = L;
    r.swerveDistance = swerveDistance;
    r.swerveReturnDistance = swerveReturnDistance;
    r.swerveChord = swerveChord;
    r.swerveReturnChord = swerveReturnChord;
    r.swerveRadius = radius;
    r.swerveAngle = angle;
    r.swerveReturnAngle = returnAngle;
    r.swerveArcLength = arc;
    r.swerveReturnArcLength = returnArc;
    r.swerveArcTime = arcTime;
    r.swerveReturnArcTime = returnArcTime;
    // A turnaway search that could not meet its tolerance inside 0..500 ft/s gives
    // nothing rather than the edge of the search interval.
    const auto turnaway = [&](bool returning, Quantity& speed, Quantity& distance, Quantity& stop) {
        bool found = false;
        const double V = CriticalTurnawaySpeed(L, f, ffull, g, returning, found);
        if (!found) return;
        double d = 0, t = 0;
        StoreIfFinite(d, V * V / (2 * g * f));
        StoreIfFinite(t, std::sqrt(d / (g * f / 2)));
        speed = V;
        distance = d;
        stop = t;
    };
    turnaway(false, r.turnawaySpeed, r.turnawayDistance, r.turnawayStopTime);
    turnaway(true, r.turnawayReturnSpeed, r.turnawayReturnDistance, r.turnawayReturnStopTime);
    double maxSwerve = 0, maxLaneChange = 0;
    StoreIfFinite(maxSwerve, MaxLateralTurn(radius, stopDistanceFull));
    StoreIfFinite(maxLaneChange, MaxLateralLaneChange(radius, stopDistanceFull));
    r.maxLateralSwerve = maxSwerve;
    r.maxLateralLaneChange = maxLaneChange;
    return result;
}

DecelerationEvent EventOf(const DecelerationCase& c, const DecelerationResult& r) {
    DecelerationEvent e;
    e.mu = c.mu.or0();
    e.testGrade = c.testGrade.or0();
    e.sceneGrade = c.sceneGrade.or0();
    e.braking = c.braking.or0();
    e.L = c.lateral.or0();
    e.levelFactor = r.levelFactor.or0();
    e.f = r.dragFactor.or0();
    e.fullBrakingFactor = r.fullBrakingFactor.or0();
    const bool solved = r.solved();
    e.D = (solved ? r.distance : c.distance).or0();
    e.T = (solved ? r.time : c.time).or0();
    e.Vi = (solved ? r.speedInitial : c.speedInitial).or0();
    e.Vf = (solved ? r.speedFinal : c.speedFinal).or0();
    return e;
}

ReplayPoint SlowMotionReplayPoint(int basis, double timeEntry, double distanceEntryFt, double f, double Vi,
                                  double eventTime, double stopDistance, double g) {
    ReplayPoint p;
    if (basis == 1) {
        const double t = timeEntry;
        if (t < eventTime)
            p.point = t * t * f * g / 2;
        else if (t > eventTime)
            p.point = (t - eventTime) * Vi + stopDistance;
        p.time = t;
    } else if (basis == 2) {
        p.point = distanceEntryFt;
        if (p.point > stopDistance)
            p.time = (p.point - stopDistance) / Vi + eventTime;
        else
            p.time = std::sqrt(p.point / (g * f / 2));
    } else {
        return p;
    }
    // No replay of a case without a speed or a factor (the point or time cannot be formed).
    p.ok = std::isfinite(p.point) && std::isfinite(p.time);
    if (!p.ok) p.point = p.time = 0;
    return p;
}

}  // namespace molvane::tdd
