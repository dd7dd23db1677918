#pragma once
// The "Formulae" panel of the low speed collisions window. It holds four blocks, each
// a formula in symbols (a left side over a numerator, a bar and a denominator) or,
// once the formula was used, the formula on one line with the same formula and the
// numbers put in beneath it:
//
//   block "Vclosure (dV1)" and "Delta V2": used when dV1 was given,
//   block "Vclosure (dV2)" and "Delta V1": used when dV2 was given.
//
// The numbers are those shown: speeds per second in the secondary unit's family (f/s,
// m/s or NM/H), weights in the weight unit, g the gravity the solve used expressed in
// the same length unit, everything cut to the display decimals.

#include <QtCore/QString>
#include <array>

#include "momentum/lowspeed/low_speed_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lsc {

enum class FormulaBlock { ClosingFromDeltaV1, ClosingFromDeltaV2, DeltaV1FromClosing, DeltaV2FromClosing };
inline constexpr int FormulaBlocks = 4;

// The symbolic texts of a block, as its labels show them.
struct SymbolicFormula {
    QString heading, leftSide, numerator, denominator;
};
SymbolicFormula SymbolicFormulaOf(FormulaBlock b);
// The bar between numerator and denominator.
QString FormulaBar();

// What the panel shows after a solve: for each block whether it stands in symbols and,
// where it does not, its two lines (formula, numbers). A case that was not solved
// shows every block in symbols.
struct FormulaPanel {
    std::array<bool, FormulaBlocks> symbolic{true, true, true, true};
    std::array<QString, FormulaBlocks> formula, numbers;
};
FormulaPanel FormulaPanelFor(const LowSpeedCase& c, const LowSpeedResult& r, const Settings& s);

// g as the numbers lines show it: the gravity in force in the length unit of the
// secondary speed's per-second family ("32.2" with f/s, "9.81" with m/s).
QString GravityText(const Settings& s);

}  // namespace molvane::lsc
