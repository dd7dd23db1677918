#pragma once
// The break fracture energy of a pole and the vehicle speed that carries it: from the
// pole's circumference C (in) BFE = 0.014 * C^4.38 (ft*lbf), and from BFE and the
// vehicle weight W (lb) V = Sqr(BFE / (0.5 * W / g)) (ft/s). Pure: the typed case and
// the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::bfe {

// The window's inputs (its Label array), named once.
inline constexpr int Weight = 1, Circumference = 2;
// The window's panels (Frame), buttons (Command) and the formula rows' labels (LabelF1 to LabelF4: 1 the first formula,
// 2 the second).
inline constexpr int InputPanel = 1, ResultsPanel = 2, CommandPanel = 3;
inline constexpr int DocumentCommand = 1, OpenCommand = 2, SaveCommand = 3, FormulaeCommand = 4;
inline constexpr int FirstFormula = 1, SecondFormula = 2;
// The outputs (Data): the weight and circumference computed with, the fracture energy
// and its equivalent speed in the primary and the secondary unit.
inline constexpr int WeightOutput = 1, CircumferenceOutput = 2, EnergyOutput = 3, SpeedOutput = 4;
inline constexpr int SpeedSecondaryOutput = 5;

struct BreakFractureCase {
    Quantity weight;         // lb
    Quantity circumference;  // in
};

// What the output panel does after a computation.
enum class OutputPanel { Keep, Show, Hide };

// The formula lines of the "Formula" panel.
enum FormulaLine {
    EnergySymbols,
    EnergyNumbers,
    EnergyEvaluated,
    SpeedSymbols,
    SpeedNumbers,
    SpeedEvaluated,
    SpeedResult,
    FormulaLines
};

struct BreakFractureResult {
    // Solved: a positive speed. NotEnoughInputs: the speed is 0 (no circumference);
    // the formula lines are written, the panel keeps its state. NoSolution: no weight,
    // a negative weight or circumference, a value out of range: every line is empty
    // and the panel is hidden.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    OutputPanel panel = OutputPanel::Keep;
    Quantity weight, circumference;  // as computed with, lb and in
    Quantity energy;                 // ft*lbf
    Quantity speed;                  // ft/s
    std::array<QString, FormulaLines> formulae{};
    // Why nothing was worked out, said of the input that keeps it from being formed.
    std::vector<FieldNote> notes;
};

BreakFractureResult ComputeBreakFracture(const BreakFractureCase& c, const Settings& s);

}  // namespace molvane::bfe
