#pragma once
// One vehicle that accelerates, passes through a transition of given duration and
// decelerates to a final speed, over a given total distance. The acceleration
// distance D1 is found by bisection so that D1 + D2 + D3 meets the total; the window
// solves its own inputs with it and the tables solve copies of them with a trial
// value in one place. Everything here is pure: values and settings in, values and
// texts out.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"
#include "core/solver_support.h"

namespace molvane::atd {

// Indices of frmTDATD.InputValues (and of the window's Label array).
inline constexpr int SpeedInitialInput = 1, FactorAccInput = 2, TimeTrnInput = 3, FactorTrnInput = 4,
                     FactorDecInput = 5, SpeedFinalInput = 6, DistanceTotalInput = 7;
inline constexpr int MainInputs = 7;
inline constexpr int FirstCell = 8, LastCell = 28;
inline constexpr int RangePercent = 29, IntervalPercent = 30;
inline constexpr int ValueCount = 31;  // 1..30; element 0 unused
inline constexpr double BlankMarker = -99.9999;
// Minimum cell of table variable k (1..7); Maximum and Interval follow it.
constexpr int RowCell(int k) { return 3 * k + 5; }

using ThreePhaseValues = std::array<double, ValueCount>;

// The seven main inputs in internal units (ft/s, g, s, ft).
struct ThreePhaseInputs {
    double S1 = 0, fa = 0, T2 = 0, fT = 0, fD = 0, S4 = 0, DT = 0;
    double& operator[](int k);  // 1..7 in the order of the inputs
};
ThreePhaseInputs InputsFrom(const ThreePhaseValues& v);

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
};

// The bisection. All values belong to one pass: D1 is the distance of the pass whose
// speeds, times and other distances are reported. A transition that would bring the
// vehicle to a stop and on to a reversed speed, a root of a negative number, or a
// last pass whose distances miss the total are no solution.
ThreePhaseSolution SolveThreePhase(const ThreePhaseInputs& in, double g, const BisectionLimits& limits = WindowLimits);

// The message of a case without a solution.
QString NoSolutionText();

// The output labels Data(1)..Data(25) of a solution (all empty unless resultsShown
// or solved) and their tool tips.
using ThreePhaseOutputs = std::array<QString, 26>;
ThreePhaseOutputs OutputTexts(const ThreePhaseInputs& in, const ThreePhaseSolution& r, const Settings& s);
// Whether Data(21) (D3) and Data(25) (T3) are shown in dark red: their value is below 0.
bool NegativeShown(const ThreePhaseSolution& r, int dataIndex);

}  // namespace molvane::atd
