#pragma once
// The factor calculator's finite-difference uncertainty: AutoFill of the minimum and
// maximum cells from a percentage range, the check of typed cells against AutoFill,
// and the one-page table that recomputes the factor with each input at its maximum and
// its minimum and combines the differences into one uncertainty.
//
// The table works from the texts as shown (display units), never from stored values.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"

namespace molvane::adf {

// The four varied inputs in table order, with their minimum and maximum cells.
struct AdfVariable {
    const char* name;      // "Speed (I)"
    int input;             // nominal input 1 to 4
    int minCell, maxCell;  // cells 5 to 12
};
inline constexpr std::array<AdfVariable, 4> AdfVariables{{
    {"Speed (I)", 1, 5, 6},
    {"Speed (F)", 2, 7, 8},
    {"Distance", 3, 9, 10},
    {"Time", 4, 11, 12},
}};

// Reads the range text by its leading number ("1-100" reads 1, an empty text 0). A
// range above 100 is limited to 100 and its text becomes "100". Returns the range as a
// fraction (TolStep).
double ReadAdfRange(QString& rangeText);

struct AdfCellFill {
    QString text;      // the cell's text: cut display value, no blanks
    double value = 0;  // its stored value, internal units, cut
};
// The eight cells AutoFill gives (indices 5 to 12) for stored inputs 1 to 4
// (`inputValues`, internal units) and a range `tolStep` (fraction).
std::array<AdfCellFill, 13> ComputeAdfAutoFill(const std::array<double, 16>& inputValues, double tolStep,
                                               const Settings& s);

// Whether every cell text (indices 5 to 12) reads as the number AutoFill would give.
bool AdfCellsMatchAutoFill(const std::array<QString, 16>& texts, const std::array<AdfCellFill, 13>& fill);

// The table as shown: TDA[c][r] is the text of column array TDAc, row r (c 0 to 6, r 0
// to 15); TDA0 uses rows 0 to 6 only.
struct AdfUncertaintyTable {
    std::array<std::array<QString, 16>, 7> TDA;
    double nominal = 0;                   // N, factor or rate
    std::array<double, 9> results{};      // R of passes 1 to 8 (index 0 unused)
    std::array<double, 4> meanSquares{};  // per variable, table order
    double sumOfSquares = 0;
    double uncertainty = 0;  // U = sqrt(sum)
    QString pageCaption = QStringLiteral("Page 1 of 1");
};

// Builds the table from the texts of inputs 1 to 4 and cells 5 to 12 (`texts`).
AdfUncertaintyTable BuildAdfUncertaintyTable(const std::array<QString, 16>& texts, const Settings& s);

}  // namespace molvane::adf
