#pragma once
// The minimum separation distance: vehicle 1 (rear) follows vehicle 2 (front); both
// brake to a stop, vehicle 1 only after its reaction time. The separation MSD is what
// vehicle 1 must keep to stop the safe distance Do behind the stopped vehicle 2:
//
//   MSD = Do + V1 * Tr + (V1^2 / (2 * F1 * g) - V2^2 / (2 * F2 * g))
//
// with each vehicle's stopping distance Dss and stopping time Tss, and the formula
// texts with the numbers put in.

#include <QtCore/QString>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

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

// What the user types, in internal units (g, ft/s, s, ft). A blank factor counts as
// 0; a new window holds 0 for the speeds, the reaction time and the safe distance.
struct SeparationCase {
    Quantity F1, V1 = 0.0, Tr = 0.0, Do = 0.0, F2, V2 = 0.0;
};

inline QString NotAvailableText() { return QStringLiteral("N/A"); }
inline QString InteractiveFormulaText() { return QStringLiteral("Interactive Formula"); }

struct SeparationResult {
    SolveStatus status = SolveStatus::Solved;  // the window shows whatever could be formed

    // The inputs as the outputs show them: each factor (a blank one as 0), the other
    // inputs as given.
    Quantity F1, V1, Tr, Do, F2, V2;
    // The separation and both stopping distances (ft) and times (s); blank when they
    // cannot be formed (a blank input, a factor of 0, a value beyond the number range).
    Quantity MSD, Dss1, Dss2, StopTime1, StopTime2;

    // The values the formula texts show, in the configured units, each cut where its
    // text was formed.
    double Factor1Shown = 0, Factor2Shown = 0, Speed1Shown = 0, Speed2Shown = 0;
    double ReactionTimeShown = 0, SafeDistanceShown = 0, GravityShown = 0;
    double StopDistance1Shown = 0, StopDistance2Shown = 0, SeparationShown = 0;

    // The formulae with the numbers put in; "Interactive Formula" where one cannot be
    // formed.
    QString separationFormula = InteractiveFormulaText();
    QString stopDistance1Formula = InteractiveFormulaText(), stopTime1Formula = InteractiveFormulaText();
    QString stopDistance2Formula = InteractiveFormulaText(), stopTime2Formula = InteractiveFormulaText();
    // Why an input's value forms nothing.
    std::vector<FieldNote> notes;
};

// Pure: the settings give the units, the decimals shown and g (`Gravity`).
SeparationResult SolveSeparation(const SeparationCase& c, const Settings& s);

// The formats of the factor rows: the factor cut to the decimals in g (".7000  g"),
// and the rates of the factor as cut in both speed units.
QString FactorInG(double factor, const Settings& s);
QString CutFactorRatePrimary(double factor, const Settings& s);
QString CutFactorRateSecondary(double factor, const Settings& s);

}  // namespace molvane::msd
