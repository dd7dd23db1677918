#pragma once
// The lean angle of a motorcycle in a steady turn: any two of speed, turn radius and
// lean angle (the friction factor standing for the lean angle, f = tan A) give the
// others, R = V^2 / (g tan A), A = atan(V^2 / gR), V = sqrt(g R tan A). Everything here
// is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::mla {

// The window's control indices (its Label array), named once.
inline constexpr int Speed = 1, TurnRadius = 2, Friction = 3, LeanAngle = 4;

// What the user types, in internal units.
struct MlaCase {
    Quantity speed;      // ft/s
    Quantity radius;     // ft
    Quantity friction;   // friction factor
    Quantity leanAngle;  // degrees
};

// The formula panel: turn radius, lean angle, friction factor and speed, three lines
// each (the formula in symbols, with the numbers put in, evaluated).
enum FormulaBlock { RadiusLines = 0, AngleLines, FrictionLines, SpeedLines };
using FormulaLines = std::array<std::array<QString, 3>, 4>;

struct MlaResult {
    // NotEnoughInputs: not exactly two of speed, radius and lean angle / friction
    // above 0; NoSolution: a lean angle of 90 degrees or more, or a value out of range.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Quantity speed, radius, friction, leanAngle;  // blank unless solved
    FormulaLines formula;                         // empty unless solved
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

// A value counts as given when it is above 0. `lastTyped`, the input typed into last,
// takes the note of a value too many when it is one of the values given.
MlaResult SolveLeanAngle(const MlaCase& c, const Settings& s, const Quantity* lastTyped = nullptr);

// The friction factor as the output shows it: the fixed-decimal text (".5773").
QString FrictionText(double f, const Settings& s);

}  // namespace molvane::mla
