#pragma once
// The acceleration-deceleration factor calculator without its window: the typed case,
// the time-distance factor with its formula texts, the sled factor, and the table's
// factor routine. Everything here is pure: the typed case and the settings in, a named
// result out; no routine reads a caption or the program context.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/input_count.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::adf {

// The window's control indices (its Label array), named once: the window's binding
// table ties each to its field of the case.
inline constexpr int SpeedInitial = 1, SpeedFinal = 2, Distance = 3, Time = 4;
inline constexpr int FirstCell = 5, LastCell = 12;
inline constexpr int SledPull = 13, SledWeight = 14, Range = 15;
inline constexpr int InputCount = 15;
// The range input's text until it is edited or a case is loaded.
inline const QString InitialRangeText = QStringLiteral("1-100");

// The four quantities the uncertainty table varies, in table order.
enum Variable { SpeedInitialRow, SpeedFinalRow, DistanceRow, TimeRow, Variables };
// The menu cells of a variable: minimum 5, 7, 9, 11 and maximum one after it.
constexpr int MinimumCell(int v) { return FirstCell + 2 * v; }
constexpr int MaximumCell(int v) { return FirstCell + 2 * v + 1; }

struct CellPair {
    Quantity minimum, maximum;
};

// What the user types into the factor window, in internal units.
struct FactorCase {
    Quantity speedInitial, speedFinal;        // ft/s
    Quantity distance;                        // ft
    Quantity time;                            // s
    std::array<CellPair, Variables> cells{};  // by Variable: ft/s, ft, s
    Quantity sledPull, sledWeight;            // as typed, in one weight unit
    Quantity range;                           // the cells' range, percent
};

// The typed value of a variable (its input).
const Quantity& NominalOf(const FactorCase& c, int variable);
inline Quantity& NominalOf(FactorCase& c, int variable) {
    return const_cast<Quantity&>(NominalOf(static_cast<const FactorCase&>(c), variable));
}

// Which counterpart speeds a run with distance and time shows: those of the final
// speed for a typed initial speed, those of the initial speed for a typed final one.
enum class Counterpart { None, FinalSpeeds, InitialSpeeds };

struct FactorResult {
    // NotEnoughInputs: all four time-distance values given (nothing to compute), or a
    // sled value not given; NoSolution: the inputs give no finite factor (an overflow),
    // no speed above 0 with a distance or time alone, or a sled value of 0 or below
    // (said in `notes`). A run that finds neither distance nor time above 0 applies no
    // formula and is Solved without a factor (the typed values echoed, the distance and
    // time noted once anything is typed); a distance or time of 0 or below takes no
    // part in the choice of formula and is shown as typed.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    int formula = 0;  // 1 to 5; 0 when none applied
    Quantity factor;  // F, a factor of g, untruncated (time-distance mode)
    Quantity time;    // the time typed (as the run cut it) or computed
    Quantity distance;
    // The typed speeds, or their counterpart of the accelerating sense; the speed of
    // the decelerating sense and the distance of the other sense.
    Quantity speedInitial, speedFinal, otherSenseSpeed, otherSenseDistance;
    Counterpart counterpart = Counterpart::None;
    // A negative counterpart: the initial-speed, final-speed and other-sense outputs.
    bool initialNegative = false, finalNegative = false, otherNegative = false;
    // The formula panel: in symbols, with the numbers put in, worked out. Empty when
    // no formula applied.
    std::optional<std::array<QString, 3>> formulaLines;

    Quantity sledFactor;           // pull / weight (sled mode)
    std::vector<FieldNote> notes;  // why nothing is shown, by input
    // The time-distance values given: both speeds typed, a distance and a time above
    // 0. With all four nothing is computed (`known.notes(3, typed)` says so).
    GivenValueCount known;
    bool overDetermined() const { return known.given() > 3; }

    bool solved() const { return status == SolveStatus::Solved; }
    // The factor shown, which "Transfer Factor and Exit" hands back at full
    // precision; empty when none is shown.
    std::optional<double> shownFactor() const;
};

// The time-distance mode: from the inputs given, the formula, the factor and what
// follows from it. The time is used cut to the shown decimals, as the window shows it;
// the case keeps it as typed.
FactorResult SolveFactor(const FactorCase& c, const Settings& s);

// The sled mode: pull / weight when both are above 0, else NotEnoughInputs.
FactorResult SolveSled(const FactorCase& c, const Settings& s);

// The text of output 1 in the time-distance mode: the factor cut to the decimals with
// its sign blank (" .27").
QString FactorWithSignText(double factor, const Settings& s);

// The caption of "Transfer Factor and Exit": with the factor as shown, short form,
// once one is shown.
QString TransferCaption(const FactorResult& r, const Settings& s);

// The table's factor routine: the same five formulae on internal values. In rate mode
// the result is the rate in the primary speed unit per second. With neither distance
// nor time greater than 0 no formula applies and the factor is 0, as the window shows
// it. Empty when the arithmetic gives no finite number.
std::optional<double> TableFactor(double speedInitial, double speedFinal, double distance, double time,
                                  const Settings& s);

}  // namespace molvane::adf
