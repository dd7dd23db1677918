#include "momentum/inline/inline_momentum_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/inline/inline_momentum_formulae.h"

namespace molvane::vim {

const Quantity& MainInput(const InlineCase& c, int index) {
    switch (index) {
        case Weight1:
            return c.weight1;
        case Weight2:
            return c.weight2;
        case Restitution:
            return c.restitution;
        case ImpactSpeed1:
            return c.impactSpeed1;
        default:
            return c.deltaV1;
    }
}

Quantity& MainInput(InlineCase& c, int index) {
    return const_cast<Quantity&>(MainInput(static_cast<const InlineCase&>(c), index));
}

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

InlineResult SolveInlineMomentum(const InlineCase& c, const Settings&) {
    InlineResult r;
    // A blank input reads 0, as an empty box always has.
    const double dv1 = c.deltaV1.or0(), w1 = c.weight1.or0(), w2 = c.weight2.or0();
    const double e = c.restitution.or0(), v1 = c.impactSpeed1.or0();
    // Weights no vehicle can have and a restitution beyond its range give no results
    // rather than impossible ones (e = 2 gave a closing speed).
    // A delta-V of vehicle 1 of 0 or below closes nothing: no collision to solve.
    rule::AboveZero(r.notes, c.deltaV1);
    rule::AboveZero(r.notes, c.weight1);
    rule::AboveZero(r.notes, c.weight2);
    rule::Restitution(r.notes, c.restitution);
    if (!r.notes.empty()) return r;
    // A delta-V or weight left blank is none, as 0 typed there is: the case waits for
    // it, and once anything is typed each one left blank says so. A blank restitution
    // or impact speed reads 0, which is a case (a plastic impact, vehicle 1 at rest).
    if (!rule::NothingTyped({&c.deltaV1, &c.weight1, &c.weight2, &c.restitution, &c.impactSpeed1}))
        for (const Quantity* q : {&c.deltaV1, &c.weight1, &c.weight2})
            if (q->blank()) r.notes.push_back({q, QStringLiteral("Missing")});
    if (c.deltaV1.blank() || c.weight1.blank() || c.weight2.blank()) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const std::optional<double> closing = momentum::CollinearClosingSpeed(dv1, w1, w2, e);
    if (!closing) return r;  // W2 of 0 or e of -1
    const double vc = *closing;
    const double dv2 = (e + 1) * vc - dv1;  // = DV1 W1 / W2
    const double vs = vc * e;
    const double v2 = vc - v1;

    // The velocity the two weights share through the impact, along vehicle 1's
    // direction, and the momentum P they carry: normally vehicle 2's velocity is -V2
    // there; the rule's other branch (a closing speed below both impact speeds, which
    // only a negative V1 gives) adds the two momenta as they stand.
    const bool added = vc < v1 && vc < v2;
    const std::optional<double> common = momentum::CommonVelocity(v1, w1, added ? v2 : -v2, w2);
    if (!common) return r;
    const double shared = added ? *common : std::fabs(*common);
    const double p = (w1 + w2) * shared;
    if (!AllFinite({dv2, vs, v2, p})) return r;

    r.status = SolveStatus::Solved;
    r.deltaV1 = dv1;
    r.weight1 = w1;
    r.weight2 = w2;
    r.restitution = e;
    r.impactSpeed1 = v1;
    r.closingSpeed = vc;
    r.deltaV2 = dv2;
    r.separationSpeed = vs;
    if (vc != 0) r.ratio = FiniteOrBlank(vs / vc);
    r.impactSpeed2 = v2;
    r.momentumBefore = p;

    // After the impact the slower vehicle moves at x and the faster at x + Vs, both in
    // the direction the momentum carries them; f is the faster one's weight, so
    // (W1 + W2) x + f Vs = P. The faster one is the vehicle ahead in that direction:
    // vehicle 1 when vehicle 2 brings the larger momentum head-on, else vehicle 2 (in a
    // rear-end impact vehicle 2 runs ahead). Equal momenta share Vs evenly.
    const double m1 = v1 * w1, m2 = v2 * w2;
    const double f = m2 == m1 ? (w1 + w2) / 2 : (m2 > m1 ? w1 : w2);
    const double x = shared - f * vs / (w1 + w2);
    if (std::isfinite(x) && x >= 0) {
        const bool vehicle1Faster = m2 >= m1;
        r.postImpactSpeed3 = vehicle1Faster ? x + vs : x;
        r.postImpactSpeed4 = vehicle1Faster ? x : x + vs;
        r.momentumAfter = FiniteOrBlank((w1 + w2) * x + f * vs);
        if (!r.momentumAfter.given()) r.postImpactSpeed3 = r.postImpactSpeed4 = Quantity();
    }

    return r;
}

FormulaLines InlineFormulae(const InlineResult& r, const Settings& s) {
    if (!r.solved()) return {};
    FormulaValues fv;
    fv.deltaV1 = r.deltaV1.or0();
    fv.weight1 = r.weight1.or0();
    fv.weight2 = r.weight2.or0();
    fv.restitution = r.restitution.or0();
    fv.impactSpeed1 = r.impactSpeed1.or0();
    fv.closingSpeed = r.closingSpeed.or0();
    fv.deltaV2 = r.deltaV2.or0();
    fv.separationSpeed = r.separationSpeed.or0();
    fv.impactSpeed2 = r.impactSpeed2.or0();
    return InlineFormulaLines(fv, s);
}

}  // namespace molvane::vim
