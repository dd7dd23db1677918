#include "trucks/weight_balance/wab_model.h"

#include <cmath>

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

WabResult ComputeWeightBalance(const WabCase& c) {
    WabResult r;
    r.status = SolveStatus::NoSolution;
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
        if (!Divide(Am, W, share)) return r;
        kingpinCg = g + (L - g) * share;
        if (!Divide(W * kingpinCg, L, a2)) return r;
        K = W - a2;
        A = W - K;
    } else if (Am > 0 && Km > 0) {
        r.option = WabOption::Option2A;
        A = Am;
        K = Km;
        if (!Divide(L * Am, Km + Am, kingpinCg)) return r;
    } else if (Wr > 0 && Am == 0 && Km == 0 && Wg == 0) {
        r.option = WabOption::Option1;
        double ta = 0, la = 0;
        if (!Divide(Wr * cr, L, ta) || !Divide(cc * Wc, L, la)) return r;
        K = (Wc - la) + (Wr - ta);
        A = ta + la;
        if (!Divide(A * L, Wc + Wr, kingpinCg)) return r;
    }
    if (r.option != WabOption::Option1) cr = cc = 0;
    r.kingpinToTrailerCg = cr;
    r.kingpinToCargoCg = cc;

    // The tractor and the whole rig, by moments about the steer axle. The measured
    // kingpin weight is part of the rig only where it describes it (2A): with 2B the
    // landing gear and trailer axle weighings hold the whole trailer already.
    const double kingpinPart = r.option == WabOption::Option2B ? 0 : Km;
    double dt = 0, dk = 0, combined = 0;
    if (!Divide(a * Wt, b, dt) || !Divide(f * K, b, dk)) return r;
    const double drive = dt + dk, steer = (K - dk) + (Wt - dt);
    r.steerToTrailerAxle = f + L;  // the kingpin stands over the fifth wheel
    if (!Divide(b * drive + r.steerToTrailerAxle * A, Wr + Wt + Wc + Am + kingpinPart + Wg, combined)) return r;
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
