#pragma once
// The motorcycle crush speed: ten published linear formulae (Severy, CAARS, Eubanks,
// Limpert) estimate the speed at which a motorcycle struck a car from the shortening
// of its wheelbase L, the crush depth on the car C (both inches) and its weight W
// (pounds). Every formula gives miles per hour; a speed is kept in ft/s (x 22 / 15).
// All three inputs must be given, and read other than 0 as shown, before any formula
// is worked out, even by a formula that does not use all of them. Pure: case and
// settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::mcc {

// The window's inputs (its Label array), named once; the case file keeps them in this
// order, 1 to 16 (4 and 16 belong to no input).
inline constexpr int WheelbaseChange = 1, CarCrush = 2, MotorcycleWeight = 3;
inline constexpr int MinimumL = 5, MaximumL = 6, MinimumC = 7, MaximumC = 8, MinimumW = 9, MaximumW = 10;
inline constexpr int RangePercent = 11, IntervalPercent = 12;
inline constexpr int IntervalL = 13, IntervalC = 14, IntervalW = 15;
// The window's panels (Frame).
inline constexpr int ComparePanel = 0, InputPanel = 1, OutputPanel = 2, CommandPanel = 3, GraphicsPanel = 4,
                     MenuPanel = 5, TablesPanel = 6;

// The table variables (menu rows), in the order of their option buttons.
inline constexpr int VariableL = 1, VariableC = 2, VariableW = 3;
// The Label index of menu row `variable`'s Minimum (0), Maximum (1) or Interval (2).
int MenuCell(int variable, int column);

// The formulae, numbered as the window's formula options.
enum Formula {
    Severy = 1,
    Caars1,
    Eubanks1,
    Limpert1,
    Limpert2,
    Limpert3,
    Caars2,
    Caars3,
    Eubanks2,
    Eubanks3,
};
inline constexpr int FormulaCount = 10;

// Whether formula k reads input `variable` (VariableL, VariableC, VariableW).
bool FormulaUses(int k, int variable);

// The speed of formula k in ft/s from L and C (in) and W (lb); nullopt for a k outside
// 1..10 and where the formula has no value (a weight of 0 in a division, the root of a
// negative quotient, an overflow).
std::optional<double> EvaluateFormula(int k, double L, double C, double W);

// Formula k's speed as the window can show it: nullopt also where the speed is too
// large to be shown in the configured speed units (it would read "inf").
std::optional<double> ShowableSpeed(int k, double L, double C, double W, const Settings& s);

struct McCrushCase {
    Quantity wheelbaseChange;  // L, in
    Quantity carCrush;         // C, in
    Quantity weight;           // W, lb
    // The menu rows by variable (1 L, 2 C, 3 W; 0 unused), internal units.
    std::array<MenuCells, 4> cells{};
    Quantity rangePercent, intervalPercent;
    // Values 4 and 16 of the case file, which no input shows: kept as read.
    Quantity spare4 = 0.0, spare16 = 0.0;
};

enum class FormulaStatus {
    Solved,
    NoValue,  // the formula has no value for these inputs ("N/A")
};

struct McCrushResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // By formula 1..10 (element 0 unused): the speed in ft/s, blank without a value.
    std::array<Quantity, FormulaCount + 1> speeds{};
    std::array<FormulaStatus, FormulaCount + 1> formulaStatus{};
    // The largest speed (the bars' scale); blank when no formula has one.
    Quantity largest;
    // Each formula with the numbers put in (empty unless solved).
    std::array<QString, FormulaCount + 1> formulaNumbers{};
    // Each speed in the primary unit as shown (cut to the decimals), 0 without a
    // value: what the range hand-over sends.
    std::array<double, FormulaCount + 1> shownPrimary{};
    // Why nothing was worked out.
    std::vector<FieldNote> notes;

    bool solved() const { return status == SolveStatus::Solved; }
};

McCrushResult SolveMcCrush(const McCrushCase& c, const Settings& s);

// ---- Names ----------------------------------------------------------------------------

QString FormulaName(int k);      // the option caption: "Severy", "CAARS-1", ...
QString OutputCaption(int k);    // above the speeds: "Limpert-1 (Car Crush)", ...
QString CompareCaption(int k);   // the compare page's short caption: "Limpert Cush", ...
QString GraphCaption(int k);     // the bar graph's caption: "Limpert Car", ...
QString TableName(int k);        // the iteration table's title: "Limpert Wheelbase Change", ...
QString UncertaintyName(int k);  // the uncertainty table's title: "Limpert WB Change", ...

}  // namespace molvane::mcc
