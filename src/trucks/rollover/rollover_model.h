#pragma once
// The static rollover threshold of a vehicle's cross-section to the left and to the
// right, corrected for the superelevation of the road, and the speeds at which it
// rolls over on a turn radius; and the combined centre of mass of a trailer and its
// loads. Everything here is pure: the typed case and the settings in, a named result
// out. The program-wide g is never read or written: the speed formula's g (32.2 ft/s^2
// or 9.81 m/s^2, by the primary speed unit) is a value of the result.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rol {

// The window's control indices (its Label array), named once.
inline constexpr int TrackWidth = 1, BedWidth = 2, Suspension = 3, RollCentre = 4, CmVertical = 5, CmLateral = 6,
                     Superelevation = 7, TurnRadius = 8;
// The window's panels (Frame), buttons (Command) and the threshold formula's lines (LabelF2).
inline constexpr int InputPanel = 1, OutputPanel = 2, CommandPanel = 3, CountPanel = 5, EntryPanel = 6;
inline constexpr int DocumentButton = 0, ClearButton = 1, GraphicsButton = 2, FormulaeButton = 3, AcceptButton = 4,
                     ExecuteButton = 5, CancelButton = 6, OpenButton = 7, SaveButton = 8;
inline constexpr int ThresholdLine1 = 3, ThresholdLine2 = 4;
inline constexpr int InputCount = 8;
// The centre-of-mass calculator's inputs: the number of loads, then the weight, the
// height and the lateral place of the entry being entered.
inline constexpr int NumberOfLoads = 9, EntryWeight = 10, EntryVertical = 11, EntryLateral = 12;

// What the user types, in internal units: the six small lengths and the turn radius
// in feet, the superelevation as a ratio (the tangent of the cross slope). Element 0
// is unused, so an input's index is its place here and in the case file.
struct RolloverCase {
    std::array<Quantity, InputCount + 1> inputs{};
    // The centre-of-mass input (C/M Vertical or C/M Lateral) whose "0" asked the
    // calculator for it, while the calculator forms it; 0 when none waits.
    int cmToCompute = 0;
    Quantity& operator[](int i) { return inputs[size_t(i)]; }
    const Quantity& operator[](int i) const { return inputs[size_t(i)]; }
};

struct RolloverResult {
    // NoSolution: the thresholds cannot be formed (a C/M Vertical of 0 or blank, one
    // the calculator is still to form, a denominator 1 - r * SPE of 0, a negative
    // threshold, a value beyond the range of numbers). The Output frame is hidden then.
    // Solved without speeds: the thresholds stand, but a blank turn radius, or one of 0
    // or below, gives no rollover speed (a noted reason says which).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // The inputs as the Output frame shows them (a blank input as 0).
    std::array<Quantity, InputCount + 1> shown{};
    Quantity lcf;                            // lateral correction, ft
    Quantity thresholdLeft, thresholdRight;  // RT(L), RT(R) in g, cut to the shown decimals
    Quantity speedLeft, speedRight;          // SR(L), SR(R), ft/s, every digit; blank without a turn radius
    double accG = 32.2;                      // the g of the speed formula: 32.2 ft/s^2 or 9.81 m/s^2
    double bedEdgeDrop = 0;                  // the Suspension as typed (ft), for the drawing
    // The formula lines with the numbers put in: RT(L) and RT(R) (LabelF2(3), (4)),
    // then SR(L), SR(R) and the two products (LabelF3(1) to (4)); empty where the
    // value could not be formed.
    std::array<QString, 2> thresholdLines;
    std::array<QString, 4> speedLines;
    std::vector<FieldNote> notes;  // why a typed case has no result, or no speeds
    bool solved() const { return status == SolveStatus::Solved; }
};

// A length in feet that every length unit can show: its number in centimetres stays
// finite with a hundredfold to spare. The case file and the computation take no other.
bool FitsLengthUnits(double feet);

// The g of the speed formula for the primary speed unit: 32.2 (ft/s^2) with f/s, M/H
// or NM/H, else 9.81 (m/s^2).
double RolloverGravity(const Settings& s);

RolloverResult ComputeRollover(const RolloverCase& c, const Settings& s);

// The formula lines in symbols: LabelF1(1) to (4), LabelF2(1), (2).
inline constexpr const char* SymbolLines[6] = {"rL = (TW / 2 - LCF - (VBW / 2 - LCM)) / VCM",
                                               "rR = (TW / 2 - LCF + (VBW / 2 - LCM)) / VCM",
                                               "SR(L) = Sqr(TR * accG * RT(L))",
                                               "SR(R) = Sqr(TR * accG * RT(R))",
                                               "RT(L) = (rL + SPE) / (1 - rL * SPE)",
                                               "RT(R) = (rR + SPE) / (1 - rR * SPE)"};
inline constexpr const char* LateralCorrectionLine = "LCF = (VCM - RC) * SUS / (VBW / 2)";

// What a centre-of-mass input says while the calculator forms it.
inline constexpr const char* ComputedByCalculator = "Computed in the C/M Computation";

// ---- Combined centre of mass ---------------------------------------------------------

// The most loads the calculator takes (the trailer comes on top).
inline constexpr int MaxLoads = 1000;

// The number of loads as typed, to the nearest whole number (halves to the even one:
// 2.5 gives 2, 3.5 gives 4; blank gives 0); nullopt below 0 or above MaxLoads.
std::optional<int> LoadCountFrom(const Quantity& typed);

// The calculator: the trailer (entry 1) and each load (entry k + 1 is load k) with
// its weight (lb), the height of its centre of mass above the road and its distance
// from the left bed edge (ft).
struct CombinedCm {
    int LoadCount = 0;
    int CmEntry = 1;  // the entry being entered
    std::vector<double> EntryWeight, EntryVerticalCm, EntryLateralCm;
    double SumWeight = 0, SumWeightVertical = 0, SumWeightLateral = 0;

    // Accept: a new count, entering begins with the trailer.
    void start(int loads);
    // The name of the entry being entered: "Trailer", "Load  1", ...
    QString entryName() const;
    // Execute: stores the entry being entered, forms the sums again and moves on.
    void store(double weightLb, double verticalFt, double lateralFt);
    // Every entry taken.
    bool complete() const { return CmEntry > LoadCount + 1; }
    // The weighted means (vertical, lateral; ft); nullopt when the weights add up to 0
    // or a mean is beyond the range of numbers.
    std::optional<std::pair<double, double>> means() const;
};

}  // namespace molvane::rol
