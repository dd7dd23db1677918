#include "avoidance/following/following_model.h"

#include <cmath>
#include <initializer_list>

#include "core/avoidance_geometry.h"
#include "core/number_format.h"
#include "core/number_text.h"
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

FollowingSolution SolveFollowing(const FollowingValues& inputs, const Settings& s) {
    FollowingSolution sol;
    FollowingValues& iv = sol.values;
    iv = inputs;
    iv[12] = iv[13] = 0;
    iv[V1LateralInput] = std::abs(iv[V1LateralInput]);
    iv[V1MaxDecelInput] = std::abs(iv[V1MaxDecelInput]);
    FollowingResults& r = sol.results;
    FollowingDisplay& d = sol.display;
    const double g = s.Gravity;
    const double V1 = iv[V1SpeedInput], V2 = iv[V2SpeedInput], y = iv[MinLateralInput], Tr = iv[ReactionTimeInput],
                 Ds = iv[SafeDistanceInput], a1 = iv[V1AccelInput], fl = iv[V1LateralInput], a2 = iv[V2AccelInput],
                 f = iv[V1MaxDecelInput];
    const auto fail = [&]() -> FollowingSolution& {
        r.SpeedMatchTime = 0;
        d.showError = true;
        d.commandsEnabled = false;
        return sol;
    };
    const auto len = [&](double v) { return FmtLengthFt(v, s).text; };
    const auto seconds = [&](double v) { return FmtSeconds(v, s).text; };
    const auto timeText = [&](double v) {
        FormatDecimals(v, s);
        return NumberText(v) + QStringLiteral("  sec");
    };
    const auto speedPair = [&](int first, double v, bool darkRedBelowZero) {
        d.Dataout[size_t(first)] = FmtSpeedPrimary(v, s).text;
        d.Dataout[size_t(first + 1)] = FmtSpeedSecondary(v, s).text;
        d.DataoutDarkRed[size_t(first)] = d.DataoutDarkRed[size_t(first + 1)] = darkRedBelowZero && v < 0;
    };
    const auto ratePair = [&](int first, double v) {
        d.Dataout[size_t(first)] = FmtAccelPrimary(v, s).text;
        d.Dataout[size_t(first + 1)] = FmtAccelSecondary(v, s).text;
    };

    // The Output frame.
    speedPair(1, V1, false);
    speedPair(3, V2, true);
    speedPair(9, V1 - V2, false);
    d.Dataout[13] = seconds(Tr);
    d.Dataout[14] = len(Ds);
    ratePair(15, a1);
    ratePair(17, fl);
    ratePair(19, a2);
    ratePair(21, f);

    // Panel captions.
    const QString L = FmtLengthFt(y, s).text.trimmed();
    const QString F = BareNumber(fl);
    d.TurnFrameCaption = QStringLiteral("Turn: (V1(I) - ") + L + QStringLiteral(" @ ") + F + QStringLiteral(")");
    d.LaneChangeFrameCaption =
        QStringLiteral("Lane Cng: (V1(I) - ") + L + QStringLiteral(" @ ") + F + QStringLiteral(")");

    // Stop at the maximum deceleration; a deceleration of 0 has no stop.
    r.V1StopDistance = V1 * V1 / (2 * g * f);
    r.V1StopTime = std::sqrt(r.V1StopDistance / (g * f / 2));
    if (!AllFinite({r.V1StopDistance, r.V1StopTime})) return fail();
    const double Dss = r.V1StopDistance;

    // Steering instead of braking, at the lateral factor.
    double turnAngle = 0, laneAngle = 0;
    double maxLateralTurn = 0, maxLateralLane = 0;
    const bool steering = fl > 0 && y > 0;
    if (steering) {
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
        maxLateralTurn = MaxLateralTurn(r.MaxDecelRadius, Dss);
        maxLateralLane = MaxLateralLaneChange(r.MaxDecelRadius, Dss);
        if (!AllFinite({r.MaxDecelRadius, maxLateralTurn, maxLateralLane})) return fail();
        d.Labela[12] = len(maxLateralTurn);
        d.Labela[13] = len(maxLateralLane);
    }

    double fCut = f;
    FormatDecimals(fCut, s);
    const QString Q = BareNumber(f);
    d.StopFrameCaption = QStringLiteral("V1(Initial) from Stop Distance (Dss @ ") + Q + QStringLiteral(")");
    d.Labelsnr2 = d.Labelsar2 = QStringLiteral("Critical Turnaway (") + Q + QStringLiteral(")");

    // Critical turnaway: the whole factor f turns the vehicle. A search that cannot
    // meet its tolerance within its bounds leaves its rows empty.
    double dT = 0, dL = 0, tT = 0, tL = 0;
    if (y > 0 && f > 0) {
        const TurnawayBounds bounds{0, 500, 1e-6, SearchPasses};
        const TurnawayResult turn = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::Turn, bounds);
        const TurnawayResult lane = CriticalTurnawaySpeed(y, f, RadiusRule{f, 1}, g, Steering::LaneChange, bounds);
        sol.turnawayFound = turn.found;
        sol.laneTurnawayFound = lane.found;
        sol.TurnawaySpeed = turn.speed;
        sol.LaneTurnawaySpeed = lane.speed;
        dT = turn.speed * turn.speed / (2 * g * f);
        dL = lane.speed * lane.speed / (2 * g * f);
        tT = std::sqrt(dT / (g * f / 2));
        tL = std::sqrt(dL / (g * f / 2));
        if (!AllFinite({dT, dL, tT, tL})) return fail();
    } else {
        sol.turnawayFound = sol.laneTurnawayFound = true;  // the rows show zeros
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
    double upper = 50, lower = 0, t = 25, V2t = 0;
    bool matched = false;
    for (int pass = 1;; ++pass) {
        V2t = V2 + (t + Tr) * a2 * g;
        const double Vreq = V2t + t * f * g;
        if (pass > SearchPasses - 1 || !AllFinite({V2t, Vreq, V1b})) return fail();
        // The speeds meet where the search closes on a crossing inside its range; at
        // its edges (no match within 50 s) they do not.
        const bool closed = upper - lower < 1e-6;
        matched = std::abs(Vreq - V1b) < 1e-6 || (closed && lower > 0 && upper < 50);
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

    // Display.
    auto& a = d.Labela;
    a[1] = len(r.V2SpeedMatchDistance);
    a[0] = len(r.V1SpeedMatchDistance);
    speedPair(7, r.V2FinalSpeed, true);
    if (Ds > 0) {
        d.Labelsnr0 = QStringLiteral("V1 Dist@SpdM:");
        d.Labelsnr0Tip = QStringLiteral("V1 Distance to Speed Match from Time Zero");
        d.Labelsnr12 = QStringLiteral("V2 Dist@SpdM:");
        d.Labelsnr12Tip = QStringLiteral("V2 Distance to Speed Match from Time Zero");
    } else {
        d.Labelsnr0 = QStringLiteral("V1 Dist@Contact:");
        d.Labelsnr0Tip = QStringLiteral("V1 Distance to Contact fromm Time Zero");
        d.Labelsnr12 = QStringLiteral("V2 Dist@Contact:");
        d.Labelsnr12Tip = QStringLiteral("V2 Distance to Contact from Time Zero");
    }
    d.Labelsnr11 = QStringLiteral("V2 Acc (") + QChar(0x00B1) + QStringLiteral(") Time:");
    a[2] = timeText(r.EventTime);
    a[3] = len(Dss);
    a[4] = timeText(r.V1StopTime);
    a[21] = len(r.TurnDistX);
    a[22] = len(r.TurnHypotenuse);
    a[23] = FmtDegrees(turnAngle, s).text;
    a[24] = len(r.ArcRadius);
    a[25] = len(r.TurnArcLength);
    a[26] = seconds(r.TurnArcTime);
    a[31] = len(r.LaneChangeDistX);
    a[32] = len(r.LaneChangeHypotenuse);
    a[33] = FmtDegrees(laneAngle, s).text;
    a[34] = len(r.ArcRadius);
    a[35] = len(r.LaneChangeArcLength);
    a[36] = seconds(r.LaneChangeArcTime);
    if (sol.turnawayFound) {
        a[27] = len(dT);
        a[28] = seconds(tT);
        a[29] = FmtSpeedPrimary(sol.TurnawaySpeed, s).text;
        a[30] = FmtSpeedSecondary(sol.TurnawaySpeed, s).text;
    }
    if (sol.laneTurnawayFound) {
        a[37] = len(dL);
        a[38] = seconds(tL);
        a[39] = FmtSpeedPrimary(sol.LaneTurnawaySpeed, s).text;
        a[40] = FmtSpeedSecondary(sol.LaneTurnawaySpeed, s).text;
    }
    a[5] = len(r.V1MaxDecelDistance);
    a[6] = timeText(t);
    a[10] = len(r.EventMaxDistance);
    a[11] = timeText(r.EventTime);
    a[9] = NumberText(fCut);
    a[7] = FmtSpeedPrimary(r.V1BrakeSpeedShown, s).text;
    a[8] = FmtSpeedPrimary(r.V2BrakeStartSpeed, s).text;
    speedPair(5, r.V1FinalSpeed, false);
    speedPair(11, V1b - (V2 + Tr * a2 * g), false);
    d.commandsEnabled = true;
    d.LabelaDarkRed[10] = d.LabelaDarkRed[11] = r.V2FinalSpeed < 0;

    // The verdict.
    const bool physical = r.V1FinalSpeed >= 0 && r.V2FinalSpeed >= 0 && V2 <= V1b && r.V2FinalSpeed <= V1b;
    if (!physical) return fail();
    return sol;
}

}  // namespace molvane::caf
