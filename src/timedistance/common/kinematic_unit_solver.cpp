/*
 * Completes a uniform motion from the values given. SolveKinematicUnit copies them into the
 * result, and the acceleration and deceleration solvers work on that copy through references, so a
 * step sees what earlier steps stored. Their writes go through KinematicSteps, which drops a value
 * that is not finite and may end the solve there. The order of the steps therefore decides the
 * outcome, within a pass as well as across the three passes.
 */
#include "timedistance/common/kinematic_unit_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/solver_support.h"

namespace molvane {

namespace {

// Keeps the fault rule: a value that could not be formed is not stored; under
// EndSolve nothing is stored after the first such value.
class KinematicSteps {
public:
    explicit KinematicSteps(ArithmeticFaultRule rule) : rule_(rule) {}

    bool store(double& target, double value) {
        if (ended_) return false;
        // NaN from Quotient or Root travels through the rest of a formula, so this one test
        // catches a failed part as well as an overflow.
        if (!std::isfinite(value)) {
            faulted_ = true;
            if (rule_ == ArithmeticFaultRule::EndSolve) ended_ = true;
            return false;
        }
        target = value;
        return true;
    }
    bool ended() const { return ended_; }
    bool faulted() const { return faulted_; }

private:
    ArithmeticFaultRule rule_;
    bool ended_ = false;
    bool faulted_ = false;
};

constexpr double NotFormed = std::numeric_limits<double>::quiet_NaN();

double Quotient(double a, double b) { return b == 0 ? NotFormed : a / b; }
double Root(double x) { return x < 0 ? NotFormed : std::sqrt(x); }

// The rest distance and time of the first pass whose guard distance is above 0.
void RestStep(KinematicSteps& k, const KinematicUnitInput& in, double speed, double& guard, KinematicUnitResult& r) {
    // A speed of 0 leaves the guard at 0, so a later pass tries again once the speed is known. At
    // 30 ft/s with a rate of 15 the distance is 900 / 30 = 30 ft and the time the root of 30 / 7.5
    // = 2 s.
    if (!in.wantRest || guard > 0) return;
    k.store(guard, Quotient(speed * speed, 2 * in.rest.guardRate));
    k.store(r.RestDistance, Quotient(speed * speed, 2 * in.rest.rate));
    k.store(r.RestTime, Root(Quotient(r.RestDistance, in.rest.rate / 2)));
}

void SolveAccelerationUnit(KinematicSteps& k, const KinematicUnitInput& in, const KinematicRules& rules,
                           KinematicUnitResult& r) {
    const double a = in.rate;
    double &D = r.D, &T = r.T, &Vi = r.Vi, &Vf = r.Vf;
    if (in.shownVi == 0) {
        // D = 100, T = 5 and a = 4 give Vi = 20 - 10 = 10. In the last rule a final speed too low
        // for the distance fails the condition, so it leaves Vi alone and does not count as a
        // fault.
        if (in.shownD > 0 && in.shownT > 0)
            k.store(Vi, Quotient(D, T) - a * T / 2);
        else if (in.shownT > 0 && in.shownVf > 0)
            k.store(Vi, Vf - a * T);
        else if (in.shownD > 0 && (!rules.accelerationRootNeedsFinalSpeed || in.shownVf > 0) && Vf * Vf >= 2 * a * D)
            k.store(Vi, Root(Vf * Vf - 2 * a * D));
    }
    double guard = 0;
    // With a = 10, D = 20 and the rest blank, pass 1 forms T = 2 and pass 2 forms Vf = 20.
    // RestStep runs ahead of Vf, so only pass 3 can form the rest values from it.
    for (int pass = 0; pass < 3 && !k.ended(); ++pass) {
        RestStep(k, in, Vf, guard, r);
        if (T > 0 && in.shownVf == 0) k.store(Vf, a * T + Vi);
        if (T > 0 && D == 0) k.store(D, T * T * a / 2 + Vi * T);
        // With D known and Vf still 0 the speeds would give a zero or negative time, so T is left
        // to the distance step below.
        if (!(T > 0) && (!(D > 0) || Vf != 0)) k.store(T, Quotient(Vf - Vi, a));
        if (D != 0 || T == 0) k.store(T, Quotient(Root(Vi * Vi + 2 * a * D) - Vi, a));
    }
}

void SolveDecelerationUnit(KinematicSteps& k, const KinematicUnitInput& in, KinematicUnitResult& r) {
    const double a = in.rate;
    double &D = r.D, &T = r.T, &Vi = r.Vi, &Vf = r.Vf;
    if (in.shownVi == 0) {
        if (in.shownD > 0 && in.shownT > 0)
            k.store(Vi, a * T / 2 + Quotient(D, T));
        else if (T > 0)
            k.store(Vi, a * T + Vf);
        else if (in.shownD != 0)
            k.store(Vi, Root(Vf * Vf + 2 * D * a));
    }
    double guard = 0;
    for (int pass = 0; pass < 3 && !k.ended(); ++pass) {
        RestStep(k, in, Vi, guard, r);
        if (T > 0 && in.finalEmpty) k.store(Vf, Vi - a * T);
        if (T > 0 && D == 0) k.store(D, Vi * T - T * T * a / 2);
        if (!(T > 0) && (!(D > 0) || Vf != 0)) k.store(T, Quotient(Vi - Vf, a));
        if (D != 0 || T == 0) {
            // Beyond the stopping distance q is negative and the root counts as a negative final
            // speed. Vi = 20, a = 10 and D = 40 give q = -400 and T = 4, and an empty final speed
            // then becomes -20 in the next pass.
            const double q = Vi * Vi - 2 * a * D;
            k.store(T, Quotient(Vi - Sgn(q) * std::sqrt(std::abs(q)), a));
        }
    }
}

// A vehicle that decelerates stops at Vi^2 / 2a: it cannot end below standstill nor
// cover more than that distance. A small allowance keeps a stop computed from its own
// distance (Vi = root of 2 a D) a solution despite rounding.
bool PassesItsStop(const KinematicUnitResult& r, double a) {
    const double stop = r.Vi * r.Vi;
    const double needed = 2 * a * r.D;
    // The allowance grows with the square of the speed; the floor of 1 keeps it above 0 for a
    // vehicle at rest.
    const double allowance = 1e-9 * std::max(1.0, stop);
    return r.Vf < -1e-9 * std::max(1.0, std::abs(r.Vi)) || needed > stop + allowance;
}

}  // namespace

KinematicUnitResult SolveKinematicUnit(const KinematicUnitInput& in, const KinematicRules& rules) {
    KinematicUnitResult r;
    r.D = in.D;
    r.T = in.T;
    r.Vi = in.Vi;
    r.Vf = in.Vf;
    KinematicSteps k(rules.faults);
    switch (in.motion) {
        case KinematicMotion::Acceleration:
            SolveAccelerationUnit(k, in, rules, r);
            break;
        case KinematicMotion::Deceleration:
            SolveDecelerationUnit(k, in, r);
            break;
        case KinematicMotion::ConstantSpeed:
            if (!rules.solveConstantSpeed) break;
            r.Vf = r.Vi;
            // A given distance wins over a given time: D = 100 at Vi = 50 stores T = 2 even if
            // another time was typed. With both empty only Vf is set.
            if (!in.distanceEmpty)
                k.store(r.T, Quotient(r.D, r.Vi));
            else if (!in.timeEmpty)
                k.store(r.D, r.Vi * r.T);
            break;
    }
    r.faulted = k.faulted();
    if (k.ended()) {
        r.status = SolveStatus::NoSolution;
    } else if (in.motion == KinematicMotion::Deceleration && rules.decelerationStopsAtRest &&
               PassesItsStop(r, in.rate)) {
        r.status = SolveStatus::NoSolution;
    }
    return r;
}

}  // namespace molvane
