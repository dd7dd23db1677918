#include "avoidance/braking/braking_model.h"

#include <cmath>
#include <optional>

#include "core/angles.h"
#include "core/units.h"

namespace molvane::bta {

namespace {

using Opt = std::optional<double>;

// A value that cannot be formed (not finite) stays empty.
Opt Finite(double v) { return std::isfinite(v) ? Opt(v) : std::nullopt; }
// A root of a negative number cannot be formed; a difference that is negative only
// by rounding (an exact stop at the impact point) counts as 0.
Opt Root(double v, double scale) {
    if (v < 0 && v > -1e-9 * std::abs(scale)) v = 0;
    return v >= 0 ? Finite(std::sqrt(v)) : std::nullopt;
}

struct Texts {
    const Settings& s;
    QString bare(const Opt& v) const { return v ? TrimmedNumberText(*v, s) : QString(); }
    QString length(const Opt& v) const { return v ? FmtLengthFt(*v, s).text : QString(); }
    QString shortSeconds(const Opt& v) const {
        if (!v) return {};
        double c = v.value_or(0);
        return FmtSecondsShort(c, s).text;
    }
    QString seconds(const Opt& v) const {
        if (!v) return {};
        double c = v.value_or(0);
        return FmtSeconds(c, s).text;
    }
    QString primary(const Opt& v) const { return v ? FmtSpeedPrimary(*v, s).text : QString(); }
    QString secondary(const Opt& v) const { return v ? FmtSpeedSecondary(*v, s).text : QString(); }
};

Opt Sum(Opt a, Opt b) { return a && b ? Finite(*a + *b) : std::nullopt; }
Opt Product(Opt a, Opt b) { return a && b ? Finite(*a * *b) : std::nullopt; }

}  // namespace

BrakingSolution ComputeBrakingManeuver(const BrakingValues& inputs, const Settings& s) {
    BrakingSolution r;
    r.values = inputs;
    BrakingDisplay& d = r.display;
    const Texts t{s};
    const double g = s.Gravity;
    const double mu = inputs[MuInput], gt = inputs[GradeTestInput], gs = inputs[GradeSceneInput];
    const double p = inputs[BrakingPercentInput], V1 = inputs[Speed1Input], D = inputs[ImpactDistanceInput];
    const double tr = inputs[ReactionTimeInput], V2 = inputs[Speed2Input], Dc = inputs[ClearDistanceInput];

    d.timeCaption = QStringLiteral("Time @") + FmtSpeedPrimary(V1, s).text;
    d.distanceCaption = QStringLiteral("Distance @") + FmtSpeedPrimary(V1, s).text;

    const Opt fL = Finite(LevelFactorFromGrade(mu, gt));
    const Opt fDrag = fL ? Finite(GradeDragFactor(*fL, gs, p)) : std::nullopt;
    r.values[LevelFactorValue] = fL.value_or(0);
    r.values[DragFactorValue] = fDrag.value_or(0);
    // Every braking result divides by the drag factor: one of 0 or below (a downhill
    // grade steeper than the braking holds) forms none of them.
    const Opt f = fDrag && *fDrag > 0 ? fDrag : std::nullopt;
    const Opt fg = f ? Finite(*f * g) : std::nullopt;

    const Opt stopDistance = fg ? Finite(V1 * V1 / (2 * *fg)) : std::nullopt;
    const Opt stopTime = stopDistance && fg ? Root(*stopDistance / (*fg / 2), 1) : std::nullopt;
    r.StopDistance = stopDistance.value_or(0);
    r.StopTime = stopTime.value_or(0);

    // The output column.
    d.Dataout[1] = t.bare(mu);
    d.Dataout[2] = t.bare(gt);
    d.Dataout[3] = t.bare(fL);
    d.Dataout[4] = t.bare(gs);
    d.Dataout[5] = t.bare(p);
    d.Dataout[6] = t.bare(fDrag);
    if (fDrag) {
        d.Dataout[7] = FmtAccelPrimary(*fDrag, s).text;
        d.Dataout[8] = FmtAccelSecondary(*fDrag, s).text;
    }
    d.Dataout[9] = t.primary(V1);
    d.Dataout[10] = t.secondary(V1);
    d.Dataout[11] = t.length(D);
    d.Dataout[12] = t.seconds(tr);
    d.Dataout[13] = t.primary(V2);
    d.Dataout[14] = t.secondary(V2);
    d.Dataout[15] = t.length(Dc);
    // Vehicle 2 clears only while it moves: a speed of 0 or below (or a negative clear
    // distance) has no clear time at all, never one of 0 seconds.
    Opt clearTime;
    if (V2 > 0 && Dc >= 0) clearTime = Finite(Dc / V2);
    if (!(V2 > 0)) d.inputNotes[Speed2Input] = QStringLiteral("Must be greater than 0 for vehicle 2 to clear");
    if (Dc < 0) d.inputNotes[ClearDistanceInput] = QStringLiteral("Must not be below 0");
    r.ClearTime = clearTime.value_or(0);
    d.Dataout[0] = t.seconds(clearTime);

    // Impact from the actual speed. Vehicle 1 stops short of the impact point when
    // V1^2 < 2 f g D: there is no impact, so the rows that need one stay empty.
    const Opt reactionDistance = Finite(tr * V1);
    Opt Td, Dd, ViT, ViD;
    if (fg) {
        const Opt root = Root(V1 * V1 - 2 * D * *fg, V1 * V1);
        if (root) {
            Td = Finite((V1 - *root) / *fg);
            if (Td) {
                Dd = Finite(V1 * *Td - *fg * *Td * *Td / 2);
                ViT = Finite(V1 - *Td * *fg);
                if (Dd) ViD = Root(V1 * V1 - 2 * *Dd * *fg, V1 * V1);
            }
        }
    }
    r.impact = Td.has_value();
    d.Labela[0] = t.shortSeconds(stopTime);
    d.Labela[1] = t.shortSeconds(tr);
    d.Labela[2] = t.shortSeconds(Td);
    d.Labela[3] = t.shortSeconds(Sum(Td, tr));
    d.Labela[4] = t.shortSeconds(Sum(stopTime, tr));
    d.Labelb[0] = t.length(stopDistance);
    d.Labelb[1] = t.length(reactionDistance);
    d.Labelb[2] = t.length(Dd);
    d.Labelb[3] = t.length(Sum(reactionDistance, Dd));
    d.Labelb[4] = t.length(Sum(reactionDistance, stopDistance));
    d.Labela[5] = t.primary(ViT);
    d.Labela[6] = t.secondary(ViT);
    d.Labelb[5] = t.primary(ViD);
    d.Labelb[6] = t.secondary(ViD);

    // Brake to stop before impact: reaction plus braking distance equals S.
    const Opt S = Sum(reactionDistance, D);
    Opt Vs, Ts, Ds;
    if (fg && S) {
        const double k = *fg * tr;
        const Opt root = Root(k * k + 2 * *fg * *S, k * k);
        if (root) Vs = Finite(*root - k);
        if (Vs) Ts = Finite(*Vs / *fg);
        if (Ts) Ds = Finite(*Vs * *Ts - *fg * *Ts * *Ts / 2);
    }
    const Opt VsReaction = Product(Vs, tr);
    d.Labela[7] = d.Label2[12] = t.primary(Vs);
    d.Labela[8] = d.Label2[14] = t.secondary(Vs);
    d.Labela[9] = t.shortSeconds(Ts);
    d.Labela[10] = d.Label2[2] = t.shortSeconds(tr);
    d.Labela[11] = d.Label2[4] = t.shortSeconds(Ts);
    d.Labela[12] = d.Label2[10] = t.shortSeconds(Sum(Ts, tr));
    d.Labela[13] = t.shortSeconds(Sum(Ts, tr));
    d.Labela[14] = t.length(Ds);
    d.Labela[15] = d.Label2[3] = t.length(VsReaction);
    d.Labela[16] = d.Label2[5] = t.length(Ds);
    d.Labela[17] = d.Label2[0] = t.length(Sum(VsReaction, Ds));
    d.Labela[18] = t.length(Sum(VsReaction, Ds));

    // Brake to clear: braking at A for t1 + ClearTime covers S - Vc tr, so vehicle 1
    // reaches the impact point ClearTime later than it did. A uses the same gravity
    // as every other result; t1 needs an impact (V1^2 >= 2 A D).
    const double CT = r.ClearTime;
    Opt t1, Vc, Vk, Dk, Tk;
    if (fg) {
        const double A = *fg;
        const Opt root = Root((V1 / A) * (V1 / A) - 2 * D / A, (V1 / A) * (V1 / A));
        if (root) t1 = Finite(V1 / A - *root);
        if (t1 && S) {
            const double braking = *t1 + CT, total = *t1 + tr + CT;
            if (total != 0) Vc = Finite((braking * braking * A / 2 + *S) / total);
            if (Vc) Vk = Finite(*Vc - braking * A);
            if (Vc) Dk = Finite(*Vc * *Vc / (2 * A));
            if (Dk) Tk = Root(*Dk / (A / 2), 1);
        }
    }
    const Opt VcReaction = Product(Vc, tr);
    const Opt braking = t1 ? Finite(*t1 + CT) : std::nullopt;
    d.Labelb[7] = d.Label2[13] = t.primary(Vc);
    d.Labelb[8] = d.Label2[15] = t.secondary(Vc);
    d.Labelb[19] = d.Label2[16] = t.primary(Vk);
    d.Labelb[20] = d.Label2[17] = t.secondary(Vk);
    d.Labelb[9] = t.shortSeconds(Tk);
    d.Labelb[10] = d.Label2[6] = t.shortSeconds(tr);
    d.Labelb[11] = d.Label2[8] = t.shortSeconds(Vc ? braking : std::nullopt);
    d.Labelb[12] = d.Label2[11] = t.shortSeconds(Vc ? Sum(braking, tr) : std::nullopt);
    d.Labelb[13] = t.shortSeconds(Sum(Tk, tr));
    d.Labelb[14] = t.length(Dk);
    d.Labelb[15] = d.Label2[7] = t.length(VcReaction);
    d.Labelb[16] = d.Label2[9] = t.length(S && VcReaction ? Finite(*S - *VcReaction) : std::nullopt);
    d.Labelb[17] = d.Label2[1] = t.length(S);
    d.Labelb[18] = t.length(Sum(VcReaction, Dk));

    d.resultsShown = mu > 0 && p > 0 && V1 > 0;
    d.clearShown = d.resultsShown && clearTime.has_value();
    return r;
}

}  // namespace molvane::bta
