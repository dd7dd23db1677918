#pragma once
// The crush speed after Vomhof: V = Sqr(2 * g * CF * MID), MID the maximum crush depth
// in feet and CF the crush factor, beside the speeds for the two default factors 21
// (kinetic-energy equivalent speed) and 27 (closing speed from the struck vehicle's
// damage alone). Pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::clt {

// The window's inputs (its Label array), named once.
inline constexpr int CrushFactor = 1, Depth = 2;
// The window's panels (Frame), buttons (Command), outputs (Data) and the formula rows' labels (LabelF1 to LabelF4: 1
// the first formula, 2 the second).
inline constexpr int InputPanel = 1, ResultsPanel = 2, CommandPanel = 3;
inline constexpr int NotesCommand = 1, OpenCommand = 2, SaveCommand = 3, FormulaeCommand = 4;
inline constexpr int CrushFactorOutput = 1, DepthOutput = 2, SpeedOutput = 3, SpeedSecondaryOutput = 4;
// The speeds of the default factors 21 and 27, each in the primary unit, then the secondary.
inline constexpr int Speed21Output = 5, Speed21SecondaryOutput = 6, Speed27Output = 7, Speed27SecondaryOutput = 8;
inline constexpr int FirstFormula = 1, SecondFormula = 2;

struct CrushCase {
    Quantity crushFactor;  // a pure number, kept cut to the shown decimals
    Quantity depth;        // ft (typed in inches or centimetres)
};

// What the output panel does after a computation.
enum class OutputPanel { Keep, Show, Hide };

enum FormulaLine { Symbols, Numbers, Evaluated, SpeedResult, FormulaLines };

struct CrushResult {
    // Solved: a positive speed for the typed factor. NotEnoughInputs: no speed for it
    // (no factor, no depth); NoSolution: a negative depth or factor.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    OutputPanel panel = OutputPanel::Keep;
    Quantity crushFactor;       // as computed with, when typed
    Quantity depth;             // ft, when it shows above 0
    Quantity speed;             // ft/s for the typed factor
    Quantity speed21, speed27;  // ft/s for the default factors; blank without a depth
    std::array<QString, FormulaLines> formulae{};
    std::vector<FieldNote> notes;  // why an input gives no speed
};

// The crush factor as it is kept: cut to the shown decimals (21.123456 -> 21.1234).
double KeptCrushFactor(double typed, const Settings& s);

CrushResult ComputeCrushSpeed(const CrushCase& c, const Settings& s);

// The three "Notes" messages, in order.
std::array<QString, 3> CrushNotes();

}  // namespace molvane::clt
