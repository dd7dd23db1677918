#include "timedistance/three_phase/three_phase_model.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"

namespace molvane::atd {

double& ThreePhaseInputs::operator[](int k) {
    switch (k) {
        case 1:
            return S1;
        case 2:
            return fa;
        case 3:
            return T2;
        case 4:
            return fT;
        case 5:
            return fD;
        case 6:
            return S4;
        default:
            return DT;
    }
}

Quantity& ThreePhaseCase::input(int k) {
    switch (k) {
        case SpeedInitialInput:
            return speedInitial;
        case FactorAccInput:
            return factorAcc;
        case TimeTrnInput:
            return timeTrn;
        case FactorTrnInput:
            return factorTrn;
        case FactorDecInput:
            return factorDec;
        case SpeedFinalInput:
            return speedFinal;
        default:
            return distanceTotal;
    }
}

const Quantity& ThreePhaseCase::input(int k) const { return const_cast<ThreePhaseCase&>(*this).input(k); }

ThreePhaseInputs InputsOf(const ThreePhaseCase& c) {
    ThreePhaseInputs in;
    for (int k = 1; k <= MainInputs; ++k) in[k] = c.input(k).or0();
    return in;
}

bool AllInputsGiven(const ThreePhaseCase& c) {
    for (int k = 1; k <= MainInputs; ++k)
        if (!c.input(k).given()) return false;
    return true;
}

QString NoSolutionText() { return QStringLiteral("No Solution Possible for Data Entered!"); }

namespace {

constexpr double Tolerance = 1e-7;  // ft

// The values of one pass.
struct Pass {
    double D1 = 0, D2 = 0, D3 = 0, S2 = 0, S3 = 0, T1 = 0, T3 = 0, sum = 0;
    bool reversed = false;  // the transition stopped the vehicle and turned its speed
};

}  // namespace

ThreePhaseSolution SolveThreePhase(const ThreePhaseInputs& in, double g, const BisectionLimits& limits) {
    ThreePhaseSolution r;
    const double S1 = in.S1, fa = in.fa, T2 = in.T2, fT = in.fT, fD = in.fD, S4 = in.S4, DT = in.DT;
    for (double x : {S1, fa, T2, fT, fD, S4, DT, g})
        if (!std::isfinite(x)) return r;
    r.status = SolveStatus::NoSolution;

    double low = 0, high = DT, D1 = DT / 2;
    Pass p;  // the last complete pass
    double D2previous = 0, T3previous = 0;
    const int passLimit = std::max(1, limits.passLimit);
    for (int pass = 1; pass <= passLimit; ++pass) {
        r.passes = pass;
        Pass q;
        q.D1 = D1;
        const double r1 = S1 * S1 + 2 * D1 * fa * g;
        if (!(r1 >= 0)) return r;  // the acceleration cannot reach this distance
        q.S2 = std::sqrt(r1);
        q.T1 = fa == 0 ? 0 : (q.S2 - S1) / (g * fa);
        if (q.S2 * q.S2 - 2 * D2previous * fT * g < 0) return r;
        q.D2 = q.S2 * T2 - T2 * T2 * g * fT / 2;
        // The transition's end speed: S2 - g fT T2. Below 0 the vehicle stopped within
        // the transition, and the distance formula would carry it on backwards.
        const double end = q.S2 - g * fT * T2;
        q.reversed = end < -1e-9 * std::max(1.0, q.S2);
        q.S3 = std::sqrt(std::max(0.0, q.S2 * q.S2 - 2 * q.D2 * fT * g));
        q.T3 = fD == 0 ? T3previous : (q.S3 - S4) / (g * fD);
        q.D3 = q.S3 * q.T3 - q.T3 * q.T3 * g * fD / 2;
        q.sum = q.D1 + q.D2 + q.D3;
        for (double x : {q.S2, q.T1, q.D2, q.S3, q.T3, q.D3, q.sum})
            if (!std::isfinite(x)) return r;
        D2previous = q.D2;
        T3previous = q.T3;
        p = q;
        if (!q.reversed && std::abs(q.sum - DT) < Tolerance) {
            r.converged = true;
            break;
        }
        // A reversed transition counts as too short: more acceleration distance
        // raises the speed that enters the transition.
        if (q.reversed || DT - q.sum > 0)
            low = D1;
        else
            high = D1;
        D1 = high - (high - low) / 2;
    }

    r.PhaseSpeeds = {0, S1, p.S2, p.S3, S4};
    r.PhaseDistances = {0, p.D1, p.D2, p.D3};
    r.PhaseTimes = {0, p.T1, T2, p.T3};
    r.TimeTotal = p.T1 + T2 + p.T3;
    r.DistanceSum = p.sum;
    if (p.reversed) return r;  // cleared: the motion cannot be formed
    if (fD == 0 && p.S3 - S4 > 1e-9 * std::max(1.0, p.S3)) {
        r.finalSpeedUnreached = true;
        return r;
    }
    r.resultsShown = true;
    if (!r.converged && std::abs(p.sum - DT) > 1e-6 + 1e-12 * std::abs(DT)) return r;
    if (limits.finalCheck && !(fD >= 0 && p.S3 >= S4)) return r;
    r.status = SolveStatus::Solved;
    return r;
}

ThreePhaseResult SolveThreePhase(const ThreePhaseCase& c, const Settings& s) {
    ThreePhaseResult r;
    // A positive fa raises the speed, positive fT and fD lower it: an fa or fT below 0
    // is a phase of the other sense, which the bisection solves (or finds no solution
    // for). A speed, a transition time or a deceleration factor below 0, and a total
    // distance of 0 or below, are values no phase can have.
    bool possible = true;
    for (const Quantity* q : {&c.speedInitial, &c.timeTrn, &c.factorDec, &c.speedFinal})
        possible &= rule::NotBelowZero(r.notes, *q);
    possible &= rule::AboveZero(r.notes, c.distanceTotal);
    if (!possible) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    if (!AllInputsGiven(c)) return r;  // all seven are required; nothing to say yet
    const ThreePhaseInputs in = InputsOf(c);
    r.solution = SolveThreePhase(in, s.Gravity, WindowLimits);
    r.status = r.solution.status;
    if (r.solution.finalSpeedUnreached)
        r.notes.push_back({&c.factorDec, QStringLiteral("Must be above 0 to slow to the final speed")});
    if (!r.shown()) return r;
    const ThreePhaseSolution& p = r.solution;
    r.speedInitial = in.S1;
    r.speedTransitionStart = p.PhaseSpeeds[2];
    r.speedTransitionEnd = p.PhaseSpeeds[3];
    r.speedFinal = in.S4;
    r.factorAcc = in.fa;
    r.factorTrn = in.fT;
    r.factorDec = in.fD;
    r.distanceTotal = in.DT;
    r.distanceAcc = p.PhaseDistances[1];
    r.distanceTrn = p.PhaseDistances[2];
    r.distanceDec = p.PhaseDistances[3];
    r.timeTotal = p.TimeTotal;
    r.timeAcc = p.PhaseTimes[1];
    r.timeTrn = p.PhaseTimes[2];
    r.timeDec = p.PhaseTimes[3];
    return r;
}

QString FactorText(double f, const Settings& s) {
    FormatDecimals(f, s);
    return NumberText(f);
}

QString SecondsText(double t, const Settings& s) { return FmtSecondsShort(t, s).text; }

}  // namespace molvane::atd
