#pragma once
// The "Formulae" panel of the inline momentum window: each formula in symbols (its
// caption), with the numbers put in, and with the terms evaluated. The numbers are
// those the window shows: speeds in the primary speed unit, weights in the weight
// unit, each cut to the display decimals; a sum, product or quotient in a line is
// formed from the numbers as cut.

#include <QtCore/QString>
#include <array>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vim {

// The values of one solved case in internal units (ft/s, lb).
struct FormulaValues {
    double deltaV1 = 0, weight1 = 0, weight2 = 0, restitution = 0, impactSpeed1 = 0;
    double closingSpeed = 0, deltaV2 = 0, separationSpeed = 0, impactSpeed2 = 0;
};

struct FormulaLines {
    std::array<QString, 4> symbols;    // LabelF1(2) .. LabelF4(2)
    std::array<QString, 4> evaluated;  // LabelF1(3) .. LabelF4(3)
};

// The lines of the four formulae; a line with a number that cannot be formed is empty.
FormulaLines InlineFormulaLines(const FormulaValues& v, const Settings& s);

}  // namespace molvane::vim
