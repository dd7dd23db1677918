/*
 * Works out uniform motion by applying closed formulae in an order that lets each value found feed
 * the next. SolveAcceleration has CheckInputCount judge the typed values, fills the blanks in
 * three passes and hands the shown numbers to FormulaLines. EventOf and GivenOf then supply the
 * completed values and the pattern of typed ones, from which SolveTableRow and SolveFdResult solve
 * again with a value changed. State travels through the arguments alone: the row's values and the
 * finite-difference working set are updated in place.
 */
#include "timedistance/acceleration/acceleration_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/solver_support.h"
#include "core/units.h"
#include "timedistance/acceleration/acceleration_formulae.h"

namespace molvane::tda {

InputCount CheckInputCount(const AccelerationCase& c) {
    InputCount r;
    const double si = c.speedInitial.or0(), sf = c.speedFinal.or0();
    // Equal speeds fail as well, and so does a typed final speed of 0 after a positive initial
    // one, because the test asks whether the final speed was given, not whether it is above 0.
    if (si > 0 && c.speedFinal.given() && !(si < sf)) {
        r.speedMessage = QStringLiteral("ERROR: Speed 1 >= Speed 2");
        r.SpeedError = true;
    }
    r.FactorGiven = c.factor.nonZero() ? 1 : 0;
    // An initial speed counts when given, 0 included; the others when not 0.
    r.values.add(c.distance, c.distance.nonZero());
    r.values.add(c.time, c.time.nonZero());
    // Counting a typed 0 lets a start from rest be one of the two values: 0 and a final speed of
    // 88 make a complete pair.
    r.values.add(c.speedInitial, c.speedInitial.given());
    r.values.add(c.speedFinal, sf != 0);
    r.GivenCount = r.values.given();
    if (!(r.FactorGiven == 1 && r.GivenCount == 2)) r.countMessage = InputCountMessage(r.GivenCount, 2);
    return r;
}

namespace {

bool Finite(std::initializer_list<double> v) {
    // Infinity and NaN both fail here, so one test catches a division by zero and the root of a
    // negative number.
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// Which formulae the panel shows for the pair of given values.
std::pair<FormulaBlock, FormulaBlock> ChooseBlocks(const AccelerationCase& c) {
    const bool dGiven = c.distance.given(), tGiven = c.time.given();
    const bool viGiven = c.speedInitial.given(), vfGiven = c.speedFinal.given();
    // Distance and time: the initial speed from both, then the final speed from it.
    if (dGiven && tGiven && !viGiven && !vfGiven) return {FormulaBlock::G, FormulaBlock::H2};
    // The remaining pairs come out as follows: distance with initial speed D and H1, distance with
    // final speed D and F, time with initial speed A and H2, time with final speed B and E, both
    // speeds A and C. The choice goes by what was typed, not by the completed values.
    FormulaBlock first = FormulaBlock::None, second = FormulaBlock::None;
    if (!dGiven)
        first = viGiven ? FormulaBlock::A : (vfGiven ? FormulaBlock::B : FormulaBlock::None);
    else if (!tGiven)
        first = FormulaBlock::D;
    if (!tGiven && !dGiven) {
        second = FormulaBlock::C;
    } else if (!viGiven) {
        if (c.time.or0() > 0)
            second = FormulaBlock::E;
        else if (c.distance.or0() != 0)
            second = FormulaBlock::F;
    } else {
        second = c.distance.or0() > 0 ? FormulaBlock::H1 : FormulaBlock::H2;
    }
    return {first, second};
}

}  // namespace

AccelerationResult SolveAcceleration(const AccelerationCase& c, const Settings& s) {
    AccelerationResult r;
    r.count = CheckInputCount(c);
    // Values typed that no acceleration can have: a factor of 0 (one below 0 is a
    // vehicle that slows at that rate), a distance or time of 0 or below, a speed below
    // 0, and a final speed of 0 (the final speed is what the vehicle reaches).
    bool possible = rule::NotZero(r.notes, c.factor);
    // The &= form evaluates its right side even after a failure, so r.notes collects a note for
    // each bad field and not just the first.
    possible &= rule::AboveZero(r.notes, c.distance);
    possible &= rule::AboveZero(r.notes, c.time);
    possible &= rule::NotBelowZero(r.notes, c.speedInitial);
    possible &= rule::AboveZero(r.notes, c.speedFinal);
    if (!possible) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    // The status is still NotEnoughInputs here, its default. The divisions by g * fa below rely on
    // this return, since a complete count means a factor other than 0.
    if (!r.count.complete()) return r;
    const double g = s.Gravity;
    const double fa = c.factor.or0();
    double D = c.distance.or0(), T = c.time.or0(), Vi = c.speedInitial.or0(), Vf = c.speedFinal.or0();

    // Set ahead of the work so that each early return below reports it; the last block alone turns
    // it into Solved.
    r.status = SolveStatus::NoSolution;
    // Values no vehicle can have give no results rather than impossible ones: a
    // negative distance, time or speed.
    if (D < 0 || T < 0 || Vi < 0 || Vf < 0) return r;
    // True for a blank and for a typed 0. A typed 0 stays as it is: it is one of the two counted
    // values, so just one other is there and no branch finds the two it needs. Distance 100, time
    // 2, fa .5 and g 32.2 give 50 - 16.1 = 33.9.
    if (Vi == 0) {
        if (D > 0 && T > 0) {
            Vi = D / T - g * fa * T / 2;
        } else if (T > 0 && Vf > 0) {
            Vi = Vf - g * fa * T;
        } else if (D > 0 && Vf > 0) {
            const double q = Vf * Vf - 2 * g * D * fa;
            if (q < 0) return r;  // the final speed cannot be reached within the distance
            Vi = std::sqrt(q);
        }
    }
    double S0 = 0, T0 = 0;
    // Distance with initial speed needs all three passes: the first finds T, the second Vf from T,
    // the third S0 and T0 from Vf. With fa .5, g 32.2, distance 100 and a start from rest, T is
    // about 3.52, Vf about 56.7 and S0 comes back as 100.
    for (int pass = 1; pass <= 3; ++pass) {
        if (!(S0 > 0)) {
            S0 = Vf * Vf / (2 * g * fa);
            T0 = std::sqrt(S0 / (g * fa / 2));
        }
        if (T > 0 && c.speedFinal.blank()) Vf = g * fa * T + Vi;
        if (T > 0 && D == 0) D = g * fa * T * T / 2 + Vi * T;
        // Skipped while only the distance and initial speed are known: Vf is still 0 then and
        // would give a false time. The next line takes the time from the distance instead.
        if (!(T > 0 || (D > 0 && Vf == 0))) T = (Vf - Vi) / (g * fa);
        if (c.time.blank() && D != 0) T = (std::sqrt(Vi * Vi + 2 * g * fa * D) - Vi) / (g * fa);
        // A negative factor can stop the vehicle before it covers the distance; the root above is
        // then NaN and the case ends as NoSolution.
        if (!Finite({S0, T0, Vf, D, T})) return r;
    }

    // The formulae, from the numbers as shown.
    FormulaNumbers n;
    const bool imperial = s.on(opt::Imperial);
    n.gText = imperial ? QStringLiteral("32.2") : QStringLiteral("9.81");
    n.g = imperial ? 32.2 : 9.81;
    n.D = FmtLengthFt(D, s).value;
    // T is changed in place, so r.time below gets the cut value, while distance, speeds and factor
    // are returned uncut. It has to come after the passes, or the cut would spread into D and Vf.
    FormatDecimals(T, s);  // the window keeps the time as shown
    n.T = T;
    n.Vi = FmtSpeedSecondaryPerSecond(Vi, s).value;
    n.Vf = FmtSpeedSecondaryPerSecond(Vf, s).value;
    n.fa = fa;
    FormatDecimals(n.fa, s);
    const auto [first, second] = ChooseBlocks(c);
    r.formulae.first = FormulaLines(first, n, s);
    r.formulae.second = FormulaLines(second, n, s);

    r.status = SolveStatus::Solved;
    r.factor = fa;
    r.distance = D;
    r.time = T;
    r.speedInitial = Vi;
    r.speedFinal = Vf;
    r.distanceFromRest = S0;
    r.timeFromRest = T0;
    return r;
}

// The braces fill EventValues by position: factor, distance, time, initial speed, final speed.
// Both returns must keep that order.
EventValues EventOf(const AccelerationCase& c, const AccelerationResult& r) {
    if (r.solved()) return {r.factor.or0(), r.distance.or0(), r.time.or0(), r.speedInitial.or0(), r.speedFinal.or0()};
    return {c.factor.or0(), c.distance.or0(), c.time.or0(), c.speedInitial.or0(), c.speedFinal.or0()};
}

// Flags and numbers are both kept because they differ for a typed 0: the flag is set while the
// number equals that of a blank.
FdGiven GivenOf(const AccelerationCase& c) {
    FdGiven g;
    g.distance = c.distance.given();
    g.time = c.time.given();
    g.speedInitial = c.speedInitial.given();
    g.speedFinal = c.speedFinal.given();
    g.distanceNumber = c.distance.or0();
    g.timeNumber = c.time.or0();
    g.speedFinalNumber = c.speedFinal.or0();
    return g;
}

bool SolveTableRow(double fa, double& D, double& T, double& Vi, double& Vf, double g) {
    // Here 0 stands for unknown. If both T and D are known beside Vf, the value from the distance
    // replaces the one from the time, provided the root is real.
    if (!(Vi > 0)) {
        if (Vf > 0 && T > 0) Vi = Vf - T * g * fa;
        if (Vf > 0 && D > 0 && 2 * g * D * fa <= Vf * Vf) Vi = std::sqrt(Vf * Vf - 2 * g * D * fa);
    }
    for (int pass = 1; pass <= 3; ++pass) {
        if (T > 0 && Vf == 0) Vf = Vi + T * g * fa;
        if (T > 0 && D == 0) D = T * Vi + g * fa * T * T / 2;
        if (!(T > 0 || (Vf == 0 && D > 0))) {
            // With just the initial speed known, as in a row at time 0 or distance 0, the final
            // speed equals it and T becomes 0, so the row still solves.
            if (Vf == 0) Vf = Vi;
            if (fa == 0) return false;
            T = (Vf - Vi) / (fa * g);
        }
        // Takes the time from the distance when the speeds gave none; the next pass can then find
        // Vf from it.
        if (!(T > 0 || D == 0)) {
            const double q = Vi * Vi + 2 * fa * g * D;
            if (fa == 0 || q < 0) return false;
            T = (std::sqrt(q) - Vi) / (fa * g);
        }
    }
    return Finite({D, T, Vi, Vf});
}

std::optional<double> SolveFdResult(FdWorkingSet& w, int FdResultChoice, const FdGiven& given, const Settings& s) {
    // Vf and D are read once and stay fixed. Vi and T are local copies that may be worked out
    // again, and each such step writes the working set as well to keep the two in step.
    const double fa = w.FdFactor, g = s.Gravity, Vf = w.FdSpeedFinal, D = w.FdDistance;
    double Vi = w.FdSpeedInitial, T = w.FdTime;
    if (fa == 0 && FdResultChoice >= 1 && FdResultChoice <= 4) return std::nullopt;
    double result = 0;
    switch (FdResultChoice) {
        case 1: {
            // A time that was not typed depends on the speeds and the factor, so it is worked out
            // again from the values now in the set.
            if (!given.time) w.FdTime = T = (Vf - Vi) / (g * fa);
            const double d =
                given.speedInitial ? g * fa * T * T / 2 + Vi * T : g * fa * T * T / 2 + T * (Vf - g * fa * T);
            result = FmtLengthFt(d, s).display;
            break;
        }
        case 2:
            if (!given.speedInitial) {
                if (given.speedFinalNumber > 0 && given.timeNumber > 0) {
                    w.FdSpeedInitial = Vi = Vf - T * fa * g;
                } else if (given.speedFinalNumber > 0 && given.distanceNumber > 0) {
                    const double q = Vf * Vf - 2 * D * fa * g;
                    if (q < 0) return std::nullopt;
                    w.FdSpeedInitial = Vi = std::sqrt(q);
                }
            }
            result = !given.distance ? (Vf - Vi) / (g * fa)
                                     : (std::sqrt(std::abs(Vi * Vi + 2 * g * fa * D)) - Vi) / (g * fa);
            break;
        case 3: {
            double v = 0;
            if (!given.distance) {
                v = Vf - T * fa * g;
            } else if (!given.time) {
                const double q = Vf * Vf - 2 * D * fa * g;
                if (q < 0) return std::nullopt;
                v = std::sqrt(q);
            } else {
                // Distance and time given (the final speed as well or not): from both.
                if (T == 0) return std::nullopt;
                v = D / T - T * fa * g / 2;
            }
            result = FmtSpeedPrimary(v, s).display;
            break;
        }
        case 4: {
            // Distance 100, time 2, fa .5 and g 32.2 give Vi 33.9 here, and the root below then
            // gives 66.1, the same as 33.9 + 32.2.
            if (!given.speedInitial) {
                if (T == 0) return std::nullopt;
                w.FdSpeedInitial = Vi = D / T - T * fa * g / 2;
            }
            double v = 0;
            if (!given.distance) {
                v = T * fa * g + Vi;
            } else {
                const double q = Vi * Vi + 2 * D * fa * g;
                if (q < 0) return std::nullopt;
                v = std::sqrt(q);
            }
            result = FmtSpeedPrimary(v, s).display;
            break;
        }
        default:
            return std::nullopt;
    }
    // A last check on the converted figure: overflow or NaN becomes nullopt rather than a number
    // in the grid.
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

}  // namespace molvane::tda
