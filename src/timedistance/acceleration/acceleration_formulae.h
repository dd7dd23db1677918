#pragma once
// The "Formulae" panel of the acceleration window: each formula in three lines, in
// symbols, with the numbers put in, and with the terms evaluated. The numbers are
// those shown: cut to the display decimals, distance in the length unit, speeds per
// second in the secondary unit's family, g as "32.2" or "9.81".

#include <QtCore/QString>
#include <array>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tda {

// The shown numbers the blocks are built from (already cut to the decimals).
struct FormulaNumbers {
    QString gText;  // "32.2" or "9.81"
    double g = 0;   // the value of gText
    double fa = 0, T = 0, D = 0, Vi = 0, Vf = 0;
};

enum class FormulaBlock { None, A, B, C, D, E, F, G, H1, H2 };

// Three lines of one block ("" for None).
std::array<QString, 3> FormulaLines(FormulaBlock b, const FormulaNumbers& n, const Settings& s);

// The number text of a shown number: cut to the decimals, no leading blank, no
// trailing zeros, no zero before the point (".3").
QString FormulaNumber(double x, const Settings& s);

}  // namespace molvane::tda
