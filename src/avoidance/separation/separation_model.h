#pragma once
// The minimum separation distance: vehicle 1 (rear) follows vehicle 2 (front); both
// brake to a stop, vehicle 1 only after its reaction time. The separation MSD is what
// vehicle 1 must keep to stop the safe distance Do behind the stopped vehicle 2:
//
//   MSD = Do + V1 * Tr + (V1^2 / (2 * F1 * g) - V2^2 / (2 * F2 * g))
//
// with each vehicle's stopping distance Dss and stopping time Tss, and the texts of
// the output panel and the formula panel with the numbers put in.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/settings.h"

namespace molvane::msd {

// The inputs Label(i): the factors of both vehicles, V1, Tr, Do and V2.
enum SeparationInput {
    Factor1Input = 1,
    Speed1Input = 2,
    ReactionTimeInput = 4,
    SafeDistanceInput = 5,
    Factor2Input = 6,
    Speed2Input = 7,
};

// The inputs in internal units (g, ft/s, s, ft); empty = blank. A blank factor counts
// as 0.
struct SeparationInputs {
    std::optional<double> F1, V1, Tr, Do, F2, V2;
};

// The texts ComputeSeparation shows: the outputs Label3(1..5, 8..12, 15, 16), the
// formula texts Label3(14, 22, 23, 29, 30) and the result Label20(1).
inline constexpr int Label3Count = 39;
inline QString NotAvailableText() { return QStringLiteral("N/A"); }
inline QString InteractiveFormulaText() { return QStringLiteral("Interactive Formula"); }

struct SeparationResult {
    // The separation and both stopping distances (ft) and times (s); empty when they
    // cannot be formed (a blank input, a factor of 0, a value beyond the number range).
    std::optional<double> MSD, Dss1, Dss2, StopTime1, StopTime2;

    // The values the formula texts show, in the configured units, each cut where its
    // text was formed.
    double Factor1Shown = 0, Factor2Shown = 0, Speed1Shown = 0, Speed2Shown = 0;
    double ReactionTimeShown = 0, SafeDistanceShown = 0, GravityShown = 0;
    double StopDistance1Shown = 0, StopDistance2Shown = 0, SeparationShown = 0;

    // Label3(i); an output of a blank input is empty, a formula that cannot be formed
    // reads "Interactive Formula".
    std::array<QString, Label3Count> Label3;
    QString Label20;  // "Distance (MSD):", "N/A" when it cannot be formed
};

// Pure: the settings give the units, the decimals shown and g (`Gravity`).
SeparationResult ComputeSeparation(const SeparationInputs& in, const Settings& s);

// The indices of the five formula texts, in the order they are formed.
inline constexpr std::array<int, 5> FormulaLabels{22, 23, 29, 30, 14};

}  // namespace molvane::msd
