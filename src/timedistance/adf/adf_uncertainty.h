#pragma once
// The factor calculator's finite-difference uncertainty: the range its menu reads,
// the display values AutoFill varies, and the one-page table that recomputes the
// factor with each input at its maximum and its minimum and combines the differences
// into one uncertainty.
//
// The table computes from the typed case (internal units); the texts of the inputs
// and cells appear in it only as the nominal and value columns show them.

#include <QtCore/QString>
#include <array>

#include "core/iteration_table.h"
#include "timedistance/adf/adf_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::adf {

// The variables' names in table order ("Speed (I)").
inline constexpr std::array<const char*, Variables> VariableNames{"Speed (I)", "Speed (F)", "Distance", "Time"};

// A value of a variable (internal units) in the unit its input shows.
double AdfDisplayValue(int variable, double internal, const Settings& s);

// The range as the menu and the table read it: no interval, at most 100 %.
inline constexpr ToleranceLimits AdfToleranceLimits{100, 200, false, false};

// The table as shown: TDA[c][r] is the text of column array TDAc, row r (c 0 to 6, r 0
// to 15); TDA0 uses rows 0 to 6 only.
struct AdfUncertaintyTable {
    std::array<std::array<QString, 16>, 7> TDA;
    double nominal = 0;                           // N, factor or rate
    std::array<double, 9> results{};              // R of passes 1 to 8 (index 0 unused)
    std::array<double, Variables> meanSquares{};  // per variable, table order
    double sumOfSquares = 0;
    double uncertainty = 0;  // U = sqrt(sum)
    QString pageCaption = QStringLiteral("Page 1 of 1");
};

// What the table shows of the inputs and cells, as their labels show them: the
// nominal column repeats the inputs, the value column the cells.
struct AdfShownTexts {
    std::array<QString, Variables> nominal;
    std::array<std::array<QString, 2>, Variables> cells;  // minimum, maximum
};

// Builds the table from the typed case.
AdfUncertaintyTable BuildAdfUncertaintyTable(const FactorCase& c, const AdfShownTexts& shown, const Settings& s);

}  // namespace molvane::adf
