#include "timedistance/deceleration/deceleration_model.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/avoidance_geometry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/solver_support.h"
#include "core/units.h"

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

InputCheck CheckInputCount(const TddCaptions& c) {
    InputCheck r;
    if (Val(c[8]) > 0 && !c[7].isEmpty() && !(Val(c[7]) > Val(c[8]))) {
        r.SpeedOrderError = true;
        r.speedOrderMessage = QStringLiteral("ERROR: Speed 1 <= Speed 2");
    }
    r.FrictionInputCount = Val(c[1]) != 0 ? 1 : 0;
    const double f = GradeDragFactor(LevelFactorFromGrade(Val(c[1]), Val(c[2])), Val(c[3]), Val(c[4]));
    if (Val(c[4]) * f != 0) r.FrictionInputCount += 1;
    r.MotionInputCount = (Val(c[5]) != 0) + (Val(c[6]) != 0) + (Val(c[7]) != 0) + (!c[8].isEmpty());
    r.countMessage = InputCountMessage(r.MotionInputCount, 2);
    return r;
}

double CriticalTurnawaySpeed(double L, double f, double ffull, double g, bool returning, bool& found) {
    const TurnawayResult r = molvane::CriticalTurnawaySpeed(
        L, f, RadiusRule{ffull, 1}, g, returning ? Steering::LaneChange : Steering::Turn, DecelerationTurnawayBounds);
    found = r.found;
    return r.speed;
}

