#include "avoidance/following/following_model.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/avoidance_geometry.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::caf {

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The number text of a value without its sign blank (".7", "12").
QString BareNumber(double v) { return NumberText(v).trimmed(); }

}  // namespace

QString NoSolutionText() { return QStringLiteral("No Solution Possible - Check V1/V2 Final Speeds & Accelerations"); }
QString SlowsV1BelowZero() { return QStringLiteral("Slows V1 below 0 before it brakes: the speeds never match"); }
QString V2FasterThanV1() { return QStringLiteral("V2 faster than V1 as V1 brakes: the speeds never match"); }
QString SlowsV2BelowZero() { return QStringLiteral("V2's speed falls below 0 before the speeds match"); }

void KeepFactorSizes(FollowingCase& c) {
    for (Quantity* f : {&c.lateral1, &c.maxDecel1})
        if (f->given()) *f = std::abs(f->or0());
}

FollowingResult SolveFollowing(const FollowingCase& c, const Settings& s) {
    FollowingResult res;
    FollowingMotion& r = res.motion;
    // V1's speed, the threshold, V2's dimension, the lateral distance, the reaction
    // time and the safe distance are sizes: one below 0 is no case. V2's speed and the
    // accelerations are signed (a speed below 0 is shown as such, in dark red).
    bool possible = true;
    for (const Quantity* q : {&c.speed1, &c.rsavt, &c.dimension2, &c.minLateral, &c.reactionTime, &c.safeDistance})
        possible = rule::NotBelowZero(res.notes, *q) && possible;
    if (!possible) {
        res.status = SolveStatus::NotEnoughInputs;
        return res;
    }
    const double g = s.Gravity;
    const double V1 = c.speed1.or0(), V2 = c.speed2.or0(), y = c.minLateral.or0(), Tr = c.reactionTime.or0(),
                 Ds = c.safeDistance.or0(), a1 = c.accel1.or0(), fl = std::abs(c.lateral1.or0()), a2 = c.accel2.or0(),
                 f = std::abs(c.maxDecel1.or0());
    const auto fail = [&]() -> FollowingResult& {
        r.SpeedMatchTime = 0;
        res.noSolution = true;
        return res;
    };

    // Steering needs a lateral distance and a lateral factor: a typed one of 0 leaves
    // the steering rows empty, and says so. A maximum deceleration of 0 has no stop:
    // the run ends at once, and says why, a blank one once anything is typed.
    res.nothingTyped =
        rule::NothingTyped({&c.speed1, &c.speed2, &c.rsavt, &c.dimension2, &c.minLateral, &c.reactionTime,
                            &c.safeDistance, &c.accel1, &c.lateral1, &c.accel2, &c.maxDecel1});
    for (const Quantity* q : {&c.minLateral, &c.lateral1, &c.maxDecel1})
        if (q->given() && q->or0() == 0) res.notes.push_back({q, rule::MustBeAboveZero()});
    if (c.maxDecel1.blank() && !res.nothingTyped) res.notes.push_back({&c.maxDecel1, QStringLiteral("Missing")});

    // The Output frame echoes what was typed: a blank input shows blank, though the
    // run reads it as 0, and the closure needs both speeds.
    const auto echo = [](const Quantity& typed, double used) { return typed.given() ? Quantity(used) : Quantity(); };
    res.speed1 = echo(c.speed1, V1);
    res.speed2 = echo(c.speed2, V2);
    if (c.speed1.given() && c.speed2.given()) res.closure = V1 - V2;
    res.reactionTime = echo(c.reactionTime, Tr);
    res.safeDistance = echo(c.safeDistance, Ds);
    res.accel1 = echo(c.accel1, a1);
    res.lateral1 = echo(c.lateral1, fl);
    res.accel2 = echo(c.accel2, a2);
    res.maxDecel1 = echo(c.maxDecel1, f);

    // Panel titles.
    const QString L = FmtLengthFt(y, s).text.trimmed();
    const QString F = BareNumber(fl);
    res.turnTitle = QStringLiteral("Turn: (V1(I) - ") + L + QStringLiteral(" @ ") + F + QStringLiteral(")");
    res.laneChangeTitle = QStringLiteral("Lane Cng: (V1(I) - ") + L + QStringLiteral(" @ ") + F + QStringLiteral(")");

    // Stop at the maximum deceleration; a deceleration of 0 has no stop.
    r.V1StopDistance = V1 * V1 / (2 * g * f);
    r.V1StopTime = std::sqrt(r.V1StopDistance / (g * f / 2));
    if (!AllFinite({r.V1StopDistance, r.V1StopTime})) return fail();
    const double Dss = r.V1StopDistance;

    // Steering instead of braking, at the lateral factor.
    double turnAngle = 0, laneAngle = 0;
    if (fl > 0 && y > 0) {
        const double R = V1 * V1 / (g * fl);
        const std::optional<SteeringArcs> arcs = SolveSteeringArcs(y, R, V1);
        const double Rf = V1 * V1 / (g * f);
        r.MaxDecelRadius = ArcRadiusThrough(TurnDistanceX(y, Rf), y);
        if (!arcs || !std::isfinite(R)) return fail();
        r.TurnDistX = arcs->turnDistX;
        r.LaneChangeDistX = arcs->laneChangeDistX;
        r.TurnHypotenuse = arcs->turnHypotenuse;
        r.LaneChangeHypotenuse = arcs->laneChangeHypotenuse;
        r.ArcRadius = arcs->arcRadius;
        r.TurnArcLength = arcs->turnArcLength;
        r.LaneChangeArcLength = arcs->laneChangeArcLength;
        r.TurnArcTime = arcs->turnArcTime;
        r.LaneChangeArcTime = arcs->laneChangeArcTime;
        turnAngle = arcs->turnAngle;
        laneAngle = arcs->laneChangeAngle;
        const double maxLateralTurn = MaxLateralTurn(r.MaxDecelRadius, Dss);
        const double maxLateralLane = MaxLateralLaneChange(r.MaxDecelRadius, Dss);
        if (!AllFinite({r.MaxDecelRadius, maxLateralTurn, maxLateralLane})) return fail();
        res.maxLateralTurn = maxLateralTurn;
        res.maxLateralLaneChange = maxLateralLane;
    }

    const QString Q = BareNumber(f);
    res.stopTitle = QStringLiteral("V1(Initial) from Stop Distance (Dss @ ") + Q + QStringLiteral(")");
    res.turnawayHead = QStringLiteral("Critical Turnaway (") + Q + QStringLiteral(")");

    // Critical turnaway: the whole factor f turns the vehicle. A search that cannot
    // meet its tolerance within its bounds leaves its rows empty.
    double dT = 0, dL = 0, tT = 0, tL = 0;
    if (y > 0 && f > 0) {
        const TurnawayBounds bounds{0, 500, 1e-6, SearchPasses};
        const TurnawayResult turn = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::Turn, bounds);
        const TurnawayResult lane = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::LaneChange, bounds);
        res.turnawayFound = turn.found;
        res.laneTurnawayFound = lane.found;
        res.TurnawaySpeed = turn.speed;
        res.LaneTurnawaySpeed = lane.speed;
        dT = turn.speed * turn.speed / (2 * g * f);
        dL = lane.speed * lane.speed / (2 * g * f);
        tT = std::sqrt(dT / (g * f / 2));
        tL = std::sqrt(dL / (g * f / 2));
        if (!AllFinite({dT, dL, tT, tL})) return fail();
    } else {
        res.turnawayFound = res.laneTurnawayFound = true;  // the rows show zeros
    }

    // The speed match: the braking time t at which V1 has slowed to V2's speed.
    r.ReactionTime = Tr;
    r.SafeDistance = Ds;
    r.V1Accel = a1;
    r.V2Accel = a2;
    r.V1MaxDecel = f;
    r.V2Speed = V2;
    r.ClosureSpeed = V1 - V2;
    const double V1b = V1 + Tr * a1 * g;
    r.V1BrakeSpeed = V1b;
    // Two speeds closer than this are one speed to the search (ft/s).
    constexpr double SpeedTolerance = 1e-6;
    double upper = 50, lower = 0, t = 25, V2t = 0;
    bool matched = false;
    for (int pass = 1;; ++pass) {
        V2t = V2 + (t + Tr) * a2 * g;
        const double Vreq = V2t + t * f * g;
        if (pass > SearchPasses - 1 || !AllFinite({V2t, Vreq, V1b})) return fail();
        // The speeds meet where the search closes on a crossing inside its range; at
        // its edges (no match within 50 s) they do not.
        const bool closed = upper - lower < 1e-6;
        matched = std::abs(Vreq - V1b) < SpeedTolerance || (closed && lower > 0 && upper < 50);
        if (closed && lower == 0) {
            // Closed on its lower end: V1 is no faster than V2 when its braking would
            // begin, so it brakes for no time at all. The search's last step (a few
            // tenths of a microsecond) is no braking time, and would hand on a braking
            // distance of rounding noise. At no braking time the speed V1 would need is
            // V2's own, so the search's own test says whether they meet: a V2 typed as
            // the speed V1 reaches, in a unit other than the one it is computed in,
            // lands a rounding away from it and is that speed.
            t = 0;
            V2t = V2 + Tr * a2 * g;
            matched = std::abs(V2t - V1b) < SpeedTolerance;
        }
        if (matched || closed) break;
        if (a2 >= 0) {
            if (Vreq > V1b)
                upper = t;
            else
                lower = t;
        } else {
            if (V1b > Vreq)
                lower = t;
            else
                upper = t;
        }
        t = upper - (upper - lower) / 2;
    }
    r.SpeedMatchTime = t;
    r.V2FinalSpeed = V2t;
    // Where the speeds met they are one speed: the last shown decimal must not tell
    // the search's tolerance (43.9999 for a match at 44).
    r.V1FinalSpeed = matched ? V2t : V1b - t * f * g;
    r.EventTime = t + Tr;
    r.V2SpeedMatchDistance = (t + Tr) * V2 + (t + Tr) * (t + Tr) * a2 * g / 2;
    r.V1SpeedMatchDistance = V1 * Tr + a1 * g * Tr * Tr / 2 + V1b * t - f * g * t * t / 2;
    r.V1BrakeStartSpeed = V1b;
    r.V1MaxDecelDistance = V1b * t - g * f * t * t / 2;
    r.EventMaxDistance = r.V1SpeedMatchDistance + Ds;
    r.V1BrakeSpeedShown = V1b;
    FormatDecimals(r.V1BrakeSpeedShown, s);
    r.V2BrakeStartSpeed = V2 + Tr * a2 * g;
    FormatDecimals(r.V2BrakeStartSpeed, s);
    if (!AllFinite(
            {r.V2FinalSpeed, r.V1FinalSpeed, r.V2SpeedMatchDistance, r.V1SpeedMatchDistance, r.EventMaxDistance}))
        return fail();

    // The panels that do not hang on the speed match: the stop, the steering, the
    // critical turnaway and the speeds as V1's maximum deceleration begins.
    res.matchHeads = true;
    res.safeDistanceHeads = Ds > 0;
    res.stopDistance = Dss;
    res.stopTime = r.V1StopTime;
    const auto steering = [](SteeringRows& rows, double distX, double hyp, double angle, double radius, double arc,
                             double time) {
        rows.distanceX = distX;
        rows.hypotenuse = hyp;
        rows.angle = angle;
        rows.radius = radius;
        rows.distance = arc;
        rows.time = time;
    };
    steering(res.turn, r.TurnDistX, r.TurnHypotenuse, turnAngle, r.ArcRadius, r.TurnArcLength, r.TurnArcTime);
    steering(res.laneChange, r.LaneChangeDistX, r.LaneChangeHypotenuse, laneAngle, r.ArcRadius, r.LaneChangeArcLength,
             r.LaneChangeArcTime);
    if (res.turnawayFound) {
        res.turn.turnawayDistance = dT;
        res.turn.turnawayTime = tT;
        res.turn.turnawaySpeed = res.TurnawaySpeed;
    }
    if (res.laneTurnawayFound) {
        res.laneChange.turnawayDistance = dL;
        res.laneChange.turnawayTime = tL;
        res.laneChange.turnawaySpeed = res.LaneTurnawaySpeed;
    }
    res.maxDecel = f;
    // The read-outs are cut once, in the unit on show: cut in ft/s first, a typed
    // 55 M/H would read 54.9999.
    res.speed1AtMaxDecel = V1b;
    res.speed2AtMaxDecel = V2 + Tr * a2 * g;

    // The verdict. Where the speeds cannot match as two vehicles move, the window says
    // there is no solution: it shows none of the match's numbers (final speeds below 0,
    // distances run backwards), and the value that makes it so says why.
    // Speeds the search took for one as V1's braking begins are one here too: V2 a
    // rounding above V1 then is no faster than it.
    const double V1AtBrake = matched && t == 0 ? std::max(V1b, V2t) : V1b;
    const bool physical = r.V1FinalSpeed >= 0 && r.V2FinalSpeed >= 0 && V2 <= V1AtBrake && r.V2FinalSpeed <= V1AtBrake;
    if (!physical) {
        const Quantity& v2Cause = a2 != 0 ? c.accel2 : c.speed2;
        if (V1b < 0)
            res.notes.push_back({&c.accel1, SlowsV1BelowZero()});
        else if (V2 > V1AtBrake)
            res.notes.push_back({V1 >= V2 ? &c.accel1 : &c.speed2, V2FasterThanV1()});
        else if (r.V2FinalSpeed < 0)
            res.notes.push_back({&v2Cause, SlowsV2BelowZero()});
        else
            res.notes.push_back({&v2Cause, V2FasterThanV1()});
        return fail();
    }

    // The speed match.
    res.distance2AtMatch = r.V2SpeedMatchDistance;
    res.distance1AtMatch = r.V1SpeedMatchDistance;
    res.speed2Final = r.V2FinalSpeed;
    res.eventTime = r.EventTime;
    res.maxDecelDistance = r.V1MaxDecelDistance;
    res.maxDecelTime = t;
    res.eventMaxDistance = r.EventMaxDistance;
    res.eventMaxTime = r.EventTime;
    res.speed1Final = r.V1FinalSpeed;
    res.closureAtMaxDecel = V1b - (V2 + Tr * a2 * g);
    res.noSolution = false;
    return res;
}

}  // namespace molvane::caf
