#pragma once
// The turn-away and lane-change distances by six published methods side by side:
// the true arc of the turning computation and five parabolic-curve formulas named
// after their authors, each in symbols and with the numbers put in.
//
// Distances are computed in ft with V in ft/s; the texts follow the configured
// length system (the author coefficients for metres and m/s are k / sqrt(0.3048)),
// and g is shown as the g the distances were computed with, in that system.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "avoidance/turning/turning_model.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::cam {

enum class Author { VelbrinTrueArc, VelbrinParabolic, Daily, Limpert, Lofgren, Mitchell };
inline constexpr int AuthorCount = 6;

// The method captions in table order, and the short names of the formula choice.
QString AuthorCaption(Author a);
QString AuthorOptionCaption(Author a);

// The fixed texts of the comparison page.
QString ComparisonTitle();
QString ParabolicNote();
QString MiddleOrdinateCaption();

struct ComparisonRow {
    Author author = Author::VelbrinTrueArc;
    bool laneChange = false;
    double distance = 0;   // ft
    QString formula;       // in symbols
    QString withNumbers;   // the same with the numbers put in
    QString distanceText;  // in the configured length unit
    // The window's label indices: symbols, numbers (and distance), bar.
    int formulaLabel = 0, numbersLabel = 0, bar = 0;
};

struct FormulaComparison {
    QString caption;                     // the page caption
    std::array<ComparisonRow, 12> rows;  // turn and lane change of each method
    double largest = 0;                  // the scale of every bar, ft
    // The turn distances of the six methods as shown, for the range hand-over.
    std::array<double, AuthorCount> turnDistancesShown{};
    // The lateral acceleration cut to the shown decimals: every formula used it, and
    // the window keeps it.
    double lateralAccelShown = 0;
    QString speedText;  // V as the formulas show it
};

// The window's label indices of row k (0..11, turn and lane change of each method in
// table order): the formula in symbols, the numbers and the distance, the bar.
struct ComparisonLabels {
    int formula = 0, numbers = 0, bar = 0;
};
ComparisonLabels ComparisonRowLabels(int row);

// The comparison on the inputs and the true-arc results of the last computation.
// `halfLateral`: the author lane-change rows take half the lateral distance (the
// middle ordinate); the Velbrin rows always take all of it. Empty when the page
// cannot be formed: a lateral acceleration or g of 0 or below, the root of a
// negative number, a distance below 0 or a largest distance of 0 or below (the
// window then returns to its inputs).
std::optional<FormulaComparison> CompareFormulae(const TurningInputs& in, const TurningResults& r, bool halfLateral,
                                                 const Settings& s);

// One method's distance with V in ft/s and L in ft, whatever units are configured;
// the true arc here is unsigned and empty where the path radius cannot reach L.
// Empty when it cannot be formed (a lateral acceleration of 0 or below, the root of a
// negative number, an overflow).
std::optional<double> AuthorDistance(Author a, bool laneChange, double V, double L, double Afy, double g);

}  // namespace molvane::cam
