#pragma once
// The acceleration-deceleration factor calculator without its window: storing an
// input, re-displaying it, the sled factor and the time-distance computation with
// its formula texts. Every routine takes the settings it reads; none reads the
// program context.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/settings.h"

namespace molvane::adf {

// Indices of the window's inputs.
inline constexpr int SpeedInitial = 1, SpeedFinal = 2, Distance = 3, Time = 4;
inline constexpr int FirstCell = 5, LastCell = 12;
inline constexpr int SledPull = 13, SledWeight = 14, Range = 15;
inline constexpr int InputCount = 15;
// The range input's text until it is edited or a case is loaded.
inline const QString InitialRangeText = QStringLiteral("1-100");

// The value input `index` keeps for the number typed into it: speeds (1, 2, 5 to 8)
// from the primary speed unit to ft/s, lengths (3, 9, 10) from m to ft when the length
// unit is metric, everything else as typed.
double StoredInputValue(int index, double typed, const Settings& s);

// The text a refresh shows for a non-blank input holding `value`: the value in display
// units, cut, short form, no unit label.
QString InputDisplayText(int index, double value, const Settings& s);

// The sled panel's outputs for a pull and a sled weight; empty unless both are
// greater than 0.
struct SledOutputs {
    double factor = 0;        // pull / weight, untruncated
    double shownFactor = 0;   // as cut for Dataout(1) and the transfer
    QString factorText;       // Dataout(1): short form, no blank
    QString ratePrimary;      // Dataout(2)
    QString rateSecondary;    // Dataout(3)
    QString transferCaption;  // Command(9)
};
std::optional<SledOutputs> ComputeSledFactor(double pull, double weight, const Settings& s);

// The caption of "Transfer Factor and Exit" once a factor is shown.
QString TransferCaption(const QString& factorText);

// ---- The time-distance computation ----------------------------------------------------

struct FactorInputs {
    // Texts of inputs 1 to 4 (index 0 unused): a filled-in input has a non-empty text.
    std::array<QString, 5> text;
    // InputValues 1 to 4 in internal units (ft/s, ft, s), 0 when blank.
    std::array<double, 5> value{};
};

struct FactorResult {
    // False when all four inputs were filled in: outputs 1 to 11 are emptied and
    // nothing else is written (output 12, the formula lines and the transfer caption
    // keep what an earlier run wrote).
    bool computed = false;
    // LabelD and Dataout captions 1 to 12 (index 0 unused); when computed, all twelve
    // are written, otherwise only 1 to 11 (emptied).
    std::array<QString, 13> LabelD, Dataout;
    // Dataout elements 6 to 11 shown in dark red (a negative speed).
    std::array<bool, 13> red{};
    // The three formula lines when a formula applied; empty: the panel keeps its texts.
    std::optional<std::array<QString, 3>> formula;
    int formulaNumber = 0;    // 1 to 5, 0 when none applied
    double factor = 0;        // F, untruncated
    double shownFactor = 0;   // F as cut for Dataout(1) and the transfer
    QString transferCaption;  // Command(9), when computed
    // InputValues 3 and 4 as the run cut them to the display precision.
    double distance = 0, time = 0;
    // The working copies re-read from the texts (internal units).
    double workSpeedInitial = 0, workSpeedFinal = 0, workDistance = 0;
};

// Sets the precision in force to DecimalPlaces, then chooses the formula from the
// distance and time given, computes the factor and everything derived from it.
FactorResult ComputeFactor(const FactorInputs& in, const Settings& s);

// The table's factor routine: the same five formulae on values in display units
// (speeds in the primary speed unit, distance in ft or m, time in s). In rate mode the
// result is the rate in the primary speed unit per second. With neither distance nor
// time greater than 0 no formula applies and the factor is 0, as the window shows it.
double TableFactor(double speedInitial, double speedFinal, double distance, double time, const Settings& s);

}  // namespace molvane::adf
