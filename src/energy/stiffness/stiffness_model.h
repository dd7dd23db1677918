#pragma once
// The linear crush-resistance coefficients from one crash test: with b0 = V0 (in/s)
// and b1 = (V - V0) / C (1/s), A = W b0 b1 / (g L), B = W b1^2 / (g L), G = A^2 / (2 B)
// and the load-deflection stiffness Kv = (V / C)^2 W / (g L), g in in/s^2, V the crush
// energy equivalent speed, V0 the largest speed without permanent damage, C the
// average residual crush, W the test weight and L the damage width. The average crush
// may come from 2 to 20 equally spaced measurements by the trapezoid rule. Pure.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::abg {

// The window's inputs (its Label array), named once.
inline constexpr int TestSpeed = 1, NoDamageSpeed = 2, AverageCrush = 3, TestWeight = 4, DamageWidth = 5;
inline constexpr int MeasurementCount = 6, Measurement = 7;
inline constexpr int FirstMeasurement = 8, LastMeasurement = 27;  // C1 to C20
inline constexpr int MinMeasurements = 2, MaxMeasurements = 20;
// The window's panels (Frame), buttons (Command; 0 and 1 open and save) and the average crush prompts (Label106).
inline constexpr int InputPanel = 0, OutputPanel = 1, AveragePanel = 2, CommandPanel = 3, MeasurementsPanel = 4;
inline constexpr int GraphicsCommand = 2, AcceptCommand = 3, CancelCommand = 4;
inline constexpr int AveragePrompt = 0, EntryPrompt = 1;
// The outputs (Label2): the coefficients A, B and G and the load deflection Kv.
inline constexpr int AOutput = 0, BOutput = 1, GOutput = 2, KvOutput = 3;

struct StiffnessCase {
    Quantity testSpeed;                                    // ft/s
    Quantity noDamageSpeed;                                // ft/s
    Quantity averageCrush;                                 // in
    Quantity testWeight;                                   // lb
    Quantity damageWidth;                                  // in
    Quantity count;                                        // the measurements asked for
    Quantity measurement;                                  // the measurement being typed, as typed
    std::array<Quantity, MaxMeasurements> measurements{};  // C1 to C20, in
};

struct StiffnessResult {
    // NotEnoughInputs: a test value blank; NoSolution: one without meaning (the notes
    // say which) or values too large for any coefficient (no note: the input typed is
    // to blame). The coefficients are empty then.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Quantity b0, b1;       // in/s, 1/s
    Quantity a, b, g, kv;  // lbf/in, lbf/in^2, lbf, lbf/in^2; blank where no finite value
    std::vector<FieldNote> notes;
};

StiffnessResult ComputeCoefficients(const StiffnessCase& c, const Settings& s);

// The texts of the output labels: "250.5175  lbf/in", "62.6293  lbf/in^2", "501.0351  lbf".
QString ForcePerLengthText(double lbfPerIn, const Settings& s);
QString ForcePerAreaText(double lbfPerIn2, const Settings& s);
QString ForceText(double lbf, const Settings& s);

// A count typed for the averaging, as the averaging takes it: a whole number from 2
// to 20 (a count that is no whole number is rounded), and whether it had to change.
struct CountTaken {
    int count = MinMeasurements;
    bool changed = false;
};
CountTaken TakeMeasurementCount(double typed);

// The trapezoid rule over equally spaced measurements: the first and the last count
// half. The sum of the first k of n measurements as the averaging adds them.
double TrapezoidWeight(int k, int n);

}  // namespace molvane::abg
