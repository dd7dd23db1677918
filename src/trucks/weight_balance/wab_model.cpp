#include "trucks/weight_balance/wab_model.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"
#include "core/unit_factors.h"

namespace molvane::wab {

bool IsWeightInput(int i) {
    switch (i) {
        case TractorWeight:
        case TrailerWeight:
        case CargoWeight:
        case MeasuredKingpinWeight:
        case LandingGearWeight:
        case MeasuredTrailerAxleWeight:
            return true;
        default:
            return false;
    }
}

namespace {

// A quotient, or nothing when the divisor is 0 or the result is no finite number.
bool Divide(double numerator, double divisor, double& out) {
    if (divisor == 0) return false;
    const double v = numerator / divisor;
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

// The input of largest size: the one a result out of range grew from.
const Quantity* LargestInput(const WabCase& c) {
    const Quantity* largest = &c.inputs[1];
    for (int i = 1; i <= InputCount; ++i)
        if (std::fabs(c.in(i)) > std::fabs(largest->or0())) largest = &c.inputs[size_t(i)];
    return largest;
}

WabResult ComputeWeightBalance(const WabCase& c) {
    WabResult r;
    r.status = SolveStatus::NoSolution;
    // A weight or a distance below 0 has no meaning here, nor a wheelbase or a trailer
    // of no length; every way the case fails below says which input it fails on.
    for (int i = 1; i <= InputCount; ++i)
        if (i == SteerToDriveAxle || i == KingpinToTrailerAxle)
            rule::AboveZero(r.notes, c.inputs[size_t(i)]);
        else
            rule::NotBelowZero(r.notes, c.inputs[size_t(i)]);
    if (!r.notes.empty()) return r;
    // A length no length unit can show (its centimetres beyond the range of numbers,
    // with a hundredfold to spare) is no length of a rig: 1e308 in as the wheelbase
    // would put the whole tractor on its steer axle.
    for (int i = 1; i <= InputCount; ++i)
        if (!IsWeightInput(i) && !std::isfinite(c.in(i)*unit::CmPerIn * 100))
            r.notes.push_back({&c.inputs[size_t(i)], QStringLiteral("Out of range")});
    if (!r.notes.empty()) return r;
    if (std::none_of(c.inputs.begin(), c.inputs.end(), [](const Quantity& q) { return q.given(); })) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const auto fail = [&r](const Quantity& q, const QString& reason) {
        r.notes.push_back({&q, reason});
        return r;
    };
    const auto missingOrOutOfRange = [&](int divisor) {
        const Quantity& q = c.inputs[size_t(divisor)];
        return q.or0() == 0 ? fail(q, q.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing"))
                            : fail(*LargestInput(c), QStringLiteral("Out of range"));
    };
    const double Wt = c.in(TractorWeight), a = c.in(SteerToTractorCg), f = c.in(SteerToFifthWheel),
                 b = c.in(SteerToDriveAxle), L = c.in(KingpinToTrailerAxle), Wr = c.in(TrailerWeight),
                 Wc = c.in(CargoWeight), Km = c.in(MeasuredKingpinWeight), g = c.in(KingpinToLandingGear),
                 Wg = c.in(LandingGearWeight), Am = c.in(MeasuredTrailerAxleWeight);
    double cr = c.in(KingpinToTrailerCg), cc = c.in(KingpinToCargoCg);

    // The trailer side: what the kingpin and the trailer axle carry, and the CG of
    // trailer plus load behind the kingpin. With no option both are 0.
    double K = 0, A = 0, kingpinCg = 0;
    if (Am > 0 && Wg > 0) {
        // 2B stands whenever its weighings are given, 2A's measured kingpin weight aside.
        r.option = WabOption::Option2B;
        const double W = Wg + Am;
        double share = 0, a2 = 0;
        if (!Divide(Am, W, share)) return fail(*LargestInput(c), QStringLiteral("Out of range"));
        kingpinCg = g + (L - g) * share;
        if (!Divide(W * kingpinCg, L, a2)) return missingOrOutOfRange(KingpinToTrailerAxle);
        K = W - a2;
        A = W - K;
    } else if (Am > 0 && Km > 0) {
        r.option = WabOption::Option2A;
        A = Am;
        K = Km;
        if (!Divide(L * Am, Km + Am, kingpinCg)) return fail(*LargestInput(c), QStringLiteral("Out of range"));
    } else if (Wr > 0 && Am == 0 && Km == 0 && Wg == 0) {
        r.option = WabOption::Option1;
        double ta = 0, la = 0;
        if (!Divide(Wr * cr, L, ta) || !Divide(cc * Wc, L, la)) return missingOrOutOfRange(KingpinToTrailerAxle);
        K = (Wc - la) + (Wr - ta);
        A = ta + la;
        if (!Divide(A * L, Wc + Wr, kingpinCg)) return fail(*LargestInput(c), QStringLiteral("Out of range"));
    }
    if (r.option != WabOption::Option1) cr = cc = 0;
    r.kingpinToTrailerCg = cr;
    r.kingpinToCargoCg = cc;

    // The tractor and the whole rig, by moments about the steer axle. The measured
    // kingpin weight is part of the rig only where it describes it (2A): with 2B the
    // landing gear and trailer axle weighings hold the whole trailer already.
    const double kingpinPart = r.option == WabOption::Option2B ? 0 : Km;
    double dt = 0, dk = 0, combined = 0;
    if (!Divide(a * Wt, b, dt) || !Divide(f * K, b, dk)) return missingOrOutOfRange(SteerToDriveAxle);
    const double drive = dt + dk, steer = (K - dk) + (Wt - dt);
    r.steerToTrailerAxle = f + L;  // the kingpin stands over the fifth wheel
    if (!Divide(b * drive + r.steerToTrailerAxle * A, Wr + Wt + Wc + Am + kingpinPart + Wg, combined))
        return Wr + Wt + Wc + Am + kingpinPart + Wg == 0 ? missingOrOutOfRange(TractorWeight)
                                                         : fail(*LargestInput(c), QStringLiteral("Out of range"));
    r.kingpinTotal = K;
    r.steerAxle = FiniteOrBlank(steer);
    r.driveAxle = FiniteOrBlank(drive);
    r.trailerAxle = FiniteOrBlank(A);
    r.axleTotal = FiniteOrBlank(steer + drive + A);
    r.tractor = Wt;
    if (Wr != 0) {
        r.componentACaption = QStringLiteral("Trailer:"), r.componentA = Wr;
    } else if (Wg != 0) {
        r.componentACaption = QStringLiteral("LG Weight:"), r.componentA = Wg;
    } else {
        r.componentACaption = QStringLiteral("Kingpin:"), r.componentA = Km;
    }
    if (Wc != 0)
        r.componentBCaption = QStringLiteral("Load:"), r.componentB = Wc;
    else
        r.componentBCaption = QStringLiteral("Trailer Axle:"), r.componentB = Am;
    r.componentTotal = FiniteOrBlank(Wr + Wt + Wc + Am + kingpinPart + Wg);
    r.kingpinToTrailerLoadCg = FiniteOrBlank(kingpinCg);
    r.steerToCombinedCg = FiniteOrBlank(combined);
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::wab
