#include "avoidance/braking/braking_model.h"

#include <cmath>

#include "core/angles.h"
#include "core/input_rules.h"
#include "core/settings.h"

namespace molvane::bta {

namespace {

// A root of a negative number cannot be formed; a difference that is negative only
// by rounding (an exact stop at the impact point) counts as 0.
Quantity Root(double v, double scale) {
    if (v < 0 && v > -1e-9 * std::abs(scale)) v = 0;
    return v >= 0 ? FiniteOrBlank(std::sqrt(v)) : Quantity();
}

Quantity Sum(const Quantity& a, const Quantity& b) {
    return a.given() && b.given() ? FiniteOrBlank(a.or0() + b.or0()) : Quantity();
}
Quantity Product(const Quantity& a, const Quantity& b) {
    return a.given() && b.given() ? FiniteOrBlank(a.or0() * b.or0()) : Quantity();
}

}  // namespace

QString StopsShortOfImpact() { return QStringLiteral("Vehicle 1 stops short of the impact"); }

BrakingResult SolveBraking(const BrakingCase& c, const Settings& s) {
    BrakingResult r;
    // The impact and clear distances and the reaction time are sizes: one below 0 is
    // no case at all, so nothing is formed from it; nor is a braking above the whole.
    // Mu, the braking percent and V1 at 0 or below only keep the result panels hidden
    // (the output column still echoes them with the factors formed from them), and a
    // V2 at 0 or below only the clear panel. A grade is a slope either way.
    bool possible = true;
    for (const Quantity* q : {&c.impactDistance, &c.reactionTime, &c.clearDistance})
        possible = rule::NotBelowZero(r.notes, *q) && possible;
    possible = rule::AtMostHundredPercent(r.notes, c.brakingPercent) && possible;
    if (!possible) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const double g = s.Gravity;
    const double mu = c.mu.or0(), gt = c.gradeTest.or0(), gs = c.gradeScene.or0();
    const double p = c.brakingPercent.or0(), V1 = c.speed1.or0(), D = c.impactDistance.or0();
    const double tr = c.reactionTime.or0(), V2 = c.speed2.or0(), Dc = c.clearDistance.or0();
    // The output column echoes what was typed: a blank input shows blank, though the
    // computation reads it as 0 (a blank grade is level, a blank reaction time none).
    r.mu = c.mu, r.gradeTest = c.gradeTest, r.gradeScene = c.gradeScene, r.brakingPercent = c.brakingPercent;
    r.speed1 = c.speed1, r.impactDistance = c.impactDistance, r.typedReactionTime = c.reactionTime, r.reactionTime = tr;
    r.speed2 = c.speed2, r.clearDistance = c.clearDistance;

    // The factors are formed, a blank read as 0, once anything is typed: a new window
    // shows no factor of 0 formed from nothing.
    const bool nothingTyped = rule::NothingTyped({&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1,
                                                  &c.impactDistance, &c.reactionTime, &c.speed2, &c.clearDistance});
    if (!nothingTyped) r.levelFactor = FiniteOrBlank(LevelFactorFromGrade(mu, gt));
    if (r.levelFactor.given()) r.dragFactor = FiniteOrBlank(GradeDragFactor(r.levelFactor.or0(), gs, p));
    // Every braking result divides by the drag factor: one of 0 or below (a downhill
    // grade steeper than the braking holds) forms none of them.
    const bool braking = r.dragFactor.given() && r.dragFactor.or0() > 0;
    const Quantity fg = braking ? FiniteOrBlank(r.dragFactor.or0() * g) : Quantity();

    // Vehicle 2 clears only while it moves: a speed of 0 or below has no clear time at
    // all, never one of 0 seconds (nor one below 0).
    if (V2 > 0)
        r.clearTime = FiniteOrBlank(Dc / V2);
    else if (c.speed2.given())
        r.notes.push_back({&c.speed2, QStringLiteral("Must be greater than 0 for vehicle 2 to clear")});

    // The result panels need Mu, the braking percent and V1 above 0; a typed value that
    // keeps them hidden says so. One below 0 forms none of their rows (a reaction
    // distance below 0 is none), while one of 0 still forms what it can, for the
    // diagram.
    // Once anything is typed, a blank one of them is missing, and so is a blank V2
    // while it alone keeps the clear panel hidden.
    for (const Quantity* q : {&c.mu, &c.brakingPercent, &c.speed1}) {
        if (q->given() && !(q->or0() > 0)) r.notes.push_back({q, rule::MustBeAboveZero()});
        if (!q->given() && !nothingTyped) r.notes.push_back({q, QStringLiteral("Missing")});
    }
    r.resultsShown = mu > 0 && p > 0 && V1 > 0;
    if (r.resultsShown && !c.speed2.given()) r.notes.push_back({&c.speed2, QStringLiteral("Missing")});
    if (mu < 0 || p < 0 || V1 < 0) return r;

    if (fg.given()) r.stopDistance = FiniteOrBlank(V1 * V1 / (2 * fg.or0()));
    if (r.stopDistance.given() && fg.given()) r.stopTime = Root(r.stopDistance.or0() / (fg.or0() / 2), 1);

    // Impact from the actual speed. Vehicle 1 stops short of the impact point when
    // V1^2 < 2 f g D: there is no impact, so the rows that need one stay blank.
    r.reactionDistance = FiniteOrBlank(tr * V1);
    if (fg.given()) {
        const double A = fg.or0();
        const Quantity root = Root(V1 * V1 - 2 * D * A, V1 * V1);
        if (root.given()) {
            r.impactTime = FiniteOrBlank((V1 - root.or0()) / A);
            if (r.impactTime.given()) {
                const double Td = r.impactTime.or0();
                r.impactBrakingDistance = FiniteOrBlank(V1 * Td - A * Td * Td / 2);
                r.impactSpeedByTime = FiniteOrBlank(V1 - Td * A);
                if (r.impactBrakingDistance.given())
                    r.impactSpeedByDistance = Root(V1 * V1 - 2 * r.impactBrakingDistance.or0() * A, V1 * V1);
            }
        }
    }
    r.impact = r.impactTime.given();
    if (fg.given() && !r.impact) r.notes.push_back({&c.impactDistance, StopsShortOfImpact()});
    r.impactTotalTime = Sum(r.impactTime, tr);
    r.stopTotalTime = Sum(r.stopTime, tr);
    r.impactTotalDistance = Sum(r.reactionDistance, r.impactBrakingDistance);
    r.stopTotalDistance = Sum(r.reactionDistance, r.stopDistance);

    // Brake to stop before impact: reaction plus braking distance equals S.
    const Quantity S = Sum(r.reactionDistance, D);
    if (fg.given() && S.given()) {
        const double A = fg.or0(), k = A * tr;
        const Quantity root = Root(k * k + 2 * A * S.or0(), k * k);
        if (root.given()) r.stopSpeed = FiniteOrBlank(root.or0() - k);
        if (r.stopSpeed.given()) r.stopBrakingTime = FiniteOrBlank(r.stopSpeed.or0() / A);
        if (r.stopBrakingTime.given()) {
            const double Vs = r.stopSpeed.or0(), Ts = r.stopBrakingTime.or0();
            r.stopBrakingDistance = FiniteOrBlank(Vs * Ts - A * Ts * Ts / 2);
        }
    }
    r.stopReactionDistance = Product(r.stopSpeed, tr);
    r.stopSpeedTotalTime = Sum(r.stopBrakingTime, tr);
    r.stopSpeedTotalDistance = Sum(r.stopReactionDistance, r.stopBrakingDistance);

    // Brake to clear: braking at A for t1 + ClearTime covers S - Vc tr, so vehicle 1
    // reaches the impact point ClearTime later than it did. A uses the same gravity
    // as every other result; t1 needs an impact (V1^2 >= 2 A D).
    const double CT = r.clearTime.or0();
    Quantity t1;
    if (fg.given()) {
        const double A = fg.or0();
        const Quantity root = Root((V1 / A) * (V1 / A) - 2 * D / A, (V1 / A) * (V1 / A));
        if (root.given()) t1 = FiniteOrBlank(V1 / A - root.or0());
        if (t1.given() && S.given()) {
            const double brakingTime = t1.or0() + CT, total = t1.or0() + tr + CT;
            if (total != 0) r.clearSpeed = FiniteOrBlank((brakingTime * brakingTime * A / 2 + S.or0()) / total);
            if (r.clearSpeed.given()) {
                const double Vc = r.clearSpeed.or0();
                // Vehicle 1 that would stop before vehicle 2 clears has no speed at clear.
                const double Vk = Vc - brakingTime * A;
                if (Vk >= 0)
                    r.clearEndSpeed = FiniteOrBlank(Vk);
                else
                    r.notes.push_back({&c.speed2, QStringLiteral("Vehicle 1 stops before vehicle 2 clears")});
                r.clearStopDistance = FiniteOrBlank(Vc * Vc / (2 * A));
            }
            if (r.clearStopDistance.given()) r.clearStopTime = Root(r.clearStopDistance.or0() / (A / 2), 1);
        }
    }
    r.clearReactionDistance = Product(r.clearSpeed, tr);
    if (r.clearSpeed.given() && t1.given()) {
        r.clearBrakingTime = FiniteOrBlank(t1.or0() + CT);
        r.clearTotalTime = Sum(r.clearBrakingTime, tr);
    }
    r.clearStopTotalTime = Sum(r.clearStopTime, tr);
    if (S.given() && r.clearReactionDistance.given())
        r.clearBrakingDistance = FiniteOrBlank(S.or0() - r.clearReactionDistance.or0());
    r.clearTotalDistance = S;
    r.clearStopTotalDistance = Sum(r.clearReactionDistance, r.clearStopDistance);

    // A drag factor that does not brake leaves the braking rows empty: the grade says so.
    if (!braking && mu > 0 && p > 0) {
        const Quantity& grade = r.levelFactor.given() && r.levelFactor.or0() > 0 ? c.gradeScene : c.gradeTest;
        r.notes.push_back({&grade, NoBrakingOnThisGrade()});
    }
    r.clearShown = r.resultsShown && r.clearTime.given();
    return r;
}

}  // namespace molvane::bta
