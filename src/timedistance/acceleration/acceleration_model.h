#pragma once
// The single-surface acceleration case: a vehicle that speeds up uniformly at fa x g.
// The user gives fa (or a rate) and two of distance, time, initial and final speed;
// SolveAcceleration completes the other two, the distance and time from rest to the
// final speed, the eleven result texts and the two formulae of the "Formulae" panel.
// Everything here is pure: captions and settings in, values and texts out.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/settings.h"
#include "core/solver_support.h"

namespace molvane::tda {

// Indices of frmTDAcc.InputValues (and of the window's Label array).
inline constexpr int Factor = 1, Distance = 5, Time = 6, SpeedInitial = 7, SpeedFinal = 8;
inline constexpr int RangePercent = 9, IntervalPercent = 10;
inline constexpr int FirstCell = 16, LastCell = 30;
inline constexpr int ValueCount = 31;
inline constexpr double BlankMarker = -99.9999;
// First cell (Minimum) of menu row r (1 factor, 2 distance, 3 time, 4 initial speed,
// 5 final speed); Maximum and Interval follow it.
constexpr int RowCell(int r) { return 3 * r + 13; }

using AccelerationValues = std::array<double, tda::ValueCount>;

// The captions of the five inputs as they stand ("" = not given).
struct AccelerationCaptions {
    QString factor, distance, time, speedInitial, speedFinal;
};

// frmTDAcc.CheckInputCount without its window: the count and the two messages.
struct InputCount {
    int FactorGiven = 0;
    int GivenCount = 0;
    bool SpeedError = false;
    QString countMessage;  // Label0(2): "", "Increase by 1", "Decrease by 2"
    QString speedMessage;  // Label0(3): "" or "ERROR: Speed 1 >= Speed 2"
};
InputCount CheckInputCount(const AccelerationCaptions& c);

struct AccelerationFormulae {
    std::array<QString, 3> first, second;  // LabelF1(1..3), LabelF2(1..3)
};

struct AccelerationSolution {
    // NotEnoughInputs: factor missing, count not two, or the speed conflict;
    // NoSolution: the inputs admit no uniform acceleration (e.g. Vf^2 < 2 g fa D).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // fa, D, T, Vi, Vf in internal units as read and completed (T cut to the display
    // decimals once the formulae were written, as the window keeps it).
    double fa = 0, D = 0, T = 0, Vi = 0, Vf = 0;
    double S0 = 0, T0 = 0;            // distance and time from rest to the final speed
    std::array<QString, 12> Dataout;  // 1..11; all empty unless solved
    AccelerationFormulae formulae;    // empty unless solved
};

// The leading number of a caption, 0 for an empty caption or one without a number.
double CaptionNumber(const QString& caption);

// The solver. `count` comes from CheckInputCount on the same captions.
AccelerationSolution SolveAcceleration(const AccelerationCaptions& c, const InputCount& count, const Settings& s);

// ---- Table rows ---------------------------------------------------------------------

// One iteration-table row: fa given; D, T, Vi, Vf completed in place where 0. False
// when a step cannot be computed (a factor of 0); the values then hold what was
// computed so far.
bool SolveTableRow(double fa, double& D, double& T, double& Vi, double& Vf, double g);

// The finite-difference working set and which inputs the case was given with.
struct FdWorkingSet {
    double FdFactor = 0;  // a rate in display units while the rate setting is on
    double FdSpeedInitial = 0, FdSpeedFinal = 0, FdDistance = 0, FdTime = 0;
};
struct FdGiven {
    bool distance = false, time = false, speedInitial = false, speedFinal = false;
    double timeNumber = 0, distanceNumber = 0, speedFinalNumber = 0;  // caption numbers
};
// The chosen result (1 distance, 2 time, 3 initial speed, 4 final speed) in its
// display unit (seconds for a time); nullopt when it cannot be computed.
std::optional<double> SolveFdResult(FdWorkingSet& w, int FdResultChoice, const FdGiven& given, const Settings& s);

}  // namespace molvane::tda
