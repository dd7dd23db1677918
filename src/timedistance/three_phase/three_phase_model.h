#pragma once
// One vehicle that accelerates, passes through a transition of given duration and
// decelerates to a final speed, over a given total distance. The acceleration
// distance D1 is found by bisection so that D1 + D2 + D3 meets the total; the window
// solves its own inputs with it and the tables solve copies of them with a trial
// value in one place. Everything here is pure: values and settings in, values and
// texts out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::atd {

// The window's control indices (its Label array), named once: the binding table ties
// each to its field of the case. The main inputs are also the rows of the
// Iteration/FD menu.
enum MainInput {
    SpeedInitialInput = 1,
    FactorAccInput,
    TimeTrnInput,
    FactorTrnInput,
    FactorDecInput,
    SpeedFinalInput,
    DistanceTotalInput,
    MainInputs = DistanceTotalInput
};
inline constexpr int FirstCell = 8, LastCell = 28;
inline constexpr int RangePercent = 29, IntervalPercent = 30;
// Minimum cell of table variable k (1..7); Maximum and Interval follow it.
constexpr int RowCell(int k) { return 3 * k + 5; }

// The output labels Data(1..25), named once.
enum Output {
    SpeedInitialShown = 1,
    SpeedInitialShown2,
    SpeedTransitionStartShown,
    SpeedTransitionStartShown2,
    SpeedTransitionEndShown,
    SpeedTransitionEndShown2,
    SpeedFinalShown,
    SpeedFinalShown2,
    FactorAccShown,
    RateAccShown,
    RateAccShown2,
    FactorTrnShown,
    RateTrnShown,
    RateTrnShown2,
    FactorDecShown,
    RateDecShown,
    RateDecShown2,
    DistanceTotalShown,
    DistanceAccShown,
    DistanceTrnShown,
    DistanceDecShown,
    TimeTotalShown,
    TimeAccShown,
    TimeTrnShown,
    TimeDecShown,
    OutputCount = TimeDecShown
};

// What the user types into the three-phase window, in internal units (ft/s, g, s,
// ft, percent). A fresh window's menu cells and percentages hold 0, as its case file
// writes them.
struct ThreePhaseCase {
    Quantity speedInitial, factorAcc, timeTrn, factorTrn, factorDec, speedFinal, distanceTotal;
    std::array<MenuCells, MainInputs + 1> cells{};  // by MainInput (element 0 unused)
    Quantity rangePercent = 0.0, intervalPercent = 0.0;

    // The main input k (1..7) in the order of the inputs.
    Quantity& input(int k);
    const Quantity& input(int k) const;
};

// The seven main inputs in internal units (ft/s, g, s, ft).
struct ThreePhaseInputs {
    double S1 = 0, fa = 0, T2 = 0, fT = 0, fD = 0, S4 = 0, DT = 0;
    double& operator[](int k);  // 1..7 in the order of the inputs
};
// The main inputs of a case, 0 where blank.
ThreePhaseInputs InputsOf(const ThreePhaseCase& c);
// Whether every main input of the case is given.
bool AllInputsGiven(const ThreePhaseCase& c);

// What differs between the window's solve and a table row's solve.
struct BisectionLimits {
    int passLimit = 200;
    // The window also checks the solution it found: a negative deceleration factor
    // or a final speed above the end-of-transition speed has no solution. A table
    // row shows such a case as computed (a negative deceleration time).
    bool finalCheck = true;
};
inline constexpr BisectionLimits WindowLimits{200, true};
inline constexpr BisectionLimits TableLimits{60000, false};

struct ThreePhaseSolution {
    // NotEnoughInputs: a main input is blank (nothing shown, no message);
    // NoSolution: no motion meets the data ("No Solution Possible for Data Entered!").
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // With NoSolution: whether the last consistent pass is still shown (the final
    // check failed) or the outputs are cleared (a pass could not be formed).
    bool resultsShown = false;
    std::array<double, 5> PhaseSpeeds{};     // 1..4: S1, S2, S3, S4
    std::array<double, 4> PhaseDistances{};  // 1..3
    std::array<double, 4> PhaseTimes{};      // 1..3
    double TimeTotal = 0, DistanceSum = 0;
    int passes = 0;
    bool converged = false;
    // No deceleration (f (Dec) 0) and a final speed below the speed the transition
    // leaves: nothing brings the vehicle down to it, so the pass shown would claim a
    // final speed it never reaches. No solution, the outputs cleared.
    bool finalSpeedUnreached = false;
};

// The bisection. All values belong to one pass: D1 is the distance of the pass whose
// speeds, times and other distances are reported. A transition that would bring the
// vehicle to a stop and on to a reversed speed, a root of a negative number, a last
// pass whose distances miss the total, or a final speed below the end of the
// transition with no deceleration to reach it are no solution.
ThreePhaseSolution SolveThreePhase(const ThreePhaseInputs& in, double g, const BisectionLimits& limits = WindowLimits);

// The message of a case without a solution.
QString NoSolutionText();

struct ThreePhaseResult {
    // NotEnoughInputs: a main input is blank (nothing shown, no message);
    // NoSolution: no motion meets the data ("No Solution Possible for Data Entered!").
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // Why a case gives no results, by input: a speed, transition time or deceleration
    // factor below 0, a total distance of 0 or below (a transition time of 0 is no
    // transition; an acceleration or transition factor below 0 has the other sense),
    // a deceleration factor of 0 where the final speed lies below the end of the
    // transition.
    std::vector<FieldNote> notes;
    ThreePhaseSolution solution;  // the bisection's pass (the graph draws it)
    // What the outputs show: the solved motion, or with NoSolution the last consistent
    // pass when only the final check failed; blank otherwise.
    Quantity speedInitial, speedTransitionStart, speedTransitionEnd, speedFinal;  // ft/s
    Quantity factorAcc, factorTrn, factorDec;                                     // g
    Quantity distanceTotal, distanceAcc, distanceTrn, distanceDec;                // ft
    Quantity timeTotal, timeAcc, timeTrn, timeDec;                                // s
    bool solved() const { return status == SolveStatus::Solved; }
    // Whether the outputs show values (solved, or the final check failed).
    bool shown() const { return solved() || solution.resultsShown; }
};

// The window's solve: every main input given, the bisection with the window's limits.
ThreePhaseResult SolveThreePhase(const ThreePhaseCase& c, const Settings& s);

// How the outputs show a factor ("0", ".2") and a time (" 2.0157  s").
QString FactorText(double f, const Settings& s);
QString SecondsText(double t, const Settings& s);

}  // namespace molvane::atd