DecelerationSolution SolveDeceleration(const TddCaptions& c, const InputCheck& counts, const Settings& s) {
    DecelerationSolution result;
    DecelerationDisplay& out = result.display;
    const double g = s.Gravity;
    std::array<double, TddInputCount> iv{};
    const auto keepValues = [&] { std::copy_n(iv.begin(), result.values.size(), result.values.begin()); };

    // Inputs, from the captions as they stand. A step whose value cannot be formed (a
    // division by zero, the root of a negative number, an overflow) is skipped: its
    // target keeps what it had.
    iv[2] = Val(c[2]);
    iv[3] = Val(c[3]);
    iv[4] = Val(c[4]);
    iv[6] = Val(c[6]);
    auto in = [&](int i, void (*conv)(double&, const Settings&)) {
        double v = c[i].isEmpty() ? 0 : Val(c[i]);
        conv(v, s);
        iv[i] = v;
    };
    in(1, InAccel);
    in(5, InLengthFt);
    in(7, InSpeed);
    in(8, InSpeed);
    in(9, InLengthFt);

    StoreIfFinite(iv[10], LevelFactorFromGrade(iv[1], iv[2]));
    StoreIfFinite(iv[11], GradeDragFactor(iv[10], iv[3], iv[4]));
    StoreIfFinite(iv[12], GradeDragFactor(iv[10], iv[3], 100));

    if (counts.FrictionInputCount != 2 || counts.MotionInputCount != 2 || counts.SpeedOrderError) {
        keepValues();
        return result;
    }
    // Values no vehicle can have give no results rather than impossible ones: a
    // negative friction, braking, distance, time or speed, or a drag factor that does
    // not slow the vehicle (a stopping distance below zero).
    const bool impossible = iv[1] < 0 || iv[4] < 0 || iv[5] < 0 || iv[6] < 0 || iv[7] < 0 || iv[8] < 0 || !(iv[11] > 0);
    if (impossible) {
        out.status = SolveStatus::NoSolution;
        keepValues();
        return result;
    }
    out.status = SolveStatus::Solved;

    SolvedResults& r = result.Solved;

    const double mu = iv[1], f = iv[11], ffull = iv[12];
    double &D = iv[5], &T = iv[6], &Vi = iv[7], &Vf = iv[8];
    const double L = iv[9];

    if (Val(c[7]) == 0) {
        if (Val(c[5]) > 0 && Val(c[6]) > 0)
            StoreIfFinite(Vi, D / T + g * f * T / 2);
        else if (Val(c[6]) > 0)
            StoreIfFinite(Vi, g * f * T + Vf);
        else if (Val(c[5]) != 0)
            StoreIfFinite(Vi, std::sqrt(Vf * Vf + g * D * 2 * f));
    }

    for (int pass = 0; pass < 3; ++pass) {
        if (!(r.StopDistanceMu > 0)) {
            StoreIfFinite(r.StopDistanceMu, Vi * Vi / (2 * g * mu));
            StoreIfFinite(r.StopTimeMu, std::sqrt(r.StopDistanceMu / (g * mu / 2)));
            StoreIfFinite(r.StopDistance, Vi * Vi / (2 * g * f));
            StoreIfFinite(result.EventTime, std::sqrt(r.StopDistance / (g * f / 2)));
            StoreIfFinite(r.StopDistanceFull, Vi * Vi / (2 * g * ffull));
            StoreIfFinite(r.StopTimeFull, std::sqrt(r.StopDistanceFull / (g * ffull / 2)));
        }
        if (L != 0 && !(r.SwerveDistance > 0)) {
            // The path radius at the full-braking factor is twice its stopping distance.
            StoreIfFinite(r.SwerveDistance, TurnRun(L, 2 * r.StopDistanceFull) * Sgn(r.StopDistanceMu - L));
            StoreIfFinite(r.SwerveReturnDistance,
                          LaneChangeRun(L, 2 * r.StopDistanceFull) * Sgn(r.StopDistanceFull - L / 2));
        }
        if (T > 0 && c[8].isEmpty()) StoreIfFinite(Vf, Vi - g * f * T);
        if (T > 0 && D == 0) StoreIfFinite(D, Vi * T - T * T * g * f / 2);
        if ((!(D > 0) || Vf != 0) && !(T > 0)) StoreIfFinite(T, (Vi - Vf) / (g * f));
        if (D != 0 && !(Val(c[6]) > 0)) {
            const double q = Vi * Vi - g * f * 2 * D;
            StoreIfFinite(T, (Vi - Sgn(q) * std::sqrt(std::abs(q))) / (g * f));
        }
    }

    BuildMotionFormulae(result.Formulae, iv, c, s);

    if (L > 0) {
        StoreIfFinite(r.SwerveReturnChord,
                      std::sqrt(r.SwerveReturnDistance * r.SwerveReturnDistance + (L / 2) * (L / 2)));
        StoreIfFinite(r.SwerveChord, std::sqrt(r.SwerveDistance * r.SwerveDistance + L * L));
        StoreIfFinite(r.SwerveRadius, ArcRadiusThrough(r.SwerveDistance, L));
        // An arc sine that cannot be formed (ratio of 1 or more) keeps the one held
        // before: the swerve and return starts from 0, the swerve takes the swerve and
        // return's of this run.
        double asinHeld = 0;
        double ratio = r.SwerveReturnChord / 2 / r.SwerveRadius;
        ArcSineStep(asinHeld, ratio);
        out.SwerveReturnAngle = 2 * asinHeld * DegPerRad;
        StoreIfFinite(r.SwerveReturnArcLength, asinHeld * r.SwerveRadius * 2);
        ratio = r.SwerveChord / 2 / r.SwerveRadius;
        ArcSineStep(asinHeld, ratio);
        out.SwerveAngle = 2 * asinHeld * DegPerRad;
        StoreIfFinite(r.SwerveArcLength, asinHeld * r.SwerveRadius * 2);
        StoreIfFinite(r.SwerveReturnArcTime, r.SwerveReturnArcLength / Vi);
        StoreIfFinite(r.SwerveArcTime, r.SwerveArcLength / Vi);
        BuildSwerveFormulae(result.Formulae, iv, r.SwerveDistance, r.SwerveReturnDistance, s);

        result.SwerveSolved = true;
        out.TurnawaySpeed = CriticalTurnawaySpeed(L, f, ffull, g, false, out.TurnawayFound);
        out.TurnawayReturnSpeed = CriticalTurnawaySpeed(L, f, ffull, g, true, out.TurnawayReturnFound);
        StoreIfFinite(out.TurnawayDistance, out.TurnawaySpeed * out.TurnawaySpeed / (2 * g * f));
        StoreIfFinite(out.TurnawayReturnDistance, out.TurnawayReturnSpeed * out.TurnawayReturnSpeed / (2 * g * f));
        StoreIfFinite(r.TurnawayStopTime, std::sqrt(out.TurnawayDistance / (g * f / 2)));
        StoreIfFinite(r.TurnawayReturnStopTime, std::sqrt(out.TurnawayReturnDistance / (g * f / 2)));
    }

    // Output panel.
    out.Dataout[1] = TrimmedNumberText(iv[1], s);
    out.Dataout[2] = TrimmedNumberText(iv[2], s);
    out.Dataout[3] = TrimmedNumberText(iv[10], s);
    out.Dataout[4] = TrimmedNumberText(iv[3], s);
    out.Dataout[5] = TrimmedNumberText(iv[4], s);
    out.Dataout[6] = TrimmedNumberText(iv[11], s);
    out.Dataout[7] = FmtAccelPrimary(iv[11], s).text;
    out.Dataout[8] = FmtAccelSecondary(iv[11], s).text;
    out.Dataout[9] = FmtLengthFt(D, s).text;
    out.Dataout[10] = FmtLengthFt(r.StopDistance, s).text;
    double t = T;
    out.Dataout[11] = FmtSeconds(t, s).text;
    t = result.EventTime;
    out.Dataout[12] = FmtSeconds(t, s).text;
    out.Dataout[13] = FmtSpeedPrimary(Vi, s).text;
    out.Dataout[14] = FmtSpeedSecondary(Vi, s).text;
    out.Dataout[15] = FmtSpeedPrimary(Vf, s).text;
    out.Dataout[16] = FmtSpeedSecondary(Vf, s).text;

    // Swerve panels.
    out.showSwervePanels = result.SwerveSolved;
    if (result.SwerveSolved) {
        auto seconds = [&](double v) { return FmtSeconds(v, s).text; };
        auto len = [&](double v) { return FmtLengthFt(v, s).text; };
        auto& a = out.Labela;
        a[21] = len(r.SwerveDistance);
        a[31] = len(r.SwerveReturnDistance);
        a[22] = len(r.SwerveChord);
        a[32] = len(r.SwerveReturnChord);
        a[23] = FmtDegrees(out.SwerveAngle, s).text;
        a[33] = FmtDegrees(out.SwerveReturnAngle, s).text;
        a[24] = a[34] = len(r.SwerveRadius);
        a[25] = len(r.SwerveArcLength);
        a[35] = len(r.SwerveReturnArcLength);
        a[26] = seconds(r.SwerveArcTime);
        a[36] = seconds(r.SwerveReturnArcTime);
        // A turnaway search that could not meet its tolerance inside 0..500 ft/s
        // shows nothing rather than the edge of the search interval.
        if (out.TurnawayFound) {
            a[27] = len(out.TurnawayDistance);
            a[28] = seconds(r.TurnawayStopTime);
            a[29] = FmtSpeedPrimary(out.TurnawaySpeed, s).text;
            a[30] = FmtSpeedSecondary(out.TurnawaySpeed, s).text;
        }
        if (out.TurnawayReturnFound) {
            a[37] = len(out.TurnawayReturnDistance);
            a[38] = seconds(r.TurnawayReturnStopTime);
            a[39] = FmtSpeedPrimary(out.TurnawayReturnSpeed, s).text;
            a[40] = FmtSpeedSecondary(out.TurnawayReturnSpeed, s).text;
        }
        out.Frame3Caption = "Given Lateral Distance: " + len(L);
        const double R = r.SwerveRadius, half = r.StopDistanceFull;
        StoreIfFinite(out.MaxLateralSwerve, MaxLateralTurn(R, half));
        StoreIfFinite(out.MaxLateralLaneChange, MaxLateralLaneChange(R, half));
        a[9] = len(out.MaxLateralSwerve);
        a[0] = len(out.MaxLateralLaneChange);
    }
    keepValues();
    return result;
}

void StoreSolution(DecelerationData& d, const DecelerationSolution& r) {
    std::copy(r.values.begin() + 1, r.values.end(), d.InputValues.begin() + 1);
    if (!r.solved()) return;
    d.Solved = r.Solved;
    d.EventTime = r.EventTime;
    d.SwerveSolved = r.SwerveSolved;
    d.Formulae = r.Formulae;
}

InputCheck CountsOf(const DecelerationData& d) {
    InputCheck k;
    k.FrictionInputCount = d.FrictionInputCount;
    k.MotionInputCount = d.MotionInputCount;
    k.SpeedOrderError = d.SpeedOrderError;
    return k;
}

DecelerationDisplay CheckAndSolve(DecelerationData& d, const TddCaptions& captions, const Settings& s) {
    const InputCheck chk = CheckInputCount(captions);
    d.FrictionInputCount = chk.FrictionInputCount;
    d.MotionInputCount = chk.MotionInputCount;
    d.SpeedOrderError = chk.SpeedOrderError;
    const DecelerationSolution r = SolveDeceleration(captions, chk, s);
    StoreSolution(d, r);
    return r.display;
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
