#pragma once
// The pedestrian-cyclist vault comparison: the impact speed by the formulae of twenty
// authors for one throw, side by side. The typed case holds the eighteen inputs, the
// tables menu and the choices the window offers besides (each author's formula
// variant, the authors left out, pre-impact braking, the criteria wizard); the solver
// works out every author not left out, marks the fastest and the slowest and the
// authors whose criteria the case breaks. Pure: case and settings in, a named result
// out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"
#include "vault/common/vault_formula_lines.h"
#include "vault/common/vault_formulae.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::p2d {

// The window's inputs (its Label array), named once; the case file keeps them by
// these numbers, 1 to 40.
inline constexpr int F = 1, Dt = 2, Pcg = 3, A = 4, Cf2mu = 5, Dlat = 6, Phi = 7, Pv = 8, Pch = 9, Pcz = 10;
inline constexpr int Pw = 11, Range = 12, Dc = 13, AMu = 14, Vle = 15, Vw = 16, Prt = 17, Aws = 18;
inline constexpr int InputCount = 18;
inline constexpr int RangePercent = 20, IntervalPercent = 21;

// The table variables, in the order of their option buttons.
inline constexpr int VariableF = 1, VariableDt = 2, VariablePcg = 3, VariableA = 4;
inline constexpr int VariableCount = 4;
// The Label index of menu row `variable`'s Minimum (0), Maximum (1) or Interval (2).
int MenuCell(int variable, int column);

inline constexpr int AuthorCount = vault::AuthorCount;

struct PedVaultCase {
    // By input number 1..18 (0 unused), internal units.
    std::array<Quantity, InputCount + 1> inputs{};
    // The menu rows by variable (1 f, 2 Dt, 3 Pcg, 4 A; 0 unused), internal units.
    std::array<MenuCells, VariableCount + 1> cells{};
    Quantity rangePercent, intervalPercent;
    // The case file's places 19, 22 to 24 and 37 to 40, which no input shows: kept as read.
    std::array<Quantity, 8> spare{};

    // ---- Choices the case file does not keep
    // By author 1..20: the formula variant chosen (0 for an author with one formula).
    std::array<int, AuthorCount + 1> variant{};
    // By author 1..20: left out of the comparison.
    std::array<bool, AuthorCount + 1> excluded{};
    bool braking = false;  // evidence of pre-impact braking
    bool wizard = true;    // the criteria wizard marks the authors a case does not suit

    Quantity& input(int n) { return inputs[size_t(n)]; }
    const Quantity& input(int n) const { return inputs[size_t(n)]; }
};

// Every author's starting variant, nobody left out, no braking, the wizard on.
void ResetChoices(PedVaultCase& c);

// The library's inputs from the case (blank reads 0; a correction below 1 reads 1).
vault::VaultInputs InputsOf(const PedVaultCase& c);

// Whether `author`'s criteria rule out a case with launch angle A (degrees), throw
// distance Dt (ft) and the braking evidence.
bool BreaksCriteria(int author, int variant, double A, double Dt, bool braking);

struct PedVaultResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // By author 1..20 (0 unused).
    std::array<vault::AuthorSpeed, AuthorCount + 1> authors{};
    // The speed in ft/s: 0 for an author left out, blank where the formula has none.
    std::array<Quantity, AuthorCount + 1> speeds{};
    std::array<vault::FormulaLines, AuthorCount + 1> lines{};
    // Each speed in the primary unit as shown (cut to the decimals); 0 without one.
    std::array<double, AuthorCount + 1> shownPrimary{};
    // Marked by the criteria wizard.
    std::array<bool, AuthorCount + 1> breaksCriteria{};
    // The highest and the lowest speed among the authors worked out (0: none); on a
    // tie the lower index keeps the mark.
    int fastest = 0, slowest = 0;
    Quantity largest;  // the bars' scale
    std::vector<FieldNote> notes;

    bool solved() const { return status == SolveStatus::Solved; }
    // An author that takes part and has a speed.
    bool hasSpeed(int author) const;
};

// Works out every author not left out. Inputs 1 to 3 (f, Dt and Pcg) must be given
// and read other than 0 as shown.
PedVaultResult SolvePedVault(const PedVaultCase& c, const Settings& s);

// ---- Names ---------------------------------------------------------------------------

QString AuthorLabel(int author);      // the output panel: "Barzelay [FP/W]", "Fall && Slide [FP/W]", ...
QString AuthorName(int author);       // the option and the graph: "Barzelay", "NUTI (F && S)", ...
QString CompareName(int author);      // the compare page: "NUTI (Fall && Slide)", "Fall && Slide [Quadratic]"
QString TableAuthorName(int author);  // the tables' titles: "NUTI (F && S)", "Fall && Slide [Quadratic]"
QString VariantTip(int variant);      // the variant button's tool tip: "Wrap", "Mu = .4", ...

}  // namespace molvane::p2d
