#include "momentum/lowspeed/low_speed_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::lsc {

namespace {

// A quotient that can be formed and stays finite.
std::optional<double> LscQuotient(double numerator, double divisor) {
    if (divisor == 0 || !std::isfinite(divisor)) return std::nullopt;
    const double q = numerator / divisor;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

// The external impulse per unit of mass: g f W2 dT (it always carries W2).
double LscImpulse(const ImpactTerms& t, double dT) { return t.g * t.f * t.W2 * dT; }

}  // namespace

GivenDeltaV WhichDeltaVGiven(const LowSpeedCase& c) {
    const bool one = c.deltaV1.or0() > 0, two = c.deltaV2.or0() > 0;
    if (one && two) return GivenDeltaV::Both;
    if (one) return GivenDeltaV::DeltaV1;
    if (two) return GivenDeltaV::DeltaV2;
    return GivenDeltaV::Neither;
}

ImpactTerms TermsOf(const LowSpeedCase& c, const Settings& s) {
    return {c.friction.or0(), c.weight1.or0(), c.weight2.or0(), s.Gravity};
}

std::optional<double> DeltaV1AtClosing(const ImpactTerms& t, double Vc, double e, double dT) {
    return LscQuotient(t.W2 * (1 + e) * Vc + LscImpulse(t, dT), t.W1 + t.W2);
}

std::optional<double> DeltaV2AtClosing(const ImpactTerms& t, double Vc, double e, double dT) {
    return LscQuotient(t.W1 * (1 + e) * Vc - LscImpulse(t, dT), t.W1 + t.W2);
}

std::optional<double> ClosingFromDeltaV1(const ImpactTerms& t, double dV1, double e, double dT) {
    return LscQuotient((t.W1 + t.W2) * dV1 - LscImpulse(t, dT), (1 + e) * t.W2);
}

std::optional<double> ClosingFromDeltaV2(const ImpactTerms& t, double dV2, double e, double dT) {
    return LscQuotient((t.W1 + t.W2) * dV2 + LscImpulse(t, dT), (1 + e) * t.W1);
}

LowSpeedResult SolveLowSpeedCollision(const LowSpeedCase& c, const Settings& s) {
    LowSpeedResult r;
    rule::NotBelowZero(r.notes, c.friction);
    rule::NotBelowZero(r.notes, c.deltaT);
    rule::Restitution(r.notes, c.restitution);
    rule::AboveZero(r.notes, c.weight1);
    rule::AboveZero(r.notes, c.weight2);
    // A delta-V of 0 or below is one not given (WhichDeltaVGiven): the other one solves.
    r.given = WhichDeltaVGiven(c);
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    if (r.wrongInputCount()) return r;
    // A weight left blank is none, as 0 typed there is: the case waits for it (it gave
    // no closing speed, and the reason fell on the input being edited).
    for (const Quantity* w : {&c.weight1, &c.weight2})
        if (w->blank()) r.notes.push_back({w, QStringLiteral("Missing")});
    if (!r.notes.empty()) return r;
    const ImpactTerms t = TermsOf(c, s);
    const double e = c.restitution.or0(), dT = c.deltaT.or0();
    std::optional<double> Vc, other;
    if (r.given == GivenDeltaV::DeltaV1) {
        Vc = ClosingFromDeltaV1(t, c.deltaV1.or0(), e, dT);
        if (Vc) other = DeltaV2AtClosing(t, *Vc, e, dT);
    } else {
        Vc = ClosingFromDeltaV2(t, c.deltaV2.or0(), e, dT);
        if (Vc) other = DeltaV1AtClosing(t, *Vc, e, dT);
    }
    // A case that forms only part of its results shows none of them.
    if (!Vc || !other) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    r.status = SolveStatus::Solved;
    r.closingSpeed = *Vc;
    if (r.given == GivenDeltaV::DeltaV1) {
        r.deltaV1 = c.deltaV1;
        r.deltaV2 = *other;
    } else {
        r.deltaV1 = *other;
        r.deltaV2 = c.deltaV2;
    }
    return r;
}

std::array<QString, 5> EchoTexts(const LowSpeedCase& c, const Settings& s) {
    // A blank input echoes nothing, though the relations read it as 0.
    const auto echo = [](const Quantity& q, auto text) { return q.given() ? text(q.or0()) : QString(); };
    const auto number = [](double v) { return NumberText(v); };
    return {echo(c.friction, number), echo(c.deltaT, [&](double v) { return FmtSeconds(v, s).text; }),
            echo(c.restitution, number), echo(c.weight1, [&](double v) { return FmtWeight(v, s).text; }),
            echo(c.weight2, [&](double v) { return FmtWeight(v, s).text; })};
}

}  // namespace molvane::lsc
